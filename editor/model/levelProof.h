// The level search as the editor uses it: 「检查能否通关」 proves that the
// level as it stands can be finished, and the result belongs to that level
// until it changes. A level that could not be finished becomes a line of
// the checks list at its furthest point. No widgets: the window runs
// proveLevel on a worker thread and draws the result.
#pragma once
#include "levelChecks.h"
#include "levelSearch.h"

struct LevelProof {
    LevelDocument searched; // the level the result belongs to
    SearchResult result;
};

// Searches the level in `doc` (blocking; cancellable through options).
// Returns 0, or -1 when the game would not read the level (*error says why).
int proveLevel(const LevelDocument& doc, const SearchOptions& options, LevelProof* proof, std::string* error);

// The result still says something about `doc`: the level has not changed.
bool proofHolds(const LevelProof& proof, const LevelDocument& doc);

// The checks-list line of a search that did not finish, at the furthest
// point (the cell of the player's middle there); empty for a finished or
// cancelled search.
std::vector<LevelProblem> proofProblems(const LevelProof& proof);
