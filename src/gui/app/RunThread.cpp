#include "app/RunThread.h"

#include "batch/RowReport.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <memory>
#include <type_traits>

namespace lw::app {

namespace {

using lw::batch::BatchHost;

// The run's host on the worker: every call that touches the window is made
// on the window's thread. Those that answer, or show a box, wait for it; the
// progress bar and the pointer are told without waiting, and, being posted
// to the same thread, still come before any later call that waits. Failure
// reports raised on the worker go the same way, to the window's own sink.
class WorkerHost : public BatchHost, public lw::report::ReportSink {
public:
    WorkerHost(QObject& window, BatchHost& host, lw::report::ReportSink& sink,
               std::atomic<bool>& stop)
        : window_(window), host_(host), sink_(sink), stop_(stop) {}

    int rowCount() override {
        return onWindow([&] { return host_.rowCount(); });
    }
    QString rowText(int row) override {
        return onWindow([&] { return host_.rowText(row); });
    }
    QStringList listedFiles() override {
        return onWindow([&] { return host_.listedFiles(); });
    }
    std::optional<lw::engine::InsertionMode> mode() override {
        return onWindow([&] { return host_.mode(); });
    }
    QString linesText() override {
        return onWindow([&] { return host_.linesText(); });
    }
    QString xText() override {
        return onWindow([&] { return host_.xText(); });
    }
    QString outputFolder() override {
        return onWindow([&] { return host_.outputFolder(); });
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

    void showErrorReport(const lw::report::Report& report) override {
        onWindow([&] { sink_.showErrorReport(report); });
    }
    void showTooManyFiles() override {
        onWindow([&] { sink_.showTooManyFiles(); });
    }

private:
    // Runs `call` on the window's thread and waits for its answer.
    template <class Call> auto onWindow(Call&& call) -> std::invoke_result_t<Call> {
        using Answer = std::invoke_result_t<Call>;
        if (QThread::currentThread() == window_.thread())
            return call();
        if constexpr (std::is_void_v<Answer>) {
            QMetaObject::invokeMethod(&window_, std::forward<Call>(call),
                                      Qt::BlockingQueuedConnection);
        } else {
            Answer answer{};
            QMetaObject::invokeMethod(
                &window_, [&] { answer = call(); }, Qt::BlockingQueuedConnection);
            return answer;
        }
    }
    // Runs `call` on the window's thread, in order, without waiting.
    template <class Call> void later(Call&& call) {
        QMetaObject::invokeMethod(&window_, std::forward<Call>(call), Qt::QueuedConnection);
    }

    QObject& window_;
    BatchHost& host_;
    lw::report::ReportSink& sink_;
    std::atomic<bool>& stop_;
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
    // Anything the worker posted after its last call that waited.
    QCoreApplication::sendPostedEvents(&window_, QEvent::MetaCall);
    running = false;
}

} // namespace lw::app
