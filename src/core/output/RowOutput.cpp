#include "output/RowOutput.h"

#include "output/FileFailures.h"
#include "output/NewFile.h"
#include "output/WritePlan.h"
#include "paths/Paths.h"

namespace lw::output {

const OutputFolder& OutputFolders::open(const QString& path) {
    auto it = byPath_.find(path);
    if (it == byPath_.end())
        it = byPath_.emplace(path, std::make_unique<OutputFolder>(path)).first;
    return *it->second;
}

void OutputFolders::flush() const {
    std::map<quint64, const OutputFolder*> devices;
    for (const auto& [path, folder] : byPath_)
        devices.emplace(folder->identity().device, folder.get());
    for (const auto& [device, folder] : devices)
        folder->flushFileSystem();
}

namespace {

// The row's result goes into one new file in the output folder, which takes
// its place as the plan says once it is complete.
class FileOutput : public engine::Output {
public:
    FileOutput(const OutputFolder& folder, const QString& name, const QString& shownPath,
               const SourceFile& source, const WriteFacts& facts)
        : source_(source), name_(name), shownPath_(shownPath), facts_(facts),
          // Permissions as the listed file's, less the file-creation mask
          // that the system applies, and writable by its owner.
          file_(folder, shownPath, (source.permissions() & 0777u) | 0200u) {}

    void write(const char* data, qsizetype size) override { file_.write(data, size); }
    void copyFrom(const SourceFile& source, qint64 offset, qint64 length) override {
        file_.copyFrom(source, offset, length);
    }
    void restart() override { file_.restart(); }
    void commit(bool changed) override {
        WriteFacts facts = facts_;
        facts.changed = changed;
        facts.namelessFiles = !file_.hasTemporaryName();
        facts.sourceHasOneName = source_.links() == 1;
        if (facts.inPlace && changed && facts.mayReplace)
            facts.ownerKept = facts.sourceHasOneName && file_.takeOwnerOf(source_);
        const WritePlan plan = PlanWrite(facts);
        switch (plan.way) {
        case WriteWay::Refused:
            throw RefusalFailure(plan.refusal, shownPath_);
        case WriteWay::LeaveAsItIs:
            return;
        case WriteWay::NewName:
            file_.takeNewName(name_);
            return;
        case WriteWay::ReplaceByRename:
            if (facts.inPlace)
                file_.replaceInPlace(name_, source_);
            else
                file_.replace(name_);
            return;
        case WriteWay::OverwriteWithBackup:
            file_.overwrite(name_, source_);
            return;
        }
    }

private:
    const SourceFile& source_;
    QString name_;
    QString shownPath_;
    WriteFacts facts_;
    NewFile file_;
};

// A run that writes nothing: the result is only counted, and refused where a
// real run would refuse it.
class NoOutput : public engine::Output {
public:
    NoOutput(const QString& shownPath, const WriteFacts& facts)
        : shownPath_(shownPath), facts_(facts) {}
    void write(const char*, qsizetype) override {}
    void copyFrom(const SourceFile&, qint64, qint64) override {}
    void restart() override {}
    void commit(bool changed) override {
        WriteFacts facts = facts_;
        facts.changed = changed;
        const WritePlan plan = PlanWrite(facts);
        if (plan.way == WriteWay::Refused)
            throw RefusalFailure(plan.refusal, shownPath_);
    }

private:
    QString shownPath_;
    WriteFacts facts_;
};

} // namespace

Row OpenRow(const QString& sourcePath, const QString& outputPath, OutputFolders& folders,
            bool dryRun) {
    Row row;
    row.source = std::make_unique<SourceFile>(paths::NormalizeBackslashes(sourcePath));
    const QString folderPath = paths::GetFolderFromPath(outputPath);
    const QString name = paths::GetFileNameFromPath(outputPath);
    const OutputFolder& folder =
        folders.open(folderPath.isEmpty() ? QStringLiteral(".") : folderPath);
    const OutputEntry entry = ExamineOutputEntry(folder, name);
    WriteFacts facts;
    facts.standing = entry.kind;
    facts.mayReplace = entry.mayReplace;
    // Decided on the folders and files themselves, however they are spelled.
    facts.inPlace = entry.kind == OutputEntry::Kind::File &&
                    entry.identity == row.source->identity() && IsFolderOf(sourcePath, folder);
    facts.namelessFiles = folder.namelessFiles();
    // Only the listed file itself waits to be refused until its result is
    // known: left unchanged, it is no write at all.
    if (!facts.inPlace) {
        const WritePlan plan = PlanWrite(facts);
        if (plan.way == WriteWay::Refused)
            throw RefusalFailure(plan.refusal, outputPath);
    }
    if (dryRun) {
        folder.checkWritable(outputPath);
        row.output = std::make_unique<NoOutput>(outputPath, facts);
    } else {
        row.output = std::make_unique<FileOutput>(folder, name, outputPath, *row.source, facts);
    }
    return row;
}

void WriteCopy(Row& row) {
    row.output->copyFrom(*row.source, 0, row.source->size());
    row.output->commit(false);
}

void WritePlainCopy(Row& row) {
    try {
        row.output->restart();
        WriteCopy(row);
    } catch (...) {
    }
}

} // namespace lw::output
