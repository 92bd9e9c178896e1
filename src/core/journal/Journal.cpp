#include "journal/Journal.h"

#include "journal/JournalPlatform.h"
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

namespace lw::journal {

namespace {

QString g_folderOverride;

// The run's own description, and its rows.
const QString kRunFile = QStringLiteral("run");
const QString kRowsFile = QStringLiteral("rows");
const QString kUndoneFile = QStringLiteral("undone");
// The counts of a run that ended, so that listing the runs need not read
// every row; a run ended by a kill has none and is counted from its rows.
const QString kCountsFile = QStringLiteral("counts");

QString InFolder(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

template <typename Number> void AppendNumber(QByteArray& line, Number value, int base = 10) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
    line.append(digits, end - digits);
}

// A path's bytes in one field of a row: a blank, a line break, a control
// byte or "%" as "%" and two hex digits, every other byte as it is.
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

void ThrowIf(int error, const QString& path) {
    if (error != 0)
        throw FailureOf(path, error);
}

void MakeFolders() {
    const QString root = JournalFolder();
    // The data folder above is the system's usual one; only the journal's
    // own folder must be private.
    QDir().mkpath(QFileInfo(root).absolutePath());
    ThrowIf(MakePrivateFolder(root), root);
}

qint64 Number(const QByteArray& text) {
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 0;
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
            if (rest.startsWith("stamp "))
                continue;
            ++info.files;
            if (rest.startsWith("kept ")) {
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
    } catch (...) {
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
    const QDir root(JournalFolder());
    for (const QString& id : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo::exists(root.filePath(id) + QLatin1Char('/') + kRunFile))
            runs.push_back(ReadInfo(id, root.filePath(id)));
    return runs;
}

std::optional<RunInfo> FindRun(const QString& id) {
    // A name with a separator or dots would lead out of the journal.
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) ||
        id.startsWith(QLatin1Char('.')))
        return std::nullopt;
    const QString folder = InFolder(JournalFolder(), id);
    if (!QFileInfo::exists(InFolder(folder, kRunFile)))
        return std::nullopt;
    return ReadInfo(id, folder);
}

std::optional<RunInfo> LastRunToUndo() {
    const std::vector<RunInfo> runs = ListRuns();
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        if (!it->undone && it->files > 0)
            return *it;
    return std::nullopt;
}

qint64 BytesToReplace(const QString& outputFolder, const QStringList& files) {
    qint64 total = 0;
    const QString folder = paths::NormalizeBackslashes(outputFolder);
    // An empty output folder, as a fresh one is, replaces nothing.
    if (QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return 0;
    for (const QString& file : files) {
        if (file.isEmpty())
            continue;
        const auto stamp = StampOf(
            InFolder(folder, paths::GetFileNameFromPath(paths::NormalizeBackslashes(file))));
        if (stamp && stamp->regular)
            total += stamp->size;
    }
    return total;
}

RunJournal::RunJournal(std::optional<engine::InsertionMode> mode, qint64 toReplace, Limits limits)
    : mode_(mode), toReplace_(toReplace), limits_(limits) {}

RunJournal::~RunJournal() {
    try {
        finish();
    } catch (...) {
        // What could not be flushed was said by the run's own flush.
    }
}

void RunJournal::finish() {
    if (!rowsFile_.isOpen())
        return;
    writePending();
    ThrowIf(SyncFile(rowsFile_), rowsFile_.fileName());
    rowsFile_.close();
    QFile counts(InFolder(folder_, kCountsFile));
    const QByteArray text =
        QByteArray::number(rows_) + ' ' + QByteArray::number(keptBytes_ - keptBefore_) + '\n';
    if (counts.open(QIODevice::WriteOnly))
        counts.write(text);
}

void RunJournal::start() {
    if (!id_.isEmpty())
        return;
    MakeFolders();
    // The oldest runs make room: one place for this run, and its old
    // content as far as it can be had.
    std::vector<RunInfo> runs = ListRuns();
    qint64 kept = 0;
    for (const RunInfo& run : runs)
        kept += run.keptBytes;
    std::size_t drop = 0;
    while (drop < runs.size() && (int(runs.size() - drop) >= std::max(limits_.runs, 1) ||
                                  kept + toReplace_ > limits_.bytes)) {
        kept -= runs[drop].keptBytes;
        QDir(InFolder(JournalFolder(), runs[drop].id)).removeRecursively();
        ++drop;
    }
    keptBytes_ = kept;
    keptBefore_ = kept;

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString base = now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int attempt = 1;; ++attempt) {
        const QString id = attempt == 1 ? base : base + QStringLiteral("-%1").arg(attempt);
        const QString folder = InFolder(JournalFolder(), id);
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

void RunJournal::keepCopy(const QString& path, int row) {
    const output::SourceFile old(path);
    const output::OutputFolder folder(folder_);
    output::NewFile copy(folder, keptPath(row), 0600);
    copy.copyFrom(old, 0, old.size());
    copy.takeNewName(QString::number(row));
    // The copy is on disk before the file it keeps is replaced.
    folder.flushFileSystem();
}

void RunJournal::addRow(const char* how, qint64 oldSize, unsigned oldMode,
                        const output::WrittenContent& content, const QString& outputPath,
                        bool flush) {
    const QByteArray path = PathBytes(outputPath);
    QByteArray line;
    line.reserve(96 + path.size() * 3);
    AppendNumber(line, rows_);
    line += ' ';
    line += how;
    line += ' ';
    AppendNumber(line, oldSize);
    line += ' ';
    AppendNumber(line, oldMode, 8);
    line += ' ';
    AppendNumber(line, content.size);
    line += ' ';
    if (content.hash)
        AppendNumber(line, *content.hash, 16);
    else
        line += '-';
    line += ' ';
    AppendEscaped(line, path);
    line += '\n';
    writeLine(line, flush);
}

void RunJournal::writeLine(const QByteArray& line, bool flush) {
    // Rows of new names wait a moment to go out together: losing them to a
    // kill loses nothing of the user's, only the undo of those new files.
    // A row that protects a file goes out at once, with those before it.
    pending_ += line;
    constexpr qsizetype kPendingBytes = 8 << 10;
    constexpr qint64 kPendingMs = 20;
    if (!flush && pending_.size() < kPendingBytes && sinceWritten_.isValid() &&
        sinceWritten_.elapsed() < kPendingMs)
        return;
    writePending();
    if (flush)
        ThrowIf(SyncFile(rowsFile_), rowsFile_.fileName());
}

void RunJournal::writePending() {
    sinceWritten_.start();
    if (pending_.isEmpty())
        return;
    const bool written = rowsFile_.write(pending_) == pending_.size();
    pending_.clear();
    if (!written)
        throw report::Failure(report::kErrPathFileAccess, rowsFile_.fileName(),
                              rowsFile_.errorString());
}

void RunJournal::beforeNewName(const output::OutputFolder& folder, const QString& name,
                               const output::WrittenContent& content) {
    start();
    ++rows_;
    // Nothing is lost if this row is: a new name leaves nothing to keep.
    addRow("new", 0, 0, content, outputPath(folder, name), false);
}

void RunJournal::beforeReplace(const output::OutputFolder& folder, const QString& name,
                               output::OutputEntry::Kind standing,
                               const output::WrittenContent& content) {
    start();
    ++rows_;
    const QString path = outputPath(folder, name);
    const auto stamp = StampOf(path);
    // A link is no content to put back with a new file; it stays lost.
    if (standing != output::OutputEntry::Kind::File || !stamp || !stamp->regular ||
        !fits(stamp->size)) {
        addRow("lost", stamp ? stamp->size : 0, 0, content, path, false);
        return;
    }
    bool otherFileSystem = false;
    if (const int error = LinkFile(path, keptPath(rows_), otherFileSystem)) {
        if (!otherFileSystem)
            throw FailureOf(path, error);
        keepCopy(path, rows_);
    }
    keptBytes_ += stamp->size;
    addRow("kept", stamp->size, stamp->mode, content, path, true);
}

bool RunJournal::beforeOverwrite(const output::OutputFolder& folder, const QString& name,
                                 const QString& backupName, const output::WrittenContent& content) {
    start();
    ++rows_;
    const QString path = outputPath(folder, name);
    const QString backup = InFolder(paths::NormalizeBackslashes(folder.path()), backupName);
    const auto stamp = StampOf(backup);
    if (!stamp || !fits(stamp->size)) {
        addRow("lost", stamp ? stamp->size : 0, 0, content, path, false);
        return false;
    }
    // The flushed backup moves into the journal rather than being dropped;
    // across file systems it is copied, and dropped where it is.
    bool taken = MoveFile(backup, keptPath(rows_)) == 0;
    if (!taken)
        keepCopy(backup, rows_);
    keptBytes_ += stamp->size;
    // Written over in place, the file keeps its own permission bits.
    const auto listed = StampOf(path);
    addRow("kept", stamp->size, listed ? listed->mode : stamp->mode, content, path, true);
    return taken;
}

void RunJournal::written(const output::OutputFolder& folder, const QString& name) {
    if (id_.isEmpty())
        return;
    const auto stamp = StampOf(outputPath(folder, name));
    if (!stamp)
        return;
    QByteArray line;
    line.reserve(128);
    AppendNumber(line, rows_);
    line += " stamp";
    for (const qint64 field : {qint64(stamp->device), qint64(stamp->inode), stamp->size,
                               stamp->modified, stamp->changed}) {
        line += ' ';
        AppendNumber(line, quint64(field));
    }
    line += '\n';
    writeLine(line, false);
}

std::vector<JournalRow> ReadRows(const QString& id) {
    std::vector<JournalRow> rows;
    const QString folder = InFolder(JournalFolder(), id);
    QFile file(InFolder(folder, kRowsFile));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QByteArray all = file.readAll();
    // A line cut short by the end of a run says nothing.
    all.truncate(all.lastIndexOf('\n') + 1);
    for (const QByteArray& line : all.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 7 && f[1] == "stamp") {
            const int row = int(Number(f[0]));
            if (!rows.empty() && rows.back().row == row) {
                JournalRow& r = rows.back();
                r.stamped = true;
                // Written unsigned, as the system's numbers may need.
                r.device = f[2].toULongLong();
                r.inode = f[3].toULongLong();
                r.size = qint64(f[4].toULongLong());
                r.modified = qint64(f[5].toULongLong());
                r.changed = qint64(f[6].toULongLong());
            }
            continue;
        }
        if (f.size() != 7)
            continue;
        JournalRow r;
        r.row = int(Number(f[0]));
        r.before = f[1] == "new"    ? JournalRow::Before::Nothing
                   : f[1] == "kept" ? JournalRow::Before::Kept
                                    : JournalRow::Before::NotKept;
        r.oldSize = Number(f[2]);
        r.oldMode = f[3].toUInt(nullptr, 8);
        r.written.size = Number(f[4]);
        if (f[5] != "-")
            r.written.hash = f[5].toULongLong(nullptr, 16);
        r.output = PathFromBytes(QByteArray::fromPercentEncoding(f[6]));
        if (r.before == JournalRow::Before::Kept)
            r.keptPath = InFolder(folder, QString::number(r.row));
        rows.push_back(r);
    }
    return rows;
}

void MarkUndone(const QString& id) {
    QFile marker(InFolder(InFolder(JournalFolder(), id), kUndoneFile));
    if (!marker.open(QIODevice::WriteOnly) || !marker.flush() || SyncFile(marker) != 0)
        throw report::Failure(report::kErrPathFileAccess, marker.fileName(), marker.errorString());
}

} // namespace lw::journal
