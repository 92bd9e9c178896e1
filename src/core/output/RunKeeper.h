#pragma once

// What a run tells before each output takes its place, so that what stood
// there can be kept and the run taken back later (the undo journal). Each
// call comes before the step it names and throws report::Failure when what
// it must keep cannot be kept: the row then fails and nothing is replaced.

#include "output/NewFile.h"
#include "output/OutputFolder.h"

#include <QString>

#include <optional>

namespace lw::output {

// What a row's new file holds, as seen while it was written.
struct WrittenContent {
    qint64 size = 0;
    // None where part of it was copied inside the system, unseen.
    std::optional<quint64> hash;
    // The new file as the system knew it before it took its place; for the
    // listed file written over, that file as it will be.
    std::optional<NewFileStamp> made;
};

class RunKeeper {
public:
    virtual ~RunKeeper() = default;
    // A new file is about to be made under the temporary `name` in
    // `folder`, which is to be cleared away should the run be killed.
    virtual void beforeTemporaryName(const OutputFolder& folder, const QString& name) = 0;
    // The new file takes `name` in `folder`, where nothing stood.
    virtual void beforeNewName(const OutputFolder& folder, const QString& name,
                               const WrittenContent& content) = 0;
    // The new file replaces what stands at `name` (of kind `standing`),
    // passing through `temporaryName` in `folder` on its way.
    virtual void beforeReplace(const OutputFolder& folder, const QString& name,
                               OutputEntry::Kind standing, const WrittenContent& content,
                               const QString& temporaryName) = 0;
    // The listed file `listed` at `name` is about to be written over. The
    // path of a flushed copy of its old content that the keeper holds, or
    // empty where it keeps none.
    virtual QString beforeOverwrite(const OutputFolder& folder, const QString& name,
                                    const SourceFile& listed, const WrittenContent& content) = 0;
    // The row's file has taken its place.
    virtual void written(const OutputFolder& folder, const QString& name) = 0;
    // The run made the folder `path`, where none stood, to put results in.
    virtual void madeFolder(const QString& path) { Q_UNUSED(path); }
};

} // namespace lw::output
