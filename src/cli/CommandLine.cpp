#include "CommandLine.h"
#include "CommandLineHelp.h"

#include "BuildInfo.h"
#include "batch/BatchRun.h"
#include "batch/RowReport.h"
#include "folders/AddAll.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>

#include <memory>

namespace lw::cli {

using namespace lw::batch;

namespace {

constexpr const char* kProgram = "lineweft-batch";

// Prints messages, reports and the progress line instead of showing them.
// The inputs are the parsed options; the rows are fixed before the run.
class CommandLineHost : public BatchHost, public lw::report::ReportSink {
public:
    CommandLineHost(const CommandLineOptions& options, const QStringList& rows,
                    CommandLineConsole& console, QIODevice* reportFile)
        : options_(options), rows_(rows), console_(console), reportFile_(reportFile) {}

    int rowCount() override { return int(rows_.size()); }
    QString rowText(int row) override { return rows_.at(row - 1); }
    std::optional<lw::engine::InsertionMode> mode() override { return options_.mode; }
    QString linesText() override { return options_.linesText; }
    QString xText() override { return options_.xText; }
    QString outputFolder() override { return options_.outputFolder; }
    void checkFailed(Check check) override {
        clearProgressLine();
        console_.err << CheckMessage(check) << Qt::endl;
        checkFailed_ = true;
    }
    void finished() override {
        clearProgressLine();
        // A dry run did nothing: its summary says what it would have done.
        if (!options_.dryRun)
            say() << kDone << Qt::endl;
        done_ = true;
    }
    void yield() override {}
    void setHourglass(bool) override {}
    void setProgress(double percent) override { percent_ = qRound(percent); }
    void setProgressIdle() override { clearProgressLine(); }
    void setProgressFile(const QString& fileName) override {
        if (!console_.progressLine)
            return;
        QString line = QStringLiteral("%1% ").arg(percent_, 3) + ProcessingCaption(fileName);
        if (console_.columns > 1 && line.size() >= console_.columns)
            line = line.left(console_.columns - 2) + QChar(0x2026);
        // Carriage return and "erase to the end of the line".
        console_.err << "\r\x1b[K" << line << Qt::flush;
        progressShown_ = true;
    }
    bool stopRequested() override { return console_.interrupted && *console_.interrupted; }
    bool dryRun() override { return options_.dryRun; }
    void rowDone(const RowResult& result) override {
        tally_.add(result);
        const QByteArray json = QJsonDocument(RowToJson(result)).toJson(QJsonDocument::Compact);
        if (reportFile_)
            reportFile_->write(json + '\n');
        else if (options_.reportPath == QLatin1String("-"))
            console_.out << QString::fromUtf8(json) << '\n' << Qt::flush;
        if (options_.dryRun) {
            clearProgressLine();
            say() << DescribeRow(result, usesX()) << Qt::endl;
        }
    }

    // Standard output, unless the report goes there: then it holds nothing
    // else.
    QTextStream& say() {
        return options_.reportPath == QLatin1String("-") ? console_.err : console_.out;
    }
    bool usesX() const { return options_.mode && lw::engine::ModeUsesX(*options_.mode); }
    bool done() const { return done_; }
    const RunTally& tally() const { return tally_; }

    void showErrorReport(const lw::report::Report& report) override {
        this->report(lw::report::ErrorReportText(report));
    }
    void showTooManyFiles() override { report(lw::report::TooManyFilesText()); }

    bool checkFailed() const { return checkFailed_; }
    int reports() const { return reports_; }

    void report(const QString& text) {
        clearProgressLine();
        console_.err << lw::report::PlainLineBreaks(text) << Qt::endl;
        ++reports_;
    }

private:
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
    RunTally tally_;
    bool done_ = false;
    int percent_ = 0;
    bool progressShown_ = false;
    bool checkFailed_ = false;
    int reports_ = 0;
};

} // namespace

QString CommandLineUsage() {
    // Option texts start in this column; a longer option gets a line of its own.
    constexpr qsizetype kTextColumn = 22;
    QString usage = QStringLiteral("Usage: ") + QLatin1String(kProgram);
    const QString synopsisIndent(usage.size(), QLatin1Char(' '));
    bool firstLine = true;
    for (const QString& line : CommandLineSynopsis()) {
        if (!firstLine)
            usage += synopsisIndent;
        usage += QLatin1Char(' ') + line + QLatin1Char('\n');
        firstLine = false;
    }
    usage +=
        QLatin1Char('\n') + QString::fromUtf8(CommandLineDescription()) + QLatin1String("\n\n");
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
    return usage + QLatin1String("\nExit status: ") + QString::fromUtf8(CommandLineExitStatus()) +
           QLatin1Char('\n');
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
        console.err << kProgram << ": " << options.error << "\n\n"
                    << CommandLineUsage() << Qt::flush;
        return kExitBadInput;
    case Action::Run:
        break;
    }

    // A folder that is not there is a typing error, not an empty tree.
    for (const auto& source : options.sources) {
        if (source.isFolder && !lw::paths::IsExistingFolder(source.path)) {
            console.err << kProgram << ": " << source.path << ": No such folder" << Qt::endl;
            return kExitBadInput;
        }
    }

    // The report file is written whole or not at all.
    std::unique_ptr<QSaveFile> reportFile;
    if (!options.reportPath.isEmpty() && options.reportPath != QLatin1String("-")) {
        reportFile = std::make_unique<QSaveFile>(options.reportPath);
        if (!reportFile->open(QIODevice::WriteOnly)) {
            console.err << kProgram << ": " << options.reportPath << ": "
                        << reportFile->errorString() << Qt::endl;
            return kExitBadInput;
        }
    }

    QStringList rows;
    CommandLineHost host(options, rows, console, reportFile.get());
    const lw::report::ScopedReportSink sink(&host);
    for (const auto& source : options.sources) {
        if (!source.isFolder) {
            rows << source.path;
            continue;
        }
        lw::report::Guard guard(lw::report::loc::kPushButton3);
        lw::folders::CollectFilesInFolderTree(
            source.path, source.extension, [&](const QString& path) { rows << path; }, &guard);
    }

    bool running = false;
    RunBatch(host, running);
    if (host.checkFailed())
        return kExitBadInput;
    const bool stopped = host.stopRequested();
    const bool toTerminal = console.outTerminal && options.reportPath != QLatin1String("-");
    if (options.dryRun || toTerminal)
        host.say() << SummaryLine(host.tally(), host.usesX(), stopped) << Qt::endl;
    int status = host.reports() > 0 || host.tally().failed > 0 ? kExitFileFailed : kExitDone;
    if (reportFile && !reportFile->commit()) {
        console.err << kProgram << ": " << options.reportPath << ": " << reportFile->errorString()
                    << Qt::endl;
        status = kExitFileFailed;
    }
    if (stopped) {
        console.err << kProgram << ": interrupted" << Qt::endl;
        return kExitInterrupted;
    }
    return status;
}

} // namespace lw::cli
