#include "batch/BatchRun.h"

#include "batch/RowsAhead.h"
#include "engine/UnifiedDiff.h"
#include "output/Faults.h"
#include "output/RowOutput.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QCoreApplication>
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

    const bool inPlace = host.inPlace();
    bool stopped =
        check(106, 178, Check::NoFiles, [&] { return host.rowCount() == 0; }) ||
        check(108, 176, Check::NoOutputFolder,
              [&] { return !inPlace && !lw::paths::IsExistingFolder(host.outputFolder()); }) ||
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
        QStringList listed;
        guard.step(124, [&] {
            n = host.rowCount();
            listed = host.listedFiles();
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
            lw::engine::EngineOptions aheadOptions = options;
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
                result.output = inPlace ? lw::paths::NormalizeBackslashes(current)
                                        : lw::paths::NormalizeBackslashes(
                                              host.outputFolder() + lw::paths::Separator() +
                                              lw::paths::GetFileNameFromPath(current));
            });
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
                        row = lw::output::OpenRow(current, result.output, outputs, dryRun);
                        return;
                    }
                    if (aheadRow->openFailure)
                        std::rethrow_exception(aheadRow->openFailure);
                    row = lw::output::OpenRow(std::move(aheadRow->source), current, result.output,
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
                  std::tuple{158, 160, lw::engine::InsertionMode::BeforeX}})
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
