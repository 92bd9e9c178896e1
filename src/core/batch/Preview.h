#pragma once

// The window's preview of one row: what the run would make of it, shown from
// the row's unified diff as numbered lines, the inserted ones marked.

#include "batch/BatchRun.h"

#include <QByteArray>
#include <QString>

namespace lw::batch {

// The insertions a file's preview shows at the most.
inline constexpr qint64 kPreviewLimit = 1000;

struct RowPreview {
    // The row's line of the run's details (status, insertions, encoding, line
    // break), and a note when the preview leaves insertions out.
    QString heading;
    // Each line of the diff with its number before and after: "+" marks an
    // inserted line, "-" a line the insertions split.
    QString text;
};

// `diff` is the row's UnifiedDiff, cut after `kPreviewLimit` insertions.
RowPreview PreviewOfRow(const RowResult& result, bool usesX, const QByteArray& diff);

} // namespace lw::batch
