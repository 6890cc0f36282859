#pragma once
// The one record of a running site, made at start-up and handed to every
// handler: the store, the proof queue, the play counter, the picture art, the limits, the
// rendered pages kept, and the few files of the program folder the pages
// link (read once, so that no request names a path on disk).
#include "levelPictureBytes.h"
#include "levelProof.h"
#include "pageCache.h"
#include "playCounter.h"
#include "proofQueue.h"
#include "store.h"

#include <map>
#include <string>

struct SiteLimits {
    int uploadsPerHour = 20; // per client address: new levels and replacements, proven or not
    int likesPerHour = 60;   // per client address
    ProofBudget budget;
};

struct StaticFile {
    std::string contentType;
    std::string bytes;
};

struct Site {
    Store* store = nullptr;
    ProofQueue* proofs = nullptr;
    PlayCounter* plays = nullptr;
    const LevelPictureArt* art = nullptr;
    SiteLimits limits;
    std::map<std::string, StaticFile> staticFiles; // by address
    PageCache pageCache;
};
