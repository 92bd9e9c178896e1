#pragma once

// Where one row of a run puts its result: a new file in the output folder
// that takes the output name when complete, the listed file itself changed
// in place, or nothing at all when the run only tells what it would do.

#include "engine/Output.h"
#include "output/OutputFolder.h"
#include "output/RunKeeper.h"
#include "output/SourceFile.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace lw::output {

// What one run writes into: its output folders, each opened once and flushed
// to the disk at the end of the run, and what the run must not write over.
// Within one run an output name is written at most once, and never onto a
// listed file other than the row's own: two listed files with the same name
// would otherwise leave one result, or replace a listed file with another's.
class RunOutputs {
public:
    const OutputFolder& open(const QString& path);
    // Makes the folders that lead from `outputRoot` down to `folder`, where
    // they are missing, each with the permission bits of the folder at the
    // same place above `sourceFolder` (less the file-creation mask).
    void makeFolders(const QString& folder, const QString& sourceFolder, const QString& outputRoot);
    // One flush per file system; none when nothing was written.
    void flush() const;

    // Told before each output takes its place; none: nothing is kept.
    void setKeeper(RunKeeper* keeper) { keeper_ = keeper; }
    RunKeeper* keeper() const { return keeper_; }

    // A file of the run's list; one that cannot be looked at is skipped.
    // The files are looked at once something first stands at an output
    // name (lookAtListed), not before: a run into an empty folder, the
    // common case, never needs them.
    void addListed(const QString& path) { listedPaths_ << path; }
    void lookAtListed();

    // The listed file that `entry` is, when it is one; null otherwise.
    // Only after lookAtListed().
    const QString* listedAt(const OutputEntry& entry) const;
    // The listed file whose result was written under `name` in `folder`
    // (or, after a real write, as the file `entry` is); null when none.
    const QString* writtenAt(const OutputFolder& folder, const QString& name,
                             const OutputEntry& entry) const;
    // The result of `source` now stands under `name` in `folder`, as the
    // file `identity` (none in a dry run).
    void noteWritten(const OutputFolder& folder, const QString& name, const QString& source,
                     const std::optional<FileIdentity>& identity);

private:
    struct IdentityLess {
        bool operator()(const FileIdentity& a, const FileIdentity& b) const {
            return a.device != b.device ? a.device < b.device : a.inode < b.inode;
        }
    };
    std::map<QString, std::unique_ptr<OutputFolder>> byPath_;
    QStringList listedPaths_; // not looked at yet
    std::map<FileIdentity, QString, IdentityLess> listed_;
    std::map<std::pair<quint64, quint64>, std::map<QString, QString>> writtenNames_;
    std::map<FileIdentity, QString, IdentityLess> writtenFiles_;
    RunKeeper* keeper_ = nullptr;
};

struct Row {
    std::unique_ptr<SourceFile> source;
    std::unique_ptr<engine::Output> output;
};

// Opens the listed file and prepares its output at `outputPath`. What stands
// at the output name decides (PlanWrite): a row that would be refused in any
// case throws here, before the file is read, and so does a row whose result
// would replace another row's result or another listed file. A dry run
// writes nothing but refuses what a real run would.
Row OpenRow(const QString& sourcePath, const QString& outputPath, RunOutputs& outputs, bool dryRun);
// The same for the listed file, opened already.
Row OpenRow(std::unique_ptr<SourceFile> source, const QString& sourcePath,
            const QString& outputPath, RunOutputs& outputs, bool dryRun);

// The listed file as it is, where no operation ran.
void WriteCopy(Row& row);

// Where the operation failed after the listed file was read, the output is
// its plain copy, as a run that copies first and then changes the copy would
// leave it. Nothing more is said if even that cannot be written: the failure
// of the row was reported.
void WritePlainCopy(Row& row);

} // namespace lw::output
