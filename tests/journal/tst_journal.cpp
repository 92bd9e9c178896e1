// The undo journal: a run is put back from it, file by file, where each
// output still holds what the run wrote, whether the run ended well, was
// killed half-way or ran in another process.

#include "FakeBatchHost.h"
#include "FileFacts.h"
#include "TestFiles.h"
#include "journal/Journal.h"
#include "journal/Undo.h"
#include "output/Faults.h"
#include "output/OutputFolder.h"

#include <QDirIterator>
#include <QProcess>
#include <QTest>

using namespace lw::journal;
using lw::output::KillPoint;
using lw::output::RunKeeper;

namespace {

// A host with the journal a run keeps, as both programs' runs do.
class JournalHost : public FakeHost {
public:
    // Made by the caller before run is called; with neither this nor a keeper set, the run is
    // handed a null journal.
    std::unique_ptr<RunJournal> journal;
    RunKeeper* keeper = nullptr; // in place of the journal, where set
    void run(lw::engine::EngineOptions options = {}) {
        // The keeper, where set, takes the run's record in place of the owned journal, and the
        // options reach RunFake unchanged.
        RunFake(*this, std::move(options), keeper ? keeper : journal.get());
    }
};

// A run after "needle" of `files` into `output`, in this process.
void Run(const QStringList& files, const QString& output, Limits limits = {}) {
    JournalHost host;
    host.rows = files;
    host.currentMode = lw::engine::InsertionMode::AfterX;
    host.lines = QStringLiteral("L");
    host.x = QStringLiteral("needle");
    host.output = output;
    // The journal exists before the run starts. It is built from the mode, the byte count
    // BytesToReplace gives for these files in this output, and the limits on how many runs and
    // bytes the journal keeps.
    host.journal =
        std::make_unique<RunJournal>(host.currentMode, BytesToReplace(output, files), limits);
    // Runs in this process, so a kill point armed by ChildWork fires here, inside the child.
    host.run();
}

// What a child process does, all told by its arguments: with the journal
// in the folder given, the kill point armed, a run of files into an output
// ("run", output, files...) or the undo of a run ("undo", id).
void ChildWork(const QStringList& arguments) {
    // Arguments by place: 0 the journal folder, 1 the kill point as a number, 2 how many times the
    // point passes before the kill, 3 "run" or "undo", 4 the output or the run's id, and from 5 on
    // the files. The folder is set first, so the work below reads and writes the test's journal.
    SetJournalFolder(arguments.value(0));
    lw::output::ArmKill(KillPoint(arguments.value(1).toInt()), arguments.value(2).toInt());
    // Any word but "run" undoes the run whose id is in place 4.
    if (arguments.value(3) == QLatin1String("run"))
        Run(arguments.mid(5), arguments.value(4));
    else
        UndoRun(arguments.value(4));
}

// Ends as a kill at `point` would (137), or on its own (its status).
int RunKilled(KillPoint point, int after, const QString& output, const QStringList& files) {
    // The parent's journal folder goes first, so the child works in the same journal. With a count
    // of 1 and the row-written point, the first row is recorded and the kill comes at the second.
    return InChild(ChildWork, QStringList{JournalFolder(), QString::number(int(point)),
                                          QString::number(after), QStringLiteral("run"), output} +
                                  files);
}

// Passes 0 as the count, so the undo is killed the first time it reaches the point; 137 or the
// child's own status comes back, as in RunKilled.
int UndoKilled(KillPoint point, const QString& id) {
    return InChild(ChildWork, {JournalFolder(), QString::number(int(point)), QStringLiteral("0"),
                               QStringLiteral("undo"), id});
}

// A tree as a person would compare it: each entry's kind, bytes or link
// text, permission bits, names and modification time; every entry counts, a
// stray temporary name of ours included.
QMap<QString, QString> Snapshot(const QString& root) {
    // Maps each path relative to root to one line of text. Two snapshots are equal only where
    // every entry kept its kind, contents, mode, link count, time and shared names.
    QMap<QString, QString> tree;
    // File id to every relative name that has it, in walk order.
    QMap<quint64, QStringList> names;
    // Hidden and system entries are listed too, so a dot-named temporary is seen. The walk does
    // not descend through links into folders, since FollowSymlinks is not given.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QMap<QString, quint64> ids;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const FileFacts facts = FactsOf(path);
        // A link is recorded by its target text alone and kept out of the id grouping, so the file
        // it leads to is not read through it.
        if (facts.link) {
            tree[relative] = QStringLiteral("link -> ") + QFile::symLinkTarget(path);
            continue;
        }
        if (facts.folder) {
            tree[relative] = QStringLiteral("folder");
            continue;
        }
        // Contents go in as hex, so any byte compares, and the mode is printed in octal: 0640
        // gives 640.
        tree[relative] = QStringLiteral("file %1 mode %2 links %3 mtime %4")
                             .arg(QString::fromLatin1(ReadBytes(path).toHex()))
                             .arg(facts.mode, 0, 8)
                             .arg(facts.links)
                             .arg(facts.modified);
        // Only plain files are grouped by id; links and folders have already continued above.
        names[facts.id] << relative;
        ids[relative] = facts.id;
    }
    // Each file gains the names of all entries with its id, its own included, in walk order. With
    // out/a.txt and its hard link out/keep/alias.txt, both lines end in " same as " and both
    // names, so a second name lost or added changes every line that shares the file.
    for (auto at = ids.cbegin(); at != ids.cend(); ++at)
        tree[at.key()] += QStringLiteral(" same as ") + names[at.value()].join(u',');
    return tree;
}

// Starts the batch program and waits up to sixty seconds, giving -1 if it has not finished by then
// and its exit code otherwise. Standard output and error are merged, so output, where given, holds
// both, read once the program has ended.
int RunBatchCommand(const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(LINEWEFT_BATCH_EXE), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitCode();
}

// How the output of a killed case stands before the run: absent; an old file with a second name
// elsewhere; the listed file itself, with two names, as the output; or a link to a file in another
// folder.
enum class Kind { New, PlainWithSecondName, TwoNamesInPlace, Link };

// The undo cases, one per row of undo_data.
enum class Case { SeparateFolder, InPlace, EditedAfter, NewProcess, Killed, Budget };

} // namespace

// Lets QTest::addColumn and QFETCH carry these enum types.
Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(KillPoint)

class TestJournal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // An empty folder means the user's own journal, as the throwaway-user branch of init shows, so
    // no test's folder carries over into the next.
    void cleanup() { SetJournalFolder(QString()); }
    void undo_data();
    void undo();
    void killed_data();
    void killed();
    void twoRunsAtOnce();
    void undoWhileRunning();
    void untrustedJournal_data();
    void untrustedJournal();
    void folderReplacedByLink();
    void droppedRunsAreSaid();

private:
    QString path(const QString& relative) const { return dir_->filePath(relative); }
    void run(const QStringList& files, const QString& output, Limits limits = {}) {
        Run(files, output, limits);
    }

    // Made afresh by init for each test; replacing it destroys the previous QTemporaryDir, which
    // removes its folder by default.
    std::unique_ptr<QTemporaryDir> dir_;
    // Whether a program started from here keeps its journal where this one
    // does.
    bool shared_ = false;
};

namespace {

// Permission bits as this system keeps them.
int Bits(int mode) {
    // Where NoModeBits names a reason, the system keeps no permission bits and the mode expected
    // of FactsOf is -1. Otherwise it is the mode given, such as 0700.
    return NoModeBits().isEmpty() ? mode : -1;
}

} // namespace

// A case that starts a program to look at its journal runs only where that
// program finds the journal of the test.
#define NEEDS_SHARED_JOURNAL()                                                                     \
    if (!shared_)                                                                                  \
    QSKIP(qPrintable(NoPrivateDataFolder()))

void TestJournal::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // The journal lies inside the temporary folder, under the data folder that a started program
    // is told to use in the first branch.
    const QString journal = path(QStringLiteral("data/Quorvane/Lineweft/journal"));
    // Cleared only in the last branch, where a started program would keep its journal elsewhere.
    shared_ = true;
    if (NoPrivateDataFolder().isEmpty()) {
        // A program started from here keeps its journal in the same folder.
        SetDataFolderOfStarted(path(QStringLiteral("data")));
        SetJournalFolder(journal);
    } else if (ThrowawayUser()) {
        // The user's own journal, in a system made for the tests alone.
        SetJournalFolder(QString());
        // Removing the whole folder means no run from an earlier test is left to undo.
        QVERIFY(QDir(JournalFolder()).removeRecursively());
    } else {
        SetJournalFolder(journal);
        shared_ = false;
    }
    // Each source holds "needle" once, and out/a.txt already exists. A run of a and b into out
    // therefore replaces one file and makes one new. Its mode 0640 is checked again after the
    // undo.
    WriteBytes(path(QStringLiteral("src/a.txt")), "a needle\n");
    WriteBytes(path(QStringLiteral("src/b.txt")), "b needle\n");
    WriteBytes(path(QStringLiteral("src/c.txt")), "c needle\n");
    WriteBytes(path(QStringLiteral("out/a.txt")), "old a\n");
    // SetModeBits may fail only where the system keeps no mode bits.
    QVERIFY(SetModeBits(path(QStringLiteral("out/a.txt")), 0640) || !NoModeBits().isEmpty());
}

void TestJournal::undo_data() {
    QTest::addColumn<Case>("which");
    QTest::addColumn<QString>("summary"); // what the undo says of the whole run
    QTest::newRow("separate folder, replaced and new")
        << Case::SeparateFolder << QStringLiteral("2 files: 1 put back, 1 removed");
    QTest::newRow("in place, owner, mode and hard links")
        << Case::InPlace << QStringLiteral("2 files: 2 put back");
    QTest::newRow("edited after the run")
        << Case::EditedAfter << QStringLiteral("2 files: 1 put back, 1 left as it is");
    QTest::newRow("from a new process")
        << Case::NewProcess << QStringLiteral("2 files: 1 put back, 1 removed");
    QTest::newRow("killed half-way")
        << Case::Killed << QStringLiteral("2 files: 1 put back, 1 as before the run");
    QTest::newRow("budget drops the oldest run")
        << Case::Budget << QStringLiteral("1 file: 1 put back");
}

void TestJournal::undo() {
    QFETCH(Case, which);
    QFETCH(QString, summary);
    const QString src = path(QStringLiteral("src"));
    const QString out = path(QStringLiteral("out"));
    const QStringList ab{src + QStringLiteral("/a.txt"), src + QStringLiteral("/b.txt")};
    // Taken before any run, so the kept copy can be matched to the old file by id.
    const FileFacts oldA = FactsOf(out + QStringLiteral("/a.txt"));
    if (which == Case::NewProcess)
        NEEDS_SHARED_JOURNAL();

    switch (which) {
    case Case::SeparateFolder:
    case Case::EditedAfter: {
        // Inserting "L" after "needle" turns "a needle\n" into "a needleL\n".
        run(ab, out);
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("a needleL\n"));
        // The old content is the old file itself, by a second name.
        const auto last = LastRunToUndo();
        QVERIFY(last);
        QCOMPARE(FactsOf(JournalFolder() + QLatin1Char('/') + last->id + QStringLiteral("/1")).id,
                 oldA.id);
        // Written after the run, so the undo finds b.txt unlike what the run wrote and must leave
        // it.
        if (which == Case::EditedAfter)
            WriteBytes(out + QStringLiteral("/b.txt"), "mine\n");
        break;
    }
    case Case::InPlace:
        // Here the output is the source folder: a.txt gets mode 0640, and b.txt gets a second
        // name, b-link.txt.
        QVERIFY(SetModeBits(src + QStringLiteral("/a.txt"), 0640) || !NoModeBits().isEmpty());
        QVERIFY(MakeHardLink(src + QStringLiteral("/b.txt"), src + QStringLiteral("/b-link.txt")));
        run(ab, src);
        // b-link.txt seeing the new text shows that b.txt was written over in place, keeping its
        // file, and not replaced by a new one.
        QCOMPARE(ReadBytes(src + QStringLiteral("/b-link.txt")), QByteArray("b needleL\n"));
        break;
    case Case::NewProcess: {
        // The batch program runs the same job in its own process. This process finds that run's
        // journal only because the journal is shared.
        QProcess process;
        process.start(
            QStringLiteral(LINEWEFT_BATCH_EXE),
            {"--mode", "after", "--lines", "L", "--x", "needle", "--output", out, ab[0], ab[1]});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")), QByteArray("b needleL\n"));
        break;
    }
    case Case::Killed: {
        // b and c exist before the run, so each would be replaced, but c is never reached.
        WriteBytes(out + QStringLiteral("/b.txt"), "old b\n");
        WriteBytes(out + QStringLiteral("/c.txt"), "old c\n");
        // Killed once the second row is on record, before its file is
        // replaced.
        QCOMPARE(RunKilled(KillPoint::RowWritten, 1, out,
                           ab + QStringList{src + QStringLiteral("/c.txt")}),
                 137);
        // a was replaced; b was recorded but not yet replaced.
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("a needleL\n"));
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")), QByteArray("old b\n"));
        break;
    }
    case Case::Budget: {
        // At most 20 runs and 10 bytes.
        const Limits small{20, 10};
        // Replaces out/a.txt, whose old content "old a\n" is six bytes.
        run({ab[0]}, out, small);
        const QString first = LastRunToUndo()->id;
        WriteBytes(out + QStringLiteral("/b.txt"), "old b\n");
        // Six bytes and six more do not fit in ten: the first run goes.
        run({ab[1]}, out, small);
        // Only the second run is left.
        const std::vector<RunInfo> runs = ListRuns();
        QCOMPARE(runs.size(), std::size_t(1));
        QVERIFY(runs.front().id != first);
        break;
    }
    }

    // The journal is the user's alone.
    QCOMPARE(FactsOf(JournalFolder()).mode, Bits(0700));
    // The most recent run in every case: the one just made, the batch program's, the killed one,
    // or the second of the budget runs.
    const auto last = LastRunToUndo();
    QVERIFY(last);
    if (which == Case::NewProcess) {
        QProcess process;
        // The summary is compared as the last non-empty line of what the batch program prints.
        process.start(QStringLiteral(LINEWEFT_BATCH_EXE), {"--undo"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput())
                                      .split(ConsoleLineEnd(), Qt::SkipEmptyParts);
        QCOMPARE(lines.last(), summary);
    } else {
        // Undone in this process; the rows returned feed the summary line.
        const UndoResult result = UndoRun(last->id);
        QCOMPARE(result.state, UndoResult::State::Done);
        QCOMPARE(UndoSummaryLine(result.rows), summary);
        // The last row is b.txt's, the file edited after the run.
        if (which == Case::EditedAfter)
            QCOMPARE(DescribeUndoRow(result.rows.back()),
                     QDir::toNativeSeparators(out + QStringLiteral("/b.txt")) +
                         QStringLiteral(": changed since the run; left as it is"));
    }
    // Once only; a file changed since stays to be tried again.
    if (which == Case::EditedAfter)
        QCOMPARE(FindRun(last->id)->left, 1);
    else
        QCOMPARE(UndoRun(last->id).state, UndoResult::State::AlreadyUndone);

    switch (which) {
    case Case::SeparateFolder:
    case Case::NewProcess:
    case Case::EditedAfter:
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("old a\n"));
        QCOMPARE(FactsOf(out + QStringLiteral("/a.txt")).mode, Bits(0640));
        // ReadBytes gives "<missing>" for an absent path. b.txt was new, so the undo removes it,
        // unless it was edited after the run.
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")),
                 which == Case::EditedAfter ? QByteArray("mine\n") : QByteArray("<missing>"));
        break;
    case Case::InPlace: {
        QCOMPARE(ReadBytes(src + QStringLiteral("/a.txt")), QByteArray("a needle\n"));
        const FileFacts a = FactsOf(src + QStringLiteral("/a.txt"));
        QCOMPARE(a.mode, Bits(0640));
        // The owner is kept, and b with b-link still share one file with two names, so the
        // in-place undo kept that file rather than making a new one.
        QCOMPARE(a.owner, CurrentUser());
        QCOMPARE(ReadBytes(src + QStringLiteral("/b-link.txt")), QByteArray("b needle\n"));
        const FileFacts b = FactsOf(src + QStringLiteral("/b.txt"));
        QCOMPARE(b.id, FactsOf(src + QStringLiteral("/b-link.txt")).id);
        QCOMPARE(b.links, quint64(2));
        break;
    }
    // a is put back; b and c were never replaced, so they are as the test wrote them.
    case Case::Killed:
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("old a\n"));
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")), QByteArray("old b\n"));
        QCOMPARE(ReadBytes(out + QStringLiteral("/c.txt")), QByteArray("old c\n"));
        break;
    // Only the second run is undone: b is back, and a keeps the output of the dropped run, which
    // can no longer be undone.
    case Case::Budget:
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("a needleL\n"));
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")), QByteArray("old b\n"));
        break;
    }
    // Nothing of the journal is left beside the outputs.
    QCOMPARE(EntriesIn(out).filter(QStringLiteral(".lw")), QStringList());
}

void TestJournal::killed_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<KillPoint>("point");
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::New, "a new file"},
        {Kind::PlainWithSecondName, "a file with a second name replaced"},
        {Kind::TwoNamesInPlace, "a file with two names written over in place"},
        {Kind::Link, "a link replaced"},
    };
    const std::pair<KillPoint, const char*> points[] = {
        {KillPoint::RowWritten, "row written"},
        {KillPoint::BackupMade, "backup made"},
        {KillPoint::OverwriteHalfDone, "overwrite half done"},
        {KillPoint::NameTaken, "name taken"},
        {KillPoint::DescriptionWritten, "description written"},
        {KillPoint::UndoBegun, "undo begun"},
        {KillPoint::UndoHalfDone, "undo half done"},
        {KillPoint::UndoRowDone, "undo row done"},
    };
    // Every kind meets every point: 4 kinds by 8 points give 32 rows.
    for (const auto& [kind, kindName] : kinds)
        for (const auto& [point, pointName] : points)
            QTest::addRow("%s, killed at %s", kindName, pointName) << kind << point;
}

void TestJournal::killed() {
    QFETCH(Kind, kind);
    QFETCH(KillPoint, point);
    // Put back by a new process, as a person would after the kill.
    NEEDS_SHARED_JOURNAL();
    // All the case's files lie under tree, so one snapshot covers the source, the output and a
    // link's target.
    const QString tree = path(QStringLiteral("tree"));
    const QString src = tree + QStringLiteral("/src");
    const QString out = tree + QStringLiteral("/out");
    QString listed = src + QStringLiteral("/a.txt");
    QString output = out;
    // Two lines hold "needle", so the run makes two insertions into one file.
    WriteBytes(listed, "one needle\ntwo needle\nthree\n");
    QDir().mkpath(out);
    const QString outA = out + QStringLiteral("/a.txt");
    switch (kind) {
    case Kind::New:
        break;
    // An old output with mode 0640 and a second name in keep/. Putting it back must restore the
    // same file, with both names, as the snapshot compares them.
    case Kind::PlainWithSecondName:
        WriteBytes(out + QStringLiteral("/a.txt"), "old a\n");
        QVERIFY(SetModeBits(outA, 0640) || !NoModeBits().isEmpty());
        QDir().mkpath(out + QStringLiteral("/keep"));
        QVERIFY(MakeHardLink(outA, out + QStringLiteral("/keep/alias.txt")));
        break;
    // The output is the source folder, so the listed file itself, with its second name
    // other-name.txt, is written over.
    case Kind::TwoNamesInPlace:
        QVERIFY(SetModeBits(listed, 0600) || !NoModeBits().isEmpty());
        QVERIFY(MakeHardLink(listed, src + QStringLiteral("/other-name.txt")));
        output = src;
        break;
    // target.txt lies under tree too, so writing through the link would show in the snapshot, as
    // well as any change to the link itself.
    case Kind::Link:
        WriteBytes(tree + QStringLiteral("/elsewhere/target.txt"), "target\n");
        if (!MakeSymbolicLink(QStringLiteral("../elsewhere/target.txt"), outA))
            QSKIP("this system makes this user no symbolic link that leads where it points");
        break;
    }
    QDirIterator all(tree, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    // Every entry gets one fixed time, so a file written and then put back still differs unless
    // its time is restored as well.
    while (all.hasNext())
        QVERIFY(SetModifiedTime(all.next(), 1000000000));
    const QMap<QString, QString> before = Snapshot(tree);

    // The undo points need a finished run. It runs here in full, and its undo is then killed in a
    // child.
    const bool inUndo = point == KillPoint::UndoBegun || point == KillPoint::UndoHalfDone ||
                        point == KillPoint::UndoRowDone;
    if (!inUndo) {
        // Killed the first time the point is reached; 0 is allowed where the child ends on its own
        // without reaching it.
        const int status = RunKilled(point, 0, output, {listed});
        QVERIFY2(status == 137 || status == 0, qPrintable(QString::number(status)));
    } else {
        run({listed}, output);
        const auto last = LastRunToUndo();
        QVERIFY(last);
        const int status = UndoKilled(point, last->id);
        QVERIFY2(status == 137 || status == 0, qPrintable(QString::number(status)));
    }
    QString said;
    // A person's undo, in a new process. Status 2 with "no run left" is allowed where nothing
    // remains to be undone.
    const int status = RunBatchCommand({QStringLiteral("--undo")}, &said);
    QVERIFY2(status == 0 || (status == 2 && said.contains(QStringLiteral("no run left"))),
             qPrintable(said));
    const QMap<QString, QString> after = Snapshot(tree);
    // Each entry must match what it was, and the key lists must agree, so nothing stray, such as a
    // temporary name, is left behind.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key(), QStringLiteral("<missing>")), it.value());
    QCOMPARE(after.keys(), before.keys());
}

void TestJournal::twoRunsAtOnce() {
    NEEDS_SHARED_JOURNAL();
    const QString src = path(QStringLiteral("src"));
    QByteArray text;
    // 27 bytes by 4000 lines: 108000 bytes a file.
    for (int line = 0; line < 4000; ++line)
        text += "a line with a needle in it\n";
    QStringList files;
    for (int i = 0; i < 6; ++i) {
        const QString file = src + QStringLiteral("/f%1.txt").arg(i);
        WriteBytes(file, text);
        // Each file gets a second name, g. Its id and link count are checked after both runs, and
        // its text after the undo.
        QVERIFY(MakeHardLink(file, src + QStringLiteral("/g%1.txt").arg(i)));
        files << file;
    }
    const auto runWith = [&](const QString& lines) {
        // Parented to the test object, which deletes it. Both are started before either is waited
        // for, so the two runs go at once.
        auto* process = new QProcess(this);
        // Both write in place into src, each inserting its own letter after every needle.
        process->start(
            QStringLiteral(LINEWEFT_BATCH_EXE),
            QStringList{"--mode", "after", "--x", "needle", "--lines", lines, "--output", src} +
                files);
        return process;
    };
    QProcess* a = runWith(QStringLiteral("A"));
    QProcess* b = runWith(QStringLiteral("B"));
    QVERIFY(a->waitForFinished(60000));
    QVERIFY(b->waitForFinished(60000));
    // The later run's letter lands right after "needle": A, then B, gives "needleBA".
    const auto with = [&](const char* inserted) {
        return QByteArray(text).replace("needle", QByteArray("needle") + inserted);
    };
    // Untouched, either run alone, or both in either order.
    const QList<QByteArray> possible{text, with("A"), with("B"), with("BA"), with("AB")};
    for (int i = 0; i < 6; ++i) {
        const QString f = src + QStringLiteral("/f%1.txt").arg(i);
        const QString g = src + QStringLiteral("/g%1.txt").arg(i);
        QVERIFY2(possible.contains(ReadBytes(f)), qPrintable(f));
        // Each g still shares f's file, with exactly two names.
        QCOMPARE(FactsOf(f).id, FactsOf(g).id);
        QCOMPARE(FactsOf(f).links, quint64(2));
    }
    // Undone in any order, and again where a run left files to the other:
    // every file is as it was.
    for (int round = 0; round < 3; ++round)
        for (const RunInfo& info : ListRuns())
            if (!info.undone)
                UndoRun(info.id);
    // A run still not undone is undone once more here, only to gather its rows' descriptions for
    // the failure message.
    for (const RunInfo& info : ListRuns()) {
        QStringList said;
        if (!info.undone)
            for (const UndoRow& row : UndoRun(info.id).rows)
                said << DescribeUndoRow(row);
        QVERIFY2(info.undone, qPrintable(info.id + said.join(u'\n')));
    }
    // Read through the second names, so the text is checked where the file kept its link.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(ReadBytes(src + QStringLiteral("/g%1.txt").arg(i)), text);
    QCOMPARE(EntriesIn(src).filter(QStringLiteral(".lw")), QStringList());
}

void TestJournal::undoWhileRunning() {
    NEEDS_SHARED_JOURNAL();
    // A journal made directly, with no bytes to replace, and never given a run.
    RunJournal journal(lw::engine::InsertionMode::AfterX, 0);
    const lw::output::OutputFolder out(path(QStringLiteral("out")));
    // Recording a temporary name about to be made in out leaves the run in progress; the name is
    // never made.
    journal.beforeTemporaryName(out, QStringLiteral(".lwnot-made"));
    QCOMPARE(UndoRun(journal.id()).state, UndoResult::State::StillRunning);
    QString said;
    // The batch program refuses the same run with status 2.
    QCOMPARE(RunBatchCommand({QStringLiteral("--undo"), journal.id()}, &said), 2);
    QVERIFY2(said.contains(QStringLiteral("still writing")), qPrintable(said));
    // Once finished, the same run can be undone.
    journal.finish();
    QCOMPARE(UndoRun(journal.id()).state, UndoResult::State::Done);
}

void TestJournal::untrustedJournal_data() {
    QTest::addColumn<QString>("which"); // the folder made untrustworthy
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("journal writable by others") << QStringLiteral("journal") << false;
    QTest::newRow("run folder writable by others") << QStringLiteral("run") << false;
    QTest::newRow("journal of another user") << QStringLiteral("journal") << true;
}

void TestJournal::untrustedJournal() {
    QFETCH(QString, which);
    QFETCH(bool, otherOwner);
    if (!NoModeBits().isEmpty())
        QSKIP("the journal's folder is private here by where it lies, not by permission bits "
              "or owner");
    if (otherOwner && CurrentUser() != 0)
        QSKIP("only root can give a folder to another user");
    const QString out = path(QStringLiteral("out"));
    // The run to be refused, made before its folder is opened up or given away.
    run({path(QStringLiteral("src/a.txt"))}, out);
    const QString id = LastRunToUndo()->id;
    // Either the run's own folder in the journal, or the journal folder itself.
    const QString folder = which == QLatin1String("run") ? RunFolder(id) : JournalFolder();
    // Given to another user id, or opened to every user with mode 0777.
    if (otherOwner)
        QVERIFY(SetOwner(folder, 65534));
    else
        QVERIFY(SetModeBits(folder, 0777));

    // The undo is refused and names the folder, and the output keeps what the run wrote.
    const UndoResult result = UndoRun(id);
    QCOMPARE(result.state, UndoResult::State::Refused);
    QVERIFY(result.refusal->description().contains(folder));
    QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("a needleL\n"));
    if (which == QLatin1String("journal")) {
        // Even where PrepareJournalFolder succeeds in this process, the batch program refuses both
        // an undo and a new run with status 2, naming the folder.
        QVERIFY(PrepareJournalFolder());
        QString said;
        QCOMPARE(RunBatchCommand({QStringLiteral("--undo")}, &said), 2);
        QVERIFY2(said.contains(folder), qPrintable(said));
        // The new run is refused before writing anything, so b.txt is never made.
        QCOMPARE(RunBatchCommand({"--mode", "first", "--lines", "L", "--output", out,
                                  path(QStringLiteral("src/b.txt"))},
                                 &said),
                 2);
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")), QByteArray("<missing>"));
        // Never made one's own by a chmod or chown behind the user's back.
        QCOMPARE(FactsOf(folder).owner, otherOwner ? qint64(65534) : CurrentUser());
    }
}

void TestJournal::folderReplacedByLink() {
    const QString out = path(QStringLiteral("out"));
    run({path(QStringLiteral("src/a.txt")), path(QStringLiteral("src/b.txt"))}, out);
    const QString id = LastRunToUndo()->id;
    // The folder moves away, and a link to another folder with the same
    // names and contents takes its place.
    QVERIFY(QDir().rename(out, path(QStringLiteral("moved"))));
    // The decoy holds what the run wrote, name for name, so only the folder itself tells the two
    // apart.
    WriteBytes(path(QStringLiteral("decoy/a.txt")), "a needleL\n");
    WriteBytes(path(QStringLiteral("decoy/b.txt")), "b needleL\n");
    // out becomes a link to decoy.
    if (!MakeSymbolicLink(path(QStringLiteral("decoy")), out))
        QSKIP("this system makes this user no symbolic link that leads where it points");
    const QMap<QString, QString> decoy = Snapshot(path(QStringLiteral("decoy")));
    const UndoResult result = UndoRun(id);
    // Both files are left, the first row saying the folder moved, and neither the decoy nor the
    // moved folder is touched.
    QCOMPARE(UndoSummaryLine(result.rows), QStringLiteral("2 files: 2 left as it is"));
    QCOMPARE(result.rows.front().status, UndoStatus::FolderMoved);
    QCOMPARE(Snapshot(path(QStringLiteral("decoy"))), decoy);
    QCOMPARE(ReadBytes(path(QStringLiteral("moved/a.txt"))), QByteArray("a needleL\n"));
    // Not undone: it can be tried again once the folder is back.
    QCOMPARE(FindRun(id)->left, 2);
    // Removes the link, not decoy, and puts the real folder back under its old name.
    QVERIFY(QFile::remove(out));
    QVERIFY(QDir().rename(path(QStringLiteral("moved")), out));
    // Now a is put back and the new b removed, and the run counts as undone.
    QCOMPARE(UndoSummaryLine(UndoRun(id).rows), QStringLiteral("2 files: 1 put back, 1 removed"));
    QVERIFY(FindRun(id)->undone);
}

void TestJournal::droppedRunsAreSaid() {
    const QString out = path(QStringLiteral("out"));
    // Keeps at most two runs, and 1 << 30 bytes, far more than these files need.
    const Limits two{2, qint64(1) << 30};
    run({path(QStringLiteral("src/a.txt"))}, out, two);
    const QString first = LastRunToUndo()->id;
    // With one run kept, planning a second drops nothing.
    QVERIFY(PlanJournal(out, {path(QStringLiteral("src/b.txt"))}, two).plan.dropped.empty());
    run({path(QStringLiteral("src/b.txt"))}, out, two);
    // With two kept, planning a third drops one, the oldest, and the plan names it before the run.
    const JournalStart start = PlanJournal(out, {path(QStringLiteral("src/c.txt"))}, two);
    QCOMPARE(start.plan.dropped.size(), std::size_t(1));
    QCOMPARE(start.plan.dropped.front().id, first);
    // The default keeps a hundred.
    QCOMPARE(Limits().runs, 100);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // RunAsChild is true where this process was started to do ChildWork. It has then done that
    // work, so it exits 0 unless killed first; otherwise the tests run.
    if (RunAsChild(argc, argv, ChildWork))
        return 0;
    TestJournal test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_journal.moc"
