#include "CommandLineHelp.h"

#include "BuildInfo.h"

#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <vector>

namespace lw::cli {

namespace {

constexpr const char* kSynopsis[] = {
    "--mode after|before|first|last --lines TEXT [--x TEXT]",
    "--output DIR [--folder DIR --ext EXT]... [--report FILE] [--dry-run]",
    "[FILE]...",
};

constexpr const char* kDescription =
    "Reads every FILE, and every file that a --folder DIR --ext EXT pair finds,\n"
    "and writes it with the lines inserted into the output folder under its own\n"
    "name, as \"Start Inserting\" does. The files are processed in the order given.";

// One row per option; a new option of the parser gets its row here.
constexpr OptionHelp kOptions[] = {
    {"--mode after", "insert after each X (case-insensitive)"},
    {"--mode before", "insert before each X"},
    {"--mode first", "insert as the first line of each file"},
    {"--mode last", "insert as the last line of each file"},
    {"--lines TEXT", "the lines to insert; [newline] stands for a line break"},
    {"--lines-file FILE", "the lines to insert, read from a UTF-8 file as it is\n"
                          "(a byte-order mark at its start is dropped); a\n"
                          "regular file of at most 1 MiB"},
    {"--x TEXT", "X, the text to search for; [newline] works here too"},
    {"--x-file FILE", "X, read from a UTF-8 file in the same way"},
    {"--output DIR", "the output folder; it must exist"},
    {"--folder DIR --ext EXT", "every file in DIR and its sub-folders whose name ends in\n"
                               "\".EXT\" (\"*\" takes every file); may be repeated"},
    {"--report FILE", "write one JSON object per file to FILE (JSON Lines;\n"
                      "- for standard output, which then holds nothing else)"},
    {"--dry-run", "check and run everything but write nothing; print what\n"
                  "would become of every file, and the summary"},
    {"--help", "show this text and exit"},
    {"--version", "show the version and exit"},
    {"--", "everything after it is a FILE"},
};

constexpr const char* kExitStatus =
    "0 when every file was done, 1 when a failure was reported for\n"
    "a file, 2 when the inputs are missing or wrong (nothing is written then),\n"
    "130 when Ctrl-C stopped the run after the current file.";

bool IsOption(const QString& word) {
    return word.startsWith(QLatin1Char('-'));
}

// A word in capitals names a value to be filled in.
bool IsPlaceholder(const QString& word) {
    return !IsOption(word) && word.contains(QRegularExpression(QStringLiteral("[A-Z]"))) &&
           !word.contains(QRegularExpression(QStringLiteral("[a-z]")));
}

// Text as roff reads it: a backslash and every "-" escaped (so that options
// can be copied from the page), and a line that would start with a control
// character made plain text.
QString RoffText(QString text) {
    text.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    text.replace(QLatin1Char('-'), QLatin1String("\\-"));
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QLatin1String("\\&"));
    return text;
}

// A help text as roff input, line for line; roff fills the lines.
QString RoffLines(const char* text) {
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = RoffText(line);
    return lines.join(QLatin1Char('\n'));
}

// An option column or synopsis line: options and typed values in bold,
// placeholders in italics, brackets, bars and ellipses plain.
QString RoffUsage(const QString& usage) {
    static const QRegularExpression word(QStringLiteral("[^\\s\\[\\]|.]+|\\.+"));
    QString roff;
    qsizetype done = 0;
    for (auto it = word.globalMatch(usage); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString text = match.captured();
        roff += RoffText(usage.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        if (text.startsWith(QLatin1Char('.')))
            roff += text;
        else if (IsPlaceholder(text))
            roff += QLatin1String("\\fI") + RoffText(text) + QLatin1String("\\fR");
        else
            roff += QLatin1String("\\fB") + RoffText(text) + QLatin1String("\\fR");
    }
    return roff + RoffText(usage.mid(done));
}

QString RoffSynopsis() {
    QString roff = QStringLiteral(".SY lineweft\\-batch\n");
    for (const char* line : kSynopsis)
        roff += RoffUsage(QString::fromUtf8(line)) + QLatin1Char('\n');
    return roff + QLatin1String(".YS");
}

QString RoffOptions() {
    QStringList rows;
    for (const OptionHelp& option : kOptions)
        rows << QLatin1String(".TP\n") + RoffUsage(QString::fromUtf8(option.usage)) +
                    QLatin1Char('\n') + RoffLines(option.text);
    return rows.join(QLatin1Char('\n'));
}

// What the completion offers after an option.
struct OptionValues {
    QStringList words; // typed as they are
    QString pathKind;  // "-f" or "-d" for compgen; empty: nothing offered
};

QString Quoted(const QStringList& words) {
    return QLatin1Char('\'') + words.join(QLatin1Char(' ')) + QLatin1Char('\'');
}

} // namespace

std::span<const char* const> CommandLineSynopsis() {
    return kSynopsis;
}

const char* CommandLineDescription() {
    return kDescription;
}

std::span<const OptionHelp> CommandLineOptionHelp() {
    return kOptions;
}

const char* CommandLineExitStatus() {
    return kExitStatus;
}

QString ManPage(const QString& roffTemplate) {
    QString page = roffTemplate;
    page.replace(QLatin1String("@VERSION@"), QLatin1String(LINEWEFT_VERSION));
    page.replace(QLatin1String("@SYNOPSIS@"), RoffSynopsis());
    page.replace(QLatin1String("@DESCRIPTION@"), RoffLines(kDescription));
    page.replace(QLatin1String("@OPTIONS@"), RoffOptions());
    page.replace(QLatin1String("@EXIT_STATUS@"), RoffLines(kExitStatus));
    return page;
}

QString BashCompletion() {
    // Each option once, in table order, with what may follow it.
    QStringList names;
    std::map<QString, OptionValues> values;
    QStringList noValue;
    for (const OptionHelp& option : kOptions) {
        const QStringList words = QString::fromUtf8(option.usage).split(QLatin1Char(' '));
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (!IsOption(words[i]))
                continue;
            if (!names.contains(words[i]))
                names << words[i];
            if (i + 1 >= words.size() || IsOption(words[i + 1]))
                continue;
            OptionValues& after = values[words[i]];
            const QString& value = words[i + 1];
            if (!IsPlaceholder(value))
                after.words << value;
            else if (value == QLatin1String("FILE"))
                after.pathKind = QStringLiteral("-f");
            else if (value == QLatin1String("DIR"))
                after.pathKind = QStringLiteral("-d");
        }
    }

    // Options with the same completion share a case.
    std::vector<std::pair<QString, QStringList>> cases;
    auto addCase = [&](const QString& action, const QString& name) {
        for (auto& [existing, options] : cases) {
            if (existing == action) {
                options << name;
                return;
            }
        }
        cases.push_back({action, {name}});
    };
    for (const QString& name : names) {
        const auto found = values.find(name);
        if (found == values.end())
            continue;
        const OptionValues& after = found->second;
        if (!after.words.isEmpty())
            addCase(
                QStringLiteral("COMPREPLY=($(compgen -W %1 -- \"$cur\"))").arg(Quoted(after.words)),
                name);
        else if (!after.pathKind.isEmpty())
            addCase(QStringLiteral("_lineweft_batch_paths %1").arg(after.pathKind), name);
        else
            addCase(QString(), name); // a free text: nothing to offer
    }
    QString caseLines;
    for (const auto& [action, options] : cases) {
        caseLines +=
            QLatin1String("    ") + options.join(QLatin1String(" | ")) + QLatin1String(")\n");
        if (!action.isEmpty())
            caseLines += QLatin1String("        ") + action + QLatin1Char('\n');
        caseLines += QLatin1String("        return\n        ;;\n");
    }

    return QStringLiteral("# bash completion for lineweft-batch -*- shell-script -*-\n"
                          "# Made from the program's option table when it is built.\n"
                          "\n"
                          "_lineweft_batch_paths()\n"
                          "{\n"
                          "    local IFS=$'\\n'\n"
                          "    compopt -o filenames 2>/dev/null\n"
                          "    COMPREPLY=($(compgen \"$1\" -- \"$cur\"))\n"
                          "}\n"
                          "\n"
                          "_lineweft_batch()\n"
                          "{\n"
                          "    local cur=${COMP_WORDS[COMP_CWORD]} prev= i\n"
                          "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
                          "    # Bash splits \"--name=value\" at the \"=\".\n"
                          "    if [[ $cur == = ]]; then\n"
                          "        cur=\n"
                          "    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
                          "        prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
                          "    fi\n"
                          "    COMPREPLY=()\n"
                          "\n"
                          "    # After \"--\" every word is a file.\n"
                          "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
                          "        if [[ ${COMP_WORDS[i]} == -- ]]; then\n"
                          "            _lineweft_batch_paths -f\n"
                          "            return\n"
                          "        fi\n"
                          "    done\n"
                          "\n"
                          "    case $prev in\n"
                          "%1"
                          "    esac\n"
                          "\n"
                          "    if [[ $cur == -* ]]; then\n"
                          "        COMPREPLY=($(compgen -W %2 -- \"$cur\"))\n"
                          "        return\n"
                          "    fi\n"
                          "    _lineweft_batch_paths -f\n"
                          "} &&\n"
                          "    complete -F _lineweft_batch lineweft-batch\n")
        .arg(caseLines, Quoted(names));
}

} // namespace lw::cli
