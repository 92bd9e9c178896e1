#pragma once

// What lineweft-batch says about itself: its synopsis, its options and its
// exit statuses. --help (CommandLineUsage), the manual page and the bash
// completion are all made from these texts; those of the options come from
// the option table (CommandLineTable.h).

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace lw::cli {

// One row of --help's option list.
struct OptionHelp {
    // What is typed: "--lines TEXT", "--mode after", "--folder DIR --ext EXT",
    // with a short name first: "-q, --quiet".
    // Words that begin with "-" are options; a word in capitals stands for a
    // value; any other word is a value typed as it is.
    QString usage;
    // Broken into lines for an 80-column terminal.
    QString text;
};

// The lines after the program name in "Usage: lineweft-batch ...".
QStringList CommandLineSynopsis();
// The program's other ways to be called, one line each, after its name:
// "--help", "--version".
QStringList CommandLineOtherForms();
// What the program does, broken into lines like OptionHelp::text.
const char* CommandLineDescription();
// The option rows in --help's order.
std::vector<OptionHelp> CommandLineOptionHelp();
// One exit status and what it means.
struct ExitStatusHelp {
    int status;
    const char* text;
};
std::span<const ExitStatusHelp> CommandLineExitStatuses();

// The manual page: `roffTemplate` with @VERSION@, @SYNOPSIS@ (every form),
// @DESCRIPTION@, @OPTIONS@ and @EXIT_STATUS@ filled in from the texts above.
QString ManPage(const QString& roffTemplate);

// A bash completion script for lineweft-batch: its options, the values of
// --mode, and paths where an option takes a FILE or a DIR.
QString BashCompletion();

} // namespace lw::cli
