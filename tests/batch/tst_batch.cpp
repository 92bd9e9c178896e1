// The batch core on its own: a recording host stands in for the window.

#include "RecordingSink.h"
#include "TestFiles.h"
#include "batch/BatchRun.h"
#include "batch/RowReport.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using lw::engine::InsertionMode;

namespace {

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Answers from its fields and records every call, in order.
class FakeHost : public lw::batch::BatchHost {
public:
    QStringList rows;
    std::optional<InsertionMode> currentMode;
    QString lines, x, output;
    QStringList calls;
    QStringList messages;
    QList<double> progress;
    QStringList captions;
    bool hourglass = false;
    // Called at every yield with the number of yields so far.
    std::function<void(int)> onYield;
    bool stop = false;

    QList<lw::batch::RowResult> done;
    void rowDone(const lw::batch::RowResult& result) override { done << result; }
    QList<int> stopped;
    void runStopped(int rows, int total) override { stopped << rows << total; }

    int rowCount() override {
        calls << QStringLiteral("rowCount");
        return int(rows.size());
    }
    QString rowText(int row) override {
        calls << QStringLiteral("rowText %1").arg(row);
        return rows.value(row - 1);
    }
    std::optional<InsertionMode> mode() override {
        calls << QStringLiteral("mode");
        return currentMode;
    }
    QString linesText() override {
        calls << QStringLiteral("lines");
        return lines;
    }
    QString xText() override {
        calls << QStringLiteral("x");
        return x;
    }
    QString outputFolder() override {
        calls << QStringLiteral("output");
        return output;
    }
    void checkFailed(lw::batch::Check check) override {
        calls << QStringLiteral("message");
        messages << lw::batch::CheckMessage(check);
    }
    void finished() override {
        calls << QStringLiteral("message");
        messages << lw::batch::kDone;
    }
    void yield() override {
        calls << QStringLiteral("yield");
        if (onYield)
            onYield(int(calls.count(QStringLiteral("yield"))));
    }
    void setHourglass(bool on) override {
        calls << (on ? QStringLiteral("hourglass") : QStringLiteral("arrow"));
        hourglass = on;
    }
    void setProgress(double percent) override {
        calls << QStringLiteral("progress");
        progress << percent;
    }
    void setProgressFile(const QString& fileName) override {
        calls << QStringLiteral("caption");
        captions << lw::batch::ProcessingCaption(fileName);
    }
    void setProgressIdle() override {
        calls << QStringLiteral("caption");
        captions << lw::batch::kIdleCaption;
    }
    bool stopRequested() override { return stop; }
};

bool IsPlainFile(const QString& path) {
    return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
}

struct stat StatOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Nothing but the names a test expects: no temporary file is ever left.
QStringList EntriesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void checks_data();
    void checks();
    void inputsReadAfreshWithTwoYieldsPerFile();
    void modes_data();
    void modes();
    void inPlaceWhenOutputIsTheFilesFolder();
    void progress();
    void failedCopiesAreReported();
    void unreadableSource();
    void runningFlagIgnoresASecondRun();
    void editsApplyFromTheNextFile();
    void stopAfterTheCurrentFile_data();
    void stopAfterTheCurrentFile();
    void whatStandsAtTheOutputPath_data();
    void whatStandsAtTheOutputPath();
    void linkSwappedInBeforeTheResultIsNamed();
    void inPlaceKeepsLinksOwnerAndMode_data();
    void inPlaceKeepsLinksOwnerAndMode();
    void newOutputsFollowTheUmask_data();
    void newOutputsFollowTheUmask();
    void longestNameWorks();
    void fileSizeLimitIsNamedAndLeavesNothing();
    void pipeInTheListIsNotRead();
    void rowResults_data();
    void rowResults();

private:
    QString src(const QString& name = QString()) {
        return dir_->filePath(QStringLiteral("src/") + name);
    }
    QString out(const QString& name = QString()) {
        return dir_->filePath(QStringLiteral("out/") + name);
    }
    void run(const lw::engine::EngineOptions& options = {}) {
        bool running = false;
        lw::batch::RunBatch(host_, running, options);
        QVERIFY(!running);
        QVERIFY(!host_.hourglass);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    FakeHost host_;
};

void TestBatch::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QDir().mkpath(src());
    QDir().mkpath(out());
    host_ = FakeHost();
}

void TestBatch::checks_data() {
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QString>("output"); // "ok", "", "file", "missing"
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("mode"); // -1: none selected
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("reads"); // the inputs read before the message
    const QString noFolder = QStringLiteral("Folder does not exist. Please select another folder.");
    const QStringList all{"rowCount", "output", "lines", "mode", "x"};
    QTest::newRow("empty list") << false << ""
                                << "" << 0 << ""
                                << "No files added." << QStringList{"rowCount"};
    QTest::newRow("output empty") << true << ""
                                  << "L" << 0 << "a" << noFolder
                                  << QStringList{"rowCount", "output"};
    QTest::newRow("output a file")
        << true << "file"
        << "L" << 0 << "a" << noFolder << QStringList{"rowCount", "output"};
    QTest::newRow("output missing")
        << true << "missing"
        << "L" << 0 << "a" << noFolder << QStringList{"rowCount", "output"};
    QTest::newRow("lines empty") << true << "ok"
                                 << "" << 0 << "a"
                                 << "You forgot to input 'Lines To Insert'"
                                 << QStringList{"rowCount", "output", "lines"};
    QTest::newRow("after X, X empty") << true << "ok"
                                      << "L" << 0 << ""
                                      << "You forgot to input 'X'." << all;
    QTest::newRow("before X, X spaces") << true << "ok"
                                        << " " << 1 << "   "
                                        << "You forgot to input 'X'." << all;
    QTest::newRow("X tab counts") << true << "ok"
                                  << "L" << 0 << "\t"
                                  << "Done." << all;
    QTest::newRow("first line ignores X")
        << true << "ok"
        << "L" << 2 << ""
        << "Done." << QStringList{"rowCount", "output", "lines", "mode"};
    QTest::newRow("last line ignores X")
        << true << "ok"
        << "L" << 3 << " "
        << "Done." << QStringList{"rowCount", "output", "lines", "mode"};
    QTest::newRow("no mode: copied")
        << true << "ok"
        << "L" << -1 << ""
        << "Done." << QStringList{"rowCount", "output", "lines", "mode"};
}

void TestBatch::checks() {
    QFETCH(bool, rows);
    QFETCH(QString, output);
    QFETCH(QString, lines);
    QFETCH(int, mode);
    QFETCH(QString, x);
    QFETCH(QString, message);
    QFETCH(QStringList, reads);
    WriteBytes(src(QStringLiteral("a.txt")), "a\n");
    WriteBytes(src(QStringLiteral("file")), "not a folder");
    if (rows)
        host_.rows << src(QStringLiteral("a.txt"));
    host_.output = output == QLatin1String("ok")        ? out()
                   : output == QLatin1String("file")    ? src(QStringLiteral("file"))
                   : output == QLatin1String("missing") ? dir_->filePath(QStringLiteral("nowhere/"))
                                                        : QString();
    host_.lines = lines;
    host_.x = x;
    if (mode >= 0)
        host_.currentMode = InsertionMode(mode);
    RecordingSink sink;
    run();
    QCOMPARE(host_.messages, QStringList{message});
    QCOMPARE(sink.reports, QStringList());
    // The checks come in their fixed order, each reading only its own input.
    QCOMPARE(host_.calls.mid(0, reads.size()), reads);
    if (message != QLatin1String("Done.")) {
        QCOMPARE(host_.calls.size(), reads.size() + 1);
        QCOMPARE(FilesIn(out()), QStringList());
    } else {
        QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))),
                 mode == 0 || mode == 1 ? QByteArray("a\n") // X not in the file
                 : mode == 2            ? QByteArray("La\n")
                 : mode == 3            ? QByteArray("a\n\nL")
                                        : QByteArray("a\n"));
    }
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("a\n"));
}

void TestBatch::inputsReadAfreshWithTwoYieldsPerFile() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("b.txt")), "b");
    host_.rows << src(QStringLiteral("a.txt")) << src(QStringLiteral("b.txt"));
    host_.currentMode = InsertionMode::LastLine;
    host_.lines = QStringLiteral("L");
    host_.output = out();
    run();
    const QStringList perFile{"yield", "hourglass", "rowText %1", "rowCount", "progress", "caption",
                              "yield", "hourglass", "output",     "mode",     "mode",     "lines"};
    QStringList expected{"rowCount", "output", "lines", "mode", "rowCount"};
    for (int row = 1; row <= 2; ++row)
        for (const QString& call : perFile)
            expected << (call.contains(u'%') ? call.arg(row) : call);
    expected << "arrow"
             << "progress"
             << "caption"
             << "message";
    QCOMPARE(host_.calls, expected);
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("b\nL"));
}

void TestBatch::modes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("expectedA");
    QTest::addColumn<QByteArray>("expectedB");
    QTest::newRow("after X") << 0 << QByteArray("one two\r\nINSERTED LINE\r\nthree")
                             << QByteArray("two\nINSERTED LINE\ntwo\nINSERTED LINE\n");
    QTest::newRow("before X") << 1 << QByteArray("one INSERTED LINE\r\ntwo\r\nthree")
                              << QByteArray("INSERTED LINE\ntwo\nINSERTED LINE\ntwo\n");
    QTest::newRow("first line") << 2 << QByteArray("INSERTED LINE\r\none TWO\r\nthree")
                                << QByteArray("INSERTED LINE\ntwo\nTwo\n");
    QTest::newRow("last line") << 3 << QByteArray("one TWO\r\nthree\r\nINSERTED LINE")
                               << QByteArray("two\nTwo\n\nINSERTED LINE");
    QTest::newRow("no mode: copied")
        << -1 << QByteArray("one TWO\r\nthree") << QByteArray("two\nTwo\n");
}

void TestBatch::modes() {
    QFETCH(int, mode);
    QFETCH(QByteArray, expectedA);
    QFETCH(QByteArray, expectedB);
    WriteBytes(src(QStringLiteral("a.txt")), "one TWO\r\nthree");
    WriteBytes(src(QStringLiteral("sub/deeper/b.txt")), "two\nTwo\n");
    host_.rows << src(QStringLiteral("a.txt"))
               // A doubled separator in the row and one at the end of the folder box.
               << dir_->filePath(QStringLiteral("src/sub//deeper/b.txt"));
    if (mode >= 0)
        host_.currentMode = InsertionMode(mode);
    host_.lines = QStringLiteral("INSERTED LINE");
    host_.x = QStringLiteral("two");
    host_.output = out();
    RecordingSink sink;
    run();
    QCOMPARE(host_.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), expectedA);
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), expectedB);
    // The listed files stay as they were.
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("one TWO\r\nthree"));
    QCOMPARE(ReadBytes(src(QStringLiteral("sub/deeper/b.txt"))), QByteArray("two\nTwo\n"));
}

void TestBatch::inPlaceWhenOutputIsTheFilesFolder() {
    WriteBytes(src(QStringLiteral("a.txt")), "a\n");
    WriteBytes(src(QStringLiteral("b.txt")), "b\n");
    WriteBytes(out(QStringLiteral("b.txt")), "stale");
    host_.rows << src(QStringLiteral("a.txt")) << src(QStringLiteral("b.txt"));
    host_.currentMode = InsertionMode::LastLine;
    host_.lines = QStringLiteral("end");
    host_.output = dir_->filePath(QStringLiteral("src"));
    RecordingSink sink;
    run();
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("a\n\nend"));
    QCOMPARE(ReadBytes(src(QStringLiteral("b.txt"))), QByteArray("b\n\nend"));
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("stale"));
}

void TestBatch::progress() {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        host_.rows << src(QString::fromLatin1(name));
    }
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    run();
    QCOMPARE(host_.progress.size(), 4);
    QVERIFY(qFuzzyCompare(host_.progress[0], 100.0 / 3));
    QVERIFY(qFuzzyCompare(host_.progress[1], 200.0 / 3));
    QCOMPARE(host_.progress[2], 100.0);
    QCOMPARE(host_.progress[3], 0.0);
    QCOMPARE(host_.captions, (QStringList{"Processing: a.txt", "Processing: b.txt",
                                          "Processing: c.txt", "Progress Bar"}));
    QCOMPARE(host_.messages, QStringList{QStringLiteral("Done.")});
}

void TestBatch::failedCopiesAreReported() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("c.txt")), "c");
    WriteBytes(src(QStringLiteral("ro/d.txt")), "d");
    WriteBytes(out(QStringLiteral("d.txt")), "old d");
    QFile::setPermissions(out(QStringLiteral("d.txt")), QFileDevice::ReadOwner);
    host_.rows << src(QStringLiteral("a.txt")) << src(QStringLiteral("missing.txt"))
               << src(QStringLiteral("ro/d.txt")) << src(QStringLiteral("c.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    RecordingSink sink;
    run();
    QCOMPARE(sink.reports.size(), 2);
    QVERIFY(sink.reports[0].contains(QStringLiteral("missing.txt")));
    QVERIFY(sink.reports[1].contains(QStringLiteral("d.txt")));
    for (const QString& report : sink.reports)
        QVERIFY2(report.contains(
                     QStringLiteral("in Weftline2021/08/31.Form1.PushButton2_Click at line 144")),
                 qPrintable(report));
    QCOMPARE(host_.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "c.txt", "d.txt"}));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topa"));
    QCOMPARE(ReadBytes(out(QStringLiteral("c.txt"))), QByteArray("topc"));
    QCOMPARE(ReadBytes(out(QStringLiteral("d.txt"))), QByteArray("old d"));
    QFile::setPermissions(out(QStringLiteral("d.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestBatch::unreadableSource() {
    if (geteuid() == 0)
        QSKIP("root reads every file whatever its permissions");
    WriteBytes(src(QStringLiteral("secret.txt")), "s");
    QFile::setPermissions(src(QStringLiteral("secret.txt")), QFileDevice::WriteOwner);
    host_.rows << src(QStringLiteral("secret.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    RecordingSink sink;
    run();
    QFile::setPermissions(src(QStringLiteral("secret.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY(sink.reports[0].contains(QStringLiteral("PushButton2_Click at line 144")));
    QCOMPARE(FilesIn(out()), QStringList());
}

void TestBatch::runningFlagIgnoresASecondRun() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    host_.rows << src(QStringLiteral("a.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    bool running = true;
    lw::batch::RunBatch(host_, running);
    QVERIFY(running);
    QCOMPARE(host_.calls, QStringList());
    QCOMPARE(FilesIn(out()), QStringList());
}

void TestBatch::editsApplyFromTheNextFile() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("b.txt")), "b");
    host_.rows << src(QStringLiteral("a.txt")) << src(QStringLiteral("b.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("one");
    host_.x = QStringLiteral("a");
    host_.output = out();
    // The second file's first yield: the user edits the lines and the mode.
    host_.onYield = [&](int yields) {
        if (yields == 3) {
            host_.lines = QStringLiteral("two");
            host_.currentMode = InsertionMode::LastLine;
        }
    };
    run();
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("onea"));
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("b\ntwo"));
}

void TestBatch::stopAfterTheCurrentFile_data() {
    QTest::addColumn<int>("atYield");
    QTest::addColumn<QStringList>("written");
    // The second file's first yield: the bar still names the first file.
    QTest::newRow("before the second file is named") << 3 << QStringList{"a.txt"};
    // Its second: the bar names it, so it is finished first.
    QTest::newRow("once the second file is named") << 4 << QStringList{"a.txt", "b.txt"};
}

void TestBatch::stopAfterTheCurrentFile() {
    QFETCH(int, atYield);
    QFETCH(QStringList, written);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        host_.rows << src(QString::fromLatin1(name));
    }
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    host_.onYield = [&](int yields) {
        if (yields == atYield)
            host_.stop = true;
    };
    run();
    QCOMPARE(host_.messages, QStringList());
    QCOMPARE(host_.stopped, (QList<int>{int(written.size()), 3}));
    QCOMPARE(host_.done.size(), written.size());
    QCOMPARE(FilesIn(out()), written);
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topx"));
}

void TestBatch::whatStandsAtTheOutputPath_data() {
    QTest::addColumn<QString>("standing"); // what is made at out/a.txt first
    QTest::addColumn<QString>("report");   // the end of the report's first line; empty: none
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("an older output") << "file"
                                     << "";
    QTest::newRow("a link to an unrelated file") << "link-victim"
                                                 << "";
    QTest::newRow("a link to the listed file") << "link-source"
                                               << "";
    QTest::newRow("a dangling link") << "link-nowhere"
                                     << "";
    QTest::newRow("a hard link of the listed file") << "hardlink-source"
                                                    << "";
    QTest::newRow("a read-only file") << "read-only"
                                      << ": Permission denied (the file is read-only)";
    QTest::newRow("a folder") << "folder"
                              << ": Is a directory";
    QTest::newRow("a pipe") << "pipe"
                            << ": Not a regular file";
}

// A link at the output path is replaced, never followed; the listed file
// and any other file stay as they were.
void TestBatch::whatStandsAtTheOutputPath() {
    QFETCH(QString, standing);
    QFETCH(QString, report);
    const QString source = src(QStringLiteral("a.txt"));
    const QString victim = dir_->filePath(QStringLiteral("victim.txt"));
    const QString output = out(QStringLiteral("a.txt"));
    WriteBytes(source, "one needle\n");
    WriteBytes(victim, "victim\n");
    if (standing == QLatin1String("file") || standing == QLatin1String("read-only"))
        WriteBytes(output, "older\n");
    if (standing == QLatin1String("read-only"))
        QFile::setPermissions(output, QFileDevice::ReadOwner);
    if (standing == QLatin1String("link-victim"))
        QVERIFY(QFile::link(victim, output));
    if (standing == QLatin1String("link-source"))
        QVERIFY(QFile::link(source, output));
    if (standing == QLatin1String("link-nowhere"))
        QVERIFY(QFile::link(dir_->filePath(QStringLiteral("nowhere.txt")), output));
    if (standing == QLatin1String("hardlink-source"))
        QCOMPARE(
            ::link(QFile::encodeName(source).constData(), QFile::encodeName(output).constData()),
            0);
    if (standing == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(output));
    if (standing == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0644), 0);
    host_.rows << source;
    host_.currentMode = InsertionMode::AfterX;
    host_.x = QStringLiteral("needle");
    host_.lines = QStringLiteral("!");
    host_.output = out();
    RecordingSink sink;
    run();
    QCOMPARE(ReadBytes(source), QByteArray("one needle\n"));
    QCOMPARE(ReadBytes(victim), QByteArray("victim\n"));
    QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("nowhere.txt"))));
    QCOMPARE(EntriesIn(out()), QStringList{QStringLiteral("a.txt")});
    if (report.isEmpty()) {
        QCOMPARE(sink.reports, QStringList());
        QVERIFY(IsPlainFile(output));
        QCOMPARE(ReadBytes(output), QByteArray("one needle!\n"));
        return;
    }
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY2(sink.reports[0].startsWith(output + report +
                                        QLatin1String("\r\nin Weftline2021/08/31."
                                                      "Form1.PushButton2_Click "
                                                      "at line 144")),
             qPrintable(sink.reports[0]));
    if (standing == QLatin1String("read-only")) {
        QCOMPARE(ReadBytes(output), QByteArray("older\n"));
        QFile::setPermissions(output, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Someone who may write into the output folder swaps a link in at the output
// path after the listed file was read: the result replaces the link.
void TestBatch::linkSwappedInBeforeTheResultIsNamed() {
    const QString source = src(QStringLiteral("a.txt"));
    const QString victim = dir_->filePath(QStringLiteral("victim.txt"));
    const QString output = out(QStringLiteral("a.txt"));
    WriteBytes(source, "a needle\n");
    WriteBytes(victim, "victim\n");
    WriteBytes(output, "older\n");
    host_.rows << source;
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    lw::engine::EngineOptions options;
    QStringList whileWriting;
    options.beforeCommit = [&] {
        // The result has no name yet: nothing new shows in the folder.
        whileWriting = EntriesIn(out());
        QVERIFY(QFile::remove(output));
        QVERIFY(QFile::link(victim, output));
    };
    RecordingSink sink;
    run(options);
    QCOMPARE(whileWriting, QStringList{QStringLiteral("a.txt")});
    QCOMPARE(sink.reports, QStringList());
    QVERIFY(IsPlainFile(output));
    QCOMPARE(ReadBytes(output), QByteArray("topa needle\n"));
    QCOMPARE(ReadBytes(victim), QByteArray("victim\n"));
    QCOMPARE(EntriesIn(out()), QStringList{QStringLiteral("a.txt")});
}

void TestBatch::inPlaceKeepsLinksOwnerAndMode_data() {
    QTest::addColumn<bool>("hardLink");
    QTest::addColumn<bool>("otherOwner"); // as root: a file of another user
    QTest::newRow("one name") << false << false;
    QTest::newRow("two names") << true << false;
    QTest::newRow("another user's file") << false << true;
    QTest::newRow("another user's file with two names") << true << true;
}

// The output folder is the file's own: the file is changed in place and
// keeps everything it is but its content.
void TestBatch::inPlaceKeepsLinksOwnerAndMode() {
    QFETCH(bool, hardLink);
    QFETCH(bool, otherOwner);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    const QString source = src(QStringLiteral("a.txt"));
    const QString second = dir_->filePath(QStringLiteral("second-name.txt"));
    WriteBytes(source, "a needle\n");
    QCOMPARE(::chmod(QFile::encodeName(source).constData(), 0640), 0);
    if (hardLink)
        QCOMPARE(
            ::link(QFile::encodeName(source).constData(), QFile::encodeName(second).constData()),
            0);
    if (otherOwner)
        QCOMPARE(::chown(QFile::encodeName(source).constData(), 65534, 65534), 0);
    const struct stat before = StatOf(source);
    const mode_t mask = ::umask(077);
    host_.rows << source;
    host_.currentMode = InsertionMode::AfterX;
    host_.x = QStringLiteral("needle");
    host_.lines = QStringLiteral("!");
    host_.output = src();
    RecordingSink sink;
    run();
    ::umask(mask);
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(ReadBytes(source), QByteArray("a needle!\n"));
    const struct stat after = StatOf(source);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_nlink, before.st_nlink);
    if (hardLink) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(ReadBytes(second), QByteArray("a needle!\n"));
    }
    QCOMPARE(EntriesIn(src()), QStringList{QStringLiteral("a.txt")});
}

void TestBatch::newOutputsFollowTheUmask_data() {
    QTest::addColumn<int>("sourceMode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("outputMode");
    QTest::newRow("666, mask 022") << 0666 << 022 << 0644;
    QTest::newRow("666, mask 077") << 0666 << 077 << 0600;
    QTest::newRow("444, mask 022: writable by its owner") << 0444 << 022 << 0644;
    QTest::newRow("755, mask 002") << 0755 << 002 << 0755;
}

void TestBatch::newOutputsFollowTheUmask() {
    QFETCH(int, sourceMode);
    QFETCH(int, mask);
    QFETCH(int, outputMode);
    const QString source = src(QStringLiteral("a.txt"));
    WriteBytes(source, "a\n");
    QCOMPARE(::chmod(QFile::encodeName(source).constData(), mode_t(sourceMode)), 0);
    const mode_t old = ::umask(mode_t(mask));
    host_.rows << source;
    host_.currentMode = InsertionMode::LastLine;
    host_.lines = QStringLiteral("z");
    host_.output = out();
    RecordingSink sink;
    run();
    ::umask(old);
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(int(StatOf(out(QStringLiteral("a.txt"))).st_mode & 07777), outputMode);
}

void TestBatch::longestNameWorks() {
    const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".txt");
    WriteBytes(src(name), "a\n");
    WriteBytes(out(name), "older\n");
    host_.rows << src(name);
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    RecordingSink sink;
    run();
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(ReadBytes(out(name)), QByteArray("topa\n"));
    QCOMPARE(EntriesIn(out()), QStringList{name});
}

// In a child under a file-size limit: the failure names the system's reason
// and the older output stays whole.
void TestBatch::fileSizeLimitIsNamedAndLeavesNothing() {
    const QString source = src(QStringLiteral("a.txt"));
    WriteBytes(source, QByteArray(64 * 1024, 'a'));
    WriteBytes(out(QStringLiteral("a.txt")), "older\n");
    WriteBytes(src(QStringLiteral("small.txt")), "s\n");
    host_.rows << source << src(QStringLiteral("small.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    const pid_t child = fork();
    if (child == 0) {
        const rlimit cap{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &cap);
        RecordingSink sink;
        bool running = false;
        lw::batch::RunBatch(host_, running);
        const bool named =
            sink.reports.size() == 1 &&
            sink.reports[0].startsWith(out(QStringLiteral("a.txt")) +
                                       QLatin1String(": File too large\r\nin Weftline2021/08/31."
                                                     "AddRemove.InsertTextAtBeginningInFile at "
                                                     "line 102"));
        _exit(named ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("older\n"));
    QCOMPARE(ReadBytes(out(QStringLiteral("small.txt"))), QByteArray("tops\n"));
    QCOMPARE(EntriesIn(out()), (QStringList{"a.txt", "small.txt"}));
}

void TestBatch::pipeInTheListIsNotRead() {
    const QString pipe = src(QStringLiteral("pipe.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    WriteBytes(src(QStringLiteral("b.txt")), "b");
    host_.rows << pipe << src(QStringLiteral("b.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    RecordingSink sink;
    run();
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY2(sink.reports[0].startsWith(
                 pipe + QLatin1String(": Not a regular file\r\nin Weftline2021/08/31.Form1."
                                      "PushButton2_Click at line 144")),
             qPrintable(sink.reports[0]));
    QCOMPARE(EntriesIn(out()), QStringList{QStringLiteral("b.txt")});
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("topb"));
}

void TestBatch::rowResults_data() {
    QTest::addColumn<QByteArray>("bytes"); // "<missing>": no such file
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("insertions");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QString>("error"); // the start of the report
    QTest::newRow("changed") << QByteArray("a needle, a NEEDLE\r\n") << "changed" << 2 << "UTF-8"
                             << "CR LF"
                             << "";
    QTest::newRow("without X") << QByteArray("caf\xE9\n") << "unchanged" << 0 << "Windows-1252"
                               << "LF"
                               << "";
    QTest::newRow("failed") << QByteArray("<missing>") << "failed" << 0 << ""
                            << ""
                            << "%1: No such file or directory\r\nin Weftline2021/08/31.Form1."
                               "PushButton2_Click at line 144";
}

// Every row yields its outcome, from the operation itself.
void TestBatch::rowResults() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, status);
    QFETCH(int, insertions);
    QFETCH(QString, encoding);
    QFETCH(QString, lineBreak);
    QFETCH(QString, error);
    const QString source = src(QStringLiteral("a.txt"));
    if (bytes != "<missing>")
        WriteBytes(source, bytes);
    host_.rows << source;
    host_.currentMode = InsertionMode::AfterX;
    host_.x = QStringLiteral("needle");
    host_.lines = QStringLiteral("!");
    host_.output = out();
    RecordingSink sink;
    run();
    QCOMPARE(host_.done.size(), 1);
    const lw::batch::RowResult& r = host_.done[0];
    QCOMPARE(r.row, 1);
    QCOMPARE(r.source, source);
    QCOMPARE(r.output, out(QStringLiteral("a.txt")));
    QCOMPARE(lw::batch::StatusWord(r.outcome.status), status);
    QCOMPARE(r.outcome.insertions, insertions);
    const QJsonObject json = lw::batch::RowToJson(r);
    QCOMPARE(json.value(QStringLiteral("encoding")).toString(), encoding);
    QCOMPARE(json.value(QStringLiteral("lineBreak")).toString(), lineBreak);
    if (error.isEmpty()) {
        QVERIFY(json.value(QStringLiteral("error")).isNull());
        QCOMPARE(sink.reports, QStringList());
    } else {
        QVERIFY(r.outcome.failure);
        const QString text = lw::report::ErrorReportText(*r.outcome.failure);
        QVERIFY(text.startsWith(error.arg(source)));
        QCOMPARE(sink.reports, QStringList{text});
    }
}

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
