#include "app/RunController.h"

#include "app/CaptionProgressBar.h"
#include "app/RunThread.h"
#include "app/ScanThread.h"
#include "app/UndoOffer.h"
#include "batch/Preview.h"
#include "batch/RowReport.h"
#include "batch/RunChoice.h"
#include "folders/UnusableNames.h"
#include "journal/Journal.h"
#include "report/Locations.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace lw::app {

namespace {

// The title of the details box of "Preview Whole Run".
const char* const kPreviewDone =
    QT_TRANSLATE_NOOP("lw::app", "Preview of the whole run: nothing was written.");

} // namespace

// The window's side of a batch run, on the window's thread: the inputs from
// the controls, the events on the bar, the questions in boxes.
class RunController::Host : public lw::batch::BatchHost {
public:
    // `dryRun`: "Preview Whole Run", which writes nothing.
    Host(RunController& controller, bool dryRun)
        : controller_(controller), view_(controller.view_), dialogs_(controller.dialogs_),
          dryRun_(dryRun) {}

    QStringList listedFiles() override { return view_.listedFiles(); }
    lw::batch::RowInputs inputs() override {
        const lw::batch::RowInputs inputs = view_.rowInputs();
        // What the details name: the mode as the run begins.
        if (!inputsTaken_) {
            mode_ = inputs.mode;
            inputsTaken_ = true;
        }
        return inputs;
    }
    QString xText() override { return view_.xText(); }
    lw::engine::XMatch match() override {
        match_ = view_.xMatch();
        return match_;
    }
    lw::batch::OutputPlacement placement() override { return view_.placement(); }

    void rowBegun(int row, int rows, const QString& fileName) override {
        // Once its checks have passed, a run can be stopped from the button.
        controller_.showStoppable(true);
        CaptionProgressBar& bar = controller_.bar_;
        bar.setValue(qRound(double(row - 1) / rows * 100.0));
        // The bar always names the file being processed when it is drawn,
        // but asks to be drawn at most thirty times a second: drawing it for
        // every one of thousands of small files would take longer than the
        // files.
        bar.setCaptionQuietly(controller_.stoppable()
                                  ? QCoreApplication::translate("lw::app", "%1 (Esc stops)")
                                        .arg(lw::batch::ProcessingCaption(fileName))
                                  : lw::batch::ProcessingCaption(fileName));
        constexpr qint64 kFrameMs = 33;
        if (!sinceDrawn_.isValid() || sinceDrawn_.elapsed() >= kFrameMs) {
            bar.update();
            sinceDrawn_.start();
        }
    }
    void fileProgress(int row, int rows, qint64 done, qint64 size) override {
        // The bar shows the whole run: the rows before this one and the part
        // of it done.
        if (rows > 0 && size > 0)
            controller_.bar_.setValue(
                qRound((row - 1 + double(done) / double(size)) / rows * 100.0));
    }
    void rowDone(const lw::batch::RowResult& result) override {
        tally_.add(result);
        rows_ << lw::batch::DescribeRow(result, usesX());
    }
    void rowsEnded() override {
        // The end of the run is shown with the window as it is when idle.
        controller_.view_.showBusy(false);
        controller_.showStoppable(false);
        CaptionProgressBar& bar = controller_.bar_;
        bar.setValue(0);
        bar.setCaptionQuietly(QString());
        bar.setFormat(lw::batch::IdleCaption());
        bar.update(); // the format may not have changed: the drawing has
    }

    void checkFailed(lw::batch::Check check) override {
        dialogs_.message(lw::batch::CheckMessage(check));
    }
    void folderRefused(const lw::report::Failure& why) override {
        dialogs_.message(
            QCoreApplication::translate("lw::app", "Nothing was written: %1")
                .arg(lw::report::FailureLine(why, QDir::toNativeSeparators(why.path()))));
    }
    // A journal that cannot be kept would fail every row: the user chooses
    // between a run that cannot be undone and none.
    bool runWithoutJournal(const lw::report::Failure& why) override {
        return RunWithoutJournal(dialogs_, why);
    }
    bool agreeToJournalPlan(const lw::journal::JournalPlan& plan) override {
        return AgreeToJournalPlan(dialogs_, plan);
    }
    void ended(const lw::batch::RunEnd& end) override {
        // A closed window has nobody left to tell.
        if (controller_.closing_)
            return;
        // "Done." tells what became of every file on request.
        const QString text =
            end.stopped ? QCoreApplication::translate("lw::app", "Stopped after %1 of %n files.",
                                                      nullptr, end.total)
                              .arg(end.done)
            : dryRun_ ? QCoreApplication::translate("lw::app", kPreviewDone)
                      : lw::batch::DoneMessage();
        const QString details = lw::batch::SummaryLine(tally_, usesX(), end.stopped) +
                                QLatin1Char('\n') + runChoice() + QStringLiteral("\n\n") +
                                rows_.join(QLatin1Char('\n'));
        // The end of a run, with "Undo This Run" where it kept anything.
        if (end.journalId.isEmpty()) {
            dialogs_.messageWithDetails(text, details);
            return;
        }
        if (dialogs_.messageWithChoice(text, details, UndoThisRunText()))
            UndoWithQuestion(dialogs_, end.journalId, end.journalRows);
    }

protected:
    bool usesX() const { return mode_ && lw::engine::ModeUsesX(*mode_); }
    QString runChoice() const { return lw::batch::RunChoiceLine(mode_, match_); }

    RunController& controller_;
    RunWindow& view_;
    Dialogs& dialogs_;

private:
    const bool dryRun_;
    bool inputsTaken_ = false;
    std::optional<lw::engine::InsertionMode> mode_;
    lw::engine::XMatch match_;
    QElapsedTimer sinceDrawn_;
    lw::batch::RunTally tally_;
    QStringList rows_;
};

// "Preview Changes": a dry run of one row that keeps the row's diff. The
// whole list is still what a row's result may not replace.
class RunController::PreviewHost : public Host {
public:
    explicit PreviewHost(RunController& controller) : Host(controller, true) {
        diff_.open(QIODevice::ReadWrite);
    }
    lw::batch::DiffView diffView() { return {&diff_, lw::batch::kPreviewLimit, false}; }
    void checkFailed(lw::batch::Check check) override {
        Host::checkFailed(check);
        checkFailed_ = true;
    }
    void folderRefused(const lw::report::Failure& why) override {
        Host::folderRefused(why);
        checkFailed_ = true;
    }
    void ended(const lw::batch::RunEnd&) override {}
    void rowDone(const lw::batch::RowResult& result) override { result_ = result; }

    bool checkFailed() const { return checkFailed_; }
    FilePreview preview(const QString& file) {
        // An empty row is passed over by a run, as here.
        if (!result_)
            return {file,
                    QCoreApplication::translate("lw::app", "An empty row: a run passes it over."),
                    QString()};
        const lw::batch::RowPreview preview =
            lw::batch::PreviewOfRow(*result_, usesX(), diff_.data());
        // The mode and the matching head the file's own line.
        return {file, runChoice() + QLatin1Char('\n') + preview.heading, preview.text};
    }

private:
    QBuffer diff_;
    std::optional<lw::batch::RowResult> result_;
    bool checkFailed_ = false;
};

RunController::RunController(QWidget& window, RunWindow& view, CaptionProgressBar& bar,
                             Dialogs& dialogs, RunHooks hooks)
    : window_(window), view_(view), bar_(bar), dialogs_(dialogs), hooks_(std::move(hooks)) {}

RunController::~RunController() {
    // Each handler joins its worker before it returns; a controller cannot
    // go away under one, but should it, the worker stops.
    if (run_)
        run_->stop();
    if (scan_)
        scan_->cancel();
    if (state_ != State::Idle)
        qApp->removeEventFilter(this);
}

bool RunController::allows(Action action) const {
    if (closing_)
        return false;
    switch (action) {
    case Action::Start:
    case Action::Preview:
    case Action::Undo:
    case Action::ChangeList:
        return state_ == State::Idle;
    case Action::Stop:
        // A preview of one file is too short to be worth a question.
        return state_ == State::Scanning || state_ == State::Running ||
               (state_ == State::Previewing && run_ && !previewing_);
    }
    return false;
}

void RunController::enter(State state) {
    state_ = state;
    view_.showBusy(true);
    // Escape is heard on every control of the window meanwhile.
    qApp->installEventFilter(this);
}

void RunController::leave() {
    qApp->removeEventFilter(this);
    showStoppable(false);
    state_ = State::Idle;
    view_.showBusy(false);
    // The run has shown what it wrote: the window closes as it was asked to.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
    }
}

void RunController::start() {
    if (allows(Action::Start))
        runWholeList(State::Running);
}

void RunController::previewWholeRun() {
    if (allows(Action::Preview))
        runWholeList(State::Previewing);
}

void RunController::runWholeList(State state) {
    // Only a run that starts forgets an earlier stop; the preview of the
    // whole run is stopped as a run is.
    stopAsked_ = false;
    enter(state);
    const bool dryRun = state == State::Previewing;
    Host host(*this, dryRun);
    lw::batch::RunSetup setup;
    setup.dryRun = dryRun;
    // A run that writes keeps what it replaces, to be undone.
    setup.keepJournal = !dryRun;
    runOffThread(host, std::move(setup));
    leave();
}

void RunController::runOffThread(Host& host, lw::batch::RunSetup setup) {
    RunThread run(window_, host);
    run.setFileBegun(hooks_.runFileBegun);
    run_ = &run;
    setup.engine = view_.engineOptions();
    lw::report::Guard guard(lw::report::loc::kPushButton2);
    guard.run([&] { run.run(std::move(setup)); });
    run_ = nullptr;
}

std::optional<FilePreview> RunController::previewOf(int row, bool* checkFailed) {
    // One file at a time: a preview asked for while another is worked out
    // is not begun, and the one being worked out is shown where it was
    // asked for.
    if (previewing_ || closing_)
        return std::nullopt;
    previewing_ = true;
    const QString file = view_.listedFiles().value(row - 1);
    PreviewHost host(*this);
    // One file, however big, is read away from the window as well.
    lw::batch::RunSetup setup;
    setup.dryRun = true;
    setup.diffView = host.diffView();
    setup.onlyRow = row;
    runOffThread(host, std::move(setup));
    previewing_ = false;
    if (checkFailed)
        *checkFailed = host.checkFailed();
    return host.preview(file);
}

void RunController::previewChanges(int row, int rows) {
    if (!allows(Action::Preview) || row <= 0)
        return;
    state_ = State::Previewing;
    view_.showBusy(true);
    // The selected row first; the checks of "Start Inserting" come before
    // anything is shown.
    bool checkFailed = false;
    const std::optional<FilePreview> first = previewOf(row, &checkFailed);
    view_.showBusy(false);
    if (first && !checkFailed)
        dialogs_.previewChanges(rows, row - 1, [&](int index) -> std::optional<FilePreview> {
            return index == row - 1 ? first : previewOf(index + 1, nullptr);
        });
    state_ = State::Idle;
}

void RunController::undoLastRun() {
    if (!allows(Action::Undo))
        return;
    state_ = State::Undoing;
    if (const auto last = lw::journal::LastRunToUndo())
        UndoWithQuestion(dialogs_, last->id, last->files);
    state_ = State::Idle;
}

void RunController::askToStop() {
    if (!allows(Action::Stop))
        return;
    if (scan_) {
        // A scan changes nothing, so nothing is asked.
        scan_->cancel();
        return;
    }
    if (!run_ || stopAsked_)
        return;
    askStopRun();
}

bool RunController::askStopRun() {
    // The run waits for the answer: the file named is not finished
    // meanwhile, and no box of the run comes over the question.
    run_->hold(true);
    const bool stop = dialogs_.askYesNo(QCoreApplication::translate(
        "lw::app::Form1", "Stop now? The file being written is left as it was."));
    if (stop)
        stopAsked_ = true;
    // The run may have ended while the question was open.
    if (run_) {
        if (stop)
            run_->stop();
        run_->hold(false);
    }
    return stop;
}

void RunController::showStoppable(bool stoppable) {
    if (stoppable == stopShown_ || (stoppable && !this->stoppable()))
        return;
    stopShown_ = stoppable;
    view_.showStoppable(stoppable);
}

bool RunController::mayClose() {
    // Already asked: the window closes once the run has shown its end.
    if (closeAfterRun_)
        return false;
    // A run that writes, or previews the whole list, tells what it did
    // before the window goes; a scan or a preview of one file changes
    // nothing and just ends.
    if (closing_ || !stoppable())
        return true;
    if (stopAsked_ || askStopRun())
        closeAfterRun_ = true;
    return false;
}

void RunController::inputsChanged() {
    if (run_)
        run_->inputsChanged();
}

void RunController::windowClosing() {
    // The handler under way joins its worker before it returns; nothing more
    // is shown.
    closing_ = true;
    if (scan_)
        scan_->cancel();
    if (run_)
        run_->stop();
}

bool RunController::scan(const QString& folder, const QString& extension, lw::report::Guard* guard,
                         const std::function<void(const QString&)>& add) {
    if (!allows(Action::ChangeList))
        return false;
    ScanThread scan(folder, extension, guard, hooks_.scanCounted);
    scan_ = &scan;
    enter(State::Scanning);

    // The count is drawn at most thirty times a second, whatever the pace of
    // the walk.
    qint64 shown = -1;
    const auto showCount = [&] {
        const qint64 count = scan.count();
        if (count == shown)
            return;
        shown = count;
        bar_.setCaptionQuietly(ScanningCaption(count));
        bar_.update();
    };
    showCount();
    QTimer ticker;
    ticker.setInterval(33);
    connect(&ticker, &QTimer::timeout, &ticker, showCount);

    QEventLoop loop;
    bool finished = false;
    connect(&scan, &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    scan.start();
    ticker.start();
    loop.exec();
    // A loop left before the walk ended means the program is ending.
    if (!finished)
        scan.cancel();
    scan.wait();
    ticker.stop();
    scan_ = nullptr;
    bar_.setCaptionQuietly(QString());
    bar_.setFormat(lw::batch::IdleCaption());
    bar_.update();
    leave();

    scan.rethrowEscaped();
    if (!scan.completed())
        return false;
    // What the walk reported, in order, where message boxes can be shown;
    // then the files, each under the step that took them on this thread.
    scan.reports().replay(lw::report::CurrentReportSink());
    lw::folders::UnusableNames::NoteReadable(scan.unusableNames());
    for (const QString& path : scan.paths()) {
        if (guard)
            guard->step(132, [&] { add(path); });
        else
            add(path);
    }
    return true;
}

bool RunController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_ && allows(Action::Stop)) {
        askToStop();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lw::app
