#include "FileFacts.h"

#include <windows.h>

FileFacts FactsOf(const QString& path) {
    // FILE_FLAG_OPEN_REPARSE_POINT: the link itself; backup semantics open
    // folders too.
    const HANDLE h = ::CreateFileW(
        reinterpret_cast<const wchar_t*>(path.utf16()), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!known)
        return {};
    const quint64 index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return {true, index ^ (quint64(info.dwVolumeSerialNumber) << 48), info.nNumberOfLinks, -1, -1};
}

qint64 CurrentUser() {
    return -1;
}

bool MakeHardLink(const QString& existing, const QString& newName) {
    return ::CreateHardLinkW(reinterpret_cast<const wchar_t*>(newName.utf16()),
                             reinterpret_cast<const wchar_t*>(existing.utf16()), nullptr);
}

bool SetModeBits(const QString&, int) {
    return false;
}

QString NoModeBits() {
    return QStringLiteral("Windows keeps no POSIX permission bits");
}

QString NoForkedChild() {
    return QStringLiteral("Windows has no fork() to end a copy of the test half-way");
}

void KillThisProcess() {
    ::TerminateProcess(::GetCurrentProcess(), 9);
    ::ExitProcess(9);
}
