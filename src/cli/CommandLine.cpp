#include "CommandLine.h"
#include "CommandLineHelp.h"

#include "BuildInfo.h"
#include "batch/BatchRun.h"
#include "batch/RowReport.h"
#include "folders/AddAll.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextStream>

#include <memory>

namespace lw::cli {

using namespace lw::batch;

namespace {

constexpr const char* kProgram = "lineweft-batch";

std::optional<lw::engine::InsertionMode> ModeNamed(const QString& name) {
    if (name == QLatin1String("after"))
        return lw::engine::InsertionMode::AfterX;
    if (name == QLatin1String("before"))
        return lw::engine::InsertionMode::BeforeX;
    if (name == QLatin1String("first"))
        return lw::engine::InsertionMode::FirstLine;
    if (name == QLatin1String("last"))
        return lw::engine::InsertionMode::LastLine;
    return std::nullopt;
}

// The whole file as UTF-8 text, a byte-order mark dropped; nothing else is
// changed, a final line break included. Only a regular file of at most
// kMaxTextFileBytes is read, so that a device or a pipe cannot make the
// program read without end. Empty with `error` set on failure.
QString ReadUtf8File(const QString& path, QString& error) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = path + QLatin1String(": not a regular file");
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QLatin1String(": ") + file.errorString();
        return {};
    }
    // One byte more than allowed tells a file that grew past the limit.
    const QByteArray bytes = file.read(kMaxTextFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = path + QLatin1String(": ") + file.errorString();
        return {};
    }
    if (bytes.size() > kMaxTextFileBytes) {
        error = path + QStringLiteral(": larger than %1 bytes").arg(kMaxTextFileBytes);
        return {};
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        error = path + QLatin1String(": not valid UTF-8");
        return {};
    }
    return text;
}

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
    for (const char* line : CommandLineSynopsis()) {
        if (!firstLine)
            usage += synopsisIndent;
        usage += QLatin1Char(' ') + QString::fromUtf8(line) + QLatin1Char('\n');
        firstLine = false;
    }
    usage +=
        QLatin1Char('\n') + QString::fromUtf8(CommandLineDescription()) + QLatin1String("\n\n");
    for (const OptionHelp& option : CommandLineOptionHelp()) {
        QString column = QLatin1String("  ") + QString::fromUtf8(option.usage);
        if (column.size() + 2 > kTextColumn) {
            usage += column + QLatin1Char('\n');
            column.clear();
        }
        for (const QString& line : QString::fromUtf8(option.text).split(QLatin1Char('\n'))) {
            usage += column.leftJustified(kTextColumn) + line + QLatin1Char('\n');
            column.clear();
        }
    }
    return usage + QLatin1String("\nExit status: ") + QString::fromUtf8(CommandLineExitStatus()) +
           QLatin1Char('\n');
}

CommandLineOptions ParseCommandLine(const QStringList& arguments) {
    using Action = CommandLineOptions::Action;
    CommandLineOptions options;
    auto misuse = [&](const QString& why) {
        options.action = Action::Misuse;
        options.error = why;
        return options;
    };

    bool modeGiven = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            options.sources.push_back({argument, QString(), false});
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.action = Action::Help;
            return options;
        }
        if (argument == QLatin1String("--version")) {
            options.action = Action::Version;
            return options;
        }
        if (argument == QLatin1String("--dry-run")) {
            options.dryRun = true;
            continue;
        }

        // "--name value" or "--name=value".
        QString name = argument;
        QString value;
        bool hasValue = false;
        if (const qsizetype eq = argument.indexOf(QLatin1Char('=')); eq > 0) {
            name = argument.left(eq);
            value = argument.mid(eq + 1);
            hasValue = true;
        }
        static const QStringList kWithValue{
            QStringLiteral("--mode"),   QStringLiteral("--lines"),  QStringLiteral("--lines-file"),
            QStringLiteral("--x"),      QStringLiteral("--x-file"), QStringLiteral("--output"),
            QStringLiteral("--folder"), QStringLiteral("--ext"),    QStringLiteral("--report")};
        if (!kWithValue.contains(name))
            return misuse(QStringLiteral("unknown option '%1'").arg(name));
        if (!hasValue) {
            if (i + 1 >= arguments.size())
                return misuse(QStringLiteral("option '%1' needs a value").arg(name));
            value = arguments[++i];
        }

        QString error;
        if (name == QLatin1String("--mode")) {
            options.mode = ModeNamed(value);
            if (!options.mode)
                return misuse(
                    QStringLiteral("unknown mode '%1' (after, before, first or last)").arg(value));
            modeGiven = true;
        } else if (name == QLatin1String("--lines")) {
            options.linesText = value;
        } else if (name == QLatin1String("--lines-file")) {
            options.linesText = ReadUtf8File(value, error);
        } else if (name == QLatin1String("--x")) {
            options.xText = value;
        } else if (name == QLatin1String("--x-file")) {
            options.xText = ReadUtf8File(value, error);
        } else if (name == QLatin1String("--output")) {
            options.outputFolder = value;
        } else if (name == QLatin1String("--report")) {
            if (value.isEmpty())
                return misuse(
                    QStringLiteral("'--report' needs a file name (- for standard output)"));
            options.reportPath = value;
        } else if (name == QLatin1String("--folder")) {
            // A folder goes with the extension right after it.
            const bool extFollows =
                i + 1 < arguments.size() && (arguments[i + 1] == QLatin1String("--ext") ||
                                             arguments[i + 1].startsWith(QLatin1String("--ext=")));
            if (!extFollows)
                return misuse(
                    QStringLiteral("'--folder %1' must be followed by '--ext EXT'").arg(value));
            options.sources.push_back({value, QString(), true});
        } else if (name == QLatin1String("--ext")) {
            if (options.sources.empty() || !options.sources.back().isFolder ||
                !options.sources.back().extension.isEmpty())
                return misuse(QStringLiteral("'--ext' must follow '--folder DIR'"));
            // What would find nothing at all is a typing error.
            if (value.isEmpty() || lw::folders::CleanExtension(value).isEmpty())
                return misuse(QStringLiteral("'--ext' needs an extension (* for every file)"));
            options.sources.back().extension = value;
        }
        if (!error.isEmpty())
            return misuse(error);
    }
    if (!modeGiven)
        return misuse(QStringLiteral("'--mode after|before|first|last' is required"));
    return options;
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
