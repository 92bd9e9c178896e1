/*
 * On POSIX a path goes to the system as its encoded bytes, unchanged, and no character counts as a
 * wildcard.
 */
#include "paths/Paths.h"
#include "paths/PathsPlatform.h"

#include <QFile>

namespace lw::paths {

const PathStyle kNativeStyle = PathStyle::Posix;

bool HasWildcard(const QString& path) {
    Q_UNUSED(path);
    return false;
}

std::filesystem::path SystemPath(const QString& path) {
    return FsPath(path);
}

std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Text that encodes to other bytes opens no file, so those bytes are shown instead.
QString UnusableName(const QString& text, const QByteArray& bytes) {
    return QFile::encodeName(text) == bytes ? QString() : ReadableName(bytes);
}

} // namespace lw::paths
