#include "folders/AddFolder.h"
#include "folders/AddFolderPlatform.h"

#include "engine/CodePage.h"
#include "paths/Paths.h"

#include <QDir>

#include <filesystem>

#include <windows.h>

namespace lw::folders {

namespace fs = std::filesystem;

const qsizetype kPathLimit = MAX_PATH;
const Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;

std::vector<FolderEntry> ReadFolder(const QString& folder, bool missingIsEmpty) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    fs::directory_iterator it(lw::paths::FsPath(folder), error);
    if (error) {
        if (missingIsEmpty &&
            (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory))
            return {};
        throw PathFailure(folder, error);
    }
    for (const fs::directory_iterator end; it != end;) {
        std::error_code typeError;
        FolderEntry entry;
        entry.name = QString::fromStdWString(it->path().filename().wstring());
        entry.regular = it->is_regular_file(typeError);
        entry.folder = it->is_directory(typeError);
        entry.link = it->is_symlink(typeError);
        entries.push_back(std::move(entry));
        it.increment(error);
        if (error)
            throw PathFailure(folder, error);
    }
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
