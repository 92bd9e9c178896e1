// The write path on its own: the plan for how a result takes its place, and
// the branches that only a failing system reaches, driven through the fault
// seam.

#include "FakeBatchHost.h"
#include "RecordingSink.h"
#include "TestFiles.h"
#include "engine/AddRemove.h"
#include "output/Faults.h"
#include "output/RowOutput.h"
#include "output/WritePlan.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lw::output;
using lw::engine::InsertionMode;
using Kind = OutputEntry::Kind;

// Kind, WriteWay, Refusal and Fault are carried in QTest data columns below; addColumn and QFETCH
// need each of them declared as a metatype.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(WriteWay)
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(Fault)

namespace {

// Picks out the short temporary names the write path leaves on disk: exactly 13 characters,
// beginning with ".lw". It is used to find a kept backup or an unfinished file among a folder's
// entries.
bool IsTemporaryName(const QString& name) {
    return name.size() == 13 && name.startsWith(QLatin1String(".lw"));
}

// lstat describes a link at the path itself rather than what the link points to. If the call
// fails, the zero-filled struct is returned and comparisons see zeros.
struct stat StatOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Unlike StatOf, this follows links through stat, so two names of one file give the same number.
// It returns 0 if the call fails.
ino_t InodeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

// True when an unnamed file can be given a name from its descriptor alone:
// privileged users can, and newer kernels let anyone link their own file.
bool CanLinkDescriptor() {
    // The probe works in a temporary folder of its own, which is removed at scope exit, so the
    // name it makes never outlives the check.
    QTemporaryDir temp;
    const QByteArray dir = QFile::encodeName(temp.path());
    // O_TMPFILE asks for a file with no name in that folder. Where the file system or kernel does
    // not offer it, open fails and the answer is false.
    const int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR, 0600);
    if (fd < 0)
        return false;
    // An empty path with AT_EMPTY_PATH names the file behind the descriptor itself. Success means
    // this user may name an unnamed file without going through /proc.
    const bool linked =
        ::linkat(fd, "", AT_FDCWD, (dir + "/linked").constData(), AT_EMPTY_PATH) == 0;
    ::close(fd);
    return linked;
}

// What one row left behind: the engine's outcome and every report the sink caught while the row
// ran.
struct RowRun {
    lw::engine::Outcome outcome;
    QStringList reports;
};

// One row as a run does it: "+" after each "x", or as the first line.
RowRun RunRow(const QString& source, const QString& output, bool firstLine,
              const lw::engine::EngineOptions& options = {}) {
    // The sink is made before the row runs so that it collects that row's reports; they are copied
    // into the result on return.
    RecordingSink sink;
    RunOutputs outputs;
    Row row = OpenRow(source, output, outputs, false);
    lw::engine::Outcome outcome =
        firstLine
            ? lw::engine::InsertTextAtBeginningInFile(*row.source, *row.output, QStringLiteral("+"),
                                                      options)
            : lw::engine::InsertTextAfterEachXInFile(*row.source, *row.output, QStringLiteral("x"),
                                                     QStringLiteral("+"), options);
    // When the change failed but the listed file was read, the row is handed to WritePlainCopy. A
    // failure in reading skips that step.
    if (outcome.status == lw::engine::Outcome::Status::Failed && !outcome.readFailed)
        WritePlainCopy(row);
    return {outcome, sink.reports};
}

} // namespace

// Each case sets rows, mode, x, lines and output on the BatchTestBase host, then calls run() to
// drive the batch.
class TestOutput : public BatchTestBase {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Faults injected by one case are dropped here, so they never reach the next case, even when a
    // QCOMPARE ends a case early.
    void cleanup() { ClearFaults(); }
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

    void plan_data();
    void plan();
    void faults_data();
    void faults();
    void killLeavesOldOrComplete_data();
    void killLeavesOldOrComplete();
};

// Called before every case. The EntriesIn checks below count on src() and out() holding only what
// that case wrote.
void TestOutput::init() {
    startAfresh();
}

// Each row says what is put at out/a.txt before the run. An empty report means the run must
// succeed and leave a plain file there. Otherwise the first line of the one report must show that
// text right after the output path.
void TestOutput::whatStandsAtTheOutputPath_data() {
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
void TestOutput::whatStandsAtTheOutputPath() {
    QFETCH(QString, standing);
    QFETCH(QString, report);
    const QString source = src(QStringLiteral("a.txt"));
    const QString victim = dir_->filePath(QStringLiteral("victim.txt"));
    const QString output = out(QStringLiteral("a.txt"));
    // The source has one "needle", so a good result is "one needle!\n". The victim stands beside
    // it to show that no link at the output is written through.
    WriteBytes(source, "one needle\n");
    WriteBytes(victim, "victim\n");
    if (standing == QLatin1String("file") || standing == QLatin1String("read-only"))
        WriteBytes(output, "older\n");
    if (standing == QLatin1String("read-only"))
        QFile::setPermissions(output, QFileDevice::ReadOwner);
    // A symbolic link to the victim; after the run the victim must still read "victim\n".
    if (standing == QLatin1String("link-victim"))
        QVERIFY(QFile::link(victim, output));
    if (standing == QLatin1String("link-source"))
        QVERIFY(QFile::link(source, output));
    if (standing == QLatin1String("link-nowhere"))
        QVERIFY(QFile::link(dir_->filePath(QStringLiteral("nowhere.txt")), output));
    // A hard link shares the listed file's content, so anything written through it would change
    // the source too; the checks after the run rule that out.
    if (standing == QLatin1String("hardlink-source"))
        QCOMPARE(
            ::link(QFile::encodeName(source).constData(), QFile::encodeName(output).constData()),
            0);
    if (standing == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(output));
    // A named pipe at the output path. Opening it for writing with no reader would block, so the
    // run has to refuse it by its kind.
    if (standing == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0644), 0);
    // AfterX with x "needle" and lines "!" appends "!" after each "needle" in the listed file.
    host_.rows << source;
    host_.currentMode = InsertionMode::AfterX;
    host_.x = QStringLiteral("needle");
    host_.lines = QStringLiteral("!");
    host_.output = out();
    RecordingSink sink;
    // Reports from this path carry the PushButton2_Click trace that is checked below.
    run();
    QCOMPARE(ReadBytes(source), QByteArray("one needle\n"));
    QCOMPARE(ReadBytes(victim), QByteArray("victim\n"));
    // Following the dangling link would create its target, so the target must still be absent
    // after the run.
    QVERIFY(!QFileInfo::exists(dir_->filePath(QStringLiteral("nowhere.txt"))));
    // Whatever stood at the path, exactly one entry remains, so no temporary or backup name is
    // left beside the output.
    QCOMPARE(EntriesIn(out()), QStringList{QStringLiteral("a.txt")});
    if (report.isEmpty()) {
        QCOMPARE(sink.reports, QStringList());
        QVERIFY(IsPlainFile(output));
        QCOMPARE(ReadBytes(output), QByteArray("one needle!\n"));
        return;
    }
    QCOMPARE(sink.reports.size(), 1);
    // The report starts with the full output path, then the reason, then the fixed trace line.
    // startsWith lets more text follow.
    QVERIFY2(sink.reports[0].startsWith(output + report +
                                        QLatin1String("\r\nin Weftline2021/08/31."
                                                      "Form1.PushButton2_Click "
                                                      "at line 144")),
             qPrintable(sink.reports[0]));
    // A refused read-only output keeps its older content. Owner write permission is given back
    // afterwards.
    if (standing == QLatin1String("read-only")) {
        QCOMPARE(ReadBytes(output), QByteArray("older\n"));
        QFile::setPermissions(output, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Someone who may write into the output folder swaps a link in at the output
// path after the listed file was read: the result replaces the link.
void TestOutput::linkSwappedInBeforeTheResultIsNamed() {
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
    // beforeCommit runs once the new content is written but before it takes the output name. Here
    // it swaps the older output for a link to the victim at that very moment.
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
    // "top" goes in front of "a needle\n" and gives "topa needle\n", so this mode adds no line
    // break of its own.
    QCOMPARE(ReadBytes(output), QByteArray("topa needle\n"));
    QCOMPARE(ReadBytes(victim), QByteArray("victim\n"));
    QCOMPARE(EntriesIn(out()), QStringList{QStringLiteral("a.txt")});
}

// The rows cross a second hard link with an owner other than the running user; that second choice
// needs root.
void TestOutput::inPlaceKeepsLinksOwnerAndMode_data() {
    QTest::addColumn<bool>("hardLink");
    QTest::addColumn<bool>("otherOwner"); // as root: a file of another user
    QTest::newRow("one name") << false << false;
    QTest::newRow("two names") << true << false;
    QTest::newRow("another user's file") << false << true;
    QTest::newRow("another user's file with two names") << true << true;
}

// The output folder is the file's own: the file is changed in place and
// keeps everything it is but its content.
void TestOutput::inPlaceKeepsLinksOwnerAndMode() {
    QFETCH(bool, hardLink);
    QFETCH(bool, otherOwner);
    // chown to another user needs root. Without it those rows are skipped rather than failed.
    if (otherOwner && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    const QString source = src(QStringLiteral("a.txt"));
    const QString second = dir_->filePath(QStringLiteral("second-name.txt"));
    WriteBytes(source, "a needle\n");
    // The source gets a mode that differs from what a new file would get under the umask set
    // below, so a file made anew would show up in st_mode.
    QCOMPARE(::chmod(QFile::encodeName(source).constData(), 0640), 0);
    if (hardLink)
        QCOMPARE(
            ::link(QFile::encodeName(source).constData(), QFile::encodeName(second).constData()),
            0);
    // As root the file is handed to another user and group, so an output recreated by this process
    // would show a different st_uid.
    if (otherOwner)
        QCOMPARE(::chown(QFile::encodeName(source).constData(), 65534, 65534), 0);
    const struct stat before = StatOf(source);
    // A 077 mask would strip the group bits from any new file. An unchanged mode after the run
    // therefore shows the file itself was kept. The old mask is restored after run().
    const mode_t mask = ::umask(077);
    host_.rows << source;
    host_.currentMode = InsertionMode::AfterX;
    host_.x = QStringLiteral("needle");
    host_.lines = QStringLiteral("!");
    // The output folder is the source folder, which makes this the in-place case.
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
    // An equal link count shows that no name was split off. With two names, the same inode and the
    // second name's new content show the file was written over, not replaced by a rename.
    QCOMPARE(after.st_nlink, before.st_nlink);
    if (hardLink) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(ReadBytes(second), QByteArray("a needle!\n"));
    }
    // No backup or temporary name is left in the folder.
    QCOMPARE(EntriesIn(src()), QStringList{QStringLiteral("a.txt")});
}

// Each row gives the source mode, the umask and the expected output mode. Every row fits "source
// mode plus owner write, minus the mask": 0444 becomes 0644 under 022, 0666 becomes 0600 under
// 077, and 0755 stays 0755 under 002.
void TestOutput::newOutputsFollowTheUmask_data() {
    QTest::addColumn<int>("sourceMode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("outputMode");
    QTest::newRow("666, mask 022") << 0666 << 022 << 0644;
    QTest::newRow("666, mask 077") << 0666 << 077 << 0600;
    QTest::newRow("444, mask 022: writable by its owner") << 0444 << 022 << 0644;
    QTest::newRow("755, mask 002") << 0755 << 002 << 0755;
}

void TestOutput::newOutputsFollowTheUmask() {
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
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits of st_mode.
    QCOMPARE(int(StatOf(out(QStringLiteral("a.txt"))).st_mode & 07777), outputMode);
}

void TestOutput::longestNameWorks() {
    // 251 characters plus ".txt" make 255, the NAME_MAX of common Linux file systems. Any
    // temporary name made by lengthening this name would not fit, and a single entry must remain
    // afterwards.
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
void TestOutput::fileSizeLimitIsNamedAndLeavesNothing() {
    const QString source = src(QStringLiteral("a.txt"));
    // A 64 KiB source against a 16 KiB file-size limit cannot be written whole, while small.txt
    // stays well under the limit.
    WriteBytes(source, QByteArray(64 * 1024, 'a'));
    WriteBytes(out(QStringLiteral("a.txt")), "older\n");
    WriteBytes(src(QStringLiteral("small.txt")), "s\n");
    host_.rows << source << src(QStringLiteral("small.txt"));
    host_.currentMode = InsertionMode::FirstLine;
    host_.lines = QStringLiteral("top");
    host_.output = out();
    // The limit is set in a forked child so that it binds only the child. The child cannot report
    // through QTest, so it passes its verdict back as exit code 0 or 1.
    const pid_t child = fork();
    if (child == 0) {
        // With RLIMIT_FSIZE at 16 KiB, a write beyond that size fails with "File too large", which
        // is the reason the report must name.
        const rlimit cap{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &cap);
        RecordingSink sink;
        run();
        // There must be exactly one report, starting with the output path, the system's reason and
        // the engine's trace; small.txt gives no report.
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
    // In the parent: the older a.txt is whole, small.txt got "top" in front of "s\n", and no
    // partial or temporary file sits beside them.
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("older\n"));
    QCOMPARE(ReadBytes(out(QStringLiteral("small.txt"))), QByteArray("tops\n"));
    QCOMPARE(EntriesIn(out()), (QStringList{"a.txt", "small.txt"}));
}

// A pipe in the list would block a reader while no writer opens it, so the run must reject it by
// its kind and go on to b.txt.
void TestOutput::pipeInTheListIsNotRead() {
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
    // No output is made for the pipe, only for b.txt.
    QCOMPARE(EntriesIn(out()), QStringList{QStringLiteral("b.txt")});
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("topb"));
}

// Each row is one input to PlanWrite together with the plan it must yield: how the result takes
// its place, any refusal, and whether a short temporary name is used.
void TestOutput::plan_data() {
    QTest::addColumn<Kind>("standing");
    QTest::addColumn<bool>("mayReplace");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("oneName");
    QTest::addColumn<bool>("ownerKept");
    QTest::addColumn<bool>("nameless");
    QTest::addColumn<WriteWay>("way");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<bool>("temporaryName");

    // Argument order matches the column order, so each case fits on one line of the table.
    const auto row = [](const char* name, Kind standing, bool mayReplace, bool inPlace,
                        bool changed, bool oneName, bool ownerKept, bool nameless, WriteWay way,
                        Refusal refusal, bool temporaryName) {
        QTest::newRow(name) << standing << mayReplace << inPlace << changed << oneName << ownerKept
                            << nameless << way << refusal << temporaryName;
    };
    using W = WriteWay;
    using R = Refusal;
    // clang-format off
    row("nothing there",         Kind::Missing, true,  false, true,  true,  true,  true,  W::NewName,             R::None,       false);
    // In every row, temporaryName is true exactly where nameless is false: without unnamed files
    // the result needs a short name while it is written.
    row("nothing, no nameless",  Kind::Missing, true,  false, true,  true,  true,  false, W::NewName,             R::None,       true);
    // For a file that is not in place, changed plays no part; it is still replaced by rename.
    row("a file",                Kind::File,    true,  false, false, true,  true,  true,  W::ReplaceByRename,     R::None,       false);
    row("a link",                Kind::Link,    true,  false, true,  true,  true,  false, W::ReplaceByRename,     R::None,       true);
    // A read-only file at the output is refused when it is not in place.
    row("a read-only file",      Kind::File,    false, false, false, true,  true,  true,  W::Refused,             R::ReadOnly,   false);
    // A folder or a pipe is refused by its kind, although mayReplace is true.
    row("a folder",              Kind::Folder,  true,  false, true,  true,  true,  true,  W::Refused,             R::IsFolder,   false);
    row("a pipe",                Kind::Other,   true,  false, true,  true,  true,  true,  W::Refused,             R::NotRegular, false);
    // In place and unchanged means nothing needs writing, so the file is left as it is. This holds
    // even when it is read-only, as the row below shows.
    row("in place, unchanged",   Kind::File,    true,  true,  false, true,  true,  true,  W::LeaveAsItIs,         R::None,       false);
    row("in place, read-only",   Kind::File,    false, true,  true,  true,  true,  true,  W::Refused,             R::ReadOnly,   false);
    row("read-only, unchanged",  Kind::File,    false, true,  false, true,  true,  true,  W::LeaveAsItIs,         R::None,       false);
    // With one name and its owner kept, a rename may replace the file. More names, or an owner
    // that a new file would not get, force an overwrite after a backup, because a rename would
    // make a new file and detach the other names.
    row("in place, one name",    Kind::File,    true,  true,  true,  true,  true,  true,  W::ReplaceByRename,     R::None,       false);
    row("in place, hard links",  Kind::File,    true,  true,  true,  false, true,  true,  W::OverwriteWithBackup, R::None,       false);
    row("in place, other owner", Kind::File,    true,  true,  true,  true,  false, false, W::OverwriteWithBackup, R::None,       true);
    // clang-format on
}

// PlanWrite decides from the seven facts alone, given in column order, so these cases need no
// files.
void TestOutput::plan() {
    QFETCH(Kind, standing);
    QFETCH(bool, mayReplace);
    QFETCH(bool, inPlace);
    QFETCH(bool, changed);
    QFETCH(bool, oneName);
    QFETCH(bool, ownerKept);
    QFETCH(bool, nameless);
    QFETCH(WriteWay, way);
    QFETCH(Refusal, refusal);
    QFETCH(bool, temporaryName);
    const WritePlan plan =
        PlanWrite({standing, mayReplace, inPlace, changed, oneName, ownerKept, nameless});
    QCOMPARE(plan.way, way);
    QCOMPARE(plan.refusal, refusal);
    QCOMPARE(plan.temporaryName, temporaryName);
}

// after is handed to InjectFault with the fault. restoreFails also makes the restore of the backup
// fail. byHand also refuses the kernel copy. inPlaceWithLinks writes over the listed file, which
// has a second hard link. written says whether the row must succeed.
void TestOutput::faults_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("restoreFails");
    QTest::addColumn<bool>("byHand");
    QTest::addColumn<bool>("inPlaceWithLinks");
    QTest::addColumn<bool>("firstLine");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("threads");

    // Whether this system lets this user link a descriptor without /proc.
    const bool linkable = CanLinkDescriptor();
    // In place, a file with a second hard link is written over after a
    // flushed backup; when that fails its old content is put back.
    QTest::newRow("overwrite fails, backup put back")
        << Fault::Overwrite << ENOSPC << 0 << false << false << true << false << false
        << QStringLiteral("No space left on device") << false;
    // When putting the backup back also fails, the reason ends by naming where the old content is
    // kept.
    QTest::newRow("overwrite and its undoing fail, backup kept")
        << Fault::Overwrite << ENOSPC << 0 << true << false << true << false << false
        << QStringLiteral("No space left on device; its old content is kept in ") << false;
    // A file system without unnamed files: a short temporary name.
    QTest::newRow("no nameless files") << Fault::NamelessFile << EOPNOTSUPP << 0 << false << false
                                       << false << false << true << QString() << false;
    // And in place, written over: the new content's temporary name goes too.
    QTest::newRow("no nameless files, written over in place")
        << Fault::NamelessFile << EOPNOTSUPP << 0 << false << false << true << false << true
        << QString() << false;
    // Without /proc the descriptor itself is linked, which needs privilege.
    QTest::newRow("no /proc") << Fault::ProcSelf << ENOENT << 0 << false << false << false << false
                              << linkable << (linkable ? QString() : QStringLiteral("No such file"))
                              << false;
    // Across file systems the kernel does not copy: read and write by hand.
    QTest::newRow("copy by hand") << Fault::KernelCopy << EXDEV << 0 << false << false << false
                                  << true << true << QString() << false;
    // byHand also refuses the kernel copy, so the hand-written copy loop runs and the Write fault
    // strikes inside it.
    QTest::newRow("copy by hand, write fails part-way")
        << Fault::Write << EIO << 2 << false << true << false << true << false
        << QStringLiteral("Input/output error") << false;
    QTest::newRow("disk full part-way")
        << Fault::Write << ENOSPC << 1 << false << false << false << false << false
        << QStringLiteral("No space left on device") << false;
    // A big file is read ahead by a thread of its own: a failure while it
    // waits to read on is reported all the same, and nothing is left behind.
    QTest::newRow("disk full part-way, read ahead by a thread")
        << Fault::Write << ENOSPC << 1 << false << false << false << false << false
        << QStringLiteral("No space left on device") << true;
}

void TestOutput::faults() {
    QFETCH(Fault, fault);
    QFETCH(int, error);
    QFETCH(int, after);
    QFETCH(bool, restoreFails);
    QFETCH(bool, byHand);
    QFETCH(bool, inPlaceWithLinks);
    QFETCH(bool, firstLine);
    QFETCH(bool, written);
    QFETCH(QString, reason);
    QFETCH(bool, threads);

    QTemporaryDir temp;
    const QString in = temp.filePath(QStringLiteral("in"));
    // In place, the output folder is the input folder, so the output path is the listed file
    // itself.
    const QString out = inPlaceWithLinks ? in : temp.filePath(QStringLiteral("out"));
    QDir().mkpath(in);
    // Larger than one write and one copy, so that a step can fail part-way.
    QByteArray old;
    for (int i = 0; i < 250000; ++i)
        old += "line " + QByteArray::number(i) + (i % 7 ? "\n" : " x\n");
    const QString source = in + QStringLiteral("/a.txt");
    WriteBytes(source, old);
    const QString other = temp.filePath(QStringLiteral("other-name.txt"));
    if (inPlaceWithLinks)
        QVERIFY(::link(QFile::encodeName(source).constData(),
                       QFile::encodeName(other).constData()) == 0);
    QDir().mkpath(out);
    const QString output = out + QStringLiteral("/a.txt");

    // After each "x\n" a "+" goes in before the break. In first-line mode a "+" goes in front of
    // the content instead.
    QByteArray expected = old;
    expected.replace("x\n", "x+\n");
    if (firstLine)
        expected = "+" + old;

    // Faults are armed just before the row and cleared right after it, so reading the results
    // afterwards is not hindered.
    InjectFault(fault, error, after);
    if (restoreFails)
        InjectFault(Fault::Restore, EIO);
    if (byHand)
        InjectFault(Fault::KernelCopy, EXDEV);
    lw::engine::EngineOptions options;
    // Small chunks split the write into many steps, so that a fault can land part-way through.
    options.chunkBytes = 4096;
    if (threads)
        options.threadsFrom = 0;
    QStringList duringWrite;
    // Records the folder's entries at the moment before the result is named; only the NamelessFile
    // check uses them.
    options.beforeCommit = [&] { duringWrite = EntriesIn(out); };
    const RowRun run = RunRow(source, output, firstLine, options);
    ClearFaults();

    // Failure must match !written, and a failure brings exactly one report.
    QCOMPARE(run.outcome.status == lw::engine::Outcome::Status::Failed, !written);
    QCOMPARE(run.reports.size(), written ? 0 : 1);
    if (!reason.isEmpty()) {
        QVERIFY(run.outcome.failure);
        QVERIFY2(run.outcome.failure->failure.reason().startsWith(reason),
                 qPrintable(run.outcome.failure->failure.reason()));
        QCOMPARE(run.outcome.failure->failure.path(), output);
    }

    QStringList left = EntriesIn(out);
    // The folder then holds a.txt and the backup. The reason ends with the backup's full path, and
    // the backup holds the old bytes.
    if (restoreFails) {
        // The old content is kept beside the file, under the name the report gives.
        QCOMPARE(left.size(), 2);
        const QString kept = left.at(0) == QLatin1String("a.txt") ? left.at(1) : left.at(0);
        QVERIFY(IsTemporaryName(kept));
        QVERIFY2(run.outcome.failure->failure.reason().endsWith(out + QLatin1Char('/') + kept),
                 qPrintable(run.outcome.failure->failure.reason()));
        QCOMPARE(ReadBytes(out + QLatin1Char('/') + kept), old);
        return;
    }
    // Nothing is ever left beside the output.
    QCOMPARE(left, QStringList{QStringLiteral("a.txt")}.mid(0, QFileInfo::exists(output) ? 1 : 0));
    if (written)
        QCOMPARE(ReadBytes(output), expected);
    else if (inPlaceWithLinks)
        QCOMPARE(ReadBytes(output), old);
    // An equal inode shows the file was written over rather than swapped by a rename, so the
    // second name reads the same bytes.
    if (inPlaceWithLinks) {
        // Both names still lead to the one file.
        QCOMPARE(InodeOf(other), InodeOf(source));
        QCOMPARE(ReadBytes(other), ReadBytes(source));
    }
    // While a file system without unnamed files is written to, the new file
    // has a short temporary name of fixed length.
    if (fault == Fault::NamelessFile) {
        // In place, beside the listed file.
        duringWrite.removeOne(QStringLiteral("a.txt"));
        QCOMPARE(duringWrite.size(), 1);
        QVERIFY2(IsTemporaryName(duringWrite.front()), qPrintable(duringWrite.front()));
    }
}

void TestOutput::killLeavesOldOrComplete_data() {
    QTest::addColumn<bool>("nameless");
    QTest::newRow("nameless files") << true;
    QTest::newRow("no nameless files") << false;
}

// A run killed just before a result takes its name leaves the output as it
// was; only where the file system has no unnamed files is the unfinished
// file left under its short temporary name.
void TestOutput::killLeavesOldOrComplete() {
    QFETCH(bool, nameless);
    QTemporaryDir temp;
    const QString source = temp.filePath(QStringLiteral("a.txt"));
    WriteBytes(source, "one x\ntwo\n");
    const QString out = temp.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const QString output = out + QStringLiteral("/a.txt");
    WriteBytes(output, "old\n");

    // The child kills itself with SIGKILL inside beforeCommit, the last moment before the result
    // is named, so no cleanup in the child can run.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Without unnamed files the unfinished result already has a visible temporary name, so it
        // outlives the kill.
        if (!nameless)
            InjectFault(Fault::NamelessFile, EOPNOTSUPP);
        lw::engine::EngineOptions options;
        options.beforeCommit = [] { ::raise(SIGKILL); };
        RunRow(source, output, false, options);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Confirms the child died of SIGKILL rather than finishing the row and exiting.
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    QCOMPARE(ReadBytes(output), QByteArray("old\n"));
    QStringList left = EntriesIn(out);
    left.removeOne(QStringLiteral("a.txt"));
    if (nameless) {
        QCOMPARE(left, QStringList());
    } else {
        QCOMPARE(left.size(), 1);
        QVERIFY(IsTemporaryName(left.front()));
        // The left file already holds the whole result, "one x+\ntwo\n": it was complete when
        // killed, only not yet named.
        QCOMPARE(ReadBytes(out + QLatin1Char('/') + left.front()), QByteArray("one x+\ntwo\n"));
    }
}

// QTEST_GUILESS_MAIN builds the main function on QCoreApplication; these cases drive no widgets.
QTEST_GUILESS_MAIN(TestOutput)
#include "tst_output.moc"
