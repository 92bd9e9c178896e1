#include "output/RowOutput.h"

#include "journal/ContentHash.h"
#include "output/Faults.h"
#include "output/FileFailures.h"
#include "output/NewFile.h"
#include "output/WritePlan.h"
#include "paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lw::output {

const OutputFolder& RunOutputs::open(const QString& path) {
    auto it = byPath_.find(path);
    if (it == byPath_.end())
        it = byPath_.emplace(path, std::make_unique<OutputFolder>(path)).first;
    return *it->second;
}

void RunOutputs::makeFolders(const QString& folder, const QString& sourceFolder,
                             const QString& outputRoot) {
    const QString root = QDir::cleanPath(QDir::current().absoluteFilePath(outputRoot));
    const QString target = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    if (QFileInfo::exists(target))
        return;
    const QStringList below =
        QDir(root).relativeFilePath(target).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList source = QDir::cleanPath(sourceFolder).split(QLatin1Char('/'));
    QString made = root;
    for (qsizetype level = 0; level < below.size(); ++level) {
        made += QLatin1Char('/') + below[level];
        if (QFileInfo::exists(made))
            continue;
        // The source folder at the same depth below the tree's root.
        const QString like =
            source.mid(0, source.size() - (below.size() - 1 - level)).join(QLatin1Char('/'));
        if (const int error = MakeFolderLike(made, like))
            throw SystemFailure(made, error);
        if (keeper_)
            keeper_->madeFolder(made);
    }
}

void RunOutputs::flush() const {
    // A run that wrote nothing, as one stopped in its first file, has
    // nothing to wait for.
    if (writtenNames_.empty())
        return;
    std::map<quint64, const OutputFolder*> devices;
    for (const auto& [path, folder] : byPath_)
        devices.emplace(folder->identity().device, folder.get());
    for (const auto& [device, folder] : devices)
        folder->flushFileSystem();
}

void RunOutputs::lookAtListed() {
    for (const QString& path : std::as_const(listedPaths_))
        if (const auto identity = IdentityOfFile(paths::NormalizeBackslashes(path)))
            listed_.emplace(*identity, path);
    listedPaths_.clear();
}

const QString* RunOutputs::listedAt(const OutputEntry& entry) const {
    if (entry.kind != OutputEntry::Kind::File)
        return nullptr;
    const auto it = listed_.find(entry.identity);
    return it == listed_.end() ? nullptr : &it->second;
}

const QString* RunOutputs::writtenAt(const OutputFolder& folder, const QString& name,
                                     const OutputEntry& entry) const {
    const FileIdentity at = folder.identity();
    if (const auto names = writtenNames_.find({at.device, at.inode}); names != writtenNames_.end())
        if (const auto it = names->second.find(name); it != names->second.end())
            return &it->second;
    // The same file under another spelling of its name, where the file
    // system does not tell letter cases apart.
    if (entry.kind == OutputEntry::Kind::File)
        if (const auto it = writtenFiles_.find(entry.identity); it != writtenFiles_.end())
            return &it->second;
    return nullptr;
}

void RunOutputs::noteWritten(const OutputFolder& folder, const QString& name, const QString& source,
                             const std::optional<FileIdentity>& identity) {
    const FileIdentity at = folder.identity();
    writtenNames_[{at.device, at.inode}].emplace(name, source);
    if (identity)
        writtenFiles_.emplace(*identity, source);
}

namespace {

report::Failure WouldReplaceResult(const QString& outputPath, const QString& source,
                                   const QString& other) {
    if (source == other)
        return report::Failure(
            report::kErrPathFileAccess, outputPath,
            QCoreApplication::translate("lw::output",
                                        "Not written: %1 is in the list more than once; its "
                                        "result was written from its first row")
                .arg(QDir::toNativeSeparators(source)));
    return report::Failure(
        report::kErrPathFileAccess, outputPath,
        QCoreApplication::translate("lw::output",
                                    "Not written: the result of %1 would replace that of "
                                    "%2, written under this name earlier in this run")
            .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(other)));
}

report::Failure WouldReplaceListed(const QString& outputPath, const QString& source,
                                   const QString& other) {
    return report::Failure(
        report::kErrPathFileAccess, outputPath,
        QCoreApplication::translate("lw::output", "Not written: the result of %1 would replace %2, "
                                                  "which is in the list too")
            .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(other)));
}

// The row's result goes into one new file in the output folder, which takes
// its place as the plan says once it is complete.
class FileOutput : public engine::Output {
public:
    FileOutput(RunOutputs& outputs, const OutputFolder& folder, const QString& name,
               const QString& shownPath, const QString& sourcePath, const SourceFile& source,
               const WriteFacts& facts)
        : outputs_(outputs), folder_(folder), sourcePath_(sourcePath), source_(source), name_(name),
          shownPath_(shownPath), facts_(facts) {}

    void write(const char* data, qsizetype size) override {
        file().write(data, size);
        if (outputs_.keeper())
            hash_.add(data, size);
    }
    // Copied inside the system, the bytes are never seen. Up to a small size
    // they are read back from the cache for the hash; a bigger file is
    // known by its identity and times instead, taken once it is in place,
    // so that a link costs no read of it.
    void copyFrom(const SourceFile& source, qint64 offset, qint64 length) override {
        file().copyFrom(source, offset, length);
        if (!outputs_.keeper() || copied_ || length <= 0)
            return;
        hashedCopies_ += length;
        if (hashedCopies_ > kHashedCopyLimit) {
            copied_ = true;
            return;
        }
        QByteArray buffer(qsizetype(length), Qt::Uninitialized);
        for (qint64 done = 0; done < length;) {
            const qsizetype got =
                source.readAt(offset + done, buffer.data() + done, qsizetype(length - done));
            if (got <= 0) {
                copied_ = true;
                return;
            }
            done += got;
        }
        hash_.add(buffer.constData(), buffer.size());
    }
    void restart() override {
        if (file_)
            file_->restart();
        hash_ = {};
        copied_ = false;
        hashedCopies_ = 0;
    }
    bool keepsListedFile() const override { return facts_.inPlace; }
    void commit(bool changed) override {
        WriteFacts facts = facts_;
        facts.changed = changed;
        // The listed file left as it is in place: nothing was written, and
        // no new file is made (where it would need a name, making one would
        // change the folder).
        if (facts.inPlace && !changed && !file_) {
            noteStanding();
            return;
        }
        NewFile& made = file(); // an empty result is a file too
        facts.namelessFiles = !made.hasTemporaryName();
        facts.sourceHasOneName = source_.links() == 1;
        if (facts.inPlace && changed && facts.mayReplace)
            facts.ownerKept = facts.sourceHasOneName && made.takeOwnerOf(source_);
        const WritePlan plan = PlanWrite(facts);
        RunKeeper* keeper = outputs_.keeper();
        // The listed file changed in place is held against other runs, and
        // must still be what was read: two runs at once never mix.
        if (facts.inPlace && plan.way != WriteWay::LeaveAsItIs && plan.way != WriteWay::Refused &&
            !source_.holdUnchanged())
            throw ChangedMeanwhile(shownPath_);
        if (plan.way == WriteWay::ReplaceByRename && facts.inPlace)
            made.setPermissions(source_.permissions());
        WrittenContent content{made.size(), std::nullopt, std::nullopt};
        if (!copied_)
            content.hash = hash_.value();
        if (keeper) {
            if (plan.way == WriteWay::OverwriteWithBackup)
                content.made =
                    NewFileStamp{source_.identity(), made.size(), 0, source_.permissions()};
            else
                content.made = made.stamp();
        }
        switch (plan.way) {
        case WriteWay::Refused:
            throw RefusalFailure(plan.refusal, shownPath_);
        case WriteWay::LeaveAsItIs:
            break;
        case WriteWay::NewName:
            if (keeper)
                keeper->beforeNewName(folder_, name_, content);
            made.takeNewName(name_);
            break;
        case WriteWay::ReplaceByRename:
            if (keeper)
                keeper->beforeReplace(folder_, name_, facts.standing, content,
                                      made.temporaryNameForReplace());
            if (facts.inPlace)
                made.replaceInPlace(name_, source_);
            else
                made.replace(name_);
            break;
        case WriteWay::OverwriteWithBackup:
            if (keeper)
                made.overwrite(name_, source_, [&] {
                    return keeper->beforeOverwrite(folder_, name_, source_, content);
                });
            else
                made.overwrite(name_, source_);
            break;
        }
        if (plan.way != WriteWay::LeaveAsItIs) {
            KillPointReached(KillPoint::NameTaken);
            if (keeper)
                keeper->written(folder_, name_);
        }
        // What now stands at the name: the new file, where it took the name
        // itself; looked at otherwise.
        if (plan.way == WriteWay::NewName || plan.way == WriteWay::ReplaceByRename)
            outputs_.noteWritten(folder_, name_, sourcePath_, made.identity());
        else
            noteStanding();
    }

private:
    RunOutputs& outputs_;
    const OutputFolder& folder_;
    QString sourcePath_;
    const SourceFile& source_;
    QString name_;
    QString shownPath_;
    // What stands at the name, looked at, is this row's output.
    void noteStanding() {
        std::optional<FileIdentity> identity;
        const OutputEntry standing = ExamineOutputEntry(folder_, name_);
        if (standing.kind == OutputEntry::Kind::File)
            identity = standing.identity;
        outputs_.noteWritten(folder_, name_, sourcePath_, identity);
    }

    // Made as the first byte is written, or as the result is committed.
    NewFile& file() {
        if (!file_)
            // Permissions as the listed file's, less the file-creation mask
            // that the system applies, and writable by its owner.
            file_.emplace(folder_, shownPath_, (source_.permissions() & 0777u) | 0200u,
                          [this](const QString& temporary) {
                              if (RunKeeper* keeper = outputs_.keeper())
                                  keeper->beforeTemporaryName(folder_, temporary);
                          });
        return *file_;
    }

    WriteFacts facts_;
    std::optional<NewFile> file_;
    static constexpr qint64 kHashedCopyLimit = qint64(1) << 20;
    journal::ContentHash hash_;
    qint64 hashedCopies_ = 0;
    bool copied_ = false; // some content is known by the file's identity alone
};

// A run that writes nothing: the result is only counted, and refused where a
// real run would refuse it.
class NoOutput : public engine::Output {
public:
    NoOutput(RunOutputs& outputs, const OutputFolder& folder, const QString& name,
             const QString& shownPath, const QString& sourcePath, const WriteFacts& facts)
        : outputs_(outputs), folder_(folder), name_(name), shownPath_(shownPath),
          sourcePath_(sourcePath), facts_(facts) {}
    void write(const char*, qsizetype) override {}
    void copyFrom(const SourceFile&, qint64, qint64) override {}
    void restart() override {}
    bool keepsListedFile() const override { return true; }
    void commit(bool changed) override {
        WriteFacts facts = facts_;
        facts.changed = changed;
        const WritePlan plan = PlanWrite(facts);
        if (plan.way == WriteWay::Refused)
            throw RefusalFailure(plan.refusal, shownPath_);
        outputs_.noteWritten(folder_, name_, sourcePath_, std::nullopt);
    }

private:
    RunOutputs& outputs_;
    const OutputFolder& folder_;
    QString name_;
    QString shownPath_;
    QString sourcePath_;
    WriteFacts facts_;
};

// A dry run's result in a folder that the real run would make.
class NoFolderOutput : public engine::Output {
public:
    void write(const char*, qsizetype) override {}
    void copyFrom(const SourceFile&, qint64, qint64) override {}
    void restart() override {}
    bool keepsListedFile() const override { return true; }
    void commit(bool) override {}
};

} // namespace

Row OpenRow(const QString& sourcePath, const QString& outputPath, RunOutputs& outputs,
            bool dryRun) {
    return OpenRow(std::make_unique<SourceFile>(paths::NormalizeBackslashes(sourcePath)),
                   sourcePath, outputPath, outputs, dryRun);
}

Row OpenRow(std::unique_ptr<SourceFile> source, const QString& sourcePath,
            const QString& outputPath, RunOutputs& outputs, bool dryRun) {
    Row row;
    row.source = std::move(source);
    const QString folderPath = paths::GetFolderFromPath(outputPath);
    const QString name = paths::GetFileNameFromPath(outputPath);
    // A dry run makes no folder: in one it would make, nothing stands.
    if (dryRun && !folderPath.isEmpty() && !QFileInfo(folderPath).exists()) {
        row.output = std::make_unique<NoFolderOutput>();
        return row;
    }
    const OutputFolder& folder =
        outputs.open(folderPath.isEmpty() ? QStringLiteral(".") : folderPath);
    const OutputEntry entry = ExamineOutputEntry(folder, name);
    // Looked at once an output name is first taken, before anything is
    // written over: until then the run only made new names, which changed
    // no listed file.
    if (entry.kind != OutputEntry::Kind::Missing)
        outputs.lookAtListed();
    if (const QString* other = outputs.writtenAt(folder, name, entry))
        throw WouldReplaceResult(outputPath, sourcePath, *other);
    if (entry.kind == OutputEntry::Kind::File && entry.identity != row.source->identity())
        if (const QString* other = outputs.listedAt(entry))
            throw WouldReplaceListed(outputPath, sourcePath, *other);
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
        row.output =
            std::make_unique<NoOutput>(outputs, folder, name, outputPath, sourcePath, facts);
    } else {
        row.output = std::make_unique<FileOutput>(outputs, folder, name, outputPath, sourcePath,
                                                  *row.source, facts);
    }
    return row;
}

void WriteCopy(Row& row) {
    if (!row.output->keepsListedFile())
        row.output->copyFrom(*row.source, 0, row.source->size());
    row.output->commit(false);
}

void WritePlainCopy(Row& row) {
    try {
        row.output->restart();
        WriteCopy(row);
    } catch (const lw::report::Failure&) {
        // The row is reported as failed already; a copy that fails as well
        // leaves what stood at the output as it was, which that report says.
    }
}

} // namespace lw::output
