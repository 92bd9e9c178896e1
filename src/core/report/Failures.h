#pragma once

// Every failure code the program raises, and the one mapping from a system
// error to a code. The numbers are those users of the Windows version know
// from its reports; only the dialog-buffer code and the two codes of a
// refused folder listing are ever looked at by the program itself.

#include <system_error>

namespace lw::report {

inline constexpr int kErrInvalidArgument = 5;    // "Invalid procedure call or argument"
inline constexpr int kErrOverflow = 6;           // a count past its 16-bit range
inline constexpr int kErrOutOfMemory = 7;        // "Out of memory"
inline constexpr int kErrDivisionByZero = 11;    // "Division by zero"
inline constexpr int kErrInternal = 51;          // anything without a code of its own
inline constexpr int kErrFileNotFound = 53;      // "File not found"
inline constexpr int kErrDeviceIO = 57;          // "Device I/O error"
inline constexpr int kErrPermissionDenied = 70;  // "Permission denied"
inline constexpr int kErrPathFileAccess = 75;    // "Path/File access error"
inline constexpr int kErrPathNotFound = 76;      // "Path not found"
inline constexpr int kErrInvalidProperty = 380;  // "Invalid property value"
inline constexpr int kErrBufferTooSmall = 20476; // the open-file dialog's buffer overflowed

// The code for a system error (errno on Linux, the system category on
// Windows).
int CodeForSystemError(const std::error_code& error);
int CodeForErrno(int value);

} // namespace lw::report
