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

class NewFile {
public:
    // The system applies the file-creation mask to `permissions`. Throws
    // report::Failure naming `shownPath`, as every member does.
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
    // Which file it is; none when the system will not say.
    std::optional<FileIdentity> identity() const;
    // True when the file has a short temporary name rather than none.
    bool hasTemporaryName() const { return !tempName_.isEmpty(); }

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
    // link and its owner, with a flushed copy of the old content beside it
    // until the new one is on disk; the old content is put back if writing
    // fails, and kept beside it if even that fails. `keepBackup` is told the
    // backup's name in the folder before the listed file is touched; true
    // when it took the backup away, which then stays where it was taken.
    void overwrite(const QString& name, const SourceFile& source,
                   const std::function<bool(const QString& backupName)>& keepBackup = {});

private:
    const OutputFolder& folder_;
    QString shownPath_;
    qint64 size_ = 0;
    bool committed_ = false;
    std::intptr_t handle_ = -1;
    QByteArray tempName_; // empty while the file has no name
};

} // namespace lw::output
