#pragma once

// The output folder, held open while files are put into it, and what stands
// at a name in it.

#include "output/SourceFile.h"

#include <QString>

#include <cstdint>

namespace lw::output {

class OutputFolder {
public:
    // Throws report::Failure when `path` names no folder that can be opened.
    explicit OutputFolder(const QString& path);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const QString& path() const { return path_; }
    FileIdentity identity() const { return identity_; }
    // Everything written into this folder's file system reaches the disk.
    void flushFileSystem() const;
    // Throws the failure that creating a file in the folder would meet, when
    // this user may not.
    void checkWritable(const QString& shownPath) const;

    // False once the folder's file system was found to make no file without
    // a name; new files then get a short temporary name.
    bool namelessFiles() const { return namelessFiles_; }
    void noteNoNamelessFiles() const { namelessFiles_ = false; }

    // The system's handle of the open folder (a descriptor), or -1 where
    // the platform keeps none.
    std::intptr_t handle() const { return handle_; }

private:
    QString path_;
    FileIdentity identity_;
    std::intptr_t handle_ = -1;
    mutable bool namelessFiles_ = true;
};

// What stands at a name in the output folder. A link is looked at itself,
// never followed.
struct OutputEntry {
    enum class Kind { Missing, File, Link, Folder, Other };
    Kind kind = Kind::Missing;
    FileIdentity identity;
    // A file that the user may replace: its owner-write bit is set and the
    // system lets this user write it.
    bool mayReplace = true;
};
OutputEntry ExamineOutputEntry(const OutputFolder& folder, const QString& name);

// Makes the folder `path` with the permission bits of the folder `like`
// (where it can be looked at; else as the system makes folders), less the
// file-creation mask. 0, or the system's error.
int MakeFolderLike(const QString& path, const QString& like);

// True when `sourcePath`'s own folder is `folder` (the same folder on disk,
// however either is spelled).
bool IsFolderOf(const QString& sourcePath, const OutputFolder& folder);

} // namespace lw::output
