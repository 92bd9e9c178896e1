#pragma once

// lineweft-batch's options, one row each: its names, its value, what it does
// to the options and how it is explained. The parser (ParseCommandLine),
// --help, the manual page and the bash completion all read this table, so
// that a new option is one more row and nothing else.

#include "CommandLine.h"

#include <QString>
#include <QStringView>

#include <span>

namespace lw::cli {

// One word of an option that takes a fixed set of them ("--mode after"),
// with its own help line.
struct OptionChoice {
    const char* word;
    const char* text;
};

// How an option shows in the synopsis.
enum class Synopsis {
    Hidden,      // not at all
    Plain,       // as it is: "--mode after|before|first|last"
    Optional,    // "[--report FILE]"
    Repeated,    // "[--folder DIR --ext EXT]..."
    Alternative, // with the item before, either one: "{--lines TEXT|--lines-file FILE}"
    OtherForm,   // a synopsis of its own: "lineweft-batch --help|--version"
};

// What a row's handler works on: the options so far and the state of the
// parse. Parsing stops as soon as the action is no longer Run: --help ends
// it, a refusal too.
struct OptionParse {
    CommandLineOptions options;
    // After "--" every argument is a FILE.
    bool optionsEnded = false;

    void refuse(const QString& why) {
        options.action = CommandLineOptions::Action::Misuse;
        options.error = why;
    }
};

// `value` is empty for an option without one, and one of the row's words for
// an option that has them.
using OptionHandler = void (*)(OptionParse& parse, const QString& value);

struct OptionRow {
    const char* name; // "--help"
    // A short name accepted as well ("-h"); --help's option list and the
    // completion name both, the synopsis and the messages `name` only.
    const char* alias = nullptr;
    // The value as the texts name it: "TEXT", "FILE", "DIR"...; FILE and DIR
    // are completed as paths, others are not completed. With neither a
    // placeholder nor choices, the option is a flag: "--flag=value" is
    // unknown.
    const char* placeholder = nullptr;
    // The value may be left out ("--undo [RUN]"): it is then given as
    // "--name=value", or as the next argument where that is no option.
    bool valueOptional = false;
    // Or a value that is one of these words, each with its help line.
    std::span<const OptionChoice> choices = {};
    OptionHandler handle = nullptr;
    // The help text, broken into lines for an 80-column terminal; the manual
    // page fills them into one paragraph. None where the choices have theirs,
    // nor for the second row of a pair.
    const char* text = nullptr;
    Synopsis synopsis = Synopsis::Hidden;
    // Starts a new line of the synopsis.
    bool synopsisBreak = false;
    // A command line without it is refused.
    bool required = false;
    // The next row's option must come right after this one, and that option
    // only there: the two are written as one ("--folder DIR --ext EXT"), with
    // this row's text and synopsis.
    bool withNext = false;

    bool takesValue() const { return placeholder || !choices.empty(); }
    bool isNamed(QStringView typed) const {
        return typed == QLatin1String(name) || (alias && typed == QLatin1String(alias));
    }
    // The option with its value as the synopsis and the messages write it:
    // "--lines TEXT", "--mode after|before|first|last", "--dry-run",
    // "--undo [RUN]".
    QString usage() const;
};

// The rows in --help's order.
std::span<const OptionRow> CommandLineTable();

} // namespace lw::cli
