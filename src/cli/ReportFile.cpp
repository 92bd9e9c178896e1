#include "ReportFile.h"

namespace lw::cli {

bool ReportFile::open(const QString& path, QString& error) {
    QString target = path;
    if (WrittenAsItIs(path, target)) {
        asItIs_ = std::make_unique<QFile>();
        return OpenAsItIs(*asItIs_, path, error);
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
