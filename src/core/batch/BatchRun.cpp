#include "batch/BatchRun.h"

#include "batch/RowsAhead.h"
#include "engine/UnifiedDiff.h"
#include "output/Faults.h"
#include "output/RowOutput.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <tuple>

namespace lw::batch {

using engine::Outcome;

QString CheckMessage(Check check) {
    switch (check) {
    case Check::NoFiles:
        return QCoreApplication::translate("lw::batch", "No files added.");
    case Check::NoOutputFolder:
        return QCoreApplication::translate("lw::batch",
                                           "Folder does not exist. Please select another folder.");
    case Check::NoLines:
        return QCoreApplication::translate("lw::batch", "You forgot to input 'Lines To Insert'");
    case Check::NoX:
        return QCoreApplication::translate("lw::batch", "You forgot to input 'X'.");
    case Check::OnceWithLineMode:
        return QCoreApplication::translate(
            "lw::batch", "\"Only Where Missing\" does not go with the modes that insert whole "
                         "lines after or before each line holding X. Turn it off in the file "
                         "list's menu, or choose another mode.");
    }
    return {};
}

QString DoneMessage() {
    return QCoreApplication::translate("lw::batch", "Done.");
}

QString IdleCaption() {
    return QCoreApplication::translate("lw::batch", "Progress Bar");
}

QString ProcessingCaption(const QString& fileName) {
    return QCoreApplication::translate("lw::batch", "Processing: %1").arg(fileName);
}

namespace {

// Reading and changing small files ahead pays only beside the thread that
// writes them and the system's own work of making, naming and flushing
// files; on two processors those keep both busy, and the hand-overs cost
// more than they save.
int ThreadsThatPay() {
    // The processors this process may run on, not all the machine has.
    const int processors = QThread::idealThreadCount();
    return processors >= 4 ? std::min(processors - 2, 4) : 0;
}

} // namespace

QString CommonFolderOf(const QStringList& files) {
    QStringList common;
    bool first = true;
    for (const QString& file : files) {
        if (file.isEmpty())
            continue;
        const QString folder = lw::paths::GetFolderFromPath(QDir::cleanPath(
            QDir::current().absoluteFilePath(lw::paths::NormalizeBackslashes(file))));
        const QStringList parts = folder.split(QLatin1Char('/'));
        if (first) {
            common = parts;
            first = false;
            continue;
        }
        qsizetype same = 0;
        while (same < common.size() && same < parts.size() && common[same] == parts[same])
            ++same;
        common.resize(same);
    }
    const QString joined = common.join(QLatin1Char('/'));
    return joined.isEmpty() && !first ? QStringLiteral("/") : joined;
}

QString OutputPathOf(const QString& source, const QString& outputFolder,
                     OutputPlacement::Layout layout, const QString& treeRoot) {
    const QString file = lw::paths::NormalizeBackslashes(source);
    switch (layout) {
    case OutputPlacement::Layout::InPlace: {
        // A link is changed where it leads, once, and stays a link.
        const QFileInfo info(file);
        const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
        return target.isEmpty() ? file : target;
    }
    case OutputPlacement::Layout::KeepTree: {
        const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(file));
        const QString below = QDir(treeRoot).relativeFilePath(absolute);
        if (!below.startsWith(QLatin1String("../")) && below != QLatin1String(".."))
            return lw::paths::NormalizeBackslashes(outputFolder + lw::paths::Separator() + below);
        break;
    }
    case OutputPlacement::Layout::Flat:
        break;
    }
    return lw::paths::NormalizeBackslashes(outputFolder + lw::paths::Separator() +
                                           lw::paths::GetFileNameFromPath(source));
}

namespace {

// The folders a run would write into, for the check before it begins.
QStringList FoldersWritten(const QStringList& listed, const QString& outputFolder,
                           OutputPlacement::Layout layout) {
    if (layout != OutputPlacement::Layout::InPlace)
        return {outputFolder};
    QStringList folders;
    for (const QString& file : listed) {
        if (file.isEmpty())
            continue;
        const QString folder = lw::paths::GetFolderFromPath(
            OutputPathOf(file, outputFolder, OutputPlacement::Layout::InPlace, {}));
        const QString used = folder.isEmpty() ? QStringLiteral(".") : QDir::cleanPath(folder);
        if (!folders.contains(used))
            folders << used;
    }
    return folders;
}

// A link found in a scanned folder that leads out of every scanned folder:
// not the scan's to change.
bool LeadsOutOfScan(const QString& source, const QStringList& scanned) {
    if (scanned.isEmpty())
        return false;
    const QFileInfo info(lw::paths::NormalizeBackslashes(source));
    if (!info.isSymLink())
        return false;
    const auto inside = [&](const QString& path) {
        for (const QString& folder : scanned) {
            const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
            const QString canonical = QFileInfo(folder).canonicalFilePath();
            for (const QString& r : {root, canonical})
                if (!r.isEmpty() &&
                    (path.startsWith(r + QLatin1Char('/')) || r == QLatin1String("/")))
                    return true;
        }
        return false;
    };
    const QString target = info.canonicalFilePath();
    return inside(QDir::cleanPath(info.absoluteFilePath())) && !target.isEmpty() && !inside(target);
}

} // namespace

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

    OutputPlacement placement;
    guard.step(106, [&] { placement = host.placement(); });
    const bool inPlace = placement.layout == OutputPlacement::Layout::InPlace;
    bool stopped = check(106, 178, Check::NoFiles, [&] { return host.rowCount() == 0; }) ||
                   check(108, 176, Check::NoOutputFolder,
                         [&] {
                             // In place, no output folder is asked for.
                             return !inPlace && !lw::paths::IsExistingFolder(host.outputFolder());
                         }) ||
                   check(110, 174, Check::NoLines, [&] { return host.linesText().isEmpty(); });

    // X is taken once per run, and how it is matched with it; only the blank
    // counts as space here.
    QString x;
    lw::engine::EngineOptions runOptions = options;
    if (!stopped) {
        bool xMissing = false;
        guard.step(112, [&] {
            if (const auto mode = host.mode(); mode && lw::engine::ModeUsesX(*mode)) {
                x = host.xText();
                runOptions.match = host.match();
                QStringView trimmed(x);
                while (!trimmed.isEmpty() && trimmed.front() == u' ')
                    trimmed = trimmed.sliced(1);
                while (!trimmed.isEmpty() && trimmed.back() == u' ')
                    trimmed.chop(1);
                xMissing = trimmed.isEmpty();
            }
        });
        stopped = check(122, 172, Check::NoX, [&] { return xMissing; }) ||
                  check(122, 172, Check::OnceWithLineMode, [&] {
                      if (!options.once)
                          return false;
                      const auto mode = host.mode();
                      return mode && !lw::engine::ModeTakesOnce(*mode);
                  });
    }
    // Every folder the run writes into can be written, or nothing is.
    QString treeRoot;
    if (!stopped && !host.dryRun()) {
        std::optional<lw::report::Failure> refused;
        guard.step(124, [&] {
            const QStringList listed = host.listedFiles();
            for (const QString& folder :
                 FoldersWritten(listed, host.outputFolder(), placement.layout)) {
                try {
                    lw::output::OutputFolder(lw::paths::NormalizeBackslashes(folder))
                        .checkWritable(folder);
                } catch (const lw::report::Failure& failure) {
                    refused = failure;
                    break;
                }
            }
        });
        if (refused) {
            guard.step(176, [&] { host.folderRefused(*refused); });
            stopped = true;
        }
    }
    if (!stopped && placement.layout == OutputPlacement::Layout::KeepTree)
        guard.step(124, [&] {
            treeRoot = placement.treeRoot.isEmpty()
                           ? CommonFolderOf(host.listedFiles())
                           : QDir::cleanPath(QDir::current().absoluteFilePath(
                                 lw::paths::NormalizeBackslashes(placement.treeRoot)));
        });
    if (!stopped) {
        bool begin = true;
        guard.step(124, [&] { begin = host.mayBegin(); });
        stopped = !begin;
    }

    if (!stopped) {
        const bool dryRun = host.dryRun();
        const std::optional<DiffView> diffView = host.diffView();
        lw::output::RunOutputs outputs;
        int n = 0;
        QStringList listed;
        guard.step(124, [&] {
            n = host.rowCount();
            // Windows takes "/" as a separator too; the run's own path
            // steps know the native one only.
            listed = host.listedFiles();
            for (QString& path : listed)
                path = QDir::toNativeSeparators(path);
            // No row's result may replace another listed file.
            for (const QString& path : std::as_const(listed))
                outputs.addListed(path);
            if (!dryRun)
                outputs.setKeeper(host.runKeeper());
        });
        // Small files are worked on ahead of their turn, a few at once, where
        // nothing watches them one by one: no diff, no test seam.
        std::optional<RowsAhead> ahead;
        const int threads = host.threadsAhead().value_or(ThreadsThatPay());
        if (threads > 0 && !dryRun && !diffView && !options.beforeCommit && !options.observer &&
            !lw::output::AnyFaultInjected() && n > 1) {
            lw::engine::EngineOptions aheadOptions = runOptions;
            if (!aheadOptions.cancel)
                aheadOptions.cancel = host.cancelFlag();
            ahead.emplace(x, aheadOptions, threads);
        }
        // Hands out the rows after `row` that are not out yet, with the
        // inputs as they stand at its turn.
        const auto handOut = [&](int row, const AheadInputs& inputs) {
            // Topped up by half its depth at a time, so that the threads
            // are woken seldom.
            if (ahead->last() - row > ahead->depth() / 2)
                return;
            std::vector<std::pair<int, AheadInputs>> out;
            for (int next = std::max(ahead->last(), row) + 1;
                 next <= std::min({n, int(listed.size()), row + ahead->depth()}); ++next) {
                const QString& source = listed.at(next - 1);
                if (source.isEmpty())
                    continue;
                AheadInputs these = inputs;
                these.source = source;
                out.emplace_back(next, std::move(these));
            }
            ahead->add(std::move(out));
        };
        int done = 0;
        int rows = n;
        for (int i = 1; i <= n && !host.stopRequested(); ++i) {
            guard.step(126, [&] { host.yield(); });
            // A stop asked for now comes after the last file named: this
            // one is not begun. One asked for once it is begun abandons it.
            if (host.stopRequested())
                break;
            guard.step(128, [&] { host.setHourglass(true); });
            QString current;
            guard.step(130, [&] { current = QDir::toNativeSeparators(host.rowText(i)); });
            guard.step(132, [&] {
                rows = host.rowCount();
                if (rows == 0)
                    throw lw::report::Failure(
                        lw::report::kErrDivisionByZero,
                        QCoreApplication::translate("lw::batch", "Division by zero"));
                // The rows before this one are done; its own bytes move the
                // bar on from here.
                host.setProgress(double(i - 1) / rows * 100.0);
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
            // The listed file as it is opened: in place, where a link leads.
            QString opened = current;
            guard.step(142, [&] {
                result.output = OutputPathOf(current, QDir::toNativeSeparators(host.outputFolder()),
                                             placement.layout, treeRoot);
                if (inPlace) {
                    opened = result.output;
                    if (LeadsOutOfScan(current, placement.scannedFolders))
                        throw lw::report::Failure(
                            lw::report::kErrPathFileAccess, current,
                            QCoreApplication::translate(
                                "lw::batch", "A link that leads out of the scanned folder, to "
                                             "%1; left as it is")
                                .arg(QDir::toNativeSeparators(result.output)));
                }
                if (placement.layout == OutputPlacement::Layout::KeepTree && !dryRun)
                    outputs.makeFolders(lw::paths::GetFolderFromPath(result.output),
                                        lw::paths::GetFolderFromPath(
                                            QDir::cleanPath(QDir::current().absoluteFilePath(
                                                lw::paths::NormalizeBackslashes(current)))),
                                        host.outputFolder());
            });
            if (guard.reports() > reportsBefore) {
                rowFailed();
                continue;
            }
            // The tail of every row that was begun.
            const auto rowEnded = [&] {
                if (guard.reports() > reportsBefore &&
                    result.outcome.status != Outcome::Status::Failed)
                    rowFailed();
                else
                    host.rowDone(result);
                // Abandoned by a stop: not one of the files finished.
                if (result.outcome.status == Outcome::Status::Stopped)
                    done = i - 1;
            };

            // The row worked on ahead, when it was, for this listed file;
            // its inputs are compared once they are read below.
            std::shared_ptr<AheadRow> aheadRow;
            if (ahead) {
                aheadRow = ahead->take(i, current);
                if (aheadRow) {
                    ahead->wait(*aheadRow);
                    // Too big to be worked on ahead: worked on here.
                    if (aheadRow->tooBig)
                        ahead->release(std::move(aheadRow));
                }
            }
            lw::output::Row row;
            if (!guard.step(144, [&] {
                    if (!aheadRow) {
                        row = lw::output::OpenRow(opened, result.output, outputs, dryRun);
                        return;
                    }
                    if (aheadRow->openFailure)
                        std::rethrow_exception(aheadRow->openFailure);
                    row = lw::output::OpenRow(std::move(aheadRow->source), opened, result.output,
                                              outputs, dryRun);
                })) {
                if (aheadRow)
                    ahead->release(std::move(aheadRow), std::move(row));
                rowFailed();
                continue;
            }

            // The selected entry is read again for every test, and the
            // lines text once, for the operation that runs.
            bool hit = false;
            auto is = [&](int step, lw::engine::InsertionMode mode) {
                guard.step(step, [&] { hit = host.mode() == mode; });
                return hit;
            };
            std::optional<lw::engine::InsertionMode> mode;
            int operationStep = 0;
            for (const auto& [test, operation, which] :
                 {std::tuple{146, 148, lw::engine::InsertionMode::FirstLine},
                  std::tuple{150, 152, lw::engine::InsertionMode::LastLine},
                  std::tuple{154, 156, lw::engine::InsertionMode::AfterX},
                  std::tuple{158, 160, lw::engine::InsertionMode::BeforeX},
                  std::tuple{182, 184, lw::engine::InsertionMode::AfterLine},
                  std::tuple{186, 188, lw::engine::InsertionMode::BeforeLine}})
                if (is(test, which)) {
                    mode = which;
                    operationStep = operation;
                    break;
                }
            QString lines;
            bool operates = false;
            if (mode)
                guard.step(operationStep, [&] {
                    operates = !lw::engine::ModeUsesX(*mode) || !x.isEmpty();
                    if (operates)
                        lines = host.linesText();
                });

            // The next rows go out with the inputs as they stand now.
            if (ahead && operates)
                handOut(i, AheadInputs{current, *mode, lines});

            if (aheadRow) {
                AheadRow& a = *aheadRow;
                const bool same = operates && a.inputs.mode == *mode && a.inputs.lines == lines;
                if (same) {
                    // What the operation said comes before its result is
                    // written, as it came.
                    a.reports.replay(lw::report::CurrentReportSink());
                    ahead->writeInto(a, *row.source, *row.output);
                    result.outcome = a.outcome;
                    if (result.outcome.status == Outcome::Status::Failed &&
                        !result.outcome.readFailed)
                        lw::output::WritePlainCopy(row);
                    ahead->release(std::move(aheadRow), std::move(row));
                    rowEnded();
                    continue;
                }
                // Worked on with inputs that changed since: done again here.
                ahead->release(std::move(aheadRow));
            }

            std::optional<lw::engine::UnifiedDiff> diff;
            lw::engine::EngineOptions rowOptions = runOptions;
            if (!rowOptions.cancel)
                rowOptions.cancel = host.cancelFlag();
            rowOptions.progress = [&host, i, rows, told = options.progress](qint64 bytes,
                                                                            qint64 size) {
                if (told)
                    told(bytes, size);
                host.setFileProgress(i, rows, bytes, size);
            };
            if (diffView && diffView->out) {
                diff.emplace(*row.source, diffView->limit, diffView->colour);
                rowOptions.observer = &*diff;
            }

            std::optional<Outcome> outcome;
            if (operates)
                guard.step(operationStep, [&] {
                    outcome = lw::engine::InsertInFile(*mode, *row.source, *row.output, x, lines,
                                                       rowOptions);
                });
            if (!outcome) {
                // No operation: the file is copied as it is.
                if (guard.step(144, [&] { lw::output::WriteCopy(row); }))
                    result.outcome.status = Outcome::Status::Unchanged;
            } else {
                result.outcome = *outcome;
                if (outcome->status == Outcome::Status::Failed && !outcome->readFailed)
                    lw::output::WritePlainCopy(row);
            }
            if (diff)
                guard.step(144, [&] {
                    diff->finish(result.outcome, result.source, result.output, *diffView->out);
                });
            rowEnded();
        }
        // Rows worked on ahead and not taken back are dropped: nothing of
        // them was written.
        ahead.reset();
        // Every output of the run is on the disk before the run says so.
        if (!dryRun)
            guard.step(162, [&] { outputs.flush(); });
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
