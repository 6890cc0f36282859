/*
 * Turns an uploaded level's bytes into a verdict and the facts shown with it. proveLevel reads the
 * level, cleans its caption through displayText, runs the search under a deadline, then either
 * names what stopped it or measures the run that was found. All steps fill one LevelProof, which
 * an early return leaves partly filled.
 */
#include "levelProof.h"

#include "levelDifficulty.h"
#include "levelFile.h"
#include "play.h"
#include "replayText.h"
#include "textEncoding.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace {

constexpr size_t CAPTION_LIMIT = 255;

// The column of a level x, as the search names the furthest point.
int columnOf(int x)
{
    // Rounds to the nearest 32-wide column: x = 15 gives 31 / 32 = 0, x = 16 gives 1 and x = 48
    // gives 2. Negative positions count as column 0.
    return x < 0 ? 0 : (x + 16) / 32;
}

} // namespace

std::string displayText(const std::string& bytes, size_t limit)
{
    const std::string utf8 = TextAsUtf8(bytes);
    std::string shown;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // The limit counts bytes of UTF-8 and is tested before a whole character is added: with
        // 254 bytes shown and a limit of 255, a three-byte character ends the text.
        if (shown.size() + length > limit)
            break;
        // C0 controls and DEL; C1 controls are U+0080..U+009F, two bytes C2 80..C2 9F.
        const bool control = lead < 0x20 || lead == 0x7F ||
                             (lead == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0);
        if (!control)
            shown.append(utf8, i, length);
        i += length;
    }
    return shown;
}

int proveLevel(const std::string& bytes, const ProofBudget& budget, LevelProof* proof)
{
    *proof = LevelProof{};
    LevelFile level;
    if (readLevelText(bytes, &level) != LEVEL_LOADED) {
        proof->cause = "unreadable";
        return -1;
    }
    // Set before the search, so an unfinished level still carries its caption.
    proof->caption = displayText(level.caption, CAPTION_LIMIT);

    // The clock is looked at after every step of the search, which never
    // takes long, so a search ends soon after its time is up.
    std::atomic<bool> cancel{false};
    int furthestX = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(budget.milliseconds);
    SearchOptions options;
    options.beamWidth = budget.beamWidth;
    options.frameLimit = budget.frameLimit;
    options.cancel = &cancel;
    options.progress = [&](const SearchProgress& progress) {
        furthestX = std::max(furthestX, progress.furthestX);
        if (std::chrono::steady_clock::now() > deadline)
            cancel = true;
    };
    SearchResult result;
    if (searchLevel(bytes, options, &result) != 0) {
        proof->cause = "unreadable";
        return -1;
    }
    // When time runs out, the cause and column are made here, from the furthest x the progress
    // calls reported; the other failures take both from the result.
    if (result.outcome == SEARCH_CANCELLED) {
        proof->cause = causeWords(CAUSE_TIME).word;
        proof->column = columnOf(furthestX);
        return -1;
    }
    if (result.outcome != SEARCH_FINISHED) {
        proof->cause = causeWords(result.cause).word;
        proof->column = result.furthestColumn;
        return -1;
    }
    proof->finished = true;
    proof->frames = static_cast<int>(result.controls.size());
    proof->run = formatReplay(result.controls);
    proof->path = std::move(result.path);
    auto play = std::make_unique<Play>();
    startPlay(play.get(), bytes);
    proof->difficulty = measureLevel(play.get(), result.controls).slipFrames;
    return 0;
}
