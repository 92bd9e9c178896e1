#include "Console.h"

#include <cstdlib>

#include <windows.h>

namespace lw::cli {

namespace {

// The console calls the handler on a thread of its own; a flag is all it
// shares with the run.
std::atomic<bool> g_interrupted = false;

BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (g_interrupted.exchange(true))
        return FALSE; // the second one: the default handler ends the program
    return TRUE;
}

// What the console was like before, put back when the program ends.
HANDLE g_errConsole = nullptr;
DWORD g_errMode = 0;
UINT g_outputCodePage = 0;

void RestoreConsole() {
    if (g_errConsole)
        SetConsoleMode(g_errConsole, g_errMode);
    if (g_outputCodePage)
        SetConsoleOutputCP(g_outputCodePage);
}

// A console handle answers GetConsoleMode; a file, a pipe or NUL does not.
bool IsConsole(HANDLE handle, DWORD& mode) {
    return GetConsoleMode(handle, &mode) != 0;
}

} // namespace

const std::atomic<bool>* CatchInterrupts() {
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    return &g_interrupted;
}

const std::atomic<int>* InterruptStatus() {
    // Ctrl-C and Ctrl-Break end the run with the usual status.
    static const std::atomic<int> none = 0;
    return &none;
}

void SetUpTerminal(CommandLineConsole& console) {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD outMode = 0, errMode = 0;
    console.outTerminal = IsConsole(out, outMode);
    const bool errConsole = IsConsole(err, errMode);
    if (!console.outTerminal && !errConsole)
        return;
    // The streams write UTF-8.
    g_outputCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
    // The progress line is redrawn with an escape sequence, which a console
    // older than Windows 10 does not understand: it then shows none.
    if (errConsole && SetConsoleMode(err, errMode | ENABLE_VIRTUAL_TERMINAL_PROCESSING |
                                              ENABLE_PROCESSED_OUTPUT)) {
        g_errConsole = err;
        g_errMode = errMode;
        console.progressLine = true;
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (GetConsoleScreenBufferInfo(err, &info))
            console.columns = info.srWindow.Right - info.srWindow.Left + 1;
    }
    std::atexit(RestoreConsole);
}

} // namespace lw::cli
