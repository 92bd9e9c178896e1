#include "ReportFile.h"

#include <QFileInfo>

namespace lw::cli {

// Windows: a device name (NUL, CON) or anything else that is no file is
// written as it is.
bool WrittenAsItIs(const QString& path, QString& target) {
    const QFileInfo info(path);
    if (!info.exists())
        return path.compare(QLatin1String("NUL"), Qt::CaseInsensitive) == 0 ||
               path.compare(QLatin1String("CON"), Qt::CaseInsensitive) == 0;
    if (info.isSymLink() && info.isFile()) {
        target = info.canonicalFilePath();
        return false;
    }
    return !info.isFile();
}

bool OpenAsItIs(QFile& file, const QString& path, QString& error) {
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        error = FileErrorReason(file);
        return false;
    }
    return true;
}

} // namespace lw::cli
