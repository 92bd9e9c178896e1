/*
 * Builds the undo journal's texts and questions for the window. UndoMenuText labels the menu entry
 * with the last run's time and file count. UndoWithQuestion asks first, runs lw::journal::UndoRun
 * under a report Guard, and answers each result state with its own box. AgreeToJournalPlan and
 * RunWithoutJournal are the yes/no questions asked before a run whose journal is over budget,
 * drops older runs, or cannot be kept. Every text is translated in the lw::app context, while
 * dates and sizes use the C locale.
 */
#include "app/UndoOffer.h"

#include "journal/Journal.h"
#include "journal/Undo.h"
#include "report/Locations.h"

#include <QCoreApplication>
#include <QLocale>

namespace lw::app {

namespace {

// One decimal and binary units, whatever the language shown: 1536 bytes gives "1.5 KiB".
QString Size(qint64 bytes) {
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

} // namespace

QString UndoThisRunText() {
    return QCoreApplication::translate("lw::app", "Undo This Run");
}

QString UndoMenuText(const std::optional<lw::journal::RunInfo>& run) {
    const QString text = QCoreApplication::translate("lw::app", "Undo Last Run\u2026");
    if (!run)
        return text;
    // A fixed form, the month in English whatever the language shown.
    const QString when =
        QLocale::c().toString(run->time.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm"));
    // %n takes the plural form from run->files and puts the count in its place.
    const QString files = QCoreApplication::translate("lw::app", "%n files", nullptr, run->files);
    return QStringLiteral("%1 (%2, %3)").arg(text, when, files);
}

void UndoWithQuestion(Dialogs& dialogs, const QString& id, int files) {
    if (!dialogs.askYesNo(QCoreApplication::translate(
            "lw::app", "Put back the %n files this run changed?", nullptr, files)))
        return;
    lw::report::Guard guard(lw::report::loc::kUndoRun);
    lw::journal::UndoResult result;
    // When the step gives false, nothing more is shown here, and the default result is never read.
    if (!guard.step(100, [&] { result = lw::journal::UndoRun(id); }))
        return;
    switch (result.state) {
    case lw::journal::UndoResult::State::Done:
        break;
    case lw::journal::UndoResult::State::StillRunning:
        dialogs.message(QCoreApplication::translate(
            "lw::app", "This run is still writing. Undo it once it has ended."));
        return;
    case lw::journal::UndoResult::State::Refused:
        dialogs.message(result.refusal->description());
        return;
    case lw::journal::UndoResult::State::NoSuchRun:
    case lw::journal::UndoResult::State::AlreadyUndone:
        dialogs.message(
            QCoreApplication::translate("lw::app", "This run is no longer there to undo."));
        return;
    }
    // One line per row, placed under the summary line and a blank line in the box's details.
    QStringList lines;
    for (const lw::journal::UndoRow& row : result.rows)
        lines << lw::journal::DescribeUndoRow(row);
    // Told apart from the end of a run, with what became of every file.
    dialogs.messageWithDetails(QCoreApplication::translate("lw::app", "Run undone."),
                               lw::journal::UndoSummaryLine(result.rows) + QStringLiteral("\n\n") +
                                   lines.join(QLatin1Char('\n')));
}

bool AgreeToJournalPlan(Dialogs& dialogs, const lw::journal::JournalPlan& plan) {
    QStringList said;
    // Each condition adds one sentence, and the sentences are joined by spaces into a single
    // question, so a plan that is both over budget and dropping runs is asked about once.
    if (plan.beyondBudget)
        said << QCoreApplication::translate("lw::app",
                                            "This run replaces %1 of files; the undo journal keeps "
                                            "at most %2. Files beyond that cannot be undone.")
                    .arg(Size(plan.needed), Size(plan.limits.bytes));
    if (!plan.dropped.empty()) {
        QStringList runs;
        for (const lw::journal::RunInfo& run : plan.dropped)
            runs << QLocale::c().toString(run.time.toLocalTime(),
                                          QStringLiteral("d MMM yyyy HH:mm"));
        said << QCoreApplication::translate("lw::app",
                                            "To make room, the undo journal drops its oldest runs, "
                                            "which can then no longer be undone: %1.")
                    .arg(runs.join(QStringLiteral(", ")));
    }
    // With nothing to tell there is no box, and the run goes on without asking.
    if (said.isEmpty())
        return true;
    said << QCoreApplication::translate("lw::app", "Go on?");
    return dialogs.askYesNo(said.join(QLatin1Char(' ')));
}

bool RunWithoutJournal(Dialogs& dialogs, const lw::report::Failure& failure) {
    return dialogs.askYesNo(QCoreApplication::translate(
                                "lw::app",
                                "The undo journal cannot be kept (%1). Run all the same? This run "
                                "cannot be undone.")
                                .arg(failure.description()));
}

} // namespace lw::app
