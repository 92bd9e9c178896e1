/*
 * Turns the undo journal's runs and undo results into console lines and exit statuses for
 * lineweft-batch. ListJournalRuns prints one line per run that ListRuns returns. UndoJournalRun
 * picks a run, either the one named or the last one left to undo, and has UndoRun undo it. Each
 * state other than Done becomes one error line and kExitBadInput. SayJournalPlan warns on standard
 * error before a run when the journal's byte budget is too small or older runs get dropped.
 */
#include "UndoCommands.h"

#include "journal/Journal.h"
#include "journal/Undo.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

namespace lw::cli {

namespace {

constexpr const char* kProgram = "lineweft-batch";

// Uses the C locale so the figure does not change with the user's locale, with one decimal and IEC
// units: 1536 bytes gives "1.5 KiB".
QString Size(qint64 bytes) {
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

} // namespace

int ListJournalRuns(CommandLineConsole& console) {
    // A journal that fails the trust check ends the listing before any run is read, with
    // kExitBadInput.
    if (const auto untrusted = lw::journal::UntrustedJournal()) {
        console.err << kProgram << ": " << untrusted->description() << Qt::endl;
        return kExitBadInput;
    }
    for (const lw::journal::RunInfo& run : lw::journal::ListRuns()) {
        console.out << run.id << "  "
                    << run.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    << "  " << run.mode << "  "
                    << (run.files == 1 ? QStringLiteral("1 file")
                                       : QStringLiteral("%1 files").arg(run.files));
        // Only one mark is shown: "undone" takes precedence, then a positive count such as "partly
        // undone (3 left)". A run with left at 0 and not undone gets no mark.
        if (run.undone)
            console.out << "  undone";
        else if (run.left > 0)
            console.out << "  partly undone (" << run.left << " left)";
        console.out << '\n';
    }
    console.out.flush();
    return kExitDone;
}

int UndoJournalRun(const QString& id, CommandLineConsole& console) {
    QString run = id;
    // An empty id means the most recent run still open to undo. Only this path checks the
    // journal's trust here; a named run goes straight to UndoRun, which may answer Refused.
    if (run.isEmpty()) {
        if (const auto untrusted = lw::journal::UntrustedJournal()) {
            console.err << kProgram << ": " << untrusted->description() << Qt::endl;
            return kExitBadInput;
        }
        const auto last = lw::journal::LastRunToUndo();
        if (!last) {
            console.err << kProgram << ": "
                        << QCoreApplication::translate("lw::cli", "no run left to undo")
                        << Qt::endl;
            return kExitBadInput;
        }
        run = last->id;
    }
    const lw::journal::UndoResult result = lw::journal::UndoRun(run);
    // Every state except Done writes one line to standard error and returns kExitBadInput before
    // any row is printed.
    switch (result.state) {
    case lw::journal::UndoResult::State::NoSuchRun:
        console.err << kProgram << ": "
                    << QCoreApplication::translate("lw::cli",
                                                   "no run '%1' in the undo journal (see --runs)")
                           .arg(run)
                    << Qt::endl;
        return kExitBadInput;
    case lw::journal::UndoResult::State::AlreadyUndone:
        console.err << kProgram << ": "
                    << QCoreApplication::translate("lw::cli", "run '%1' is undone already").arg(run)
                    << Qt::endl;
        return kExitBadInput;
    case lw::journal::UndoResult::State::StillRunning:
        console.err << kProgram << ": "
                    << QCoreApplication::translate(
                           "lw::cli", "run '%1' is still writing; undo it once it has ended")
                           .arg(run)
                    << Qt::endl;
        return kExitBadInput;
    case lw::journal::UndoResult::State::Refused:
        console.err << kProgram << ": " << result.refusal->description() << Qt::endl;
        return kExitBadInput;
    case lw::journal::UndoResult::State::Done:
        break;
    }
    for (const lw::journal::UndoRow& row : result.rows)
        console.out << lw::journal::DescribeUndoRow(row) << '\n';
    console.out << lw::journal::UndoSummaryLine(result.rows) << Qt::endl;
    // All rows and the summary are printed either way; the status is kExitDone only when
    // UndoComplete holds for the rows, otherwise kExitFileFailed.
    return lw::journal::UndoComplete(result.rows) ? kExitDone : kExitFileFailed;
}

void SayJournalPlan(const lw::journal::JournalPlan& plan, CommandLineConsole& console) {
    // The two warnings are independent, so a run that is over budget and also pushes out older
    // runs gets two lines.
    if (plan.beyondBudget)
        console.err << kProgram << ": "
                    << QCoreApplication::translate(
                           "lw::cli", "this run replaces %1 of files; the undo journal keeps "
                                      "at most %2; files beyond that cannot be undone")
                           .arg(Size(plan.needed), Size(plan.limits.bytes))
                    << Qt::endl;
    // Dropped run ids are listed in the order of plan.dropped, joined as "a, b".
    if (!plan.dropped.empty()) {
        QStringList ids;
        for (const lw::journal::RunInfo& dropped : plan.dropped)
            ids << dropped.id;
        console.err << kProgram << ": "
                    << QCoreApplication::translate(
                           "lw::cli", "to make room, the undo journal drops the oldest runs, "
                                      "which can no longer be undone: %1")
                           .arg(ids.join(QStringLiteral(", ")))
                    << Qt::endl;
    }
}

} // namespace lw::cli
