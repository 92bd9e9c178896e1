#pragma once

// The walk of "Add All File(s) In Folder" and of a folder dropped onto the
// list, on a thread of its own: on a big tree the window would otherwise stop
// drawing itself and answering until the walk is done.

#include "report/RecordedReports.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>

namespace lw::report {
class Guard;
}

namespace lw::app {

// The progress bar's caption while a scan runs: "Scanning: 12,345 files",
// the count grouped as `locale` groups numbers.
QString ScanningCaption(qint64 files, const QLocale& locale = QLocale());

// One walk (lw::folders::CollectFilesInFolderTree) on a worker thread. What
// the walk finds, its reports and the names it could not list are kept for
// the thread that started it, which alone touches the window and shows
// message boxes.
class ScanThread : public QThread {
public:
    // `guard`: the command's, which the walk reports under (none for a drop);
    // the starting thread must not use it until the walk has finished.
    // `counted`: called on the worker after each file found, with the count.
    ScanThread(QString folder, QString extension, lw::report::Guard* guard,
               std::function<void(qint64)> counted = {});
    // Ends the walk and waits for it: no worker outlives its scan.
    ~ScanThread() override;

    // From any thread: the walk ends at the next entry it looks at.
    void cancel() { cancel_.store(true); }
    bool cancelAsked() const { return cancel_.load(); }
    // Files found so far; read from any thread.
    qint64 count() const { return count_.load(std::memory_order_relaxed); }

    // Once the thread has finished. A walk that was asked to end is not
    // complete even where it had got to the end: it adds nothing.
    bool completed() const { return walkedToEnd_ && !cancelAsked(); }
    const QStringList& paths() const { return paths_; }
    // The reports the walk made, in order, and the names it met that no file
    // can be opened by (readable form).
    const lw::report::RecordedReports& reports() const { return reports_; }
    const QStringList& unusableNames() const { return unusable_; }
    // Throws again what escaped the walk, if anything did.
    void rethrowEscaped() const;

protected:
    void run() override;

private:
    const QString folder_;
    const QString extension_;
    lw::report::Guard* const guard_;
    const std::function<void(qint64)> counted_;
    std::atomic<bool> cancel_{false};
    std::atomic<qint64> count_{0};
    bool walkedToEnd_ = false;
    QStringList paths_;
    QStringList unusable_;
    lw::report::RecordedReports reports_;
    std::exception_ptr escaped_;
};

} // namespace lw::app
