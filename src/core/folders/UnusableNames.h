#pragma once

// Names that a folder scan met but cannot list: their bytes are no text in
// the system's file-name coding (not valid UTF-8 on Linux), so no file could
// be opened again by the text of its name. A scan never leaves one out
// silently: while an UnusableNames is in scope it collects their paths, in a
// readable form, for its caller to report.

#include "report/ErrorReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lw::folders {

class UnusableNames {
public:
    UnusableNames();
    ~UnusableNames();
    UnusableNames(const UnusableNames&) = delete;
    UnusableNames& operator=(const UnusableNames&) = delete;

    // The paths met, each once, in the order met.
    const QStringList& paths() const { return paths_; }

    // Called by the listing: `name` in `folder` cannot be used. Ignored when
    // no scan collects.
    static void Note(const QString& folder, const QByteArray& name);
    // Paths another scan collected, in readable form (a scan on a worker
    // thread hands its paths to the collector of the thread that waits for
    // it). Ignored when no scan collects.
    static void NoteReadable(const QStringList& readablePaths);

private:
    UnusableNames* previous_;
    QStringList paths_;
};

// The report of one such name: "PATH: The name is not valid UTF-8 ...".
report::Failure UnusableNameFailure(const QString& readablePath);

} // namespace lw::folders
