/*
 * Implements the file layer of a run on both platforms: a listed file checked and opened once for
 * reading, an output folder, and a NewFile that is filled by write or copyFrom, emptied again by
 * restart, and given an output name by commit or commitInPlace; a NewFile destroyed before that
 * leaves no name behind. On POSIX every name is looked up through the folder's held descriptor,
 * and the new file is unnamed where the file system allows it. On Windows each step goes through
 * QFile and QSaveFile by path.
 */
#include "output/Files.h"

#include "paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lw::output {

using lw::report::Failure;

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

Failure ChangedMeanwhile(const QString& path) {
    return Failure(lw::report::kErrPathFileAccess,
                   Shown(path) + QLatin1String(": The file was changed or replaced while it "
                                               "was processed; it was left as it was"));
}

} // namespace

// The reason is strerror's text after the shown path, decoded from the local 8-bit encoding.
Failure SystemFailure(const QString& path, int error) {
    return Failure(lw::report::CodeForErrno(error),
                   Shown(path) + QLatin1String(": ") +
                       QString::fromLocal8Bit(std::strerror(error)));
}

Failure NotRegularFailure(const QString& path) {
    return Failure(lw::report::kErrPathFileAccess,
                   Shown(path) + QLatin1String(": Not a regular file"));
}

#ifndef Q_OS_WIN

namespace {

constexpr qsizetype kCopyChunk = qsizetype(1) << 20;

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Device and inode together: two names with equal identities lead to the same file.
FileIdentity IdentityOf(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// A short name of fixed length for a file that must have one while it is
// written: a dot, "lw" and ten random letters or digits.
QByteArray TemporaryName() {
    // 36 characters, so bounded(36) never picks the closing NUL; each name is 13 bytes.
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

// Setting -1 makes a second call do nothing.
void CloseQuietly(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Copies `length` bytes from `from` at `offset` to the current position of
// `to`; the system copies them itself where it can. Answers the bytes copied
// (fewer only at the end of `from`); errno is set on failure (-1).
qint64 CopyRange(int from, qint64 offset, int to, qint64 length) {
    // Each pass asks for at most 1 GiB. copy_file_range with a null output offset writes at the
    // current position of `to` and moves it on; 0 is the end of `from`. After one of the listed
    // errors the rest goes by pread and write through a buffer of at most 1 MiB: 3 MiB across file
    // systems become three reads of 1 MiB.
    qint64 done = 0;
    bool inKernel = true;
    QByteArray buffer;
    while (done < length) {
        const qint64 want = qMin<qint64>(length - done, qint64(1) << 30);
        if (inKernel) {
            loff_t at = offset + done;
            const ssize_t n = ::copy_file_range(from, &at, to, nullptr, size_t(want), 0);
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
        // write may take fewer bytes than asked; the loop goes on until the whole chunk is out,
        // retrying EINTR.
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::write(to, buffer.constData() + put, size_t(got - put));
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

} // namespace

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
    // O_NONBLOCK keeps the open from waiting should a FIFO have taken the name since stat; the
    // fstat after it judges what was opened.
    fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0)
        throw SystemFailure(path, errno);
    if (::fstat(fd_, &st) != 0) {
        const int error = errno;
        CloseQuietly(fd_);
        throw SystemFailure(path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        CloseQuietly(fd_);
        throw NotRegularFailure(path);
    }
    size_ = qint64(st.st_size);
    identity_ = IdentityOf(st);
    // 07777 keeps the setuid, setgid and sticky bits with the mode.
    permissions_ = unsigned(st.st_mode) & 07777u;
    links_ = qint64(st.st_nlink);
    owner_ = unsigned(st.st_uid);
    group_ = unsigned(st.st_gid);
    if (size_ > qint64(1) << 20)
        ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

SourceFile::~SourceFile() {
    CloseQuietly(fd_);
}

// pread leaves the file position alone, which lets this be const; 0 is the end of the file.
qsizetype SourceFile::readAt(qint64 offset, char* into, qsizetype max) const {
    for (;;) {
        const ssize_t got = ::pread(fd_, into, size_t(max), offset);
        if (got >= 0)
            return qsizetype(got);
        if (errno != EINTR)
            throw SystemFailure(path_, errno);
    }
}

// O_DIRECTORY makes the open fail for anything but a folder; the descriptor is what openat,
// fstatat, linkat and renameat resolve names against.
OutputFolder::OutputFolder(const QString& path) : path_(path) {
    fd_ = ::open(Encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        const int error = path.isEmpty() ? ENOENT : errno;
        CloseQuietly(fd_);
        throw SystemFailure(path, error);
    }
    identity_ = IdentityOf(st);
}

OutputFolder::~OutputFolder() {
    CloseQuietly(fd_);
}

void OutputFolder::flushFileSystem() const {
#ifdef Q_OS_LINUX
    // syncfs flushes only the file system that holds the folder; elsewhere sync flushes all of
    // them.
    if (::syncfs(fd_) != 0)
        throw SystemFailure(path_, errno);
#else
    ::sync();
#endif
}

void OutputFolder::checkWritable(const QString& shownPath) const {
    // Making and renaming entries needs write and search permission on the folder; AT_EACCESS
    // checks them for the effective user and group.
    if (::faccessat(fd_, ".", W_OK | X_OK, AT_EACCESS) != 0)
        throw SystemFailure(shownPath, errno);
}

OutputEntry ExamineOutputEntry(const OutputFolder& folder, const QString& name) {
    const QByteArray encoded = Encoded(name);
    struct stat st {};
    OutputEntry entry;
    // AT_SYMLINK_NOFOLLOW reports a link as itself; an absent name answers the default-built
    // entry.
    if (::fstatat(folder.descriptor(), encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return entry;
        throw SystemFailure(folder.path() + QLatin1Char('/') + name, errno);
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
            (st.st_mode & S_IWUSR) &&
            ::faccessat(folder.descriptor(), encoded.constData(), W_OK, AT_EACCESS) == 0;
    } else {
        entry.kind = OutputEntry::Kind::Other;
    }
    return entry;
}

bool IsFolderOf(const QString& sourcePath, const OutputFolder& folder) {
    QString parent = paths::GetFolderFromPath(paths::NormalizeBackslashes(sourcePath));
    if (parent.isEmpty())
        parent = QStringLiteral(".");
    // An empty parent stands for the current directory; stat follows links, so a parent reached
    // through one still matches.
    struct stat st {};
    return ::stat(Encoded(parent).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           IdentityOf(st) == folder.identity();
}

NewFile::NewFile(const OutputFolder& folder, const QString& shownPath, unsigned permissions)
    : folder_(folder), shownPath_(shownPath) {
    IgnoreFileSizeSignal();
    const mode_t mode = mode_t(permissions & 0777u);
    // Read back when the listed file itself is written over.
    fd_ = ::openat(folder.descriptor(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    // An O_TMPFILE descriptor is a file with no name in the folder's file system; it disappears on
    // close unless it is linked.
    if (fd_ >= 0)
        return;
    // File systems without unnamed files: a short temporary name.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
        throw SystemFailure(shownPath, errno);
    // Up to 100 random names, each made with O_EXCL so a taken name fails instead of being opened;
    // if all are taken the failure is EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = TemporaryName();
        fd_ = ::openat(folder.descriptor(), name.constData(),
                       O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            tempName_ = name;
            return;
        }
        if (errno != EEXIST)
            throw SystemFailure(shownPath, errno);
    }
    throw SystemFailure(shownPath, EEXIST);
}

// An unnamed file goes away with its descriptor; a named temporary is removed unless it has taken
// the output name.
NewFile::~NewFile() {
    CloseQuietly(fd_);
    if (!committed_ && !tempName_.isEmpty())
        ::unlinkat(folder_.descriptor(), tempName_.constData(), 0);
}

void NewFile::write(const char* data, qsizetype size) {
    qsizetype put = 0;
    while (put < size) {
        const ssize_t n = ::write(fd_, data + put, size_t(size - put));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw SystemFailure(shownPath_, errno);
        }
        put += n;
    }
    size_ += size;
}

// A shorter copy than asked means the listed file ended early, so it was cut meanwhile; the bytes
// that did arrive still count in size_.
void NewFile::copyFrom(const SourceFile& source, qint64 offset, qint64 length) {
    if (length <= 0)
        return;
    const qint64 done = CopyRange(source.descriptor(), offset, fd_, length);
    if (done < 0)
        throw SystemFailure(shownPath_, errno);
    size_ += done;
    if (done != length)
        throw ChangedMeanwhile(source.path());
}

void NewFile::restart() {
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        throw SystemFailure(shownPath_, errno);
    size_ = 0;
}

// A file made under a temporary name is renamed over the output name, replacing what stands there
// in one step.
void NewFile::linkAs(const QString& name) {
    const QByteArray target = Encoded(name);
    const int dir = folder_.descriptor();
    if (!tempName_.isEmpty()) {
        if (::renameat(dir, tempName_.constData(), dir, target.constData()) != 0)
            throw SystemFailure(shownPath_, errno);
        committed_ = true;
        return;
    }
    // An unnamed file gets a name by a link from its descriptor: straight to
    // the output name when nothing stands there, else to a temporary name
    // that then replaces the output name in one step.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    const auto link = [&](const QByteArray& as) {
        if (::linkat(AT_FDCWD, self.constData(), dir, as.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != ENOENT)
            return errno;
        // No /proc: a link from the descriptor itself, which needs privilege.
        return ::linkat(fd_, "", dir, as.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
    };
    int error = link(target);
    if (error == 0) {
        committed_ = true;
        return;
    }
    // linkat never replaces a name: on EEXIST the file is linked under a fresh temporary name and
    // renamed over the output name.
    if (error != EEXIST)
        throw SystemFailure(shownPath_, error);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temporary = TemporaryName();
        error = link(temporary);
        if (error == EEXIST)
            continue;
        if (error != 0)
            throw SystemFailure(shownPath_, error);
        if (::renameat(dir, temporary.constData(), dir, target.constData()) != 0) {
            // errno is saved before unlinkat can change it; removing the temporary link leaves no
            // stray name in the folder.
            error = errno;
            ::unlinkat(dir, temporary.constData(), 0);
            throw SystemFailure(shownPath_, error);
        }
        committed_ = true;
        return;
    }
    throw SystemFailure(shownPath_, EEXIST);
}

void NewFile::commit(const QString& name) {
    linkAs(name);
}

void NewFile::commitInPlace(const QString& name, const SourceFile& source) {
    // A file with one name, whose owner and group the new file could take, is replaced by the new
    // file given the old mode. Otherwise the content is written over the listed file, which keeps
    // its owner, group, mode and other hard links.
    if (source.links() == 1 && ::fchown(fd_, source.owner_, source.group_) == 0) {
        if (::fchmod(fd_, mode_t(source.permissions())) != 0 || ::fdatasync(fd_) != 0)
            throw SystemFailure(shownPath_, errno);
        // The name must still lead to the listed file, or someone else's
        // file would be replaced.
        if (ExamineOutputEntry(folder_, name).identity != source.identity())
            throw ChangedMeanwhile(shownPath_);
        linkAs(name);
        return;
    }
    overwrite(name, source);
}

void NewFile::overwrite(const QString& name, const SourceFile& source) {
    const int dir = folder_.descriptor();
    // The old content, flushed, beside the file until the new one is on disk.
    QByteArray backupName;
    int backup = -1;
    // Made with O_EXCL and mode 0600, so only the owner can read the old content while it stands
    // beside the file.
    for (int attempt = 0; attempt < 100 && backup < 0; ++attempt) {
        backupName = TemporaryName();
        backup = ::openat(dir, backupName.constData(),
                          O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (backup < 0 && errno != EEXIST)
            throw SystemFailure(shownPath_, errno);
    }
    if (backup < 0)
        throw SystemFailure(shownPath_, EEXIST);
    const auto dropBackup = [&] {
        CloseQuietly(backup);
        ::unlinkat(dir, backupName.constData(), 0);
    };
    // The old content must be on disk before anything is written over the file, so that it can be
    // had again after a failure mid-way.
    if (CopyRange(source.descriptor(), 0, backup, source.size()) != source.size() ||
        ::fdatasync(backup) != 0) {
        const int error = errno;
        dropBackup();
        throw SystemFailure(shownPath_, error);
    }

    // Opened without O_TRUNC, so the old content stays until fill writes over it; O_NOFOLLOW
    // refuses a link at the name.
    int target = ::openat(dir, Encoded(name).constData(),
                          O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    if (target < 0 || ::fstat(target, &st) != 0) {
        const int error = errno;
        CloseQuietly(target);
        dropBackup();
        throw SystemFailure(shownPath_, error);
    }
    if (!S_ISREG(st.st_mode) || IdentityOf(st) != source.identity()) {
        CloseQuietly(target);
        dropBackup();
        throw ChangedMeanwhile(shownPath_);
    }
    // fill starts at offset 0 and cuts the file at `length`: 10 new bytes over 20 old ones leave
    // 10. Reading the new file needs no seek, as both copy paths take the offset.
    const auto fill = [&](int from, qint64 length) {
        return ::lseek(target, 0, SEEK_SET) == 0 && CopyRange(from, 0, target, length) == length &&
               ::ftruncate(target, length) == 0 && ::fdatasync(target) == 0;
    };
    if (!fill(fd_, size_)) {
        // The first failure's errno is saved before the restore can change it.
        const int error = errno;
        // Put the old content back; keep the copy beside it if even that fails.
        const bool restored = fill(backup, source.size());
        CloseQuietly(target);
        if (restored) {
            dropBackup();
            throw SystemFailure(shownPath_, error);
        }
        // The restore failed too: the backup is closed but left in the folder, and its name goes
        // into the message.
        CloseQuietly(backup);
        throw Failure(
            lw::report::CodeForErrno(error),
            SystemFailure(shownPath_, error).description() +
                QLatin1String("; its old content is kept in ") +
                Shown(folder_.path() + QLatin1Char('/') + QString::fromLocal8Bit(backupName)));
    }
    CloseQuietly(target);
    dropBackup();
    committed_ = true;
}

#else // Q_OS_WIN

// Windows: the same steps through Qt's own files; a replacement is a move
// of a finished temporary file over the old one.

namespace {

QFile& Opened(void* handle) {
    return *static_cast<QFile*>(handle);
}

} // namespace

SourceFile::SourceFile(const QString& path) : path_(path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw Failure(lw::report::kErrFileNotFound,
                      Shown(path) + QLatin1String(": File not found"));
    if (info.isDir())
        throw Failure(lw::report::kErrPathFileAccess,
                      Shown(path) + QLatin1String(": Is a directory"));
    if (!info.isFile())
        throw NotRegularFailure(path);
    // The QFile is owned through handle_ and deleted by the destructor; on a failed open it is
    // deleted at once.
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        const QString why = file->errorString();
        delete file;
        throw Failure(lw::report::kErrPermissionDenied, Shown(path) + QLatin1String(": ") + why);
    }
    handle_ = file;
    size_ = file->size();
    // No Unix mode is read here: 0644 is set, whatever the file's attributes.
    permissions_ = 0644;
}

SourceFile::~SourceFile() {
    delete &Opened(handle_);
}

qsizetype SourceFile::readAt(qint64 offset, char* into, qsizetype max) const {
    QFile& file = Opened(handle_);
    // Each read seeks first; fewer bytes than max, or 0, mean the end of the file.
    if (!file.seek(offset))
        throw Failure(lw::report::kErrDeviceIO,
                      Shown(path_) + QLatin1String(": ") + file.errorString());
    const qint64 got = file.read(into, max);
    if (got < 0)
        throw Failure(lw::report::kErrDeviceIO,
                      Shown(path_) + QLatin1String(": ") + file.errorString());
    return qsizetype(got);
}

// No handle is held on Windows: the folder is checked to exist, and every later step goes by its
// path.
OutputFolder::OutputFolder(const QString& path) : path_(path) {
    if (!QFileInfo(path).isDir())
        throw Failure(lw::report::kErrPathNotFound,
                      Shown(path) + QLatin1String(": Path not found"));
}

OutputFolder::~OutputFolder() = default;

QString OutputFolder::nativePath() const {
    return path_;
}

void OutputFolder::flushFileSystem() const {}

void OutputFolder::checkWritable(const QString&) const {}

OutputEntry ExamineOutputEntry(const OutputFolder& folder, const QString& name) {
    const QFileInfo info(folder.path() + QLatin1Char('\\') + name);
    OutputEntry entry;
    // The link is checked before existence: exists() follows the link, so a link to nothing would
    // read as absent.
    if (info.isSymLink())
        entry.kind = OutputEntry::Kind::Link;
    else if (!info.exists())
        return entry;
    else if (info.isDir())
        entry.kind = OutputEntry::Kind::Folder;
    else if (info.isFile())
        entry.kind = OutputEntry::Kind::File;
    else
        entry.kind = OutputEntry::Kind::Other;
    entry.mayReplace = info.isWritable();
    return entry;
}

bool IsFolderOf(const QString& sourcePath, const OutputFolder& folder) {
    const QString parent = paths::GetFolderFromPath(paths::NormalizeBackslashes(sourcePath));
    // Canonical paths resolve links and dots; a bare file name with no folder part never matches
    // here.
    return !parent.isEmpty() &&
           QFileInfo(parent).canonicalFilePath() == QFileInfo(folder.path()).canonicalFilePath();
}

// The permissions are not used; nothing is created until the first write.
NewFile::NewFile(const OutputFolder& folder, const QString& shownPath, unsigned)
    : folder_(folder), shownPath_(shownPath) {}

NewFile::~NewFile() = default;

void NewFile::write(const char* data, qsizetype size) {
    if (!file_) {
        // QSaveFile writes to shownPath_, not to the name given to commit.
        file_ = std::make_unique<QSaveFile>(shownPath_);
        if (!file_->open(QIODevice::WriteOnly))
            throw Failure(lw::report::kErrPathFileAccess,
                          Shown(shownPath_) + QLatin1String(": ") + file_->errorString());
    }
    if (file_->write(data, size) != size)
        throw Failure(lw::report::kErrPathFileAccess,
                      Shown(shownPath_) + QLatin1String(": ") + file_->errorString());
    size_ += size;
}

void NewFile::copyFrom(const SourceFile& source, qint64 offset, qint64 length) {
    QByteArray buffer(qsizetype(qMin<qint64>(length, qint64(1) << 20)), Qt::Uninitialized);
    while (length > 0) {
        const qsizetype got =
            source.readAt(offset, buffer.data(), qsizetype(qMin<qint64>(length, buffer.size())));
        // No bytes before length is reached means the listed file was cut meanwhile.
        if (got == 0)
            throw ChangedMeanwhile(source.path());
        write(buffer.constData(), got);
        offset += got;
        length -= got;
    }
}

void NewFile::restart() {
    // Dropping the QSaveFile without a commit discards what it wrote; the next write starts a new
    // one.
    file_.reset();
    size_ = 0;
}

void NewFile::linkAs(const QString&) {
    // A file that got no data is made empty, so a commit still leaves a file at the name.
    if (!file_)
        write("", 0);
    if (!file_->commit())
        throw Failure(lw::report::kErrPathFileAccess,
                      Shown(shownPath_) + QLatin1String(": ") + file_->errorString());
    committed_ = true;
}

void NewFile::commit(const QString& name) {
    linkAs(name);
}

// commitInPlace and overwrite end in the same commit as commit: the listed file is replaced, not
// written over.
void NewFile::commitInPlace(const QString& name, const SourceFile&) {
    linkAs(name);
}

void NewFile::overwrite(const QString& name, const SourceFile&) {
    linkAs(name);
}

#endif

} // namespace lw::output
