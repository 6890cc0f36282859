#include "openAddress.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Only web addresses are opened: xdg-open would also take a local file, or
// an option when the text begins with '-'.
static bool isWebAddress(const char* address)
{
    return std::strncmp(address, "http://", 7) == 0 || std::strncmp(address, "https://", 8) == 0;
}

int openAddress(const char* address)
{
    if (!isWebAddress(address))
        return -1;
    // An intermediate child starts xdg-open and leaves at once, so the
    // browser helper is adopted by init and never stays a zombie of ours.
    pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        setsid();
        char program[] = "xdg-open";
        char* argv[] = {program, const_cast<char*>(address), nullptr};
        pid_t opener;
        int started = posix_spawnp(&opener, program, nullptr, nullptr, argv, environ);
        _exit(started == 0 ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}
