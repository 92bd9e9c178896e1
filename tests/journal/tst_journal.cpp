// The undo journal: a run is put back from it, file by file, where each
// output still holds what the run wrote, whether the run ended well, was
// killed half-way or ran in another process.

#include "FakeBatchHost.h"
#include "FileFacts.h"
#include "TestFiles.h"
#include "journal/Journal.h"
#include "journal/Undo.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace lw::journal;
using lw::output::OutputEntry;
using lw::output::OutputFolder;
using lw::output::RunKeeper;
using lw::output::WrittenContent;

namespace {

// A host that keeps a journal, as both programs do.
class JournalHost : public FakeHost {
public:
    std::unique_ptr<RunJournal> journal;
    RunKeeper* keeper = nullptr; // in place of the journal, where set
    RunKeeper* runKeeper() override { return keeper ? keeper : journal.get(); }
};

// Ends the process by SIGKILL once row `at` is on record, before its file
// is replaced.
class KillAtRow : public RunKeeper {
public:
    KillAtRow(RunJournal& journal, int at) : journal_(journal), at_(at) {}
    void beforeNewName(const OutputFolder& f, const QString& n, const WrittenContent& c) override {
        journal_.beforeNewName(f, n, c);
        check();
    }
    void beforeReplace(const OutputFolder& f, const QString& n, OutputEntry::Kind k,
                       const WrittenContent& c) override {
        journal_.beforeReplace(f, n, k, c);
        check();
    }
    bool beforeOverwrite(const OutputFolder& f, const QString& n, const QString& b,
                         const WrittenContent& c) override {
        const bool taken = journal_.beforeOverwrite(f, n, b, c);
        check();
        return taken;
    }
    void written(const OutputFolder& f, const QString& n) override { journal_.written(f, n); }

private:
    void check() {
        if (journal_.rows() == at_)
            KillThisProcess();
    }
    RunJournal& journal_;
    int at_;
};

enum class Case { SeparateFolder, InPlace, EditedAfter, NewProcess, Killed, Budget };

} // namespace

Q_DECLARE_METATYPE(Case)

class TestJournal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { SetJournalFolder(QString()); }
    void undo_data();
    void undo();

private:
    QString path(const QString& relative) const { return dir_->filePath(relative); }
    // A run after "needle" of `files` into `output`, in this process.
    void run(const QStringList& files, const QString& output, Limits limits = {},
             RunKeeper* (*wrap)(RunJournal&) = nullptr) {
        JournalHost host;
        host.rows = files;
        host.currentMode = lw::engine::InsertionMode::AfterX;
        host.lines = QStringLiteral("L");
        host.x = QStringLiteral("needle");
        host.output = output;
        host.journal =
            std::make_unique<RunJournal>(host.currentMode, BytesToReplace(output, files), limits);
        std::unique_ptr<RunKeeper> wrapped(wrap ? wrap(*host.journal) : nullptr);
        host.keeper = wrapped.get();
        bool running = false;
        lw::batch::RunBatch(host, running);
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestJournal::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // XDG_DATA_HOME leads a program started from here to the same folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    SetJournalFolder(path(QStringLiteral("data/Quorvane/Lineweft/journal")));
    WriteBytes(path(QStringLiteral("src/a.txt")), "a needle\n");
    WriteBytes(path(QStringLiteral("src/b.txt")), "b needle\n");
    WriteBytes(path(QStringLiteral("src/c.txt")), "c needle\n");
    WriteBytes(path(QStringLiteral("out/a.txt")), "old a\n");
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
    const FileFacts oldA = FactsOf(out + QStringLiteral("/a.txt"));

    switch (which) {
    case Case::SeparateFolder:
    case Case::EditedAfter: {
        run(ab, out);
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("a needleL\n"));
        // The old content is the old file itself, by a second name.
        const auto last = LastRunToUndo();
        QVERIFY(last);
        QCOMPARE(FactsOf(JournalFolder() + QLatin1Char('/') + last->id + QStringLiteral("/1")).id,
                 oldA.id);
        if (which == Case::EditedAfter)
            WriteBytes(out + QStringLiteral("/b.txt"), "mine\n");
        break;
    }
    case Case::InPlace:
        QVERIFY(SetModeBits(src + QStringLiteral("/a.txt"), 0640) || !NoModeBits().isEmpty());
        QVERIFY(MakeHardLink(src + QStringLiteral("/b.txt"), src + QStringLiteral("/b-link.txt")));
        run(ab, src);
        QCOMPARE(ReadBytes(src + QStringLiteral("/b-link.txt")), QByteArray("b needleL\n"));
        break;
    case Case::NewProcess: {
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
#ifndef Q_OS_UNIX
        QSKIP(qPrintable(NoForkedChild()));
#else
        WriteBytes(out + QStringLiteral("/b.txt"), "old b\n");
        WriteBytes(out + QStringLiteral("/c.txt"), "old c\n");
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            run(ab + QStringList{src + QStringLiteral("/c.txt")}, out, {},
                [](RunJournal& journal) -> RunKeeper* { return new KillAtRow(journal, 2); });
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("a needleL\n"));
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")), QByteArray("old b\n"));
        break;
#endif
    }
    case Case::Budget: {
        const Limits small{20, 10};
        run({ab[0]}, out, small);
        const QString first = LastRunToUndo()->id;
        WriteBytes(out + QStringLiteral("/b.txt"), "old b\n");
        // Six bytes and six more do not fit in ten: the first run goes.
        run({ab[1]}, out, small);
        const std::vector<RunInfo> runs = ListRuns();
        QCOMPARE(runs.size(), std::size_t(1));
        QVERIFY(runs.front().id != first);
        break;
    }
    }

    // The journal is the user's alone.
    if (NoModeBits().isEmpty())
        QCOMPARE(FactsOf(JournalFolder()).mode, 0700);
    const auto last = LastRunToUndo();
    QVERIFY(last);
    if (which == Case::NewProcess) {
        QProcess process;
        process.start(QStringLiteral(LINEWEFT_BATCH_EXE), {"--undo"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.last(), summary);
    } else {
        const UndoResult result = UndoRun(last->id);
        QCOMPARE(result.state, UndoResult::State::Done);
        QCOMPARE(UndoSummaryLine(result.rows), summary);
        if (which == Case::EditedAfter)
            QCOMPARE(DescribeUndoRow(result.rows.back()),
                     out + QStringLiteral("/b.txt: changed since the run; left as it is"));
    }
    // Once only.
    QCOMPARE(UndoRun(last->id).state, UndoResult::State::AlreadyUndone);

    switch (which) {
    case Case::SeparateFolder:
    case Case::NewProcess:
    case Case::EditedAfter:
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("old a\n"));
        if (NoModeBits().isEmpty())
            QCOMPARE(FactsOf(out + QStringLiteral("/a.txt")).mode, 0640);
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")),
                 which == Case::EditedAfter ? QByteArray("mine\n") : QByteArray("<missing>"));
        break;
    case Case::InPlace: {
        QCOMPARE(ReadBytes(src + QStringLiteral("/a.txt")), QByteArray("a needle\n"));
        const FileFacts a = FactsOf(src + QStringLiteral("/a.txt"));
        if (NoModeBits().isEmpty())
            QCOMPARE(a.mode, 0640);
        QCOMPARE(a.owner, CurrentUser());
        QCOMPARE(ReadBytes(src + QStringLiteral("/b-link.txt")), QByteArray("b needle\n"));
        const FileFacts b = FactsOf(src + QStringLiteral("/b.txt"));
        QCOMPARE(b.id, FactsOf(src + QStringLiteral("/b-link.txt")).id);
        QCOMPARE(b.links, quint64(2));
        break;
    }
    case Case::Killed:
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("old a\n"));
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")), QByteArray("old b\n"));
        QCOMPARE(ReadBytes(out + QStringLiteral("/c.txt")), QByteArray("old c\n"));
        break;
    case Case::Budget:
        QCOMPARE(ReadBytes(out + QStringLiteral("/a.txt")), QByteArray("a needleL\n"));
        QCOMPARE(ReadBytes(out + QStringLiteral("/b.txt")), QByteArray("old b\n"));
        break;
    }
    // Nothing of the journal is left beside the outputs.
    QCOMPARE(EntriesIn(out).filter(QStringLiteral(".lw")), QStringList());
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
