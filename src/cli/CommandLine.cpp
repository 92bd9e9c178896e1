#include "CommandLine.h"
#include "CommandLineHelp.h"
#include "ReportFile.h"
#include "UndoCommands.h"

#include "BuildInfo.h"
#include "batch/BatchRun.h"
#include "batch/RowReport.h"
#include "batch/RunChoice.h"
#include "folders/AddAll.h"
#include "folders/UnusableNames.h"
#include "journal/Journal.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <memory>
#include <vector>

namespace lw::cli {

using namespace lw::batch;

namespace {

constexpr const char* kProgram = "lineweft-batch";

// Where a refused command line sends the user.
QString TryHelp() {
    return QCoreApplication::translate("lw::cli", "Try '%1 --help'.").arg(QLatin1String(kProgram));
}

// The --exclude patterns, each matched whole against a file's name, against
// the folders between a scanned folder and the file, and against the path
// below it and each of its leading folders, so that a pattern that matches a
// folder leaves out what is in it. Any case matches, as --ext does.
class Exclusions {
public:
    // Empty `error` when every pattern is one.
    Exclusions(const QStringList& globs, QString& error) {
        for (const QString& glob : globs) {
            QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(glob),
                                       QRegularExpression::CaseInsensitiveOption);
            if (!pattern.isValid()) {
                error = QCoreApplication::translate("lw::cli", "'--exclude %1' is no pattern")
                            .arg(glob);
                return;
            }
            patterns_ << pattern;
        }
    }

    // `below` is the path below the scanned folder, or the path as given; a
    // path given from the root is matched by its name alone.
    bool leavesOut(const QString& below) const {
        if (patterns_.isEmpty())
            return false;
        QString path = QDir::fromNativeSeparators(below);
        if (QDir::isAbsolutePath(path))
            path = path.section(QLatin1Char('/'), -1);
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString leading;
        for (const QString& part : parts) {
            leading += (leading.isEmpty() ? QString() : QStringLiteral("/")) + part;
            if (matches(part) || matches(leading))
                return true;
        }
        return false;
    }

private:
    bool matches(const QString& text) const {
        for (const QRegularExpression& pattern : patterns_)
            if (pattern.match(text).hasMatch())
                return true;
        return false;
    }

    QList<QRegularExpression> patterns_;
};

// The names a --files-from list holds: lines (a CR before the LF is the
// line break's), or NUL-terminated names; empty ones are skipped.
// A name that is no text in the file-name coding is noted in `unusable`,
// with a readable form of its bytes.
QStringList ListedNames(const QByteArray& bytes, bool nullSeparated,
                        QHash<QString, QString>& unusable) {
    QStringList names;
    for (QByteArray name : bytes.split(nullSeparated ? '\0' : '\n')) {
        if (!nullSeparated && name.endsWith('\r'))
            name.chop(1);
        if (name.isEmpty())
            continue;
        names << QFile::decodeName(name);
        if (const QString readable = lw::paths::UnusableName(names.back(), name);
            !readable.isEmpty())
            unusable.insert(names.back(), readable);
    }
    return names;
}

// Prints messages, reports and the progress line instead of showing them.
// The inputs are the parsed options; the rows are fixed before the run.
QString CheckText(const CommandLineOptions& options, Check check) {
    switch (check) {
    case Check::NoFiles:
        return QCoreApplication::translate(
            "lw::cli", "no files to work on (name files, a --folder or a --files-from list)");
    case Check::NoOutputFolder:
        if (options.outputFolder.isEmpty())
            return QCoreApplication::translate(
                "lw::cli",
                "--output is missing (or --in-place writes each result beside its file)");
        return QCoreApplication::translate("lw::cli", "--output %1: %2")
            .arg(options.outputFolder,
                 QFileInfo::exists(options.outputFolder)
                     ? QCoreApplication::translate("lw::cli", "not a folder")
                     : QCoreApplication::translate("lw::cli", "no such folder"));
    case Check::NoLines:
        return QCoreApplication::translate("lw::cli", "--lines is missing or empty");
    case Check::NoX:
        return QCoreApplication::translate(
            "lw::cli", "--x is missing or blank; the after and before modes search for it");
    case Check::OnceWithLineMode:
        return OnceWithModeText(options);
    }
    return {};
}

class CommandLineHost : public BatchHost, public lw::report::ReportSink {
public:
    CommandLineHost(const CommandLineOptions& options, const QStringList& rows,
                    CommandLineConsole& console, QIODevice* reportFile)
        : options_(options), rows_(rows), console_(console), reportFile_(reportFile) {
        diff_.open(QIODevice::ReadWrite);
    }

    QStringList listedFiles() override { return rows_; }
    lw::batch::RowInputs inputs() override {
        return {options_.mode, options_.linesText, options_.outputFolder};
    }
    void setConcerning(const QString& path) { concerning_ = QDir::toNativeSeparators(path); }
    QString xText() override { return options_.xText; }
    lw::engine::XMatch match() override { return options_.match; }
    OutputPlacement placement() override {
        OutputPlacement placement;
        // A check without an output folder looks at each file where it
        // stands.
        const bool inPlace =
            options_.inPlace || (options_.check && options_.outputFolder.isEmpty());
        placement.layout = inPlace             ? OutputPlacement::Layout::InPlace
                           : options_.keepTree ? OutputPlacement::Layout::KeepTree
                                               : OutputPlacement::Layout::Flat;
        for (const auto& source : options_.sources)
            if (source.isFolder)
                placement.scannedFolders << source.path;
        // Below the one folder scanned, or the listed files' common folder.
        if (placement.scannedFolders.size() == 1)
            placement.treeRoot = placement.scannedFolders.front();
        return placement;
    }
    // In the command's own words, naming the option and the path.
    void checkFailed(Check check) override {
        clearProgressLine();
        console_.err << kProgram << ": " << CheckText(options_, check) << Qt::endl;
        checkFailed_ = true;
    }
    void folderRefused(const lw::report::Failure& why) override {
        clearProgressLine();
        console_.err << kProgram << ": "
                     << QCoreApplication::translate("lw::cli", "%1: %2; nothing was written")
                            .arg(QDir::toNativeSeparators(why.path()), why.reason())
                     << Qt::endl;
        checkFailed_ = true;
    }
    void ended(const lw::batch::RunEnd& end) override {
        clearProgressLine();
        stopped_ = end.stopped;
        // A dry run did nothing: its summary says what it would have done; a
        // check answers by the files it names and its status.
        if (!end.stopped && !options_.dryRun && !options_.check && !options_.quiet)
            say() << DoneMessage() << Qt::endl;
    }
    bool runWithoutJournal(const lw::report::Failure& why) override {
        clearProgressLine();
        console_.err << kProgram << ": " << why.description() << Qt::endl
                     << kProgram << ": "
                     << QCoreApplication::translate(
                            "lw::cli", "the undo journal cannot be kept; nothing was written "
                                       "(--no-undo runs without it)")
                     << Qt::endl;
        checkFailed_ = true;
        return false;
    }
    bool agreeToJournalPlan(const lw::journal::JournalPlan& plan) override {
        clearProgressLine();
        SayJournalPlan(plan, console_);
        return true;
    }
    // The line tells the part of all the listed bytes done, the bytes of the
    // file it names included; by rows where the files hold no bytes at all.
    void rowBegun(int row, int rows, const QString& fileName) override {
        // What a failure without a path of its own concerns.
        concerning_ = QDir::toNativeSeparators(rows_.at(row - 1));
        if (!showsProgress())
            return;
        percent_ = bytesTotal() > 0 ? int(100 * bytesBefore(row) / bytesTotal())
                                    : (row - 1) * 100 / qMax(rows, 1);
        showProgressLine(fileName);
    }
    void fileProgress(int row, int rows, qint64 done, qint64 size) override {
        if (!showsProgress())
            return;
        const int before = percent_;
        if (bytesTotal() > 0)
            percent_ = int(100 * qMin(bytesBefore(row) + done, bytesTotal()) / bytesTotal());
        else if (rows > 0 && size > 0)
            percent_ = qRound((row - 1 + double(done) / double(size)) / rows * 100.0);
        if (percent_ != before && progressShown_)
            showProgressLine(fileName_);
    }
    void rowsEnded() override { clearProgressLine(); }
    std::optional<DiffView> diffView() {
        if (!options_.diff)
            return std::nullopt;
        using Colour = CommandLineOptions::Colour;
        const bool colour = options_.colour == Colour::Always ||
                            (options_.colour == Colour::Auto && console_.outTerminal);
        if (console_.outBytes) {
            console_.out.flush();
            return DiffView{console_.outBytes, 0, colour};
        }
        return DiffView{&diff_, 0, colour};
    }
    void rowDone(const RowResult& result) override {
        tally_.add(result);
        if (diff_.size() > 0) {
            console_.out << QString::fromUtf8(diff_.data()) << Qt::flush;
            diff_.buffer().clear();
            diff_.seek(0);
        }
        // Only a report that is written makes its row: naming the form of a
        // file that the run copied means reading the whole file again.
        const bool toConsole = !reportFile_ && options_.reportPath == QLatin1String("-");
        if (reportFile_ || toConsole) {
            QJsonObject row = RowToJson(result);
            AddRunChoice(row, options_.mode, options_.match);
            const QByteArray json = QJsonDocument(row).toJson(QJsonDocument::Compact);
            if (reportFile_)
                reportFile_->write(json + '\n');
            else
                console_.out << QString::fromUtf8(json) << '\n' << Qt::flush;
        }
        if (options_.dryRun) {
            clearProgressLine();
            say() << DescribeRow(result, usesX()) << Qt::endl;
        }
        // A check names each file that would change, unless the diff shows
        // it.
        if (options_.check && !options_.diff &&
            result.outcome.status == lw::engine::Outcome::Status::Changed) {
            clearProgressLine();
            const qint64 n = result.outcome.insertions;
            say() << QDir::toNativeSeparators(result.source) << ": " << InsertionCount(n)
                  << Qt::endl;
        }
    }

    // Standard output, unless the report or the diff goes there: then it
    // holds nothing else.
    QTextStream& say() {
        return options_.reportPath == QLatin1String("-") || options_.diff ? console_.err
                                                                          : console_.out;
    }
    bool usesX() const { return options_.mode && lw::engine::ModeUsesX(*options_.mode); }
    bool stopped() const { return stopped_; }
    const RunTally& tally() const { return tally_; }

    // One line per failure, as a shell tool has it; --verbose adds where the
    // window's report would say it was met.
    void showErrorReport(const lw::report::Report& report) override {
        QString line = lw::report::FailureLine(report.failure, concerning_);
        if (options_.verbose)
            line += QLatin1Char(' ') + QCoreApplication::translate("lw::cli", "(%1 at line %2)")
                                           .arg(report.location.trimmed())
                                           .arg(report.step);
        this->report(line);
    }
    void showTooManyFiles() override {
        report(lw::report::OneLine(lw::report::PlainLineBreaks(lw::report::TooManyFilesText())));
    }

    bool checkFailed() const { return checkFailed_; }
    int reports() const { return reports_; }

    void report(const QString& line) {
        clearProgressLine();
        console_.err << kProgram << ": " << line << Qt::endl;
        ++reports_;
    }

private:
    bool showsProgress() const { return console_.progressLine && !options_.quiet; }
    // The sizes of the listed files, looked up once, as the run begins; one
    // that cannot be looked at counts nothing.
    qint64 bytesTotal() {
        if (bytesBefore_.empty()) {
            bytesBefore_.reserve(size_t(rows_.size()) + 1);
            qint64 sum = 0;
            bytesBefore_.push_back(0);
            for (const QString& row : rows_) {
                const QFileInfo info(row);
                sum += info.isFile() ? info.size() : 0;
                bytesBefore_.push_back(sum);
            }
        }
        return bytesBefore_.back();
    }
    // The bytes of the rows before `row`.
    qint64 bytesBefore(int row) {
        bytesTotal();
        return bytesBefore_[size_t(qBound(0, row - 1, int(bytesBefore_.size()) - 1))];
    }

    void showProgressLine(const QString& fileName) {
        fileName_ = fileName;
        QString line = QStringLiteral("%1% ").arg(percent_, 3) + ProcessingCaption(fileName);
        if (console_.columns > 1 && line.size() >= console_.columns)
            line = line.left(console_.columns - 2) + QChar(0x2026);
        // Carriage return and "erase to the end of the line".
        console_.err << "\r\x1b[K" << line << Qt::flush;
        progressShown_ = true;
    }

    void clearProgressLine() {
        if (!progressShown_)
            return;
        console_.err << "\r\x1b[K" << Qt::flush;
        progressShown_ = false;
    }

    const CommandLineOptions& options_;
    const QStringList& rows_;
    CommandLineConsole& console_;
    QIODevice* reportFile_;
    // A row's diff when standard output is known as text only.
    QBuffer diff_;
    RunTally tally_;
    bool stopped_ = false;
    int percent_ = 0;
    QString fileName_;
    std::vector<qint64> bytesBefore_;
    QString concerning_;
    bool progressShown_ = false;
    bool checkFailed_ = false;
    int reports_ = 0;
};

} // namespace

QString CommandLineUsage() {
    // Option texts start in this column; a longer option gets a line of its own.
    constexpr qsizetype kTextColumn = 22;
    QString usage =
        QCoreApplication::translate("lw::cli", "Usage: %1").arg(QLatin1String(kProgram));
    const QString synopsisIndent(usage.size(), QLatin1Char(' '));
    bool firstLine = true;
    for (const QString& line : CommandLineSynopsis()) {
        if (!firstLine)
            usage += synopsisIndent;
        usage += QLatin1Char(' ') + line + QLatin1Char('\n');
        firstLine = false;
    }
    for (const QString& line : CommandLineOtherForms())
        usage += QLatin1String("  ") + QCoreApplication::translate("lw::cli", "or:") +
                 QLatin1String("  ") + QLatin1String(kProgram) + QLatin1Char(' ') + line +
                 QLatin1Char('\n');
    usage += QLatin1Char('\n') + QCoreApplication::translate("lw::cli", CommandLineDescription()) +
             QLatin1String("\n\n");
    for (const OptionHelp& option : CommandLineOptionHelp()) {
        QString column = QLatin1String("  ") + option.usage;
        if (column.size() + 2 > kTextColumn) {
            usage += column + QLatin1Char('\n');
            column.clear();
        }
        for (const QString& line : option.text.split(QLatin1Char('\n'))) {
            usage += column.leftJustified(kTextColumn) + line + QLatin1Char('\n');
            column.clear();
        }
    }
    usage += QLatin1Char('\n') + QCoreApplication::translate("lw::cli", "Exit status:") +
             QLatin1Char('\n');
    for (const ExitStatusHelp& status : CommandLineExitStatuses()) {
        QString column = QStringLiteral("  %1").arg(status.status);
        for (const QString& line :
             QCoreApplication::translate("lw::cli", status.text).split(QLatin1Char('\n'))) {
            usage += column.leftJustified(kTextColumn) + line + QLatin1Char('\n');
            column.clear();
        }
    }
    return usage;
}

namespace {

// A run of the command, in the steps it is made of: the input refused
// before anything is read, the lists read, the report file opened, the rows
// gathered, the batch run, the exit status. Each step that ends the command
// gives its status.
class RunCommand {
public:
    RunCommand(const CommandLineOptions& options, CommandLineConsole& console)
        : options_(options), console_(console), unusable_(console.unusableArguments) {}

    int run() {
        if (const std::optional<int> refused = refuseBadInput())
            return *refused;
        if (const std::optional<int> refused = readLists())
            return *refused;
        if (const std::optional<int> refused = openReportFile())
            return *refused;
        CommandLineHost host(options_, rows_, console_,
                             reportFile_ ? reportFile_->device() : nullptr);
        const lw::report::ScopedReportSink sink(&host);
        const bool scanCut = !gatherRows(host);
        if (!scanCut)
            runBatch(host);
        return exitStatus(host, scanCut);
    }

private:
    int badInput(const QString& what, bool tryHelp = false) {
        console_.err << kProgram << ": " << what << '\n';
        if (tryHelp)
            console_.err << TryHelp() << '\n';
        console_.err << Qt::flush;
        return kExitBadInput;
    }

    std::optional<int> refuseBadInput() {
        if (options_.diff && options_.reportPath == QLatin1String("-"))
            return badInput(QCoreApplication::translate(
                                "lw::cli", "'--diff' and '--report -' cannot both have standard "
                                           "output"),
                            true);
        QString error;
        exclusions_.emplace(options_.excludes, error);
        if (!error.isEmpty())
            return badInput(error, true);
        // A folder that is not there is a typing error, not an empty tree.
        for (const auto& source : options_.sources) {
            if (source.isFolder && unusable_.contains(source.path))
                return badInput(unusable_.value(source.path) + QLatin1String(": ") +
                                QCoreApplication::translate("lw::cli",
                                                            "The name is not valid UTF-8, so no "
                                                            "folder can be opened by it here"));
            if (source.isFolder && !lw::paths::IsExistingFolder(source.path))
                return badInput(PathAndReason(
                    source.path, QCoreApplication::translate("lw::cli", "No such folder")));
        }
        return std::nullopt;
    }

    // The lists are read before anything runs: one that cannot be read is
    // bad input, like a folder that is not there.
    std::optional<int> readLists() {
        for (const auto& source : options_.sources) {
            if (!source.isList)
                continue;
            QByteArray bytes;
            if (source.path == QLatin1String("-")) {
                if (console_.in)
                    bytes = console_.in->readAll();
            } else {
                QFile list(source.path);
                if (!list.open(QIODevice::ReadOnly))
                    return badInput(PathAndReason(source.path, FileErrorReason(list)));
                bytes = list.readAll();
            }
            lists_.push_back(ListedNames(bytes, options_.nullSeparated, unusable_));
        }
        return std::nullopt;
    }

    // A regular file or a new name gets the report whole or not at all;
    // anything else is written as it is.
    std::optional<int> openReportFile() {
        if (options_.reportPath.isEmpty() || options_.reportPath == QLatin1String("-"))
            return std::nullopt;
        reportFile_ = std::make_unique<ReportFile>();
        QString why;
        if (!reportFile_->open(options_.reportPath, why))
            return badInput(PathAndReason(options_.reportPath, why));
        return std::nullopt;
    }

    // The rows, in the order of the sources; false when Ctrl-C cut a scan.
    bool gatherRows(CommandLineHost& host) {
        // A name that cannot be opened is said, never passed on as a file
        // that is not there.
        const auto take = [&](const QString& path) {
            if (exclusions_->leavesOut(path))
                return;
            if (const auto it = unusable_.constFind(path); it != unusable_.constEnd()) {
                lw::report::Guard guard(lw::report::loc::kPushButton2);
                guard.step(144, [&] { throw lw::folders::UnusableNameFailure(it.value()); });
                return;
            }
            rows_ << path;
        };
        const lw::folders::UnusableNames unusableInScans;
        qsizetype unusableSaid = 0;
        // Ctrl-C ends a scan at once; what it had found is not run.
        lw::folders::WalkControl scanControl;
        scanControl.cancel = console_.interrupted;
        auto nextList = lists_.begin();
        for (const auto& source : options_.sources) {
            if (source.isList) {
                for (const QString& path : *nextList++)
                    take(path);
                continue;
            }
            if (!source.isFolder) {
                take(source.path);
                continue;
            }
            host.setConcerning(source.path);
            // The walk gives paths that start with the folder as it was
            // typed, give or take its separators.
            const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(source.path));
            lw::report::Guard guard(lw::report::loc::kPushButton3);
            const lw::folders::WalkOutcome outcome = lw::folders::CollectFilesInFolderTree(
                source.path, source.extension,
                [&](const QString& path) {
                    const QString clean = QDir::fromNativeSeparators(path);
                    const QString below = clean.startsWith(folder + QLatin1Char('/'))
                                              ? clean.mid(folder.size() + 1)
                                              : QDir(folder).relativeFilePath(clean);
                    if (!exclusions_->leavesOut(below))
                        rows_ << path;
                },
                &guard, scanControl);
            if (outcome == lw::folders::WalkOutcome::Cancelled)
                return false;
            for (; unusableSaid < unusableInScans.paths().size(); ++unusableSaid)
                guard.step(132, [&] {
                    throw lw::folders::UnusableNameFailure(unusableInScans.paths()[unusableSaid]);
                });
        }
        return true;
    }

    void runBatch(CommandLineHost& host) {
        lw::batch::RunSetup setup;
        setup.dryRun = options_.dryRun || options_.check;
        setup.diffView = host.diffView();
        // With no rows the run's own check says what is wrong.
        setup.keepJournal = !options_.noUndo;
        setup.engine.allText = options_.allText;
        setup.engine.once = options_.once;
        setup.engine.aboveEverything = options_.aboveEverything;
        setup.engine.cancel = console_.interrupted;
        RunBatch(host, setup);
    }

    int exitStatus(CommandLineHost& host, bool scanCut) {
        if (host.checkFailed())
            return kExitBadInput;
        const bool stopped = scanCut || host.stopped();
        const bool toTerminal =
            console_.outTerminal && options_.reportPath != QLatin1String("-") && !options_.quiet;
        if (options_.dryRun || toTerminal)
            host.say() << SummaryLine(host.tally(), host.usesX(), stopped) << Qt::endl;
        int status = host.reports() > 0 || host.tally().failed > 0 ? kExitFileFailed : kExitDone;
        if (QString why; reportFile_ && !reportFile_->finish(why)) {
            console_.err << kProgram << ": " << options_.reportPath << ": " << why << Qt::endl;
            status = kExitFileFailed;
        }
        if (stopped) {
            console_.err << kProgram << ": "
                         << QCoreApplication::translate("lw::cli", "interrupted") << Qt::endl;
            // 128 and the signal, as a shell reports a program it ended.
            const int signalled = console_.interruptStatus ? console_.interruptStatus->load() : 0;
            return signalled > 0 ? signalled : kExitInterrupted;
        }
        // A check that could not look at every file answers nothing for sure.
        if (options_.check)
            return status != kExitDone        ? kExitBadInput
                   : host.tally().changed > 0 ? kExitWouldChange
                                              : kExitDone;
        return status;
    }

    const CommandLineOptions& options_;
    CommandLineConsole& console_;
    QHash<QString, QString> unusable_;
    std::optional<Exclusions> exclusions_;
    std::vector<QStringList> lists_;
    std::unique_ptr<ReportFile> reportFile_;
    QStringList rows_;
};

} // namespace

int RunCommandLine(const QStringList& arguments, CommandLineConsole& console) {
    using Action = CommandLineOptions::Action;
    const CommandLineOptions options = ParseCommandLine(arguments);
    switch (options.action) {
    case Action::Help:
        console.out << CommandLineUsage() << Qt::flush;
        return kExitDone;
    case Action::Version:
        console.out << kProgram << ' ' << LINEWEFT_VERSION << Qt::endl;
        return kExitDone;
    case Action::Misuse:
        // The error and where to read more; the whole text would bury it.
        console.err << kProgram << ": " << options.error << '\n' << TryHelp() << Qt::endl;
        return kExitBadInput;
    case Action::Undo:
        return UndoJournalRun(options.undoRun, console);
    case Action::ListRuns:
        return ListJournalRuns(console);
    case Action::Run:
        break;
    }
    return RunCommand(options, console).run();
}

} // namespace lw::cli
