/*
 * Turns the program's arguments into a SiteOptions. The parser walks the arguments once: options
 * write straight into the struct, whose defaults stand for whatever is not given, and the
 * remaining words are gathered and read as a command after the loop. Numbers pass through one
 * range check, and the data folder is filled in from the environment only when no option named it.
 * On a fault the struct may already be partly filled, so a caller must look at the return value
 * first.
 */
#include "siteOptions.h"

#include "siteRoutes.h"

#include <cstdlib>

const char* const SITE_USAGE =
    "usage: brinko-site [OPTIONS]            serve the site\n"
    "       brinko-site [OPTIONS] hide ID    take a level off the lists and pages\n"
    "       brinko-site [OPTIONS] show ID    put a hidden level back\n"
    "       brinko-site [OPTIONS] backup FILE  copy the SQLite database into FILE\n"
    "       brinko-site [OPTIONS] add-download FILE  offer FILE on the download page (kept in\n"
    "                                        the database; one of the same name is replaced)\n"
    "       brinko-site [OPTIONS] remove-download NAME  take the file NAME off the download page\n"
    "\n"
    "The publisher's level site: every level on it is proven finishable by the\n"
    "game's own level search. On first start it publishes the game's levels.\n"
    "\n"
    "  --listen HOST:PORT  the address to serve on (127.0.0.1:8080; port 0: any free port)\n"
    "  --data FOLDER       the SQLite database's folder ($XDG_DATA_HOME/Brinko/site)\n"
    "  --database URL      a PostgreSQL database (postgresql://...) instead, which several\n"
    "                      instances may share; back it up with pg_dump\n"
    "  --threads N         threads serving requests (2)\n"
    "  --proof-threads N   threads proving uploaded levels (1)\n"
    "  --proof-queue N     uploads that may wait for a proof (8); beyond, 503\n"
    "  --proof-seconds N   time one proof may take (5); then the level is refused\n"
    "  --uploads-per-hour N  uploads per client address (20); beyond, 429\n"
    "  --likes-per-hour N  likes per client address (60)\n"
    "  --request-seconds N time a client has to send a request, and to take its answer (15)\n"
    "  --behind-proxy      behind a reverse proxy on this machine: a request from a loopback\n"
    "                      address counts for the last address of its X-Forwarded-For\n"
    "  --help              show this text\n"
    "  --version           show the version\n"
    "\n"
    "It will not run as root.\n";

namespace {

// Takes plain decimal digits only, so "-5", "+5" and " 5" are refused while "007" gives 7. *value
// is written only on success, so a refused number leaves the earlier setting in place.
int number(const std::string& text, int low, int high, int* value)
{
    // Nine digits at most keeps the number at or below 999999999, which fits a 32-bit long and
    // int, so neither strtol nor the cast below can overflow.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const long n = std::strtol(text.c_str(), nullptr, 10);
    if (n < low || n > high)
        return -1;
    *value = static_cast<int>(n);
    return 0;
}

std::string defaultDataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; a relative XDG_DATA_HOME is passed over as if it were unset,
    // so the database does not depend on the folder the program was started in.
    if (data && data[0] == '/')
        return std::string(data) + "/Brinko/site";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the current folder, giving ./.local/share/Brinko/site.
    return std::string(home && home[0] ? home : ".") + "/.local/share/Brinko/site";
}

} // namespace

int parseSiteOptions(int argc, char** argv, SiteOptions* options, std::string* error)
{
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option with a value has to stand both in this list and in the chain below. One that
        // is listed here but has no branch there would swallow its value and be accepted without
        // effect, because ok starts out true.
        const bool takesValue = arg == "--listen" || arg == "--data" || arg == "--database" || arg == "--threads" ||
                                arg == "--proof-threads" || arg == "--proof-queue" || arg == "--proof-seconds" ||
                                arg == "--uploads-per-hour" || arg == "--likes-per-hour" ||
                                arg == "--request-seconds";
        if (arg == "--behind-proxy") {
            options->trustProxy = true;
            continue;
        }
        // Ends the parse at once: later arguments are not looked at, even wrong ones, and
        // dataFolder may still be empty on this return.
        if (arg == "--help" || arg == "--version") {
            options->command = arg == "--help" ? SITE_HELP : SITE_VERSION;
            return 0;
        }
        if (!takesValue) {
            // A lone "-" is refused here too, while an empty argument counts as a word.
            if (!arg.empty() && arg[0] == '-') {
                *error = "unknown option " + arg;
                return -1;
            }
            words.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) {
            *error = arg + " needs a value";
            return -1;
        }
        // The next argument is the value whatever it looks like, so "--data --threads" names a
        // folder called --threads. Moving i keeps the loop from reading the value again as an
        // option.
        const std::string value = argv[++i];
        int n = 0;
        bool ok = true;
        if (arg == "--listen") {
            // The last colon splits host from port, so that the colons inside an IPv6 address stay
            // with the host: "[::1]:8080" gives "[::1]" and "8080". With no colon the host stays
            // empty and the value is refused below.
            const size_t colon = value.rfind(':');
            std::string host = colon == std::string::npos ? "" : value.substr(0, colon);
            // The brackets only set an IPv6 address apart from its port; the stored host is the
            // bare "::1".
            if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
                host = host.substr(1, host.size() - 2);
            ok = !host.empty() && number(value.substr(colon + 1), 0, 65535, &options->port) == 0;
            options->host = host;
        } else if (arg == "--data") {
            options->dataFolder = value;
            ok = !value.empty();
        } else if (arg == "--database") {
            options->database = value;
            // rfind with start 0 can match only at the beginning, which makes it a test for the
            // prefix.
            ok = value.rfind("postgresql://", 0) == 0 || value.rfind("postgres://", 0) == 0;
        } else if (arg == "--threads") {
            ok = number(value, 1, 64, &options->threads) == 0;
        } else if (arg == "--proof-threads") {
            ok = number(value, 1, 16, &options->proofThreads) == 0;
        } else if (arg == "--proof-queue") {
            // Zero is allowed here, unlike for the thread counts, which need at least one.
            ok = number(value, 0, 1000, &options->proofQueue) == 0;
        } else if (arg == "--proof-seconds") {
            // Read into n first because the option is in seconds and the budget in milliseconds: 5
            // becomes 5000, and the upper limit of 600 becomes 600000.
            ok = number(value, 1, 600, &n) == 0;
            options->limits.budget.milliseconds = n * 1000;
        } else if (arg == "--uploads-per-hour") {
            ok = number(value, 0, 1000000, &options->limits.uploadsPerHour) == 0;
        } else if (arg == "--request-seconds") {
            ok = number(value, 1, 3600, &options->requestSeconds) == 0;
        } else if (arg == "--likes-per-hour") {
            ok = number(value, 0, 1000000, &options->limits.likesPerHour) == 0;
        }
        if (!ok) {
            *error = "bad value for " + arg + ": " + value;
            return -1;
        }
    }
    // Done after the loop so that --data wins wherever it stands among the arguments.
    if (options->dataFolder.empty())
        options->dataFolder = defaultDataFolder();
    if (words.empty())
        return 0;
    const std::string& command = words[0];
    // A known command with too few or too many words matches none of these branches and ends at
    // the unknown command error below.
    if ((command == "hide" || command == "show") && words.size() == 2) {
        options->command = command == "hide" ? SITE_HIDE : SITE_SHOW;
        // parseLevelId gives 0 for text that is no id, so 0 can never name a level here.
        options->levelId = parseLevelId(words[1]);
        if (options->levelId == 0) {
            *error = "not a level id: " + words[1];
            return -1;
        }
        return 0;
    }
    if ((command == "add-download" || command == "remove-download") && words.size() == 2) {
        options->command = command == "add-download" ? SITE_ADD_DOWNLOAD : SITE_REMOVE_DOWNLOAD;
        options->downloadFile = words[1];
        return 0;
    }
    if (command == "backup" && words.size() == 2) {
        options->command = SITE_BACKUP;
        options->backupFile = words[1];
        return 0;
    }
    *error = "unknown command: " + command;
    return -1;
}
