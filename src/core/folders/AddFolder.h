#pragma once

// Folder scanning: the breadth-first walk of sub-folders and the listing of
// one folder's files.

#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

namespace lw::folders {

// Attribute bits, as Windows names them.
inline constexpr int kAttrReadOnly = 1;
inline constexpr int kAttrHidden = 2;
inline constexpr int kAttrSystem = 4;
inline constexpr int kAttrDirectory = 16;
inline constexpr int kAttrArchive = 32;
inline constexpr int kAttrReparsePoint = 1024;

// The attribute word of a file or folder; -1 when it cannot be read. On Linux
// it is built from the file system: directory or archive, read-only when the
// owner may not write, hidden for a name beginning with ".", system for a
// hidden folder, reparse point for a symbolic link (the link's own word).
int FileAttributes(const QString& path);
// True for the root of a drive or share ("/" on Linux).
bool IsDriveRoot(const QString& path);

// True when a folder name holds a control character, one from 127 to 159 or
// "?" (on Windows: judged by the ANSI code page, unrepresentable counting as
// "?").
bool HasUnusableCharacters(const QString& name);

// Extends `folders` (paths ending in the separator) in place with every
// accepted sub-folder, breadth first, and removes the entries that cannot be
// listed; no report for those. Hidden system folders are left out, and so is
// a folder whose real location the list already holds (link loops end). A
// link to a folder inside the walked tree is not followed; one to a folder
// outside it is, once.
//
// Once `cancel` is set (from any thread) the walk ends at the next entry it
// looks at, and `folders` is then incomplete.
void GetSubDirectories2016(QStringList& folders, bool recurse,
                           const std::atomic<bool>* cancel = nullptr);

// True once `cancel` is set; false without one.
inline bool CancelSet(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

// File names of one folder, 1-based: when nothing matched it holds one empty
// name at index 0 (upper bound 0), so a walk from 1 to upperBound() visits
// nothing.
struct FileNameArray {
    int lowerBound = 0;
    QStringList items{QString()};
    // Per name, as the listing found it: the file is hidden + archive and
    // nothing else (attribute word 34), which the folder scans leave out.
    std::vector<bool> hiddenArchive{false};

    int upperBound() const { return lowerBound + int(items.size()) - 1; }
    const QString& operator[](int i) const { return items[i - lowerBound]; }
    bool isHiddenArchive(int i) const { return hiddenArchive[size_t(i - lowerBound)]; }
};

// `pattern` is "*.*" or "*." + an extension as typed. Each entry is looked
// at once, by the type the listing gives where it gives one. Once `cancel` is
// set the result is incomplete.
FileNameArray GetFilesInFolder(const QString& folder, const QString& pattern,
                               const std::atomic<bool>* cancel = nullptr);

} // namespace lw::folders
