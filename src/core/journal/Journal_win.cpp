// The undo journal's file operations on Windows: CreateHardLinkW,
// MoveFileExW, FlushFileBuffers; the folder is the user's own by where it
// lies (the local application data).

#include "journal/JournalPlatform.h"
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

namespace {

std::wstring Wide(const QString& path) {
    return lw::paths::SystemPath(path).native();
}

qint64 Ticks(const FILETIME& time) {
    // 100-nanosecond steps.
    return ((qint64(time.dwHighDateTime) << 32) | time.dwLowDateTime) * 100;
}

} // namespace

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
    const bool ok = ::GetFileInformationByHandle(handle, &info);
    ::CloseHandle(handle);
    if (!ok)
        return std::nullopt;
    Stamp stamp;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.modified = Ticks(info.ftLastWriteTime);
    // Windows keeps no time of the entry's own change here; the write time
    // stands for both.
    stamp.changed = stamp.modified;
    stamp.regular =
        !(info.dwFileAttributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
    return stamp;
}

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

int MoveFile(const QString& from, const QString& to) {
    return ::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), 0) ? 0 : int(::GetLastError());
}

int SyncFile(QFile& file) {
    if (!file.flush())
        return EIO;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    return ::FlushFileBuffers(handle) ? 0 : int(::GetLastError());
}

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

report::Failure FailureOf(const QString& path, int error) {
    const std::error_code code(error, std::system_category());
    QString reason = QString::fromLocal8Bit(code.message()).trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return report::Failure(report::CodeForSystemError(code), path, reason);
}

QByteArray PathBytes(const QString& path) {
    return path.toUtf8();
}

QString PathFromBytes(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

} // namespace lw::journal
