#pragma once

// Where one row of a run puts its result: a new file in the output folder
// that takes the output name when complete, the listed file itself changed
// in place, or nothing at all when the run only tells what it would do.

#include "engine/Output.h"
#include "output/OutputFolder.h"
#include "output/SourceFile.h"

#include <QString>

#include <map>
#include <memory>

namespace lw::output {

// The output folders of one run, each opened once, and flushed to the disk
// at the end of the run.
class OutputFolders {
public:
    const OutputFolder& open(const QString& path);
    // One flush per file system.
    void flush() const;

private:
    std::map<QString, std::unique_ptr<OutputFolder>> byPath_;
};

struct Row {
    std::unique_ptr<SourceFile> source;
    std::unique_ptr<engine::Output> output;
};

// Opens the listed file and prepares its output at `outputPath`. What stands
// at the output name decides (PlanWrite): a row that would be refused in any
// case throws here, before the file is read. A dry run writes nothing but
// refuses what a real run would.
Row OpenRow(const QString& sourcePath, const QString& outputPath, OutputFolders& folders,
            bool dryRun);

// The listed file as it is, where no operation ran.
void WriteCopy(Row& row);

// Where the operation failed after the listed file was read, the output is
// its plain copy, as a run that copies first and then changes the copy would
// leave it. Nothing more is said if even that cannot be written: the failure
// of the row was reported.
void WritePlainCopy(Row& row);

} // namespace lw::output
