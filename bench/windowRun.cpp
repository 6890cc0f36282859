// Starts a Qt program of the program folder and measures it from outside:
// the time from the process start until its first top-level window is
// mapped, then, after it has settled, the resident memory of the program
// and every process it started (the web engine's helpers), summed.
// Usage: windowRun PROGRAM CLASS SETTLE_SECONDS
// Prints one line: window_ms rss_mb pss_mb processes. The resident set
// sizes count the pages the processes share (the web engine's libraries)
// once in each; the proportional set sizes share them out, so their sum is
// the memory the processes hold together.
// PROGRAM runs under the X display of $DISPLAY with the caller's
// environment, and is killed with its helpers at the end. CLASS is its WM_CLASS res_name.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool hasClass(Display* display, Window window, const char* name)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool same = hint.res_name && std::strcmp(hint.res_name, name) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return same;
}

// Parent of every process, from /proc.
std::map<pid_t, pid_t> parents()
{
    std::map<pid_t, pid_t> parent;
    DIR* proc = opendir("/proc");
    while (const dirent* entry = proc ? readdir(proc) : nullptr) {
        const pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0)
            continue;
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t end = text.rfind(')');
        int ppid = 0;
        if (end != std::string::npos && std::sscanf(text.c_str() + end + 2, "%*c %d", &ppid) == 1)
            parent[pid] = ppid;
    }
    if (proc)
        closedir(proc);
    return parent;
}

std::vector<pid_t> processTree(pid_t root)
{
    const std::map<pid_t, pid_t> parent = parents();
    std::vector<pid_t> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, ppid] : parent)
            if (ppid == tree[i])
                tree.push_back(pid);
    return tree;
}

// A field of /proc/PID/smaps_rollup ("Rss:", "Pss:"), in kB.
long memoryKb(pid_t pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + field.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: windowRun PROGRAM CLASS SETTLE_SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "windowRun: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    double windowMs = -1;
    while (windowMs < 0 && std::chrono::duration<double>(Clock::now() - start).count() < 30) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && hasClass(display, event.xmap.window, argv[2]))
                windowMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        if (windowMs < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[3])));
    long rssKb = 0, pssKb = 0;
    const std::vector<pid_t> tree = processTree(child);
    for (pid_t pid : tree) {
        rssKb += memoryKb(pid, "Rss:");
        pssKb += memoryKb(pid, "Pss:");
    }
    kill(-child, SIGKILL);
    for (pid_t pid : tree)
        kill(pid, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %.1f %zu\n", windowMs, rssKb / 1024.0, pssKb / 1024.0, tree.size());
    return windowMs < 0 ? 1 : 0;
}
