// The undo journal's file operations on Linux: link, rename, fdatasync, a
// folder of mode 0700, flock, and the *at calls that work on an open folder
// without following a link at the name.

#include "journal/JournalPlatform.h"

#include "output/FileFailures.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lw::journal {

namespace {

int Fd(const output::OutputFolder& folder) {
    return int(folder.handle());
}

QByteArray Encoded(const QString& name) {
    return QFile::encodeName(name);
}

// The count is in nanoseconds since 1970: tv_sec 2 and tv_nsec 500 give 2000000500.
qint64 Nanoseconds(const struct timespec& time) {
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// This is the inverse of Nanoseconds: 2000000500 gives tv_sec 2 and tv_nsec 500, the form
// utimensat takes.
struct timespec TimeOf(qint64 nanoseconds) {
    struct timespec time {};
    time.tv_sec = time_t(nanoseconds / 1000000000);
    time.tv_nsec = long(nanoseconds % 1000000000);
    return time;
}

// The mask 07777 keeps the permission bits along with setuid, setgid and sticky, and drops the
// type bits, whose meaning is carried by regular and link instead: st_mode 0100644 gives mode 0644
// and regular true.
Stamp StampFrom(const struct stat& st) {
    Stamp stamp;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modified = Nanoseconds(st.st_mtim);
    stamp.changed = Nanoseconds(st.st_ctim);
    stamp.accessed = Nanoseconds(st.st_atim);
    stamp.regular = S_ISREG(st.st_mode);
    stamp.link = S_ISLNK(st.st_mode);
    stamp.mode = unsigned(st.st_mode) & 07777u;
    stamp.links = qint64(st.st_nlink);
    stamp.owner = unsigned(st.st_uid);
    stamp.group = unsigned(st.st_gid);
    return stamp;
}

// This turns the 0 or -1 of a system call into 0 or its errno, so it must be called straight after
// the call, before anything else can change errno.
int Result(int status) {
    return status == 0 ? 0 : errno;
}

} // namespace

// lstat looks at a link itself, not at what it points to; an empty path gives none without asking
// the system.
std::optional<Stamp> StampOf(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::lstat(Encoded(path).constData(), &st) != 0)
        return std::nullopt;
    return StampFrom(st);
}

std::optional<Stamp> StampAt(const output::OutputFolder& folder, const QString& name) {
    struct stat st {};
    if (::fstatat(Fd(folder), Encoded(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return StampFrom(st);
}

// With flags 0, unlinkat removes the entry itself, a link included, and refuses a folder rather
// than removing it.
int RemoveAt(const output::OutputFolder& folder, const QString& name) {
    return Result(::unlinkat(Fd(folder), Encoded(name).constData(), 0));
}

// renameat puts the entry in place of whatever stands at toName in one step; both folders must be
// on one file system, or it fails with EXDEV.
int RenameBetween(const output::OutputFolder& from, const QString& fromName,
                  const output::OutputFolder& to, const QString& toName) {
    return Result(
        ::renameat(Fd(from), Encoded(fromName).constData(), Fd(to), Encoded(toName).constData()));
}

// readlinkat adds no closing zero and cuts a long target short without an error, so a result that
// fills the buffer is read again into one twice the size: a 5000-byte target fills 4096, then fits
// in 8192.
int ReadLinkAt(const output::OutputFolder& folder, const QString& name, QByteArray& target) {
    QByteArray buffer(4096, Qt::Uninitialized);
    for (;;) {
        const ssize_t n =
            ::readlinkat(Fd(folder), Encoded(name).constData(), buffer.data(), buffer.size());
        if (n < 0)
            return errno;
        if (n < buffer.size()) {
            target = buffer.left(n);
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int MakeLinkAt(const output::OutputFolder& folder, const QString& name, const QByteArray& target) {
    return Result(::symlinkat(target.constData(), Fd(folder), Encoded(name).constData()));
}

int SetModeAt(const output::OutputFolder& folder, const QString& name, unsigned mode) {
    return Result(::fchmodat(Fd(folder), Encoded(name).constData(), mode_t(mode & 07777u), 0));
}

// AT_SYMLINK_NOFOLLOW gives a link its own owner and group, not its target's.
int SetOwnerAt(const output::OutputFolder& folder, const QString& name, unsigned owner,
               unsigned group) {
    return Result(::fchownat(Fd(folder), Encoded(name).constData(), uid_t(owner), gid_t(group),
                             AT_SYMLINK_NOFOLLOW));
}

// utimensat takes the access time first and the modification time second, each in seconds and
// nanoseconds.
int SetTimesAt(const output::OutputFolder& folder, const QString& name, qint64 accessed,
               qint64 modified) {
    const struct timespec times[2] = {TimeOf(accessed), TimeOf(modified)};
    return Result(::utimensat(Fd(folder), Encoded(name).constData(), times, AT_SYMLINK_NOFOLLOW));
}

int LinkFile(const QString& path, const QString& to, bool& otherFileSystem) {
    // link() never follows a link at `path`: the entry itself gets the name.
    if (::link(Encoded(path).constData(), Encoded(to).constData()) == 0)
        return 0;
    // errno is taken at once, before anything else can change it; otherFileSystem is set only when
    // link fails.
    const int error = errno;
    // A file system without hard links refuses them in its own ways.
    otherFileSystem = error == EXDEV || error == EPERM || error == EOPNOTSUPP || error == EMLINK;
    return error;
}

int SetMode(const QString& path, unsigned mode) {
    return Result(::chmod(Encoded(path).constData(), mode_t(mode)));
}

// flush first moves Qt's buffered bytes to the descriptor; fdatasync then puts the content on
// disk, with only the file facts needed to read it back.
int SyncFile(QFile& file) {
    return file.flush() && ::fdatasync(file.handle()) == 0 ? 0 : errno;
}

// An exclusive flock is taken on the whole file; with LOCK_NB a lock held elsewhere fails at once,
// and a wait cut short by a signal (EINTR) is tried again.
bool HoldFile(QFile& file, bool wait) {
    for (;;) {
        if (::flock(file.handle(), LOCK_EX | (wait ? 0 : LOCK_NB)) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// mkdir asks for 0700 (the umask may narrow it); a folder already there is accepted unless
// mustBeNew, and is then checked by lstat, so that a link to a folder is refused with ENOTDIR.
int MakePrivateFolder(const QString& path, bool mustBeNew) {
    const QByteArray name = Encoded(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && (errno != EEXIST || mustBeNew))
        return errno;
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    // Only a folder that is this user's own and closed to writers is
    // narrowed (UntrustedFolder refuses the others); its owner never changes.
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)))
        return EACCES;
    // chmod runs only where the bits differ: 0755 becomes 0700, while 0700 is left alone.
    if ((st.st_mode & 07777) != S_IRWXU && ::chmod(name.constData(), S_IRWXU) != 0)
        return errno;
    return 0;
}

// The checks run in order: not a folder, another owner, then open to writers for group or others;
// the first that holds gives the failure.
std::optional<report::Failure> UntrustedFolder(const QString& path) {
    struct stat st {};
    if (::lstat(Encoded(path).constData(), &st) != 0)
        return std::nullopt; // nothing there yet: it is made as it must be
    const auto refuse = [&](const QString& why) {
        return report::Failure(report::kErrPermissionDenied, path, why);
    };
    if (!S_ISDIR(st.st_mode))
        return refuse(QCoreApplication::translate(
            "lw::journal", "The undo journal must be a folder of its own, not a link or a file; "
                           "remove it and Lineweft makes it anew"));
    if (st.st_uid != ::geteuid())
        return refuse(QCoreApplication::translate(
                          "lw::journal",
                          "The undo journal belongs to another user (%1), so it is not used; "
                          "if it is yours, take it back with: chown -R %2 '%3'; "
                          "otherwise remove it")
                          .arg(st.st_uid)
                          .arg(::geteuid())
                          .arg(path));
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return refuse(QCoreApplication::translate(
                          "lw::journal", "Others may write to the undo journal, so it is not used; "
                                         "check what it holds, then close it with: chmod go-w '%1'")
                          .arg(path));
    return std::nullopt;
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
