#pragma once

// The small platform layer under the batch run: a listed file opened once for
// reading, the output folder held open, and the one new file per row that
// takes the output name in a single step. Every failure is an lw::report::Failure
// that names the path and the system's own reason.

#include "report/ErrorReport.h"

#include <QString>

#include <memory>

namespace lw::output {

// Which file a path leads to, however it is spelled.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A failure of the system call behind `path`: "path: reason", with the code
// the error deserves.
lw::report::Failure SystemFailure(const QString& path, int error);
// "path: Not a regular file", for a pipe, a device or a socket.
lw::report::Failure NotRegularFailure(const QString& path);

// A regular file opened for reading. Anything else (a folder, a pipe, a
// device, a socket) is refused before it is read, so that nothing blocks.
class SourceFile {
public:
    // Throws lw::report::Failure when `path` cannot be opened or is no regular file.
    explicit SourceFile(const QString& path);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    const QString& path() const { return path_; }
    qint64 size() const { return size_; }
    FileIdentity identity() const { return identity_; }
    // The permission bits (rwx for owner, group and others).
    unsigned permissions() const { return permissions_; }
    // The number of names (hard links) the file has.
    qint64 links() const { return links_; }

    // Up to `max` bytes from `offset`; 0 at the end. Throws lw::report::Failure.
    qsizetype readAt(qint64 offset, char* into, qsizetype max) const;

#ifdef Q_OS_WIN
    void* handle() const {
        return handle_;
    }
#else
    int descriptor() const {
        return fd_;
    }
#endif

private:
    QString path_;
    qint64 size_ = 0;
    FileIdentity identity_;
    unsigned permissions_ = 0;
    qint64 links_ = 1;
    unsigned owner_ = 0;
    unsigned group_ = 0;
    friend class NewFile;
#ifdef Q_OS_WIN
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// The output folder, held open while files are put into it.
class OutputFolder {
public:
    // Throws lw::report::Failure when `path` names no folder that can be opened.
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

#ifdef Q_OS_WIN
    QString nativePath() const;
#else
    int descriptor() const {
        return fd_;
    }
#endif

private:
    QString path_;
    FileIdentity identity_;
#ifndef Q_OS_WIN
    int fd_ = -1;
#endif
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

// True when `sourcePath`'s own folder is `folder` (the same folder on disk,
// however either is spelled).
bool IsFolderOf(const QString& sourcePath, const OutputFolder& folder);

// The one new file of a row: written in full, then given the output name in
// one step, so that the name shows either what it showed before or the whole
// new content. Until then the file has no name where the system allows it
// (and a short one of fixed length where it does not); dropped unnamed, it
// is removed. The system applies the file-creation mask to `permissions`.
// Throws lw::report::Failure naming `shownPath`.
class NewFile {
public:
    NewFile(const OutputFolder& folder, const QString& shownPath, unsigned permissions);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    void write(const char* data, qsizetype size);
    // Copies `length` bytes of `source` from `offset`, inside the system
    // where it can.
    void copyFrom(const SourceFile& source, qint64 offset, qint64 length);
    // Back to empty, for writing afresh.
    void restart();
    qint64 size() const { return size_; }

    // Gives the file its name in the folder: whatever stood there (a file,
    // a link) is replaced, never followed.
    void commit(const QString& name);

    // For the listed file itself, changed in place: the new content keeps
    // the file's owner, group, permission bits and every hard link. A file
    // with one name whose owner this user can give is replaced in one step
    // after the new content is on disk; any other is written over, with a
    // flushed copy of the old content beside it until the new one is on
    // disk (and put back if writing fails).
    void commitInPlace(const QString& name, const SourceFile& source);

private:
    void linkAs(const QString& name);
    void overwrite(const QString& name, const SourceFile& source);

    const OutputFolder& folder_;
    QString shownPath_;
    qint64 size_ = 0;
    bool committed_ = false;
#ifdef Q_OS_WIN
    std::unique_ptr<class QSaveFile> file_;
#else
    int fd_ = -1;
    QByteArray tempName_; // empty while the file has no name
#endif
};

} // namespace lw::output
