/*
 * Opens the report as a QSaveFile on the target path, or as the as-is QFile when WrittenAsItIs
 * says so, hands out whichever device was opened, and in finish commits the save file or checks
 * the as-is file for an error.
 */
#include "ReportFile.h"

#include <QDir>

namespace lw::cli {

QString FileErrorReason(const QFileDevice& file) {
    QString reason = file.errorString().trimmed();
    // A trailing period is dropped so the reason can end a longer message such as PathAndReason's.
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

QString PathAndReason(const QString& path, const QString& reason) {
    return QDir::toNativeSeparators(path) + QLatin1String(": ") + reason;
}

bool ReportFile::open(const QString& path, QString& error) {
    QString target = path;
    if (WrittenAsItIs(path, target)) {
        asItIs_ = std::make_unique<QFile>();
        return OpenAsItIs(*asItIs_, path, error);
    }
    whole_ = std::make_unique<QSaveFile>(target);
    if (!whole_->open(QIODevice::WriteOnly)) {
        error = FileErrorReason(*whole_);
        return false;
    }
    return true;
}

QIODevice* ReportFile::device() const {
    if (whole_)
        return whole_.get();
    return asItIs_.get();
}

bool ReportFile::finish(QString& error) {
    // Until commit succeeds, a QSaveFile leaves the target as it was.
    if (whole_ && !whole_->commit()) {
        error = FileErrorReason(*whole_);
        return false;
    }
    if (asItIs_ && asItIs_->error() != QFileDevice::NoError) {
        error = FileErrorReason(*asItIs_);
        return false;
    }
    return true;
}

} // namespace lw::cli
