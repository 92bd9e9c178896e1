/*
 * Builds the environment that Form1 runs in: the program's data folder, the home page, and
 * callbacks for opening links, finding the desktop and home folders, and drawing a number.
 * CompleteEnvironment gives inert callbacks wherever a caller left them unset.
 */
#include "app/Form1.h"

#include "BuildInfo.h"
#include "samples/Samples.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTime>

namespace lw::app {

Form1Environment DefaultEnvironment() {
    Form1Environment env;
    // Installed, what lies "beside the program" is in its data folder.
    env.programFolder =
        lw::samples::DataFolder(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    env.drawHomePageNumber = [] {
        // Seeded from the seconds since midnight, as often as the program starts.
        QRandomGenerator generator(quint32(QTime::currentTime().msecsSinceStartOfDay() / 1000));
        // generateDouble gives a value in [0, 1), so the result runs from 1 to 100. For example,
        // 0.734 gives 73 + 1 = 74.
        return int(generator.generateDouble() * 100) + 1;
    };
    env.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    env.desktopFolder = [] {
        return QDir::toNativeSeparators(
            QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    };
    env.homeFolder = [] { return QDir::toNativeSeparators(QDir::homePath()); };
    env.homePage = QStringLiteral(LINEWEFT_HOME_PAGE);
    return env;
}

void CompleteEnvironment(Form1Environment& env) {
    // Only the four callbacks are filled in; programFolder and homePage stay as the caller left
    // them.
    if (!env.drawHomePageNumber)
        env.drawHomePageNumber = [] { return 1; };
    if (!env.openUrl)
        env.openUrl = [](const QUrl&) {};
    if (!env.desktopFolder)
        env.desktopFolder = [] { return QString(); };
    if (!env.homeFolder)
        env.homeFolder = [] { return QString(); };
}

} // namespace lw::app
