#include "Console.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace lw::cli {

namespace {

// A signal handler can reach nothing but a static flag; a lock-free atomic
// one is also read safely by the thread that works on a file.
std::atomic<bool> g_interrupted = false;
std::atomic<int> g_status = 0;
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

void OnInterrupt(int signal) {
    g_status.store(128 + signal);
    g_interrupted.store(true);
}

} // namespace

const std::atomic<bool>* CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return &g_interrupted;
}

const std::atomic<int>* InterruptStatus() {
    return &g_status;
}

void SetUpTerminal(CommandLineConsole& console) {
    console.outTerminal = isatty(STDOUT_FILENO);
    if (isatty(STDERR_FILENO)) {
        console.progressLine = true;
        winsize size{};
        if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0)
            console.columns = size.ws_col;
    }
}

} // namespace lw::cli
