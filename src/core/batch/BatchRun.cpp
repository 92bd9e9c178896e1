#include "batch/BatchRun.h"

#include "batch/RowsAhead.h"
#include "engine/UnifiedDiff.h"
#include "journal/Journal.h"
#include "output/Faults.h"
#include "output/RowOutput.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <memory>

namespace lw::batch {

using engine::Outcome;

QString CheckMessage(Check check) {
    switch (check) {
    case Check::NoFiles:
        return QCoreApplication::translate("lw::batch", "No files added.");
    case Check::NoOutputFolder:
        return QCoreApplication::translate("lw::batch",
                                           "Folder does not exist. Please select another folder.");
    case Check::NoLines:
        return QCoreApplication::translate("lw::batch", "You forgot to input 'Lines To Insert'");
    case Check::NoX:
        return QCoreApplication::translate("lw::batch", "You forgot to input 'X'.");
    case Check::OnceWithLineMode:
        return QCoreApplication::translate(
            "lw::batch", "\"Only Where Missing\" does not go with the modes that insert whole "
                         "lines after or before each line holding X. Turn it off in the file "
                         "list's menu, or choose another mode.");
    }
    return {};
}

QString DoneMessage() {
    return QCoreApplication::translate("lw::batch", "Done.");
}

QString IdleCaption() {
    return QCoreApplication::translate("lw::batch", "Progress Bar");
}

QString ProcessingCaption(const QString& fileName) {
    return QCoreApplication::translate("lw::batch", "Processing: %1").arg(fileName);
}

namespace {

// Reading and changing small files ahead pays only beside the thread that
// writes them and the system's own work of making, naming and flushing
// files; on two processors those keep both busy, and the hand-overs cost
// more than they save.
int ThreadsThatPay() {
    // The processors this process may run on, not all the machine has.
    const int processors = QThread::idealThreadCount();
    return processors >= 4 ? std::min(processors - 2, 4) : 0;
}

// A listed path made whole and clean, in Qt's form ("/" between its parts).
QString Absolute(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(lw::paths::NormalizeBackslashes(path)));
}

} // namespace

QString CommonFolderOf(const QStringList& files) {
    // Compared in Qt's form ("/"), which every system's paths have once
    // cleaned: the drive or network share of a Windows path is its first
    // parts.
    QStringList common;
    bool first = true;
    for (const QString& file : files) {
        if (file.isEmpty())
            continue;
        QStringList parts = Absolute(file).split(QLatin1Char('/'));
        parts.removeLast(); // the file's own name
        if (first) {
            common = parts;
            first = false;
            continue;
        }
        qsizetype same = 0;
        while (same < common.size() && same < parts.size() && common[same] == parts[same])
            ++same;
        common.resize(same);
    }
    if (first)
        return QString();
    // Only a root is left: "/", or a drive's ("C:/"); none where files on
    // two drives share nothing.
    const QString joined = common.join(QLatin1Char('/'));
    return common.size() == 1 ? joined + QLatin1Char('/') : joined;
}

QString OutputPathOf(const QString& source, const QString& outputFolder,
                     OutputPlacement::Layout layout, const QString& treeRoot) {
    const QString file = lw::paths::NormalizeBackslashes(source);
    switch (layout) {
    case OutputPlacement::Layout::InPlace: {
        // A link is changed where it leads, once, and stays a link.
        const QFileInfo info(file);
        const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
        return target.isEmpty() ? file : target;
    }
    case OutputPlacement::Layout::KeepTree: {
        const QString absolute = Absolute(source);
        // Outside the tree, or on another drive: flat.
        const QString below =
            treeRoot.isEmpty() ? QString() : QDir(treeRoot).relativeFilePath(absolute);
        if (!below.isEmpty() && QDir::isRelativePath(below) &&
            !below.startsWith(QLatin1String("../")) && below != QLatin1String(".."))
            return lw::paths::NormalizeBackslashes(outputFolder + lw::paths::Separator() +
                                                   QDir::toNativeSeparators(below));
        break;
    }
    case OutputPlacement::Layout::Flat:
        break;
    }
    return lw::paths::NormalizeBackslashes(outputFolder + lw::paths::Separator() +
                                           lw::paths::GetFileNameFromPath(source));
}

namespace {

// The folders a run would write into, for the check before it begins.
QStringList FoldersWritten(const QStringList& listed, const QString& outputFolder,
                           OutputPlacement::Layout layout) {
    if (layout != OutputPlacement::Layout::InPlace)
        return {outputFolder};
    QStringList folders;
    for (const QString& file : listed) {
        if (file.isEmpty())
            continue;
        const QString folder = lw::paths::GetFolderFromPath(
            OutputPathOf(file, outputFolder, OutputPlacement::Layout::InPlace, {}));
        const QString used = folder.isEmpty() ? QStringLiteral(".") : QDir::cleanPath(folder);
        if (!folders.contains(used))
            folders << used;
    }
    return folders;
}

// A link found in a scanned folder that leads out of every scanned folder:
// not the scan's to change.
bool LeadsOutOfScan(const QString& source, const QStringList& scanned) {
    if (scanned.isEmpty())
        return false;
    const QFileInfo info(lw::paths::NormalizeBackslashes(source));
    if (!info.isSymLink())
        return false;
    const auto inside = [&](const QString& path) {
        for (const QString& folder : scanned) {
            const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
            const QString canonical = QFileInfo(folder).canonicalFilePath();
            for (const QString& r : {root, canonical})
                if (!r.isEmpty() &&
                    (path.startsWith(r + QLatin1Char('/')) || r == QLatin1String("/")))
                    return true;
        }
        return false;
    };
    const QString target = info.canonicalFilePath();
    return inside(QDir::cleanPath(info.absoluteFilePath())) && !target.isEmpty() && !inside(target);
}

// Only the blank counts as space around X.
bool Blank(const QString& x) {
    return std::all_of(x.begin(), x.end(), [](QChar c) { return c == u' '; });
}

// The step a mode's operation is reported from.
int OperationStep(lw::engine::InsertionMode mode) {
    switch (mode) {
    case lw::engine::InsertionMode::FirstLine:
        return 148;
    case lw::engine::InsertionMode::LastLine:
        return 152;
    case lw::engine::InsertionMode::AfterX:
        return 156;
    case lw::engine::InsertionMode::BeforeX:
        return 160;
    case lw::engine::InsertionMode::AfterLine:
        return 184;
    case lw::engine::InsertionMode::BeforeLine:
        return 188;
    }
    return 144;
}

// One run, step by step: the checks, the start of its journal, the rows,
// the end. Every step that may fail is guarded, and its failure reported
// under the step's number.
class BatchRunner {
public:
    BatchRunner(BatchHost& host, const RunSetup& setup)
        : host_(host), setup_(setup), guard_(lw::report::loc::kPushButton2) {}

    void run() {
        if (!takeInputs() || !inputsPass() || !foldersWritable() || !startJournal())
            return;
        runRows();
        end();
    }

private:
    bool stopAsked() const { return setup_.engine.cancel && setup_.engine.cancel->load(); }
    bool inPlace() const { return placement_.layout == OutputPlacement::Layout::InPlace; }

    // A failed check's message, under its step; true when it failed.
    bool check(int messageStep, Check which, bool failed) {
        if (failed)
            guard_.step(messageStep, [&] { host_.checkFailed(which); });
        return failed;
    }

    bool takeInputs() {
        return guard_.step(106, [&] {
            placement_ = host_.placement();
            // Windows takes "/" as a separator too; the run's own path steps
            // know the native one only.
            listed_ = host_.listedFiles();
            for (QString& path : listed_)
                path = QDir::toNativeSeparators(path);
            first_ = host_.inputs();
        });
    }

    bool inputsPass() {
        if (check(178, Check::NoFiles, listed_.isEmpty()) ||
            // In place, no output folder is asked for.
            check(176, Check::NoOutputFolder,
                  !inPlace() && !lw::paths::IsExistingFolder(first_.outputFolder)) ||
            check(174, Check::NoLines, first_.linesText.isEmpty()))
            return false;
        // X is taken once per run, and how it is matched with it.
        bool xMissing = false;
        runOptions_ = setup_.engine;
        if (first_.mode && lw::engine::ModeUsesX(*first_.mode)) {
            if (!guard_.step(112, [&] {
                    x_ = host_.xText();
                    runOptions_.match = host_.match();
                }))
                return false;
            xMissing = Blank(x_);
        }
        return !check(172, Check::NoX, xMissing) &&
               !check(172, Check::OnceWithLineMode,
                      setup_.engine.once && first_.mode &&
                          !lw::engine::ModeTakesOnce(*first_.mode));
    }

    // Every folder the run writes into can be written, or nothing is.
    bool foldersWritable() {
        if (setup_.dryRun)
            return true;
        std::optional<lw::report::Failure> refused;
        guard_.step(124, [&] {
            for (const QString& folder :
                 FoldersWritten(listed_, first_.outputFolder, placement_.layout)) {
                try {
                    lw::output::OutputFolder(lw::paths::NormalizeBackslashes(folder))
                        .checkWritable(folder);
                } catch (const lw::report::Failure& failure) {
                    refused = failure;
                    break;
                }
            }
        });
        if (refused) {
            guard_.step(176, [&] { host_.folderRefused(*refused); });
            return false;
        }
        return true;
    }

    // A run that writes keeps its old content in a journal, where one can
    // be kept and the host agrees to what it keeps.
    bool startJournal() {
        if (setup_.dryRun)
            return true;
        keeper_ = setup_.keeper;
        if (keeper_ || !setup_.keepJournal)
            return true;
        bool begin = true;
        guard_.step(124, [&] {
            const lw::journal::JournalStart start =
                lw::journal::PlanJournal(inPlace() ? QString() : first_.outputFolder, listed_);
            if (start.cannotKeep) {
                begin = host_.runWithoutJournal(*start.cannotKeep);
                return;
            }
            begin = host_.agreeToJournalPlan(start.plan);
            if (begin) {
                journal_ = std::make_unique<lw::journal::RunJournal>(first_.mode, start.plan.needed,
                                                                     start.plan.limits);
                keeper_ = journal_.get();
            }
        });
        return begin;
    }

    void runRows() {
        if (placement_.layout == OutputPlacement::Layout::KeepTree)
            guard_.step(124, [&] {
                treeRoot_ = placement_.treeRoot.isEmpty() ? CommonFolderOf(listed_)
                                                          : Absolute(placement_.treeRoot);
            });
        guard_.step(124, [&] {
            // No row's result may replace another listed file.
            for (const QString& path : std::as_const(listed_))
                outputs_.addListed(path);
            if (!setup_.dryRun)
                outputs_.setKeeper(keeper_);
        });
        // Small files are worked on ahead of their turn, a few at once,
        // where nothing watches them one by one: no diff, no test seam.
        const int threads = setup_.threadsAhead.value_or(ThreadsThatPay());
        if (threads > 0 && !setup_.dryRun && !setup_.diffView && !setup_.engine.beforeCommit &&
            !setup_.engine.observer && !lw::output::AnyFaultInjected() && !setup_.onlyRow &&
            listed_.size() > 1)
            ahead_.emplace(x_, runOptions_, threads);
        const int rows = int(listed_.size());
        const int first = setup_.onlyRow.value_or(1);
        const int last = setup_.onlyRow.value_or(rows);
        for (int i = first; i <= last && i <= rows; ++i) {
            // A stop asked for by now comes before this file: it is not
            // begun. One asked for once it is begun abandons it.
            if (stopAsked())
                break;
            done_ = i;
            runRow(i);
        }
        // Rows worked on ahead and not taken back are dropped: nothing of
        // them was written.
        ahead_.reset();
    }

    // Hands out the rows after `row` that are not out yet, with the inputs
    // as they stand at its turn.
    void handOut(int row, const AheadInputs& inputs) {
        // Topped up by half its depth at a time, so that the threads are
        // woken seldom.
        if (ahead_->last() - row > ahead_->depth() / 2)
            return;
        std::vector<std::pair<int, AheadInputs>> out;
        for (int next = std::max(ahead_->last(), row) + 1;
             next <= std::min(int(listed_.size()), row + ahead_->depth()); ++next) {
            const QString& source = listed_.at(next - 1);
            if (source.isEmpty())
                continue;
            AheadInputs these = inputs;
            these.source = source;
            out.emplace_back(next, std::move(these));
        }
        ahead_->add(std::move(out));
    }

    void runRow(int i) {
        const int rows = int(listed_.size());
        const QString& current = listed_.at(i - 1);
        host_.rowBegun(i, rows, lw::paths::GetFileNameFromPath(current));
        // An empty row is passed over.
        if (current.isEmpty())
            return;
        RowInputs inputs;
        if (!guard_.step(130, [&] { inputs = host_.inputs(); }))
            return;

        RowResult result;
        result.row = i;
        result.source = current;
        const int reportsBefore = guard_.reports();
        const auto rowFailed = [&] {
            result.outcome.status = Outcome::Status::Failed;
            result.outcome.failure = guard_.lastReport();
            host_.rowDone(result);
        };
        // The listed file as it is opened: in place, where a link leads.
        QString opened = current;
        guard_.step(142, [&] {
            result.output = OutputPathOf(current, QDir::toNativeSeparators(inputs.outputFolder),
                                         placement_.layout, treeRoot_);
            if (inPlace()) {
                opened = result.output;
                if (LeadsOutOfScan(current, placement_.scannedFolders))
                    throw lw::report::Failure(
                        lw::report::kErrPathFileAccess, current,
                        QCoreApplication::translate("lw::batch",
                                                    "A link that leads out of the scanned folder, "
                                                    "to %1; left as it is")
                            .arg(QDir::toNativeSeparators(result.output)));
            }
        });
        if (guard_.reports() > reportsBefore) {
            rowFailed();
            return;
        }
        // A stop asked for while the inputs were taken (the window holds the
        // run there while it asks) abandons the file before it is opened.
        if (stopAsked()) {
            result.outcome.status = Outcome::Status::Stopped;
            host_.rowDone(result);
            done_ = i - 1;
            return;
        }
        guard_.step(142, [&] {
            if (placement_.layout == OutputPlacement::Layout::KeepTree && !setup_.dryRun)
                outputs_.makeFolders(
                    lw::paths::GetFolderFromPath(result.output),
                    lw::paths::GetFolderFromPath(QDir::toNativeSeparators(Absolute(current))),
                    inputs.outputFolder);
        });
        if (guard_.reports() > reportsBefore) {
            rowFailed();
            return;
        }
        // The tail of every row that was begun.
        const auto rowEnded = [&] {
            if (guard_.reports() > reportsBefore &&
                result.outcome.status != Outcome::Status::Failed)
                rowFailed();
            else
                host_.rowDone(result);
            // Abandoned by a stop: not one of the files finished.
            if (result.outcome.status == Outcome::Status::Stopped)
                done_ = i - 1;
        };

        // The row worked on ahead, when it was, for this listed file; its
        // inputs are compared with the row's below.
        std::shared_ptr<AheadRow> aheadRow;
        if (ahead_) {
            aheadRow = ahead_->take(i, current);
            if (aheadRow) {
                ahead_->wait(*aheadRow);
                // Too big to be worked on ahead: worked on here.
                if (aheadRow->tooBig)
                    ahead_->release(std::move(aheadRow));
            }
        }
        lw::output::Row row;
        if (!guard_.step(144, [&] {
                if (!aheadRow) {
                    row = lw::output::OpenRow(opened, result.output, outputs_, setup_.dryRun);
                    return;
                }
                if (aheadRow->openFailure)
                    std::rethrow_exception(aheadRow->openFailure);
                row = lw::output::OpenRow(std::move(aheadRow->source), opened, result.output,
                                          outputs_, setup_.dryRun);
            })) {
            if (aheadRow)
                ahead_->release(std::move(aheadRow), std::move(row));
            rowFailed();
            return;
        }

        // A mode that searches for X without one does nothing: the file is
        // copied as it is.
        const std::optional<lw::engine::InsertionMode> mode = inputs.mode;
        const bool operates = mode && (!lw::engine::ModeUsesX(*mode) || !x_.isEmpty());
        const int operationStep = mode ? OperationStep(*mode) : 144;

        // The next rows go out with the inputs as they stand now.
        if (ahead_ && operates)
            handOut(i, AheadInputs{current, *mode, inputs.linesText});

        if (aheadRow) {
            AheadRow& a = *aheadRow;
            if (operates && a.inputs.mode == *mode && a.inputs.lines == inputs.linesText) {
                // What the operation said comes before its result is
                // written, as it came.
                a.reports.replay(lw::report::CurrentReportSink());
                ahead_->writeInto(a, *row.source, *row.output);
                result.outcome = a.outcome;
                if (result.outcome.status == Outcome::Status::Failed && !result.outcome.readFailed)
                    lw::output::WritePlainCopy(row);
                ahead_->release(std::move(aheadRow), std::move(row));
                rowEnded();
                return;
            }
            // Worked on with inputs that changed since: done again here.
            ahead_->release(std::move(aheadRow));
        }

        std::optional<lw::engine::UnifiedDiff> diff;
        lw::engine::EngineOptions rowOptions = runOptions_;
        rowOptions.progress = [this, i, rows, told = setup_.engine.progress](qint64 bytes,
                                                                             qint64 size) {
            if (told)
                told(bytes, size);
            host_.fileProgress(i, rows, bytes, size);
        };
        const std::optional<DiffView>& diffView = setup_.diffView;
        if (diffView && diffView->out) {
            diff.emplace(*row.source, diffView->limit, diffView->colour);
            rowOptions.observer = &*diff;
        }

        std::optional<Outcome> outcome;
        if (operates)
            guard_.step(operationStep, [&] {
                outcome = lw::engine::InsertInFile(*mode, *row.source, *row.output, x_,
                                                   inputs.linesText, rowOptions);
            });
        if (!outcome) {
            if (guard_.step(144, [&] { lw::output::WriteCopy(row); }))
                result.outcome.status = Outcome::Status::Unchanged;
        } else {
            result.outcome = *outcome;
            if (outcome->status == Outcome::Status::Failed && !outcome->readFailed)
                lw::output::WritePlainCopy(row);
        }
        if (diff)
            guard_.step(144, [&] {
                diff->finish(result.outcome, result.source, result.output, *diffView->out);
            });
        rowEnded();
    }

    void end() {
        RunEnd end;
        // Every output of the run is on the disk before the run says so.
        if (!setup_.dryRun)
            guard_.step(162, [&] { outputs_.flush(); });
        if (journal_)
            guard_.step(162, [&] {
                journal_->finish();
                if (journal_->rows() > 0) {
                    end.journalId = journal_->id();
                    end.journalRows = journal_->rows();
                }
            });
        host_.rowsEnded();
        end.stopped = stopAsked();
        end.done = done_;
        end.total = int(listed_.size());
        guard_.step(170, [&] { host_.ended(end); });
    }

    BatchHost& host_;
    const RunSetup& setup_;
    lw::report::Guard guard_;
    OutputPlacement placement_;
    QStringList listed_;
    RowInputs first_;
    QString x_;
    lw::engine::EngineOptions runOptions_;
    QString treeRoot_;
    lw::output::RunOutputs outputs_;
    std::unique_ptr<lw::journal::RunJournal> journal_;
    lw::output::RunKeeper* keeper_ = nullptr;
    std::optional<RowsAhead> ahead_;
    int done_ = 0;
};

} // namespace

void RunBatch(BatchHost& host, const RunSetup& setup) {
    BatchRunner(host, setup).run();
}

} // namespace lw::batch
