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

    int rowCount() override { return int(rows_.size()); }
    QString rowText(int row) override {
        // What a failure without a path of its own concerns.
        concerning_ = QDir::toNativeSeparators(rows_.at(row - 1));
        row_ = row;
        return rows_.at(row - 1);
    }
    void setConcerning(const QString& path) { concerning_ = QDir::toNativeSeparators(path); }
    std::optional<lw::engine::InsertionMode> mode() override { return options_.mode; }
    QString linesText() override { return options_.linesText; }
    QString xText() override { return options_.xText; }
    lw::engine::XMatch match() override { return options_.match; }
    QString outputFolder() override { return options_.outputFolder; }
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
    void finished() override {
        clearProgressLine();
        // A dry run did nothing: its summary says what it would have done; a
        // check answers by the files it names and its status.
        if (!options_.dryRun && !options_.check && !options_.quiet)
            say() << DoneMessage() << Qt::endl;
        done_ = true;
    }
    void yield() override {}
    void setHourglass(bool) override {}
    // The line tells the part of all the listed bytes done, the bytes of the
    // file it names included; by rows where the files hold no bytes at all.
    void setProgress(double percent) override {
        percent_ = showsProgress() && bytesTotal() > 0 ? int(100 * bytesBefore(row_) / bytesTotal())
                                                       : qRound(percent);
    }
    void setFileProgress(int row, int rows, qint64 done, qint64 size) override {
        if (!showsProgress())
            return;
        const int before = percent_;
        if (bytesTotal() > 0)
            percent_ = int(100 * qMin(bytesBefore(row) + done, bytesTotal()) / bytesTotal());
        else
            BatchHost::setFileProgress(row, rows, done, size);
        if (percent_ != before && progressShown_)
            setProgressFile(fileName_);
    }
    void setProgressIdle() override { clearProgressLine(); }
    void setProgressFile(const QString& fileName) override {
        if (!showsProgress())
            return;
        fileName_ = fileName;
        QString line = QStringLiteral("%1% ").arg(percent_, 3) + ProcessingCaption(fileName);
        if (console_.columns > 1 && line.size() >= console_.columns)
            line = line.left(console_.columns - 2) + QChar(0x2026);
        // Carriage return and "erase to the end of the line".
        console_.err << "\r\x1b[K" << line << Qt::flush;
        progressShown_ = true;
    }
    const std::atomic<bool>* cancelFlag() override { return console_.interrupted; }
    bool dryRun() override { return options_.dryRun || options_.check; }
    lw::output::RunKeeper* runKeeper() override { return keeper_; }
    void setKeeper(lw::output::RunKeeper* keeper) { keeper_ = keeper; }
    std::optional<DiffView> diffView() override {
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
    bool done() const { return done_; }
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
    bool done_ = false;
    int percent_ = 0;
    int row_ = 1;
    QString fileName_;
    std::vector<qint64> bytesBefore_;
    QString concerning_;
    bool progressShown_ = false;
    bool checkFailed_ = false;
    int reports_ = 0;
    lw::output::RunKeeper* keeper_ = nullptr;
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

    if (options.diff && options.reportPath == QLatin1String("-")) {
        console.err << kProgram << ": "
                    << QCoreApplication::translate(
                           "lw::cli", "'--diff' and '--report -' cannot both have standard output")
                    << '\n'
                    << TryHelp() << Qt::endl;
        return kExitBadInput;
    }
    QString error;
    const Exclusions exclusions(options.excludes, error);
    if (!error.isEmpty()) {
        console.err << kProgram << ": " << error << '\n' << TryHelp() << Qt::endl;
        return kExitBadInput;
    }

    // A folder that is not there is a typing error, not an empty tree.
    QHash<QString, QString> unusable = console.unusableArguments;
    for (const auto& source : options.sources) {
        if (source.isFolder && unusable.contains(source.path)) {
            console.err << kProgram << ": " << unusable.value(source.path) << ": "
                        << QCoreApplication::translate(
                               "lw::cli",
                               "The name is not valid UTF-8, so no folder can be opened by it here")
                        << Qt::endl;
            return kExitBadInput;
        }
        if (source.isFolder && !lw::paths::IsExistingFolder(source.path)) {
            console.err << kProgram << ": " << source.path << ": "
                        << QCoreApplication::translate("lw::cli", "No such folder") << Qt::endl;
            return kExitBadInput;
        }
    }

    // The lists are read before anything runs: one that cannot be read is
    // bad input, like a folder that is not there.
    std::vector<QStringList> listed;
    for (const auto& source : options.sources) {
        if (!source.isList)
            continue;
        QByteArray bytes;
        if (source.path == QLatin1String("-")) {
            if (console.in)
                bytes = console.in->readAll();
        } else {
            QFile list(source.path);
            if (!list.open(QIODevice::ReadOnly)) {
                console.err << kProgram << ": " << source.path << ": " << list.errorString()
                            << Qt::endl;
                return kExitBadInput;
            }
            bytes = list.readAll();
        }
        listed.push_back(ListedNames(bytes, options.nullSeparated, unusable));
    }

    // A regular file or a new name gets the report whole or not at all;
    // anything else is written as it is.
    std::unique_ptr<ReportFile> reportFile;
    if (!options.reportPath.isEmpty() && options.reportPath != QLatin1String("-")) {
        reportFile = std::make_unique<ReportFile>();
        QString why;
        if (!reportFile->open(options.reportPath, why)) {
            console.err << kProgram << ": " << options.reportPath << ": " << why << Qt::endl;
            return kExitBadInput;
        }
    }

    QStringList rows;
    CommandLineHost host(options, rows, console, reportFile ? reportFile->device() : nullptr);
    const lw::report::ScopedReportSink sink(&host);
    // A name that cannot be opened is said, never passed on as a file that
    // is not there.
    const auto take = [&](const QString& path) {
        if (exclusions.leavesOut(path))
            return;
        if (const auto it = unusable.constFind(path); it != unusable.constEnd()) {
            lw::report::Guard guard(lw::report::loc::kPushButton2);
            guard.step(144, [&] { throw lw::folders::UnusableNameFailure(it.value()); });
            return;
        }
        rows << path;
    };
    const lw::folders::UnusableNames unusableInScans;
    qsizetype unusableSaid = 0;
    // Ctrl-C ends a scan at once; what it had found is not run.
    lw::folders::WalkControl scanControl;
    scanControl.cancel = console.interrupted;
    bool scanCut = false;
    auto nextList = listed.begin();
    for (const auto& source : options.sources) {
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
        // The walk gives paths that start with the folder as it was typed,
        // give or take its separators.
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(source.path));
        lw::report::Guard guard(lw::report::loc::kPushButton3);
        const lw::folders::WalkOutcome outcome = lw::folders::CollectFilesInFolderTree(
            source.path, source.extension,
            [&](const QString& path) {
                const QString clean = QDir::fromNativeSeparators(path);
                const QString below = clean.startsWith(folder + QLatin1Char('/'))
                                          ? clean.mid(folder.size() + 1)
                                          : QDir(folder).relativeFilePath(clean);
                if (!exclusions.leavesOut(below))
                    rows << path;
            },
            &guard, scanControl);
        if (outcome == lw::folders::WalkOutcome::Cancelled) {
            scanCut = true;
            break;
        }
        for (; unusableSaid < unusableInScans.paths().size(); ++unusableSaid)
            guard.step(132, [&] {
                throw lw::folders::UnusableNameFailure(unusableInScans.paths()[unusableSaid]);
            });
    }

    bool cannotKeep = false;
    const std::unique_ptr<lw::journal::RunJournal> journal =
        scanCut ? nullptr : JournalForRun(options, rows, console, cannotKeep);
    if (cannotKeep)
        return kExitBadInput;
    host.setKeeper(journal.get());
    bool running = false;
    lw::engine::EngineOptions engineOptions;
    engineOptions.allText = options.allText;
    engineOptions.once = options.once;
    engineOptions.aboveEverything = options.aboveEverything;
    if (!scanCut)
        RunBatch(host, running, engineOptions);
    if (host.checkFailed())
        return kExitBadInput;
    const bool stopped = scanCut || host.stopRequested();
    const bool toTerminal =
        console.outTerminal && options.reportPath != QLatin1String("-") && !options.quiet;
    if (options.dryRun || toTerminal)
        host.say() << SummaryLine(host.tally(), host.usesX(), stopped) << Qt::endl;
    int status = host.reports() > 0 || host.tally().failed > 0 ? kExitFileFailed : kExitDone;
    if (QString why; reportFile && !reportFile->finish(why)) {
        console.err << kProgram << ": " << options.reportPath << ": " << why << Qt::endl;
        status = kExitFileFailed;
    }
    if (stopped) {
        console.err << kProgram << ": " << QCoreApplication::translate("lw::cli", "interrupted")
                    << Qt::endl;
        // 128 and the signal, as a shell reports a program it ended.
        const int signalled = console.interruptStatus ? console.interruptStatus->load() : 0;
        return signalled > 0 ? signalled : kExitInterrupted;
    }
    // A check that could not look at every file answers nothing for sure.
    if (options.check)
        return status != kExitDone        ? kExitBadInput
               : host.tally().changed > 0 ? kExitWouldChange
                                          : kExitDone;
    return status;
}

} // namespace lw::cli
