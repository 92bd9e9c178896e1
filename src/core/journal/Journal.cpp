#include "journal/Journal.h"

#include "journal/JournalFormat.h"
#include "journal/JournalPlatform.h"
#include "journal/Recovery.h"
#include "output/Faults.h"
#include "output/NewFile.h"
#include "output/SourceFile.h"
#include "paths/Paths.h"
#include "settings/Settings.h"

#include <QDir>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>

namespace lw::journal {

namespace format {

QString InFolder(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString FolderPart(const QString& path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString NamePart(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void AppendUnsigned(QByteArray& line, quint64 value, int base) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
    line.append(digits, end - digits);
}

void AppendNumber(QByteArray& line, qint64 value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line.append(digits, end - digits);
}

void AppendEscaped(QByteArray& line, const QByteArray& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto plain = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F && byte != '%';
    };
    if (std::all_of(bytes.begin(), bytes.end(), plain)) {
        line += bytes;
        return;
    }
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || byte == '%') {
            line += '%';
            line += kHex[byte >> 4];
            line += kHex[byte & 15];
        } else {
            line += c;
        }
    }
}

qint64 Number(const QByteArray& text) {
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 0;
}

void AppendPlace(QByteArray& lines, int row, const char* kind, const output::FileIdentity& identity,
                 const QString& path) {
    AppendNumber(lines, row);
    lines += ' ';
    lines += kind;
    lines += ' ';
    AppendUnsigned(lines, identity.device);
    lines += ' ';
    AppendUnsigned(lines, identity.inode);
    lines += ' ';
    AppendEscaped(lines, PathBytes(path));
    lines += '\n';
}

std::optional<TemporaryEntry> PlaceFrom(const QList<QByteArray>& fields) {
    if (fields.size() != 5)
        return std::nullopt;
    return TemporaryEntry{int(Number(fields[0])),
                          PathFromBytes(QByteArray::fromPercentEncoding(fields[4])),
                          {fields[2].toULongLong(), fields[3].toULongLong()}};
}

} // namespace format

using namespace format;

namespace {

QString g_folderOverride;

void ThrowIf(int error, const QString& path) {
    if (error != 0)
        throw FailureOf(path, error);
}

void MakeFolders() {
    const QString root = JournalFolder();
    if (auto untrusted = UntrustedFolder(root))
        throw *untrusted;
    // The data folder above is the system's usual one; only the journal's
    // own folder must be private.
    QDir().mkpath(QFileInfo(root).absolutePath());
    ThrowIf(MakePrivateFolder(root), root);
}

// The main kinds of row, as the rows file names them.
bool IsRowKind(QByteArrayView kind) {
    return kind == "new" || kind == "kept" || kind == "lost" || kind == "over" || kind == "link";
}

RunInfo ReadInfo(const QString& id, const QString& folder) {
    RunInfo info;
    info.id = id;
    QFile run(InFolder(folder, kRunFile));
    if (run.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : run.readAll().split('\n')) {
            if (line.startsWith("time "))
                info.time = QDateTime::fromMSecsSinceEpoch(Number(line.mid(5)), QTimeZone::utc());
            else if (line.startsWith("mode "))
                info.mode = QString::fromUtf8(line.mid(5));
        }
    }
    info.undone = QFileInfo::exists(InFolder(folder, kUndoneFile));
    if (QFile left(InFolder(folder, kLeftFile)); !info.undone && left.open(QIODevice::ReadOnly))
        info.left = int(Number(left.readAll().trimmed()));
    if (QFile counts(InFolder(folder, kCountsFile)); counts.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = counts.readAll().trimmed().split(' ');
        if (fields.size() == 2) {
            info.files = int(Number(fields[0]));
            info.keptBytes = Number(fields[1]);
            return info;
        }
    }
    // Only the first fields of each row.
    QFile rows(InFolder(folder, kRowsFile));
    if (rows.open(QIODevice::ReadOnly)) {
        const QByteArray all = rows.readAll();
        for (qsizetype at = 0, end; (end = all.indexOf('\n', at)) >= 0; at = end + 1) {
            const QByteArrayView line(all.constData() + at, end - at);
            const qsizetype first = line.indexOf(' ');
            if (first < 0)
                continue;
            const QByteArrayView rest = line.sliced(first + 1);
            const qsizetype second = rest.indexOf(' ');
            if (second < 0 || !IsRowKind(rest.first(second)))
                continue;
            ++info.files;
            if (rest.startsWith("kept ") || rest.startsWith("over ")) {
                const QByteArrayView size = rest.sliced(5);
                info.keptBytes += size.first(qMax<qsizetype>(size.indexOf(' '), 0)).toLongLong();
            }
        }
    }
    return info;
}

} // namespace

std::optional<report::Failure> PrepareJournalFolder() {
    try {
        MakeFolders();
    } catch (const report::Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

std::optional<report::Failure> UntrustedJournal() {
    return UntrustedFolder(JournalFolder());
}

QString JournalFolder() {
    if (!g_folderOverride.isEmpty())
        return g_folderOverride;
    // Both programs share it, whatever each is called.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quorvane/Lineweft/journal");
}

void SetJournalFolder(const QString& path) {
    g_folderOverride = path;
}

QString RunFolder(const QString& id) {
    return InFolder(JournalFolder(), id);
}

Limits StoredLimits() {
    Limits limits;
    try {
        bool ok = false;
        const int runs =
            settings::ReadSetting(settings::kKeyUndoRuns, QString::number(limits.runs)).toInt(&ok);
        if (ok && runs >= 0)
            limits.runs = runs;
        const qint64 bytes =
            settings::ReadSetting(settings::kKeyUndoBytes, QString::number(limits.bytes))
                .toLongLong(&ok);
        if (ok && bytes >= 0)
            limits.bytes = bytes;
    } catch (const report::Failure&) {
        // A store that cannot be read is said where the window reads it;
        // here the defaults do.
    }
    return limits;
}

QString ModeWord(std::optional<engine::InsertionMode> mode) {
    return mode ? QString::fromLatin1(engine::kModeWords[std::size_t(*mode)])
                : QStringLiteral("none");
}

std::vector<RunInfo> ListRuns() {
    std::vector<RunInfo> runs;
    // A journal that others could have written is not believed at all.
    if (UntrustedJournal())
        return runs;
    const QDir root(JournalFolder());
    for (const QString& id : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = root.filePath(id);
        if (QFileInfo::exists(InFolder(folder, kRunFile)) && !UntrustedFolder(folder))
            runs.push_back(ReadInfo(id, folder));
    }
    return runs;
}

std::optional<RunInfo> FindRun(const QString& id) {
    // A name with a separator or dots would lead out of the journal.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) ||
        id.startsWith(QLatin1Char('.')))
        return std::nullopt;
    const QString folder = RunFolder(id);
    if (!QFileInfo::exists(InFolder(folder, kRunFile)))
        return std::nullopt;
    return ReadInfo(id, folder);
}

std::optional<RunInfo> LastRunToUndo() {
    const std::vector<RunInfo> runs = ListRuns();
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        if (!it->undone && it->left == 0 && it->files > 0)
            return *it;
    return std::nullopt;
}

qint64 BytesToReplace(const QString& outputFolder, const QStringList& files) {
    qint64 total = 0;
    // In place, every listed file is replaced.
    if (outputFolder.isEmpty()) {
        for (const QString& file : files)
            if (const auto stamp = StampOf(paths::NormalizeBackslashes(file));
                stamp && stamp->regular)
                total += stamp->size;
        return total;
    }
    const QString folder = paths::NormalizeBackslashes(outputFolder);
    // An empty output folder, as a fresh one is, replaces nothing.
    if (QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return 0;
    for (const QString& file : files) {
        if (file.isEmpty())
            continue;
        const auto stamp =
            StampOf(InFolder(folder, QFileInfo(paths::NormalizeBackslashes(file)).fileName()));
        if (stamp && stamp->regular)
            total += stamp->size;
    }
    return total;
}

namespace {

// The oldest runs that make room for one more keeping `toReplace` bytes.
std::vector<RunInfo> RunsToDrop(const std::vector<RunInfo>& runs, qint64 toReplace,
                                const Limits& limits, qint64* keptAfter = nullptr) {
    qint64 kept = 0;
    for (const RunInfo& run : runs)
        kept += run.keptBytes;
    std::vector<RunInfo> drop;
    for (std::size_t at = 0;
         at < runs.size() &&
         (int(runs.size() - at) >= std::max(limits.runs, 1) || kept + toReplace > limits.bytes);
         ++at) {
        kept -= runs[at].keptBytes;
        drop.push_back(runs[at]);
    }
    if (keptAfter)
        *keptAfter = kept;
    return drop;
}

} // namespace

JournalStart PlanJournal(const QString& outputFolder, const QStringList& files, Limits limits) {
    JournalStart start;
    start.cannotKeep = PrepareJournalFolder();
    if (start.cannotKeep)
        return start;
    start.plan.limits = limits;
    start.plan.needed = BytesToReplace(outputFolder, files);
    start.plan.beyondBudget = start.plan.needed > limits.bytes;
    start.plan.dropped = RunsToDrop(ListRuns(), start.plan.needed, limits);
    return start;
}

RunJournal::RunJournal(std::optional<engine::InsertionMode> mode, qint64 toReplace, Limits limits)
    : mode_(mode), toReplace_(toReplace), limits_(limits) {}

RunJournal::~RunJournal() {
    try {
        finish();
    } catch (const report::Failure&) {
        // What could not be flushed was said by the run's own flush.
    }
}

void RunJournal::finish() {
    if (!rowsFile_.isOpen())
        return;
    writePending();
    ThrowIf(SyncFile(rowsFile_), rowsFile_.fileName());
    QFile counts(InFolder(folder_, kCountsFile));
    const QByteArray text =
        QByteArray::number(rows_) + ' ' + QByteArray::number(keptBytes_ - keptBefore_) + '\n';
    if (counts.open(QIODevice::WriteOnly))
        counts.write(text);
    // Held until the counts say that the run ended.
    rowsFile_.close();
}

void RunJournal::start() {
    if (!id_.isEmpty())
        return;
    MakeFolders();
    // Runs killed half-way are made good before anything new is written.
    RecoverRuns();
    // The oldest runs make room: one place for this run, and its old
    // content as far as it can be had. A run still at work is never taken.
    qint64 kept = 0;
    for (const RunInfo& run : RunsToDrop(ListRuns(), toReplace_, limits_, &kept)) {
        QFile rows(InFolder(RunFolder(run.id), kRowsFile));
        if (rows.open(QIODevice::ReadOnly) && !HoldFile(rows, false)) {
            kept += run.keptBytes;
            continue;
        }
        QDir(RunFolder(run.id)).removeRecursively();
    }
    keptBytes_ = kept;
    keptBefore_ = kept;

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString base = now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int attempt = 1;; ++attempt) {
        const QString id = attempt == 1 ? base : base + QStringLiteral("-%1").arg(attempt);
        const QString folder = RunFolder(id);
        // Made here and nowhere else: a folder that is there is another run's.
        if (const int error = MakePrivateFolder(folder, true)) {
            if (attempt < 1000 && QFileInfo::exists(folder))
                continue;
            throw FailureOf(folder, error);
        }
        id_ = id;
        folder_ = folder;
        break;
    }
    rowsFile_.setFileName(InFolder(folder_, kRowsFile));
    if (!rowsFile_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw report::Failure(report::kErrPathFileAccess, rowsFile_.fileName(),
                              rowsFile_.errorString());
    // Held while the run writes: undo waits for it to end, and a run found
    // without its hold was killed.
    HoldFile(rowsFile_, true);
    keptFolder_ = std::make_unique<output::OutputFolder>(folder_);
    // The run's description last: a folder without it is no run yet.
    QFile run(InFolder(folder_, kRunFile));
    const QByteArray text = "time " + QByteArray::number(now.toMSecsSinceEpoch()) + "\nmode " +
                            ModeWord(mode_).toUtf8() + '\n';
    if (!run.open(QIODevice::WriteOnly) || run.write(text) != text.size() || !run.flush())
        throw report::Failure(report::kErrPathFileAccess, run.fileName(), run.errorString());
}

QString RunJournal::outputPath(const output::OutputFolder& folder, const QString& name) {
    // The output as an absolute path, so that a later process in another
    // folder finds it; a run writes into few folders, so the last one is
    // remembered.
    if (&folder != lastFolder_) {
        lastFolder_ = &folder;
        folderPath_ = QDir::cleanPath(
            QDir::current().absoluteFilePath(paths::NormalizeBackslashes(folder.path())));
    }
    return InFolder(folderPath_, name);
}

QString RunJournal::keptPath(int row) const {
    return InFolder(folder_, QString::number(row));
}

bool RunJournal::fits(qint64 size) const {
    return keptBytes_ + size <= limits_.bytes;
}

void RunJournal::keepCopy(const output::SourceFile& old, int row) {
    output::NewFile copy(*keptFolder_, keptPath(row), 0600);
    copy.copyFrom(old, 0, old.size());
    copy.takeNewName(QString::number(row));
    // The copy is on disk before the file it keeps is replaced.
    keptFolder_->flushFileSystem();
}

QByteArray RunJournal::rowFacts(const output::OutputFolder& folder,
                                const output::WrittenContent& content) const {
    QByteArray lines;
    lines.reserve(160);
    const auto begin = [&](const char* kind) {
        AppendNumber(lines, rows_);
        lines += ' ';
        lines += kind;
    };
    const auto field = [&](quint64 value) {
        lines += ' ';
        AppendUnsigned(lines, value);
    };
    begin("dir");
    field(folder.identity().device);
    field(folder.identity().inode);
    lines += '\n';
    if (content.made) {
        begin("made");
        field(content.made->identity.device);
        field(content.made->identity.inode);
        field(quint64(content.made->size));
        field(quint64(content.made->modified));
        lines += ' ';
        AppendUnsigned(lines, content.made->mode, 8);
        lines += '\n';
    }
    return lines;
}

void RunJournal::addRow(QByteArray facts, const char* how, qint64 oldSize, unsigned oldMode,
                        const output::WrittenContent& content, const QString& outputPath,
                        bool flush) {
    const QByteArray path = PathBytes(outputPath);
    QByteArray& line = facts;
    line.reserve(line.size() + 96 + path.size() * 3);
    AppendNumber(line, rows_);
    line += ' ';
    line += how;
    line += ' ';
    AppendNumber(line, oldSize);
    line += ' ';
    AppendUnsigned(line, oldMode, 8);
    line += ' ';
    AppendNumber(line, content.size);
    line += ' ';
    if (content.hash)
        AppendUnsigned(line, *content.hash, 16);
    else
        line += '-';
    line += ' ';
    AppendEscaped(line, path);
    line += '\n';
    lastHashed_ = content.hash.has_value();
    lastOverwrite_ = false;
    writeLine(line, flush);
    output::KillPointReached(output::KillPoint::RowWritten);
}

void RunJournal::writeLine(const QByteArray& line, bool flush) {
    // Every row reaches the system before its file takes its name, so that
    // a kill loses none; a row that protects a file also reaches the disk,
    // with those before it, so that a crash of the machine loses none of
    // those either. A new name alone is not worth a wait for the disk.
    pending_ += line;
    writePending();
    if (flush)
        ThrowIf(SyncFile(rowsFile_), rowsFile_.fileName());
}

void RunJournal::writePending() {
    if (pending_.isEmpty())
        return;
    const bool written = rowsFile_.write(pending_) == pending_.size();
    pending_.clear();
    if (!written)
        throw report::Failure(report::kErrPathFileAccess, rowsFile_.fileName(),
                              rowsFile_.errorString());
}

namespace {

void AppendOld(QByteArray& lines, int row, const Stamp& stamp) {
    AppendNumber(lines, row);
    lines += " old";
    for (const quint64 value :
         {stamp.device, stamp.inode, quint64(stamp.owner), quint64(stamp.group),
          quint64(stamp.accessed), quint64(stamp.modified), quint64(stamp.links)}) {
        lines += ' ';
        AppendUnsigned(lines, value);
    }
    lines += '\n';
}

} // namespace

void RunJournal::beforeTemporaryName(const output::OutputFolder& folder, const QString& name) {
    start();
    // On disk before the name is taken: a kill right after leaves a file
    // that only this line tells apart from the user's own.
    QByteArray line;
    AppendPlace(line, rows_ + 1, "tmp", folder.identity(), outputPath(folder, name));
    writeLine(line, true);
}

void RunJournal::beforeNewName(const output::OutputFolder& folder, const QString& name,
                               const output::WrittenContent& content) {
    start();
    ++rows_;
    // Nothing is lost if this row is: a new name leaves nothing to keep.
    addRow(rowFacts(folder, content), "new", 0, 0, content, outputPath(folder, name), false);
}

void RunJournal::beforeReplace(const output::OutputFolder& folder, const QString& name,
                               output::OutputEntry::Kind standing,
                               const output::WrittenContent& content,
                               const QString& temporaryName) {
    start();
    ++rows_;
    const QString path = outputPath(folder, name);
    const auto stamp = StampAt(folder, name);
    QByteArray facts = rowFacts(folder, content);
    if (!temporaryName.isEmpty())
        AppendPlace(facts, rows_, "tmp", folder.identity(), outputPath(folder, temporaryName));
    if (stamp)
        AppendOld(facts, rows_, *stamp);
    // A link is made again from what it says.
    QByteArray target;
    if (standing == output::OutputEntry::Kind::Link && stamp && stamp->link &&
        ReadLinkAt(folder, name, target) == 0) {
        AppendNumber(facts, rows_);
        facts += " target ";
        AppendEscaped(facts, target);
        facts += '\n';
        addRow(facts, "link", stamp->size, stamp->mode, content, path, true);
        return;
    }
    if (standing != output::OutputEntry::Kind::File || !stamp || !stamp->regular ||
        !fits(stamp->size)) {
        addRow(facts, "lost", stamp ? stamp->size : 0, 0, content, path, true);
        return;
    }
    // The row first: a kill before the old file is kept leaves a row that
    // says so; one after leaves the old file kept.
    addRow(facts, "kept", stamp->size, stamp->mode, content, path, true);
    bool otherFileSystem = false;
    if (const int error = LinkFile(path, keptPath(rows_), otherFileSystem)) {
        if (!otherFileSystem)
            throw FailureOf(path, error);
        keepCopy(output::SourceFile(path), rows_);
    }
    keptBytes_ += stamp->size;
    output::KillPointReached(output::KillPoint::BackupMade);
}

QString RunJournal::beforeOverwrite(const output::OutputFolder& folder, const QString& name,
                                    const output::SourceFile& listed,
                                    const output::WrittenContent& content) {
    start();
    ++rows_;
    const QString path = outputPath(folder, name);
    QByteArray facts = rowFacts(folder, content);
    const auto stamp = StampAt(folder, name);
    if (stamp)
        AppendOld(facts, rows_, *stamp);
    if (!fits(listed.size())) {
        addRow(facts, "lost", listed.size(), 0, content, path, true);
        return {};
    }
    // The row is on disk before the file is touched, and the old content
    // with it: a kill half-way through the writing is put right from it.
    addRow(facts, "over", listed.size(), listed.permissions(), content, path, true);
    keepCopy(listed, rows_);
    keptBytes_ += listed.size();
    lastOverwrite_ = true;
    return keptPath(rows_);
}

void RunJournal::written(const output::OutputFolder& folder, const QString& name) {
    if (id_.isEmpty())
        return;
    QByteArray line;
    // What is not known by its hash is known by what the system says of it.
    if (!lastHashed_ || lastOverwrite_) {
        if (const auto stamp = StampAt(folder, name)) {
            line.reserve(128);
            AppendNumber(line, rows_);
            line += " stamp";
            for (const quint64 field : {stamp->device, stamp->inode, quint64(stamp->size),
                                        quint64(stamp->modified), quint64(stamp->changed)}) {
                line += ' ';
                AppendUnsigned(line, field);
            }
            line += '\n';
        }
    }
    if (lastOverwrite_) {
        AppendNumber(line, rows_);
        line += " done\n";
    }
    if (!line.isEmpty())
        writeLine(line, false);
    output::KillPointReached(output::KillPoint::DescriptionWritten);
}

void RunJournal::madeFolder(const QString& path) {
    start();
    const auto stamp = StampOf(path);
    if (!stamp)
        return;
    QByteArray line;
    AppendPlace(line, rows_, "mkdir", {stamp->device, stamp->inode},
                QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    writeLine(line, false);
}

namespace {

output::FileIdentity IdentityFrom(const QList<QByteArray>& f, int at) {
    return {f[at].toULongLong(), f[at + 1].toULongLong()};
}

} // namespace

RunRecord ReadRun(const QString& id) {
    RunRecord record;
    const QString folder = RunFolder(id);
    QFile file(InFolder(folder, kRowsFile));
    if (!file.open(QIODevice::ReadOnly))
        return record;
    QByteArray all = file.readAll();
    // A line cut short by the end of a run says nothing.
    all.truncate(all.lastIndexOf('\n') + 1);
    std::map<int, JournalRow> rows;
    std::map<int, bool> complete; // the row's own line was read
    for (const QByteArray& line : all.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() < 2)
            continue;
        const int n = int(Number(f[0]));
        const QByteArray& kind = f[1];
        if (kind == "tmp" || kind == "mkdir") {
            if (const auto place = PlaceFrom(f))
                (kind == "tmp" ? record.temporaries : record.madeFolders).push_back(*place);
            continue;
        }
        JournalRow& r = rows[n];
        r.row = n;
        if (kind == "stamp" && f.size() == 7) {
            r.stamped = true;
            // Written unsigned, as the system's numbers may need.
            r.device = f[2].toULongLong();
            r.inode = f[3].toULongLong();
            r.size = qint64(f[4].toULongLong());
            r.modified = qint64(f[5].toULongLong());
            r.changed = qint64(f[6].toULongLong());
        } else if (kind == "dir" && f.size() == 4) {
            r.folder = IdentityFrom(f, 2);
        } else if (kind == "made" && f.size() == 7) {
            r.written.made =
                output::NewFileStamp{IdentityFrom(f, 2), qint64(f[4].toULongLong()),
                                     qint64(f[5].toULongLong()), f[6].toUInt(nullptr, 8)};
        } else if (kind == "old" && f.size() == 9) {
            JournalRow::Old old;
            old.identity = IdentityFrom(f, 2);
            old.owner = f[4].toUInt();
            old.group = f[5].toUInt();
            old.accessed = qint64(f[6].toULongLong());
            old.modified = qint64(f[7].toULongLong());
            old.links = qint64(f[8].toULongLong());
            r.old = old;
        } else if (kind == "target" && f.size() == 3) {
            r.linkTarget = QByteArray::fromPercentEncoding(f[2]);
        } else if (kind == "done") {
            r.done = true;
        } else if (kind == "unreached") {
            r.unreached = true;
        } else if (f.size() == 7 && IsRowKind(kind)) {
            complete[n] = true;
            r.before = kind == "new"    ? JournalRow::Before::Nothing
                       : kind == "kept" ? JournalRow::Before::Kept
                       : kind == "over" ? JournalRow::Before::Overwritten
                       : kind == "link" ? JournalRow::Before::Link
                                        : JournalRow::Before::NotKept;
            r.oldSize = Number(f[2]);
            r.oldMode = f[3].toUInt(nullptr, 8);
            r.written.size = Number(f[4]);
            if (f[5] != "-")
                r.written.hash = f[5].toULongLong(nullptr, 16);
            r.output = PathFromBytes(QByteArray::fromPercentEncoding(f[6]));
            if (r.before == JournalRow::Before::Kept || r.before == JournalRow::Before::Overwritten)
                r.keptPath = InFolder(folder, QString::number(n));
        }
    }
    for (auto& [n, row] : rows)
        if (complete.count(n))
            record.rows.push_back(std::move(row));
    return record;
}

std::vector<JournalRow> ReadRows(const QString& id) {
    return ReadRun(id).rows;
}

} // namespace lw::journal
