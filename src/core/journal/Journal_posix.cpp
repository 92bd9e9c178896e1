// The undo journal's file operations on Linux: link, rename, fdatasync and
// a folder of mode 0700.

#include "journal/JournalPlatform.h"

#include "output/FileFailures.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace lw::journal {

std::optional<Stamp> StampOf(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    Stamp stamp;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.regular = S_ISREG(st.st_mode);
    stamp.mode = unsigned(st.st_mode) & 07777u;
    return stamp;
}

int LinkFile(const QString& path, const QString& to, bool& otherFileSystem) {
    // link() never follows a link at `path`: the entry itself gets the name.
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(to).constData()) == 0)
        return 0;
    const int error = errno;
    // A file system without hard links refuses them in its own ways.
    otherFileSystem = error == EXDEV || error == EPERM || error == EOPNOTSUPP || error == EMLINK;
    return error;
}

int SetMode(const QString& path, unsigned mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0 ? 0 : errno;
}

int MoveFile(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
               ? 0
               : errno;
}

int SyncFile(QFile& file) {
    return file.flush() && ::fdatasync(file.handle()) == 0 ? 0 : errno;
}

int MakePrivateFolder(const QString& path, bool mustBeNew) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && (errno != EEXIST || mustBeNew))
        return errno;
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    // A folder made before, or by a wider file-creation mask, is narrowed.
    if ((st.st_mode & 07777) != S_IRWXU && ::chmod(name.constData(), S_IRWXU) != 0)
        return errno;
    return 0;
}

report::Failure FailureOf(const QString& path, int error) {
    return output::SystemFailure(path, error);
}

QByteArray PathBytes(const QString& path) {
    return QFile::encodeName(path);
}

QString PathFromBytes(const QByteArray& bytes) {
    return QFile::decodeName(bytes);
}

} // namespace lw::journal
