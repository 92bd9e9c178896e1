#include "paths/Paths.h"
#include "paths/PathsPlatform.h"

#include "report/ErrorReport.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace lw::paths {

namespace {

// Replaces each pair of adjacent separators by one in a single left-to-right
// pass, so three in a row become two and four become two.
QString CollapsePairs(QStringView text, QChar sep) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.append(text[i]);
        if (text[i] == sep && i + 1 < text.size() && text[i + 1] == sep)
            ++i;
    }
    return out;
}

} // namespace

QChar Separator(PathStyle style) {
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

QString GetFileNameFromPath(const QString& path, PathStyle style) {
    const qsizetype last = path.lastIndexOf(Separator(style));
    return last < 0 ? path : path.mid(last + 1);
}

QString GetFolderFromPath(const QString& path, PathStyle style) {
    const qsizetype last = path.lastIndexOf(Separator(style));
    return last < 0 ? QString() : path.left(last + 1);
}

QString NormalizeBackslashes(const QString& path, PathStyle style) {
    const QChar sep = Separator(style);
    if (path.isEmpty() || path.front() != sep)
        return CollapsePairs(path, sep);
    qsizetype k = 0;
    while (k < path.size() && path[k] == sep)
        ++k;
    // A leading run becomes the root: two backslashes keep a Windows network
    // path one (and make one of a single backslash); POSIX has one root only.
    const QString lead = style == PathStyle::Windows ? QString(2, sep) : QString(sep);
    return lead + CollapsePairs(QStringView(path).sliced(k), sep);
}

QString ReadableName(const QByteArray& bytes) {
    QString readable;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = uchar(bytes[i]);
        const qsizetype length = lead < 0x80   ? 1
                                 : lead < 0xC2 ? 0
                                 : lead < 0xE0 ? 2
                                 : lead < 0xF0 ? 3
                                 : lead < 0xF5 ? 4
                                               : 0;
        if (length > 0 && i + length <= bytes.size()) {
            const QByteArray piece = bytes.mid(i, length);
            const QString text = QString::fromUtf8(piece);
            if (text.toUtf8() == piece) {
                readable += text;
                i += length;
                continue;
            }
        }
        readable += QLatin1String("\\x") +
                    QString::number(lead, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        ++i;
    }
    return readable;
}

bool PathExists(const QString& path) {
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

bool IsExistingFile(const QString& path) {
    // Opening with no access asked for succeeds for every file the path
    // reaches, readable or not; a stat that finds a regular file says the same
    // and never blocks on a pipe or a device.
    if (path.isEmpty() || HasWildcard(path))
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool IsExistingFolder(const QString& path) {
    if (path.isEmpty() || HasWildcard(path))
        return false;
    return QFileInfo(path).isDir();
}

} // namespace lw::paths
