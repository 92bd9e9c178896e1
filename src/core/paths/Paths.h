#pragma once

// Path and file routines shared by several subsystems. Paths are native:
// "/" on Linux, "\" on Windows. The pure text routines take the path style
// as a parameter so that both forms can be tested on either platform.

#include "report/ErrorReport.h"

#include <QString>
#include <QStringList>

#include <filesystem>

namespace lw::paths {

enum class PathStyle { Windows, Posix };
// The style of the platform built for (Paths_posix.cpp, Paths_win.cpp).
extern const PathStyle kNativeStyle;

QChar Separator(PathStyle style = kNativeStyle);

QString GetFileNameFromPath(const QString& path, PathStyle style = kNativeStyle);
QString GetFolderFromPath(const QString& path, PathStyle style = kNativeStyle);
// Collapses doubled separators of the platform (the name is the Windows one).
QString NormalizeBackslashes(const QString& path, PathStyle style = kNativeStyle);

// The path as the standard library's file system calls take it.
std::filesystem::path FsPath(const QString& path);
// The path as the system's own file calls take it: on Windows with
// backslashes, and in the "\\?\" form where the plain form cannot hold it
// (260 characters and more, a UNC path too); on Linux as it is.
std::filesystem::path SystemPath(const QString& path);

// A file name's bytes as text a person can read: valid UTF-8 as it is, any
// other byte as "\xNN".
QString ReadableName(const QByteArray& bytes);

// The readable form of a name whose text is only a look-alike of its bytes
// (`bytes` are not valid UTF-8 on Linux, so no file can be opened by `text`),
// or the empty text when the name is usable. Windows hands a program its
// names as UTF-16: none is unusable there.
QString UnusableName(const QString& text, const QByteArray& bytes);

// True when a file or a folder exists at `path`; never fails.
bool PathExists(const QString& path);
bool IsExistingFile(const QString& path);
bool IsExistingFolder(const QString& path);

} // namespace lw::paths
