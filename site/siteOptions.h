#pragma once
// brinko-site's command line.
#include "site.h"

#include <cstdint>
#include <string>

enum SiteCommand {
    SITE_SERVE,
    SITE_HIDE,
    SITE_SHOW,
    SITE_BACKUP,
    SITE_ADD_DOWNLOAD,
    SITE_REMOVE_DOWNLOAD,
    SITE_HELP,
    SITE_VERSION,
};

struct SiteOptions {
    SiteCommand command = SITE_SERVE;
    int64_t levelId = 0;    // hide, show
    std::string backupFile; // backup
    std::string downloadFile; // add-download: the file; remove-download: its name
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string dataFolder; // $XDG_DATA_HOME/Brinko/site unless --data
    std::string database;   // a postgresql:// address, or "" for SQLite in dataFolder
    int threads = 2;        // I/O threads
    int proofThreads = 1;
    int proofQueue = 8;     // proofs waiting beside those running
    int requestSeconds = 15;
    bool trustProxy = false; // --behind-proxy
    SiteLimits limits;
};

extern const char* const SITE_USAGE;

// Returns 0, or -1 with *error naming the fault.
int parseSiteOptions(int argc, char** argv, SiteOptions* options, std::string* error);
