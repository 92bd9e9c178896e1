#include "ReportFile.h"

namespace lw::cli {

bool ReportFile::open(const QString& path, QString& error) {
    QString target = path;
    if (WrittenAsItIs(path, target)) {
        // Appended to, so that a file behind a descriptor keeps what it holds.
        asItIs_ = std::make_unique<QFile>(path);
        if (!asItIs_->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            error = asItIs_->errorString();
            return false;
        }
        return true;
    }
    whole_ = std::make_unique<QSaveFile>(target);
    if (!whole_->open(QIODevice::WriteOnly)) {
        error = whole_->errorString();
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
    if (whole_ && !whole_->commit()) {
        error = whole_->errorString();
        return false;
    }
    if (asItIs_ && asItIs_->error() != QFileDevice::NoError) {
        error = asItIs_->errorString();
        return false;
    }
    return true;
}

} // namespace lw::cli
