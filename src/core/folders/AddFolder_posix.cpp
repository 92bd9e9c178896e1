/*
 * Linux side of the folder scan: it lists a folder with opendir and readdir, and describes paths
 * in the Windows terms the shared walk expects. Each entry's type comes from d_type, with a stat
 * look-up only when that is unknown or the entry is a link, so every entry costs at most two
 * look-ups. AttributeWord builds a Windows-style attribute word from std::filesystem status, and
 * the name rules treat Linux names as Unicode.
 */
#include "folders/AddFolder.h"
#include "folders/AddFolderPlatform.h"

#include "paths/Paths.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace lw::folders {

namespace fs = std::filesystem;

const qsizetype kPathLimit = 4096;
const Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;

// Returns only regular files, folders and dangling links, without "." and "..". Pipes, sockets,
// devices and links whose target fails for any reason other than ENOENT or ELOOP are dropped at
// the filter further down.
std::vector<FolderEntry> ReadFolder(const QString& folder, bool missingIsEmpty,
                                    const std::atomic<bool>* cancel) {
    std::vector<FolderEntry> entries;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (missingIsEmpty && (errno == ENOENT || errno == ENOTDIR))
            return {};
        throw PathFailure(folder, std::error_code(errno, std::generic_category()));
    }
    // The open folder's descriptor lets fstatat resolve each bare entry name relative to it,
    // without building a full path.
    const int fd = ::dirfd(dir);
    for (;;) {
        if (CancelSet(cancel)) {
            ::closedir(dir);
            break;
        }
        // readdir returns null both at the end and on error, so errno is cleared first and only a
        // nonzero value afterwards means failure.
        errno = 0;
        const dirent* item = ::readdir(dir);
        if (!item) {
            const int error = errno;
            ::closedir(dir);
            if (error)
                throw PathFailure(folder, std::error_code(error, std::generic_category()));
            break;
        }
        const char* raw = item->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        unsigned char type = item->d_type;
        struct stat st {};
        // With AT_SYMLINK_NOFOLLOW a link still shows as DT_LNK. If this look-up fails, the type
        // stays DT_UNKNOWN and the entry is dropped.
        if (type == DT_UNKNOWN && ::fstatat(fd, raw, &st, AT_SYMLINK_NOFOLLOW) == 0)
            type = S_ISREG(st.st_mode)   ? DT_REG
                   : S_ISDIR(st.st_mode) ? DT_DIR
                   : S_ISLNK(st.st_mode) ? DT_LNK
                                         : DT_UNKNOWN;
        FolderEntry entry;
        entry.link = type == DT_LNK;
        entry.regular = type == DT_REG;
        entry.folder = type == DT_DIR;
        if (entry.link) {
            // Flag 0 follows the link to its target. ENOENT (the target is missing) or ELOOP (a
            // link cycle) marks the link as dangling.
            if (::fstatat(fd, raw, &st, 0) == 0) {
                entry.regular = S_ISREG(st.st_mode);
                entry.folder = S_ISDIR(st.st_mode);
            } else {
                entry.dangling = errno == ENOENT || errno == ELOOP;
            }
        }
        if (!entry.regular && !entry.folder && !entry.dangling)
            continue;
        // Decoding and then encoding again must give back the same bytes. If not, the text cannot
        // reopen the file, so the raw bytes are kept in `unusable`.
        const QByteArray bytes(raw);
        entry.name = QFile::decodeName(bytes);
        if (QFile::encodeName(entry.name) != bytes)
            entry.unusable = bytes;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Example: "/home/u/.cache/" is trimmed to "/home/u/.cache", a folder named ".cache", which gives
// 16|2|4 = 22, or 23 if the owner may not write.
int AttributeWord(const QString& path, std::error_code& error) {
    // A trailing separator would make the look-up follow a link.
    QString own = path;
    while (own.size() > 1 && own.endsWith(u'/'))
        own.chop(1);
    const fs::path fsPath = lw::paths::FsPath(own);
    const fs::file_status status = fs::symlink_status(fsPath, error);
    // A missing path gets an explicit error code, so that PathFailure always has one to report.
    if (error || !fs::exists(status)) {
        if (!error)
            error = std::make_error_code(std::errc::no_such_file_or_directory);
        return -1;
    }
    const bool link = fs::is_symlink(status);
    std::error_code targetError;
    // A link whose target cannot be read counts as no folder, so it gets the archive bit.
    const bool folder =
        link ? fs::is_directory(fs::status(fsPath, targetError)) : fs::is_directory(status);
    int word = folder ? kAttrDirectory : kAttrArchive;
    // The permission bits, not what the caller may do: root may write anything.
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        word |= kAttrReadOnly;
    const QString name = own.mid(own.lastIndexOf(u'/') + 1);
    if (name.startsWith(u'.') && name != QLatin1String(".") && name != QLatin1String("..")) {
        word |= kAttrHidden;
        if (folder)
            word |= kAttrSystem;
    }
    if (link)
        word |= kAttrReparsePoint;
    return word;
}

// Linux names are Unicode: only control characters and "?" are unusable.
int NameCharacterCode(QChar c) {
    // The UTF-16 unit itself, so HasUnusableCharacters rejects codes below 32, codes 127 to 159
    // and "?".
    return c.unicode();
}

bool KeepsFileName(const QString& name) {
    Q_UNUSED(name);
    return true;
}

// Hidden + archive is 2|32 = 34. A read-only dot-file gives 35, and a link carries the
// reparse-point bit, so neither matches.
std::optional<bool> IsHiddenArchive(const QString& folder, const QString& name, bool link) {
    // Hidden + archive alone is a dot-file, not a link, that its owner may
    // write; only a dot-file needs a look at its permission bits.
    if (!link && name.startsWith(QLatin1Char('.')))
        return FileAttributes(folder + name) == (kAttrHidden | kAttrArchive);
    return false;
}

} // namespace lw::folders
