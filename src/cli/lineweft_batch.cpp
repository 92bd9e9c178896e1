// lineweft-batch: the batch run of "Start Inserting" without a window.

#include "CommandLine.h"
#include "Console.h"
#include "i18n/Language.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    lw::i18n::InstallTranslations();
    // The first Ctrl-C stops the run at once, leaving the file being written
    // as it was; a second one ends the program at once.
    const std::atomic<bool>* interrupted = lw::cli::CatchInterrupts();

    QTextStream out(stdout);
    QTextStream err(stderr);
    lw::cli::CommandLineConsole console{out, err};
    // Read only for "--files-from -".
    QFile in;
    if (in.open(stdin, QIODevice::ReadOnly))
        console.in = &in;
    console.interrupted = interrupted;
    console.interruptStatus = lw::cli::InterruptStatus();
    // --diff writes the listed files' own bytes.
    QFile outBytes;
    if (outBytes.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        console.outBytes = &outBytes;
    lw::cli::SetUpTerminal(console);
    int status = lw::cli::kExitFileFailed;
    try {
        const QStringList arguments = app.arguments();
        for (int i = 1; i < argc && i < arguments.size(); ++i)
            if (const QString readable = lw::paths::UnusableName(arguments[i], argv[i]);
                !readable.isEmpty())
                console.unusableArguments.insert(arguments[i], readable);
        status = lw::cli::RunCommandLine(arguments.mid(1), console);
    } catch (...) {
        // Every failure of a file is reported and the run goes on; whatever
        // still gets here (memory running out, say) is said, not a crash.
        err << "lineweft-batch: " << lw::report::CurrentFailure().description() << Qt::endl;
    }
    out.flush();
    outBytes.flush();
    err.flush();
    return status;
}
