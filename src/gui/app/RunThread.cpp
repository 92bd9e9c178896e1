#include "app/RunThread.h"

#include "batch/RowReport.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

namespace lw::app {

namespace {

using lw::batch::BatchHost;

// How often the window takes what the worker told it without waiting: about
// a frame.
constexpr int kTakeToldMs = 15;

// The run's host on the worker: every call that touches the window is made
// on the window's thread. Those that answer, or show a box, wait for it. The
// progress bar, the pointer and the rows done are told without waiting: they
// are kept until the window's thread next takes them, now and then
// (kTakeToldMs) and before any call that waits, so they keep their order and
// come before it, and the window is not woken for each of them. Failure
// reports raised on the worker go the same way as the calls that wait, to
// the window's own sink.
//
// A file costs the worker one wait for the window, not one for every input:
// the rows are taken once, as the first row is named (the list cannot be
// edited during a run), and the output folder, the mode and the lines are
// taken together as each file is begun, after the bar was told of it and the
// window's pending events have run, as a run on the window's thread let them
// run there. So each file has the inputs as they stand when it begins, and a
// stop asked for as the bar names a file is heard before the file is read.
class WorkerHost : public BatchHost, public lw::report::ReportSink {
public:
    WorkerHost(QObject& window, BatchHost& host, lw::report::ReportSink& sink,
               std::atomic<bool>& stop)
        : window_(window), host_(host), sink_(sink), stop_(stop) {}

    int rowCount() override {
        if (rows_)
            return int(rows_->size());
        return onWindow([&] { return host_.rowCount(); });
    }
    QString rowText(int row) override {
        inputs_.reset();
        if (!rows_)
            rows_ = onWindow([&] {
                QStringList rows;
                for (int i = 1, count = host_.rowCount(); i <= count; ++i)
                    rows << host_.rowText(i);
                return rows;
            });
        if (row >= 1 && row <= rows_->size())
            return rows_->at(row - 1);
        return onWindow([&] { return host_.rowText(row); });
    }
    QStringList listedFiles() override {
        return onWindow([&] { return host_.listedFiles(); });
    }
    std::optional<lw::engine::InsertionMode> mode() override {
        if (inputs_)
            return inputs_->mode;
        return onWindow([&] { return host_.mode(); });
    }
    QString linesText() override {
        if (inputs_)
            return inputs_->linesText;
        return onWindow([&] { return host_.linesText(); });
    }
    QString xText() override {
        return onWindow([&] { return host_.xText(); });
    }
    QString outputFolder() override {
        if (!rows_)
            return onWindow([&] { return host_.outputFolder(); });
        if (!inputs_)
            inputs_ = onWindow([&] {
                // The yield before a file, as on the window's thread.
                QCoreApplication::processEvents();
                return Inputs{host_.outputFolder(), host_.mode(), host_.linesText()};
            });
        return inputs_->outputFolder;
    }
    void checkFailed(lw::batch::Check check) override {
        onWindow([&] { host_.checkFailed(check); });
    }
    void finished() override {
        onWindow([&] { host_.finished(); });
    }
    void runStopped(int done, int total) override {
        onWindow([&] { host_.runStopped(done, total); });
    }
    bool dryRun() override {
        return onWindow([&] { return host_.dryRun(); });
    }
    std::optional<lw::batch::DiffView> diffView() override {
        return onWindow([&] { return host_.diffView(); });
    }
    // The window's thread runs its own events all along.
    void yield() override {}
    void setHourglass(bool on) override {
        // Set once for the files of a run, not twice for every one.
        if (hourglass_ == on)
            return;
        hourglass_ = on;
        later([this, on] { host_.setHourglass(on); });
    }
    void setProgress(double percent) override {
        later([this, percent] { host_.setProgress(percent); });
    }
    void setFileProgress(int row, int rows, qint64 done, qint64 size) override {
        later([=, this] { host_.setFileProgress(row, rows, done, size); });
    }
    void setProgressFile(const QString& fileName) override {
        later([this, fileName] { host_.setProgressFile(fileName); });
    }
    void setProgressIdle() override {
        later([this] { host_.setProgressIdle(); });
    }
    void rowDone(const lw::batch::RowResult& result) override {
        // Whatever describing the row would read is read here, off the
        // window's thread.
        lw::batch::RowResult decided = result;
        lw::batch::DecideForm(decided);
        later([this, decided] { host_.rowDone(decided); });
    }
    const std::atomic<bool>* cancelFlag() override { return &stop_; }

    // On the window's thread: what was told since it was last taken, in
    // order, one at a time, so that a call that lets events run and so
    // comes here again still leaves the order as it was told.
    void takeTold() {
        for (;;) {
            std::function<void()> call;
            {
                const std::lock_guard lock(mutex_);
                if (told_.empty())
                    return;
                call = std::move(told_.front());
                told_.pop_front();
            }
            call();
        }
    }

    void showErrorReport(const lw::report::Report& report) override {
        onWindow([&] { sink_.showErrorReport(report); });
    }
    void showTooManyFiles() override {
        onWindow([&] { sink_.showTooManyFiles(); });
    }

private:
    // What a file is made with, as it stood as the file was begun.
    struct Inputs {
        QString outputFolder;
        std::optional<lw::engine::InsertionMode> mode;
        QString linesText;
    };

    // Runs `call` on the window's thread and waits for its answer.
    template <class Call> auto onWindow(Call&& call) -> std::invoke_result_t<Call> {
        using Answer = std::invoke_result_t<Call>;
        if (QThread::currentThread() == window_.thread())
            return call();
        if constexpr (std::is_void_v<Answer>) {
            QMetaObject::invokeMethod(
                &window_,
                [&] {
                    takeTold();
                    call();
                },
                Qt::BlockingQueuedConnection);
        } else {
            Answer answer{};
            QMetaObject::invokeMethod(
                &window_,
                [&] {
                    takeTold();
                    answer = call();
                },
                Qt::BlockingQueuedConnection);
            return answer;
        }
    }
    // Runs `call` on the window's thread, in order, without waiting.
    template <class Call> void later(Call&& call) {
        const std::lock_guard lock(mutex_);
        told_.emplace_back(std::forward<Call>(call));
    }

    QObject& window_;
    BatchHost& host_;
    lw::report::ReportSink& sink_;
    std::atomic<bool>& stop_;
    std::optional<QStringList> rows_; // none until the first row is named
    std::optional<Inputs> inputs_;    // none until the row's file is begun
    std::optional<bool> hourglass_;
    std::mutex mutex_;
    std::deque<std::function<void()>> told_; // told, not yet taken
};

} // namespace

RunThread::RunThread(QObject& window, lw::batch::BatchHost& host) : window_(window), host_(host) {}

void RunThread::run(bool& running, const lw::engine::EngineOptions& options) {
    if (running)
        return;
    running = true;
    WorkerHost worker(window_, host_, lw::report::CurrentReportSink(), stop_);
    // Reports met on either thread during the run reach the window's sink on
    // the window's thread.
    const lw::report::ScopedReportSink sink(&worker);
    QTimer take;
    QObject::connect(&take, &QTimer::timeout, [&worker] { worker.takeTold(); });
    take.start(kTakeToldMs);
    std::atomic<bool> ended = false;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        bool workerRunning = false;
        try {
            lw::batch::RunBatch(worker, workerRunning, options);
        } catch (...) {
            // Every step is guarded; nothing is left to say here.
        }
        ended.store(true);
        // Wakes the window's thread should it be waiting for events.
        QMetaObject::invokeMethod(
            &window_, [] {}, Qt::QueuedConnection);
    }));
    thread->setObjectName(QStringLiteral("Lineweft run"));
    thread->start();
    // Not an event loop of its own: one would return at once once the
    // program is quitting, as when the window is closed during the run.
    while (!ended.load())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    thread->wait();
    // Anything the worker told after its last call that waited.
    take.stop();
    worker.takeTold();
    running = false;
}

} // namespace lw::app
