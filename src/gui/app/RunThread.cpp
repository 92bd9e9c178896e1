#include "app/RunThread.h"

#include "batch/RowReport.h"
#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <chrono>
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
struct Hourglass {
    bool on;
};
struct Progress {
    double percent;
};
struct FileProgress {
    int row, rows;
    qint64 done, size;
};
struct ProgressFile {
    QString fileName;
};
struct ProgressIdle {};
using Told = std::variant<Hourglass, Progress, FileProgress, ProgressFile, ProgressIdle,
                          lw::batch::RowResult>;

// The run's host on the worker: every call that touches the window is made
// on the window's thread. Those that answer, or show a box, wait for it. The
// progress bar, the pointer and the rows done are told without waiting: they
// are kept until the window's thread next takes them, all of them at once,
// now and then (kTakeToldMs) and before any call that waits, so they keep
// their order and come before it, and the window is not woken for each of
// them. Failure reports raised on the worker go the same way as the calls
// that wait, to the window's own sink.
//
// A file costs the worker no wait for the window: the rows are taken once,
// as the first row is named (the list cannot be edited during a run), and
// the output folder, the mode and the lines are taken together as a file is
// begun only when they may have changed since they were last taken: the
// window said so (inputsChanged), or the worker waited for the window
// meanwhile, which let its events run. So each file has the inputs as they
// stand when it begins.
class WorkerHost : public BatchHost, public lw::report::ReportSink {
public:
    WorkerHost(QObject& window, BatchHost& host, lw::report::ReportSink& sink,
               std::atomic<bool>& stop, const std::atomic<bool>& held,
               const std::atomic<unsigned>& inputsGeneration,
               const std::function<void(int)>& fileBegun)
        : window_(window), host_(host), sink_(sink), stop_(stop), held_(held),
          inputsGeneration_(inputsGeneration), fileBegun_(fileBegun) {}

    int rowCount() override {
        if (rows_)
            return int(rows_->size());
        return onWindow([&] { return host_.rowCount(); });
    }
    QString rowText(int row) override {
        row_ = row;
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
    lw::engine::XMatch match() override {
        return onWindow([&] { return host_.match(); });
    }
    QString xText() override {
        return onWindow([&] { return host_.xText(); });
    }
    // Asked first as a row's file is begun.
    QString outputFolder() override {
        if (!rows_)
            return onWindow([&] { return host_.outputFolder(); });
        if (begunRow_ != row_) {
            begunRow_ = row_;
            beginFile();
        }
        return inputs_->outputFolder;
    }
    lw::batch::OutputPlacement placement() override {
        return onWindow([&] { return host_.placement(); });
    }
    void checkFailed(lw::batch::Check check) override {
        onWindow([&] { host_.checkFailed(check); });
    }
    void folderRefused(const lw::report::Failure& why) override {
        onWindow([&] { host_.folderRefused(why); });
    }
    void finished() override {
        onWindow([&] { host_.finished(); });
    }
    void runStopped(int done, int total) override {
        onWindow([&] { host_.runStopped(done, total); });
    }
    // The window asks first where the run's old content will not all fit
    // in the undo journal, and keeps the journal the worker's writes fill.
    bool mayBegin() override {
        return onWindow([&] { return host_.mayBegin(); });
    }
    lw::output::RunKeeper* runKeeper() override {
        return onWindow([&] { return host_.runKeeper(); });
    }
    bool dryRun() override {
        return onWindow([&] { return host_.dryRun(); });
    }
    std::optional<lw::batch::DiffView> diffView() override {
        return onWindow([&] { return host_.diffView(); });
    }
    std::optional<int> threadsAhead() override {
        return onWindow([&] { return host_.threadsAhead(); });
    }
    // The window's thread runs its own events all along.
    void yield() override {}
    void setHourglass(bool on) override {
        // Set once for the files of a run, not twice for every one.
        if (hourglass_ == on)
            return;
        hourglass_ = on;
        tell(Hourglass{on});
    }
    void setProgress(double percent) override { tell(Progress{percent}); }
    void setFileProgress(int row, int rows, qint64 done, qint64 size) override {
        tell(FileProgress{row, rows, done, size});
        // Told within a file: where a hold stops the file's work.
        waitWhileHeld();
    }
    void setProgressFile(const QString& fileName) override { tell(ProgressFile{fileName}); }
    void setProgressIdle() override { tell(ProgressIdle{}); }
    void rowDone(const lw::batch::RowResult& result) override {
        // Whatever describing the row would read is read here, off the
        // window's thread.
        lw::batch::RowResult decided = result;
        lw::batch::DecideForm(decided);
        tell(std::move(decided));
    }
    const std::atomic<bool>* cancelFlag() override { return &stop_; }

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
    // What a file is made with, as it stood as the file was begun.
    struct Inputs {
        QString outputFolder;
        std::optional<lw::engine::InsertionMode> mode;
        QString linesText;
    };

    void beginFile() {
        waitWhileHeld();
        if (fileBegun_)
            fileBegun_(row_);
        const unsigned generation = inputsGeneration_.load(std::memory_order_acquire);
        if (inputs_ && generation == inputsTaken_ && !waited_)
            return;
        inputs_ = onWindow([&] {
            return Inputs{host_.outputFolder(), host_.mode(), host_.linesText()};
        });
        // A change told after the load above is taken again next time.
        inputsTaken_ = generation;
        waited_ = false;
    }

    void passOn(const Hourglass& told) { host_.setHourglass(told.on); }
    void passOn(const Progress& told) { host_.setProgress(told.percent); }
    void passOn(const FileProgress& told) {
        host_.setFileProgress(told.row, told.rows, told.done, told.size);
    }
    void passOn(const ProgressFile& told) { host_.setProgressFile(told.fileName); }
    void passOn(const ProgressIdle&) { host_.setProgressIdle(); }
    void passOn(const lw::batch::RowResult& told) { host_.rowDone(told); }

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
    std::optional<QStringList> rows_; // none until the first row is named
    int row_ = 0;                     // the row last named
    int begunRow_ = 0;                // the row whose file was last begun
    std::optional<Inputs> inputs_;    // none until a file is begun
    unsigned inputsTaken_ = 0;        // the generation the inputs were taken at
    bool waited_ = false;             // the worker waited for the window since
    std::optional<bool> hourglass_;
    std::mutex mutex_;
    std::vector<Told> told_; // told, not yet taken
    // On the window's thread: the lot being passed on, and the next of it.
    std::vector<Told> taking_;
    std::size_t next_ = 0;
};

} // namespace

RunThread::RunThread(QObject& window, lw::batch::BatchHost& host) : window_(window), host_(host) {}

void RunThread::run(bool& running, const lw::engine::EngineOptions& options) {
    if (running)
        return;
    running = true;
    WorkerHost worker(window_, host_, lw::report::CurrentReportSink(), stop_, held_,
                      inputsGeneration_, fileBegun_);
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
