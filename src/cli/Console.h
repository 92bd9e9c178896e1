#pragma once

// The terminal around lineweft-batch, as each platform sets it up
// (Console_posix.cpp, Console_win.cpp).

#include "CommandLine.h"

#include <atomic>

namespace lw::cli {

// From now on the first interrupt only sets the flag returned: the run stops
// at once, the file being written is dropped unnamed and left as it was, and
// no temporary file is left behind; a second one ends the program at once. Interrupts are Ctrl-C
// and SIGTERM on Linux; Ctrl-C and Ctrl-Break on Windows, which has no SIGTERM to send (closing the
// console window still ends the program at once).
const std::atomic<bool>* CatchInterrupts();
// The exit status the interrupt that came asks for: 128 and its signal
// (143 for SIGTERM, 130 for Ctrl-C); 0 before one came.
const std::atomic<int>* InterruptStatus();

// Fills in whether standard output and standard error are terminals and how
// many columns the terminal of standard error has. On Windows it also makes
// the console take UTF-8 and the escape sequence that redraws the progress
// line, and puts both back when the program ends; a console without such
// sequences (before Windows 10) shows no progress line.
void SetUpTerminal(CommandLineConsole& console);

} // namespace lw::cli
