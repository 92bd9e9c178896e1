/*
 * Answers the FileFacts queries on Windows through Win32 calls, passing each QString's UTF-16
 * buffer as a wide-character path. Entries are opened with reparse points left unfollowed and with
 * backup semantics, so links and folders are examined themselves. Where Windows lacks a feature,
 * the answer is false, -1 or a sentence giving the reason. Because InChild cannot fork, it
 * restarts this executable with a switch; RunAsChild, called first in main, recognises that switch
 * and runs the work on the remaining arguments.
 */
#include "FileFacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <system_error>
#include <windows.h>

namespace {

// The number of 100-nanosecond ticks between the FILETIME epoch in 1601 and 1970.
constexpr qint64 kTicksTo1970 = 116444736000000000;

const wchar_t* Wide(const QString& path) {
    // The pointer is valid only as long as the QString it came from.
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

} // namespace

FileFacts FactsOf(const QString& path) {
    // FILE_FLAG_OPEN_REPARSE_POINT: the link itself; backup semantics open
    // folders too.
    const HANDLE h = ::CreateFileW(
        Wide(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info{};
    // The handle is opened with no access rights, is needed only for this query, and is closed
    // before the result is checked.
    const bool known = ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!known)
        return {};
    // The file index is joined from its two 32-bit halves.
    const quint64 index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    // The volume serial is mixed into the top 16 bits, so equal indexes on two volumes usually
    // give different ids; mode and owner stay -1.
    FileFacts facts{true, index ^ (quint64(info.dwVolumeSerialNumber) << 48), info.nNumberOfLinks,
                    -1, -1};
    facts.folder = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    facts.link = info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
    // 100-nanosecond steps since 1601.
    const qint64 ticks =
        (qint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    // For example, a write one second after 1970 is kTicksTo1970 + 10000000 ticks, which gives
    // 1000000000 ns.
    facts.modified = (ticks - kTicksTo1970) * 100;
    return facts;
}

qint64 CurrentUser() {
    return -1;
}

bool MakeHardLink(const QString& existing, const QString& newName) {
    // CreateHardLinkW takes the new name first and the existing file second.
    return ::CreateHardLinkW(reinterpret_cast<const wchar_t*>(newName.utf16()),
                             reinterpret_cast<const wchar_t*>(existing.utf16()), nullptr);
}

bool MakeSymbolicLink(const QString& target, const QString& name) {
    const QString native = QDir::toNativeSeparators(target);
    // The target is resolved against the link's own folder, as a relative target would be, because
    // the directory flag must match what the link leads to.
    const bool folder = QFileInfo(QFileInfo(name).dir(), target).isDir();
    const QString at = QDir::toNativeSeparators(name);
    if (!::CreateSymbolicLinkW(Wide(at), Wide(native),
                               (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) |
                                   SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return false;
    // Wine makes links to folders that lead nowhere: as good as none.
    if (QFileInfo::exists(name))
        return true;
    // A link to a folder is removed as a folder, any other link as a file.
    if (folder)
        ::RemoveDirectoryW(Wide(at));
    else
        ::DeleteFileW(Wide(at));
    return false;
}

bool SetModifiedTime(const QString& path, qint64 seconds) {
    const HANDLE h = ::CreateFileW(
        Wide(path), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    // Seconds become 100-ns ticks since 1601, split into the two FILETIME halves.
    const quint64 ticks = quint64(seconds * 10000000 + kTicksTo1970);
    FILETIME time{};
    time.dwLowDateTime = DWORD(ticks & 0xFFFFFFFFu);
    time.dwHighDateTime = DWORD(ticks >> 32);
    // Sets both the last-access and last-write times; the creation time is left as it is.
    const bool ok = ::SetFileTime(h, nullptr, &time, &time);
    ::CloseHandle(h);
    return ok;
}

bool SetOwner(const QString&, qint64) {
    return false;
}

bool Hide(const QString& path, bool system) {
    const QString native = QDir::toNativeSeparators(path);
    const DWORD attributes = ::GetFileAttributesW(Wide(native));
    // Adds the hidden attribute, and the system attribute when asked, to those already set; an
    // entry that does not exist gives false.
    return attributes != INVALID_FILE_ATTRIBUTES &&
           ::SetFileAttributesW(Wide(native), attributes | FILE_ATTRIBUTE_HIDDEN |
                                                  (system ? FILE_ATTRIBUTE_SYSTEM : 0));
}

bool SetModeBits(const QString&, int) {
    return false;
}

QString NoModeBits() {
    return QStringLiteral("Windows keeps no POSIX permission bits");
}

QString NotFoundReason() {
    QString reason =
        QString::fromStdString(std::system_category().message(ERROR_FILE_NOT_FOUND)).trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

bool UnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    // Only Wine's ntdll exports this function.
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

QString NoLanguageVariable() {
    return QStringLiteral("a Windows program takes its language from the user's display "
                          "language, not from LANGUAGE");
}

QString ConsoleLineEnd() {
    return QStringLiteral("\r\n");
}

namespace {
const QString kChildSwitch = QStringLiteral("--in-child");
}

// Windows copies no running process: the child is this program again, told
// by its arguments what to do.
int InChild(void (*)(const QStringList&), const QStringList& arguments) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The child's output goes straight to this process's console and error streams.
    child.start(QCoreApplication::applicationFilePath(), QStringList{kChildSwitch} + arguments);
    // Waits up to 120 seconds; a child still running by then gives -1.
    if (!child.waitForFinished(120000))
        return -1;
    return child.exitCode();
}

bool RunAsChild(int, char**, void (*work)(const QStringList&)) {
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 0 is the program itself, so the switch must come right after it.
    if (arguments.value(1) != kChildSwitch)
        return false;
    work(arguments.mid(2));
    return true;
}

QString NoPrivateDataFolder() {
    return QStringLiteral("a program started on Windows keeps its data in the user's own local "
                          "application data, which no variable moves");
}

void SetDataFolderOfStarted(const QString&) {}

bool ThrowawayUser() {
    // Set by tools/windows/wine-run.sh, which runs the tests in a Wine
    // prefix of the build's own.
    return qEnvironmentVariableIsSet("LINEWEFT_WINEPREFIX");
}

// Ends with exit code 9; ExitProcess is reached only if termination returns.
void KillThisProcess() {
    ::TerminateProcess(::GetCurrentProcess(), 9);
    ::ExitProcess(9);
}
