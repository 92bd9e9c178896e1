#include "journal/Undo.h"

#include "journal/ContentHash.h"
#include "journal/Journal.h"
#include "journal/JournalPlatform.h"
#include "output/FileFailures.h"
#include "output/NewFile.h"
#include "output/RowOutput.h"
#include "output/WritePlan.h"
#include "paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace lw::journal {

namespace {

using output::OutputEntry;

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

// The output holds exactly what the run wrote.
bool AsWritten(const JournalRow& row, const Stamp& now) {
    if (!now.regular)
        return false;
    if (row.written.hash)
        return now.size == row.written.size &&
               HoldsContent(row.output, row.written.size, *row.written.hash);
    return row.stamped && now.device == row.device && now.inode == row.inode &&
           now.size == row.size && now.modified == row.modified && now.changed == row.changed;
}

// The output still shows what stood there before the run.
bool AsBeforeRun(const JournalRow& row, const std::optional<Stamp>& now) {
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
void PutBack(const JournalRow& row, output::RunOutputs& folders) {
    const QString folderPath = paths::GetFolderFromPath(row.output);
    const QString name = paths::GetFileNameFromPath(row.output);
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

UndoRow UndoOne(const JournalRow& row, output::RunOutputs& folders) {
    UndoRow result;
    result.output = row.output;
    const auto now = StampOf(row.output);
    if (now && AsWritten(row, *now)) {
        switch (row.before) {
        case JournalRow::Before::Nothing:
            if (QFile file(row.output); !file.remove())
                throw report::Failure(report::kErrPathFileAccess, row.output, file.errorString());
            result.status = UndoStatus::Removed;
            return result;
        case JournalRow::Before::Kept:
            PutBack(row, folders);
            result.status = UndoStatus::PutBack;
            return result;
        case JournalRow::Before::NotKept:
            result.status = UndoStatus::OldContentLost;
            return result;
        }
    }
    result.status = AsBeforeRun(row, now) ? UndoStatus::AsBefore : UndoStatus::ChangedSince;
    return result;
}

} // namespace

UndoResult UndoRun(const QString& id) {
    UndoResult result;
    const auto run = FindRun(id);
    if (!run) {
        result.state = UndoResult::State::NoSuchRun;
        return result;
    }
    if (run->undone) {
        result.state = UndoResult::State::AlreadyUndone;
        return result;
    }
    output::RunOutputs folders;
    for (const JournalRow& row : ReadRows(id)) {
        try {
            result.rows.push_back(UndoOne(row, folders));
        } catch (const report::Failure& failure) {
            result.rows.push_back({row.output, UndoStatus::Failed, failure});
        }
    }
    // Every file put back is on disk before the run is marked undone.
    try {
        folders.flush();
    } catch (const report::Failure& failure) {
        result.rows.push_back({failure.path(), UndoStatus::Failed, failure});
    }
    MarkUndone(id);
    return result;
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
    }
    return {};
}

QString UndoSummaryLine(const std::vector<UndoRow>& rows) {
    int counts[int(UndoStatus::Failed) + 1] = {};
    for (const UndoRow& row : rows)
        ++counts[int(row.status)];
    const int total = int(rows.size());
    QStringList parts;
    const auto say = [&](UndoStatus status, const char* text) {
        if (counts[int(status)] > 0)
            parts << QStringLiteral("%1 %2")
                         .arg(counts[int(status)])
                         .arg(QCoreApplication::translate("lw::journal", text));
    };
    say(UndoStatus::PutBack, QT_TRANSLATE_NOOP("lw::journal", "put back"));
    say(UndoStatus::Removed, QT_TRANSLATE_NOOP("lw::journal", "removed"));
    say(UndoStatus::AsBefore, QT_TRANSLATE_NOOP("lw::journal", "as before the run"));
    const int left =
        counts[int(UndoStatus::ChangedSince)] + counts[int(UndoStatus::OldContentLost)];
    if (left > 0)
        parts << QCoreApplication::translate("lw::journal", "%1 left as it is").arg(left);
    say(UndoStatus::Failed, QT_TRANSLATE_NOOP("lw::journal", "failed"));
    const QString files = total == 1
                              ? QCoreApplication::translate("lw::journal", "1 file")
                              : QCoreApplication::translate("lw::journal", "%1 files").arg(total);
    return parts.isEmpty() ? files
                           : files + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

bool UndoComplete(const std::vector<UndoRow>& rows) {
    for (const UndoRow& row : rows)
        if (row.status != UndoStatus::PutBack && row.status != UndoStatus::Removed &&
            row.status != UndoStatus::AsBefore)
            return false;
    return true;
}

} // namespace lw::journal
