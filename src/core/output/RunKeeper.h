#pragma once

// What a run tells before each output takes its place, so that what stood
// there can be kept and the run taken back later (the undo journal). Each
// call comes before the step it names and throws report::Failure when what
// it must keep cannot be kept: the row then fails and nothing is replaced.

#include "output/OutputFolder.h"

#include <QString>

#include <optional>

namespace lw::output {

// What a row's new file holds, as seen while it was written.
struct WrittenContent {
    qint64 size = 0;
    // None where part of it was copied inside the system, unseen.
    std::optional<quint64> hash;
};

class RunKeeper {
public:
    virtual ~RunKeeper() = default;
    // The new file takes `name` in `folder`, where nothing stood.
    virtual void beforeNewName(const OutputFolder& folder, const QString& name,
                               const WrittenContent& content) = 0;
    // The new file replaces what stands at `name` (of kind `standing`).
    virtual void beforeReplace(const OutputFolder& folder, const QString& name,
                               OutputEntry::Kind standing, const WrittenContent& content) = 0;
    // The listed file at `name` is about to be written over; `backupName`
    // in `folder` holds its old content, on disk. True when the keeper took
    // that file away from there.
    virtual bool beforeOverwrite(const OutputFolder& folder, const QString& name,
                                 const QString& backupName, const WrittenContent& content) = 0;
    // The row's file has taken its place; told only for content without a
    // hash, whose file is then known by what the system says of it.
    virtual void written(const OutputFolder& folder, const QString& name) = 0;
};

} // namespace lw::output
