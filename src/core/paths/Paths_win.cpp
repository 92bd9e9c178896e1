#include "paths/Paths.h"
#include "paths/PathsPlatform.h"

#include <QDir>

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

std::filesystem::path SystemPath(const QString& path) {
    QString native = QDir::toNativeSeparators(path);
    // The plain form ends at MAX_PATH (260) with its terminating null; a
    // folder's own limit is 12 less. Only a whole path, drive or UNC, takes
    // the long form, and then without "." and ".." steps, which it does not
    // resolve.
    constexpr qsizetype kPlainLimit = 248;
    const bool drive = native.size() > 2 && native.at(1) == u':' && native.at(2) == u'\\';
    const bool unc = native.startsWith(QLatin1String("\\\\")) &&
                     !native.startsWith(QLatin1String("\\\\?\\")) &&
                     !native.startsWith(QLatin1String("\\\\.\\"));
    if (native.size() >= kPlainLimit && (drive || unc)) {
        native = QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(native)));
        native = drive ? QStringLiteral("\\\\?\\") + native
                       : QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    }
    return std::filesystem::path(native.toStdWString());
}

QString UnusableName(const QString&, const QByteArray&) {
    return {};
}

} // namespace lw::paths
