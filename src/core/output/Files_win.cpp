// The file layer on Windows: handles opened so that others may still read,
// a new file under a short temporary name beside the output, flushed and then
// moved over the output name in one step (MoveFileEx). Windows makes no file
// without a name, and a replacement would take the folder's permissions and
// this user as its owner, so the listed file changed in place is always
// written over, after a flushed backup, which keeps its links, owner and
// permissions.

#include "output/Faults.h"
#include "output/FileFailures.h"
#include "output/FileTime_win.h"
#include "output/NewFile.h"
#include "output/OutputFolder.h"
#include "output/SourceFile.h"
#include "paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <string>
#include <system_error>

#include <windows.h>

namespace lw::output {

using report::Failure;

namespace {

constexpr DWORD kCopyChunk = DWORD(1) << 20;

HANDLE H(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t Handle(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

bool IsOpen(std::intptr_t handle) {
    return handle != -1 && H(handle) != INVALID_HANDLE_VALUE && H(handle) != nullptr;
}

void CloseQuietly(std::intptr_t& handle) {
    if (IsOpen(handle))
        ::CloseHandle(H(handle));
    handle = -1;
}

std::wstring Wide(const QString& path) {
    return lw::paths::SystemPath(path).native();
}

QString InFolder(const QString& folder, const QString& name) {
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('\\');
    return path + name;
}

// A failure with the system's own words for a Windows error code.
Failure WindowsFailure(const QString& path, DWORD error) {
    wchar_t* text = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                         FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    QString reason = text ? QString::fromWCharArray(text).trimmed()
                          : QCoreApplication::translate("lw::output", "System error %1").arg(error);
    if (text)
        ::LocalFree(text);
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return Failure(report::CodeForSystemError(std::error_code(int(error), std::system_category())),
                   path, reason);
}

// Another program may hold a file open for a moment without letting others
// replace or write it (a virus scanner, an indexer, an editor saving): such a
// step is tried again for about two seconds, and only then is its failure
// reported, in the system's words.
constexpr int kHeldOpenTries = 10;
constexpr DWORD kHeldOpenWaitMs = 200;

bool HeldOpen(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// MoveFileExW, tried again while the file at `to` is held open. A file that
// is being deleted, or held open, refuses its replacement as "access denied"
// too; a read-only one does the same, and is never waited for.
bool MoveRetrying(const std::wstring& from, const std::wstring& to, DWORD flags) {
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(), flags))
            return true;
        const DWORD error = ::GetLastError();
        const DWORD attributes = ::GetFileAttributesW(to.c_str());
        const bool busy = HeldOpen(error) ||
                          (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
                           !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)));
        if (!busy || attempt == kHeldOpenTries) {
            ::SetLastError(error);
            return false;
        }
        ::Sleep(kHeldOpenWaitMs);
    }
}

// CreateFileW of an existing file, tried again while it is held open.
HANDLE OpenRetrying(const std::wstring& path, DWORD access, DWORD share, DWORD flags) {
    for (int attempt = 1;; ++attempt) {
        const HANDLE handle =
            ::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return handle;
        const DWORD error = ::GetLastError();
        if (!HeldOpen(error) || attempt == kHeldOpenTries) {
            ::SetLastError(error);
            return INVALID_HANDLE_VALUE;
        }
        ::Sleep(kHeldOpenWaitMs);
    }
}

Failure LastFailure(const QString& path) {
    return WindowsFailure(path, ::GetLastError());
}

// A step that a test may make fail: false with the error set, as the call
// would.
bool Faulted(Fault fault) {
    if (const int error = TakeFault(fault)) {
        ::SetLastError(DWORD(error));
        return true;
    }
    return false;
}

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {quint64(info.dwVolumeSerialNumber),
            (quint64(info.nFileIndexHigh) << 32) | quint64(info.nFileIndexLow)};
}

bool InformationOf(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
    return ::GetFileInformationByHandle(handle, &info) != 0;
}

// The file or folder at `path`, looked at without opening it for reading;
// a link is looked at itself unless `followLink`.
std::optional<FileIdentity> LookAt(const QString& path, bool followLink) {
    const HANDLE handle = ::CreateFileW(
        Wide(path).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = InformationOf(handle, info);
    ::CloseHandle(handle);
    if (!ok)
        return std::nullopt;
    return IdentityOf(info);
}

bool IdentityOfPath(const QString& path, FileIdentity& identity) {
    const std::optional<FileIdentity> found = LookAt(path, false);
    if (found)
        identity = *found;
    return found.has_value();
}

QString TemporaryName() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral(".lw");
    for (int i = 0; i < 10; ++i)
        name += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(36)]);
    return name;
}

bool ReadAt(HANDLE handle, qint64 offset, char* into, DWORD max, DWORD& got) {
    OVERLAPPED at{};
    at.Offset = DWORD(quint64(offset) & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(quint64(offset) >> 32);
    got = 0;
    if (::ReadFile(handle, into, max, &got, &at))
        return true;
    return ::GetLastError() == ERROR_HANDLE_EOF;
}

bool WriteAll(HANDLE handle, const char* data, qint64 size) {
    while (size > 0) {
        if (Faulted(Fault::Write))
            return false;
        const DWORD want = DWORD(qMin<qint64>(size, kCopyChunk));
        DWORD put = 0;
        if (!::WriteFile(handle, data, want, &put, nullptr))
            return false;
        data += put;
        size -= put;
    }
    return true;
}

// Copies `length` bytes of `from` at `offset` to the current position of
// `to`. Answers the bytes copied (fewer only at the end of `from`), or -1 with
// the error set.
qint64 CopyRange(HANDLE from, qint64 offset, HANDLE to, qint64 length) {
    QByteArray buffer(qsizetype(qMin<qint64>(qMax<qint64>(length, 1), kCopyChunk)),
                      Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        DWORD got = 0;
        if (!ReadAt(from, offset + done, buffer.data(),
                    DWORD(qMin<qint64>(length - done, buffer.size())), got))
            return -1;
        if (got == 0)
            return done;
        if (!WriteAll(to, buffer.constData(), got))
            return -1;
        done += got;
    }
    return done;
}

bool Rewind(HANDLE handle) {
    LARGE_INTEGER zero{};
    return ::SetFilePointerEx(handle, zero, nullptr, FILE_BEGIN) != 0;
}

} // namespace

std::optional<FileIdentity> IdentityOfFile(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return LookAt(path, true);
}

SourceFile::SourceFile(const QString& path) : path_(path) {
    if (path.isEmpty())
        throw SystemFailure(path, ENOENT);
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throw LastFailure(path);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        throw SystemFailure(path, EISDIR);
    const HANDLE handle = ::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw LastFailure(path);
    handle_ = Handle(handle);
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        CloseQuietly(handle_);
        throw NotRegularFailure(path);
    }
    if (!InformationOf(handle, info)) {
        const Failure failure = LastFailure(path);
        CloseQuietly(handle_);
        throw failure;
    }
    size_ = qint64((quint64(info.nFileSizeHigh) << 32) | quint64(info.nFileSizeLow));
    identity_ = IdentityOf(info);
    links_ = qint64(info.nNumberOfLinks);
    // Windows keeps a read-only flag, not permission bits.
    permissions_ = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444u : 0644u;
    modified_ = Ticks(info.ftLastWriteTime);
    changed_ = modified_;
    accessed_ = Ticks(info.ftLastAccessTime);
}

bool SourceFile::holdUnchanged() const {
    // Windows' locks bar the bytes they cover even to this run's own second
    // handle, which writes the file: one byte far past any file's end holds
    // it against other runs alone, as flock does elsewhere, until the file
    // is closed.
    OVERLAPPED farPastTheEnd{};
    farPastTheEnd.Offset = 0xFFFFFFFEu;
    farPastTheEnd.OffsetHigh = 0x7FFFFFFFu;
    if (!::LockFileEx(H(handle_), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &farPastTheEnd))
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!InformationOf(H(handle_), info))
        return false;
    return qint64((quint64(info.nFileSizeHigh) << 32) | quint64(info.nFileSizeLow)) == size_ &&
           Ticks(info.ftLastWriteTime) == modified_ && qint64(info.nNumberOfLinks) == links_;
}

void SourceFile::yieldName() {
    CloseQuietly(handle_);
}

SourceFile::~SourceFile() {
    CloseQuietly(handle_);
}

qsizetype SourceFile::readAt(qint64 offset, char* into, qsizetype max) const {
    DWORD got = 0;
    if (!ReadAt(H(handle_), offset, into, DWORD(qMin<qsizetype>(max, kCopyChunk)), got))
        throw LastFailure(path_);
    return qsizetype(got);
}

OutputFolder::OutputFolder(const QString& path) : path_(path) {
    const DWORD attributes =
        path.isEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throw path.isEmpty() ? SystemFailure(path, ENOENT) : LastFailure(path);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw SystemFailure(path, ENOTDIR);
    // Held open so that it is not renamed away while files are put into it.
    const HANDLE handle =
        ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw LastFailure(path);
    handle_ = Handle(handle);
    BY_HANDLE_FILE_INFORMATION info{};
    if (InformationOf(handle, info))
        identity_ = IdentityOf(info);
    namelessFiles_ = false;
}

OutputFolder::~OutputFolder() {
    CloseQuietly(handle_);
}

// Each new file is flushed before it takes its name: Windows has no flush of
// a whole file system that a user may ask for.
void OutputFolder::flushFileSystem() const {}

// Asked of the folder's own permissions, by opening it for adding files: a
// file made and removed to try would change the folder, which a check that
// writes nothing must not do.
void OutputFolder::checkWritable(const QString& shownPath) const {
    const HANDLE folder = ::CreateFileW(
        Wide(path_).c_str(), FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        throw LastFailure(shownPath);
    ::CloseHandle(folder);
}

OutputEntry ExamineOutputEntry(const OutputFolder& folder, const QString& name) {
    const QString path = InFolder(folder.path(), name);
    OutputEntry entry;
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return entry;
        throw WindowsFailure(path, error);
    }
    IdentityOfPath(path, entry.identity);
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        entry.kind = OutputEntry::Kind::Link;
    else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        entry.kind = OutputEntry::Kind::Folder;
    else if (attributes & FILE_ATTRIBUTE_DEVICE)
        entry.kind = OutputEntry::Kind::Other;
    else
        entry.kind = OutputEntry::Kind::File;
    entry.mayReplace = !(attributes & FILE_ATTRIBUTE_READONLY);
    return entry;
}

int MakeFolderLike(const QString& path, const QString& like) {
    Q_UNUSED(like); // a new folder takes its parent's permissions
    return ::CreateDirectoryW(Wide(path).c_str(), nullptr) ? 0 : int(::GetLastError());
}

bool IsFolderOf(const QString& sourcePath, const OutputFolder& folder) {
    // Listed as Qt has paths ("/") or as Windows has them ("\\").
    const QString parent =
        paths::GetFolderFromPath(paths::NormalizeBackslashes(QDir::toNativeSeparators(sourcePath)));
    FileIdentity identity;
    return !parent.isEmpty() && IdentityOfPath(parent, identity) && identity == folder.identity();
}

NewFile::NewFile(const OutputFolder& folder, const QString& shownPath, unsigned permissions,
                 const std::function<void(const QString& name)>& beforeTemporaryName)
    : folder_(folder), shownPath_(shownPath), beforeTemporaryName_(beforeTemporaryName) {
    Q_UNUSED(permissions); // a new file on Windows takes the folder's permissions
    // Windows makes no file without a name.
    folder.noteNoNamelessFiles();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = TemporaryName();
        if (beforeTemporaryName_)
            beforeTemporaryName_(name);
        const HANDLE handle =
            ::CreateFileW(Wide(InFolder(folder.path(), name)).c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            handle_ = Handle(handle);
            tempName_ = name.toLatin1();
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            throw LastFailure(shownPath);
    }
    throw SystemFailure(shownPath, EEXIST);
}

NewFile::~NewFile() {
    CloseQuietly(handle_);
    if (!committed_ && !tempName_.isEmpty())
        ::DeleteFileW(Wide(InFolder(folder_.path(), QString::fromLatin1(tempName_))).c_str());
}

void NewFile::write(const char* data, qsizetype size) {
    if (!WriteAll(H(handle_), data, size))
        throw LastFailure(shownPath_);
    size_ += size;
}

void NewFile::copyFrom(const SourceFile& source, qint64 offset, qint64 length) {
    if (length <= 0)
        return;
    const qint64 done = CopyRange(H(source.handle()), offset, H(handle_), length);
    if (done < 0)
        throw LastFailure(shownPath_);
    size_ += done;
    if (done != length)
        throw ChangedMeanwhile(source.path());
}

std::optional<FileIdentity> NewFile::identity() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!InformationOf(H(handle_), info))
        return std::nullopt;
    return IdentityOf(info);
}

std::optional<NewFileStamp> NewFile::stamp() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!InformationOf(H(handle_), info))
        return std::nullopt;
    return NewFileStamp{IdentityOf(info),
                        qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow),
                        Ticks(info.ftLastWriteTime),
                        (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444u : 0644u};
}

QString NewFile::temporaryNameForReplace() {
    return QString::fromLatin1(tempName_);
}

void NewFile::setPermissions(unsigned mode) {
    // Only the read-only flag, and that once the file has its name.
    Q_UNUSED(mode);
}

bool NewFile::setOwner(unsigned owner, unsigned group) {
    Q_UNUSED(owner);
    Q_UNUSED(group);
    return false;
}

void NewFile::setTimes(qint64 accessed, qint64 modified) {
    const FILETIME access = FileTime(accessed), write = FileTime(modified);
    if (!::SetFileTime(H(handle_), nullptr, &access, &write))
        throw LastFailure(shownPath_);
}

void NewFile::restart() {
    if (!Rewind(H(handle_)) || !::SetEndOfFile(H(handle_)))
        throw LastFailure(shownPath_);
    size_ = 0;
}

void NewFile::takeNewName(const QString& name) {
    if (!::FlushFileBuffers(H(handle_)))
        throw LastFailure(shownPath_);
    CloseQuietly(handle_);
    const std::wstring from = Wide(InFolder(folder_.path(), QString::fromLatin1(tempName_)));
    const std::wstring to = Wide(InFolder(folder_.path(), name));
    if (MoveRetrying(from, to, MOVEFILE_WRITE_THROUGH)) {
        committed_ = true;
        return;
    }
    const DWORD error = ::GetLastError();
    // Something took the name since it was looked at: it is replaced.
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
        throw WindowsFailure(shownPath_, error);
    replace(name);
}

void NewFile::replace(const QString& name) {
    if (IsOpen(handle_)) {
        if (!::FlushFileBuffers(H(handle_)))
            throw LastFailure(shownPath_);
        CloseQuietly(handle_);
    }
    const std::wstring from = Wide(InFolder(folder_.path(), QString::fromLatin1(tempName_)));
    const std::wstring to = Wide(InFolder(folder_.path(), name));
    // A link at the name is replaced itself, never followed.
    if (!MoveRetrying(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw LastFailure(shownPath_);
    committed_ = true;
}

bool NewFile::takeOwnerOf(const SourceFile& source) {
    Q_UNUSED(source);
    return false;
}

void NewFile::replaceInPlace(const QString& name, const SourceFile& source) {
    FileIdentity identity;
    if (!IdentityOfPath(InFolder(folder_.path(), name), identity) || identity != source.identity())
        throw ChangedMeanwhile(shownPath_);
    replace(name);
}

namespace {

HANDLE OpenListedForWriting(const QString& path, const FileIdentity& identity,
                            const QString& shownPath) {
    const HANDLE target = OpenRetrying(Wide(path), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       FILE_FLAG_OPEN_REPARSE_POINT);
    if (target == INVALID_HANDLE_VALUE)
        throw LastFailure(shownPath);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!InformationOf(target, info) || IdentityOf(info) != identity ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        ::CloseHandle(target);
        throw ChangedMeanwhile(shownPath);
    }
    return target;
}

bool FillFrom(HANDLE target, HANDLE from, qint64 length, Fault step, KillPoint halfway) {
    if (Faulted(step) || !Rewind(target))
        return false;
    const qint64 half = length / 2;
    if (CopyRange(from, 0, target, half) != half)
        return false;
    KillPointReached(halfway);
    return CopyRange(from, half, target, length - half) == length - half &&
           ::SetEndOfFile(target) && ::FlushFileBuffers(target);
}

} // namespace

void NewFile::overwrite(const QString& name, const SourceFile& source,
                        const std::function<QString()>& keepOldContent) {
    const HANDLE target =
        OpenListedForWriting(InFolder(folder_.path(), name), source.identity(), shownPath_);
    QString backupName;
    HANDLE backup = INVALID_HANDLE_VALUE;
    const auto dropBackup = [&] {
        if (backup != INVALID_HANDLE_VALUE)
            ::CloseHandle(backup);
        if (!backupName.isEmpty())
            ::DeleteFileW(Wide(InFolder(folder_.path(), backupName)).c_str());
    };
    try {
        const QString kept = keepOldContent ? keepOldContent() : QString();
        if (!kept.isEmpty()) {
            backup = ::CreateFileW(Wide(kept).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (backup == INVALID_HANDLE_VALUE)
                throw LastFailure(kept);
        }
    } catch (...) {
        ::CloseHandle(target);
        throw;
    }
    KillPointReached(KillPoint::BackupMade);
    if (backup == INVALID_HANDLE_VALUE) {
        // The old content, flushed, beside the file until the new one is on disk.
        for (int attempt = 0; attempt < 100 && backup == INVALID_HANDLE_VALUE; ++attempt) {
            backupName = TemporaryName();
            backup = ::CreateFileW(Wide(InFolder(folder_.path(), backupName)).c_str(),
                                   GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (backup == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
                const Failure failure = LastFailure(shownPath_);
                backupName.clear();
                ::CloseHandle(target);
                throw failure;
            }
        }
        if (backup == INVALID_HANDLE_VALUE) {
            backupName.clear();
            ::CloseHandle(target);
            throw SystemFailure(shownPath_, EEXIST);
        }
        if (CopyRange(H(source.handle()), 0, backup, source.size()) != source.size() ||
            !::FlushFileBuffers(backup)) {
            const Failure failure = LastFailure(shownPath_);
            ::CloseHandle(target);
            dropBackup();
            throw failure;
        }
    }
    if (!FillFrom(target, H(handle_), size_, Fault::Overwrite, KillPoint::OverwriteHalfDone)) {
        const DWORD error = ::GetLastError();
        // Put the old content back; keep the copy beside it if even that fails.
        const bool restored =
            FillFrom(target, backup, source.size(), Fault::Restore, KillPoint::UndoHalfDone);
        ::CloseHandle(target);
        if (restored || backupName.isEmpty()) {
            dropBackup();
            throw WindowsFailure(shownPath_, error);
        }
        ::CloseHandle(backup);
        const Failure failure = WindowsFailure(shownPath_, error);
        throw Failure(failure.code(), failure.path(),
                      QCoreApplication::translate("lw::output", "%1; its old content is kept in %2")
                          .arg(failure.reason(), InFolder(folder_.path(), backupName)));
    }
    ::CloseHandle(target);
    dropBackup();
    // The new content stands in the listed file now; the file it was
    // written into first goes with its name of ours.
    CloseQuietly(handle_);
    if (!tempName_.isEmpty())
        ::DeleteFileW(Wide(InFolder(folder_.path(), QString::fromLatin1(tempName_))).c_str());
    committed_ = true;
}

void WriteOver(const OutputFolder& folder, const QString& name, const FileIdentity& identity,
               const SourceFile& content, const QString& shownPath) {
    const HANDLE target = OpenListedForWriting(InFolder(folder.path(), name), identity, shownPath);
    const bool written = FillFrom(target, H(content.handle()), content.size(), Fault::Restore,
                                  KillPoint::UndoHalfDone);
    const DWORD error = ::GetLastError();
    ::CloseHandle(target);
    if (!written)
        throw WindowsFailure(shownPath, error);
}

} // namespace lw::output
