// The window's own batch run, offscreen: the list filled as "Add All File(s)
// In Folder" fills it, the boxes set, then "Start Inserting" clicked
// (PushButton2_Click), every dialog answered at once. bench/compare.sh times
// it beside lineweft-batch doing the same job.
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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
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
    QStringList openFileNames(const QString&, const QString&) override { return {}; }
    QString existingFolder(const QString&, const QString&) override { return {}; }
    void previewChanges(int, int, const std::function<lw::app::FilePreview(int)>&) override {}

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
    form.PushButton2_Click();

    for (const QString& report : dialogs.reports)
        std::fprintf(stderr, "%s\n", qPrintable(report));
    if (dialogs.messages != QStringList{QStringLiteral("Done.")}) {
        std::fprintf(stderr, "the run said: %s\n", qPrintable(dialogs.messages.join(u'|')));
        return 1;
    }
    return dialogs.reports.isEmpty() ? 0 : 1;
}
