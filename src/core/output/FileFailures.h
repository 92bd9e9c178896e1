#pragma once

// The failures of the write path, each naming the path it concerns and the
// reason in the system's own words.

#include "report/ErrorReport.h"

#include <QString>

namespace lw::output {

// A failure of the system call behind `path`, from its errno value.
report::Failure SystemFailure(const QString& path, int error);
// "Not a regular file", for a pipe, a device or a socket.
report::Failure NotRegularFailure(const QString& path);
// The listed file was changed or replaced while it was processed.
report::Failure ChangedMeanwhile(const QString& path);
// A file the user may not replace stands at the output name.
report::Failure ReadOnlyFailure(const QString& path);

} // namespace lw::output
