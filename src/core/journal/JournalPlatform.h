#pragma once

// The few file operations of the undo journal that differ between systems.

#include "report/ErrorReport.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

namespace lw::journal {

// What the system says of a file, enough to tell that it was not touched:
// which file it is, its size and when its content and its entry last
// changed (nanoseconds).
struct Stamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    bool regular = false;
    unsigned mode = 0; // the permission bits
    bool operator==(const Stamp&) const = default;
};

// The entry at `path` itself, a link not followed; none when nothing is
// there or it cannot be looked at.
std::optional<Stamp> StampOf(const QString& path);

// A second name `to` for the file at `path`, a link not followed. 0, or
// the system's error; `otherFileSystem` is set when only a copy can do.
int LinkFile(const QString& path, const QString& to, bool& otherFileSystem);

// Gives the file at `path` the permission bits `mode`; 0 or the error.
// Nothing to do where the system has no such bits.
int SetMode(const QString& path, unsigned mode);

// `from` takes the name `to` on the same file system; 0 or the error.
int MoveFile(const QString& from, const QString& to);

// What the file `file` (open) holds is on disk. 0 or the error.
int SyncFile(QFile& file);

// A folder only this user may enter, made where it is missing; with
// `mustBeNew`, one that is there already is the error (EEXIST, or Windows'
// ERROR_ALREADY_EXISTS). 0 or the error.
int MakePrivateFolder(const QString& path, bool mustBeNew = false);

// The failure of an operation above on `path`, from its error.
report::Failure FailureOf(const QString& path, int error);

// A path as the bytes the system knows it by, and back, losing nothing.
QByteArray PathBytes(const QString& path);
QString PathFromBytes(const QByteArray& bytes);

} // namespace lw::journal
