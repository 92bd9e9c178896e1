/*
 * Builds the write path's failures as report::Failure values, each with a code, the path and a
 * reason, the fixed reasons translated in the lw::output context.
 */
#include "output/FileFailures.h"

#include <cstring>

#include <QCoreApplication>

namespace lw::output {

using report::Failure;

Failure SystemFailure(const QString& path, int error) {
    // The code is mapped from the errno value; strerror's text is decoded from the local 8-bit
    // encoding.
    return Failure(report::CodeForErrno(error), path, QString::fromLocal8Bit(std::strerror(error)));
}

Failure NotRegularFailure(const QString& path) {
    return Failure(report::kErrPathFileAccess, path,
                   QCoreApplication::translate("lw::output", "Not a regular file"));
}

Failure ChangedMeanwhile(const QString& path) {
    return Failure(report::kErrPathFileAccess, path,
                   QCoreApplication::translate(
                       "lw::output", "The file was changed or replaced while it was processed; it "
                                     "was left as it was"));
}

Failure ReadOnlyFailure(const QString& path) {
    return Failure(
        report::kErrPermissionDenied, path,
        QCoreApplication::translate("lw::output", "Permission denied (the file is read-only)"));
}

} // namespace lw::output
