/*
 * Holds the option table that drives both parsing and every help text, and the parser that walks
 * it. Each OptionRow names an option, its value placeholder or fixed choices, its help text and
 * its place in the synopsis, along with a handle lambda that writes into the OptionParse's
 * CommandLineOptions. ParseCommandLine looks each argument up in the table, collects its value
 * from "--name value" or "--name=value", checks the choices and the withNext pairs, and calls the
 * handle. It then checks combinations across options using a per-row "given" flag. Row order
 * matters: it is the --help and synopsis order, a withNext row must be directly followed by its
 * partner, and an Alternative row belongs to the row before it.
 */
#include "CommandLineTable.h"
#include "ReportFile.h"

#include "engine/Modes.h"
#include "folders/AddAll.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

namespace lw::cli {

namespace {

using lw::engine::InsertionMode;

// The whole file as UTF-8 text, a byte-order mark dropped; nothing else is
// changed, a final line break included. Only a regular file of at most
// kMaxTextFileBytes is read, so that a device or a pipe cannot make the
// program read without end. Empty with `error` set on failure.
QString ReadUtf8File(const QString& path, QString& error) {
    // Named as the system has it, as every failing file is.
    const QString shown = QDir::toNativeSeparators(path);
    // A path that does not exist is left to open() so its failure carries the system's reason.
    // Only an existing path that is not a regular file, such as a folder, a device or a FIFO, is
    // refused here.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = QCoreApplication::translate("lw::cli", "%1: not a regular file").arg(shown);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = PathAndReason(path, FileErrorReason(file));
        return {};
    }
    // One byte more than allowed tells a file that grew past the limit.
    const QByteArray bytes = file.read(kMaxTextFileBytes + 1);
    // A read can fail after a successful open; the partly read bytes are then dropped.
    if (file.error() != QFileDevice::NoError) {
        error = PathAndReason(path, FileErrorReason(file));
        return {};
    }
    // The limit is 1048576 bytes. A file of exactly that size reads whole and passes, while one of
    // 1048577 bytes reads 1048577 and is refused.
    if (bytes.size() > kMaxTextFileBytes) {
        error = QCoreApplication::translate("lw::cli", "%1: larger than %2 bytes", nullptr,
                                            kMaxTextFileBytes)
                    .arg(shown)
                    .arg(kMaxTextFileBytes);
        return {};
    }
    // ConvertInitialBom is not among the flags, so a leading byte-order mark is skipped rather
    // than kept as U+FEFF. Stateless makes this one call the whole input, with nothing held over
    // for a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Invalid bytes would become replacement characters, but hasError reports them, and the text
    // is refused instead of being used half-converted.
    if (decoder.hasError()) {
        error = QCoreApplication::translate("lw::cli", "%1: not valid UTF-8").arg(shown);
        return {};
    }
    return text;
}

// A text option read from a file; one that cannot be read refuses the
// command line.
void ReadTextFile(OptionParse& parse, const QString& path, QString& text) {
    // On failure `text` is set to the empty result as well. refuse is the same path the parser's
    // own misuse messages take, and the parse loop stops once a handle leaves the action at
    // Misuse.
    QString error;
    text = ReadUtf8File(path, error);
    if (!error.isEmpty())
        parse.refuse(error);
}

// In InsertionMode's order, which is the mode selector's.
constexpr OptionChoice kModes[] = {
    {lw::engine::kModeWords[0],
     QT_TRANSLATE_NOOP("lw::cli", "insert after each X (case-insensitive)")},
    {lw::engine::kModeWords[1], QT_TRANSLATE_NOOP("lw::cli", "insert before each X")},
    {lw::engine::kModeWords[2],
     QT_TRANSLATE_NOOP("lw::cli", "insert as the first line of each file")},
    {lw::engine::kModeWords[3],
     QT_TRANSLATE_NOOP("lw::cli", "insert as the last line of each file")},
    {lw::engine::kModeWords[4],
     QT_TRANSLATE_NOOP("lw::cli", "insert as whole lines after each line holding X")},
    {lw::engine::kModeWords[5],
     QT_TRANSLATE_NOOP("lw::cli", "insert as whole lines before each line holding X")},
};
// Ties the number of choices to InsertionMode::BeforeLine's value, so that ModeNamed's index cast
// lands on the enumerator in the same position. A mode added without a choice stops the build.
static_assert(std::size(kModes) == std::size_t(InsertionMode::BeforeLine) + 1);

// `word` is one of kModes: the parser took no other.
InsertionMode ModeNamed(const QString& word) {
    // The search stops at the last entry without comparing it, so a word that matches none of the
    // first five gives the last mode. The parser checks the choice beforehand, so that fallback is
    // never reached with a bad word. "first" stops at index 2, the third enumerator.
    std::size_t index = 0;
    while (index + 1 < std::size(kModes) && word != QLatin1String(kModes[index].word))
        ++index;
    return InsertionMode(index);
}

// In CommandLineOptions::Colour's order.
constexpr OptionChoice kColours[] = {
    {"auto", QT_TRANSLATE_NOOP("lw::cli", "colour the --diff when standard output is a terminal")},
    {"always", QT_TRANSLATE_NOOP("lw::cli", "colour it always")},
    {"never", QT_TRANSLATE_NOOP("lw::cli", "never colour it")},
};

// Fields left out take OptionRow's defaults. The parser reaches a pair's partner as table[index +
// 1], so --ext must stay directly after --folder, and each Alternative must stay directly after
// the row it is shown beside.
constexpr OptionRow kRows[] = {
    {.name = "--mode",
     .choices = kModes,
     .handle = [](OptionParse& parse,
                  const QString& value) { parse.options.mode = ModeNamed(value); },
     .synopsis = Synopsis::Plain,
     .required = true},
    {.name = "--lines",
     .placeholder = "TEXT",
     .handle = [](OptionParse& parse, const QString& value) { parse.options.linesText = value; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "the lines to insert; [newline] stands for a line break"),
     .synopsis = Synopsis::Plain,
     .synopsisBreak = true},
    {.name = "--lines-file",
     .placeholder = "FILE",
     .handle = [](OptionParse& parse,
                  const QString& value) { ReadTextFile(parse, value, parse.options.linesText); },
     .text = QT_TRANSLATE_NOOP("lw::cli", "the lines to insert, read from a UTF-8 file as it is\n"
                                          "(a byte-order mark at its start is dropped); a\n"
                                          "regular file of at most 1 MiB"),
     .synopsis = Synopsis::Alternative},
    {.name = "--x",
     .placeholder = "TEXT",
     .handle = [](OptionParse& parse, const QString& value) { parse.options.xText = value; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "X, the text to search for; [newline] works here too"),
     .synopsis = Synopsis::Optional},
    {.name = "--x-file",
     .placeholder = "FILE",
     .handle = [](OptionParse& parse,
                  const QString& value) { ReadTextFile(parse, value, parse.options.xText); },
     .text = QT_TRANSLATE_NOOP("lw::cli", "X, read from a UTF-8 file in the same way"),
     .synopsis = Synopsis::Alternative},
    {.name = "--word",
     .handle = [](OptionParse& parse, const QString&) { parse.options.match.wholeWords = true; },
     .text =
         QT_TRANSLATE_NOOP("lw::cli", "match X only as a whole word: not where a letter, digit\n"
                                      "or _ stands just before or after it"),
     .synopsis = Synopsis::Optional,
     .synopsisBreak = true},
    {.name = "--case",
     .handle = [](OptionParse& parse, const QString&) { parse.options.match.exactCase = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "match X in its letter case only, exactly as typed"),
     .synopsis = Synopsis::Optional},
    {.name = "--output",
     .placeholder = "DIR",
     .handle = [](OptionParse& parse, const QString& value) { parse.options.outputFolder = value; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "the output folder; it must exist"),
     .synopsis = Synopsis::Plain,
     .synopsisBreak = true},
    {.name = "--in-place",
     .handle = [](OptionParse& parse, const QString&) { parse.options.inPlace = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "write each result in its listed file's own folder,\n"
                                          "for files in any folders (no --output); a listed\n"
                                          "link stays a link, and where it leads is changed"),
     .synopsis = Synopsis::Alternative},
    {.name = "--keep-tree",
     .handle = [](OptionParse& parse, const QString&) { parse.options.keepTree = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "keep each result's path below the scanned --folder\n"
                                          "(or the listed files' common folder) inside the\n"
                                          "output folder, making its sub-folders as needed"),
     .synopsis = Synopsis::Optional,
     .synopsisBreak = true},
    {.name = "--folder",
     .placeholder = "DIR",
     .handle =
         [](OptionParse& parse, const QString& value) {
             // The --ext that must follow fills in this source's extension through sources.back().
             parse.options.sources.push_back({value, QString(), true});
         },
     .text =
         QT_TRANSLATE_NOOP("lw::cli", "every file in DIR and its sub-folders whose name ends in\n"
                                      "\".EXT\" (\"*\" takes every file; \"txt,md\" takes both);\n"
                                      "may be repeated"),
     .synopsis = Synopsis::Repeated,
     .withNext = true},
    {.name = "--ext",
     .placeholder = "EXT",
     .handle =
         [](OptionParse& parse, const QString& value) {
             // What would find nothing at all is a typing error.
             if (lw::folders::CleanExtensions(value).isEmpty())
                 parse.refuse(QCoreApplication::translate(
                     "lw::cli", "'--ext' needs an extension (* for every file)"));
             else
                 parse.options.sources.back().extension = value;
         }},
    {.name = "--files-from",
     .placeholder = "FILE",
     .handle =
         [](OptionParse& parse, const QString& value) {
             // An empty name is refused. "-" is accepted and becomes a list source like any other
             // name, and the header gives "-" as standard input.
             if (value.isEmpty())
                 parse.refuse(QCoreApplication::translate(
                     "lw::cli", "'--files-from' needs a file name (- for standard input)"));
             else
                 parse.options.sources.push_back({value, QString(), false, true});
         },
     .text = QT_TRANSLATE_NOOP("lw::cli", "the files named in FILE, one per line (- for standard\n"
                                          "input); may be repeated"),
     .synopsis = Synopsis::Repeated,
     .synopsisBreak = true},
    {.name = "--null",
     .alias = "-0",
     .handle = [](OptionParse& parse, const QString&) { parse.options.nullSeparated = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "the names in a --files-from FILE end in a NUL byte, as\n"
                                          "find -print0 and git ls-files -z write them"),
     .synopsis = Synopsis::Optional},
    {.name = "--exclude",
     .placeholder = "GLOB",
     .handle =
         [](OptionParse& parse, const QString& value) {
             // An empty pattern is refused, so no empty entry ever enters `excludes`.
             if (value.isEmpty())
                 parse.refuse(
                     QCoreApplication::translate("lw::cli", "'--exclude' needs a pattern"));
             else
                 parse.options.excludes << value;
         },
     .text =
         QT_TRANSLATE_NOOP("lw::cli", "leave out the files whose name, or whose path below a\n"
                                      "--folder DIR or as given, matches the shell pattern GLOB\n"
                                      "(any case); a match on a folder leaves out what is in\n"
                                      "it; may be repeated"),
     .synopsis = Synopsis::Repeated},
    {.name = "--report",
     .placeholder = "FILE",
     .handle =
         [](OptionParse& parse, const QString& value) {
             // "-" is accepted here as a name like any other; the header takes it as standard
             // output.
             if (value.isEmpty())
                 parse.refuse(QCoreApplication::translate(
                     "lw::cli", "'--report' needs a file name (- for standard output)"));
             else
                 parse.options.reportPath = value;
         },
     .text = QT_TRANSLATE_NOOP("lw::cli", "write one JSON object per file to FILE (JSON Lines;\n"
                                          "- for standard output, which then holds nothing else)"),
     .synopsis = Synopsis::Optional,
     .synopsisBreak = true},
    {.name = "--dry-run",
     .handle = [](OptionParse& parse, const QString&) { parse.options.dryRun = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "check and run everything but write nothing; print what\n"
                                          "would become of every file, and the summary"),
     .synopsis = Synopsis::Optional},
    {.name = "--once",
     .handle = [](OptionParse& parse, const QString&) { parse.options.once = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "insert only where the lines are missing: a file where\n"
                                          "they already stand where the mode puts them is left as\n"
                                          "it is (\"already there\"); only the kind of line break\n"
                                          "may differ"),
     .synopsis = Synopsis::Optional,
     .synopsisBreak = true},
    {.name = "--above-everything",
     .handle = [](OptionParse& parse, const QString&) { parse.options.aboveEverything = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli",
                               "first line: put the lines at the very top; without it they\n"
                               "go after a first line starting with #!, an XML declaration\n"
                               "and a Python encoding line (line 1 or 2), which a file must\n"
                               "start with; the byte-order mark stays first either way"),
     .synopsis = Synopsis::Optional},
    {.name = "--check",
     .handle = [](OptionParse& parse, const QString&) { parse.options.check = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "write nothing and keep no journal; name each file that\n"
                                          "would change (PATH: N insertions), or with --diff show\n"
                                          "the change; exit 1 when any would change, 0 when none,\n"
                                          "2 on a usage or read error; without --output the files\n"
                                          "are checked where they stand. With --once: does every\n"
                                          "file have its lines?"),
     .synopsis = Synopsis::Optional},
    {.name = "--no-undo",
     .handle = [](OptionParse& parse, const QString&) { parse.options.noUndo = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "keep no undo journal of this run"),
     .synopsis = Synopsis::Optional},
    {.name = "--diff",
     .handle = [](OptionParse& parse, const QString&) { parse.options.diff = true; },
     .text =
         QT_TRANSLATE_NOOP("lw::cli", "print every change as a unified diff on standard output,\n"
                                      "which then holds nothing else (with --dry-run, what a run\n"
                                      "would change); GNU patch, in its binary mode, applies\n"
                                      "it to a listed file"),
     .synopsis = Synopsis::Optional,
     .synopsisBreak = true},
    {.name = "--color",
     .choices = kColours,
     .handle =
         [](OptionParse& parse, const QString& value) {
             // This works like ModeNamed. The choice was checked before, and the index follows the
             // Colour order (Auto, Always, Never).
             std::size_t index = 0;
             while (index + 1 < std::size(kColours) && value != QLatin1String(kColours[index].word))
                 ++index;
             parse.options.colour = CommandLineOptions::Colour(index);
         },
     .synopsis = Synopsis::Optional},
    {.name = "--text",
     .handle = [](OptionParse& parse, const QString&) { parse.options.allText = true; },
     .text =
         QT_TRANSLATE_NOOP("lw::cli", "treat every file as text, as grep -a does; without it a\n"
                                      "file holding a NUL byte in its first 64 KiB (and no UTF-16\n"
                                      "mark) is binary and left as it was"),
     .synopsis = Synopsis::Optional,
     .synopsisBreak = true},
    {.name = "--quiet",
     .alias = "-q",
     .handle = [](OptionParse& parse, const QString&) { parse.options.quiet = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "print no progress line, no \"Done.\" and no summary;\n"
                                          "failures are still printed"),
     .synopsis = Synopsis::Optional},
    {.name = "--verbose",
     .handle = [](OptionParse& parse, const QString&) { parse.options.verbose = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "follow each failure with where the program met it"),
     .synopsis = Synopsis::Optional},
    {.name = "--undo",
     .placeholder = "RUN",
     .valueOptional = true,
     .handle =
         [](OptionParse& parse, const QString& value) {
             // `value` is empty when no RUN followed, which means the last run. Parsing goes on
             // after this, so any later options are still read and then refused by the Undo check
             // below.
             parse.options.action = CommandLineOptions::Action::Undo;
             parse.options.undoRun = value;
         },
     .text =
         QT_TRANSLATE_NOOP("lw::cli", "put back every file of the last run not undone, even in\n"
                                      "part, or of run RUN (as --runs names it, again for the\n"
                                      "files a first undo left), where it still holds what the\n"
                                      "run wrote; then exit"),
     .synopsis = Synopsis::OtherForm},
    {.name = "--runs",
     .handle = [](OptionParse& parse,
                  const QString&) { parse.options.action = CommandLineOptions::Action::ListRuns; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "list the runs of the undo journal, one a line: its id,\n"
                                          "time, mode, files changed, and \"undone\" once it is\n"
                                          "(\"partly undone (N left)\" while files stay to put\n"
                                          "back); then exit"),
     .synopsis = Synopsis::OtherForm},
    {.name = "--help",
     .alias = "-h",
     .handle = [](OptionParse& parse,
                  const QString&) { parse.options.action = CommandLineOptions::Action::Help; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "show this text and exit"),
     .synopsis = Synopsis::OtherForm},
    {.name = "--version",
     .alias = "-V",
     .handle = [](OptionParse& parse,
                  const QString&) { parse.options.action = CommandLineOptions::Action::Version; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "show the version and exit"),
     .synopsis = Synopsis::OtherForm},
    {.name = "--",
     .handle = [](OptionParse& parse, const QString&) { parse.optionsEnded = true; },
     .text = QT_TRANSLATE_NOOP("lw::cli", "everything after it is a FILE"),
     .synopsis = Synopsis::Optional,
     .synopsisBreak = true},
};

// The first row whose isNamed accepts the text wins, so table order decides if two rows could. The
// result is null when none does.
const OptionRow* RowNamed(QStringView typed) {
    for (const OptionRow& row : CommandLineTable())
        if (row.isNamed(typed))
            return &row;
    return nullptr;
}

// "after, before, first or last".
QString Alternatives(std::span<const OptionChoice> choices) {
    // Six modes give "after, before, first, last, after-line or before-line", and a single choice
    // gives just that word. The function is called only for rows with choices, so back() always
    // has an element.
    QString words;
    for (std::size_t i = 0; i + 1 < choices.size(); ++i)
        words +=
            (i > 0 ? QLatin1String(", ") : QLatin1String()) + QString::fromUtf8(choices[i].word);
    const QString last = QString::fromUtf8(choices.back().word);
    return words.isEmpty() ? last
                           : QCoreApplication::translate("lw::cli", "%1 or %2").arg(words, last);
}

// The comparison is exact and case-sensitive, so "After" is refused.
bool IsChoice(std::span<const OptionChoice> choices, const QString& value) {
    for (const OptionChoice& choice : choices)
        if (value == QLatin1String(choice.word))
            return true;
    return false;
}

// True when `argument` is the option of `row`, with or without "=value".
bool Names(const OptionRow& row, const QString& argument) {
    // The text is cut at the first "=", so "--ext=txt" also counts as the --ext that must follow
    // --folder.
    const qsizetype eq = argument.indexOf(QLatin1Char('='));
    return row.isNamed(eq < 0 ? QStringView(argument) : QStringView(argument).first(eq));
}

// "--mode" as the messages say it: "mode".
QString Bare(const char* name) {
    // All leading dashes are stripped: "--mode" becomes "mode", and "-0" becomes "0".
    QString bare = QString::fromUtf8(name);
    while (bare.startsWith(QLatin1Char('-')))
        bare.remove(0, 1);
    return bare;
}

} // namespace

// This gives "--lines TEXT", "--undo [RUN]", "--quiet" or "--mode
// after|before|first|last|after-line|before-line".
QString OptionRow::usage() const {
    QString usage = QString::fromUtf8(name);
    if (placeholder && valueOptional)
        usage += QStringLiteral(" [%1]").arg(QString::fromUtf8(placeholder));
    else if (placeholder)
        usage += QLatin1Char(' ') + QString::fromUtf8(placeholder);
    if (!choices.empty()) {
        QStringList words;
        for (const OptionChoice& choice : choices)
            words << QString::fromUtf8(choice.word);
        usage += QLatin1Char(' ') + words.join(QLatin1Char('|'));
    }
    return usage;
}

// The table lives in static storage, so row pointers stay valid. ParseCommandLine turns them back
// into indexes with `row - table.data()`.
std::span<const OptionRow> CommandLineTable() {
    return kRows;
}

// Without a mode, the text names after-line. The caller uses it only after checking that a mode is
// set.
QString OnceWithModeText(const CommandLineOptions& options) {
    const auto mode = options.mode.value_or(lw::engine::InsertionMode::AfterLine);
    return QCoreApplication::translate("lw::cli",
                                       "'--once' does not go with '--mode %1', which puts whole "
                                       "lines after or before each line holding X")
        .arg(QString::fromLatin1(lw::engine::kModeWords[std::size_t(mode)]));
}

// Arguments are read left to right, and the first problem ends the parse with action Misuse and
// its message. Help and Version end it as well. The checks across options run after the loop in a
// fixed order, so the first one that fails gives the message.
CommandLineOptions ParseCommandLine(const QStringList& arguments) {
    using Action = CommandLineOptions::Action;
    const std::span<const OptionRow> table = CommandLineTable();
    OptionParse parse;
    // It returns a copy of the options after refuse, so a single `return misuse(...)` ends the
    // parse.
    auto misuse = [&](const QString& why) {
        parse.refuse(why);
        return parse.options;
    };

    // `given` marks which rows appeared and is indexed like the table. Repeating an option only
    // marks it again, and a single-valued option such as --lines keeps its last value.
    std::vector<bool> given(table.size(), false);
    // An operand resets `previous`, but a value consumed with ++i never reaches it, so "--folder
    // src --ext md" still pairs.
    const OptionRow* previous = nullptr; // the option just before, if any
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--", any argument not starting with "-", and "-" by itself all become plain file
        // sources.
        if (parse.optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            parse.options.sources.push_back({argument, QString(), false});
            previous = nullptr;
            continue;
        }

        // "--name value" or "--name=value".
        QString name = argument;
        QString value;
        bool hasValue = false;
        // The text is split at the first "=", so "--x=a=b" gives the value "a=b", and "--x=" gives
        // an empty value that still counts as given.
        if (const qsizetype eq = argument.indexOf(QLatin1Char('=')); eq > 0) {
            name = argument.left(eq);
            value = argument.mid(eq + 1);
            hasValue = true;
        }
        const OptionRow* row = RowNamed(name);
        // A value given to an option that takes none, like "--quiet=1", is reported as an unknown
        // option, naming the part before "=".
        if (!row || (hasValue && !row->takesValue()))
            return misuse(QCoreApplication::translate("lw::cli", "unknown option '%1'").arg(name));
        // "--undo 3" takes "3". "--undo --quiet" takes nothing, and neither does "--undo -", since
        // "-" starts with a dash.
        if (row->valueOptional && !hasValue) {
            // The next argument is the value only where it is no option.
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')))
                value = arguments[++i];
        } else if (row->takesValue() && !hasValue) {
            // A required value is taken whatever it looks like: "--x -foo" searches for "-foo".
            // Only a missing final value is refused.
            if (i + 1 >= arguments.size())
                return misuse(
                    QCoreApplication::translate("lw::cli", "option '%1' needs a value").arg(name));
            value = arguments[++i];
        }
        // "--mode middle" gives "unknown mode 'middle' (after, before, first, last, after-line or
        // before-line)".
        if (!row->choices.empty() && !IsChoice(row->choices, value))
            return misuse(QCoreApplication::translate("lw::cli", "unknown %1 '%2' (%3)")
                              .arg(Bare(row->name), value, Alternatives(row->choices)));

        // The two options of a pair go together, the second right after the
        // first.
        const std::size_t index = std::size_t(row - table.data());
        // The partner must come right after its first option. "--ext txt" alone, or "--folder a x
        // --ext txt", gives "'--ext' must follow '--folder DIR'". This also keeps the --ext
        // handler's sources.back() from being reached with no folder source.
        if (index > 0 && table[index - 1].withNext && previous != &table[index - 1])
            return misuse(QCoreApplication::translate("lw::cli", "'%1' must follow '%2'")
                              .arg(name, table[index - 1].usage()));
        // This looks one argument ahead, past the value already taken. "--folder src" at the end
        // gives "'--folder src' must be followed by '--ext EXT'", and no folder source is pushed
        // without its extension.
        if (row->withNext &&
            !(i + 1 < arguments.size() && Names(table[index + 1], arguments[i + 1])))
            return misuse(QCoreApplication::translate("lw::cli", "'%1 %2' must be followed by '%3'")
                              .arg(name, value, table[index + 1].usage()));

        row->handle(parse, value);
        // Help and Version stop at once, so "--help --bogus" still shows the help. A handle that
        // refused, such as an unreadable --lines-file, also ends the parse here.
        if (parse.options.action == Action::Help || parse.options.action == Action::Version ||
            parse.options.action == Action::Misuse)
            return parse.options;
        given[index] = true;
        previous = row;
    }
    // This asks whether the row with that name was given.
    const auto was = [&](const char* name) {
        const OptionRow* row = RowNamed(QString::fromLatin1(name));
        return row && given[std::size_t(row - table.data())];
    };
    // Taking a run back, or listing the runs, is no run: nothing of one goes
    // with it.
    if (parse.options.action == Action::Undo || parse.options.action == Action::ListRuns) {
        const char* asked = parse.options.action == Action::Undo ? "--undo" : "--runs";
        // Only the action itself, --quiet and --verbose may go with it. "--undo -q" passes,
        // "--undo --dry-run" is refused, and "--undo --runs" is refused too, since the other of
        // the two counts as more.
        const bool more =
            !parse.options.sources.empty() ||
            std::any_of(table.begin(), table.end(), [&](const OptionRow& row) {
                const QString name = QString::fromUtf8(row.name);
                return given[std::size_t(&row - table.data())] && name != QLatin1String(asked) &&
                       name != QLatin1String("--quiet") && name != QLatin1String("--verbose");
            });
        if (more)
            return misuse(
                QCoreApplication::translate("lw::cli", "'%1' takes no option of a run and no file")
                    .arg(QLatin1String(asked)));
        // The run checks below, --mode being required among them, do not apply to --undo or
        // --runs.
        return parse.options;
    }
    if (was("--lines") && was("--lines-file"))
        return misuse(QCoreApplication::translate(
            "lw::cli", "'--lines' and '--lines-file' cannot both give the lines"));
    // This applies only when a mode was given; a missing mode is reported by the required check
    // further down.
    if ((was("--x") || was("--x-file")) && parse.options.mode &&
        !lw::engine::ModeUsesX(*parse.options.mode))
        return misuse(
            QCoreApplication::translate(
                "lw::cli", "'--mode %1' searches for no X: leave out '--x' and '--x-file'")
                .arg(
                    QString::fromLatin1(lw::engine::kModeWords[std::size_t(*parse.options.mode)])));
    if (parse.options.once && parse.options.mode && !lw::engine::ModeTakesOnce(*parse.options.mode))
        return misuse(OnceWithModeText(parse.options));
    // The test is whether --output was given, not whether its value is empty, so even "--output
    // ''" is refused together with --in-place.
    if (parse.options.inPlace && was("--output"))
        return misuse(QCoreApplication::translate(
            "lw::cli", "'--in-place' writes each result beside its file: leave out '--output'"));
    if (parse.options.inPlace && parse.options.keepTree)
        return misuse(QCoreApplication::translate(
            "lw::cli", "'--in-place' and '--keep-tree' cannot go together"));
    // Only --mode is marked required in this table; its message shows the full usage, with every
    // mode word.
    for (std::size_t index = 0; index < table.size(); ++index)
        if (table[index].required && !given[index])
            return misuse(QCoreApplication::translate("lw::cli", "'%1' is required")
                              .arg(table[index].usage()));
    // Without a list to read, the separator would be a silent mistake.
    if (parse.options.nullSeparated &&
        std::none_of(parse.options.sources.begin(), parse.options.sources.end(),
                     [](const CommandLineOptions::Source& source) { return source.isList; }))
        return misuse(QCoreApplication::translate(
            "lw::cli", "'--null' is for the names of a '--files-from FILE'"));
    // Reached only when every check passed, with the action still Run.
    return parse.options;
}

} // namespace lw::cli
