#include "folders/AddFolder.h"
#include "folders/AddFolderPlatform.h"

#include "engine/CodePage.h"
#include "paths/Paths.h"

#include <QDir>

#include <optional>

#include <windows.h>

namespace lw::folders {

const qsizetype kPathLimit = MAX_PATH;
const Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;

namespace {

// Where a link leads: the attribute word of its target, or nothing when the
// target is not there.
std::optional<DWORD> TargetAttributes(const QString& path) {
    const HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    return info.dwFileAttributes;
}

} // namespace

// The listing gives every entry's attribute word; a symbolic link or a
// junction is one with the reparse-point bit and such a tag.
std::vector<FolderEntry> ReadFolder(const QString& folder, bool missingIsEmpty,
                                    const std::atomic<bool>* cancel) {
    std::vector<FolderEntry> entries;
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(u'\\'))
        native += u'\\';
    const QString pattern = native + u'*';
    WIN32_FIND_DATAW found{};
    const HANDLE find =
        FindFirstFileExW(reinterpret_cast<LPCWSTR>(pattern.utf16()), FindExInfoBasic, &found,
                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) // a drive root with nothing in it
            return {};
        if (missingIsEmpty && (error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY))
            return {};
        throw PathFailure(folder, std::error_code(int(error), std::system_category()));
    }
    do {
        if (CancelSet(cancel)) {
            FindClose(find);
            return entries;
        }
        const QString name = QString::fromWCharArray(found.cFileName);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const DWORD attributes = found.dwFileAttributes;
        FolderEntry entry;
        entry.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                     (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK ||
                      found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
        std::optional<DWORD> kind = attributes;
        if (entry.link)
            kind = TargetAttributes(native + name);
        if (!kind || (*kind & FILE_ATTRIBUTE_DEVICE))
            continue;
        entry.folder = (*kind & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entry.regular = !entry.folder;
        entry.name = name;
        entries.push_back(std::move(entry));
    } while (FindNextFileW(find, &found));
    const DWORD error = GetLastError();
    FindClose(find);
    if (error != ERROR_NO_MORE_FILES)
        throw PathFailure(folder, std::error_code(int(error), std::system_category()));
    return entries;
}

int AttributeWord(const QString& path, std::error_code& error) {
    const DWORD word =
        GetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
    if (word == INVALID_FILE_ATTRIBUTES) {
        error = std::error_code(int(GetLastError()), std::system_category());
        return -1;
    }
    return int(word);
}

// A character the ANSI code page cannot hold counts as "?".
int NameCharacterCode(QChar c) {
    const int code = lw::engine::CodePageByte(c.unicode());
    return code < 0 ? '?' : code;
}

// The listing hands names over in the code page; one it cannot hold would
// never open again.
bool KeepsFileName(const QString& name) {
    return lw::engine::FirstUnencodableInCodePage(name) < 0;
}

std::optional<bool> IsHiddenArchive(const QString& folder, const QString& name, bool link) {
    Q_UNUSED(link);
    if (!lw::paths::IsExistingFile(folder + name))
        return std::nullopt;
    return FileAttributes(folder + name) == (kAttrHidden | kAttrArchive);
}

} // namespace lw::folders
