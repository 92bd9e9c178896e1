#include "batch/BatchRun.h"

#include "output/Files.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QDir>

#include <cerrno>
#include <map>
#include <memory>

namespace lw::batch {

namespace {

using lw::engine::Outcome;

// The output folders of one run, each opened once, and flushed to the disk
// at the end of the run.
class Folders {
public:
    const lw::output::OutputFolder& open(const QString& path) {
        auto it = byPath_.find(path);
        if (it == byPath_.end())
            it = byPath_.emplace(path, std::make_unique<lw::output::OutputFolder>(path)).first;
        return *it->second;
    }
    // One flush per file system.
    void flush() const {
        std::map<quint64, const lw::output::OutputFolder*> devices;
        for (const auto& [path, folder] : byPath_)
            devices.emplace(folder->identity().device, folder.get());
        for (const auto& [device, folder] : devices)
            folder->flushFileSystem();
    }
    bool empty() const { return byPath_.empty(); }

private:
    std::map<QString, std::unique_ptr<lw::output::OutputFolder>> byPath_;
};

// The row's result goes into one new file in the output folder, which takes
// the output name when complete; for the listed file itself, in place.
class FileOutput : public lw::engine::Output {
public:
    FileOutput(const lw::output::OutputFolder& folder, const QString& name,
               const QString& shownPath, const lw::output::SourceFile& source, bool inPlace,
               bool mayReplace)
        : source_(source), name_(name), shownPath_(shownPath), inPlace_(inPlace),
          mayReplace_(mayReplace),
          // Permissions as the listed file's, less the file-creation mask
          // that the system applies, and writable by its owner.
          file_(folder, shownPath, (source.permissions() & 0777u) | 0200u) {}

    void write(const char* data, qsizetype size) override { file_.write(data, size); }
    void copyFrom(const lw::output::SourceFile& source, qint64 offset, qint64 length) override {
        file_.copyFrom(source, offset, length);
    }
    void restart() override { file_.restart(); }
    void commit(bool changed) override {
        if (!inPlace_) {
            file_.commit(name_);
            return;
        }
        // The listed file itself: left alone when nothing changes.
        if (!changed)
            return;
        if (!mayReplace_)
            throw ReadOnly(shownPath_);
        file_.commitInPlace(name_, source_);
    }

    static lw::report::Failure ReadOnly(const QString& path) {
        return lw::report::Failure(
            lw::report::kErrPermissionDenied,
            QDir::toNativeSeparators(path) +
                QLatin1String(": Permission denied (the file is read-only)"));
    }

private:
    const lw::output::SourceFile& source_;
    QString name_;
    QString shownPath_;
    bool inPlace_;
    bool mayReplace_;
    lw::output::NewFile file_;
};

// A run that writes nothing: the result is only counted, and refused where a
// real run would refuse it.
class NoOutput : public lw::engine::Output {
public:
    NoOutput(const QString& shownPath, bool inPlace, bool mayReplace)
        : shownPath_(shownPath), inPlace_(inPlace), mayReplace_(mayReplace) {}
    void write(const char*, qsizetype) override {}
    void copyFrom(const lw::output::SourceFile&, qint64, qint64) override {}
    void restart() override {}
    void commit(bool changed) override {
        if (inPlace_ && changed && !mayReplace_)
            throw FileOutput::ReadOnly(shownPath_);
    }

private:
    QString shownPath_;
    bool inPlace_;
    bool mayReplace_;
};

struct Row {
    std::unique_ptr<lw::output::SourceFile> source;
    std::unique_ptr<lw::engine::Output> output;
};

// Opens the listed file and prepares its output. What stands at the output
// name decides: nothing, a file the user may replace, or a link (replaced,
// never followed) take the new file; the listed file itself, in its own
// folder, is changed in place; anything else is refused.
Row OpenRow(const QString& current, const QString& outputPath, Folders& folders, bool dryRun) {
    Row row;
    row.source = std::make_unique<lw::output::SourceFile>(lw::paths::NormalizeBackslashes(current));
    const QString folderPath = lw::paths::GetFolderFromPath(outputPath);
    const QString name = lw::paths::GetFileNameFromPath(outputPath);
    const lw::output::OutputFolder& folder =
        folders.open(folderPath.isEmpty() ? QStringLiteral(".") : folderPath);
    const lw::output::OutputEntry entry = lw::output::ExamineOutputEntry(folder, name);
    const bool inPlace = entry.kind == lw::output::OutputEntry::Kind::File &&
                         entry.identity == row.source->identity() &&
                         lw::output::IsFolderOf(current, folder);
    if (!inPlace) {
        switch (entry.kind) {
        case lw::output::OutputEntry::Kind::Folder:
            throw lw::output::SystemFailure(outputPath, EISDIR);
        case lw::output::OutputEntry::Kind::Other:
            throw lw::output::NotRegularFailure(outputPath);
        case lw::output::OutputEntry::Kind::File:
            if (!entry.mayReplace)
                throw FileOutput::ReadOnly(outputPath);
            break;
        case lw::output::OutputEntry::Kind::Missing:
        case lw::output::OutputEntry::Kind::Link:
            break;
        }
    }
    if (dryRun) {
        folder.checkWritable(outputPath);
        row.output = std::make_unique<NoOutput>(outputPath, inPlace, entry.mayReplace);
    } else
        row.output = std::make_unique<FileOutput>(folder, name, outputPath, *row.source, inPlace,
                                                  entry.mayReplace);
    return row;
}

// Where the operation failed after the listed file was read, the output is
// its plain copy, as a run that copies first and then changes the copy
// would leave it. Nothing more is said if even that cannot be written: the
// failure of the row was reported.
void WritePlainCopy(Row& row) {
    try {
        row.output->restart();
        row.output->copyFrom(*row.source, 0, row.source->size());
        row.output->commit(false);
    } catch (...) {
    }
}

} // namespace

QString CheckMessage(Check check) {
    switch (check) {
    case Check::NoFiles:
        return QStringLiteral("No files added.");
    case Check::NoOutputFolder:
        return QStringLiteral("Folder does not exist. Please select another folder.");
    case Check::NoLines:
        return QStringLiteral("You forgot to input 'Lines To Insert'");
    case Check::NoX:
        return QStringLiteral("You forgot to input 'X'.");
    }
    return {};
}

QString ProcessingCaption(const QString& fileName) {
    return QStringLiteral("Processing: ") + fileName;
}

void RunBatch(BatchHost& host, bool& running, const lw::engine::EngineOptions& options) {
    lw::report::Guard guard(lw::report::loc::kPushButton2);
    bool ignore = false;
    guard.step(102, [&] { ignore = running; });
    if (ignore)
        return;
    guard.step(104, [&] { running = true; });

    auto check = [&](int testStep, int messageStep, Check which, auto&& failed) {
        bool stop = false;
        guard.step(testStep, [&] { stop = failed(); });
        if (stop)
            guard.step(messageStep, [&] { host.checkFailed(which); });
        return stop;
    };

    bool stopped = check(106, 178, Check::NoFiles, [&] { return host.rowCount() == 0; }) ||
                   check(108, 176, Check::NoOutputFolder,
                         [&] { return !lw::paths::IsExistingFolder(host.outputFolder()); }) ||
                   check(110, 174, Check::NoLines, [&] { return host.linesText().isEmpty(); });

    // X is taken once per run; only the blank counts as space here.
    QString x;
    if (!stopped) {
        bool xMissing = false;
        guard.step(112, [&] {
            if (const auto mode = host.mode(); mode && lw::engine::ModeUsesX(*mode)) {
                x = host.xText();
                QStringView trimmed(x);
                while (!trimmed.isEmpty() && trimmed.front() == u' ')
                    trimmed = trimmed.sliced(1);
                while (!trimmed.isEmpty() && trimmed.back() == u' ')
                    trimmed.chop(1);
                xMissing = trimmed.isEmpty();
            }
        });
        stopped = check(122, 172, Check::NoX, [&] { return xMissing; });
    }

    if (!stopped) {
        const bool dryRun = host.dryRun();
        Folders folders;
        int n = 0;
        guard.step(124, [&] { n = host.rowCount(); });
        int done = 0;
        for (int i = 1; i <= n && !host.stopRequested(); ++i) {
            guard.step(126, [&] { host.yield(); });
            // A stop asked for now comes after the last file named: this
            // one is not begun. One asked for once this file is named lets it
            // finish.
            if (host.stopRequested())
                break;
            guard.step(128, [&] { host.setHourglass(true); });
            QString current;
            guard.step(130, [&] { current = host.rowText(i); });
            guard.step(132, [&] {
                const int rows = host.rowCount();
                if (rows == 0)
                    throw lw::report::Failure(lw::report::kErrDivisionByZero,
                                              QStringLiteral("Division by zero"));
                host.setProgress(double(i) / rows * 100.0);
            });
            guard.step(134, [&] { host.setProgressFile(lw::paths::GetFileNameFromPath(current)); });
            guard.step(136, [&] { host.yield(); });
            done = i;
            bool empty = false;
            guard.step(138, [&] { empty = current.isEmpty(); });
            if (empty)
                continue;
            guard.step(140, [&] { host.setHourglass(true); });

            RowResult result;
            result.row = i;
            result.source = current;
            const int reportsBefore = guard.reports();
            const auto rowFailed = [&] {
                result.outcome.status = Outcome::Status::Failed;
                result.outcome.failure = guard.lastReport();
                host.rowDone(result);
            };
            guard.step(142, [&] {
                result.output =
                    lw::paths::NormalizeBackslashes(host.outputFolder() + lw::paths::Separator() +
                                                    lw::paths::GetFileNameFromPath(current));
            });
            Row row;
            if (!guard.step(144, [&] { row = OpenRow(current, result.output, folders, dryRun); })) {
                rowFailed();
                continue;
            }

            // The selected entry is read again for every test; exactly one
            // operation runs.
            bool hit = false;
            auto is = [&](int step, lw::engine::InsertionMode mode) {
                guard.step(step, [&] { hit = host.mode() == mode; });
                return hit;
            };
            std::optional<Outcome> outcome;
            if (is(146, lw::engine::InsertionMode::FirstLine)) {
                guard.step(148, [&] {
                    outcome = lw::engine::InsertTextAtBeginningInFile(*row.source, *row.output,
                                                                      host.linesText(), options);
                });
            } else if (is(150, lw::engine::InsertionMode::LastLine)) {
                guard.step(152, [&] {
                    outcome = lw::engine::InsertTextAtLastInFile(*row.source, *row.output,
                                                                 host.linesText(), options);
                });
            } else if (is(154, lw::engine::InsertionMode::AfterX)) {
                guard.step(156, [&] {
                    if (!x.isEmpty())
                        outcome = lw::engine::InsertTextAfterEachXInFile(
                            *row.source, *row.output, x, host.linesText(), options);
                });
            } else if (is(158, lw::engine::InsertionMode::BeforeX)) {
                guard.step(160, [&] {
                    if (!x.isEmpty())
                        outcome = lw::engine::InsertTextBeforeEachXInFile(
                            *row.source, *row.output, x, host.linesText(), options);
                });
            }
            if (!outcome) {
                // No operation: the file is copied as it is.
                if (guard.step(144, [&] {
                        row.output->copyFrom(*row.source, 0, row.source->size());
                        row.output->commit(false);
                    }))
                    result.outcome.status = Outcome::Status::Unchanged;
            } else {
                result.outcome = *outcome;
                if (outcome->status == Outcome::Status::Failed && !outcome->readFailed)
                    WritePlainCopy(row);
            }
            if (guard.reports() > reportsBefore && result.outcome.status != Outcome::Status::Failed)
                rowFailed();
            else
                host.rowDone(result);
        }
        // Every output of the run is on the disk before the run says so.
        if (!dryRun)
            guard.step(162, [&] { folders.flush(); });
        guard.step(164, [&] { host.setHourglass(false); });
        guard.step(166, [&] { host.setProgress(0); });
        guard.step(168, [&] { host.setProgressIdle(); });
        if (!host.stopRequested())
            guard.step(170, [&] { host.finished(); });
        else
            guard.step(170, [&] { host.runStopped(done, n); });
    }
    guard.step(180, [&] { running = false; });
}

} // namespace lw::batch
