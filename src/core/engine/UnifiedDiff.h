#pragma once

// The changes an operation makes to one file, as a unified diff with three
// lines of context. It follows the operation's insertions and reads the lines
// around them from the listed file again, so that what it holds does not
// grow with the file: finished hunks wait in a temporary file until the
// operation's outcome is known.

#include "engine/AddRemove.h"
#include "engine/Output.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QIODevice;

namespace lw::engine {

inline const QString kNoNewlineNote = QStringLiteral("\\ No newline at end of file");

class UnifiedDiff final : public InsertionObserver {
public:
    // `limit`: the insertions shown at the most, 0 for all. `colour`: git's
    // colours for a terminal.
    explicit UnifiedDiff(const lw::output::SourceFile& source, qint64 limit = 0,
                         bool colour = false);
    ~UnifiedDiff() override;

    void examined(bool utf16, bool bigEndian) override;
    void inserted(qint64 offset, const char* data, qsizetype size) override;
    void restart() override;

    // Writes what the operation did to `out`: the header and the hunks for a
    // changed file, one line for a binary file left alone, nothing otherwise.
    // Throws report::Failure when the listed file cannot be read again or
    // the diff cannot be kept.
    void finish(const Outcome& outcome, const QString& sourceName, const QString& outputName,
                QIODevice& out);
    // The insertions shown (fewer than made when the limit cut them).
    qint64 shown() const { return shown_; }

private:
    struct Region {
        qint64 from = 0; // whole lines of the listed file that the insertions change
        qint64 to = 0;
        qint64 line = 0; // the first one's, from 0
        qint64 contextFrom = 0;
        qint64 contextLine = 0;
        std::vector<std::pair<qint64, QByteArray>> insertions;
    };
    class Sink;

    qint64 lineEnd(qint64 from, bool* newline);
    void copy(qint64 from, qint64 to, Sink& sink);
    qsizetype read(qint64 from, qint64 to, char* into);
    std::vector<QByteArray> splitLines(const QByteArray& bytes) const;
    void emitRegion(Region& region);
    void closeHunk();
    void write(QIODevice& device, const QByteArray& bytes);
    QIODevice& spool(std::unique_ptr<QTemporaryFile>& file);

    const lw::output::SourceFile& source_;
    const qint64 limit_;
    const bool colour_;
    bool utf16_ = false;
    bool bigEndian_ = false;
    qint64 shown_ = 0;
    // The line the last insertion fell in, and the starts of the three before it.
    qint64 scanFrom_ = 0;
    qint64 scanLine_ = 0;
    std::vector<qint64> before_;
    std::optional<Region> pending_;
    // The hunk being made and how far the diff has shown the file.
    bool hunkOpen_ = false;
    qint64 hunkOld_ = 0, hunkNew_ = 0, oldLines_ = 0, newLines_ = 0, delta_ = 0;
    qint64 shownTo_ = 0, shownLine_ = 0;
    std::unique_ptr<QTemporaryFile> hunk_;
    std::unique_ptr<QTemporaryFile> done_;
    // The last block read from the listed file.
    QByteArray block_;
    qint64 blockAt_ = -1;
};

} // namespace lw::engine
