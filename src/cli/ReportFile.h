#pragma once

// Where --report FILE writes. A regular file, or a name where nothing stands,
// is written whole or not at all: the report goes into a new file that takes
// the name once it is complete. Anything else (a device such as /dev/null, a
// pipe, a terminal, /dev/fd/N, /dev/stdout) is opened and written as it is,
// and never replaced or removed.

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace lw::cli {

// Why a file could not be opened, read or written, as Qt has it, for a line
// that goes on after it: without the closing full stop of Windows' messages.
QString FileErrorReason(const QFileDevice& file);
// "PATH: REASON", the path as the system has it, as every failing file is
// named.
QString PathAndReason(const QString& path, const QString& reason);

class ReportFile {
public:
    // False, with the system's reason in `error`, when it cannot be opened.
    bool open(const QString& path, QString& error);
    QIODevice* device() const;
    // The report is complete: a whole file takes its name. False, with the
    // reason in `error`, when that fails.
    bool finish(QString& error);

private:
    std::unique_ptr<QSaveFile> whole_;
    std::unique_ptr<QFile> asItIs_;
};

// True when `path` leads to something that is written as it is rather than
// replaced; `target` is the file a link to a regular file leads to.
bool WrittenAsItIs(const QString& path, QString& target);

// Opens `path` for writing as it is: never truncated, a file behind a
// descriptor appended to. False with the system's reason in `error`.
bool OpenAsItIs(QFile& file, const QString& path, QString& error);

} // namespace lw::cli
