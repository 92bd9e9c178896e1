#include "Console.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace lw::cli {

namespace {

// A signal handler can reach nothing but a static flag.
volatile std::sig_atomic_t g_interrupted = 0;
// A lock-free atomic may be set from a signal handler too.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> g_interruptFlag{false};

void OnInterrupt(int) {
    g_interrupted = 1;
    g_interruptFlag.store(true);
}

} // namespace

const volatile std::sig_atomic_t* CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return &g_interrupted;
}

const std::atomic<bool>* InterruptFlag() {
    return &g_interruptFlag;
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
