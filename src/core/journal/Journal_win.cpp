// The undo journal's file operations on Windows: CreateHardLinkW,
// MoveFileExW, FlushFileBuffers, LockFileEx; the folder is the user's own by where it
// lies (the local application data).

#include "journal/JournalPlatform.h"
#include "output/FileTime_win.h"
#include "paths/Paths.h"

#include <QFile>

#include <cerrno>
#include <io.h>
#include <string>
#include <system_error>
#include <windows.h>
// <windows.h> names MoveFileW MoveFile; this file defines the journal's own.
#undef MoveFile

namespace lw::journal {

using output::FileTime;
using output::Ticks;

namespace {

// This gives the path as the wide string that the W calls take, by way of lw::paths::SystemPath.
std::wstring Wide(const QString& path) {
    return lw::paths::SystemPath(path).native();
}

} // namespace

// Only the attributes are read, and every kind of sharing is allowed, so files that others hold
// open can be looked at too; backup semantics lets a folder be opened, and opening the reparse
// point looks at a link itself, as lstat does.
std::optional<Stamp> StampOf(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    const HANDLE handle = ::CreateFileW(
        Wide(path).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    // The handle is closed before ok is checked, so it is closed on both outcomes.
    const bool ok = ::GetFileInformationByHandle(handle, &info);
    ::CloseHandle(handle);
    if (!ok)
        return std::nullopt;
    Stamp stamp;
    // The volume serial and the 64-bit file index stand for device and inode: index high 1, low 2
    // gives 4294967298.
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.modified = Ticks(info.ftLastWriteTime);
    // Windows keeps no time of the entry's own change here; the write time
    // stands for both.
    stamp.changed = stamp.modified;
    stamp.accessed = Ticks(info.ftLastAccessTime);
    stamp.links = qint64(info.nNumberOfLinks);
    stamp.link = info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
    stamp.regular =
        !(info.dwFileAttributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
    // Only the read-only attribute is there to go by: set gives 0444, not set gives 0644.
    stamp.mode = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444u : 0644u;
    return stamp;
}

// CreateHardLinkW takes the new name first and the existing file second, the other way round from
// link(); access denied also counts as a file system where only a copy can do.
int LinkFile(const QString& path, const QString& to, bool& otherFileSystem) {
    if (::CreateHardLinkW(Wide(to).c_str(), Wide(path).c_str(), nullptr))
        return 0;
    const DWORD error = ::GetLastError();
    otherFileSystem = error == ERROR_NOT_SAME_DEVICE || error == ERROR_INVALID_FUNCTION ||
                      error == ERROR_NOT_SUPPORTED || error == ERROR_TOO_MANY_LINKS ||
                      error == ERROR_ACCESS_DENIED;
    return int(error);
}

int SetMode(const QString&, unsigned) {
    return 0;
}

namespace {

// Names are joined to the folder's path, since these calls work on paths: "C:/out/" and "C:/out"
// both give "C:/out/a.txt" for "a.txt".
QString At(const output::OutputFolder& folder, const QString& name) {
    const QString& path = folder.path();
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))
               ? path + name
               : path + QLatin1Char('/') + name;
}

// This must be called straight after the call whose success it is given, before anything else can
// change the last error.
int LastError(bool ok) {
    return ok ? 0 : int(::GetLastError());
}

} // namespace

std::optional<Stamp> StampAt(const output::OutputFolder& folder, const QString& name) {
    return StampOf(At(folder, name));
}

int RemoveAt(const output::OutputFolder& folder, const QString& name) {
    return LastError(::DeleteFileW(Wide(At(folder, name)).c_str()));
}

// MOVEFILE_REPLACE_EXISTING lets the entry take the place of one already at toName;
// MOVEFILE_WRITE_THROUGH returns only once the move is on disk.
int RenameBetween(const output::OutputFolder& from, const QString& fromName,
                  const output::OutputFolder& to, const QString& toName) {
    return LastError(::MoveFileExW(Wide(At(from, fromName)).c_str(), Wide(At(to, toName)).c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

int ReadLinkAt(const output::OutputFolder&, const QString&, QByteArray&) {
    // Links are not made again here: their kind (junction, symbolic) is not
    // kept.
    return int(ERROR_NOT_SUPPORTED);
}

// Making a link is refused in the same way as reading one, with ERROR_NOT_SUPPORTED.
int MakeLinkAt(const output::OutputFolder&, const QString&, const QByteArray&) {
    return int(ERROR_NOT_SUPPORTED);
}

// There are no permission bits or owners to set here, so 0 reports success.
int SetModeAt(const output::OutputFolder&, const QString&, unsigned) {
    return 0;
}

int SetOwnerAt(const output::OutputFolder&, const QString&, unsigned, unsigned) {
    return 0;
}

// A null creation time leaves it as it is; the error is taken before CloseHandle, which could
// change the last error.
int SetTimesAt(const output::OutputFolder& folder, const QString& name, qint64 accessed,
               qint64 modified) {
    const HANDLE handle =
        ::CreateFileW(Wide(At(folder, name)).c_str(), FILE_WRITE_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return int(::GetLastError());
    const FILETIME access = FileTime(accessed), write = FileTime(modified);
    const bool ok = ::SetFileTime(handle, nullptr, &access, &write);
    const int error = LastError(ok);
    ::CloseHandle(handle);
    return error;
}

// The C descriptor is turned into the system handle; a zeroed OVERLAPPED locks one byte at offset
// 0, and a wait is not tried again.
bool HoldFile(QFile& file, bool wait) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    OVERLAPPED at{};
    return ::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY), 0,
                        1, 0, &at);
}

std::optional<report::Failure> UntrustedFolder(const QString&) {
    // The local application data folder is the user's own by where it lies.
    return std::nullopt;
}

// A failed flush has no Windows code of its own, so EIO is returned.
int SyncFile(QFile& file) {
    if (!file.flush())
        return EIO;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    return ::FlushFileBuffers(handle) ? 0 : int(::GetLastError());
}

// A null security argument gives the folder the default security; one already there is accepted
// only as a folder, anything else gives ERROR_DIRECTORY.
int MakePrivateFolder(const QString& path, bool mustBeNew) {
    if (::CreateDirectoryW(Wide(path).c_str(), nullptr))
        return 0;
    const DWORD error = ::GetLastError();
    if (error != ERROR_ALREADY_EXISTS || mustBeNew)
        return int(error);
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
               ? 0
               : int(ERROR_DIRECTORY);
}

// The system's message loses its closing full stop, so that "Access is denied." becomes "Access is
// denied".
report::Failure FailureOf(const QString& path, int error) {
    const std::error_code code(error, std::system_category());
    QString reason = QString::fromLocal8Bit(code.message()).trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return report::Failure(report::CodeForSystemError(code), path, reason);
}

// Paths go to UTF-8 and back, the same in both directions.
QByteArray PathBytes(const QString& path) {
    return path.toUtf8();
}

QString PathFromBytes(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

} // namespace lw::journal
