#pragma once

// The undo journal: for every run that writes, one folder under the user's
// data folder that lists each output the run put in place, what stood there
// before (nothing, or a file whose old content the folder keeps: a hard link
// where it shares the output's file system, a copy where not) and what the
// run wrote there (its size and hash, or the new file's identity and times).
// Each row that protects a file is on disk before that file is replaced, so
// that a run ended half-way, even by a kill, can be taken back as far as it
// went (Undo.h).
//
// The folder is the user's alone (mode 0700): it holds old contents that
// others may not be allowed to read. It keeps the last runs up to a number
// and a total size of kept content (settings), dropping the oldest first.

#include "engine/Modes.h"
#include "output/RunKeeper.h"
#include "report/ErrorReport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace lw::journal {

// Where the runs are kept: "journal" in the program's data folder
// (~/.local/share/Quorvane/Lineweft/journal on Linux).
QString JournalFolder();
// Tests keep their runs elsewhere; empty: the usual place again.
void SetJournalFolder(const QString& path);

// Makes the journal's folder where it is missing; the failure that would
// end every row of a run where it cannot be made or cannot be trusted (not
// this user's own, or open to other writers), none where it is there.
std::optional<report::Failure> PrepareJournalFolder();
// None while the journal's folder is this user's own and closed to others
// (or not made yet); otherwise why it is not used, and how to mend it.
std::optional<report::Failure> UntrustedJournal();

struct Limits {
    int runs = 100;
    qint64 bytes = qint64(2) << 30;
};
// As the settings store has them; the defaults where it has none or cannot
// be read.
Limits StoredLimits();

// The word of a mode, as the journal and lineweft-batch write it.
QString ModeWord(std::optional<engine::InsertionMode> mode);

// One run the journal holds.
struct RunInfo {
    QString id;     // the run's folder name; sorts as the runs were made
    QDateTime time; // when it began to write
    QString mode;   // ModeWord
    int files = 0;  // outputs it put in place
    qint64 keptBytes = 0;
    bool undone = false; // every file is put back
    // An undo was tried and left this many files to put back (files changed
    // since, or by a later run, or that failed); 0 otherwise.
    int left = 0;
};

// Every run, the oldest first.
std::vector<RunInfo> ListRuns();
std::optional<RunInfo> FindRun(const QString& id);
// The newest run that put a file in place and was not undone, even in part.
std::optional<RunInfo> LastRunToUndo();

// What a run's outputs hold now that it would replace: the sizes of the
// files that stand at `outputFolder` under each listed file's name; with no
// output folder (in place), the listed files' own.
qint64 BytesToReplace(const QString& outputFolder, const QStringList& files);

// What keeping a run's journal takes: the old content it is expected to
// keep, whether that fits, and which older runs it pushes out.
struct JournalPlan {
    Limits limits;
    qint64 needed = 0;
    bool beyondBudget = false;
    std::vector<RunInfo> dropped; // the oldest first
};
// The one start-up of a run's journal, for both programs: the failure where
// no journal can be kept, the plan otherwise.
struct JournalStart {
    std::optional<report::Failure> cannotKeep;
    JournalPlan plan;
};
JournalStart PlanJournal(const QString& outputFolder, const QStringList& files,
                         Limits limits = StoredLimits());

// One run's journal, started at its first row.
class RunJournal : public output::RunKeeper {
public:
    // `toReplace`: what the run is expected to keep (BytesToReplace); older
    // runs make room for it as far as they can.
    RunJournal(std::optional<engine::InsertionMode> mode, qint64 toReplace,
               Limits limits = StoredLimits());
    ~RunJournal() override;

    // Empty until the first row.
    const QString& id() const { return id_; }
    int rows() const { return rows_; }
    // Everything written is on disk, and the run's counts are noted; no
    // row follows.
    void finish();

    void beforeTemporaryName(const output::OutputFolder& folder, const QString& name) override;
    void beforeNewName(const output::OutputFolder& folder, const QString& name,
                       const output::WrittenContent& content) override;
    void beforeReplace(const output::OutputFolder& folder, const QString& name,
                       output::OutputEntry::Kind standing, const output::WrittenContent& content,
                       const QString& temporaryName) override;
    QString beforeOverwrite(const output::OutputFolder& folder, const QString& name,
                            const output::SourceFile& listed,
                            const output::WrittenContent& content) override;
    void written(const output::OutputFolder& folder, const QString& name) override;
    void madeFolder(const QString& path) override;

private:
    void start();
    QString outputPath(const output::OutputFolder& folder, const QString& name);
    QString keptPath(int row) const;
    // Room for `size` more bytes of kept content.
    bool fits(qint64 size) const;
    // Keeps a copy of `old` as row `row`'s old content.
    void keepCopy(const output::SourceFile& old, int row);
    // The lines that say where a row writes and what the new file is.
    QByteArray rowFacts(const output::OutputFolder& folder,
                        const output::WrittenContent& content) const;
    void addRow(QByteArray facts, const char* how, qint64 oldSize, unsigned oldMode,
                const output::WrittenContent& content, const QString& outputPath, bool flush);
    void writeLine(const QByteArray& line, bool flush);
    void writePending();

    std::optional<engine::InsertionMode> mode_;
    qint64 toReplace_;
    Limits limits_;
    QString id_;
    QString folder_;
    QFile rowsFile_;
    QByteArray pending_; // the lines being written
    int rows_ = 0;
    qint64 keptBytes_ = 0;
    qint64 keptBefore_ = 0; // of the runs before
    const output::OutputFolder* lastFolder_ = nullptr;
    QString folderPath_;
    std::unique_ptr<output::OutputFolder> keptFolder_; // the run's own folder
    bool lastOverwrite_ = false;                       // the last row writes over a listed file
    bool lastHashed_ = true;
};

// A row as the journal holds it.
struct JournalRow {
    // Kept: the old content by a second name (the old file itself) or a
    // copy; Overwritten: the listed file written over in place, its old
    // content copied; Link: a symbolic link stood there.
    enum class Before { Nothing, Kept, NotKept, Overwritten, Link };
    int row = 0;
    QString output;
    Before before = Before::Nothing;
    qint64 oldSize = 0;
    unsigned oldMode = 0; // its permission bits
    output::WrittenContent written;
    // The new file's identity and times once in place; none when the run
    // ended before it was taken.
    bool stamped = false;
    quint64 device = 0, inode = 0;
    qint64 size = 0, modified = 0, changed = 0;
    QString keptPath; // Kept and Overwritten: where the old content is
    // The output folder the run wrote into; none in journals of older
    // versions.
    std::optional<output::FileIdentity> folder;
    // What stood at the output before the run.
    struct Old {
        output::FileIdentity identity;
        unsigned owner = 0, group = 0;
        qint64 accessed = 0, modified = 0;
        qint64 links = 1;
    };
    std::optional<Old> old;
    QByteArray linkTarget;  // Link
    bool done = false;      // Overwritten: the new content is all there
    bool unreached = false; // the run never put its file in place
};
// A name the run or an undo gave a file of its own for a moment, in a
// folder known by its identity.
struct TemporaryEntry {
    int row = 0;
    QString path;
    output::FileIdentity folder;
};
struct RunRecord {
    std::vector<JournalRow> rows; // in order; a row cut short is left out
    std::vector<TemporaryEntry> temporaries;
    // The folders the run made, in order; each by its own identity.
    std::vector<TemporaryEntry> madeFolders;
};
RunRecord ReadRun(const QString& id);
// The rows of run `id`, in order.
std::vector<JournalRow> ReadRows(const QString& id);

// The folder of run `id` in the journal.
QString RunFolder(const QString& id);

} // namespace lw::journal
