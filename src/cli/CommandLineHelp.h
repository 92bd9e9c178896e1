#pragma once

// What lineweft-batch says about itself: its synopsis, its options and its
// exit statuses. --help (CommandLineUsage), the manual page and the bash
// completion are all made from these texts, so that an option the parser
// learns needs one more row in the option table and nothing else.

#include <QString>

#include <span>

namespace lw::cli {

struct OptionHelp {
    // What is typed, as --help shows it. Words that begin with "-" are
    // options; a word in capitals stands for a value (FILE and DIR are
    // completed as paths, other values are not completed); any other word
    // is a value typed as it is (one row each: "--mode after").
    const char* usage;
    // The help text, broken into lines for an 80-column terminal; the
    // manual page fills them into one paragraph.
    const char* text;
};

// The lines after the program name in "Usage: lineweft-batch ...".
std::span<const char* const> CommandLineSynopsis();
// What the program does, broken into lines like OptionHelp::text.
const char* CommandLineDescription();
// The option rows in --help's order.
std::span<const OptionHelp> CommandLineOptionHelp();
// The exit statuses, without --help's "Exit status: " before them.
const char* CommandLineExitStatus();

// The manual page: `roffTemplate` with @VERSION@, @SYNOPSIS@,
// @DESCRIPTION@, @OPTIONS@ and @EXIT_STATUS@ filled in from the texts above.
QString ManPage(const QString& roffTemplate);

// A bash completion script for lineweft-batch: its options, the values of
// --mode, and paths where an option takes a FILE or a DIR.
QString BashCompletion();

} // namespace lw::cli
