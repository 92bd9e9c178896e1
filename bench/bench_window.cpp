// The window's own batch run, offscreen: the list filled as "Add All File(s)
// In Folder" fills it, the boxes set, then "Start Inserting" clicked
// (PushButton2_Click), every dialog answered at once. bench/compare.sh times
// it beside lineweft-batch doing the same job. It prints the run's time and
// the longest the window went without a turn of its event loop during the
// run, as a timer of 1 ms sees it: how long the window could not paint or
// answer.
//
//   bench_window FOLDER EXT OUTPUT MODE LINES [X]
//
// MODE is after, before, first or last. The settings go to a temporary
// folder, never the user's own.

#include "app/Form1.h"
#include "filelist/FileList.h"
#include "folders/AddAll.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Says nothing and answers every question at once.
class SilentDialogs : public lw::app::Dialogs {
public:
    void showErrorReport(const lw::report::Report& report) override {
        reports << lw::report::ErrorReportText(report);
    }
    void showTooManyFiles() override { reports << lw::report::TooManyFilesText(); }
    void message(const QString& text) override { messages << text; }
    void messageWithDetails(const QString& text, const QString&) override { messages << text; }
    bool askYesNo(const QString&) override { return false; }
    QString inputText(const QString&, const QString&) override { return {}; }
    QStringList openFileNames(const QString&, const QString&, const QString&) override {
        return {};
    }
    QString existingFolder(const QString&, const QString&) override { return {}; }
    void previewChanges(int, int,
                        const std::function<std::optional<lw::app::FilePreview>(int)>&) override {}

    QStringList reports;
    QStringList messages;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: bench_window FOLDER EXT OUTPUT MODE LINES [X]\n");
        return 2;
    }
    const QStringList modes{"after", "before", "first", "last"};
    const int mode = int(modes.indexOf(args[4]));
    if (mode < 0) {
        std::fprintf(stderr, "unknown mode %s\n", qPrintable(args[4]));
        return 2;
    }
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    SilentDialogs dialogs;
    lw::app::Form1Environment environment;
    environment.programFolder = settings.path();
    environment.dialogs = &dialogs;
    environment.desktopFolder = [&] { return settings.path(); };
    lw::app::Form1 form(environment);
    form.Form_Load();
    form.show();

    auto* list = form.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    lw::folders::CollectFilesInFolderTree(
        args[1], args[2], [&](const QString& path) { lw::filelist::AddRow(list, path); });
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(mode);
    form.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(args[5]);
    form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->setPlainText(args.value(6));
    form.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(args[3]);

    // Every turn of the loop that runs the timer ends a gap.
    QElapsedTimer run;
    QElapsedTimer sinceTurn;
    qint64 longestGapNs = 0;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longestGapNs = qMax(longestGapNs, sinceTurn.nsecsElapsed());
        sinceTurn.start();
    });
    turns.start();
    run.start();
    sinceTurn.start();
    form.PushButton2_Click();
    turns.stop();
    const qint64 runNs = run.nsecsElapsed();
    // The boxes are answered at once: the gap up to the end counts too.
    longestGapNs = qMax(longestGapNs, sinceTurn.nsecsElapsed());
    std::printf("rows %d, run %.3f s, longest gap between two turns of the event loop %.1f ms\n",
                list->topLevelItemCount(), double(runNs) / 1e9, double(longestGapNs) / 1e6);

    for (const QString& report : dialogs.reports)
        std::fprintf(stderr, "%s\n", qPrintable(report));
    if (dialogs.messages != QStringList{QStringLiteral("Done.")}) {
        std::fprintf(stderr, "the run said: %s\n", qPrintable(dialogs.messages.join(u'|')));
        return 1;
    }
    return dialogs.reports.isEmpty() ? 0 : 1;
}
