#include "batch/BatchRun.h"

#include "engine/UnifiedDiff.h"
#include "output/RowOutput.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QCoreApplication>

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
        bool begin = true;
        guard.step(124, [&] { begin = host.mayBegin(); });
        stopped = !begin;
    }

    if (!stopped) {
        const bool dryRun = host.dryRun();
        const std::optional<DiffView> diffView = host.diffView();
        lw::output::RunOutputs outputs;
        int n = 0;
        guard.step(124, [&] {
            n = host.rowCount();
            // No row's result may replace another listed file.
            for (const QString& path : host.listedFiles())
                outputs.addListed(path);
            if (!dryRun)
                outputs.setKeeper(host.runKeeper());
        });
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
            guard.step(130, [&] { current = host.rowText(i); });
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
            guard.step(142, [&] {
                result.output =
                    lw::paths::NormalizeBackslashes(host.outputFolder() + lw::paths::Separator() +
                                                    lw::paths::GetFileNameFromPath(current));
            });
            lw::output::Row row;
            if (!guard.step(144, [&] {
                    row = lw::output::OpenRow(current, result.output, outputs, dryRun);
                })) {
                rowFailed();
                continue;
            }

            std::optional<lw::engine::UnifiedDiff> diff;
            lw::engine::EngineOptions rowOptions = options;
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
                                                                      host.linesText(), rowOptions);
                });
            } else if (is(150, lw::engine::InsertionMode::LastLine)) {
                guard.step(152, [&] {
                    outcome = lw::engine::InsertTextAtLastInFile(*row.source, *row.output,
                                                                 host.linesText(), rowOptions);
                });
            } else if (is(154, lw::engine::InsertionMode::AfterX)) {
                guard.step(156, [&] {
                    if (!x.isEmpty())
                        outcome = lw::engine::InsertTextAfterEachXInFile(
                            *row.source, *row.output, x, host.linesText(), rowOptions);
                });
            } else if (is(158, lw::engine::InsertionMode::BeforeX)) {
                guard.step(160, [&] {
                    if (!x.isEmpty())
                        outcome = lw::engine::InsertTextBeforeEachXInFile(
                            *row.source, *row.output, x, host.linesText(), rowOptions);
                });
            }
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
            if (guard.reports() > reportsBefore && result.outcome.status != Outcome::Status::Failed)
                rowFailed();
            else
                host.rowDone(result);
            // Abandoned by a stop: not one of the files finished.
            if (result.outcome.status == Outcome::Status::Stopped)
                done = i - 1;
        }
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
