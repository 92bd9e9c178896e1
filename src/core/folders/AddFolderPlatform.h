#pragma once

// What AddFolder_posix.cpp and AddFolder_win.cpp each define for the folder
// scan in AddFolder.cpp: how the platform lists a folder and judges a name.

#include "report/ErrorReport.h"

#include <QString>

#include <atomic>
#include <optional>
#include <system_error>
#include <vector>

namespace lw::folders {

// Longest path the platform handles; a folder path this long or longer is
// kept but not looked into, a name this long is skipped.
extern const qsizetype kPathLimit;

// How the platform compares the paths of folders.
extern const Qt::CaseSensitivity kPathCase;

// One entry of a folder as the listing gives it.
struct FolderEntry {
    QString name;
    bool regular = false; // a regular file, or a link to one
    bool folder = false;  // a folder, or a link to one
    bool link = false;
    // A link that leads nowhere: told, never listed.
    bool dangling = false;
    // The name's bytes where they are no text in the file-name encoding: no
    // file can be opened by `name`, which stands for it only to be matched.
    QByteArray unusable;
};

// The entries of `folder`, each looked at once: by the type the listing
// gives, and by a look-up only for a link (where it leads) or where the file
// system gives no type. Names whose bytes are no text in the file-name
// encoding are marked (`unusable`): they could never be opened again by their
// text.
// Throws when the folder cannot be read; with `missingIsEmpty`, a folder that
// is not there holds nothing. Once `cancel` is set it stops at the next entry
// with what it has: a huge folder must not hold up a walk that is ending.
std::vector<FolderEntry> ReadFolder(const QString& folder, bool missingIsEmpty,
                                    const std::atomic<bool>* cancel = nullptr);

// The attribute word of `path` (see FileAttributes); -1 with `error` set when
// it cannot be read.
int AttributeWord(const QString& path, std::error_code& error);

// The code HasUnusableCharacters judges a character of a folder name by.
int NameCharacterCode(QChar c);

// False for a listed file name that the scan of files leaves out.
bool KeepsFileName(const QString& name);

// Whether the listed file `name` in `folder` (which ends in the separator) is
// hidden + archive and nothing else; nothing when the scan leaves it out.
std::optional<bool> IsHiddenArchive(const QString& folder, const QString& name, bool link);

// The failure for a path the platform could not read (AddFolder.cpp).
lw::report::Failure PathFailure(const QString& path, const std::error_code& error);

} // namespace lw::folders
