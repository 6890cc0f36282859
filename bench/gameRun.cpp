// Runs the real game once and measures it from outside: the time from the
// process start to its first presented play frame, then over a stretch of
// play the CPU share of one core (all of the game's threads) and the mean
// frame period, and at the end the peak resident memory.
// Usage: gameRun DIST_DIR LEVEL MODE SECONDS
// Prints one line: startup_ms cpu_percent frame_ms peak_rss_mb.
// The game runs in DIST_DIR under the X display of $DISPLAY; it reports its
// frames through BRINKO_FRAME_COUNTER and is ended with SIGTERM (a close).
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long long readFrames(const std::string& path)
{
    std::ifstream in(path);
    long long frames = 0;
    return in >> frames ? frames : 0;
}

// User plus system time of the whole process, in seconds.
double cpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t end = text.rfind(')'); // the command name may hold spaces
    if (end == std::string::npos)
        return 0;
    unsigned long long utime = 0, stime = 0;
    // Fields after the name: state(3) ... utime(14) stime(15).
    if (std::sscanf(text.c_str() + end + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                    &stime) != 2)
        return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: gameRun DIST_DIR LEVEL MODE SECONDS\n");
        return 2;
    }
    const std::string dist = argv[1];
    const double seconds = std::atof(argv[4]);
    char counterTemplate[] = "/tmp/brinkoBenchXXXXXX";
    if (!mkdtemp(counterTemplate))
        return 1;
    const std::string counter = std::string(counterTemplate) + "/frames";
    const std::string commandLine = dist + "*" + argv[2] + "*ZANTORPEBOWINCLASSBENCH*" + argv[3] + "*";

    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        setenv("BRINKO_FRAME_COUNTER", counter.c_str(), 1);
        if (chdir(dist.c_str()) != 0)
            _exit(127);
        execl("./pebo", "./pebo", commandLine.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return 1;

    // Start-up ends with the first presented frame, which is a play frame.
    double startupMs = -1;
    while (secondsSince(start) < 10) {
        if (readFrames(counter) > 0) {
            startupMs = secondsSince(start) * 1000;
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "gameRun: the game ended during start-up\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    double cpuPercent = -1, frameMs = -1;
    if (startupMs >= 0 && seconds > 0) {
        std::this_thread::sleep_for(std::chrono::seconds(1)); // the level's first second settles
        Clock::time_point from = Clock::now();
        long long frames0 = readFrames(counter);
        double cpu0 = cpuSeconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        long long frames1 = readFrames(counter);
        double cpu1 = cpuSeconds(pid);
        double elapsed = secondsSince(from);
        cpuPercent = 100 * (cpu1 - cpu0) / elapsed;
        if (frames1 > frames0)
            frameMs = 1000 * elapsed / double(frames1 - frames0);
    }

    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    std::remove(counter.c_str());
    rmdir(counterTemplate);
    if (startupMs < 0) {
        std::fprintf(stderr, "gameRun: no frame within 10 s\n");
        return 1;
    }
    std::printf("%.1f %.2f %.2f %.1f\n", startupMs, cpuPercent, frameMs, usage.ru_maxrss / 1024.0);
    return 0;
}
