// SPDX-License-Identifier: MIT
// Measures a window program's start-up from outside, the same way for any program:
//   bench_first_frame PROGRAM [ARGUMENT...]
// starts PROGRAM (looked up in PATH, so it may be a wrapper such as valgrind that runs the
// program in its own process) on $DISPLAY and prints one line
//   map_ms=M frame_ms=F max_rss_kib=R cpu_ms=C
// M: from just before the program starts to the mapping of its first window (found by its
// _NET_WM_PID); F: to the first moment at least half of that window's pixels differ from the
// black root (run Xvfb with -br); R: the program's peak resident memory up to half a second after
// its first frame, when it is stopped (with SIGTERM); C: the CPU time (user and system) it used
// until then, which a busy machine disturbs less than the times on the clock. Exits 1 with a
// message on any failure or when no frame came within 10 s.
// FIRST_FRAME_IDLE_MS and FIRST_FRAME_TIMEOUT_S change the half second and the 10 s (a program
// under valgrind needs more of both). FIRST_FRAME_BEFORE_STOP names a command that is run with
// the program's process id as its last argument just before the program is stopped (say
// "callgrind_control --dump", so that a count ends there and leaves out how the program exits).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The window may vanish between the event and the look at it; that is no failure.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

long windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1)
            pid = *reinterpret_cast<long *>(data);
        XFree(data);
    }
    return pid;
}

// Whether at least half of the window's pixels are not black, i.e. the program has drawn it.
bool isPainted(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage *image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    long drawn = 0;
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            drawn += XGetPixel(image, x, y) != 0;
    XDestroyImage(image);
    return drawn * 2 >= long(attributes.width) * attributes.height;
}

// The peak resident memory of process pid so far, in KiB (VmHWM), or -1. Read from /proc, which
// counts exactly: the peak the kernel reports when a process ends (ru_maxrss) sums counters kept
// per CPU only roughly, and comes out up to hundreds of KiB below a VmHWM read before it.
long peakResidentKib(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *status = std::fopen(path.c_str(), "r");
    if (status == nullptr)
        return -1;
    long kib = -1;
    char line[256];
    while (kib < 0 && std::fgets(line, sizeof line, status) != nullptr)
        std::sscanf(line, "VmHWM: %ld kB", &kib);
    std::fclose(status);
    return kib;
}

// The number in environment variable name, or fallback when it is unset or not a number.
long numberFromEnvironment(const char *name, long fallback)
{
    const char *text = std::getenv(name);
    char *end = nullptr;
    const long value = text ? std::strtol(text, &end, 10) : 0;
    return text && *text && *end == '\0' && value >= 0 ? value : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const long idleMs = numberFromEnvironment("FIRST_FRAME_IDLE_MS", 500);
    const long timeoutMs = numberFromEnvironment("FIRST_FRAME_TIMEOUT_S", 10) * 1000;
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bench_first_frame: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("bench_first_frame: exec");
        _exit(127);
    }

    Window window = None;
    double mapMs = -1;
    double frameMs = -1;
    while (frameMs < 0 && msSince(start) < double(timeoutMs)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (window == None && event.type == MapNotify &&
                windowPid(display, event.xmap.window) == child) {
                window = event.xmap.window;
                mapMs = msSince(start);
            }
        }
        if (window != None && isPainted(display, window))
            frameMs = msSince(start);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "bench_first_frame: %s exited early\n", argv[1]);
            return 1;
        }
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    const long peakKib = peakResidentKib(child);
    if (const char *beforeStop = std::getenv("FIRST_FRAME_BEFORE_STOP");
        beforeStop && *beforeStop) {
        const std::string command = std::string(beforeStop) + ' ' + std::to_string(child);
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "bench_first_frame: '%s' failed\n", command.c_str());
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (frameMs < 0) {
        std::fprintf(stderr, "bench_first_frame: no painted window from %s within %ld s\n", argv[1],
                     timeoutMs / 1000);
        return 1;
    }
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("map_ms=%.1f frame_ms=%.1f max_rss_kib=%ld cpu_ms=%.1f\n", mapMs, frameMs, peakKib,
                cpuMs);
    return 0;
}
