#include "util/Main.h"

#include "report/ErrorReport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace Main {

using lw::Failure;

namespace {

constexpr qint64 kMinCopyChunk = qint64(1) << 16;
constexpr qint64 kMaxCopyChunk = qint64(1) << 20;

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

bool IsBlank(const QString& text) {
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

// Windows has no file names with wildcards; keeping them out here also keeps
// the platform from ever matching them as a pattern.
bool HasWildcard(const QString& path) {
#ifdef Q_OS_WIN
    return path.contains(u'*') || path.contains(u'?');
#else
    Q_UNUSED(path);
    return false;
#endif
}

QFileDevice::Permissions CopyPermissions(const QString& source) {
    // Only the owner/group/other bits: the "user" bits describe the caller,
    // not the file.
    constexpr QFileDevice::Permissions kModeBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The copy is rewritten next, so it must be writable even when the
    // source is read-only.
    return (QFileInfo(source).permissions() & kModeBits) | QFileDevice::WriteOwner;
}

} // namespace

std::filesystem::path FsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

Failure FileFailure(const QString& path, const QString& why, bool writing) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    int code = lw::kErrPathFileAccess;
    if (!folder.isDir())
        code = lw::kErrPathNotFound;
    else if (!writing && !info.exists())
        code = lw::kErrFileNotFound;
    else if (writing ? !folder.isWritable() || (info.exists() && !info.isWritable())
                     : !info.isReadable())
        code = lw::kErrPermissionDenied;
    return Failure(code, QDir::toNativeSeparators(path) + QLatin1String(": ") + why);
}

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

bool IsExistingFile(const QString& path) {
    // Opening with no access asked for succeeds for every file the path
    // reaches, readable or not; a stat that finds a regular file says the same
    // and never blocks on a pipe or a device.
    try {
        if (path.isEmpty() || HasWildcard(path))
            return false;
        const QFileInfo info(path);
        return info.exists() && info.isFile();
    } catch (...) {
        return false;
    }
}

bool IsExistingFolder(const QString& path) {
    try {
        if (path.isEmpty() || HasWildcard(path))
            return false;
        return QFileInfo(path).isDir();
    } catch (...) {
        return false;
    }
}

bool IsSameFile(const QString& a, const QString& b) {
    try {
        if (!IsExistingFile(a) || !IsExistingFile(b))
            return false;
        std::error_code error;
        const bool same = std::filesystem::equivalent(FsPath(a), FsPath(b), error);
        return !error && same;
    } catch (...) {
        return false;
    }
}

void CopyFileOrFail(const QString& sourcePath, const QString& targetPath) {
    if (IsBlank(sourcePath))
        throw Failure(lw::kErrFileNotFound, QStringLiteral("No source file was named"));
    if (IsBlank(targetPath))
        throw Failure(lw::kErrPathNotFound, QStringLiteral("No target file was named"));
    const QString source = NormalizeBackslashes(sourcePath);
    QString target = NormalizeBackslashes(targetPath);

    if (!IsExistingFile(source)) {
        if (IsExistingFolder(source))
            throw Failure(lw::kErrPathFileAccess, source + QLatin1String(": Is a directory"));
        throw Failure(lw::kErrFileNotFound, source + QLatin1String(": No such file or directory"));
    }
    const QString folder = GetFolderFromPath(target);
    if (folder.isEmpty())
        throw Failure(lw::kErrPathNotFound, target + QLatin1String(": No folder in the path"));
    if (!IsExistingFolder(folder))
        throw Failure(lw::kErrPathNotFound, folder + QLatin1String(": No such folder"));
    // A target naming just a folder receives the file under its own name.
    if (GetFileNameFromPath(target).isEmpty())
        target += GetFileNameFromPath(source);

    // Replacing a file by itself would first empty it.
    if (IsSameFile(source, target))
        return;
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir())
        throw Failure(lw::kErrPathFileAccess, target + QLatin1String(": Is a directory"));
    if (targetInfo.exists() && !targetInfo.isFile())
        throw Failure(lw::kErrPathFileAccess, target + QLatin1String(": Not a regular file"));
    // A read-only target stays as it is, even for a user whom the system
    // would let replace it.
    if (targetInfo.exists() && !(targetInfo.permissions() & QFileDevice::WriteOwner))
        throw Failure(lw::kErrPermissionDenied,
                      target + QLatin1String(": Permission denied (the file is read-only)"));

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw FileFailure(source, in.errorString(), false);
    // The copy goes to a temporary file beside the target and takes its place
    // only when complete; an unfinished one is removed with `out`. It is not
    // flushed to the disk: it holds nothing that the source does not, and the
    // batch rewrites it at once through a write that is.
    QTemporaryFile out(GetFolderFromPath(target) + QStringLiteral(".lineweft-copy-XXXXXX"));
    if (!out.open())
        throw FileFailure(target, out.errorString(), true);
    QByteArray chunk(qBound(kMinCopyChunk, in.size(), kMaxCopyChunk), Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0)
            throw FileFailure(source, in.errorString(), false);
        if (got == 0)
            break;
        if (out.write(chunk.constData(), got) != got)
            throw FileFailure(target, out.errorString(), true);
    }
    if (!out.flush() || !out.setPermissions(CopyPermissions(source)))
        throw FileFailure(target, out.errorString(), true);
    out.close();
    // rename() replaces the target in one step, where QFile::rename refuses
    // an existing one.
    std::error_code error;
    std::filesystem::rename(FsPath(out.fileName()), FsPath(target), error);
    if (error)
        throw FileFailure(target, QString::fromLocal8Bit(error.message()), true);
    out.setAutoRemove(false);
}

} // namespace Main
