// The batch core on its own: a recording host stands in for the window.

#include "FakeBatchHost.h"
#include "FileFacts.h"
#include "RecordingSink.h"
#include "TestFiles.h"
#include "app/RunThread.h"
#include "batch/BatchRun.h"
#include "batch/RowReport.h"
#include "engine/TextFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

using lw::engine::InsertionMode;

namespace {

// Hidden and system entries are listed too, so a leftover dot-file at the output is counted. The
// names are sorted so that lists compare in a fixed order.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// Each test writes files under the base class's src() and out() folders, fills the fake host's
// inputs and then runs. It compares what the host recorded (calls, messages, progress, captions,
// row results) and the bytes that were written.
class TestBatch : public BatchTestBase {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void checks_data();
    void checks();
    void onceWithALineMode_data();
    void onceWithALineMode();
    void inputsReadOncePerRow();
    void modes_data();
    void modes();
    void inPlaceWhenOutputIsTheFilesFolder();
    void progress();
    void failedCopiesAreReported();
    void unreadableSource();
    void editsApplyFromTheNextFile();
    void stopAfterTheCurrentFile_data();
    void stopAfterTheCurrentFile();
    void rowResults_data();
    void rowResults();
    void onAWorker_data();
    void onAWorker();
    void stopWithinAFile_data();
    void stopWithinAFile();
    void aheadAsInItsTurn_data();
    void aheadAsInItsTurn();
};

// QtTest calls init before every test function and every data row, so each one begins from
// startAfresh.
void TestBatch::init() {
    startAfresh();
}

void TestBatch::checks_data() {
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QString>("output"); // "ok", "", "file", "missing"
    QTest::addColumn<QString>("lines");
    // -1 leaves the host's currentMode as it is, the case the rows name as no mode selected.
    QTest::addColumn<int>("mode"); // -1: none selected
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("reads"); // the inputs read before the message
    const QString noFolder = QStringLiteral("Folder does not exist. Please select another folder.");
    // The list and the inputs once; X only where the mode searches for it.
    const QStringList inputs{"listed", "inputs"};
    // X is read only after the inputs, and only in the rows whose mode searches for it; the modes
    // that insert at the first or last line never read it.
    const QStringList all{"listed", "inputs", "x"};
    QTest::newRow("empty list") << false << ""
                                << "" << 0 << ""
                                << "No files added." << inputs;
    // The three bad-output rows all give the same folder message, whether the box is empty, names
    // a file, or names a folder that does not exist.
    QTest::newRow("output empty") << true << ""
                                  << "L" << 0 << "a" << noFolder << inputs;
    QTest::newRow("output a file") << true << "file"
                                   << "L" << 0 << "a" << noFolder << inputs;
    QTest::newRow("output missing") << true << "missing"
                                    << "L" << 0 << "a" << noFolder << inputs;
    QTest::newRow("lines empty") << true << "ok"
                                 << "" << 0 << "a"
                                 << "You forgot to input 'Lines To Insert'" << inputs;
    QTest::newRow("after X, X empty") << true << "ok"
                                      << "L" << 0 << ""
                                      << "You forgot to input 'X'." << all;
    // X made of spaces counts as empty, while a tab alone counts as given, as the "X tab counts"
    // row shows.
    QTest::newRow("before X, X spaces") << true << "ok"
                                        << " " << 1 << "   "
                                        << "You forgot to input 'X'." << all;
    QTest::newRow("X tab counts") << true << "ok"
                                  << "L" << 0 << "\t"
                                  << "Done." << all;
    // A run that passes its checks begins row 1 right after the reads, so "begun 1" follows them
    // directly.
    QTest::newRow("first line ignores X") << true << "ok"
                                          << "L" << 2 << ""
                                          << "Done." << (inputs + QStringList{"begun 1"});
    QTest::newRow("last line ignores X") << true << "ok"
                                         << "L" << 3 << " "
                                         << "Done." << (inputs + QStringList{"begun 1"});
    QTest::newRow("no mode: copied") << true << "ok"
                                     << "L" << -1 << ""
                                     << "Done." << (inputs + QStringList{"begun 1"});
}

// Each row sets up one source file and, where "file" is chosen, an ordinary file used as the
// output box to fail the folder check.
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
    // The checks come in their fixed order, before anything else.
    QCOMPARE(host_.calls.mid(0, reads.size()), reads);
    // A refused run makes exactly one call beyond its reads, the message, and writes nothing at
    // the output.
    if (message != QLatin1String("Done.")) {
        QCOMPARE(host_.calls.size(), reads.size() + 1);
        QCOMPARE(FilesIn(out()), QStringList());
    } else {
        // In the Done rows, modes 0 and 1 search for a tab, which the file does not hold, so the
        // copy is unchanged. Mode 2 puts L before "a\n". Mode 3 adds a line break and L after the
        // existing final break. With no mode, the file is copied as is.
        QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))),
                 mode == 0 || mode == 1 ? QByteArray("a\n") // X not in the file
                 : mode == 2            ? QByteArray("La\n")
                 : mode == 3            ? QByteArray("a\n\nL")
                                        : QByteArray("a\n"));
    }
    // Whatever the outcome, the listed source is never modified.
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("a\n"));
}

void TestBatch::onceWithALineMode_data() {
    QTest::addColumn<InsertionMode>("mode");
    QTest::addColumn<bool>("refused");
    QTest::newRow("after each line") << InsertionMode::AfterLine << true;
    QTest::newRow("before each line") << InsertionMode::BeforeLine << true;
    QTest::newRow("after X") << InsertionMode::AfterX << false;
}

// Only where missing cannot tell whole lines beside a line: with a line mode
// the run is refused before anything is written, in the window's words.
void TestBatch::onceWithALineMode() {
    QFETCH(InsertionMode, mode);
    QFETCH(bool, refused);
    WriteBytes(src(QStringLiteral("a.txt")), "a x\n");
    host_.rows << src(QStringLiteral("a.txt"));
    host_.output = out();
    host_.lines = QStringLiteral("L");
    host_.x = QStringLiteral("x");
    host_.currentMode = mode;
    lw::engine::EngineOptions options;
    // Options reach the engine only through run's argument here; the host holds no such setting.
    options.once = true;
    run(options);
    QCOMPARE(host_.messages,
             QStringList{refused ? lw::batch::CheckMessage(lw::batch::Check::OnceWithLineMode)
                                 : QStringLiteral("Done.")});
    QCOMPARE(FilesIn(out()), refused ? QStringList() : QStringList{"a.txt"});
}

// The inputs are taken once for the checks and once per row, as its file is
// begun; the list and X once per run.
void TestBatch::inputsReadOncePerRow() {
    WriteBytes(src(QStringLiteral("a.txt")), "a x");
    WriteBytes(src(QStringLiteral("b.txt")), "b x");
    // The empty middle row stands for a list row with no path.
    host_.rows << src(QStringLiteral("a.txt")) << QString() << src(QStringLiteral("b.txt"));
    host_.currentMode = InsertionMode::AfterX;
    host_.x = QStringLiteral("x");
    host_.lines = QStringLiteral("L");
    host_.output = out();
    run();
    QCOMPARE(host_.calls.count(QStringLiteral("listed")), 1);
    QCOMPARE(host_.calls.count(QStringLiteral("x")), 1);
    // The empty row is passed over without them.
    QCOMPARE(host_.calls.count(QStringLiteral("inputs")), 1 + 2);
    QCOMPARE(host_.calls.count(QStringLiteral("done")), 2);
    QCOMPARE(host_.calls.last(), QStringLiteral("message"));
    // b's only line has no line break, so L follows X's line directly, with no break added.
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("b xL"));
}

// X is "two" and matches whatever its case: "TWO" in a, and both "two" and "Two" in b. Every
// insertion uses the file's own break, CRLF in a and LF in b.
void TestBatch::modes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("expectedA");
    QTest::addColumn<QByteArray>("expectedB");
    QTest::newRow("after X") << 0 << QByteArray("one TWO\r\nINSERTED LINE\r\nthree")
                             << QByteArray("two\nINSERTED LINE\nTwo\nINSERTED LINE\n");
    // Before X splits the line at X's position, so a's "one TWO" becomes "one " followed by the
    // inserted line and then "TWO". In b, X starts each line, so the result looks like an
    // insertion before the line.
    QTest::newRow("before X") << 1 << QByteArray("one INSERTED LINE\r\nTWO\r\nthree")
                              << QByteArray("INSERTED LINE\ntwo\nINSERTED LINE\nTwo\n");
    QTest::newRow("first line") << 2 << QByteArray("INSERTED LINE\r\none TWO\r\nthree")
                                << QByteArray("INSERTED LINE\ntwo\nTwo\n");
    // a has no final break, so one CRLF is added before the inserted line. b ends with LF, which
    // gives an empty line before it.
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
    // Only the file name is kept: sub/deeper/b.txt lands directly in the output folder as b.txt.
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
    // The output box names the sources' own folder, so each file is rewritten where it is. The
    // stale out/b.txt shows that nothing is written elsewhere.
    host_.output = dir_->filePath(QStringLiteral("src"));
    RecordingSink sink;
    run();
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("a\n\nend"));
    QCOMPARE(ReadBytes(src(QStringLiteral("b.txt"))), QByteArray("b\n\nend"));
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("stale"));
}

// The bar shows the rows done and the bytes done of the row it names: a file
// read in many chunks moves it on between its neighbours' marks.
void TestBatch::progress() {
    // b is 65536 bytes and the others are one byte each. With 4096-byte chunks, b is read in 16
    // pieces, each adding part of b's third of the bar.
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)),
                   name[0] == 'b' ? QByteArray(64 * 1024, 'x') : QByteArray("x"));
        host_.rows << src(QString::fromLatin1(name));
    }
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    lw::engine::EngineOptions options;
    options.chunkBytes = 4096;
    run(options);
    const QList<double>& p = host_.progress;
    // The bar starts at 0, stands at one third when row 2 begins and at two thirds when row 3
    // begins, and is reset to 0 at the end. Every value in between rises strictly, staying within
    // b's third.
    QCOMPARE(p.first(), 0.0);
    QVERIFY(qFuzzyCompare(p[1], 100.0 / 3));
    QVERIFY(qFuzzyCompare(p[p.size() - 2], 200.0 / 3));
    QCOMPARE(p.last(), 0.0);
    const QList<double> within = p.mid(2, p.size() - 4);
    QVERIFY(!within.isEmpty());
    for (qsizetype i = 0; i < within.size(); ++i) {
        QVERIFY2(within[i] > (i == 0 ? 100.0 / 3 : within[i - 1]), qPrintable(QString::number(i)));
        QVERIFY(within[i] < 200.0 / 3);
    }
    // One caption per row as it begins, then the idle caption once the run ends.
    QCOMPARE(host_.captions, (QStringList{"Processing: a.txt", "Processing: b.txt",
                                          "Processing: c.txt", "Progress Bar"}));
    QCOMPARE(host_.messages, QStringList{QStringLiteral("Done.")});
}

void TestBatch::failedCopiesAreReported() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("c.txt")), "c");
    WriteBytes(src(QStringLiteral("ro/d.txt")), "d");
    WriteBytes(out(QStringLiteral("d.txt")), "old d");
    // The existing output d.txt is made read-only for its owner, so writing d's result over it
    // fails.
    QFile::setPermissions(out(QStringLiteral("d.txt")), QFileDevice::ReadOwner);
    // The rows interleave a success, a missing source, a failing write and another success, to
    // show that a failure does not end the run.
    host_.rows << src(QStringLiteral("a.txt")) << src(QStringLiteral("missing.txt"))
               << src(QStringLiteral("ro/d.txt")) << src(QStringLiteral("c.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    RecordingSink sink;
    run();
    // Two reports, in list order: the missing source first, then the blocked d.txt.
    QCOMPARE(sink.reports.size(), 2);
    QVERIFY(sink.reports[0].contains(QStringLiteral("missing.txt")));
    QVERIFY(sink.reports[1].contains(QStringLiteral("d.txt")));
    // Every report carries the same fixed origin text.
    for (const QString& report : sink.reports)
        QVERIFY2(report.contains(
                     QStringLiteral("in Weftline2021/08/31.Form1.PushButton2_Click at line 144")),
                 qPrintable(report));
    QCOMPARE(host_.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "c.txt", "d.txt"}));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topa"));
    QCOMPARE(ReadBytes(out(QStringLiteral("c.txt"))), QByteArray("topc"));
    // The failed write left the old d.txt untouched.
    QCOMPARE(ReadBytes(out(QStringLiteral("d.txt"))), QByteArray("old d"));
    // The owner's write bit is restored, so that later cleanup meets an ordinary file.
    QFile::setPermissions(out(QStringLiteral("d.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestBatch::unreadableSource() {
#ifdef Q_OS_UNIX
    // As root, permission bits do not stop reading, so the file could not be made unreadable.
    if (geteuid() == 0)
        QSKIP("root reads every file whatever its permissions");
#else
    QSKIP("Windows keeps no permission bit that takes reading from a file's owner");
#endif
    WriteBytes(src(QStringLiteral("secret.txt")), "s");
    // Write-only for the owner, so opening it for reading fails.
    QFile::setPermissions(src(QStringLiteral("secret.txt")), QFileDevice::WriteOwner);
    host_.rows << src(QStringLiteral("secret.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    RecordingSink sink;
    run();
    // Permissions are restored before any check, because a failing QCOMPARE returns from the test
    // and would otherwise leave the file unreadable.
    QFile::setPermissions(src(QStringLiteral("secret.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY(sink.reports[0].contains(QStringLiteral("PushButton2_Click at line 144")));
    // The unread source leaves nothing at all at the output.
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
    // As the second file's inputs are taken: the user edits the lines and
    // the mode.
    host_.onInputs = [&](int taken) {
        // Reads count from 1 for the checks, so row r's read is number r + 1. Read 3 is therefore
        // row 2's, taken just before b is begun, and a keeps the first settings.
        if (taken == 3) {
            host_.lines = QStringLiteral("two");
            host_.currentMode = InsertionMode::LastLine;
        }
    };
    run();
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("onea"));
    // A file without a line break gets the system's own.
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))),
             "b" + lw::engine::DefaultLineBreak().toLatin1() + "two");
}

void TestBatch::stopAfterTheCurrentFile_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<QStringList>("written");
    // The first file finished: the second is not begun.
    QTest::newRow("once the first file is done") << "done" << QStringList{"a.txt"};
    // As the second file's inputs are taken, before it is opened (where the
    // window asks whether to stop): abandoned, unopened.
    QTest::newRow("before the second file is opened") << "inputs" << QStringList{"a.txt"};
}

void TestBatch::stopAfterTheCurrentFile() {
    QFETCH(QString, when);
    QFETCH(QStringList, written);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        host_.rows << src(QString::fromLatin1(name));
    }
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    host_.onDone = [&](int row) {
        // Rows count from 1, so this stops once row 1, a.txt, is done.
        if (when == QLatin1String("done") && row == 1)
            host_.stop = true;
    };
    host_.onInputs = [&](int taken) {
        // Read 3 belongs to row 2, b.txt, and comes before b is opened.
        if (when == QLatin1String("inputs") && taken == 3)
            host_.stop = true;
    };
    run();
    // A stopped run shows no closing message.
    QCOMPARE(host_.messages, QStringList());
    QCOMPARE(host_.stopped, (QList<int>{1, 3}));
    // In the inputs case, row 2 still yields a result, marked stopped. In the done case it never
    // begins and yields none.
    QCOMPARE(host_.done.size(), when == QLatin1String("done") ? 1 : 2);
    if (host_.done.size() == 2)
        QCOMPARE(lw::batch::StatusWord(host_.done[1].outcome.status), QStringLiteral("stopped"));
    // In both cases only a.txt is written: b is never opened and c never begun.
    QCOMPARE(FilesIn(out()), written);
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topx"));
}

void TestBatch::rowResults_data() {
    QTest::addColumn<QByteArray>("bytes"); // "<missing>": no such file
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("insertions");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QString>("error"); // the start of the report
    // "needle" is matched whatever its case, so both words count: 2 insertions, in UTF-8 with a
    // CRLF break.
    QTest::newRow("changed") << QByteArray("a needle, a NEEDLE\r\n") << "changed" << 2 << "utf-8"
                             << "crlf"
                             << "";
    // A lone high byte that is not valid UTF-8 is reported as windows-1252, and with no X there is
    // no insertion.
    QTest::newRow("without X") << QByteArray("caf\xE9\n") << "unchanged" << 0 << "windows-1252"
                               << "lf"
                               << "";
    // With no file there is neither encoding nor line break to report; the expected report's start
    // is completed in rowResults.
    QTest::newRow("failed") << QByteArray("<missing>") << "failed" << 0 << "unknown"
                            << "unknown"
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
    // The "<missing>" row writes no file, so the run fails to open it.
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
    // Encoding and line break are read only from the row's JSON form; the test reads no separate
    // field for them.
    QCOMPARE(json.value(QStringLiteral("encoding")).toString(), encoding);
    QCOMPARE(json.value(QStringLiteral("lineBreak")).toString(), lineBreak);
    if (error.isEmpty()) {
        QVERIFY(json.value(QStringLiteral("error")).isNull());
        QCOMPARE(sink.reports, QStringList());
    } else {
        QVERIFY(r.outcome.failure);
        // The expected start takes the platform's own not-found wording and the source path in
        // native separators, so it holds on each system.
        const QString text = lw::report::ErrorReportText(*r.outcome.failure);
        QVERIFY2(text.startsWith(
                     QString(error)
                         .replace(QLatin1String("No such file or directory"), NotFoundReason())
                         .arg(QDir::toNativeSeparators(source))),
                 qPrintable(text));
        // The sink receives exactly the text built from the row's failure, and nothing more.
        QCOMPARE(sink.reports, QStringList{text});
    }
}

// The run on a worker: every call of the host is made on this thread, in
// order; a report waits for its answer, during which the run goes no
// further, and the lines are read afresh for every file.
void TestBatch::onAWorker_data() {
    QTest::addColumn<int>("ahead"); // threads working on files ahead
    QTest::newRow("each file in its turn") << 0;
    QTest::newRow("files worked on ahead") << 2;
}

void TestBatch::onAWorker() {
    QFETCH(int, ahead);
    // This host records the thread of each call it overrides, on top of what FakeHost records.
    struct OnThisThread : FakeHost {
        QSet<QThread*> threads;
        QStringList listedFiles() override {
            threads << QThread::currentThread();
            return FakeHost::listedFiles();
        }
        lw::batch::RowInputs inputs() override {
            threads << QThread::currentThread();
            return FakeHost::inputs();
        }
        void rowBegun(int row, int rows, const QString& fileName) override {
            threads << QThread::currentThread();
            FakeHost::rowBegun(row, rows, fileName);
        }
    } host;
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("c.txt")), "c");
    host.rows << src(QStringLiteral("a.txt")) << src(QStringLiteral("missing.txt"))
              << src(QStringLiteral("c.txt"));
    host.currentMode = InsertionMode::FirstLine;
    host.lines = QStringLiteral("one");
    host.output = out();
    // The host's ahead value and the setup's threadsAhead are both set from the same data column.
    host.ahead = ahead;

    QObject window;
    class AnsweringSink : public RecordingSink {
    public:
        std::function<void()> onReport;
        void showErrorReport(const lw::report::Report& report) override {
            RecordingSink::showErrorReport(report);
            onReport();
        }
    } sink;
    // Runs on the window's thread while the worker is blocked on the missing row's report.
    sink.onReport = [&] {
        QCOMPARE(QThread::currentThread(), window.thread());
        // The report of the second row: the first is done, the third not begun.
        QCOMPARE(host.done.size(), 1);
        QVERIFY(QFile::exists(out(QStringLiteral("a.txt"))));
        QVERIFY(!QFile::exists(out(QStringLiteral("c.txt"))));
        // The worker waits: whatever it told before comes in, and nothing more.
        QCoreApplication::processEvents();
        const qsizetype before = host.calls.size();
        QCoreApplication::processEvents();
        QCOMPARE(host.calls.size(), before);
        // Edited during the report, before row 3 is begun, so c must take the new lines even when
        // files are worked on ahead.
        host.lines = QStringLiteral("two");
    };
    lw::app::RunThread thread(window, host);
    lw::batch::RunSetup setup;
    setup.threadsAhead = ahead;
    thread.run(setup);
    // Every overridden host call, from every row, ran on the window's thread, and none on a
    // worker.
    QCOMPARE(host.threads, QSet<QThread*>{window.thread()});
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY(sink.reports[0].contains(QStringLiteral("missing.txt")));
    QCOMPARE(host.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(host.calls.last(), QStringLiteral("message"));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("onea"));
    // c carries "two", so its lines were read at its turn, after the edit, and not when work on it
    // began ahead.
    QCOMPARE(ReadBytes(out(QStringLiteral("c.txt"))), QByteArray("twoc"));
    QCOMPARE(host.captions.last(), lw::batch::IdleCaption());
}

void TestBatch::stopWithinAFile_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("after X, a pass that reads") << int(InsertionMode::AfterX) << false;
    QTest::newRow("first line, a pass that copies") << int(InsertionMode::FirstLine) << false;
    QTest::newRow("in place") << int(InsertionMode::LastLine) << true;
}

// A stop heard within a file abandons it at once: what stood at its output
// name stays, no other file is left, the next row is not begun, and the row
// says so.
void TestBatch::stopWithinAFile() {
    QFETCH(int, mode);
    QFETCH(bool, inPlace);
    // 4096 lines make a file of many 4096-byte chunks, so a progress report strictly inside the
    // file is certain.
    QByteArray big;
    for (int i = 0; i < 4096; ++i)
        big += "line " + QByteArray::number(i) + " needle\n";
    WriteBytes(src(QStringLiteral("a.txt")), big);
    WriteBytes(src(QStringLiteral("b.txt")), "b\n");
    // In place, the output is the sources' folder, so a must be abandoned without replacing the
    // original.
    const QString output = inPlace ? src() : out();
    if (!inPlace)
        WriteBytes(out(QStringLiteral("a.txt")), "old");
    // The snapshot of the output folder must match after the run, so no temporary file is left.
    const QStringList before = EntriesIn(output);
    host_.rows << src(QStringLiteral("a.txt")) << src(QStringLiteral("b.txt"));
    host_.currentMode = InsertionMode(mode);
    host_.x = QStringLiteral("needle");
    host_.lines = QStringLiteral("new");
    host_.output = output;

    QObject window;
    lw::app::RunThread thread(window, host_);
    lw::engine::EngineOptions options;
    options.chunkBytes = 4096;
    qint64 heardAt = -1;
    // On the worker, as the file's bytes come in.
    options.progress = [&](qint64 done, qint64 size) {
        if (heardAt < 0 && done > 0 && done < size) {
            heardAt = done;
            thread.stop();
        }
    };
    RecordingSink sink;
    lw::batch::RunSetup setup;
    setup.engine = options;
    thread.run(setup);
    QVERIFY(heardAt > 0);
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(host_.messages, QStringList());
    // Compare stopAfterTheCurrentFile's {1, 3}: here no row finished out of 2.
    QCOMPARE(host_.stopped, (QList<int>{0, 2}));
    QCOMPARE(host_.done.size(), 1);
    QCOMPARE(lw::batch::StatusWord(host_.done[0].outcome.status), QStringLiteral("stopped"));
    // The row's description names both source and output, and says that the output was left as it
    // was.
    QCOMPARE(lw::batch::DescribeRow(host_.done[0], true),
             QStringLiteral("Run stopped; left as it was: %1 -> %2")
                 .arg(src(QStringLiteral("a.txt")), host_.done[0].output));
    QCOMPARE(EntriesIn(output), before);
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), big);
    if (!inPlace)
        QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("old"));
    // Row 2, b.txt, was never begun, so its source is untouched.
    QCOMPARE(ReadBytes(src(QStringLiteral("b.txt"))), QByteArray("b\n"));
    lw::batch::RunTally tally;
    tally.add(host_.done[0]);
    // The tally counts the one stopped row, and the summary notes that the list was not finished.
    QCOMPARE(lw::batch::SummaryLine(tally, true, true),
             QStringLiteral("1 file: 0 changed, 0 without X, 0 failed, 1 stopped (stopped "
                            "before the end of the list)"));
}

// A QCoreApplication without GUI runs the tests; the slot definitions below the macro are still
// compiled into this file.
QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"

void TestBatch::aheadAsInItsTurn_data() {
    QTest::addColumn<QString>("scenario");
    // The expected number of reports, checked on the in-turn run; the ahead run must then match
    // it.
    QTest::addColumn<int>("reports"); // in either run
    QTest::newRow("mixed list") << "mixed" << 3;
    QTest::newRow("lines and mode edited during the run") << "edited" << 3;
    // Read 7 belongs to row 6, so the stop is heard as row 6 is about to begin.
    QTest::newRow("stopped at the sixth row") << "stopped" << 0;
    QTest::newRow("in place") << "in place" << 2;
    // Every changed result is written beyond the file-size limit.
    QTest::newRow("writes fail") << "size limit" << 14;
}

// Files worked on ahead of their turn end exactly as when each is worked on
// in its turn: the same bytes, reports, rows, host calls, and no file left
// behind.
void TestBatch::aheadAsInItsTurn() {
    QFETCH(QString, scenario);
    QFETCH(int, reports);
#ifndef Q_OS_UNIX
    if (scenario == QLatin1String("size limit"))
        QSKIP("a limit on the size of files written (setrlimit) is POSIX only");
#endif
    struct Seen {
        QStringList entries, reports, calls, rows, messages;
        QMap<QString, QByteArray> bytes;
    };
    const auto runWith = [&](int threads) -> Seen {
        startAfresh();
        QDir().mkpath(src(QStringLiteral("sub")));
        // f00 to f23 are written except f10: even ones hold a CRLF line with needle, odd ones no
        // match, and f07 holds a NUL byte.
        for (int i = 0; i < 24; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            if (i == 10)
                continue; // listed, missing
            WriteBytes(src(name), i == 7       ? QByteArray("a\0b", 3)
                                  : i % 2 == 0 ? QByteArray("one needle\r\ntwo\r\n")
                                               : QByteArray("no match\n"));
            host_.rows << src(name);
            // Right after f11, the missing f10 and an empty row are listed, so failures and skips
            // sit in the middle of the list.
            if (i == 10 + 1)
                host_.rows << src(QStringLiteral("f10.txt")) << QString();
        }
        // Bigger than is read in one go.
        WriteBytes(src(QStringLiteral("big.txt")), QByteArray(1536 * 1024, 'x') + "needle\n");
        // big.txt becomes list index 4, with needle only after 1.5 MiB of x.
        host_.rows.insert(4, src(QStringLiteral("big.txt")));
        // Its name is taken by a row before it.
        WriteBytes(src(QStringLiteral("sub/f03.txt")), "needle in sub\n");
        // sub/f03.txt goes after f03.txt, and its flattened output name is the same as f03's.
        host_.rows.insert(9, src(QStringLiteral("sub/f03.txt")));
        if (scenario != QLatin1String("in place"))
            QDir().mkpath(out(QStringLiteral("f12.txt"))); // a folder at the output name
        host_.currentMode = InsertionMode::AfterX;
        host_.lines = QStringLiteral("L");
        host_.x = QStringLiteral("needle");
        host_.output =
            scenario == QLatin1String("in place") ? dir_->filePath(QStringLiteral("src")) : out();
        host_.ahead = threads;
        host_.onInputs = [&](int taken) {
            // The first are the checks'; row r's are the (r + 1)th.
            if (scenario == QLatin1String("edited") && taken == 6)
                host_.lines = QStringLiteral("M");
            if (scenario == QLatin1String("edited") && taken == 10)
                host_.currentMode = InsertionMode::BeforeX;
            if (scenario == QLatin1String("stopped") && taken == 7)
                host_.stop = true;
        };
        RecordingSink sink;
#ifdef Q_OS_UNIX
        if (scenario == QLatin1String("size limit")) {
            // A soft limit of 16 bytes on the size of any file this process writes, hard limit
            // unchanged. Each changed output, at least 19 bytes, then fails to be written.
            const rlimit cap{16, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &cap);
        }
#endif
        run();
#ifdef Q_OS_UNIX
        // The limit is lifted right after the run, before the folders are read and before the
        // second run.
        const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
#endif
        const QString root = dir_->path();
        Seen seen;
        // Entries are collected from src, src/sub and out, with the bytes of each plain file, so
        // stray files, folders and contents all take part in the comparison.
        for (const QString& folder :
             {QStringLiteral("src"), QStringLiteral("src/sub"), QStringLiteral("out")}) {
            const QString path = dir_->filePath(folder);
            for (const QString& entry : EntriesIn(path)) {
                seen.entries << folder + u'/' + entry;
                if (IsPlainFile(path + u'/' + entry))
                    seen.bytes[folder + u'/' + entry] = ReadBytes(path + u'/' + entry);
            }
        }
        // The run's own folder, in Qt's form or the system's, as DIR.
        const auto inDir = [&](QString text) {
            return text.replace(root, QStringLiteral("DIR"))
                .replace(QDir::toNativeSeparators(root), QStringLiteral("DIR"));
        };
        for (const QString& report : std::as_const(sink.reports))
            seen.reports << inDir(report);
        seen.calls = host_.calls;
        seen.messages = host_.messages;
        // Each row is kept as number, status as an integer, insertion count and output path, so
        // both runs' results compare as plain text.
        for (const lw::batch::RowResult& row : std::as_const(host_.done))
            seen.rows << QStringLiteral("%1 %2 %3 %4")
                             .arg(row.row)
                             .arg(int(row.outcome.status))
                             .arg(row.outcome.insertions)
                             .arg(inDir(row.output));
        return seen;
    };
    // 0 threads works each file in its turn; 2 lets two threads work ahead. Both runs start afresh
    // with the same files.
    const Seen inTurn = runWith(0);
    const Seen ahead = runWith(2);
    QCOMPARE(inTurn.reports.size(), reports);
    QCOMPARE(ahead.entries, inTurn.entries);
    QCOMPARE(ahead.bytes, inTurn.bytes);
    QCOMPARE(ahead.reports, inTurn.reports);
    QCOMPARE(ahead.rows, inTurn.rows);
    // Equal call lists mean working ahead adds, drops and reorders no host call, reads of the
    // inputs included.
    QCOMPARE(ahead.calls, inTurn.calls);
    QCOMPARE(ahead.messages, inTurn.messages);
}
