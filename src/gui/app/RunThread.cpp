#include "app/RunThread.h"

#include "batch/RowReport.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

namespace lw::app {

namespace {

using lw::batch::BatchHost;

// How often the window takes what the worker told it without waiting: about
// a frame.
constexpr int kTakeToldMs = 15;
// How long the window passes on what it took before it turns its loop again:
// on thousands of small files a frame's worth of rows takes a few
// milliseconds, more when the cores are busy, and the window must not go
// unanswered meanwhile.
constexpr qint64 kTakeSliceMs = 4;

// What the worker tells the window without waiting, one entry each.
struct RowBegun {
    int row, rows;
    QString fileName;
};
struct FileProgress {
    int row, rows;
    qint64 done, size;
};
struct RowsEnded {};
using Told = std::variant<RowBegun, FileProgress, lw::batch::RowResult, RowsEnded>;

// The run's host on the worker: every call that touches the window is made
// on the window's thread. Inputs and questions wait for their answer. Events
// are kept until the window's thread next takes them, all of them at once,
// now and then (kTakeToldMs) and before any call that waits, so they keep
// their order and come before it, and the window is not woken for each of
// them. Failure reports raised on the worker go the way of the questions,
// to the window's own sink.
//
// A file costs the worker no wait for the window: the row's inputs are
// taken afresh as a file is begun only when they may have changed since
// they were last taken: the window said so (inputsChanged), or the worker
// waited for the window meanwhile, which let its events run. So each file
// has the inputs as they stand when it begins.
class WorkerHost : public BatchHost, public lw::report::ReportSink {
public:
    WorkerHost(QObject& window, BatchHost& host, lw::report::ReportSink& sink,
               std::atomic<bool>& stop, const std::atomic<bool>& held,
               const std::atomic<unsigned>& inputsGeneration,
               const std::function<void(int)>& fileBegun)
        : window_(window), host_(host), sink_(sink), stop_(stop), held_(held),
          inputsGeneration_(inputsGeneration), fileBegun_(fileBegun) {}

    // Inputs.
    QStringList listedFiles() override {
        return onWindow([&] { return host_.listedFiles(); });
    }
    lw::batch::RowInputs inputs() override {
        // The first is the checks'; the others are each a row's, as its
        // file is begun.
        if (begunRow_ != 0) {
            waitWhileHeld();
            if (fileBegun_)
                fileBegun_(begunRow_);
        }
        const unsigned generation = inputsGeneration_.load(std::memory_order_acquire);
        if (!inputs_ || generation != inputsTaken_ || waited_) {
            inputs_ = onWindow([&] { return host_.inputs(); });
            // A change told after the load above is taken again next time.
            inputsTaken_ = generation;
            waited_ = false;
        }
        return *inputs_;
    }
    QString xText() override {
        return onWindow([&] { return host_.xText(); });
    }
    lw::engine::XMatch match() override {
        return onWindow([&] { return host_.match(); });
    }
    lw::batch::OutputPlacement placement() override {
        return onWindow([&] { return host_.placement(); });
    }

    // Events.
    void rowBegun(int row, int rows, const QString& fileName) override {
        begunRow_ = row;
        tell(RowBegun{row, rows, fileName});
    }
    void fileProgress(int row, int rows, qint64 done, qint64 size) override {
        tell(FileProgress{row, rows, done, size});
        // Told within a file: where a hold stops the file's work.
        waitWhileHeld();
    }
    void rowDone(const lw::batch::RowResult& result) override {
        // Whatever describing the row would read is read here, off the
        // window's thread.
        lw::batch::RowResult decided = result;
        lw::batch::DecideForm(decided);
        tell(std::move(decided));
    }
    void rowsEnded() override { tell(RowsEnded{}); }

    // Questions.
    void checkFailed(lw::batch::Check check) override {
        onWindow([&] { host_.checkFailed(check); });
    }
    void folderRefused(const lw::report::Failure& why) override {
        onWindow([&] { host_.folderRefused(why); });
    }
    bool runWithoutJournal(const lw::report::Failure& why) override {
        return onWindow([&] { return host_.runWithoutJournal(why); });
    }
    bool agreeToJournalPlan(const lw::journal::JournalPlan& plan) override {
        return onWindow([&] { return host_.agreeToJournalPlan(plan); });
    }
    void ended(const lw::batch::RunEnd& end) override {
        onWindow([&] { host_.ended(end); });
    }

    // On the window's thread: what was told since it was last taken, in
    // order. The whole lot is taken at once, then passed on one at a time,
    // so that a call that lets events run and so comes here again goes on
    // where this one is and the order stays as it was told. With a slice,
    // it stops once the slice is spent and says whether some is left for
    // the next call; without, it passes on everything.
    bool takeTold(std::optional<qint64> sliceMs = std::nullopt) {
        QElapsedTimer spent;
        if (sliceMs)
            spent.start();
        for (;;) {
            if (next_ == taking_.size()) {
                taking_.clear();
                next_ = 0;
                {
                    const std::lock_guard lock(mutex_);
                    taking_.swap(told_);
                }
                if (taking_.empty())
                    return false;
            }
            if (sliceMs && spent.elapsed() >= *sliceMs)
                return true;
            Told told = std::move(taking_[next_++]);
            std::visit([this](auto& call) { passOn(call); }, told);
        }
    }

    void showErrorReport(const lw::report::Report& report) override {
        onWindow([&] { sink_.showErrorReport(report); });
    }
    void showTooManyFiles() override {
        onWindow([&] { sink_.showTooManyFiles(); });
    }

private:
    void passOn(const RowBegun& told) { host_.rowBegun(told.row, told.rows, told.fileName); }
    void passOn(const FileProgress& told) {
        host_.fileProgress(told.row, told.rows, told.done, told.size);
    }
    void passOn(const lw::batch::RowResult& told) { host_.rowDone(told); }
    void passOn(const RowsEnded&) { host_.rowsEnded(); }

    // Runs `call` on the window's thread and waits for its answer. Not while
    // the run is held: a call that meets a hold on the window's thread is
    // put off until the hold ends.
    template <class Call> auto onWindow(Call&& call) -> std::invoke_result_t<Call> {
        using Answer = std::invoke_result_t<Call>;
        if (QThread::currentThread() == window_.thread())
            return call();
        waited_ = true;
        [[maybe_unused]] std::conditional_t<std::is_void_v<Answer>, bool, std::optional<Answer>>
            answer{};
        for (;;) {
            waitWhileHeld();
            bool made = false;
            QMetaObject::invokeMethod(
                &window_,
                [&] {
                    if (held_.load())
                        return;
                    takeTold();
                    if constexpr (std::is_void_v<Answer>)
                        call();
                    else
                        answer = call();
                    made = true;
                },
                Qt::BlockingQueuedConnection);
            if (made)
                break;
        }
        if constexpr (!std::is_void_v<Answer>)
            return std::move(*answer);
    }
    void waitWhileHeld() const {
        while (held_.load() && !stop_.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Kept for the window's thread, in order, without waiting.
    void tell(Told&& told) {
        const std::lock_guard lock(mutex_);
        told_.push_back(std::move(told));
    }

    QObject& window_;
    BatchHost& host_;
    lw::report::ReportSink& sink_;
    std::atomic<bool>& stop_;
    const std::atomic<bool>& held_;
    const std::atomic<unsigned>& inputsGeneration_;
    const std::function<void(int)>& fileBegun_;
    int begunRow_ = 0;                           // the row whose file was last begun
    std::optional<lw::batch::RowInputs> inputs_; // none until first taken
    unsigned inputsTaken_ = 0;                   // the generation the inputs were taken at
    bool waited_ = false;                        // the worker waited for the window since
    std::mutex mutex_;
    std::vector<Told> told_; // told, not yet taken
    // On the window's thread: the lot being passed on, and the next of it.
    std::vector<Told> taking_;
    std::size_t next_ = 0;
};

} // namespace

RunThread::RunThread(QObject& window, lw::batch::BatchHost& host) : window_(window), host_(host) {}

void RunThread::run(lw::batch::RunSetup setup) {
    WorkerHost worker(window_, host_, lw::report::CurrentReportSink(), stop_, held_,
                      inputsGeneration_, fileBegun_);
    setup.engine.cancel = &stop_;
    // Reports met on either thread during the run reach the window's sink on
    // the window's thread.
    const lw::report::ScopedReportSink sink(&worker);
    QTimer take;
    QObject::connect(&take, &QTimer::timeout, [&take, &worker] {
        // Some left: the rest at the next turn, after the window's own events.
        take.setInterval(worker.takeTold(kTakeSliceMs) ? 0 : kTakeToldMs);
    });
    take.start(kTakeToldMs);
    std::atomic<bool> ended = false;
    std::exception_ptr escaped;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        // Every step of the run reports its own failure; what escapes them
        // is reported on the window's thread once the worker has ended.
        try {
            lw::batch::RunBatch(worker, setup);
        } catch (...) {
            escaped = std::current_exception();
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
    if (escaped)
        std::rethrow_exception(escaped);
}

} // namespace lw::app
