#include "FileFacts.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "app/AllFilesFilter.h"
#include "filelist/FileList.h"
#include "paths/Paths.h"
#include "samples/Samples.h"

#include <QTest>
#include <QTimer>

// Filling the list: Add File(s), Add All File(s) In Folder, the output folder
// button and the sample files.
class TestListFill : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void addFiles();
    void addFilesCancelled();
    void addAll_data();
    void addAll();
    void addAllCancelled();
    void outputFolder();
    void samples();
    void emptySamplesFolderRecordsAgain();

private:
    QStringList rows() { return WindowFixture::rows(fx_->ui().ListView1); }
    QString tree(const QString& relative = QString()) {
        return fx_->path(QStringLiteral("tree/") + relative);
    }
    // A path as the window and the dialogs have it.
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }
    std::unique_ptr<WindowFixture> fx_;
};

void TestListFill::init() {
    fx_.reset();
    fx_ = std::make_unique<WindowFixture>();
    WindowFixture::clearSettings();
    fx_->start();
}

void TestListFill::addFiles() {
    // One path is taken as the dialog gives it; several are cleaned.
    const QString data = QDir::rootPath() + QStringLiteral("data/");
    fx_->dialogs.openAnswers.enqueue({native(data + QStringLiteral("/one.txt"))});
    fx_->ui().PushButton1->click();
    fx_->dialogs.openAnswers.enqueue({native(data + QStringLiteral("/b.txt")),
                                      native(data + QStringLiteral("a.txt")),
                                      native(data + QStringLiteral("a.txt"))});
    fx_->ui().PushButton1->click();
    QCOMPARE(rows(), (QStringList{native(data + QStringLiteral("/one.txt")),
                                  native(data + QStringLiteral("b.txt")),
                                  native(data + QStringLiteral("a.txt")),
                                  native(data + QStringLiteral("a.txt"))}));
    QCOMPARE(fx_->dialogs.openTitles.value(0),
             QStringLiteral("Add File(s) - Hold Ctrl or Shift to select multiple files"));
    QCOMPARE(fx_->dialogs.openFilters.value(0), lw::app::AllFilesFilter());
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

void TestListFill::addFilesCancelled() {
    fx_->ui().PushButton1->click();
    QCOMPARE(rows(), QStringList());
    QCOMPARE(fx_->dialogs.messages, QStringList());
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

void TestListFill::addAll_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("report"); // what the one report says, if any
    const QStringList txt{".ro.txt", "a.txt", "B.TXT", "ext/o.txt", "sub/c.txt", "sub/deep/d.txt"};
    QTest::newRow("txt") << "txt" << txt << QString();
    QTest::newRow("everything") << "*" << QStringList{".ro.txt",   "a.txt",         "B.TXT",
                                                      "notes",     "z.csv",         "ext/o.txt",
                                                      "sub/c.txt", "sub/deep/d.txt"}
                                << QString();
    QTest::newRow("csv") << "csv" << QStringList{"z.csv"} << QString();
    QTest::newRow("nothing matches") << "doc" << QStringList{} << QString();
    // What is typed around an extension is not part of it.
    QTest::newRow("*.txt") << "*.txt" << txt << QString();
    QTest::newRow(".txt") << ".txt" << txt << QString();
    QTest::newRow("blanks") << " txt " << txt << QString();
    QTest::newRow("*.*") << "*.*"
                         << QStringList{".ro.txt", "a.txt",     "B.TXT",     "notes",
                                        "z.csv",   "ext/o.txt", "sub/c.txt", "sub/deep/d.txt"}
                         << QString();
    QTest::newRow("no extension left")
        << " . " << QStringList{}
        << QStringLiteral("\" . \" is no file extension: type * for all files, txt for all txt "
                          "files\r\nin Weftline2021/08/31.Form1.PushButton3_Click at line 122");
}

void TestListFill::addAll() {
    QFETCH(QString, extension);
    QFETCH(QStringList, expected);
    QFETCH(QString, report);
    for (const char* name : {"a.txt", "B.TXT", "notes", "z.csv", "~skip.txt", ".hidden.txt",
                             ".ro.txt", "sub/c.txt", "sub/deep/d.txt", ".git/e.txt"})
        WriteBytes(tree(QString::fromLatin1(name)), "x");
    // Hidden as the system has it; a hidden folder that is also a system one
    // is not looked into.
    for (const char* name : {".hidden.txt", ".ro.txt"})
        QVERIFY(Hide(tree(QString::fromLatin1(name))));
    QVERIFY(Hide(tree(QStringLiteral(".git")), true));
    // A hidden file that is also read-only is not the skipped hidden + archive kind.
    QFile::setPermissions(tree(QStringLiteral(".ro.txt")), QFileDevice::ReadOwner);
    // A link inside the tree is not followed, even where its name comes first;
    // one that leads out of the tree is.
    WriteBytes(fx_->path(QStringLiteral("outside/o.txt")), "x");
    if (!MakeSymbolicLink(tree(QStringLiteral("sub")), tree(QStringLiteral("link-to-sub"))) ||
        !MakeSymbolicLink(fx_->path(QStringLiteral("outside")), tree(QStringLiteral("ext")))) {
        // Looked at all the same, without the links.
        qInfo("this system makes this user no symbolic link that leads where it points: the "
              "tree has none");
        expected.removeAll(QStringLiteral("ext/o.txt"));
    }
    fx_->dialogs.inputAnswers.enqueue(extension);
    fx_->dialogs.folderAnswers.enqueue(
        native(tree(QStringLiteral("sub/..")) + QStringLiteral("/")));
    // Seen while the scan yields: the hourglass over the whole program.
    Qt::CursorShape during = Qt::BlankCursor;
    QTimer probe;
    probe.setSingleShot(true);
    connect(&probe, &QTimer::timeout, this, [&] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            during = cursor->shape();
    });
    probe.start(0);
    fx_->ui().PushButton3->click();
    if (report.isEmpty())
        QCOMPARE(during, Qt::WaitCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    QStringList paths;
    for (const QString& name : expected)
        paths << native(fx_->path(QStringLiteral("tree/sub/../")) + name);
    QCOMPARE(rows(), paths);
    QCOMPARE(fx_->dialogs.inputPrompts.value(0),
             QStringLiteral("Enter file extension to load:\r\r(* for all files, txt for all txt "
                            "files, doc for all doc files, etc.)"));
    QCOMPARE(fx_->dialogs.inputDefaults.value(0), QStringLiteral("*"));
    QCOMPARE(fx_->dialogs.folderCaptions.value(0), QStringLiteral("Please select folder:"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Extension")).toString(), extension);
    QCOMPARE(WindowFixture::stored(QStringLiteral("LastFolder")).toString(),
             native(fx_->path(QStringLiteral("tree/sub/.."))));
    QVERIFY(!fx_->form->isBusy());
    if (report.isEmpty()) {
        QCOMPARE(fx_->dialogs.reports, QStringList());
    } else {
        QCOMPARE(fx_->dialogs.reports.size(), 1);
        QVERIFY2(fx_->dialogs.reports[0].contains(report), qPrintable(fx_->dialogs.reports[0]));
    }
    QFile::setPermissions(tree(QStringLiteral(".ro.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The next time the input box offers the extension, the dialog the folder.
    fx_->ui().PushButton3->click();
    QCOMPARE(fx_->dialogs.inputDefaults.value(1), extension);
    QCOMPARE(rows().size(), paths.size());
}

void TestListFill::addAllCancelled() {
    WriteBytes(tree(QStringLiteral("a.txt")), "x");
    WindowFixture::store(QStringLiteral("LastFolder"), tree());
    // Cancel at the input box: nothing changes.
    fx_->ui().PushButton3->click();
    QVERIFY(!WindowFixture::stored(QStringLiteral("Extension")).isValid());
    QCOMPARE(fx_->dialogs.folderCaptions.size(), 0);
    // An extension, then cancel at the folder dialog: the extension stays.
    fx_->dialogs.inputAnswers.enqueue(QStringLiteral("txt"));
    fx_->ui().PushButton3->click();
    QCOMPARE(WindowFixture::stored(QStringLiteral("Extension")).toString(), QStringLiteral("txt"));
    QCOMPARE(fx_->dialogs.folderStarts.value(0), tree());
    QCOMPARE(WindowFixture::stored(QStringLiteral("LastFolder")).toString(), tree());
    QCOMPARE(rows(), QStringList());
}

void TestListFill::outputFolder() {
    QDir().mkpath(tree(QStringLiteral("out")));
    const QString before = fx_->ui().Text3->text();
    // Cancel leaves everything.
    fx_->ui().PushButton7->click();
    QCOMPARE(fx_->ui().Text3->text(), before);
    QVERIFY(!WindowFixture::stored(QStringLiteral("LastFolderDot")).isValid());

    fx_->dialogs.folderAnswers.enqueue(native(tree(QStringLiteral("out"))));
    fx_->ui().PushButton7->click();
    QCOMPARE(fx_->ui().Text3->text(), native(tree(QStringLiteral("out/"))));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Output Folder")).toString(),
             native(tree(QStringLiteral("out/"))));
    QCOMPARE(WindowFixture::stored(QStringLiteral("LastFolderDot")).toString(),
             native(tree(QStringLiteral("out"))));

    // The dialog opens at the folder in the box, typed by hand too; where
    // the box names no folder, at the one chosen last.
    const QString typed = native(QDir::tempPath() + QStringLiteral("/"));
    fx_->ui().Text3->setText(typed);
    fx_->dialogs.folderAnswers.enqueue(native(QDir::rootPath()));
    fx_->ui().PushButton7->click();
    QCOMPARE(fx_->dialogs.folderStarts.value(2), typed);
    QCOMPARE(fx_->ui().Text3->text(), native(QDir::rootPath()));
    fx_->ui().Text3->setText(native(tree(QStringLiteral("none"))));
    fx_->ui().PushButton7->click();
    QCOMPARE(fx_->dialogs.folderStarts.value(3), native(QDir::rootPath()));
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

void TestListFill::samples() {
    // A first start records the three samples then present.
    const QString folder = lw::samples::SamplesFolder(fx_->programFolder());
    for (const char* name : {"b.txt", "A.txt", "c.csv"})
        WriteBytes(folder + QLatin1Char('/') + QString::fromLatin1(name), "x");
    WindowFixture::clearSettings();
    fx_->start();
    WriteBytes(folder + QStringLiteral("/later.txt"), "x");

    fx_->dialogs.yesNoAnswers.enqueue(false);
    fx_->ui().PushButton5->click();
    const QChar sep = lw::paths::Separator();
    const QStringList samples{folder + sep + QStringLiteral("A.txt"),
                              folder + sep + QStringLiteral("b.txt"),
                              folder + sep + QStringLiteral("c.csv")};
    QCOMPARE(rows(), samples);
    QVERIFY(fx_->opened.isEmpty());

    // Again: nothing new, the question all the same; Yes opens the folder.
    fx_->dialogs.yesNoAnswers.enqueue(true);
    fx_->ui().PushButton5->click();
    QCOMPARE(rows(), samples);
    QCOMPARE(fx_->dialogs.questions.size(), 2);
    QCOMPARE(fx_->dialogs.questions[0],
             QStringLiteral("Would you like this software to open the folder where these sample "
                            "files are stored (so that you can view them before working with "
                            "them)?"));
    QCOMPARE(fx_->opened, QList<QUrl>{QUrl::fromLocalFile(folder)});

    // A deleted sample is skipped.
    lw::filelist::ClearRows(fx_->ui().ListView1);
    QFile::remove(folder + QStringLiteral("/b.txt"));
    fx_->ui().PushButton5->click();
    QCOMPARE(rows(), (QStringList{samples[0], samples[2]}));
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

void TestListFill::emptySamplesFolderRecordsAgain() {
    // The fixture's start found an empty Samples folder.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Snapshot")).toString(), QString());
    const QString folder = lw::samples::SamplesFolder(fx_->programFolder());
    WriteBytes(folder + QStringLiteral("/a.txt"), "x");
    fx_->start();
    fx_->dialogs.yesNoAnswers.enqueue(false);
    fx_->ui().PushButton5->click();
    QCOMPARE(rows(), QStringList{folder + lw::paths::Separator() + QStringLiteral("a.txt")});
}

QTEST_MAIN(TestListFill)
#include "tst_listfill.moc"
