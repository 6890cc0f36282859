// brinko-site: the publisher's site, where players share levels that are
// proven finishable. Serves the pages the game and the launcher open and
// the API the launcher, the editor and the tests use; and the keeper's
// commands hide, show, backup, add-download and remove-download.
#include "httpServer.h"
#include "keeperDownloads.h"
#include "levelLoader.h"
#include "publishing.h"
#include "regularFile.h"
#include "siteOptions.h"
#include "siteRoutes.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr size_t STATIC_FILE_LIMIT = 4 * 1024 * 1024;

// The program folder: the executable's own (bmps/, sounds/ and maps/ beside it).
std::string programFolder()
{
    // With an error code read_symlink does not throw; if the link cannot be read, the current
    // folder stands in for the program's.
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

// Fails on the first file that is missing or over the limit, and serve() then gives up, so a
// broken installation shows at start-up and not at some later request.
int loadStaticFiles(const std::string& programDir, Site* site)
{
    for (const SiteStaticFile& file : SITE_STATIC_FILES) {
        std::string bytes;
        if (readRegularFile((programDir + "/" + file.programFile).c_str(), STATIC_FILE_LIMIT, &bytes) != 0 ||
            bytes.size() > STATIC_FILE_LIMIT) {
            std::fprintf(stderr, "brinko-site: cannot read %s/%s\n", programDir.c_str(), file.programFile);
            return -1;
        }
        site->staticFiles[file.address] = StaticFile{file.contentType, std::move(bytes)};
    }
    return 0;
}

// A new site is never empty: the game's own levels, proven side by side on
// every core, published in the order of their names.
int publishShippedLevels(const std::string& programDir, Site* site)
{
    std::vector<fs::path> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(programDir + "/maps", error))
        if (entry.path().extension() == ".peboMap")
            paths.push_back(entry.path());
    // A directory is listed in no set order, so the sort is what makes the order of publishing the
    // same everywhere.
    std::sort(paths.begin(), paths.end());
    // Sized before the threads start, so that each prover writes only the slots of the indexes it
    // took and needs no lock. Neither vector may grow while they run.
    std::vector<NewLevel> levels(paths.size());
    std::vector<std::string> errors(paths.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> provers;
    // hardware_concurrency() may return 0 when the count is unknown; one prover is started even
    // then.
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        provers.emplace_back([&] {
            // The atomic counter gives each index to one thread. With 3 files and 8 threads, three
            // threads get 0, 1 and 2, and the others see 3 or more and leave.
            for (size_t i; (i = next++) < paths.size();) {
                std::string bytes;
                if (readLevelFile(paths[i].string(), &bytes) != 0)
                    errors[i] = "cannot read it";
                else
                    proveShippedLevel(site, bytes, &levels[i], &errors[i]);
            }
        });
    for (std::thread& prover : provers)
        prover.join();
    for (size_t i = 0; i < paths.size(); ++i) {
        int64_t id = 0;
        // Only STORE_FAILED stops the start: a level the store reports as STORE_DUPLICATE is
        // passed over, so two equal files in maps/ do no harm.
        if (errors[i].empty() && site->store->addLevel(levels[i], &id) == STORE_FAILED)
            errors[i] = "the database refused it";
        if (!errors[i].empty()) {
            std::fprintf(stderr, "brinko-site: %s not published: %s\n", paths[i].c_str(), errors[i].c_str());
            return -1;
        }
    }
    std::printf("brinko-site: published the %zu levels of the game\n", paths.size());
    return 0;
}

int serve(const SiteOptions& options, Store* store)
{
    const std::string programDir = programFolder();
    LevelPictureArt art;
    std::string missing;
    if (loadLevelPictureArt(programDir, &art, &missing) != 0) {
        std::fprintf(stderr, "brinko-site: cannot read %s/%s\n", programDir.c_str(), missing.c_str());
        return 1;
    }
    ProofQueue proofs;
    PlayCounter plays;
    Site site;
    // The site holds plain pointers to the locals above and to the caller's store, so the workers
    // that use them must be stopped before this function returns.
    site.store = store;
    site.proofs = &proofs;
    site.plays = &plays;
    site.art = &art;
    site.limits = options.limits;
    if (loadStaticFiles(programDir, &site) != 0)
        return 1;
    if (store->levelCount() == 0 && publishShippedLevels(programDir, &site) != 0)
        return 1;

    // Started only after the last early return: destroying a std::thread that was not joined ends
    // the process, so a return added below this line must stop the queue first.
    startProofQueue(&proofs, options.proofThreads, options.proofQueue);
    startPlayCounter(&plays, store);
    ServerOptions server;
    server.host = options.host;
    server.port = options.port;
    server.threads = options.threads;
    // A level and the form's other fields and boundaries around it.
    server.bodyLimit = LEVEL_FILE_LIMIT + 16 * 1024;
    server.requestSeconds = options.requestSeconds;
    server.trustProxy = options.trustProxy;
    server.beforeStop = [&proofs] { stopProofQueue(&proofs); };
    const int status = runServer(server, [&site](const SiteRequest& request, const Reply& reply) {
        handleRequest(&site, request, reply);
    });
    // Covers a return from runServer that did not go through beforeStop. A second stop is
    // harmless, since the first one emptied `workers` and left nothing to join.
    stopProofQueue(&proofs);
    stopPlayCounter(&plays);
    return status;
}

} // namespace

// Exit status 2 means bad options, 1 a command that failed, 0 success. Help and version are
// answered before the root check and before the store is opened, so they work for any user and
// without a database.
int main(int argc, char** argv)
{
    SiteOptions options;
    std::string error;
    if (parseSiteOptions(argc, argv, &options, &error) != 0) {
        std::fprintf(stderr, "brinko-site: %s\n%s", error.c_str(), SITE_USAGE);
        return 2;
    }
    if (options.command == SITE_HELP) {
        std::fputs(SITE_USAGE, stdout);
        return 0;
    }
    if (options.command == SITE_VERSION) {
        std::printf("brinko-site %s\n", BRINKO_VERSION);
        return 0;
    }
    // Looks at the effective user, and comes before openStore, so that the database is not opened
    // as root.
    if (geteuid() == 0) {
        std::fprintf(stderr, "brinko-site: refusing to run as root; run it as an ordinary user "
                             "(the packaged service runs it as a user of its own)\n");
        return 1;
    }
    // The number follows the threads that may want the store at once: 4 serving and 2 proving
    // threads ask for 7.
    std::unique_ptr<Store> store =
        openStore(options.database, options.dataFolder, options.threads + options.proofThreads + 1, &error);
    if (!store) {
        std::fprintf(stderr, "brinko-site: %s\n", error.c_str());
        return 1;
    }
    switch (options.command) {
    case SITE_HIDE:
    case SITE_SHOW: {
        const int result = store->setHidden(options.levelId, options.command == SITE_HIDE);
        if (result == STORE_NOT_FOUND)
            std::fprintf(stderr, "brinko-site: there is no level %lld\n", static_cast<long long>(options.levelId));
        else if (result == STORE_OK)
            std::printf("brinko-site: level %lld is %s\n", static_cast<long long>(options.levelId),
                        options.command == SITE_HIDE ? "hidden" : "shown");
        return result == STORE_OK ? 0 : 1;
    }
    case SITE_BACKUP: {
        // Into a new file beside the target, renamed over it only when whole.
        const std::string partial = options.backupFile + ".partial";
        std::error_code ignored;
        // Clears what an interrupted backup may have left; that there is usually nothing to remove
        // is no error.
        fs::remove(partial, ignored);
        if (store->backup(partial, &error) != STORE_OK) {
            fs::remove(partial, ignored);
            std::fprintf(stderr, "brinko-site: backup failed: %s\n", error.c_str());
            return 1;
        }
        // Both names lie in the same folder, so the rename replaces an earlier backup in one step,
        // and until then that backup stays as it was. Despite its name, `ignored` is checked here.
        fs::rename(partial, options.backupFile, ignored);
        if (ignored) {
            std::fprintf(stderr, "brinko-site: %s: %s\n", options.backupFile.c_str(), ignored.message().c_str());
            return 1;
        }
        std::printf("brinko-site: backed up to %s\n", options.backupFile.c_str());
        return 0;
    }
    case SITE_ADD_DOWNLOAD: {
        StoredDownload added;
        if (addDownloadFile(store.get(), options.downloadFile, &added, &error) != 0) {
            std::fprintf(stderr, "brinko-site: %s\n", error.c_str());
            return 1;
        }
        std::printf("brinko-site: offering %s (%lld bytes, SHA-256 %s) at %s\n", added.name.c_str(),
                    static_cast<long long>(added.bytes), added.sha256.c_str(), downloadAddress(added.id).c_str());
        return 0;
    }
    case SITE_REMOVE_DOWNLOAD: {
        // Here `downloadFile` is the name the file is offered under, where the add command takes
        // it as the file to read.
        const int result = store->removeDownload(options.downloadFile);
        if (result == STORE_NOT_FOUND)
            std::fprintf(stderr, "brinko-site: no file is offered as %s\n", options.downloadFile.c_str());
        else if (result == STORE_OK)
            std::printf("brinko-site: %s is no longer offered\n", options.downloadFile.c_str());
        return result == STORE_OK ? 0 : 1;
    }
    default:
        // The store stays owned by main, so it is closed only after serve() has stopped its
        // workers.
        return serve(options, store.get());
    }
}
