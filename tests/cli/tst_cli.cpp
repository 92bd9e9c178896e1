/*
 * Exercises the batch command line end to end. Most tests call RunCommandLine in this process
 * through Run, which wires a CommandLineConsole to two string streams, a buffer read as standard
 * input and an optional byte device. theExecutable and namedFileThatIsNotUtf8 instead start the
 * built program with QProcess. init gives every test row a fresh temporary folder holding src, out
 * and the undo journal, so --runs and --undo see only that row's history. Arguments and expected
 * messages are written with {out}, {src} and {root}, which Expand turns into real paths and Said
 * into native ones. Snapshot, TreeOf and FilesIn capture folders before and after a run, to prove
 * what it wrote and what it left alone.
 */
#include "BuildInfo.h"
#include "CommandLine.h"
#include "CommandLineHelp.h"
#include "CommandLineTable.h"
#include "FileFacts.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "engine/AddRemove.h"
#include "filelist/FileList.h"

#include <QBuffer>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <thread>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The outcome of one run: the status RunCommandLine returned, left at -1 only if it never ran, and
// all the text it wrote to standard output and to standard error.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

Result Run(const QStringList& arguments, bool terminal = false, int columns = 0,
           const QByteArray& input = QByteArray(), QIODevice* outBytes = nullptr) {
    // Runs the command in this process and collects what it said. terminal turns on the progress
    // line, and columns gives the width it may cut names to. input is what the run reads as
    // standard input, as for "--files-from -", and outBytes, when given, receives its byte output
    // such as a diff.
    Result result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    QBuffer in;
    in.setData(input);
    // The buffer must be open before the run reads from it; an empty input gives an immediate end
    // of stream.
    in.open(QIODevice::ReadOnly);
    lw::cli::CommandLineConsole console{out, err};
    console.in = &in;
    console.progressLine = terminal;
    console.columns = columns;
    console.outBytes = outBytes;
    result.status = lw::cli::RunCommandLine(arguments, console);
    // QTextStream buffers its writes, so without these flushes the last lines, often "Done." or
    // the summary, could be missing from result.out and result.err.
    out.flush();
    err.flush();
    return result;
}

QStringList FilesIn(const QString& folder) {
    // Only the files directly in folder, hidden ones included, sorted by name so tests can compare
    // them with a literal list; a folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Replaces the placeholders {out}, {src} and {root} in every argument, and
// Linux's reason for a missing file by the system's own.
QStringList Expand(QStringList arguments, const QString& root) {
    // Each argument gets all four replacements; with root "/tmp/x", "{src}/a.txt" becomes
    // "/tmp/x/src/a.txt", with "/" on every platform.
    for (QString& argument : arguments) {
        argument.replace(QLatin1String("No such file or directory"), NotFoundReason());
        argument.replace(QLatin1String("{out}"), root + QLatin1String("/out"));
        argument.replace(QLatin1String("{src}"), root + QLatin1String("/src"));
        argument.replace(QLatin1String("{root}"), root);
    }
    return arguments;
}

// A message as the program says it: a path it names is the system's own
// (with "\" on Windows); an option's value it echoes ("--output VALUE") is
// as given, so messages about those keep to Expand.
QString Said(QString message, const QString& root) {
    message.replace(QLatin1String("No such file or directory"), NotFoundReason());
    // Matches a placeholder and the rest of its path, up to a space, colon, comma, double quote or
    // line break; in "{src}/a.txt: gone" it matches "{src}/a.txt" alone.
    static const QRegularExpression path(QStringLiteral("\\{(out|src|root)\\}[^ :,\"\\n]*"));
    QString said;
    qsizetype at = 0;
    // Text between matches is copied as it is, and each match is expanded and made native; at
    // marks the end of the last match, so the tail after it is appended once, at the return.
    for (const QRegularExpressionMatch& m : path.globalMatch(message)) {
        said += message.mid(at, m.capturedStart() - at) +
                QDir::toNativeSeparators(Expand({m.captured()}, root).front());
        at = m.capturedEnd();
    }
    return said + message.mid(at);
}

// Every file below `folder` with its bytes and time of change.
QStringList Snapshot(const QString& folder) {
    QStringList entries;
    // Folders, links and hidden or system entries are listed as well as files, all the way down.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The time of change is part of each entry, so a file rewritten with the same bytes still
        // shows as different.
        entries << path + QLatin1Char(' ') +
                       QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ') +
                       QString::fromLatin1(ReadBytes(path).toHex());
    }
    // QDirIterator gives no fixed order, so the list is sorted before two snapshots are compared.
    entries.sort();
    return entries;
}

QList<QJsonObject> JsonLines(const QByteArray& text) {
    QList<QJsonObject> rows;
    // Text that ends in a line break leaves an empty last piece, which is skipped, as are blank
    // lines between rows.
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // qFatal ends the whole test program, so a report with a line that is not JSON cannot pass
        // unseen.
        if (error.error != QJsonParseError::NoError)
            qFatal("not JSON: %s", line.constData());
        rows << document.object();
    }
    return rows;
}

const QString kNoFolder = QStringLiteral("Folder does not exist. Please select another folder.");

} // namespace

// A tree as a person compares it: each entry's kind and bytes, a link's
// text, and which names are one file.
QMap<QString, QString> TreeOf(const QString& root) {
    // Maps each relative path to what a person would compare: "folder", "link -> target" or the
    // file's text, with a note added when several names are one file.
    QMap<QString, QString> tree;
    // names groups relative names by the id FactsOf reports, and inodes gives each name's id, so
    // names that share an id can be marked once the scan is over.
    QMap<quint64, QStringList> names;
    QMap<QString, quint64> inodes;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // The undo journal is the program's own, not the user's tree.
        if (relative == QLatin1String("data") || relative.startsWith(QLatin1String("data/")))
            continue;
        const QFileInfo info(path);
        // A link is checked before isDir, which follows links, so a link to a folder is still
        // recorded as a link. Only its target text is kept, which works for a link that leads
        // nowhere as well.
        if (info.isSymLink())
            tree[relative] = QStringLiteral("link -> ") + QFile::symLinkTarget(path);
        else if (info.isDir())
            tree[relative] = QStringLiteral("folder");
        else {
            const quint64 id = FactsOf(path).id;
            tree[relative] = QString::fromUtf8(ReadBytes(path));
            names[id] << relative;
            inodes[relative] = id;
        }
    }
    // A second pass, since every name of a file must be known before any of them is marked; in
    // trees, sub/deep/b.txt and sub/deep/b-twin.txt both get " (one file: ...)" naming the two.
    for (auto at = inodes.cbegin(); at != inodes.cend(); ++at)
        if (names[at.value()].size() > 1)
            tree[at.key()] += QStringLiteral(" (one file: %1)").arg(names[at.value()].join(u','));
    return tree;
}

// QTest runs each private slot as a test and calls init before each one and before every data row.
// It fills a slot's rows from its _data twin, whose columns QFETCH reads back by name.
class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void trees_data();
    void trees();
    void refusedUpFront_data();
    void refusedUpFront();
    void modes_data();
    void modes();
    void checks_data();
    void checks();
    void usage_data();
    void usage();
    void asAShellToolHasIt_data();
    void asAShellToolHasIt();
    void everyOptionIsParsedAndListed_data();
    void everyOptionIsParsedAndListed();
    void failingFileAmongGoodOnes();
    void runsAndUndo();
    void folderWithExtension_data();
    void folderWithExtension();
    void interruptEndsAFolderScan();
    void progressLineOnATerminal();
    void reportAsJsonLines_data();
    void reportAsJsonLines();
    void wordAndCase_data();
    void wordAndCase();
    void dryRunWritesNothing();
    void checkWritesNothing();
    void onceTellsWhatWasThere();
    void summaryOnATerminal();
    void sameBytesAsTheWindow_data();
    void sameBytesAsTheWindow();
    void theExecutable();
    void leavesWhatItWasNotAskedToChange_data();
    void leavesWhatItWasNotAskedToChange();
    void reportToADeviceOrAPipe();
    void namedFileThatIsNotUtf8();
    void diffAppliedByPatch_data();
    void diffAppliedByPatch();

private:
    // Native, as a user types them and as the reports show them.
    QString path(const QString& relative) const {
        return QDir::toNativeSeparators(dir_->filePath(relative));
    }
    // A source file under src, in native form, as the command would show it.
    QString src(const QString& name) const { return path(QStringLiteral("src/") + name); }
    // Called with no name, out() gives the output folder itself.
    QString out(const QString& name = QString()) const {
        return path(QStringLiteral("out/") + name);
    }

    // Replaced in init, which destroys the previous folder and its contents, so nothing one test
    // writes is seen by the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCli::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // The undo journal of every run, here and in a program started from
    // here, away from the user's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_->filePath(QStringLiteral("data"))));
    // Runs inside this process use the journal folder set here; runsAndUndo later points it at a
    // folder that cannot be made.
    lw::journal::SetJournalFolder(dir_->filePath(QStringLiteral("data/Quorvane/Lineweft/journal")));
    // src and out exist before every test: runs name out as an existing output folder, and tests
    // write their inputs under src.
    QDir(dir_->path()).mkpath(QStringLiteral("src"));
    QDir(dir_->path()).mkpath(QStringLiteral("out"));
}

void TestCli::trees_data() {
    QTest::addColumn<QString>("placement");   // "flat", "--keep-tree" or "--in-place"
    QTest::addColumn<QStringList>("changed"); // under "tree" or "out", as changed
    QTest::addColumn<QStringList>("said");    // what the reports name, in part
    // Flat: the five readable names land in out by their base names, so the twin and each link's
    // target arrive as separate files. The two names of b.txt may be reported either as one file
    // listed twice or as a clash of output names.
    QTest::newRow("flat") << QStringLiteral("flat")
                          << QStringList{"out/a.txt", "out/b.txt", "out/b-twin.txt",
                                         "out/link-in.txt", "out/link-out.txt"}
                          << QStringList{"dangling.txt: A link that leads nowhere",
                                         "is in the list more than once|would replace that of"};
    // Mirrored: the tree's shape is kept under out, so no two names meet, and only the dangling
    // link fails.
    QTest::newRow("mirrored") << QStringLiteral("--keep-tree")
                              << QStringList{"out/a.txt",          "out/link-out.txt",
                                             "out/sub/a.txt",      "out/sub/link-in.txt",
                                             "out/sub/deep/b.txt", "out/sub/deep/b-twin.txt"}
                              << QStringList{"dangling.txt: A link that leads nowhere"};
    // In place: only the three real files change. link-out.txt is refused because its target lies
    // outside the tree, and the second name of b.txt is reported instead of being written twice.
    QTest::newRow("in place") << QStringLiteral("--in-place")
                              << QStringList{"tree/a.txt", "tree/sub/a.txt", "tree/sub/deep/b.txt"}
                              << QStringList{
                                     "dangling.txt: A link that leads nowhere",
                                     "link-out.txt: A link that leads out of the scanned folder",
                                     "is in the list more than once"};
}

// One licence line into every file of a tree, in one run, and out again with
// one undo: links stay links, a file is changed once whatever names lead to
// it, and nothing outside the tree and the output folder is touched.
void TestCli::trees() {
    QFETCH(QString, placement);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, said);
#ifndef Q_OS_UNIX
    QSKIP("its tree holds symbolic links, which need extra rights on Windows");
#else
    const QString root = dir_->path();
    WriteBytes(path(QStringLiteral("tree/a.txt")), "top needle\n");
    WriteBytes(path(QStringLiteral("tree/sub/a.txt")), "sub needle\n");
    WriteBytes(path(QStringLiteral("tree/sub/deep/b.txt")), "deep needle\n");
    WriteBytes(path(QStringLiteral("outside/o.txt")), "outside needle\n");
    // Link targets are relative to the link's own folder: "../a.txt" from tree/sub leads to
    // tree/a.txt inside the tree, "../outside/o.txt" from tree leads out of it, and "nowhere.txt"
    // leads to nothing.
    const auto makeLink = [&](const char* target, const QString& at) {
        QVERIFY(::symlink(target, QFile::encodeName(path(at)).constData()) == 0);
    };
    // A hard link: b-twin.txt is a second name for the same file, not a copy.
    QVERIFY(
        ::link(QFile::encodeName(path(QStringLiteral("tree/sub/deep/b.txt"))).constData(),
               QFile::encodeName(path(QStringLiteral("tree/sub/deep/b-twin.txt"))).constData()) ==
        0);
    makeLink("../a.txt", QStringLiteral("tree/sub/link-in.txt"));
    makeLink("../outside/o.txt", QStringLiteral("tree/link-out.txt"));
    makeLink("nowhere.txt", QStringLiteral("tree/dangling.txt"));
    // Taken before the run; TreeOf leaves out the data folder, so the journal the run keeps does
    // not count as a change.
    const QMap<QString, QString> before = TreeOf(root);

    QStringList args{"--mode",  "after", "--x",      "needle",
                     "--lines", "L",     "--folder", path(QStringLiteral("tree")),
                     "--ext",   "txt"};
    // Flat and --keep-tree write to out; --in-place gets no --output, which refusedUpFront shows
    // is refused beside it.
    if (placement != QLatin1String("--in-place"))
        args << QStringLiteral("--output") << out();
    if (placement != QLatin1String("flat"))
        args << placement;
    const Result r = Run(args);
    // The dangling link fails in every row, so the status says a file failed even though the
    // others are done.
    QCOMPARE(r.status, lw::cli::kExitFileFailed);
    for (const QString& words : said) {
        bool found = false;
        // An entry of said passes if any of its '|' alternatives appears on standard error.
        for (const QString& either : words.split(u'|'))
            found = found || r.err.contains(either);
        QVERIFY2(found, qPrintable(words + QStringLiteral("\n") + r.err));
    }

    const QMap<QString, QString> after = TreeOf(root);
    QStringList differ;
    // New output files count as changed, because before.value() gives an empty string for a key it
    // lacks. Folders are skipped, since out/sub and out/sub/deep appear in the mirrored row
    // without being files anyone changed.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (it.value() == QLatin1String("folder"))
            continue;
        if (before.value(it.key()) != it.value())
            differ << it.key();
    }
    // Entries that disappeared count too; the two loops can name one key twice, so duplicates go
    // before sorting.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            differ << it.key();
    differ.removeDuplicates();
    differ.sort();
    QStringList expected = changed;
    // A file's other names show its change too.
    if (placement == QLatin1String("--in-place"))
        expected << QStringLiteral("tree/sub/deep/b-twin.txt");
    expected.sort();
    QCOMPARE(differ.join(u'\n'), expected.join(u'\n'));
    // Each changed once; links still links where they were.
    for (const QString& file : changed)
        QCOMPARE(ReadBytes(path(file)).count("L"), 1);
    QVERIFY(QFileInfo(path(QStringLiteral("tree/sub/link-in.txt"))).isSymLink());
    QVERIFY(QFileInfo(path(QStringLiteral("tree/link-out.txt"))).isSymLink());

    // One undo gives the tree and the output folder back.
    const Result undo = Run({QStringLiteral("--undo")});
    QVERIFY2(undo.status == lw::cli::kExitDone, qPrintable(undo.out + undo.err));
    QCOMPARE(TreeOf(root), before);
#endif
}

void TestCli::refusedUpFront_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    // Lines given both ways at once.
    QTest::newRow("--lines and --lines-file")
        << QStringList{"--mode",      "first",    "--lines", "L",          "--lines-file",
                       "{src}/a.txt", "--output", "{out}",   "{src}/a.txt"}
        << QStringLiteral("'--lines' and '--lines-file' cannot both give the lines");
    // The first-line mode given an X it would never search for.
    QTest::newRow("--x with first line")
        << QStringList{"--mode", "first",    "--lines", "L",          "--x",
                       "a",      "--output", "{out}",   "{src}/a.txt"}
        << QStringLiteral("'--mode first' searches for no X");
    QTest::newRow("--in-place with --output")
        << QStringList{"--mode",     "first",    "--lines", "L",
                       "--in-place", "--output", "{out}",   "{src}/a.txt"}
        << QStringLiteral("leave out '--output'");
    // --once does not combine with before-line.
    QTest::newRow("--once with a line mode")
        << QStringList{"--mode", "before-line", "--x",      "a",     "--lines",
                       "L",      "--once",      "--output", "{out}", "{src}/a.txt"}
        << QStringLiteral("'--once' does not go with '--mode before-line'");
    // --undo and --runs refuse any option that belongs to a run.
    QTest::newRow("--undo with a run's options")
        << QStringList{"--undo", "--mode", "first"}
        << QStringLiteral("'--undo' takes no option of a run");
    QTest::newRow("--runs with a file") << QStringList{"--runs", "{src}/a.txt"}
                                        << QStringLiteral("'--runs' takes no option of a run");
    // refusedUpFront makes {root}/locked read-only; a run that would write into it is refused
    // before any file, a.txt included, is written.
    QTest::newRow("output folder not writable")
        << QStringList{"--mode",   "first",         "--lines",     "L",
                       "--output", "{root}/locked", "{src}/a.txt", "{src}/b.txt"}
        << QStringLiteral("lineweft-batch: {root}/locked: Permission denied; nothing was written");
    // In place, the result of c.txt would be written inside locked, so the whole run is refused.
    QTest::newRow("in place, a folder not writable")
        << QStringList{"--mode",
                       "first",
                       "--lines",
                       "L",
                       "--in-place",
                       "{src}/a.txt",
                       "{root}/locked/c.txt"}
        << QStringLiteral("lineweft-batch: {root}/locked: Permission denied; nothing was written");
}

// What cannot work is refused before anything is written, with one line
// that names the option or the folder.
void TestCli::refusedUpFront() {
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    WriteBytes(src(QStringLiteral("a.txt")), "a\n");
    WriteBytes(src(QStringLiteral("b.txt")), "b\n");
    // c.txt is written while the folder can still be written to; its write bits are taken away
    // below.
    WriteBytes(path(QStringLiteral("locked/c.txt")), "c\n");
    // NoModeBits gives a reason when this platform has no mode bits; the permission rows are then
    // skipped with that reason, while the others still run.
    if (said.contains(QLatin1String("Permission denied")) && !NoModeBits().isEmpty())
        QSKIP(qPrintable(NoModeBits()));
    const QString locked = path(QStringLiteral("locked"));
    // 0555 keeps read and enter rights but removes writing; where there are no mode bits, the call
    // may fail without failing the test.
    QVERIFY(SetModeBits(locked, 0555) || !NoModeBits().isEmpty());
    // Root may write where the bits say no: it is kept out for this test.
    const bool root = CurrentUser() == 0;
    if (root && said.contains(QLatin1String("Permission denied")))
        QSKIP("root may write into any folder");
    const Result r = Run(Expand(args, dir_->path()));
    // Writing is given back before any check, since a failing QCOMPARE returns from the test, and
    // the temporary folder could then not be removed while locked is read-only.
    SetModeBits(locked, 0755);
    QCOMPARE(r.status, lw::cli::kExitBadInput);
    // Said turns "{root}/locked" into the native path the message names.
    QVERIFY2(r.err.contains(Said(said, dir_->path())), qPrintable(r.err));
    // The refusal is one line, with room for at most one more.
    QCOMPARE(r.err.count(u'\n') <= 2, true);
    // Neither the output folder nor the source may have been touched, whatever the row.
    QCOMPARE(FilesIn(out()), QStringList());
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("a\n"));
}

void TestCli::modes_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("fromFiles");
    QTest::addColumn<QByteArray>("expected");
    const struct {
        const char* mode;
        QByteArray expected;
    } modes[] = {
        {"after", "one NeEdLe\r\nLine 1\r\nLine 2 two\r\nthree\r\n"},
        {"before", "one Line 1\r\nLine 2\r\nNeEdLe two\r\nthree\r\n"},
        {"first", "Line 1\r\nLine 2\r\none NeEdLe two\r\nthree\r\n"},
        {"last", "one NeEdLe two\r\nthree\r\n\r\nLine 1\r\nLine 2"},
        {"after-line", "one NeEdLe two\r\nLine 1\r\nLine 2\r\nthree\r\n"},
        {"before-line", "Line 1\r\nLine 2\r\none NeEdLe two\r\nthree\r\n"},
    };
    // Each mode runs twice, once with the texts on the command line and once with them read from
    // files; both must give the same bytes.
    for (const auto& m : modes) {
        QTest::addRow("%s", m.mode) << QString::fromLatin1(m.mode) << false << m.expected;
        QTest::addRow("%s, texts from files", m.mode)
            << QString::fromLatin1(m.mode) << true << m.expected;
    }
}

void TestCli::modes() {
    QFETCH(QString, mode);
    QFETCH(bool, fromFiles);
    QFETCH(QByteArray, expected);
    const QByteArray original("one NeEdLe two\r\nthree\r\n");
    WriteBytes(src(QStringLiteral("a.txt")), original);
    QStringList args{QStringLiteral("--mode"), mode};
    // X only where the mode searches for it: it is refused elsewhere.
    const bool usesX =
        mode.startsWith(QLatin1String("after")) || mode.startsWith(QLatin1String("before"));
    if (fromFiles) {
        // Real line breaks become the file's own; a mark at the start is dropped.
        WriteBytes(path(QStringLiteral("lines.txt")), "\xEF\xBB\xBFLine 1\nLine 2");
        WriteBytes(path(QStringLiteral("x.txt")), "needle");
        args << QStringLiteral("--lines-file") << path(QStringLiteral("lines.txt"));
        if (usesX)
            args << QStringLiteral("--x-file=") + path(QStringLiteral("x.txt"));
    } else {
        // "[newline]" stands for a break in the typed lines and becomes the file's CRLF, just as
        // the LF of lines.txt does in the rows with files.
        args << QStringLiteral("--lines=Line 1[newline]Line 2");
        if (usesX)
            args << QStringLiteral("--x") << QStringLiteral("needle");
    }
    args << QStringLiteral("--output") << out() << src(QStringLiteral("a.txt"));
    const Result r = Run(args);
    // A clean run says only "Done." and writes nothing to standard error.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("Done.\n"));
    QCOMPARE(r.status, lw::cli::kExitDone);
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), expected);
    // With --output, the source keeps its bytes.
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), original);
}

void TestCli::checks_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // In the command's own words, naming the option and the path.
    const QString lines = QStringLiteral("lineweft-batch: --lines is missing or empty");
    const QString x = QStringLiteral(
        "lineweft-batch: --x is missing or blank; the after and before modes search for it");
    const QString noFiles = QStringLiteral(
        "lineweft-batch: no files to work on (name files, a --folder or a --files-from list)");
    QTest::newRow("no files") << QStringList{"--mode", "after", "--lines",  "L",
                                             "--x",    "a",     "--output", "{out}"}
                              << noFiles;
    // {root}/empty holds only a subfolder, which checks makes, so scanning it finds no file and
    // gives the same message as naming none.
    QTest::newRow("empty folder tree")
        << QStringList{"--mode", "first",    "--lines",      "L",     "--output",
                       "{out}",  "--folder", "{root}/empty", "--ext", "txt"}
        << noFiles;
    QTest::newRow("output missing") << QStringList{"--mode",   "first",          "--lines",    "L",
                                                   "--output", "{root}/nowhere", "{src}/a.txt"}
                                    << QStringLiteral("lineweft-batch: --output {root}/nowhere: "
                                                      "no such folder");
    // The output exists but is a file, so it is refused as not a folder rather than as missing.
    QTest::newRow("output a file")
        << QStringList{"--mode", "first", "--lines", "L", "--output", "{src}/a.txt", "{src}/a.txt"}
        << QStringLiteral("lineweft-batch: --output {src}/a.txt: not a folder");
    QTest::newRow("no output given")
        << QStringList{"--mode", "first", "--lines", "L", "{src}/a.txt"}
        << QStringLiteral("lineweft-batch: --output is missing (or --in-place writes each result "
                          "beside its file)");
    QTest::newRow("lines empty") << QStringList{"--mode",   "first", "--lines",    "",
                                                "--output", "{out}", "{src}/a.txt"}
                                 << lines;
    QTest::newRow("no lines given")
        << QStringList{"--mode", "last", "--output", "{out}", "{src}/a.txt"} << lines;
    // An X of only spaces counts as blank.
    QTest::newRow("X of spaces") << QStringList{"--mode",   "before", "--lines",
                                                "L",        "--x",    "   ",
                                                "--output", "{out}",  "{src}/a.txt"}
                                 << x;
    QTest::newRow("no X given") << QStringList{"--mode",   "after", "--lines",    "L",
                                               "--output", "{out}", "{src}/a.txt"}
                                << x;
}

void TestCli::checks() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // "a needle" lets the after and before rows find X, so only the option a row leaves out or
    // spoils is at fault.
    WriteBytes(src(QStringLiteral("a.txt")), "a needle\n");
    QDir(dir_->path()).mkpath(QStringLiteral("empty/sub"));
    const Result r = Run(Expand(args, dir_->path()));
    // The whole of standard error must be that one message, ended by a line break.
    QCOMPARE(r.err, Expand({message}, dir_->path()).front() + QLatin1Char('\n'));
    QCOMPARE(r.out, QString());
    QCOMPARE(r.status, lw::cli::kExitBadInput);
    QCOMPARE(FilesIn(out()), QStringList());
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("a needle\n"));
}

void TestCli::usage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // what starts standard output
    QTest::addColumn<QString>("error");  // what starts standard error
    // Help and version answer 0 on standard output, and each misuse answers 2 on standard error.
    // Both are checked by how they start, so rows like "folder without ext" or "missing lines
    // file" pin only the start and leave the rest, such as the system's reason, free.
    const QString usage = QStringLiteral("Usage: lineweft-batch --mode");
    QTest::newRow("help") << QStringList{"--mode", "first", "--help"} << 0 << usage << "";
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("lineweft-batch " LINEWEFT_VERSION "\n") << "";
    // An unknown option is told on one line, followed by the hint to ask for help.
    QTest::newRow("unknown option")
        << QStringList{"--mode", "first", "--lines", "L", "--output", "{out}", "--frob", "a"} << 2
        << ""
        << "lineweft-batch: unknown option '--frob'\nTry 'lineweft-batch --help'.\n";
    QTest::newRow("no mode")
        << QStringList{"--lines", "L", "--output", "{out}", "{src}/a.txt"} << 2 << ""
        << "lineweft-batch: '--mode after|before|first|last|after-line|before-line' is "
           "required";
    QTest::newRow("unknown mode") << QStringList{"--mode",   "middle", "--lines",    "L",
                                                 "--output", "{out}",  "{src}/a.txt"}
                                  << 2 << ""
                                  << "lineweft-batch: unknown mode 'middle'";
    QTest::newRow("value missing") << QStringList{"--mode", "first", "--lines"} << 2 << ""
                                   << "lineweft-batch: option '--lines' needs a value";
    QTest::newRow("folder without ext")
        << QStringList{"--mode", "first",    "--lines", "L",          "--output",
                       "{out}",  "--folder", "{src}",   "{src}/a.txt"}
        << 2 << ""
        << "lineweft-batch: '--folder ";
    QTest::newRow("ext without folder")
        << QStringList{"--mode", "first", "--lines", "L", "--output", "{out}", "--ext", "txt"} << 2
        << ""
        << "lineweft-batch: '--ext' must follow '--folder DIR'";
    QTest::newRow("empty ext") << QStringList{"--mode", "first",    "--lines", "L",     "--output",
                                              "{out}",  "--folder", "{src}",   "--ext", ""}
                               << 2 << ""
                               << "lineweft-batch: '--ext' needs an extension";
    QTest::newRow("ext of a dot only")
        << QStringList{"--mode", "first",    "--lines", "L",     "--output",
                       "{out}",  "--folder", "{src}",   "--ext", " . "}
        << 2 << ""
        << "lineweft-batch: '--ext' needs an extension";
    QTest::newRow("missing folder")
        << QStringList{"--mode", "first",    "--lines",        "L",     "--output",
                       "{out}",  "--folder", "{root}/nowhere", "--ext", "txt"}
        << 2 << ""
        << "lineweft-batch: {root}/nowhere: No such folder\n";
    QTest::newRow("missing lines file")
        << QStringList{"--mode",   "first", "--lines-file", "{root}/nowhere.txt",
                       "--output", "{out}", "{src}/a.txt"}
        << 2 << ""
        << "lineweft-batch: {root}/nowhere.txt: ";
    QTest::newRow("X file not UTF-8")
        << QStringList{"--mode",           "after",    "--lines", "L",          "--x-file",
                       "{src}/latin1.bin", "--output", "{out}",   "{src}/a.txt"}
        << 2 << ""
        << "lineweft-batch: {src}/latin1.bin: not valid UTF-8";
    // A device would be read without end.
    QTest::newRow("lines file a device")
        << QStringList{"--mode",   "first", "--lines-file", "/dev/zero",
                       "--output", "{out}", "{src}/a.txt"}
        << 2 << ""
        << "lineweft-batch: /dev/zero: not a regular file";
    // big.txt is written one byte over kMaxTextFileBytes, and the message states the limit as a
    // number.
    QTest::newRow("X file too large")
        << QStringList{"--mode",        "after",    "--lines", "L",          "--x-file",
                       "{src}/big.txt", "--output", "{out}",   "{src}/a.txt"}
        << 2 << ""
        << "lineweft-batch: {src}/big.txt: larger than 1048576 bytes";
}

void TestCli::usage() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
#ifdef Q_OS_WIN
    if (args.contains(QStringLiteral("/dev/zero")))
        QSKIP("Windows has no device in its file system that reads without end");
#endif
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    // Bytes that the "X file not UTF-8" row expects to be refused as not valid UTF-8.
    WriteBytes(src(QStringLiteral("latin1.bin")), "caf\xE9");
    WriteBytes(src(QStringLiteral("big.txt")), QByteArray(lw::cli::kMaxTextFileBytes + 1, 'x'));
    const Result r = Run(Expand(args, dir_->path()));
    // Said makes the paths named in the expected error native; output holds no placeholder, so it
    // is used as it stands.
    error = Said(error, dir_->path());
    // An empty column means nothing at all may be written to that stream.
    QVERIFY2(output.isEmpty() ? r.out.isEmpty() : r.out.startsWith(output), qPrintable(r.out));
    QVERIFY2(error.isEmpty() ? r.err.isEmpty() : r.err.startsWith(error), qPrintable(r.err));
    QCOMPARE(r.status, status);
    // Every row stops before anything is written.
    QCOMPARE(FilesIn(out()), QStringList());
}

// What a shell user expects: one line per failure, a short usage error,
// --quiet, file lists from standard input, exclusions, several extensions
// and the report's fixed words.
void TestCli::asAShellToolHasIt_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input"); // standard input, also in {root}/list.txt
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("files"); // in the output folder
    // The options of a run ahead of its files; most rows add their own files or a list.
    const QStringList first{"--mode", "first", "--lines", "L", "--output", "{out}"};
    const QString missing =
        QStringLiteral("lineweft-batch: {src}/missing.txt: No such file or directory");
    const QString done = QStringLiteral("Done.\n");
    // "--ext *" takes every file below src, whatever its extension.
    const QStringList tree{"--folder", "{src}", "--ext", "*"};

    // The missing file gets one line on standard error and status 1, while a.txt is still written
    // and "Done." is still printed.
    QTest::newRow("failure line") << first + QStringList{"{src}/a.txt", "{src}/missing.txt"} << ""
                                  << 1 << done << missing + "\n"
                                  << QStringList{"a.txt"};
    // --verbose adds a location in parentheses to the same line, and changes nothing else.
    QTest::newRow("failure line, verbose")
        << first + QStringList{"--verbose", "{src}/missing.txt"} << "" << 1 << done
        << missing + " (in Weftline2021/08/31.Form1.PushButton2_Click at line 144)\n"
        << QStringList();
    QTest::newRow("usage line")
        << QStringList{"--mode", "sideways", "--lines", "L"} << "" << 2 << ""
        << "lineweft-batch: unknown mode 'sideways' (after, before, first, last, after-line or "
           "before-line)\n"
           "Try 'lineweft-batch --help'.\n"
        << QStringList();
    // -q drops "Done." but keeps the failure line.
    QTest::newRow("quiet") << first + QStringList{"-q", "{src}/a.txt", "{src}/missing.txt"} << ""
                           << 1 << "" << missing + "\n"
                           << QStringList{"a.txt"};
    // The size is 33: "{src}/sub/d.txt" (15) and "{src}/my list.md" (16), each followed by a NUL.
    // Giving the size keeps the NULs, which a C string would end at, so the name with a space
    // arrives whole.
    QTest::newRow("files from standard input, NUL-terminated")
        << first + QStringList{"--files-from", "-", "-0"}
        << QString::fromUtf8("{src}/sub/d.txt\0{src}/my list.md\0", 33) << 0 << done << ""
        << QStringList{"d.txt", "my list.md"};
    // A CRLF list with a blank line in it: the CR goes with the break and the blank line is
    // skipped, so both files are run.
    QTest::newRow("files from a file, one per line")
        << first + QStringList{"--files-from={root}/list.txt"}
        << "{src}/sub/d.txt\r\n\n{src}/a.txt\n"
        << 0 << done << "" << QStringList{"a.txt", "d.txt"};
    // A list that cannot be read is a usage error with status 2, not a failed file.
    QTest::newRow("a list that is not there")
        << first + QStringList{"--files-from", "{root}/nowhere"} << "" << 2 << ""
        << "lineweft-batch: {root}/nowhere: No such file or directory\n"
        << QStringList();
    // "*.DAT" leaves out c.dat even though its case differs, and "skip" leaves out the folder
    // sub/skip with e.txt in it.
    QTest::newRow("exclude names and a folder")
        << first + tree + QStringList{"--exclude", "*.DAT", "--exclude", "skip"} << "" << 0 << done
        << "" << QStringList{"a.txt", "d.txt", "my list.md"};
    // A pattern with a "/" is matched against the path below the folder, dropping sub/d.txt and
    // sub/skip/e.txt.
    QTest::newRow("exclude a path below the folder")
        << first + tree + QStringList{"--exclude=sub/*"} << "" << 0 << done << ""
        << QStringList{"a.txt", "c.dat", "my list.md"};
    // Exclusions apply to named files too, not only to a folder scan.
    QTest::newRow("exclude a file given")
        << first + QStringList{"--exclude", "a.*", "{src}/a.txt", "{src}/c.dat"} << "" << 0 << done
        << "" << QStringList{"c.dat"};
    // Several extensions in one --ext, separated by a comma and typed in different forms; e.txt
    // under sub/skip is included.
    QTest::newRow("several extensions")
        << first + QStringList{"--folder", "{src}", "--ext", "txt, *.md"} << "" << 0 << done << ""
        << QStringList{"a.txt", "d.txt", "e.txt", "my list.md"};

    // The report's words, the same for a file whatever the mode.
    // The mode and the matching of the run, on every row.
    const auto json = [](const char* name, const char* status, int insertions, const char* encoding,
                         const char* lineBreak, const char* run) {
        return QStringLiteral("{\"encoding\":\"%1\",\"error\":null,\"errorCode\":null,"
                              "\"insertions\":%2,\"lineBreak\":\"%3\",%6\"output\":\"{out}/%4\","
                              "\"source\":\"{root}/t/%4\",\"status\":\"%5\"}\n")
            .arg(QLatin1String(encoding))
            .arg(insertions)
            .arg(QLatin1String(lineBreak), QLatin1String(name), QLatin1String(status),
                 QLatin1String(run));
    };
    // The row of the missing file, the same in both modes; Said later puts in this system's reason
    // for a missing file.
    const auto failed = [](const char* run) {
        return QStringLiteral(
                   "{\"encoding\":\"unknown\",\"error\":\"{src}/missing.txt: No such file or "
                   "directory\",\"errorCode\":\"not-found\",\"insertions\":0,\"lineBreak\":"
                   "\"unknown\",%1\"output\":\"{out}/missing.txt\",\"source\":\"{src}/"
                   "missing.txt\",\"status\":\"failed\"}\n")
            .arg(QLatin1String(run));
    };
    // "first" searches for no X, so its match is null; after X uses the default matching, reported
    // as "text".
    const char* const firstRun = "\"match\":null,\"mode\":\"first\",";
    const char* const afterRun = "\"match\":\"text\",\"mode\":\"after\",";
    // The report's rows follow this listed order, not the sorted one, so bom.txt comes before
    // be.txt.
    const QStringList tokenFiles{"{root}/t/bom.txt", "{root}/t/be.txt",   "{root}/t/cp.txt",
                                 "{root}/t/le.txt",  "{root}/t/none.txt", "{root}/t/utf8.txt",
                                 "{src}/missing.txt"};
    // What ends up in out, sorted as FilesIn gives it; missing.txt leaves nothing.
    const QStringList all{"be.txt", "bom.txt", "cp.txt", "le.txt", "none.txt", "utf8.txt"};
    // With the report on standard output, the failure line and "Done." both go to standard error.
    QTest::newRow("report words, first line")
        << first + QStringList{"--report", "-"} + tokenFiles << "" << 1
        << json("bom.txt", "changed", 1, "utf-8-bom", "crlf", firstRun) +
               json("be.txt", "changed", 1, "utf-16be", "cr", firstRun) +
               json("cp.txt", "changed", 1, "windows-1252", "lf", firstRun) +
               json("le.txt", "changed", 1, "utf-16le", "lf", firstRun) +
               json("none.txt", "changed", 1, "utf-8", "none", firstRun) +
               json("utf8.txt", "changed", 1, "utf-8", "lf", firstRun) + failed(firstRun)
        << missing + "\n" + done << all;
    // none.txt holds no "a", so after X leaves it unchanged with no insertion; every other file is
    // reported as in the first-line row.
    QTest::newRow("report words, after X")
        << QStringList{"--mode", "after",    "--x",   "a",        "--lines",
                       "L",      "--output", "{out}", "--report", "-"} +
               tokenFiles
        << "" << 1
        << json("bom.txt", "changed", 1, "utf-8-bom", "crlf", afterRun) +
               json("be.txt", "changed", 1, "utf-16be", "cr", afterRun) +
               json("cp.txt", "changed", 1, "windows-1252", "lf", afterRun) +
               json("le.txt", "changed", 1, "utf-16le", "lf", afterRun) +
               json("none.txt", "unchanged", 0, "utf-8", "none", afterRun) +
               json("utf8.txt", "changed", 1, "utf-8", "lf", afterRun) + failed(afterRun)
        << missing + "\n" + done << all;
}

void TestCli::asAShellToolHasIt() {
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(QStringList, files);
    WriteBytes(src(QStringLiteral("a.txt")), "a\n");
    WriteBytes(src(QStringLiteral("c.dat")), "c\n");
    WriteBytes(src(QStringLiteral("my list.md")), "m\n");
    WriteBytes(src(QStringLiteral("sub/d.txt")), "d\n");
    WriteBytes(src(QStringLiteral("sub/skip/e.txt")), "e\n");
    // One file of each form, all but none.txt holding an "a".
    WriteBytes(path(QStringLiteral("t/bom.txt")), "\xEF\xBB\xBF"
                                                  "a\r\n");
    // The size is given because these bytes hold NULs, which a C string would end at; be.txt below
    // needs the same.
    WriteBytes(path(QStringLiteral("t/le.txt")), QByteArray("\xFF\xFE"
                                                            "a\0\n\0",
                                                            6));
    WriteBytes(path(QStringLiteral("t/be.txt")), QByteArray("\xFE\xFF\0a\0\r", 6));
    WriteBytes(path(QStringLiteral("t/cp.txt")), "caf\xE9\n");
    WriteBytes(path(QStringLiteral("t/none.txt")), "x");
    WriteBytes(path(QStringLiteral("t/utf8.txt")), "caf\xC3\xA9\n");
    const QString root = dir_->path();
    // The expanded input is written to list.txt and also given as standard input, so one column
    // serves both --files-from forms.
    const QByteArray list = Expand({input}, root).front().toUtf8();
    WriteBytes(path(QStringLiteral("list.txt")), list);
    const Result r = Run(Expand(args, root), false, 0, list);
    QCOMPARE(r.err, Said(error, root));
    // The report's JSON escapes each "\" of a path.
    QCOMPARE(r.out, output.startsWith(u'{')
                        ? Said(output, root).replace(u'\\', QLatin1String("\\\\"))
                        : Said(output, root));
    QCOMPARE(r.status, status);
    QCOMPARE(FilesIn(out()), files);
}

// Whatever row the option table gets, the parser knows its names, wants its
// value where it takes one, and --help lists it.
void TestCli::everyOptionIsParsedAndListed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value"); // empty: a flag
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("valueOptional");
    // Each OptionRow gives one row for its name and one for its alias. Its value is its first
    // choice, else "v" when it has a placeholder, else empty, which marks a flag.
    for (const lw::cli::OptionRow& row : lw::cli::CommandLineTable()) {
        QString value;
        if (!row.choices.empty())
            value = QString::fromUtf8(row.choices.front().word);
        else if (row.placeholder)
            value = QStringLiteral("v");
        QTest::newRow(row.name) << QString::fromUtf8(row.name) << value << true
                                << row.valueOptional;
        if (row.alias)
            QTest::newRow(row.alias)
                << QString::fromUtf8(row.alias) << value << true << row.valueOptional;
    }
}

void TestCli::everyOptionIsParsedAndListed() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, listed);
    QFETCH(bool, valueOptional);
    // Refused, if at all, for what it says, not for how it was written.
    QStringList args{name};
    if (!value.isEmpty())
        args << value;
    const lw::cli::CommandLineOptions parsed = lw::cli::ParseCommandLine(args);
    // Only these two refusals would show the parser does not know the option's form; any other
    // error, such as a missing mode, is expected of a lone option.
    QVERIFY2(!parsed.error.startsWith(QLatin1String("unknown option")), qPrintable(parsed.error));
    QVERIFY2(!parsed.error.contains(QLatin1String("needs a value")), qPrintable(parsed.error));

    // A value that may be left out is not asked for.
    const lw::cli::CommandLineOptions wrong =
        lw::cli::ParseCommandLine({value.isEmpty() ? name + QLatin1String("=v") : name});
    if (valueOptional) {
        QCOMPARE(wrong.error, QString());
    } else {
        QCOMPARE(wrong.action, lw::cli::CommandLineOptions::Action::Misuse);
        QCOMPARE(wrong.error, value.isEmpty()
                                  ? QStringLiteral("unknown option '%1'").arg(name)
                                  : QStringLiteral("option '%1' needs a value").arg(name));
    }

    // Help lines that start with "  -" list options, and the text between the first and second
    // double space holds their names; "  -a, --bee VALUE  text" yields "-a", "--bee" and "VALUE".
    QStringList columns;
    for (const QString& line : lw::cli::CommandLineUsage().split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  -")))
            columns << line.section(QStringLiteral("  "), 1, 1)
                           .remove(QLatin1Char(','))
                           .split(QLatin1Char(' '));
    QCOMPARE(columns.contains(name), listed);

    // The synopsis names every option by its long name.
    if (name.startsWith(QLatin1String("--"))) {
        const QString synopsis =
            (lw::cli::CommandLineSynopsis() + lw::cli::CommandLineOtherForms()).join(u' ');
        // The name must stand alone, bounded before by a start, space, '[', '{' or '|', and after
        // by an end, space, ']', '}', '|' or '='. "--x" is therefore not found inside "--x-file".
        QVERIFY2(synopsis.contains(QRegularExpression(QStringLiteral("(^|[\\s\\[{|])") +
                                                      QRegularExpression::escape(name) +
                                                      QStringLiteral("($|[\\s\\]}|=])"))),
                 qPrintable(synopsis));
    }
}

// --runs lists what the journal keeps; --undo takes back the last run not
// undone, or the one named; --no-undo and --dry-run keep nothing.
void TestCli::runsAndUndo() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("b.txt")), "b");
    // An out/a.txt exists before any run, so undoing the journaled run later has one file to put
    // back and one to remove.
    WriteBytes(out(QStringLiteral("a.txt")), "old a");
    const QStringList files{src(QStringLiteral("a.txt")), src(QStringLiteral("b.txt"))};
    const QStringList run{"--mode", "first", "--lines", "top", "--output", out()};
    // --no-undo writes but keeps no journal, and --dry-run writes nothing, so --runs lists nothing
    // even though a.txt now holds "topa".
    QCOMPARE(Run(run + QStringList{"--no-undo"} + files).status, lw::cli::kExitDone);
    QCOMPARE(Run(run + QStringList{"--dry-run"} + files).status, lw::cli::kExitDone);
    QCOMPARE(Run({"--runs"}).out, QString());
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topa"));
    // Back to the state before, with b.txt removed, so the journaled run starts from one existing
    // output and one new one.
    WriteBytes(out(QStringLiteral("a.txt")), "old a");
    QFile::remove(out(QStringLiteral("b.txt")));

    QCOMPARE(Run(run + files).status, lw::cli::kExitDone);
    // A second run on top of the first: out/a.txt now holds the result of both, and the journal
    // lists two runs.
    QCOMPARE(Run(QStringList{"--mode", "last", "--lines", "end", "--output", out()} + files).status,
             lw::cli::kExitDone);
    // Each listed run: its id, a time, its mode, how many files it touched, and "undone" once it
    // has been undone.
    const QRegularExpression line(QStringLiteral(
        "^(\\S+)  \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  (first|last)  2 files(  undone)?$"));
    QStringList runs = Run({"--runs"}).out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(runs.size(), 2);
    // runs[0] is the first run, since runs[1] turns out below to be the "last" one; its id is kept
    // so it can be undone by name.
    const QString first = line.match(runs[0]).captured(1);
    QVERIFY2(!first.isEmpty() && line.match(runs[1]).hasMatch(), qPrintable(runs.join(u'|')));

    Result r = Run({"--undo"});
    QCOMPARE(r.status, lw::cli::kExitDone);
    // Both files existed before the "last" run, so both are put back, and a.txt gets the first
    // run's "topa" again.
    QVERIFY2(r.out.endsWith(QStringLiteral("\n2 files: 2 put back\n")), qPrintable(r.out));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topa"));
    runs = Run({"--runs"}).out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(runs[1].endsWith(QStringLiteral("  last  2 files  undone")));

    // Undoing the first run by id: a.txt held "old a" before it and is put back, while b.txt did
    // not exist and is removed.
    r = Run({"--undo", first});
    QCOMPARE(r.status, lw::cli::kExitDone);
    QVERIFY2(r.out.endsWith(QStringLiteral("\n2 files: 1 put back, 1 removed\n")),
             qPrintable(r.out));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("old a"));
    QCOMPARE(FilesIn(out()), QStringList{QStringLiteral("a.txt")});

    // Both runs are undone, so a plain --undo has nothing left. Naming an undone run, in either
    // form, or an unknown id is refused too.
    r = Run({"--undo"});
    QCOMPARE(r.status, lw::cli::kExitBadInput);
    QCOMPARE(r.err, QStringLiteral("lineweft-batch: no run left to undo\n"));
    QCOMPARE(Run({"--undo=" + first}).status, lw::cli::kExitBadInput);
    QCOMPARE(Run({"--undo", "nosuch"}).status, lw::cli::kExitBadInput);

    // A journal that cannot be kept would fail every row: nothing is
    // written unless --no-undo says to run without it.
    WriteBytes(dir_->filePath(QStringLiteral("plain")), "a file, not a folder");
    lw::journal::SetJournalFolder(dir_->filePath(QStringLiteral("plain/journal")));
    WriteBytes(out(QStringLiteral("a.txt")), "old a");
    r = Run(run + files);
    QCOMPARE(r.status, lw::cli::kExitBadInput);
    QVERIFY2(r.err.endsWith(QStringLiteral("lineweft-batch: the undo journal cannot be kept; "
                                           "nothing was written (--no-undo runs without it)\n")),
             qPrintable(r.err));
    // out keeps only a.txt, with the bytes it had.
    QCOMPARE(FilesIn(out()), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("old a"));
    // With --no-undo the same run goes ahead.
    QCOMPARE(Run(run + QStringList{"--no-undo"} + files).status, lw::cli::kExitDone);
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topa"));
}

void TestCli::failingFileAmongGoodOnes() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("c.txt")), "c");
    // The missing file sits in the middle: the run goes on past it, and c.txt after it is still
    // written.
    const Result r =
        Run({"--mode", "first", "--lines", "top", "--output", out(), src(QStringLiteral("a.txt")),
             src(QStringLiteral("missing.txt")), src(QStringLiteral("c.txt"))});
    QCOMPARE(r.status, lw::cli::kExitFileFailed);
    // "Done." is printed even though a file failed; the status tells the failure.
    QCOMPARE(r.out, QStringLiteral("Done.\n"));
    // One line for the failure, as a shell tool has it.
    QCOMPARE(r.err, QStringLiteral("lineweft-batch: %1: %2\n")
                        .arg(src(QStringLiteral("missing.txt")), NotFoundReason()));
    QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "c.txt"}));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topa"));
    QCOMPARE(ReadBytes(out(QStringLiteral("c.txt"))), QByteArray("topc"));
}

void TestCli::folderWithExtension_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("a");       // what out/a.txt holds
    QTest::addColumn<QString>("notWritten"); // the a.txt whose result is refused
    const QStringList common{"--mode", "first", "--lines", "top", "--output", "{out}"};
    // What every row but one leaves in out: ~draft.txt is left out even by "--ext *", and d.txt
    // from tree/sub/deeper arrives flat.
    const QStringList txt{"a.txt", "c.txt", "d.txt"};
    // Rows come in command-line order; of two files named a.txt the first
    // one's result stays and the later one is not written.
    QTest::newRow("file, then folder")
        << common + QStringList{"{src}/single/a.txt", "--folder", "{src}/tree", "--ext", "txt"}
        << txt << QByteArray("topother a") << "tree/a.txt";
    // Here the folder comes first, so tree/a.txt ("a") is written and single/a.txt is refused. The
    // trailing slash in "{src}/tree/" and the "--ext=txt" form change nothing.
    QTest::newRow("folder, then file")
        << common + QStringList{"--folder", "{src}/tree/", "--ext=txt", "{src}/single/a.txt"} << txt
        << QByteArray("topa") << "single/a.txt";
    // "*" also takes skip.dat.
    QTest::newRow("every file") << common + QStringList{"--folder", "{src}/tree", "--ext", "*"}
                                << QStringList{"a.txt", "c.txt", "d.txt", "skip.dat"}
                                << QByteArray("topa") << QString();
    // tree/sub gets its own a.txt in this row only, so the first folder supplies a.txt, c.txt and
    // d.txt, and single/a.txt is refused.
    QTest::newRow("two folders") << common +
                                        QStringList{"--folder", "{src}/tree/sub", "--ext", "txt",
                                                    "--folder", "{src}/single",   "--ext", "txt"}
                                 << txt << QByteArray("topa") << "single/a.txt";
    // The forms a user types for the same extension.
    for (const char* typed : {"*.txt", ".txt", " txt "})
        QTest::addRow("ext '%s'", typed)
            << common + QStringList{"--folder", "{src}/tree", "--ext", QString::fromLatin1(typed)}
            << txt << QByteArray("topa") << QString();
}

void TestCli::folderWithExtension() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, files);
    QFETCH(QByteArray, a);
    QFETCH(QString, notWritten);
    WriteBytes(src(QStringLiteral("single/a.txt")), "other a");
    WriteBytes(src(QStringLiteral("tree/a.txt")), "a");
    WriteBytes(src(QStringLiteral("tree/skip.dat")), "s");
    WriteBytes(src(QStringLiteral("tree/~draft.txt")), "never");
    WriteBytes(src(QStringLiteral("tree/sub/c.txt")), "c");
    WriteBytes(src(QStringLiteral("tree/sub/deeper/d.txt")), "d");
    // Only this row adds tree/sub/a.txt, so every other row has a single a.txt under tree.
    if (QTest::currentDataTag() == QByteArray("two folders"))
        WriteBytes(src(QStringLiteral("tree/sub/a.txt")), "a");
    const Result r = Run(Expand(args, dir_->path()));
    // An empty notWritten means a clean run.
    if (notWritten.isEmpty()) {
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, lw::cli::kExitDone);
    } else {
        // The refusal names, in native form, the source whose result was not written.
        QVERIFY2(r.err.contains(QStringLiteral(": Not written: the result of ") + src(notWritten)),
                 qPrintable(r.err));
        QCOMPARE(r.status, lw::cli::kExitFileFailed);
    }
    QCOMPARE(FilesIn(out()), files);
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), a);
    // d.txt, two folders deep, reaches out in every row.
    QCOMPARE(ReadBytes(out(QStringLiteral("d.txt"))), QByteArray("topd"));
}

// Ctrl-C during a folder scan ends the scan at its next entry, and nothing
// it found is run.
void TestCli::interruptEndsAFolderScan() {
    WriteBytes(src(QStringLiteral("tree/a.txt")), "a");
    WriteBytes(src(QStringLiteral("tree/sub/c.txt")), "c");
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    lw::cli::CommandLineConsole console{outStream, errStream};
    // The flag is set before the run starts, so the scan ends at the first entry it meets; no
    // signal is sent and no timing is involved.
    const std::atomic<bool> interrupted{true};
    // The console is built here rather than through Run, which has no way to pass the flag.
    console.interrupted = &interrupted;
    const int status =
        lw::cli::RunCommandLine(Expand({"--mode", "first", "--lines", "top", "--output", "{out}",
                                        "--folder", "{src}/tree", "--ext", "*"},
                                       dir_->path()),
                                console);
    errStream.flush();
    QCOMPARE(status, lw::cli::kExitInterrupted);
    QVERIFY2(errText.endsWith(QStringLiteral("lineweft-batch: interrupted\n")),
             qPrintable(errText));
    // Nothing found before the interruption was run.
    QCOMPARE(FilesIn(out()), QStringList());
}

void TestCli::progressLineOnATerminal() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("a-rather-long-file-name.txt")), "b");
    const QStringList args{"--mode",
                           "first",
                           "--lines",
                           "top",
                           "--output",
                           out(),
                           src(QStringLiteral("a.txt")),
                           src(QStringLiteral("missing.txt")),
                           src(QStringLiteral("a-rather-long-file-name.txt"))};
    // A terminal 30 columns wide, so the progress line is on and long names are cut.
    const Result r = Run(args, true, 30);
    QCOMPARE(r.status, lw::cli::kExitFileFailed);
    QCOMPARE(r.out, QStringLiteral("Done.\n"));
    // Each line replaces the one before; a report first clears it, and the
    // line is gone at the end. Names too long for the terminal are cut. The
    // part done is of all the listed bytes: a file that is not there has none.
    const QString erase = QStringLiteral("\r\x1b[K");
    // a.txt and the long name hold one byte each and missing.txt none, so 2 bytes are listed. The
    // line shows 0% before a.txt, 50% (1 of 2) once a.txt is done, and still 50% at the long name,
    // since the missing file added nothing.
    QVERIFY2(r.err.startsWith(erase + QStringLiteral("  0% Processing: a.txt") + erase +
                              QStringLiteral(" 50% Processing: missing.txt") + erase +
                              QStringLiteral("lineweft-batch: ") +
                              src(QStringLiteral("missing.txt"))),
             qPrintable(r.err));
    // " 50% Processing: " is 17 characters; with "a-rather-lo" (11) and the ellipsis, the line is
    // 29, one less than the 30 columns.
    QVERIFY2(r.err.endsWith(QStringLiteral("\n") + erase +
                            QStringLiteral(" 50% Processing: a-rather-lo\u2026") + erase),
             qPrintable(r.err));
}

void TestCli::wordAndCase_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("match");
    QTest::addColumn<QByteArray>("expected");
    // X "needle" in "a needle, needles, a NEEDLE": by default every occurrence gets "!", including
    // the one inside "needles" and the one in capitals.
    QTest::newRow("neither") << QStringList() << "text"
                             << QByteArray("a needle!, needle!s, a NEEDLE!\n");
    // --word skips the occurrence inside "needles".
    QTest::newRow("--word") << QStringList{"--word"} << "word"
                            << QByteArray("a needle!, needles, a NEEDLE!\n");
    // --case skips "NEEDLE".
    QTest::newRow("--case") << QStringList{"--case"} << "case"
                            << QByteArray("a needle!, needle!s, a NEEDLE\n");
    // With both, only the first occurrence gets the line.
    QTest::newRow("--word --case") << QStringList{"--word", "--case"} << "word+case"
                                   << QByteArray("a needle!, needles, a NEEDLE\n");
}

// --word and --case reach the run, and the report names the matching.
void TestCli::wordAndCase() {
    QFETCH(QStringList, options);
    QFETCH(QString, match);
    QFETCH(QByteArray, expected);
    WriteBytes(src(QStringLiteral("a.txt")), "a needle, needles, a NEEDLE\n");
    const Result r = Run(QStringList{"--mode", "after", "--x", "needle", "--lines", "!", "--output",
                                     out(), "--report", "-", src(QStringLiteral("a.txt"))} +
                         options);
    QCOMPARE(r.status, lw::cli::kExitDone);
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), expected);
    // "--report -" puts the report on standard output: one row for the one file.
    const QList<QJsonObject> rows = JsonLines(r.out.toUtf8());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value(QLatin1String("match")).toString(), match);
    QCOMPARE(rows[0].value(QLatin1String("mode")).toString(), QStringLiteral("after"));
}

void TestCli::reportAsJsonLines_data() {
    QTest::addColumn<bool>("toStandardOutput");
    QTest::newRow("to a file") << false;
    QTest::newRow("to standard output") << true;
}

// A changed, an unchanged and a failing file: one JSON object each.
void TestCli::reportAsJsonLines() {
    QFETCH(bool, toStandardOutput);
#ifdef Q_OS_WIN
    // No Windows name holds a '"'; the backslashes of its path are escaped
    // in the report all the same.
    const QString quoted = QStringLiteral("b 'quoted'.txt");
#else
    // A double quote in the name must come back escaped in the report and be read back as the same
    // path.
    const QString quoted = QStringLiteral("b \"quoted\".txt");
#endif
    // Two occurrences of needle, whatever their case, hence two insertions; the file's breaks are
    // CRLF.
    WriteBytes(src(QStringLiteral("a.txt")), "a needle, a NEEDLE\r\n");
    // The second file has no needle, so it is copied unchanged, and its bytes are reported as
    // windows-1252.
    WriteBytes(src(quoted), "caf\xE9\n");
    const QString report = path(QStringLiteral("report.jsonl"));
    const Result r =
        Run({"--mode", "after", "--lines", "!", "--x", "needle", "--output", out(), "--report",
             toStandardOutput ? QStringLiteral("-") : report, src(QStringLiteral("a.txt")),
             src(quoted), src(QStringLiteral("missing.txt"))});
    QCOMPARE(r.status, lw::cli::kExitFileFailed);
    // Standard output then holds the report alone.
    QCOMPARE(toStandardOutput ? r.err.contains(QStringLiteral("Done.\n")) : r.out == "Done.\n",
             true);
    const QList<QJsonObject> rows =
        JsonLines(toStandardOutput ? r.out.toUtf8() : ReadBytes(report));
    // One row per listed file, in the order listed.
    QCOMPARE(rows.size(), 3);
    const auto field = [&](int row, const char* name) {
        return rows[row].value(QLatin1String(name));
    };
    QCOMPARE(field(0, "source").toString(), src(QStringLiteral("a.txt")));
    QCOMPARE(field(0, "output").toString(), out(QStringLiteral("a.txt")));
    QCOMPARE(field(0, "status").toString(), QStringLiteral("changed"));
    QCOMPARE(field(0, "insertions").toInt(), 2);
    QCOMPARE(field(0, "encoding").toString(), QStringLiteral("utf-8"));
    QCOMPARE(field(0, "lineBreak").toString(), QStringLiteral("crlf"));
    QVERIFY(field(0, "error").isNull());
    QVERIFY(field(0, "errorCode").isNull());
    QCOMPARE(field(1, "source").toString(), src(quoted));
    QCOMPARE(field(1, "status").toString(), QStringLiteral("unchanged"));
    QCOMPARE(field(1, "encoding").toString(), QStringLiteral("windows-1252"));
    QCOMPARE(field(1, "lineBreak").toString(), QStringLiteral("lf"));
    QCOMPARE(field(2, "status").toString(), QStringLiteral("failed"));
    QCOMPARE(field(2, "encoding").toString(), QStringLiteral("unknown"));
    QCOMPARE(field(2, "error").toString(),
             src(QStringLiteral("missing.txt")) + QStringLiteral(": ") + NotFoundReason());
    QCOMPARE(field(2, "errorCode").toString(), QStringLiteral("not-found"));
    // The failure also gets its usual line on standard error, with the same text as the row's
    // error.
    QVERIFY(r.err.contains(QStringLiteral("lineweft-batch: ") + field(2, "error").toString() +
                           QLatin1Char('\n')));
}

// Nothing in the output folder changes, and the outcomes are those of the real
// run that follows.
void TestCli::dryRunWritesNothing() {
    WriteBytes(src(QStringLiteral("a.txt")), "a needle\n");
    WriteBytes(src(QStringLiteral("b.txt")), "nothing\n");
    // Existing outputs, one the run would replace and one it has no part in, must both stay as
    // they are, bytes and time of change alike.
    WriteBytes(out(QStringLiteral("a.txt")), "older a\n");
    WriteBytes(out(QStringLiteral("other.txt")), "other\n");
    const QStringList before = Snapshot(out());
    QStringList args{"--mode",
                     "after",
                     "--lines",
                     "!",
                     "--x",
                     "needle",
                     "--output",
                     out(),
                     src(QStringLiteral("a.txt")),
                     src(QStringLiteral("b.txt")),
                     src(QStringLiteral("missing.txt"))};
    const Result dry = Run(QStringList(args) << "--dry-run"
                                             << "--report" << path(QStringLiteral("dry.jsonl")));
    QCOMPARE(Snapshot(out()), before);
    QCOMPARE(dry.status, lw::cli::kExitFileFailed);
    const QStringList lines = dry.out.split(u'\n', Qt::SkipEmptyParts);
    // Three lines, one per file, then the summary.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Changed: %1 -> %2 (1 insertion, UTF-8, LF)")
                           .arg(src(QStringLiteral("a.txt")), out(QStringLiteral("a.txt"))));
    QCOMPARE(lines[1], QStringLiteral("X not found, copied unchanged: %1 -> %2 (UTF-8, LF)")
                           .arg(src(QStringLiteral("b.txt")), out(QStringLiteral("b.txt"))));
    // Only the start is checked, since the line may carry more after the reason.
    QVERIFY2(lines[2].startsWith(QStringLiteral("Failed: %1: %1: %2")
                                     .arg(src(QStringLiteral("missing.txt")), NotFoundReason())),
             qPrintable(lines[2]));
    QCOMPARE(lines[3], QStringLiteral("3 files: 1 changed, 1 without X, 1 failed"));

    // The same arguments for real; the two reports must match row for row, so the dry run
    // foretells each outcome.
    const Result real = Run(QStringList(args) << "--report" << path(QStringLiteral("real.jsonl")));
    QCOMPARE(real.status, dry.status);
    QCOMPARE(JsonLines(ReadBytes(path(QStringLiteral("real.jsonl")))),
             JsonLines(ReadBytes(path(QStringLiteral("dry.jsonl")))));
    // Only the real run writes.
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("a needle!\n"));
}

// --check names the files that would change and answers by its status;
// nothing is written, no journal kept, and the files are looked at where
// they stand, names met twice in the tree included.
void TestCli::checkWritesNothing() {
    WriteBytes(src(QStringLiteral("a.txt")), "# Licence: MIT\nalready\n");
    WriteBytes(src(QStringLiteral("b.txt")), "missing\n");
    WriteBytes(src(QStringLiteral("sub/b.txt")), "missing too\r\n");
    // With --once in first mode, a.txt already starts with the line and needs nothing, while b.txt
    // and sub/b.txt would both get it. Since --check looks at files where they stand, the two
    // b.txt names do not clash.
    const QStringList check{"--check",  "--once",
                            "--mode",   "first",
                            "--lines",  "# Licence: MIT",
                            "--folder", path(QStringLiteral("src")),
                            "--ext",    "txt"};
    // The whole temporary folder, journal included, so a write anywhere shows.
    const QStringList before = Snapshot(path(QString()));
    Result r = Run(check);
    QCOMPARE(r.status, lw::cli::kExitWouldChange);
    QCOMPARE(r.err, QString());
    // The order in which files are named is not pinned, so they are sorted first.
    QStringList named = r.out.split(u'\n', Qt::SkipEmptyParts);
    named.sort();
    QCOMPARE(named,
             QStringList({src(QStringLiteral("b.txt")) + QStringLiteral(": 1 insertion"),
                          src(QStringLiteral("sub/b.txt")) + QStringLiteral(": 1 insertion")}));
    QCOMPARE(Snapshot(path(QString())), before);
    QCOMPARE(Run({"--runs"}).out, QString());

    // With --diff the change itself.
    r = Run(QStringList(check) << "--diff");
    QCOMPARE(r.status, lw::cli::kExitWouldChange);
    // The inserted line carries the CRLF of sub/b.txt and is followed by that file's first line as
    // context.
    QVERIFY2(r.out.contains(QStringLiteral("+# Licence: MIT\r\n missing too")), qPrintable(r.out));
    QCOMPARE(Snapshot(path(QString())), before);

    // Put in where missing, each file where it stands, as often as it is
    // run; then checked again: nothing would change.
    QStringList add = check;
    // --check is swapped for --in-place at the same position, so the rest of the options stay as
    // they are.
    add.replace(0, QStringLiteral("--in-place"));
    QCOMPARE(Run(add).status, lw::cli::kExitDone);
    const QStringList added = Snapshot(path(QStringLiteral("src")));
    QCOMPARE(ReadBytes(src(QStringLiteral("sub/b.txt"))),
             QByteArray("# Licence: MIT\r\nmissing too\r\n"));
    // A second run finds the line in both files and writes nothing: the snapshot, times included,
    // is unchanged.
    QCOMPARE(Run(add).status, lw::cli::kExitDone);
    QCOMPARE(Snapshot(path(QStringLiteral("src"))), added);
    // Only the first in-place run is listed as changing two files.
    QCOMPARE(Run({"--runs"}).out.count(QStringLiteral("  first  2 files")), 1);
    // --in-place refuses --output.
    QCOMPARE(Run(QStringList(add) << "--output" << out()).status, lw::cli::kExitBadInput);
    r = Run(check);
    // Now nothing would change, and no file is named.
    QCOMPARE(r.status, lw::cli::kExitDone);
    QCOMPARE(r.out, QString());
    // Without --once every file would change; a file that cannot be read
    // leaves the answer open.
    QStringList everywhere = check;
    everywhere.removeAll(QStringLiteral("--once"));
    QCOMPARE(Run(everywhere).status, lw::cli::kExitWouldChange);
    // A named file that is not there makes the answer a bad input, neither done nor would change.
    r = Run(QStringList(check) << src(QStringLiteral("gone.txt")));
    QCOMPARE(r.status, lw::cli::kExitBadInput);
    QVERIFY2(r.err.contains(QStringLiteral("gone.txt")), qPrintable(r.err));
    // No files at all is refused as well.
    QCOMPARE(Run({"--check", "--mode", "first", "--lines", "x"}).status, lw::cli::kExitBadInput);
}

// Files whose lines were there already: "present" in the report and
// "already there" in the summary, only when there are any.
void TestCli::onceTellsWhatWasThere() {
    // a.txt already has "; extra" right after its needle, so --once finds the lines present; b.txt
    // lacks them.
    WriteBytes(src(QStringLiteral("a.txt")), "a needle; extra\n");
    WriteBytes(src(QStringLiteral("b.txt")), "a needle\n");
    const QStringList args{"--mode",
                           "after",
                           "--x",
                           "needle",
                           "--lines",
                           "; extra",
                           "--output",
                           out(),
                           "--once",
                           "--dry-run",
                           "--report",
                           "-",
                           src(QStringLiteral("a.txt")),
                           src(QStringLiteral("b.txt"))};
    Result r = Run(args);
    // Lines that are already there are no failure.
    QCOMPARE(r.status, lw::cli::kExitDone);
    const QList<QJsonObject> rows = JsonLines(r.out.toUtf8());
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].value(QStringLiteral("status")).toString(), QStringLiteral("present"));
    QCOMPARE(rows[0].value(QStringLiteral("insertions")).toInt(), 0);
    QCOMPARE(rows[1].value(QStringLiteral("status")).toString(), QStringLiteral("changed"));
    // With the report on standard output, each file's line and the summary go to standard error.
    QVERIFY2(
        r.err.startsWith(QStringLiteral("Already there, left as it was: %1 -> %2 (UTF-8, LF)\n")
                             .arg(src(QStringLiteral("a.txt")), out(QStringLiteral("a.txt")))),
        qPrintable(r.err));
    // Unlike the summary in dryRunWritesNothing, this one counts "already there", since one file
    // is.
    QVERIFY2(r.err.endsWith(
                 QStringLiteral("2 files: 1 changed, 0 without X, 1 already there, 0 failed\n")),
             qPrintable(r.err));
}

void TestCli::summaryOnATerminal() {
    WriteBytes(src(QStringLiteral("a.txt")), "a\n");
    Result result;
    // Built by hand because Run has no way to set outTerminal; this local out stream hides the
    // member out(), hence this->out() below.
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    lw::cli::CommandLineConsole console{out, err};
    console.outTerminal = true;
    result.status = lw::cli::RunCommandLine({"--mode", "first", "--lines", "top", "--output",
                                             this->out(), src(QStringLiteral("a.txt"))},
                                            console);
    out.flush();
    QCOMPARE(result.status, lw::cli::kExitDone);
    // With standard output on a terminal, a summary line follows "Done.".
    QCOMPARE(result.out,
             QStringLiteral("Done.\n1 file: 1 changed, 0 copied unchanged, 0 failed\n"));
}

void TestCli::sameBytesAsTheWindow_data() {
    // mode indexes both the window's Combo1 and the list of mode words in sameBytesAsTheWindow, so
    // the two must keep the same order.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("x");
    QTest::newRow("after X") << 0 << QStringLiteral("Zeile \u00e4[newline]two") << "needle";
    // The lines hold a real line break, and X a typed [newline].
    QTest::newRow("before X, X with a break")
        << 1 << QStringLiteral("one\ntwo") << QStringLiteral("needle[newline]");
    QTest::newRow("first line") << 2 << QStringLiteral("short") << QString();
    QTest::newRow("last line, a character a code page lacks")
        << 3 << QStringLiteral("\u0142 and [newline]more") << QString();
}

void TestCli::sameBytesAsTheWindow() {
    QFETCH(int, mode);
    QFETCH(QString, lines);
    QFETCH(QString, x);
    WindowFixture fx;
    // Called before start, so whatever it clears cannot affect the window as it starts.
    WindowFixture::clearSettings();
    fx.start();
    // Includes a file with no match and an empty one, so copies are compared as well as changed
    // files; the utf16.txt bytes are given with their size because they hold NULs.
    const QList<QPair<QString, QByteArray>> inputs{
        {"crlf.txt", "alpha Needle beta\r\nneedle\r\n"},
        {"lf.txt", "x NEEDLE\ny\n"},
        {"utf16.txt", QByteArray("\xFF\xFEn\0e\0e\0d\0l\0e\0 \0\xFC\0\r\0\n\0", 20)},
        {"latin.txt", "caf\xE9 needle\n"},
        {"none.txt", "no match here"},
        {"empty.txt", ""},
    };
    QStringList args{"--mode",   QStringList{"after", "before", "first", "last"}[mode],
                     "--lines",  lines,
                     "--output", fx.path(QStringLiteral("cli"))};
    if (!x.isEmpty())
        args << QStringLiteral("--x") << x;
    // Each input goes into the window's list and onto the command line in the same order.
    for (const auto& [name, bytes] : inputs) {
        WriteBytes(fx.path(QStringLiteral("src/") + name), bytes);
        lw::filelist::AddRow(fx.ui().ListView1, fx.path(QStringLiteral("src/") + name));
        args << fx.path(QStringLiteral("src/") + name);
    }
    QDir().mkpath(fx.path(QStringLiteral("win")));
    QDir().mkpath(fx.path(QStringLiteral("cli")));
    // The window gets the same mode, lines, X and output folder as the command, but writes into
    // win while the command writes into cli.
    fx.ui().Combo1->setCurrentIndex(mode);
    fx.ui().Text1->setPlainText(lines);
    fx.ui().Text2->setPlainText(x);
    fx.ui().Text3->setText(fx.path(QStringLiteral("win")));
    fx.dialogs.messages.clear();
    fx.ui().PushButton2->click();
    // The window must say "Done." and nothing else; its per-file reports are counted below.
    QCOMPARE(fx.dialogs.messages, QStringList{QStringLiteral("Done.")});

    const Result r = Run(args);
    QCOMPARE(r.out, QStringLiteral("Done.\n"));
    // The command fails a file exactly when the window reported one, and gives one error line per
    // report.
    QCOMPARE(r.status,
             fx.dialogs.reports.isEmpty() ? lw::cli::kExitDone : lw::cli::kExitFileFailed);
    QVERIFY2(r.err.count(QStringLiteral("lineweft-batch: ")) == fx.dialogs.reports.size(),
             qPrintable(r.err + QStringLiteral("\n-- the window's reports:\n") +
                        fx.dialogs.reports.join(QLatin1Char('\n'))));
    const QStringList files = FilesIn(fx.path(QStringLiteral("win")));
    // Every input has a result in win, and cli holds the same names with the same bytes.
    QCOMPARE(files.size(), inputs.size());
    QCOMPARE(FilesIn(fx.path(QStringLiteral("cli"))), files);
    for (const QString& name : files)
        QCOMPARE(ReadBytes(fx.path(QStringLiteral("cli/") + name)),
                 ReadBytes(fx.path(QStringLiteral("win/") + name)));
}

void TestCli::theExecutable() {
    WriteBytes(src(QStringLiteral("a.txt")), "a needle");
    QProcess process;
    // The built program, run as a user would run it, with its journal kept where init's
    // environment variable points.
    process.start(QStringLiteral(LINEWEFT_BATCH_EXE),
                  {"--mode", "after", "--lines", "L", "--x", "NEEDLE", "--output", out(),
                   src(QStringLiteral("a.txt"))});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    // ConsoleLineEnd gives the line end this platform's console writes.
    QCOMPARE(process.readAllStandardOutput(), "Done." + ConsoleLineEnd().toLatin1());
    QCOMPARE(process.exitCode(), 0);
    // X "NEEDLE" matches "needle" whatever its case; the file has no final break, so "L" follows
    // directly.
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("a needleL"));

    // No lines and no files: refused with status 2 and a single line on standard error.
    process.start(QStringLiteral(LINEWEFT_BATCH_EXE), {"--mode", "after", "--output", out()});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(),
             QByteArray("lineweft-batch: no files to work on (name files, a --folder or a "
                        "--files-from list)") +
                 ConsoleLineEnd().toLatin1());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.exitCode(), 2);
}

// Two listed files of one name, the listed files as output, the matched
// text, binary files and names that are not valid UTF-8.
void TestCli::leavesWhatItWasNotAskedToChange_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");     // what standard error says; empty: nothing
    QTest::addColumn<QStringList>("files"); // "path=bytes" below {root} afterwards
    const QStringList after{"--mode", "after", "--x", "needle", "--lines", "!"};
    // The image's expected bytes, in the same escaped form as the files column, for the rows where
    // it must stay as it was.
    const QString png = QStringLiteral("src/img.png=\\x89PNG\\x00 needle");
    // The scan meets src/h.txt first, so its result is written and that of sub/h.txt is refused,
    // and that source is left as it was.
    QTest::newRow("two files of one name")
        << after + QStringList{"--output", "{out}", "--folder", "{src}", "--ext", "txt"} << 1
        << "lineweft-batch: {out}/h.txt: Not written: the result of {src}/sub/h.txt would "
           "replace that of {src}/h.txt, written under this name earlier in this run\n"
        << QStringList{"out/h.txt=one NEEDLE!\\n", "src/sub/h.txt=sub Needle\\n"};
    // With the scanned folder as output, src/h.txt changes where it stands, and the result of
    // sub/h.txt, which would overwrite it, is refused.
    QTest::newRow("the scanned folder as output")
        << after + QStringList{"--output", "{src}", "--folder", "{src}", "--ext", "txt"} << 1
        << "lineweft-batch: {src}/h.txt: Not written: the result of {src}/sub/h.txt would "
           "replace that of {src}/h.txt, written under this name earlier in this run\n"
        << QStringList{"src/h.txt=one NEEDLE!\\n", "src/sub/h.txt=sub Needle\\n"};
    // sub/h.txt comes first, but its result would land on src/h.txt, which is in the list too, so
    // it is refused; src/h.txt is then changed itself.
    QTest::newRow("onto another listed file")
        << after + QStringList{"--output", "{src}", "{src}/sub/h.txt", "{src}/h.txt"} << 1
        << "lineweft-batch: {src}/h.txt: Not written: the result of {src}/sub/h.txt would "
           "replace {src}/h.txt, which is in the list too\n"
        << QStringList{"src/h.txt=one NEEDLE!\\n", "src/sub/h.txt=sub Needle\\n"};
    // A binary file is copied as it is, even though it holds X.
    QTest::newRow("binary, copied as it is")
        << after + QStringList{"--output", "{out}", "{src}/img.png"} << 0 << QString()
        << QStringList{png, "out/img.png=\\x89PNG\\x00 needle"};
    // In place, the binary file is left untouched.
    QTest::newRow("binary, in place") << after + QStringList{"--output", "{src}", "{src}/img.png"}
                                      << 0 << QString() << QStringList{png};
    // --text treats the binary file as text, so "!" follows the needle.
    QTest::newRow("binary as text")
        << after + QStringList{"--text", "--output", "{out}", "{src}/img.png"} << 0 << QString()
        << QStringList{png, "out/img.png=\\x89PNG\\x00 needle!"};
    // The name holding a byte that is not UTF-8 is left out and reported, and b.txt beside it is
    // still changed.
    QTest::newRow("a scanned name not valid UTF-8")
        << after + QStringList{"--output", "{out}", "--folder", "{root}/odd", "--ext", "txt"} << 1
        << "lineweft-batch: {root}/odd/a\\xFF.txt: The name is not valid UTF-8, so no file can "
           "be opened by it here (its odd bytes are shown as \\xNN); it was left out\n"
        << QStringList{"out/b.txt=b needle!"};
}

void TestCli::leavesWhatItWasNotAskedToChange() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(QStringList, files);
#ifndef Q_OS_UNIX
    if (qstrcmp(QTest::currentDataTag(), "a scanned name not valid UTF-8") == 0)
        QSKIP("Windows file names are UTF-16: none is made of bytes that are not UTF-8");
#endif
    WriteBytes(src(QStringLiteral("h.txt")), "one NEEDLE\n");
    WriteBytes(src(QStringLiteral("sub/h.txt")), "sub Needle\n");
    WriteBytes(src(QStringLiteral("img.png")), QByteArray("\x89PNG\0 needle", 12));
    WriteBytes(path(QStringLiteral("odd/b.txt")), "b needle");
#ifdef Q_OS_UNIX
    // The name is built from bytes, since a QString path could not hold a byte that is not valid
    // UTF-8.
    const QByteArray odd = QFile::encodeName(path(QStringLiteral("odd/a"))) + "\xFF.txt";
    // An empty file is enough: the scan only has to meet the name.
    const int fd = ::open(odd.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    // Qt could not remove it with the folder.
    const auto removeOdd = qScopeGuard([&] { ::unlink(odd.constData()); });
#endif

    const Result r = Run(Expand(args, dir_->path()));
    QCOMPARE(r.err, Said(error, dir_->path()));
    QCOMPARE(r.status, status);
    for (const QString& file : files) {
        // Each entry splits at its first '=' into a path below root and the expected bytes.
        const qsizetype eq = file.indexOf(u'=');
        QByteArray bytes = file.mid(eq + 1).toLatin1();
        // Turns the three escapes the rows use back into bytes.
        bytes.replace("\\n", "\n").replace("\\x89", "\x89").replace("\\x00", QByteArray(1, '\0'));
        QCOMPARE(ReadBytes(path(file.left(eq))), bytes);
    }
}

// A report onto a device or a pipe is written there, and the device or the
// pipe stays what it was.
void TestCli::reportToADeviceOrAPipe() {
#ifndef Q_OS_UNIX
    QSKIP("/dev/null and named pipes made by mkfifo are POSIX");
#else
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    const QStringList args{
        "--mode",  "first", "--lines", "L", "--output", out(), src(QStringLiteral("a.txt")),
        "--report"};
    Result r = Run(args + QStringList{"/dev/null"});
    QCOMPARE(r.status, lw::cli::kExitDone);
    struct stat st {};
    // /dev/null is still a character device, so the run wrote through it rather than replacing it.
    QVERIFY(::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode));

    const QByteArray fifo = QFile::encodeName(path(QStringLiteral("fifo")));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    QByteArray read;
    // Opening a named pipe blocks until its other end opens too, so the report can only be written
    // while this thread reads it; the thread is joined after the run.
    std::thread reader([&] {
        QFile pipe(QFile::decodeName(fifo));
        if (pipe.open(QIODevice::ReadOnly))
            read = pipe.readAll();
    });
    r = Run(args + QStringList{QFile::decodeName(fifo)});
    reader.join();
    QCOMPARE(r.status, lw::cli::kExitDone);
    // The whole report came through the pipe, from the first row's start to the last row's break.
    QVERIFY2(read.startsWith("{\"") && read.endsWith("}\n"), read.constData());
    // lstat looks at the name itself, so this shows the pipe was not replaced by a file.
    QVERIFY(::lstat(fifo.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
#endif
}

// A file named on the command line whose name is not valid UTF-8 is said to
// be so, not "No such file or directory".
void TestCli::namedFileThatIsNotUtf8() {
#ifndef Q_OS_UNIX
    QSKIP("Windows file names are UTF-16: none is made of bytes that are not UTF-8");
#else
    // The file is made from bytes, as in leavesWhatItWasNotAskedToChange.
    const QByteArray odd = QFile::encodeName(src(QStringLiteral("a"))) + "\xFF.txt";
    const int fd = ::open(odd.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    const auto removeOdd = qScopeGuard([&] { ::unlink(odd.constData()); });
    WriteBytes(src(QStringLiteral("b.txt")), "b");
    QProcess process;
    // QProcess arguments are QStrings and cannot carry the byte, so a shell builds the name:
    // printf turns the octal escape in $2 into the raw byte. $0 is the program, and $1 and $3 are
    // the output folder and b.txt.
    process.start(
        QStringLiteral("/bin/sh"),
        {"-c", "exec \"$0\" --mode first --lines L --output \"$1\" \"$(printf \"$2\")\" \"$3\"",
         QStringLiteral(LINEWEFT_BATCH_EXE), out(),
         src(QStringLiteral("a")) + QStringLiteral("\\377.txt"), src(QStringLiteral("b.txt"))});
    QVERIFY(process.waitForFinished(30000));
    // The message shows the odd byte as \xFF and says nothing of a missing file.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("lineweft-batch: %1\\xFF.txt: The name is not valid UTF-8, so no file "
                            "can be opened by it here (its odd bytes are shown as \\xNN); it was "
                            "left out\n")
                 .arg(src(QStringLiteral("a"))));
    // The run goes on past it: b.txt is written, and the status says a file failed.
    QCOMPARE(process.exitCode(), lw::cli::kExitFileFailed);
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("Lb"));
#endif
}

void TestCli::diffAppliedByPatch_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::addColumn<bool>("finalBreak");
    // Each mode with CRLF, with LF, and with CRLF but no final break.
    for (const char* mode : {"after", "before", "first", "last"}) {
        QTest::addRow("%s, CR LF", mode) << QString::fromLatin1(mode) << QByteArray("\r\n") << true;
        QTest::addRow("%s, LF", mode) << QString::fromLatin1(mode) << QByteArray("\n") << true;
        QTest::addRow("%s, no final break", mode)
            << QString::fromLatin1(mode) << QByteArray("\r\n") << false;
    }
}

// The diff of a run, applied to the listed file by GNU patch, gives the
// run's output byte for byte; a dry run prints the same diff.
void TestCli::diffAppliedByPatch() {
    QFETCH(QString, mode);
    QFETCH(QByteArray, lineBreak);
    QFETCH(bool, finalBreak);
    // X at the start, in the middle and at the end of lines, near the first
    // line and far from it, so that hunks meet and part.
    QByteArrayList lines{
        "needle one", "two",    "three needle four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven",     "twelve", "thirteen needle"};
    // Twelve lines with X in the first, third and last, joined by the row's line break.
    QByteArray original = lines.join(lineBreak);
    if (finalBreak)
        original += lineBreak;
    WriteBytes(src(QStringLiteral("a.txt")), original);
    QStringList args{QStringLiteral("--mode"),   mode,
                     QStringLiteral("--lines"),  QStringLiteral("Line 1[newline]Line 2"),
                     QStringLiteral("--output"), out(),
                     QStringLiteral("--diff"),   src(QStringLiteral("a.txt"))};
    // Only after and before take X; first and last refuse it.
    if (mode == QLatin1String("after") || mode == QLatin1String("before"))
        args << QStringLiteral("--x") << QStringLiteral("NEEDLE");
    QBuffer dry;
    dry.open(QIODevice::WriteOnly);
    // The dry run's diff goes to the byte device, so its text output stays empty and nothing is
    // written to out.
    const Result preview = Run(args + QStringList{QStringLiteral("--dry-run")}, false, 0, {}, &dry);
    QCOMPARE(preview.status, lw::cli::kExitDone);
    QCOMPARE(preview.out, QString());
    QVERIFY(FilesIn(out()).isEmpty());
    QBuffer diff;
    diff.open(QIODevice::WriteOnly);
    const Result run = Run(args, false, 0, {}, &diff);
    QCOMPARE(run.status, lw::cli::kExitDone);
    // With the diff on the byte device, "Done." goes to standard error.
    QCOMPARE(run.err, QStringLiteral("Done.\n"));
    // The diff of the real run equals the dry run's, byte for byte.
    QCOMPARE(diff.data(), dry.data());
    // The header names the source path in its file-system bytes.
    QVERIFY(diff.data().startsWith("--- " + QFile::encodeName(src(QStringLiteral("a.txt")))));
#ifndef Q_OS_UNIX
    QSKIP("the diff matches the dry run's; GNU patch, which applies it, is not on Windows");
#endif

    // The patch is applied to a copy of the original, named on the command line so the path in the
    // header is not used; the copy must then equal the run's output.
    const QString copy = path(QStringLiteral("copy.txt"));
    WriteBytes(copy, original);
    WriteBytes(path(QStringLiteral("a.diff")), diff.data());
    QProcess patch;
    patch.start(QStringLiteral("patch"), {QStringLiteral("--binary"), QStringLiteral("--quiet"),
                                          copy, path(QStringLiteral("a.diff"))});
    QVERIFY(patch.waitForFinished(30000));
    QCOMPARE(patch.readAllStandardError(), QByteArray());
    QCOMPARE(patch.exitCode(), 0);
    QCOMPARE(ReadBytes(copy), ReadBytes(out(QStringLiteral("a.txt"))));
}

// QTEST_MAIN supplies main and runs the slots; the moc include is needed because TestCli, declared
// in this file, uses Q_OBJECT.
QTEST_MAIN(TestCli)
#include "tst_cli.moc"
