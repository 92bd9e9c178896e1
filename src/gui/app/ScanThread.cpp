/*
 * Runs one folder walk on its own QThread and keeps what it yields for the starting thread: paths
 * gathered by the walk's callback, the running count in an atomic, reports recorded through a
 * thread sink, the unusable names and any escaped exception. The starting thread reads these once
 * the thread has finished; cancel and count serve while it runs.
 */
#include "app/ScanThread.h"

#include "folders/AddAll.h"
#include "folders/UnusableNames.h"
#include "i18n/Language.h"

#include <QCoreApplication>

namespace lw::app {

QString ScanningCaption(qint64 files, const QLocale& locale) {
    // The number in the locale's digits and grouping; its plural from the count.
    const int n = lw::i18n::PluralCount(files);
    return QCoreApplication::translate("lw::app", "Scanning: %1 files", nullptr, n)
        .arg(locale.toString(files));
}

ScanThread::ScanThread(QString folder, QString extension, lw::report::Guard* guard,
                       std::function<void(qint64)> counted)
    : folder_(std::move(folder)), extension_(std::move(extension)), guard_(guard),
      counted_(std::move(counted)) {}

ScanThread::~ScanThread() {
    // Cancelling first lets wait() return at the walk's next entry rather than after the whole
    // tree.
    cancel();
    wait();
}

void ScanThread::rethrowEscaped() const {
    if (escaped_)
        std::rethrow_exception(escaped_);
}

void ScanThread::run() {
    // Message boxes belong to the window's thread: the reports wait there.
    const lw::report::ScopedThreadReportSink sink(&reports_);
    const lw::folders::UnusableNames unusable;
    lw::folders::WalkControl control;
    control.cancel = &cancel_;
    control.counted = [this](qint64 files) {
        count_.store(files, std::memory_order_relaxed);
        if (counted_)
            counted_(files);
    };
    try {
        walkedToEnd_ = lw::folders::CollectFilesInFolderTree(
                           folder_, extension_, [this](const QString& path) { paths_ << path; },
                           guard_, control) == lw::folders::WalkOutcome::Complete;
    } catch (...) {
        // Kept instead of leaving run(), so that rethrowEscaped can throw it again on the starting
        // thread.
        escaped_ = std::current_exception();
    }
    unusable_ = unusable.paths();
}

} // namespace lw::app
