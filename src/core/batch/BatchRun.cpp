#include "batch/BatchRun.h"

#include "report/ErrorReport.h"
#include "report/Locations.h"
#include "engine/AddRemove.h"
#include "util/Main.h"

namespace Batch {

namespace {

// Copies the listed file into the output folder. When the output path names
// the listed file itself there is nothing to copy and the file is changed in
// place. A copy that cannot be made is a failure of this row: working on
// whatever stands at the output path would insert the lines into a stale
// result of an earlier run, or into a file made of nothing but them.
void CopyIntoOutputFolder(const QString& current, const QString& output) {
    if (Main::IsSameFile(current, output))
        return;
    Main::CopyFileOrFail(current, output);
}

} // namespace

void RunBatch(BatchHost& host, bool& running) {
    lw::Guard guard(lw::loc::kPushButton2);
    bool ignore = false;
    guard.step(102, [&] { ignore = running; });
    if (ignore)
        return;
    guard.step(104, [&] { running = true; });

    auto check = [&](int testStep, int messageStep, const QString& text, auto&& failed) {
        bool stop = false;
        guard.step(testStep, [&] { stop = failed(); });
        if (stop)
            guard.step(messageStep, [&] { host.message(text); });
        return stop;
    };

    bool stopped = check(106, 178, kNoFilesAdded, [&] { return host.rowCount() == 0; }) ||
                   check(108, 176, kFolderDoesNotExist,
                         [&] { return !Main::IsExistingFolder(host.outputFolder()); }) ||
                   check(110, 174, kForgotLines, [&] { return host.linesText().isEmpty(); });

    // X is taken once per run; only the blank counts as space here.
    QString x;
    if (!stopped) {
        bool xMissing = false;
        guard.step(112, [&] {
            if (const auto mode = host.mode(); mode && lw::ModeUsesX(*mode)) {
                x = host.xText();
                QStringView trimmed(x);
                while (!trimmed.isEmpty() && trimmed.front() == u' ')
                    trimmed = trimmed.sliced(1);
                while (!trimmed.isEmpty() && trimmed.back() == u' ')
                    trimmed.chop(1);
                xMissing = trimmed.isEmpty();
            }
        });
        stopped = check(122, 172, kForgotX, [&] { return xMissing; });
    }

    if (!stopped) {
        int n = 0;
        guard.step(124, [&] { n = host.rowCount(); });
        for (int i = 1; i <= n && !host.stopRequested(); ++i) {
            guard.step(126, [&] { host.yield(); });
            guard.step(128, [&] { host.setHourglass(true); });
            QString current;
            guard.step(130, [&] { current = host.rowText(i); });
            guard.step(132, [&] {
                const int rows = host.rowCount();
                if (rows == 0)
                    throw lw::Failure(lw::kErrDivisionByZero, QStringLiteral("Division by zero"));
                host.setProgress(double(i) / rows * 100.0);
            });
            guard.step(134, [&] {
                host.setProgressCaption(QStringLiteral("Processing: ") +
                                        Main::GetFileNameFromPath(current));
            });
            guard.step(136, [&] { host.yield(); });
            if (host.stopRequested())
                break;
            bool empty = false;
            guard.step(138, [&] { empty = current.isEmpty(); });
            if (empty)
                continue;
            guard.step(140, [&] { host.setHourglass(true); });
            QString output;
            guard.step(142, [&] {
                output = Main::NormalizeBackslashes(host.outputFolder() + Main::Separator() +
                                                    Main::GetFileNameFromPath(current));
            });
            if (!guard.step(144, [&] { CopyIntoOutputFolder(current, output); }))
                continue;

            // The selected entry is read again for every test; exactly one
            // operation runs.
            bool hit = false;
            auto is = [&](int step, lw::InsertionMode mode) {
                guard.step(step, [&] { hit = host.mode() == mode; });
                return hit;
            };
            if (is(146, lw::InsertionMode::FirstLine)) {
                guard.step(
                    148, [&] { AddRemove::InsertTextAtBeginningInFile(output, host.linesText()); });
            } else if (is(150, lw::InsertionMode::LastLine)) {
                guard.step(152,
                           [&] { AddRemove::InsertTextAtLastInFile(output, host.linesText()); });
            } else if (is(154, lw::InsertionMode::AfterX)) {
                guard.step(156, [&] {
                    if (!x.isEmpty())
                        AddRemove::InsertTextAfterEachXInFile(output, x, host.linesText());
                });
            } else if (is(158, lw::InsertionMode::BeforeX)) {
                guard.step(160, [&] {
                    if (!x.isEmpty())
                        AddRemove::InsertTextBeforeEachXInFile(output, x, host.linesText());
                });
            }
        }
        guard.step(164, [&] { host.setHourglass(false); });
        guard.step(166, [&] { host.setProgress(0); });
        guard.step(168, [&] { host.setProgressCaption(kIdleCaption); });
        if (!host.stopRequested())
            guard.step(170, [&] { host.message(kDone); });
    }
    guard.step(180, [&] { running = false; });
}

} // namespace Batch
