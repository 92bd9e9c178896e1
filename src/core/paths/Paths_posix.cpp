#include "paths/Paths.h"
#include "paths/PathsPlatform.h"

#include <QFile>

namespace lw::paths {

const PathStyle kNativeStyle = PathStyle::Posix;

bool HasWildcard(const QString& path) {
    Q_UNUSED(path);
    return false;
}

std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString UnusableArgument(const QString& argument, const char* bytes) {
    const QByteArray raw(bytes);
    return QFile::encodeName(argument) == raw ? QString() : ReadableName(raw);
}

} // namespace lw::paths
