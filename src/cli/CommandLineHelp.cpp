/*
 * Builds everything the program says about itself from the option table: the synopsis lines, the
 * other call forms, the option help rows, the exit-status texts, and from these a roff manual page
 * and a bash completion script. CommandLineSynopsis and CommandLineOptionHelp walk
 * CommandLineTable in order. A row marked withNext is folded together with the row after it, and
 * Alternative rows are gathered behind the row they stand beside. ManPage runs the same lists
 * through the roff escapers so that dashes and backslashes survive, and BashCompletion groups the
 * options by how their value is completed.
 */
#include "CommandLineHelp.h"

#include "BuildInfo.h"
#include "CommandLine.h"
#include "CommandLineTable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace lw::cli {

namespace {

// What follows the options in the synopsis.
constexpr const char* kOperands = "[FILE]...";

// QT_TRANSLATE_NOOP only marks the text for the translation tools and yields the literal itself.
// CommandLineDescription hands out this raw text, and ManPage uses it untranslated.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "lw::cli", "Reads every FILE, every file that a --folder DIR --ext EXT pair finds and\n"
               "every file that a --files-from list names, and writes it with the lines\n"
               "inserted into the output folder under its own name, as \"Start Inserting\"\n"
               "does. The files are processed in the order given. Each occurrence of X\n"
               "stays as the file has it. A lines text of 9 characters or fewer is joined\n"
               "to the text beside it without a line break: with X two, \"one two\" and\n"
               "the lines abc give \"one twoabc\" (twelve chars would go on a line of its\n"
               "own). The last line always comes after one line break and ends the file\n"
               "without one, so a file that ends with a line break gets an empty line\n"
               "before it. The first line goes after a first line that starts with #!,\n"
               "after an XML declaration and after a Python encoding line (line 1 or 2),\n"
               "which must stay first for the file to run or to read as it did;\n"
               "--above-everything puts it at the very top.");

// Listed in the order the manual page shows them. kExitFileFailed and kExitWouldChange are both 1,
// so one row also explains the --check meaning of that status.
constexpr ExitStatusHelp kExitStatuses[] = {
    {kExitDone, QT_TRANSLATE_NOOP("lw::cli", "every file was done")},
    {kExitFileFailed,
     QT_TRANSLATE_NOOP("lw::cli", "a failure was reported for a file; the others were done\n"
                                  "(--undo: a file was left as it is; --check: a file would\n"
                                  "change)")},
    {kExitBadInput,
     QT_TRANSLATE_NOOP("lw::cli", "a wrong command line or input; nothing was written\n"
                                  "(--check: also a file that could not be read)")},
    {kExitInterrupted,
     QT_TRANSLATE_NOOP("lw::cli",
                       "Ctrl-C stopped the run; the file being written was left as it was")},
    {kExitTerminated, QT_TRANSLATE_NOOP("lw::cli", "SIGTERM stopped the run in the same way")},
};

// Any word starting with "-" counts, "-" and "--" included.
bool IsOption(const QString& word) {
    return word.startsWith(QLatin1Char('-'));
}

// A word in capitals names a value to be filled in.
bool IsPlaceholder(const QString& word) {
    // It needs at least one capital and no lower-case letter. "FILE", "EXT" and "GLOB" are
    // placeholders, "after" is a value typed as it is, and "--ext" is an option.
    return !IsOption(word) && word.contains(QRegularExpression(QStringLiteral("[A-Z]"))) &&
           !word.contains(QRegularExpression(QStringLiteral("[a-z]")));
}

// Text as roff reads it: a backslash and every "-" escaped (so that options
// can be copied from the page), and a line that would start with a control
// character made plain text.
QString RoffText(QString text) {
    // Backslashes are escaped first. Done after the "-" step, this would turn each "\-" that step
    // wrote into "\e-" and lose the escaped hyphen.
    text.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    text.replace(QLatin1Char('-'), QLatin1String("\\-"));
    // roff reads a line starting with "." or "'" as a request; the zero-width "\&" in front makes
    // it text.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QLatin1String("\\&"));
    return text;
}

// A help text as roff input, line for line; roff fills the lines.
QString RoffLines(const QString& text) {
    // Each line is escaped on its own, so the check for a leading "." or "'" applies to every line
    // and not just the first.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = RoffText(line);
    return lines.join(QLatin1Char('\n'));
}

// An option column or synopsis line: options and typed values in bold,
// placeholders in italics, brackets, bars and ellipses plain.
QString RoffUsage(const QString& usage) {
    // A word is a run of anything but blanks, brackets, braces, bars, dots and commas, or a run of
    // dots. "[--folder DIR --ext EXT]..." yields "--folder", "DIR", "--ext", "EXT" and "...".
    static const QRegularExpression word(QStringLiteral("[^\\s\\[\\]{}|.,]+|\\.+"));
    QString roff;
    qsizetype done = 0;
    for (auto it = word.globalMatch(usage); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString text = match.captured();
        // The text between the previous word and this one (blanks, brackets, bars) is copied
        // plain, though still escaped.
        roff += RoffText(usage.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        if (text.startsWith(QLatin1Char('.')))
            roff += text;
        else if (IsPlaceholder(text))
            roff += QLatin1String("\\fI") + RoffText(text) + QLatin1String("\\fR");
        else
            roff += QLatin1String("\\fB") + RoffText(text) + QLatin1String("\\fR");
    }
    // The text after the last word, such as a closing "]".
    return roff + RoffText(usage.mid(done));
}

// A synopsis line whose bracketed items roff keeps whole: their blanks do
// not break.
QString RoffSynopsisLine(const QString& line) {
    // The list starts with one empty item so the first character has somewhere to go. `depth`
    // counts open brackets and braces, so "[--x TEXT|--x-file FILE]" stays one item.
    QStringList items{QString()};
    int depth = 0;
    for (const QChar c : line) {
        if (c == u'[' || c == u'{')
            ++depth;
        else if (c == u']' || c == u'}')
            --depth;
        // A blank at depth zero ends the item and is kept in neither one; the join below puts
        // single blanks back between the items.
        if (c == u' ' && depth == 0)
            items << QString();
        else
            items.last() += c;
    }
    for (QString& item : items)
        item = RoffUsage(item).replace(QLatin1Char(' '), QLatin1String("\\ "));
    return items.join(QLatin1Char(' '));
}

QString RoffSynopsis() {
    // All synopsis lines go in one .SY/.YS block. Each other form, such as "--help", gets a block
    // of its own below it.
    QString roff = QStringLiteral(".SY lineweft\\-batch\n");
    for (const QString& line : CommandLineSynopsis())
        roff += RoffSynopsisLine(line) + QLatin1Char('\n');
    roff += QLatin1String(".YS");
    for (const QString& line : CommandLineOtherForms())
        roff +=
            QLatin1String("\n.SY lineweft\\-batch\n") + RoffUsage(line) + QLatin1String("\n.YS");
    return roff;
}

// Each status becomes a .TP paragraph with its number as the tag. The texts are taken as written,
// untranslated.
QString RoffExitStatus() {
    QStringList rows;
    for (const ExitStatusHelp& status : kExitStatuses)
        rows << QStringLiteral(".TP\n%1\n").arg(status.status) +
                    RoffLines(QString::fromUtf8(status.text));
    return rows.join(QLatin1Char('\n'));
}

// The rows come from CommandLineOptionHelp, so the per-choice rows such as "--mode after" appear
// here too, in --help's order.
QString RoffOptions() {
    QStringList rows;
    for (const OptionHelp& option : CommandLineOptionHelp())
        rows << QLatin1String(".TP\n") + RoffUsage(option.usage) + QLatin1Char('\n') +
                    RoffLines(option.text);
    return rows.join(QLatin1Char('\n'));
}

// The usage of table[i], and of the row after it where the two are written
// as one; `i` is left at the last row used.
QString PairUsage(std::span<const OptionRow> table, std::size_t& i) {
    // For the "--folder" row, withNext makes this "--folder DIR --ext EXT" and leaves `i` on the
    // --ext row. The caller's ++i then steps past the partner.
    QString usage = table[i].usage();
    if (table[i].withNext)
        usage += QLatin1Char(' ') + table[++i].usage();
    return usage;
}

// "-q, --quiet", or "--dry-run" without a short name.
QString Named(const OptionRow& row) {
    // The alias comes first, as in "-q, --quiet".
    return row.alias ? QString::fromUtf8(row.alias) + QLatin1String(", ") + row.usage()
                     : row.usage();
}

// The words are joined by blanks inside single quotes, one shell word as compgen -W takes it.
QString Quoted(const QStringList& words) {
    return QLatin1Char('\'') + words.join(QLatin1Char(' ')) + QLatin1Char('\'');
}

} // namespace

// Hidden, OtherForm and Alternative rows are skipped here; an Alternative is taken up by the row
// before it in the inner loop. For example, --lines followed by its Alternative --lines-file gives
// "{--lines TEXT|--lines-file FILE}".
QStringList CommandLineSynopsis() {
    QStringList lines{QString()};
    const std::span<const OptionRow> table = CommandLineTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OptionRow& row = table[i];
        if (row.synopsis == Synopsis::Hidden || row.synopsis == Synopsis::OtherForm ||
            row.synopsis == Synopsis::Alternative)
            continue;
        // synopsisBreak starts a new line, unless the current one is still empty.
        if (row.synopsisBreak && !lines.last().isEmpty())
            lines << QString();
        QString item = PairUsage(table, i);
        // The rows right after that stand instead of it.
        bool alternatives = false;
        // Each following Alternative row is appended after a "|". PairUsage lets an Alternative
        // pair come through whole.
        while (i + 1 < table.size() && table[i + 1].synopsis == Synopsis::Alternative) {
            item += QLatin1Char('|') + PairUsage(table, ++i);
            alternatives = true;
        }
        // Optional and Repeated items get brackets. Braces go only on a Plain item with
        // alternatives, meaning one of them must be given: "{--output DIR|--in-place}". A Plain
        // item alone stays bare, like "--mode after|before|...".
        if (row.synopsis != Synopsis::Plain)
            item = QLatin1Char('[') + item + QLatin1Char(']');
        else if (alternatives)
            item = QLatin1Char('{') + item + QLatin1Char('}');
        // A Repeated item also gets "...", as in "[--folder DIR --ext EXT]...".
        if (row.synopsis == Synopsis::Repeated)
            item += QLatin1String("...");
        QString& line = lines.last();
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + item;
    }
    // The operands close the last line.
    lines.last() += QLatin1Char(' ') + QString::fromUtf8(kOperands);
    return lines;
}

// These are the OtherForm rows in table order: "--undo [RUN]", "--runs", "--help" and "--version".
QStringList CommandLineOtherForms() {
    QStringList forms;
    for (const OptionRow& row : CommandLineTable())
        if (row.synopsis == Synopsis::OtherForm)
            forms << row.usage();
    return forms;
}

const char* CommandLineDescription() {
    return kDescription;
}

// A row with choices first gives one row per choice ("--mode after" and its text). A row without
// text of its own, like --mode or --color, then adds nothing more. A withNext row's text covers
// the pair, and ++i skips the partner so it gets no row of its own.
std::vector<OptionHelp> CommandLineOptionHelp() {
    std::vector<OptionHelp> rows;
    const std::span<const OptionRow> table = CommandLineTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OptionRow& row = table[i];
        for (const OptionChoice& choice : row.choices)
            rows.push_back(
                {QString::fromUtf8(row.name) + QLatin1Char(' ') + QString::fromUtf8(choice.word),
                 QCoreApplication::translate("lw::cli", choice.text)});
        if (!row.text)
            continue;
        const QString named = Named(row);
        rows.push_back({row.withNext ? named + QLatin1Char(' ') + Named(table[++i]) : named,
                        QCoreApplication::translate("lw::cli", row.text)});
    }
    return rows;
}

std::span<const ExitStatusHelp> CommandLineExitStatuses() {
    return kExitStatuses;
}

// Each marker is replaced wherever it appears in the template.
QString ManPage(const QString& roffTemplate) {
    QString page = roffTemplate;
    page.replace(QLatin1String("@VERSION@"), QLatin1String(LINEWEFT_VERSION));
    page.replace(QLatin1String("@SYNOPSIS@"), RoffSynopsis());
    page.replace(QLatin1String("@DESCRIPTION@"), RoffLines(QString::fromUtf8(kDescription)));
    page.replace(QLatin1String("@OPTIONS@"), RoffOptions());
    page.replace(QLatin1String("@EXIT_STATUS@"), RoffExitStatus());
    return page;
}

// Every option name and alias goes into `names`, which is offered when the word being completed
// starts with "-". A case in the shell `case` statement is made only for options that take a
// value: choices via compgen -W, FILE and DIR via the path helper, and the other placeholders
// (TEXT, EXT, GLOB, RUN) with nothing to offer. A flag gets no case, so the word after it
// completes as usual.
QString BashCompletion() {
    // Each option in table order; options with the same completion of their
    // value share a case.
    QStringList names;
    std::vector<std::pair<QString, QStringList>> cases;
    // Options whose action text is equal share one case, placed where the first of them appears in
    // the table. All FILE options, for example, end up as one pattern.
    auto addCase = [&](const QString& action, const QString& name) {
        for (auto& [existing, options] : cases) {
            if (existing == action) {
                options << name;
                return;
            }
        }
        cases.push_back({action, {name}});
    };
    for (const OptionRow& row : CommandLineTable()) {
        QString name = QString::fromUtf8(row.name);
        const QLatin1String placeholder(row.placeholder);
        names << name;
        if (row.alias) {
            names << QString::fromUtf8(row.alias);
            // The alias joins the same case pattern, as in "--help | -h".
            name += QLatin1String(" | ") + QString::fromUtf8(row.alias);
        }
        if (!row.choices.empty()) {
            QStringList words;
            for (const OptionChoice& choice : row.choices)
                words << QString::fromUtf8(choice.word);
            addCase(QStringLiteral("COMPREPLY=($(compgen -W %1 -- \"$cur\"))").arg(Quoted(words)),
                    name);
        } else if (placeholder == QLatin1String("FILE")) {
            addCase(QStringLiteral("_lineweft_batch_paths -f"), name);
        } else if (placeholder == QLatin1String("DIR")) {
            addCase(QStringLiteral("_lineweft_batch_paths -d"), name);
        } else if (row.placeholder) {
            addCase(QString(), name); // a free text: nothing to offer
        }
    }
    // Each case ends in "return", so the option and path completion below it never runs after an
    // option that takes a value.
    QString caseLines;
    for (const auto& [action, options] : cases) {
        caseLines +=
            QLatin1String("    ") + options.join(QLatin1String(" | ")) + QLatin1String(")\n");
        if (!action.isEmpty())
            caseLines += QLatin1String("        ") + action + QLatin1Char('\n');
        caseLines += QLatin1String("        return\n        ;;\n");
    }

    // The multi-argument arg() fills %1 and %2 in one pass, so a "%" inside the case lines is not
    // read as a marker again. The IFS of a newline in the path helper keeps file names with blanks
    // whole.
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
