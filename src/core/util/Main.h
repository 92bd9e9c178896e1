#pragma once

// Path and file routines shared by several subsystems. Paths are native:
// "/" on Linux, "\" on Windows. The pure text routines take the path style
// as a parameter so that both forms can be tested on either platform.

#include "report/ErrorReport.h"

#include <QString>
#include <QStringList>

#include <filesystem>

namespace Main {

enum class PathStyle { Windows, Posix };
#ifdef Q_OS_WIN
inline constexpr PathStyle kNativeStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativeStyle = PathStyle::Posix;
#endif

QChar Separator(PathStyle style = kNativeStyle);

QString GetFileNameFromPath(const QString& path, PathStyle style = kNativeStyle);
QString GetFolderFromPath(const QString& path, PathStyle style = kNativeStyle);
// Collapses doubled separators of the platform (the name is the Windows one).
QString NormalizeBackslashes(const QString& path, PathStyle style = kNativeStyle);

// The path as the standard library's file system calls take it.
std::filesystem::path FsPath(const QString& path);

// A failure that names `path` in the platform's words (`why`) with the code
// its cause deserves; `writing` says whether the file was to be created or
// replaced rather than read.
lw::Failure FileFailure(const QString& path, const QString& why, bool writing);

bool IsExistingFile(const QString& path);
bool IsExistingFolder(const QString& path);

// True when both paths name the same existing file, however spelled.
bool IsSameFile(const QString& a, const QString& b);

// Copies source over target (created or replaced whole, through a temporary
// file beside it). A target ending in a separator names a folder and the copy
// keeps the source's name. Copying a file onto itself changes nothing; a
// read-only target is refused. Throws lw::Failure naming the file when the
// copy cannot be made.
void CopyFileOrFail(const QString& source, const QString& target);

} // namespace Main
