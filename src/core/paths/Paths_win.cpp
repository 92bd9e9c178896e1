#include "paths/Paths.h"
#include "paths/PathsPlatform.h"

namespace lw::paths {

const PathStyle kNativeStyle = PathStyle::Windows;

// Keeping wildcards out here also keeps the platform from ever matching them
// as a pattern.
bool HasWildcard(const QString& path) {
    return path.contains(u'*') || path.contains(u'?');
}

std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(path.toStdWString());
}

QString UnusableName(const QString&, const QByteArray&) {
    return {};
}

} // namespace lw::paths
