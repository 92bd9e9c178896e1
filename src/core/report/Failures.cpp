/*
 * Maps a system error to one of the program's failure codes: errno values go through a fixed
 * table, and an error of any other category counts as internal.
 */
#include "report/Failures.h"

#include <cerrno>

namespace lw::report {

int CodeForErrno(int value) {
    switch (value) {
    case ENOENT:
        return kErrFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return kErrPermissionDenied;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return kErrPathNotFound;
    case ENOMEM:
        return kErrOutOfMemory;
    case EIO:
        return kErrDeviceIO;
    default:
        return kErrPathFileAccess;
    }
}

int CodeForSystemError(const std::error_code& error) {
    // The generic condition gives an errno value for errors of both categories.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return CodeForErrno(error.default_error_condition().value());
    return kErrInternal;
}

} // namespace lw::report
