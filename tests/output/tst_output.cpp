// The write path on its own: the plan for how a result takes its place, and
// the branches that only a failing system reaches, driven through the fault
// seam.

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
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lw::output;
using Kind = OutputEntry::Kind;

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(WriteWay)
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(Fault)

namespace {

// Every name in the folder, hidden ones too: a temporary name left behind
// shows here.
QStringList EntriesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool IsTemporaryName(const QString& name) {
    return name.size() == 13 && name.startsWith(QLatin1String(".lw"));
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

struct RowRun {
    lw::engine::Outcome outcome;
    QStringList reports;
};

// One row as a run does it: "+" after each "x", or as the first line.
RowRun RunRow(const QString& source, const QString& output, bool firstLine,
              const lw::engine::EngineOptions& options = {}) {
    RecordingSink sink;
    OutputFolders folders;
    Row row = OpenRow(source, output, folders, false);
    lw::engine::Outcome outcome =
        firstLine
            ? lw::engine::InsertTextAtBeginningInFile(*row.source, *row.output, QStringLiteral("+"),
                                                      options)
            : lw::engine::InsertTextAfterEachXInFile(*row.source, *row.output, QStringLiteral("x"),
                                                     QStringLiteral("+"), options);
    if (outcome.status == lw::engine::Outcome::Status::Failed && !outcome.readFailed)
        WritePlainCopy(row);
    return {outcome, sink.reports};
}

} // namespace

class TestOutput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ClearFaults(); }

    void plan_data();
    void plan();
    void faults_data();
    void faults();
    void killLeavesOldOrComplete_data();
    void killLeavesOldOrComplete();
};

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
    row("nothing, no nameless",  Kind::Missing, true,  false, true,  true,  true,  false, W::NewName,             R::None,       true);
    row("a file",                Kind::File,    true,  false, false, true,  true,  true,  W::ReplaceByRename,     R::None,       false);
    row("a link",                Kind::Link,    true,  false, true,  true,  true,  false, W::ReplaceByRename,     R::None,       true);
    row("a read-only file",      Kind::File,    false, false, false, true,  true,  true,  W::Refused,             R::ReadOnly,   false);
    row("a folder",              Kind::Folder,  true,  false, true,  true,  true,  true,  W::Refused,             R::IsFolder,   false);
    row("a pipe",                Kind::Other,   true,  false, true,  true,  true,  true,  W::Refused,             R::NotRegular, false);
    row("in place, unchanged",   Kind::File,    true,  true,  false, true,  true,  true,  W::LeaveAsItIs,         R::None,       false);
    row("in place, read-only",   Kind::File,    false, true,  true,  true,  true,  true,  W::Refused,             R::ReadOnly,   false);
    row("read-only, unchanged",  Kind::File,    false, true,  false, true,  true,  true,  W::LeaveAsItIs,         R::None,       false);
    row("in place, one name",    Kind::File,    true,  true,  true,  true,  true,  true,  W::ReplaceByRename,     R::None,       false);
    row("in place, hard links",  Kind::File,    true,  true,  true,  false, true,  true,  W::OverwriteWithBackup, R::None,       false);
    row("in place, other owner", Kind::File,    true,  true,  true,  true,  false, false, W::OverwriteWithBackup, R::None,       true);
    // clang-format on
}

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

    const bool root = ::geteuid() == 0;
    // In place, a file with a second hard link is written over after a
    // flushed backup; when that fails its old content is put back.
    QTest::newRow("overwrite fails, backup put back")
        << Fault::Overwrite << ENOSPC << 0 << false << false << true << false << false
        << QStringLiteral("No space left on device");
    QTest::newRow("overwrite and its undoing fail, backup kept")
        << Fault::Overwrite << ENOSPC << 0 << true << false << true << false << false
        << QStringLiteral("No space left on device; its old content is kept in ");
    // A file system without unnamed files: a short temporary name.
    QTest::newRow("no nameless files") << Fault::NamelessFile << EOPNOTSUPP << 0 << false << false
                                       << false << false << true << QString();
    // Without /proc the descriptor itself is linked, which needs privilege.
    QTest::newRow("no /proc") << Fault::ProcSelf << ENOENT << 0 << false << false << false << false
                              << root << (root ? QString() : QStringLiteral("No such file"));
    // Across file systems the kernel does not copy: read and write by hand.
    QTest::newRow("copy by hand") << Fault::KernelCopy << EXDEV << 0 << false << false << false
                                  << true << true << QString();
    QTest::newRow("copy by hand, write fails part-way")
        << Fault::Write << EIO << 2 << false << true << false << true << false
        << QStringLiteral("Input/output error");
    QTest::newRow("disk full part-way")
        << Fault::Write << ENOSPC << 1 << false << false << false << false << false
        << QStringLiteral("No space left on device");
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

    QTemporaryDir temp;
    const QString in = temp.filePath(QStringLiteral("in"));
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

    QByteArray expected = old;
    expected.replace("x\n", "x+\n");
    if (firstLine)
        expected = "+" + old;

    InjectFault(fault, error, after);
    if (restoreFails)
        InjectFault(Fault::Restore, EIO);
    if (byHand)
        InjectFault(Fault::KernelCopy, EXDEV);
    lw::engine::EngineOptions options;
    options.chunkBytes = 4096;
    QStringList duringWrite;
    options.beforeCommit = [&] { duringWrite = EntriesIn(out); };
    const RowRun run = RunRow(source, output, firstLine, options);
    ClearFaults();

    QCOMPARE(run.outcome.status == lw::engine::Outcome::Status::Failed, !written);
    QCOMPARE(run.reports.size(), written ? 0 : 1);
    if (!reason.isEmpty()) {
        QVERIFY(run.outcome.failure);
        QVERIFY2(run.outcome.failure->failure.reason().startsWith(reason),
                 qPrintable(run.outcome.failure->failure.reason()));
        QCOMPARE(run.outcome.failure->failure.path(), output);
    }

    QStringList left = EntriesIn(out);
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
    if (inPlaceWithLinks) {
        // Both names still lead to the one file.
        QCOMPARE(InodeOf(other), InodeOf(source));
        QCOMPARE(ReadBytes(other), ReadBytes(source));
    }
    // While a file system without unnamed files is written to, the new file
    // has a short temporary name of fixed length.
    if (fault == Fault::NamelessFile) {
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

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (!nameless)
            InjectFault(Fault::NamelessFile, EOPNOTSUPP);
        lw::engine::EngineOptions options;
        options.beforeCommit = [] { ::raise(SIGKILL); };
        RunRow(source, output, false, options);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    QCOMPARE(ReadBytes(output), QByteArray("old\n"));
    QStringList left = EntriesIn(out);
    left.removeOne(QStringLiteral("a.txt"));
    if (nameless) {
        QCOMPARE(left, QStringList());
    } else {
        QCOMPARE(left.size(), 1);
        QVERIFY(IsTemporaryName(left.front()));
        QCOMPARE(ReadBytes(out + QLatin1Char('/') + left.front()), QByteArray("one x+\ntwo\n"));
    }
}

QTEST_GUILESS_MAIN(TestOutput)
#include "tst_output.moc"
