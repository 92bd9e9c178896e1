#pragma once

// The per-user settings store: named text values under "Quorvane" /
// "Lineweft". Each write is flushed at once.

#include <QString>

namespace lw::settings {

inline const QString kKeyCombo1 = QStringLiteral("Combo1");
inline const QString kKeyTextbox = QStringLiteral("Textbox");
inline const QString kKeyText2 = QStringLiteral("Text2");
inline const QString kKeyOutputFolder = QStringLiteral("Output Folder");
inline const QString kKeyExtension = QStringLiteral("Extension");
inline const QString kKeyLastFolder = QStringLiteral("LastFolder");
inline const QString kKeyLastFolderDot = QStringLiteral("LastFolderDot");
inline const QString kKeySnapshot = QStringLiteral("Snapshot");
// The file list's menu choices, "1" when on: the lines only where they are
// missing, and the first line above everything.
inline const QString kKeyOnlyWhereMissing = QStringLiteral("Only Where Missing");
inline const QString kKeyAboveEverything = QStringLiteral("Above Everything");
// How X is matched: "1" or "0".
inline const QString kKeyMatchWords = QStringLiteral("Match Whole Words");
inline const QString kKeyMatchCase = QStringLiteral("Match Case");
// The undo journal's limits: the runs it keeps, and the bytes of old content.
inline const QString kKeyUndoRuns = QStringLiteral("Undo Runs");
inline const QString kKeyUndoBytes = QStringLiteral("Undo Bytes");
// Where results go: beside each listed file ("1"), or below the output
// folder at their path below the listed files' common folder ("1").
inline const QString kKeyBesideItsFile = QStringLiteral("Write Beside Its File");
inline const QString kKeyKeepSubFolders = QStringLiteral("Keep Sub-Folders");
// The folder "Add File(s)" last took files from.
inline const QString kKeyLastAddFolder = QStringLiteral("LastAddFolder");
// The window's place and size on the screen: "x y width height".
inline const QString kKeyWindowPlace = QStringLiteral("Window Place");

// The stored text, or `defaultText` when the key was never written. Throws
// lw::report::Failure when the store cannot be read.
QString ReadSetting(const QString& key, const QString& defaultText);
// Creates or overwrites the key and flushes the store. Throws lw::report::Failure when
// the store cannot be written.
void WriteSetting(const QString& key, const QString& value);

} // namespace lw::settings
