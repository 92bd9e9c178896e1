#pragma once

// The few file operations of the undo journal that differ between systems.

#include "output/OutputFolder.h"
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
    bool link = false;
    qint64 links = 1; // its names
    unsigned owner = 0;
    unsigned group = 0;
    qint64 accessed = 0;
    bool operator==(const Stamp&) const = default;
};

// The entry at `path` itself, a link not followed; none when nothing is
// there or it cannot be looked at.
std::optional<Stamp> StampOf(const QString& path);
// The same for the entry `name` of an open folder.
std::optional<Stamp> StampAt(const output::OutputFolder& folder, const QString& name);

// What undo does to the entries of an open folder, never following a link
// at `name`. 0, or the system's error.
int RemoveAt(const output::OutputFolder& folder, const QString& name);
// The entry `fromName` takes the name `toName` in `to`, in one step.
int RenameBetween(const output::OutputFolder& from, const QString& fromName,
                  const output::OutputFolder& to, const QString& toName);
int ReadLinkAt(const output::OutputFolder& folder, const QString& name, QByteArray& target);
int MakeLinkAt(const output::OutputFolder& folder, const QString& name, const QByteArray& target);
int SetModeAt(const output::OutputFolder& folder, const QString& name, unsigned mode);
// Of the entry itself, a link included.
int SetOwnerAt(const output::OutputFolder& folder, const QString& name, unsigned owner,
               unsigned group);
int SetTimesAt(const output::OutputFolder& folder, const QString& name, qint64 accessed,
               qint64 modified);

// An exclusive hold on an open file of the journal against other
// processes; false when another one holds it and `wait` is false, or the
// system refuses.
bool HoldFile(QFile& file, bool wait);

// None where `path` is a folder of this user's own that nobody else may
// write; otherwise why it cannot be trusted and how to mend it.
std::optional<report::Failure> UntrustedFolder(const QString& path);

// A second name `to` for the file at `path`, a link not followed. 0, or
// the system's error; `otherFileSystem` is set when only a copy can do.
int LinkFile(const QString& path, const QString& to, bool& otherFileSystem);

// Gives the file at `path` the permission bits `mode`; 0 or the error.
// Nothing to do where the system has no such bits.
int SetMode(const QString& path, unsigned mode);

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
