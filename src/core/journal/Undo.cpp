#include "journal/Undo.h"

#include "journal/ContentHash.h"
#include "journal/Journal.h"
#include "journal/JournalFormat.h"
#include "journal/JournalPlatform.h"
#include "journal/Recovery.h"
#include "output/Faults.h"
#include "output/FileFailures.h"
#include "output/NewFile.h"
#include "output/RowOutput.h"
#include "output/WritePlan.h"
#include "paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <map>
#include <set>

namespace lw::journal {

namespace {

using output::OutputEntry;
using output::OutputFolder;
using namespace format;

// The file at `path` holds `size` bytes of content with hash `hash`.
bool HoldsContent(const QString& path, qint64 size, quint64 hash) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size)
        return false;
    ContentHash hasher;
    QByteArray chunk(qsizetype(1) << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            return false;
        if (got == 0)
            break;
        hasher.add(chunk.constData(), qsizetype(got));
    }
    return hasher.value() == hash;
}

// The two files hold the same bytes.
bool SameContent(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    constexpr qint64 kChunk = qint64(1) << 20;
    for (;;) {
        const QByteArray x = fa.read(kChunk), y = fb.read(kChunk);
        if (x != y)
            return false;
        if (x.isEmpty())
            return true;
    }
}

// Rows of journals kept before the output's folder and the new file's own
// facts were noted: the output holds exactly what the run wrote.
bool AsWrittenBefore(const JournalRow& row, const Stamp& now) {
    if (!now.regular)
        return false;
    if (row.written.hash)
        return now.size == row.written.size &&
               HoldsContent(row.output, row.written.size, *row.written.hash);
    return row.stamped && now.device == row.device && now.inode == row.inode &&
           now.size == row.size && now.modified == row.modified && now.changed == row.changed;
}

// The output still shows what stood there before the run.
bool AsBeforeRunBefore(const JournalRow& row, const std::optional<Stamp>& now) {
    if (row.before == JournalRow::Before::Nothing)
        return !now;
    if (row.before != JournalRow::Before::Kept || !now || !now->regular)
        return false;
    const auto kept = StampOf(row.keptPath);
    if (kept && kept->device == now->device && kept->inode == now->inode)
        return true;
    return SameContent(row.output, row.keptPath);
}

// The old content goes back into the output in place, as a run writes the
// listed file itself.
void PutBackBefore(const JournalRow& row, output::RunOutputs& folders) {
    const QString folderPath = FolderPart(row.output);
    const QString name = NamePart(row.output);
    const output::OutputFolder& folder =
        folders.open(folderPath.isEmpty() ? QStringLiteral("/") : folderPath);
    const OutputEntry entry = ExamineOutputEntry(folder, name);
    const output::SourceFile current(row.output);
    const output::SourceFile kept(row.keptPath);
    output::NewFile file(folder, row.output, (row.oldMode & 0777u) | 0200u);
    file.copyFrom(kept, 0, kept.size());
    output::WriteFacts facts;
    facts.standing = entry.kind;
    facts.mayReplace = entry.mayReplace;
    facts.inPlace = entry.kind == OutputEntry::Kind::File && entry.identity == current.identity();
    if (!facts.inPlace)
        throw output::ChangedMeanwhile(row.output);
    facts.namelessFiles = !file.hasTemporaryName();
    facts.sourceHasOneName = current.links() == 1;
    // The old file's owner where the journal holds that file itself, as
    // far as this user may give it.
    if (facts.mayReplace)
        facts.ownerKept =
            facts.sourceHasOneName && (file.takeOwnerOf(kept) || file.takeOwnerOf(current));
    const output::WritePlan plan = output::PlanWrite(facts);
    switch (plan.way) {
    case output::WriteWay::Refused:
        throw output::RefusalFailure(plan.refusal, row.output);
    case output::WriteWay::ReplaceByRename:
        file.replaceInPlace(name, current);
        break;
    case output::WriteWay::OverwriteWithBackup:
        file.overwrite(name, current);
        break;
    case output::WriteWay::LeaveAsItIs:
    case output::WriteWay::NewName:
        break;
    }
    // A run gives a replaced output the listed file's permission bits; its
    // own come back with its content.
    if (const auto now = StampOf(row.output); now && now->mode != row.oldMode)
        if (const int error = SetMode(row.output, row.oldMode))
            throw FailureOf(row.output, error);
}

// The output folders of an undo, each opened once, by the path the run
// wrote into.
class Folders {
public:
    const OutputFolder& get(const QString& path) {
        auto it = open_.find(path);
        if (it == open_.end())
            it = open_.emplace(path, std::make_unique<OutputFolder>(path)).first;
        return *it->second;
    }
    void flush() const {
        std::map<quint64, const OutputFolder*> devices;
        for (const auto& [path, folder] : open_)
            devices.emplace(folder->identity().device, folder.get());
        for (const auto& [device, folder] : devices)
            folder->flushFileSystem();
    }

private:
    std::map<QString, std::unique_ptr<OutputFolder>> open_;
};

const char* StatusWord(UndoStatus status) {
    switch (status) {
    case UndoStatus::PutBack:
        return "put-back";
    case UndoStatus::Removed:
        return "removed";
    case UndoStatus::AsBefore:
        return "as-before";
    case UndoStatus::OldContentLost:
        return "lost";
    case UndoStatus::ChangedSince:
        return "changed";
    case UndoStatus::ChangedLater:
        return "later";
    case UndoStatus::FolderMoved:
        return "moved";
    case UndoStatus::Failed:
        break;
    }
    return "failed";
}

bool SettledWord(const QByteArray& word) {
    return word == "put-back" || word == "removed" || word == "as-before" || word == "lost";
}

// What undo did to a run, row by row, in the run's folder: what it is about
// to write over and the names it gives files of its own are on disk before
// it does so, so that a killed undo is finished by the next one.
class UndoLog {
public:
    explicit UndoLog(const QString& runFolder) : file_(InFolder(runFolder, kUndoFile)) {
        if (file_.open(QIODevice::ReadOnly)) {
            QByteArray all = file_.readAll();
            all.truncate(all.lastIndexOf('\n') + 1);
            for (const QByteArray& line : all.split('\n')) {
                const QList<QByteArray> f = line.split(' ');
                if (f.size() < 2)
                    continue;
                const int row = int(Number(f[0]));
                if (f[1] == "begin") {
                    begun_.insert(row);
                } else if (f[1] == "tmp") {
                    if (const auto place = PlaceFrom(f))
                        temporaries_.push_back(*place);
                } else {
                    status_[row] = f[1];
                    begun_.erase(row);
                }
            }
            file_.close();
        }
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            throw report::Failure(report::kErrPathFileAccess, file_.fileName(),
                                  file_.errorString());
    }

    bool settled(int row) const {
        const auto it = status_.find(row);
        return it != status_.end() && SettledWord(it->second);
    }
    bool begun(int row) const { return begun_.count(row) > 0; }
    bool tried(int row) const { return status_.count(row) > 0; }
    const std::vector<TemporaryEntry>& temporaries() const { return temporaries_; }

    void begin(int row) {
        write(QByteArray::number(row) + " begin\n", true);
        begun_.insert(row);
    }
    void temporary(int row, const OutputFolder& folder, const QString& path) {
        QByteArray line;
        AppendPlace(line, row, "tmp", folder.identity(), path);
        write(line, true);
    }
    void status(int row, UndoStatus status) {
        const QByteArray word = StatusWord(status);
        write(QByteArray::number(row) + ' ' + word + '\n', false);
        status_[row] = word;
        begun_.erase(row);
    }
    void sync() {
        if (const int error = SyncFile(file_))
            throw FailureOf(file_.fileName(), error);
    }

private:
    void write(const QByteArray& line, bool flush) {
        if (file_.write(line) != line.size())
            throw report::Failure(report::kErrPathFileAccess, file_.fileName(),
                                  file_.errorString());
        if (flush)
            sync();
    }

    QFile file_;
    std::map<int, QByteArray> status_;
    std::set<int> begun_;
    std::vector<TemporaryEntry> temporaries_;
};

QString ShortName() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral(".lw");
    for (int i = 0; i < 10; ++i)
        name += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(36)]);
    return name;
}

// The folder a row's output is in, as the run knew it.
QString FolderPathOf(const JournalRow& row) {
    const QString folder = FolderPart(row.output);
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// The file at `name` holds the run's content and is the file the run left
// there: the same identity, size, permission bits, names and times.
bool AsWritten(const JournalRow& row, const std::optional<Stamp>& now) {
    if (!now || !now->regular)
        return false;
    if (!row.written.made)
        return AsWrittenBefore(row, *now);
    const output::NewFileStamp& made = *row.written.made;
    const bool over = row.before == JournalRow::Before::Overwritten;
    if (now->device != made.identity.device || now->inode != made.identity.inode ||
        now->size != row.written.size || now->mode != made.mode)
        return false;
    if (now->links != (over && row.old ? row.old->links : 1))
        return false;
    if (row.stamped) {
        // The time of the entry's own change cannot be put back by an undo
        // of a later run; it stands in only for content no hash confirms.
        if (now->modified != row.modified || (!row.written.hash && now->changed != row.changed))
            return false;
    } else if (over) {
        // Written over, its times are known only from the row's end.
        if (!row.written.hash)
            return false;
    } else if (now->modified != made.modified) {
        return false;
    }
    return !row.written.hash || HoldsContent(row.output, row.written.size, *row.written.hash);
}

// The output shows what stood there before the run.
bool AsBeforeRun(const JournalRow& row, const std::optional<Stamp>& now, const OutputFolder& folder,
                 const QString& name) {
    if (!row.written.made)
        return AsBeforeRunBefore(row, now);
    switch (row.before) {
    case JournalRow::Before::Nothing:
        return !now;
    case JournalRow::Before::NotKept:
        return false;
    case JournalRow::Before::Link: {
        QByteArray target;
        return now && now->link && ReadLinkAt(folder, name, target) == 0 &&
               target == row.linkTarget;
    }
    case JournalRow::Before::Kept:
    case JournalRow::Before::Overwritten:
        break;
    }
    if (!now || !now->regular)
        return false;
    if (row.before == JournalRow::Before::Kept && row.old &&
        now->device == row.old->identity.device && now->inode == row.old->identity.inode)
        return true;
    return QFileInfo::exists(row.keptPath) && SameContent(row.output, row.keptPath);
}

// The file the run left at the output, held against other runs, and still
// as it was looked at.
std::unique_ptr<output::SourceFile> HoldOutput(const JournalRow& row) {
    auto current = std::make_unique<output::SourceFile>(row.output);
    if (!row.written.made || current->identity() != row.written.made->identity ||
        !current->holdUnchanged())
        throw output::ChangedMeanwhile(row.output);
    return current;
}

void ThrowIf(int error, const QString& path) {
    if (error != 0)
        throw FailureOf(path, error);
}

void RestoreFacts(const JournalRow& row, const OutputFolder& folder, const QString& name) {
    ThrowIf(SetModeAt(folder, name, row.oldMode), row.output);
    if (row.old)
        ThrowIf(SetTimesAt(folder, name, row.old->accessed, row.old->modified), row.output);
}

// The old file comes back: the file itself where the journal holds it by a
// second name, with its owner, permissions, times and every other name it
// has; a new file with all of those otherwise.
void PutBackKept(const JournalRow& row, const OutputFolder& folder, const QString& name,
                 const OutputFolder& runFolder, UndoLog& log) {
    const QString keptName = QString::number(row.row);
    const auto kept = StampAt(runFolder, keptName);
    if (!kept)
        throw report::Failure(
            report::kErrPathFileAccess, row.output,
            QCoreApplication::translate("lw::journal",
                                        "Its old content is no longer in the undo journal"));
    const auto held = HoldOutput(row);
    if (row.old && kept->device == row.old->identity.device &&
        kept->inode == row.old->identity.inode && kept->device == folder.identity().device) {
        held->yieldName();
        ThrowIf(RenameBetween(runFolder, keptName, folder, name), row.output);
        return;
    }
    const output::SourceFile content(row.keptPath);
    output::NewFile file(folder, row.output, (row.oldMode & 0777u) | 0200u,
                         [&](const QString& temporary) {
                             log.temporary(row.row, folder, InFolder(FolderPathOf(row), temporary));
                         });
    file.copyFrom(content, 0, content.size());
    file.setPermissions(row.oldMode);
    if (row.old) {
        // As far as this user may give it.
        file.setOwner(row.old->owner, row.old->group);
        file.setTimes(row.old->accessed, row.old->modified);
    }
    log.temporary(row.row, folder, InFolder(FolderPathOf(row), file.temporaryNameForReplace()));
    held->yieldName();
    file.replace(name);
}

// The listed file written over in place gets its old content back the same
// way, keeping its names; a kill half-way is finished by the next undo.
void PutBackOver(const JournalRow& row, const OutputFolder& folder, const QString& name,
                 UndoLog& log) {
    log.begin(row.row);
    output::KillPointReached(output::KillPoint::UndoBegun);
    const output::SourceFile content(row.keptPath);
    output::WriteOver(folder, name, row.written.made->identity, content, row.output);
    RestoreFacts(row, folder, name);
}

void PutBackLink(const JournalRow& row, const OutputFolder& folder, const QString& name,
                 UndoLog& log) {
    const auto held = HoldOutput(row);
    const QString temporary = ShortName();
    log.temporary(row.row, folder, InFolder(FolderPathOf(row), temporary));
    ThrowIf(MakeLinkAt(folder, temporary, row.linkTarget), row.output);
    if (row.old) {
        SetOwnerAt(folder, temporary, row.old->owner, row.old->group);
        SetTimesAt(folder, temporary, row.old->accessed, row.old->modified);
    }
    held->yieldName();
    if (const int error = RenameBetween(folder, temporary, folder, name)) {
        RemoveAt(folder, temporary);
        throw FailureOf(row.output, error);
    }
}

// Names of a killed run's or undo's own, where they still stand: only the
// ones noted, and only in the folder they were noted in.
void ClearTemporaries(const std::vector<TemporaryEntry>& temporaries) {
    Folders folders;
    for (const TemporaryEntry& entry : temporaries) {
        try {
            const QString folderPath = FolderPart(entry.path);
            const OutputFolder& folder =
                folders.get(folderPath.isEmpty() ? QStringLiteral("/") : folderPath);
            if (folder.identity() != entry.folder)
                continue;
            const QString name = NamePart(entry.path);
            if (const auto stamp = StampAt(folder, name); stamp && (stamp->regular || stamp->link))
                RemoveAt(folder, name);
        } catch (const report::Failure&) {
            // A folder gone since holds nothing of ours.
        }
    }
}

struct UndoContext {
    QString id;
    Folders folders;
    std::unique_ptr<OutputFolder> runFolder;
    UndoLog* log = nullptr;
    output::RunOutputs legacy;
    std::map<QString, std::set<QString>> laterOutputs; // by run, read once
};

// A later run that wrote `output` and is not undone; empty when none.
QString LaterRunOf(const QString& output, UndoContext& ctx) {
    for (const RunInfo& run : ListRuns()) {
        if (run.id <= ctx.id || run.undone)
            continue;
        auto it = ctx.laterOutputs.find(run.id);
        if (it == ctx.laterOutputs.end()) {
            std::set<QString> outputs;
            for (const JournalRow& row : ReadRows(run.id))
                outputs.insert(row.output);
            it = ctx.laterOutputs.emplace(run.id, std::move(outputs)).first;
        }
        if (it->second.count(output))
            return run.id;
    }
    return {};
}

UndoRow UndoOne(const JournalRow& row, UndoContext& ctx) {
    UndoRow result;
    result.output = row.output;
    if (row.unreached) {
        result.status = UndoStatus::AsBefore;
        return result;
    }
    const OutputFolder& folder = ctx.folders.get(FolderPathOf(row));
    // Only the folder the run wrote into, never one put in its place since.
    if (row.folder && *row.folder != folder.identity()) {
        result.status = UndoStatus::FolderMoved;
        return result;
    }
    const QString name = NamePart(row.output);
    const auto now = StampAt(folder, name);
    // Begun and killed: whatever the file holds now, its old content goes
    // back.
    const bool torn = ctx.log->begun(row.row) && row.before == JournalRow::Before::Overwritten &&
                      now && now->regular && row.written.made &&
                      now->inode == row.written.made->identity.inode;
    if (torn || AsWritten(row, now)) {
        switch (row.before) {
        case JournalRow::Before::Nothing:
            if (row.written.made)
                HoldOutput(row);
            ThrowIf(RemoveAt(folder, name), row.output);
            result.status = UndoStatus::Removed;
            return result;
        case JournalRow::Before::Kept:
            if (row.written.made)
                PutBackKept(row, folder, name, *ctx.runFolder, *ctx.log);
            else
                PutBackBefore(row, ctx.legacy);
            result.status = UndoStatus::PutBack;
            return result;
        case JournalRow::Before::Overwritten:
            PutBackOver(row, folder, name, *ctx.log);
            result.status = UndoStatus::PutBack;
            return result;
        case JournalRow::Before::Link:
            PutBackLink(row, folder, name, *ctx.log);
            result.status = UndoStatus::PutBack;
            return result;
        case JournalRow::Before::NotKept:
            result.status = UndoStatus::OldContentLost;
            return result;
        }
    }
    if (AsBeforeRun(row, now, folder, name)) {
        result.status = UndoStatus::AsBefore;
        return result;
    }
    result.laterRun = LaterRunOf(row.output, ctx);
    result.status = result.laterRun.isEmpty() ? UndoStatus::ChangedSince : UndoStatus::ChangedLater;
    return result;
}

void WriteMarker(const QString& path, const QByteArray& text) {
    QFile marker(path);
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        marker.write(text) != text.size() || SyncFile(marker) != 0)
        throw report::Failure(report::kErrPathFileAccess, marker.fileName(), marker.errorString());
}

// A run killed at work, held by this process: each file it was writing
// over gets its old content back unless it holds the run's finished content,
// names of its own are cleared away, old files it never replaced leave the
// journal, and the run is counted as ended.
void RecoverKilledRun(const QString& id, QFile& rowsFile) {
    const RunRecord record = ReadRun(id);
    ClearTemporaries(record.temporaries);
    const QString runPath = RunFolder(id);
    const OutputFolder runFolder(runPath);
    Folders folders;
    QByteArray unreached;
    int files = 0;
    qint64 kept = 0;
    for (const JournalRow& row : record.rows) {
        ++files;
        if (row.before == JournalRow::Before::Kept || row.before == JournalRow::Before::Overwritten)
            kept += row.oldSize;
        if (row.unreached || !row.written.made)
            continue;
        try {
            const OutputFolder& folder = folders.get(FolderPathOf(row));
            if (row.folder && *row.folder != folder.identity())
                continue;
            const QString name = NamePart(row.output);
            const auto now = StampAt(folder, name);
            const QString keptName = QString::number(row.row);
            const auto keptStamp = StampAt(runFolder, keptName);
            const bool oldStands = now && row.old && now->device == row.old->identity.device &&
                                   now->inode == row.old->identity.inode;
            switch (row.before) {
            case JournalRow::Before::Kept:
            case JournalRow::Before::Link:
            case JournalRow::Before::NotKept:
                if (!oldStands)
                    continue;
                // Never replaced: the old file keeps no name in the journal.
                if (keptStamp && keptStamp->inode == row.old->identity.inode &&
                    keptStamp->device == row.old->identity.device)
                    ThrowIf(RemoveAt(runFolder, keptName), row.keptPath);
                break;
            case JournalRow::Before::Overwritten:
                if (row.done || AsWritten(row, now))
                    continue;
                if (keptStamp && now && now->regular &&
                    now->inode == row.written.made->identity.inode) {
                    const output::SourceFile content(row.keptPath);
                    output::WriteOver(folder, name, row.written.made->identity, content,
                                      row.output);
                    RestoreFacts(row, folder, name);
                }
                break;
            case JournalRow::Before::Nothing:
                continue;
            }
            unreached += QByteArray::number(row.row) + " unreached\n";
        } catch (const report::Failure&) {
            // Left for the undo, which says why.
        }
    }
    folders.flush();
    if (!unreached.isEmpty() && rowsFile.write(unreached) != unreached.size())
        throw report::Failure(report::kErrPathFileAccess, rowsFile.fileName(),
                              rowsFile.errorString());
    SyncFile(rowsFile);
    WriteMarker(InFolder(runPath, kCountsFile),
                QByteArray::number(files) + ' ' + QByteArray::number(kept) + '\n');
}

// The part of a killed undo that cannot wait: a file it was writing over
// gets its old content back whole, and its names are cleared away. The rest
// is left to the next undo of the run.
void FinishKilledUndo(const QString& id) {
    const QString runPath = RunFolder(id);
    UndoLog log(runPath);
    ClearTemporaries(log.temporaries());
    Folders folders;
    for (const JournalRow& row : ReadRows(id)) {
        if (!log.begun(row.row) || row.before != JournalRow::Before::Overwritten ||
            !row.written.made)
            continue;
        try {
            const OutputFolder& folder = folders.get(FolderPathOf(row));
            if (row.folder && *row.folder != folder.identity())
                continue;
            const QString name = NamePart(row.output);
            const output::SourceFile content(row.keptPath);
            output::WriteOver(folder, name, row.written.made->identity, content, row.output);
            RestoreFacts(row, folder, name);
            log.status(row.row, UndoStatus::PutBack);
        } catch (const report::Failure&) {
        }
    }
    folders.flush();
    log.sync();
    QFile::remove(InFolder(runPath, kUndoingFile));
}

} // namespace

void RecoverRuns() {
    for (const RunInfo& run : ListRuns()) {
        const QString folder = RunFolder(run.id);
        const bool killedRun = !QFileInfo::exists(InFolder(folder, kCountsFile));
        const bool killedUndo = QFileInfo::exists(InFolder(folder, kUndoingFile));
        if (!killedRun && !killedUndo)
            continue;
        QFile rows(InFolder(folder, kRowsFile));
        // One that a process holds is at work, not killed.
        if (!rows.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered) ||
            !HoldFile(rows, false))
            continue;
        try {
            if (killedRun)
                RecoverKilledRun(run.id, rows);
            if (killedUndo)
                FinishKilledUndo(run.id);
        } catch (const report::Failure&) {
            // Tried again the next time; the undo of that run says why.
        }
    }
}

UndoResult UndoRun(const QString& id) {
    UndoResult result;
    if (auto untrusted = UntrustedJournal()) {
        result.state = UndoResult::State::Refused;
        result.refusal = untrusted;
        return result;
    }
    const auto run = FindRun(id);
    if (!run) {
        result.state = UndoResult::State::NoSuchRun;
        return result;
    }
    const QString runPath = RunFolder(id);
    if (auto untrusted = UntrustedFolder(runPath)) {
        result.state = UndoResult::State::Refused;
        result.refusal = untrusted;
        return result;
    }
    if (run->undone) {
        result.state = UndoResult::State::AlreadyUndone;
        return result;
    }
    // The run's hold: a run still writing is not undone under its feet,
    // and two undos of one run never meet.
    QFile rows(InFolder(runPath, kRowsFile));
    if (!rows.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        throw report::Failure(report::kErrPathFileAccess, rows.fileName(), rows.errorString());
    if (!HoldFile(rows, false)) {
        result.state = UndoResult::State::StillRunning;
        return result;
    }
    if (!QFileInfo::exists(InFolder(runPath, kCountsFile)))
        RecoverKilledRun(id, rows);
    WriteMarker(InFolder(runPath, kUndoingFile), QByteArray());

    UndoLog log(runPath);
    ClearTemporaries(log.temporaries());
    UndoContext ctx;
    ctx.id = id;
    ctx.log = &log;
    ctx.runFolder = std::make_unique<OutputFolder>(runPath);
    const RunRecord record = ReadRun(id);
    const std::vector<JournalRow>& all = record.rows;
    for (const JournalRow& row : all) {
        if (log.settled(row.row))
            continue;
        UndoRow done;
        try {
            done = UndoOne(row, ctx);
        } catch (const report::Failure& failure) {
            done = {row.output, UndoStatus::Failed, failure, {}};
        }
        log.status(row.row, done.status);
        output::KillPointReached(output::KillPoint::UndoRowDone);
        result.rows.push_back(done);
    }
    // Folders the run made go again once nothing is left in them.
    for (auto it = record.madeFolders.rbegin(); it != record.madeFolders.rend(); ++it) {
        const auto stamp = StampOf(it->path);
        if (stamp && stamp->device == it->folder.device && stamp->inode == it->folder.inode)
            QDir().rmdir(it->path);
    }
    // Every file put back is on disk before the run says so.
    try {
        ctx.folders.flush();
        ctx.legacy.flush();
    } catch (const report::Failure& failure) {
        result.rows.push_back({failure.path(), UndoStatus::Failed, failure, {}});
    }
    log.sync();
    int left = 0;
    for (const JournalRow& row : all)
        if (!log.settled(row.row))
            ++left;
    if (left == 0) {
        WriteMarker(InFolder(runPath, kUndoneFile), QByteArray());
        QFile::remove(InFolder(runPath, kLeftFile));
    } else {
        WriteMarker(InFolder(runPath, kLeftFile), QByteArray::number(left) + '\n');
    }
    QFile::remove(InFolder(runPath, kUndoingFile));
    return result;
}

bool StaysToUndo(UndoStatus status) {
    return status == UndoStatus::ChangedSince || status == UndoStatus::Failed ||
           status == UndoStatus::FolderMoved || status == UndoStatus::ChangedLater;
}

QString DescribeUndoRow(const UndoRow& row) {
    const QString path = QDir::toNativeSeparators(row.output);
    switch (row.status) {
    case UndoStatus::PutBack:
        return QCoreApplication::translate("lw::journal", "Put back: %1").arg(path);
    case UndoStatus::Removed:
        return QCoreApplication::translate("lw::journal", "Removed, new in that run: %1").arg(path);
    case UndoStatus::AsBefore:
        return QCoreApplication::translate("lw::journal",
                                           "%1: still as it was before the run; nothing to do")
            .arg(path);
    case UndoStatus::ChangedSince:
        return QCoreApplication::translate("lw::journal",
                                           "%1: changed since the run; left as it is")
            .arg(path);
    case UndoStatus::OldContentLost:
        return QCoreApplication::translate("lw::journal",
                                           "%1: its old content was not kept; left as it is")
            .arg(path);
    case UndoStatus::Failed:
        return QCoreApplication::translate("lw::journal", "Failed: %1")
            .arg(row.failure ? report::FailureLine(*row.failure, path) : path);
    case UndoStatus::FolderMoved:
        return QCoreApplication::translate(
                   "lw::journal",
                   "%1: its folder was replaced or moved since the run; left as it is")
            .arg(path);
    case UndoStatus::ChangedLater:
        return QCoreApplication::translate("lw::journal",
                                           "%1: changed by the later run %2; left as it is "
                                           "until that run is undone")
            .arg(path, row.laterRun);
    }
    return {};
}

QString UndoSummaryLine(const std::vector<UndoRow>& rows) {
    int counts[int(UndoStatus::ChangedLater) + 1] = {};
    for (const UndoRow& row : rows)
        ++counts[int(row.status)];
    const int total = int(rows.size());
    QStringList parts;
    // Each count with its words, which agree with it in many languages.
    const auto say = [&](UndoStatus status, const char* text) {
        if (counts[int(status)] > 0)
            parts << QCoreApplication::translate("lw::journal", text, nullptr, counts[int(status)]);
    };
    say(UndoStatus::PutBack, QT_TRANSLATE_N_NOOP("lw::journal", "%n put back"));
    say(UndoStatus::Removed, QT_TRANSLATE_N_NOOP("lw::journal", "%n removed"));
    say(UndoStatus::AsBefore, QT_TRANSLATE_N_NOOP("lw::journal", "%n as before the run"));
    const int left = counts[int(UndoStatus::ChangedSince)] +
                     counts[int(UndoStatus::OldContentLost)] +
                     counts[int(UndoStatus::FolderMoved)] + counts[int(UndoStatus::ChangedLater)];
    if (left > 0)
        parts << QCoreApplication::translate("lw::journal", "%n left as it is", nullptr, left);
    say(UndoStatus::Failed, QT_TRANSLATE_N_NOOP("lw::journal", "%n failed"));
    const QString files = QCoreApplication::translate("lw::journal", "%n files", nullptr, total);
    return parts.isEmpty()
               ? files
               : QCoreApplication::translate("lw::journal", "%1: %2", "the files: their counts")
                     .arg(files, parts.join(QCoreApplication::translate(
                                     "lw::journal", ", ", "between the counts of a summary")));
}

bool UndoComplete(const std::vector<UndoRow>& rows) {
    for (const UndoRow& row : rows)
        if (row.status != UndoStatus::PutBack && row.status != UndoStatus::Removed &&
            row.status != UndoStatus::AsBefore)
            return false;
    return true;
}

} // namespace lw::journal
