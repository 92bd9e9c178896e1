#pragma once

// The one new file of a row: written in full, then given the output name in
// one step, so that the name shows either what it showed before or the whole
// new content. Until then the file has no name where the system allows it
// (and a short one of fixed length, ".lw" and ten letters or digits, where it
// does not); dropped unnamed, it is removed. Which way it takes its place is
// the row's WritePlan.

#include "output/OutputFolder.h"
#include "output/SourceFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace lw::output {

// What the system says of a new file before it takes its name: enough to
// know it again later as the file a run wrote.
struct NewFileStamp {
    FileIdentity identity;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    unsigned mode = 0;   // the permission bits
};

class NewFile {
public:
    // The system applies the file-creation mask to `permissions`. Throws
    // report::Failure naming `shownPath`, as every member does. Where the
    // file must have a name while it is written, `beforeTemporaryName` is
    // told each name before a file takes it, so that the name can be
    // cleared away by someone who knows it should the process be killed.
    NewFile(const OutputFolder& folder, const QString& shownPath, unsigned permissions,
            const std::function<void(const QString& name)>& beforeTemporaryName = {});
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
    // Which file it is; none when the system will not say.
    std::optional<FileIdentity> identity() const;
    // True when the file has a short temporary name rather than none.
    bool hasTemporaryName() const { return !tempName_.isEmpty(); }
    // What the system says of the file now; none when it will not say.
    std::optional<NewFileStamp> stamp() const;
    // The temporary name that replace() passes the file through (fixed from
    // now on), or that it has already.
    QString temporaryNameForReplace();

    void setPermissions(unsigned mode);
    // False when this user may not give the file that owner.
    bool setOwner(unsigned owner, unsigned group);
    // Nanoseconds; the file's times once it takes its name.
    void setTimes(qint64 accessed, qint64 modified);

    // Nothing stood at `name`: the file takes it.
    void takeNewName(const QString& name);
    // A file or a link stands at `name`: the file takes its place in one
    // step; a link is replaced, never followed.
    void replace(const QString& name);

    // For the listed file itself, changed in place. Gives the new file the
    // listed file's owner and group; false when this user cannot.
    bool takeOwnerOf(const SourceFile& source);
    // Replaces the listed file in one step, with its permission bits, once
    // the new content is on disk.
    void replaceInPlace(const QString& name, const SourceFile& source);
    // Writes the new content over the listed file, which keeps every hard
    // link and its owner. Its old content must be on disk first:
    // `keepOldContent` is asked for a flushed copy kept elsewhere (its path;
    // empty where it keeps none), and where there is none a copy is made
    // beside the file until the new content is on disk. The old content is
    // put back if writing fails, and kept beside it if even that fails.
    void overwrite(const QString& name, const SourceFile& source,
                   const std::function<QString()>& keepOldContent = {});

private:
    const OutputFolder& folder_;
    QString shownPath_;
    qint64 size_ = 0;
    bool committed_ = false;
    std::intptr_t handle_ = -1;
    QByteArray tempName_; // empty while the file has no name
    QByteArray linkName_; // the name replace() passes an unnamed file through
    std::function<void(const QString&)> beforeTemporaryName_;
};

// Writes the bytes of `content` over the file at `name` in `folder`, which
// must be the file `identity`, a link not followed: it keeps its hard links
// and owner. Holds the file against other runs while it writes. Not safe
// from a kill on its own: the caller keeps `content` until it is done.
void WriteOver(const OutputFolder& folder, const QString& name, const FileIdentity& identity,
               const SourceFile& content, const QString& shownPath);

} // namespace lw::output
