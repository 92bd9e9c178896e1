#pragma once

// The terminal around lineweft-batch, as each platform sets it up
// (Console_posix.cpp, Console_win.cpp).

#include "CommandLine.h"

#include <atomic>
#include <csignal>

namespace lw::cli {

// From now on the first interrupt only sets the flag returned, so that the
// current file can finish and no temporary file is left behind; a second one
// ends the program at once. Interrupts are Ctrl-C and SIGTERM on Linux;
// Ctrl-C and Ctrl-Break on Windows, which has no SIGTERM to send (closing the
// console window still ends the program at once).
const volatile std::sig_atomic_t* CatchInterrupts();
// Set by the same interrupt, for a folder scan to end at once rather than
// after the whole tree has been walked.
const std::atomic<bool>* InterruptFlag();

// Fills in whether standard output and standard error are terminals and how
// many columns the terminal of standard error has. On Windows it also makes
// the console take UTF-8 and the escape sequence that redraws the progress
// line, and puts both back when the program ends; a console without such
// sequences (before Windows 10) shows no progress line.
void SetUpTerminal(CommandLineConsole& console);

} // namespace lw::cli
