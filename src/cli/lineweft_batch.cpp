// lineweft-batch: the batch run of "Start Inserting" without a window.

#include "CommandLine.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>
#else
#include <cstdio>
#include <io.h>
#endif

namespace {

// A signal handler can reach nothing but a static flag.
volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) {
    g_interrupted = 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The first Ctrl-C lets the current file finish, so that no temporary
    // file is left behind; a second one ends the program at once.
#ifdef Q_OS_UNIX
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#else
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
#endif

    QTextStream out(stdout);
    QTextStream err(stderr);
    lw::cli::CommandLineConsole console{out, err};
    console.interrupted = &g_interrupted;
#ifdef Q_OS_UNIX
    console.outTerminal = isatty(STDOUT_FILENO);
    if (isatty(STDERR_FILENO)) {
        console.progressLine = true;
        winsize size{};
        if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0)
            console.columns = size.ws_col;
    }
#else
    console.progressLine = _isatty(_fileno(stderr)) != 0;
    console.outTerminal = _isatty(_fileno(stdout)) != 0;
#endif
    int status = lw::cli::kExitFileFailed;
    try {
        status = lw::cli::RunCommandLine(app.arguments().mid(1), console);
    } catch (...) {
        // Every failure of a file is reported and the run goes on; whatever
        // still gets here (memory running out, say) is said, not a crash.
        err << "lineweft-batch: " << lw::report::CurrentFailure().description() << Qt::endl;
    }
    out.flush();
    err.flush();
    return status;
}
