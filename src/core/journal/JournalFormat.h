#pragma once

// The files of a run's folder in the journal and how their lines are
// written, shared by the run that writes them and the undo that reads them.
//
// "rows": one line per fact, each starting with its row's number:
//   N new|kept|lost|over|link OLDSIZE OLDMODE SIZE HASH PATH   the row itself
//   N dir DEVICE INODE                    the folder the output is in
//   N made DEVICE INODE SIZE MODIFIED MODE   the new file before its name
//   N old DEVICE INODE OWNER GROUP ACCESSED MODIFIED LINKS   what stood there
//   N target LINKTEXT                     the link that stood there
//   N tmp DEVICE INODE PATH               a temporary name of the run's
//   N stamp DEVICE INODE SIZE MODIFIED CHANGED   the new file in its place
//   N done                                written over to the end
//   N unreached                           never put in place (a kill)
// "undo": what undo did, row by row: "N begin", "N tmp ...", "N STATUS".

#include "journal/Journal.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace lw::journal::format {

inline const QString kRunFile = QStringLiteral("run");
inline const QString kRowsFile = QStringLiteral("rows");
inline const QString kUndoneFile = QStringLiteral("undone");
inline const QString kLeftFile = QStringLiteral("left");
inline const QString kUndoFile = QStringLiteral("undo");
// An undo at work, or killed at work, on the run.
inline const QString kUndoingFile = QStringLiteral("undoing");
// The counts of a run that ended, so that listing the runs need not read
// every row; a run ended by a kill has none until it is made good.
inline const QString kCountsFile = QStringLiteral("counts");

QString InFolder(const QString& folder, const QString& name);
// The folder (with its closing "/") and the name of a path the journal
// keeps: always in Qt's form, "/" between its parts on every system.
QString FolderPart(const QString& path);
QString NamePart(const QString& path);
// A field's bytes: a blank, a line break, a control byte or "%" as "%" and
// two hex digits, every other byte as it is.
void AppendEscaped(QByteArray& line, const QByteArray& bytes);
void AppendNumber(QByteArray& line, qint64 value);
void AppendUnsigned(QByteArray& line, quint64 value, int base = 10);
qint64 Number(const QByteArray& text);
// "N KIND DEVICE INODE PATH": a place of the run's own ("tmp", "mkdir"),
// known by the folder or file identity beside its path.
void AppendPlace(QByteArray& lines, int row, const char* kind, const output::FileIdentity& identity,
                 const QString& path);
// The same line read back, split at its blanks; none when it is no such line.
std::optional<TemporaryEntry> PlaceFrom(const QList<QByteArray>& fields);

} // namespace lw::journal::format
