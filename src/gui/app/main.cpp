#include "BuildInfo.h"
#include "app/Form1.h"
#include "app/GuardedApplication.h"
#include "app/WindowPlace.h"
#include "i18n/Language.h"
#include "paths/Paths.h"

#include <QHash>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kHelp =
    "Usage: lineweft [FILE|FOLDER]...\n"
    "Opens the Lineweft window with every FILE in its file list, and every file in\n"
    "each FOLDER and its sub-folders, as dropping them onto the list adds them.\n"
    "\n"
    "  -h, --help          show this text and exit\n"
    "  -V, --version       show the version and exit\n"
    "  --                  everything after it is a FILE or FOLDER\n"
    "\n"
    "The window also takes the options of every Qt program, such as -platform and\n"
    "-style. lineweft-batch runs the same inserts without a window.\n";

bool Is(const char* argument, const char* shortName, const char* longName) {
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before the application is made, so that they need no display.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (Is(argv[i], "-h", "--help")) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (Is(argv[i], "-V", "--version")) {
            std::fputs("lineweft " LINEWEFT_VERSION "\n", stdout);
            return 0;
        }
    }

    lw::app::GuardedApplication app(argc, argv);
    lw::i18n::InstallTranslations();
    // What Qt took for itself is gone from the arguments by now.
    QStringList paths;
    QHash<QString, QString> unusable;
    bool optionsEnded = false;
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Qt's list and argv agree once Qt has taken its own options out.
        if (i < argc)
            if (const QString readable = lw::paths::UnusableName(argument, argv[i]);
                !readable.isEmpty())
                unusable.insert(argument, readable);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument != "-") {
            std::fprintf(stderr, "lineweft: unknown option '%s'\nTry 'lineweft --help'.\n",
                         qPrintable(argument));
            return 2;
        } else {
            paths << argument;
        }
    }

    lw::app::Form1 form(lw::app::DefaultEnvironment());
    form.Form_Load();
    // Where it was last, else centred, and on the screen in any case.
    lw::app::PlaceWindow(form, form.size());
    form.show();
    form.addStartPaths(paths, unusable);
    // Closed while the given folders were scanned: the program ends here, as
    // no event loop was running yet to hear the window close.
    const int code = form.isClosing() ? 0 : app.exec();
    lw::app::KeepWindowPlace(form);
    return code;
}
