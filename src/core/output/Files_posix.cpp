// The file layer on Linux: descriptors, a folder held open, files without a
// name (O_TMPFILE) that take their name with linkat, renameat, the kernel's
// own copy and one syncfs per file system.

#include "output/Faults.h"
#include "output/FileFailures.h"
#include "output/NewFile.h"
#include "output/OutputFolder.h"
#include "output/SourceFile.h"
#include "paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lw::output {

using report::Failure;

namespace {

constexpr qsizetype kCopyChunk = qsizetype(1) << 20;
// How much of a new file is written before the disk is asked to take it.
constexpr qint64 kWriteBackStep = qint64(8) << 20;

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

// A name in a folder, with one separator between them.
QString InFolder(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

FileIdentity IdentityOf(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

qint64 Nanoseconds(const struct timespec& time) {
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

struct timespec TimeOf(qint64 nanoseconds) {
    struct timespec time {};
    time.tv_sec = time_t(nanoseconds / 1000000000);
    time.tv_nsec = long(nanoseconds % 1000000000);
    return time;
}

// An exclusive hold on the open file against other processes that ask for
// one, as every run and undo does before it writes a file in place.
int Hold(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return errno;
    return 0;
}

int Fd(std::intptr_t handle) {
    return int(handle);
}

// A short name of fixed length for a file that must have one while it is
// written: a dot, "lw" and ten random letters or digits.
QByteArray TemporaryName() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(".lw");
    for (int i = 0; i < 10; ++i)
        name += kAlphabet[QRandomGenerator::global()->bounded(36)];
    return name;
}

// A file grown past the process's size limit is an error of write(), not a
// signal that ends the program.
void IgnoreFileSizeSignal() {
    static const bool done = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    Q_UNUSED(done);
}

void CloseQuietly(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void CloseQuietly(std::intptr_t& handle) {
    int fd = Fd(handle);
    CloseQuietly(fd);
    handle = -1;
}

// A step that a test may make fail: -1 with errno set, as the call would.
bool Faulted(Fault fault) {
    if (const int error = TakeFault(fault)) {
        errno = error;
        return true;
    }
    return false;
}

ssize_t WriteSome(int fd, const char* data, size_t size) {
    if (Faulted(Fault::Write))
        return -1;
    return ::write(fd, data, size);
}

// Copies `length` bytes from `from` at `offset` to the current position of
// `to`; the system copies them itself where it can. Answers the bytes copied
// (fewer only at the end of `from`); errno is set on failure (-1).
qint64 CopyRange(int from, qint64 offset, int to, qint64 length) {
    qint64 done = 0;
    bool inKernel = true;
    QByteArray buffer;
    while (done < length) {
        const qint64 want = qMin<qint64>(length - done, qint64(1) << 30);
        if (inKernel) {
            loff_t at = offset + done;
            const ssize_t n = Faulted(Fault::KernelCopy)
                                  ? -1
                                  : ::copy_file_range(from, &at, to, nullptr, size_t(want), 0);
            if (n > 0) {
                done += n;
                continue;
            }
            if (n == 0)
                return done;
            if (errno == EINTR)
                continue;
            // Not across these file systems, or not on this system: copy by hand.
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP &&
                errno != EPERM)
                return -1;
            inKernel = false;
        }
        if (buffer.isEmpty())
            buffer.resize(qsizetype(qMin<qint64>(length, kCopyChunk)));
        const ssize_t got =
            ::pread(from, buffer.data(), size_t(qMin<qint64>(want, buffer.size())), offset + done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            return done;
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = WriteSome(to, buffer.constData() + put, size_t(got - put));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return -1;
            }
            put += n;
        }
        done += got;
    }
    return done;
}

// The file has grown from `before` to `after` bytes: every whole step of it
// not yet handed to the disk goes now, while the rest is still being written,
// so that the flush at the end of the run finds little left to do. Only a
// hint: the flush still decides what is on disk, so a failure here is none.
void StartWriteBack(int fd, qint64 before, qint64 after) {
    const qint64 from = before / kWriteBackStep * kWriteBackStep;
    const qint64 to = after / kWriteBackStep * kWriteBackStep;
    if (to > from)
        ::sync_file_range(fd, from, to - from, SYNC_FILE_RANGE_WRITE);
}

} // namespace

std::optional<FileIdentity> IdentityOfFile(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(Encoded(path).constData(), &st) != 0)
        return std::nullopt;
    return IdentityOf(st);
}

SourceFile::SourceFile(const QString& path) : path_(path) {
    const QByteArray name = Encoded(path);
    struct stat st {};
    // Looked at before it is opened: opening a pipe or a device could block
    // or have effects of its own.
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0)
        throw SystemFailure(path, path.isEmpty() ? ENOENT : errno);
    if (S_ISDIR(st.st_mode))
        throw SystemFailure(path, EISDIR);
    if (!S_ISREG(st.st_mode))
        throw NotRegularFailure(path);
    int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw SystemFailure(path, errno);
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        CloseQuietly(fd);
        throw SystemFailure(path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        CloseQuietly(fd);
        throw NotRegularFailure(path);
    }
    handle_ = fd;
    size_ = qint64(st.st_size);
    identity_ = IdentityOf(st);
    permissions_ = unsigned(st.st_mode) & 07777u;
    links_ = qint64(st.st_nlink);
    owner_ = unsigned(st.st_uid);
    group_ = unsigned(st.st_gid);
    modified_ = Nanoseconds(st.st_mtim);
    changed_ = Nanoseconds(st.st_ctim);
    accessed_ = Nanoseconds(st.st_atim);
    if (size_ > qint64(1) << 20)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
}

SourceFile::~SourceFile() {
    CloseQuietly(handle_);
}

bool SourceFile::holdUnchanged() const {
    const int fd = Fd(handle_);
    struct stat st {};
    if (Hold(fd) != 0 || ::fstat(fd, &st) != 0)
        return false;
    return qint64(st.st_size) == size_ && Nanoseconds(st.st_mtim) == modified_ &&
           Nanoseconds(st.st_ctim) == changed_ && qint64(st.st_nlink) == links_;
}

void SourceFile::yieldName() {}

qsizetype SourceFile::readAt(qint64 offset, char* into, qsizetype max) const {
    for (;;) {
        const ssize_t got = ::pread(Fd(handle_), into, size_t(max), offset);
        if (got >= 0)
            return qsizetype(got);
        if (errno != EINTR)
            throw SystemFailure(path_, errno);
    }
}

OutputFolder::OutputFolder(const QString& path) : path_(path) {
    int fd = ::open(Encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        const int error = path.isEmpty() ? ENOENT : errno;
        CloseQuietly(fd);
        throw SystemFailure(path, error);
    }
    handle_ = fd;
    identity_ = IdentityOf(st);
}

OutputFolder::~OutputFolder() {
    CloseQuietly(handle_);
}

void OutputFolder::flushFileSystem() const {
    if (::syncfs(Fd(handle_)) != 0)
        throw SystemFailure(path_, errno);
}

void OutputFolder::checkWritable(const QString& shownPath) const {
    if (::faccessat(Fd(handle_), ".", W_OK | X_OK, AT_EACCESS) != 0)
        throw SystemFailure(shownPath, errno);
}

OutputEntry ExamineOutputEntry(const OutputFolder& folder, const QString& name) {
    const QByteArray encoded = Encoded(name);
    const int dir = Fd(folder.handle());
    struct stat st {};
    OutputEntry entry;
    if (::fstatat(dir, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return entry;
        throw SystemFailure(InFolder(folder.path(), name), errno);
    }
    entry.identity = IdentityOf(st);
    if (S_ISLNK(st.st_mode)) {
        entry.kind = OutputEntry::Kind::Link;
    } else if (S_ISDIR(st.st_mode)) {
        entry.kind = OutputEntry::Kind::Folder;
    } else if (S_ISREG(st.st_mode)) {
        entry.kind = OutputEntry::Kind::File;
        // The owner-write bit first: a read-only file stays as it is even
        // for a user whom the system would let replace it.
        entry.mayReplace =
            (st.st_mode & S_IWUSR) && ::faccessat(dir, encoded.constData(), W_OK, AT_EACCESS) == 0;
    } else {
        entry.kind = OutputEntry::Kind::Other;
    }
    return entry;
}

int MakeFolderLike(const QString& path, const QString& like) {
    struct stat st {};
    const mode_t mode = ::stat(Encoded(like).constData(), &st) == 0 && S_ISDIR(st.st_mode)
                            ? mode_t(st.st_mode & 07777)
                            : mode_t(0777);
    return ::mkdir(Encoded(path).constData(), mode) == 0 ? 0 : errno;
}

bool IsFolderOf(const QString& sourcePath, const OutputFolder& folder) {
    QString parent = paths::GetFolderFromPath(paths::NormalizeBackslashes(sourcePath));
    if (parent.isEmpty())
        parent = QStringLiteral(".");
    struct stat st {};
    return ::stat(Encoded(parent).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           IdentityOf(st) == folder.identity();
}

NewFile::NewFile(const OutputFolder& folder, const QString& shownPath, unsigned permissions,
                 const std::function<void(const QString& name)>& beforeTemporaryName)
    : folder_(folder), shownPath_(shownPath), beforeTemporaryName_(beforeTemporaryName) {
    IgnoreFileSizeSignal();
    const mode_t mode = mode_t(permissions & 0777u);
    const int dir = Fd(folder.handle());
    if (folder.namelessFiles()) {
        // Read back when the listed file itself is written over.
        const int fd = Faulted(Fault::NamelessFile)
                           ? -1
                           : ::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (fd >= 0) {
            handle_ = fd;
            return;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
            throw SystemFailure(shownPath, errno);
        folder.noteNoNamelessFiles();
    }
    // File systems without unnamed files: a short temporary name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = TemporaryName();
        if (beforeTemporaryName_)
            beforeTemporaryName_(QFile::decodeName(name));
        const int fd = ::openat(dir, name.constData(),
                                O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            handle_ = fd;
            tempName_ = name;
            return;
        }
        if (errno != EEXIST)
            throw SystemFailure(shownPath, errno);
    }
    throw SystemFailure(shownPath, EEXIST);
}

NewFile::~NewFile() {
    CloseQuietly(handle_);
    if (!committed_ && !tempName_.isEmpty())
        ::unlinkat(Fd(folder_.handle()), tempName_.constData(), 0);
}

void NewFile::write(const char* data, qsizetype size) {
    qsizetype put = 0;
    while (put < size) {
        const ssize_t n = WriteSome(Fd(handle_), data + put, size_t(size - put));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw SystemFailure(shownPath_, errno);
        }
        put += n;
    }
    size_ += size;
    StartWriteBack(Fd(handle_), size_ - size, size_);
}

void NewFile::copyFrom(const SourceFile& source, qint64 offset, qint64 length) {
    if (length <= 0)
        return;
    const qint64 done = CopyRange(Fd(source.handle()), offset, Fd(handle_), length);
    if (done < 0)
        throw SystemFailure(shownPath_, errno);
    size_ += done;
    StartWriteBack(Fd(handle_), size_ - done, size_);
    if (done != length)
        throw ChangedMeanwhile(source.path());
}

std::optional<FileIdentity> NewFile::identity() const {
    struct stat st {};
    if (::fstat(Fd(handle_), &st) != 0)
        return std::nullopt;
    return IdentityOf(st);
}

std::optional<NewFileStamp> NewFile::stamp() const {
    struct stat st {};
    if (::fstat(Fd(handle_), &st) != 0)
        return std::nullopt;
    return NewFileStamp{IdentityOf(st), qint64(st.st_size), Nanoseconds(st.st_mtim),
                        unsigned(st.st_mode) & 07777u};
}

QString NewFile::temporaryNameForReplace() {
    if (!tempName_.isEmpty())
        return QFile::decodeName(tempName_);
    if (linkName_.isEmpty())
        linkName_ = TemporaryName();
    return QFile::decodeName(linkName_);
}

void NewFile::setPermissions(unsigned mode) {
    if (::fchmod(Fd(handle_), mode_t(mode & 07777u)) != 0)
        throw SystemFailure(shownPath_, errno);
}

bool NewFile::setOwner(unsigned owner, unsigned group) {
    return ::fchown(Fd(handle_), uid_t(owner), gid_t(group)) == 0;
}

void NewFile::setTimes(qint64 accessed, qint64 modified) {
    const struct timespec times[2] = {TimeOf(accessed), TimeOf(modified)};
    if (::futimens(Fd(handle_), times) != 0)
        throw SystemFailure(shownPath_, errno);
}

void NewFile::restart() {
    if (::ftruncate(Fd(handle_), 0) != 0 || ::lseek(Fd(handle_), 0, SEEK_SET) != 0)
        throw SystemFailure(shownPath_, errno);
    size_ = 0;
}

namespace {

// Links the unnamed file `fd` as `as` in `dir`; answers 0 or the error.
int LinkUnnamed(int fd, int dir, const QByteArray& as) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (!Faulted(Fault::ProcSelf) &&
        ::linkat(AT_FDCWD, self.constData(), dir, as.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // No /proc: a link from the descriptor itself, which needs privilege.
    return ::linkat(fd, "", dir, as.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

} // namespace

void NewFile::takeNewName(const QString& name) {
    if (!tempName_.isEmpty()) {
        replace(name);
        return;
    }
    // An unnamed file gets a name by a link from its descriptor.
    const int error = LinkUnnamed(Fd(handle_), Fd(folder_.handle()), Encoded(name));
    if (error == 0) {
        committed_ = true;
        return;
    }
    // Something took the name since it was looked at: it is replaced.
    if (error != EEXIST)
        throw SystemFailure(shownPath_, error);
    replace(name);
}

void NewFile::replace(const QString& name) {
    const QByteArray target = Encoded(name);
    const int dir = Fd(folder_.handle());
    if (!tempName_.isEmpty()) {
        if (::renameat(dir, tempName_.constData(), dir, target.constData()) != 0)
            throw SystemFailure(shownPath_, errno);
        committed_ = true;
        return;
    }
    // Linux has no link that replaces: a link to a temporary name, then a
    // rename over the output name in one step. A name told beforehand is the
    // only one tried: whoever was told would not know another.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temporary = linkName_.isEmpty() ? TemporaryName() : linkName_;
        if (linkName_.isEmpty() && beforeTemporaryName_)
            beforeTemporaryName_(QFile::decodeName(temporary));
        int error = LinkUnnamed(Fd(handle_), dir, temporary);
        if (error == EEXIST && linkName_.isEmpty())
            continue;
        if (error != 0)
            throw SystemFailure(shownPath_, error);
        if (::renameat(dir, temporary.constData(), dir, target.constData()) != 0) {
            error = errno;
            ::unlinkat(dir, temporary.constData(), 0);
            throw SystemFailure(shownPath_, error);
        }
        committed_ = true;
        return;
    }
    throw SystemFailure(shownPath_, EEXIST);
}

bool NewFile::takeOwnerOf(const SourceFile& source) {
    return ::fchown(Fd(handle_), source.owner(), source.group()) == 0;
}

void NewFile::replaceInPlace(const QString& name, const SourceFile& source) {
    const int fd = Fd(handle_);
    if (::fchmod(fd, mode_t(source.permissions())) != 0 || ::fdatasync(fd) != 0)
        throw SystemFailure(shownPath_, errno);
    // The name must still lead to the listed file, or someone else's file
    // would be replaced.
    if (ExamineOutputEntry(folder_, name).identity != source.identity())
        throw ChangedMeanwhile(shownPath_);
    replace(name);
}

namespace {

// Writes `length` bytes of `from` over the open file `target` from its start
// and cuts it there, on disk when it answers true; errno is set otherwise.
bool FillFrom(int target, int from, qint64 length, Fault step, KillPoint halfway) {
    if (Faulted(step) || ::lseek(target, 0, SEEK_SET) != 0)
        return false;
    const qint64 half = length / 2;
    if (CopyRange(from, 0, target, half) != half)
        return false;
    KillPointReached(halfway);
    return CopyRange(from, half, target, length - half) == length - half &&
           ::ftruncate(target, length) == 0 && ::fdatasync(target) == 0;
}

// The file at `name` in `dir`, opened for writing without following a link
// and without blocking on a pipe; -1 with the failure thrown by the caller.
int OpenListedForWriting(int dir, const QString& name, const FileIdentity& identity,
                         const QString& shownPath) {
    int target = ::openat(dir, Encoded(name).constData(),
                          O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    if (target < 0 || ::fstat(target, &st) != 0) {
        const int error = errno;
        CloseQuietly(target);
        throw SystemFailure(shownPath, error);
    }
    if (!S_ISREG(st.st_mode) || IdentityOf(st) != identity) {
        CloseQuietly(target);
        throw ChangedMeanwhile(shownPath);
    }
    return target;
}

} // namespace

void NewFile::overwrite(const QString& name, const SourceFile& source,
                        const std::function<QString()>& keepOldContent) {
    const int dir = Fd(folder_.handle());
    int target = OpenListedForWriting(dir, name, source.identity(), shownPath_);
    // The old content, flushed, where it can be had again until the new one
    // is on disk: kept elsewhere, or beside the file for as long as that.
    QByteArray backupName;
    int backup = -1;
    const auto dropBackup = [&] {
        CloseQuietly(backup);
        if (!backupName.isEmpty())
            ::unlinkat(dir, backupName.constData(), 0);
    };
    try {
        const QString kept = keepOldContent ? keepOldContent() : QString();
        if (!kept.isEmpty()) {
            backup = ::open(Encoded(kept).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (backup < 0)
                throw SystemFailure(kept, errno);
        }
    } catch (...) {
        CloseQuietly(target);
        throw;
    }
    KillPointReached(KillPoint::BackupMade);
    if (backup < 0) {
        for (int attempt = 0; attempt < 100 && backup < 0; ++attempt) {
            backupName = TemporaryName();
            backup =
                ::openat(dir, backupName.constData(),
                         O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (backup < 0 && errno != EEXIST) {
                const int error = errno;
                backupName.clear();
                CloseQuietly(target);
                throw SystemFailure(shownPath_, error);
            }
        }
        if (backup < 0) {
            backupName.clear();
            CloseQuietly(target);
            throw SystemFailure(shownPath_, EEXIST);
        }
        if (CopyRange(Fd(source.handle()), 0, backup, source.size()) != source.size() ||
            ::fdatasync(backup) != 0) {
            const int error = errno;
            CloseQuietly(target);
            dropBackup();
            throw SystemFailure(shownPath_, error);
        }
    }
    if (!FillFrom(target, Fd(handle_), size_, Fault::Overwrite, KillPoint::OverwriteHalfDone)) {
        const int error = errno;
        // Put the old content back; keep the copy beside it if even that fails.
        const bool restored =
            FillFrom(target, backup, source.size(), Fault::Restore, KillPoint::UndoHalfDone);
        CloseQuietly(target);
        if (restored || backupName.isEmpty()) {
            dropBackup();
            throw SystemFailure(shownPath_, error);
        }
        CloseQuietly(backup);
        const Failure failure = SystemFailure(shownPath_, error);
        throw Failure(failure.code(), failure.path(),
                      QCoreApplication::translate("lw::output", "%1; its old content is kept in %2")
                          .arg(failure.reason(),
                               QDir::toNativeSeparators(
                                   InFolder(folder_.path(), QString::fromLocal8Bit(backupName)))));
    }
    CloseQuietly(target);
    dropBackup();
    // The new content now stands in the listed file; under the short name
    // it had where files cannot be nameless it is no longer needed.
    if (!tempName_.isEmpty())
        ::unlinkat(dir, tempName_.constData(), 0);
    committed_ = true;
}

void WriteOver(const OutputFolder& folder, const QString& name, const FileIdentity& identity,
               const SourceFile& content, const QString& shownPath) {
    int target = OpenListedForWriting(Fd(folder.handle()), name, identity, shownPath);
    if (const int error = Hold(target)) {
        CloseQuietly(target);
        throw SystemFailure(shownPath, error);
    }
    const bool written = FillFrom(target, Fd(content.handle()), content.size(), Fault::Restore,
                                  KillPoint::UndoHalfDone);
    const int error = errno;
    CloseQuietly(target);
    if (!written)
        throw SystemFailure(shownPath, error);
}

} // namespace lw::output
