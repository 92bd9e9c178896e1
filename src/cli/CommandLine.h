#pragma once

// The batch run of "Start Inserting" from a command line: the options name
// the mode, the texts, the output folder and the files; the run is the
// window's own (RunBatch), with messages and reports printed instead of shown.
//
//   lineweft-batch --mode after|before|first|last|after-line|before-line
//                  --lines TEXT [--x TEXT] [--word] [--case]
//                  --output DIR [--folder DIR --ext EXT]... [--files-from FILE]...
//                  [--exclude GLOB]... [FILE]...

#include "engine/Match.h"
#include "engine/Modes.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <vector>

class QIODevice;
class QTextStream;

namespace lw::cli {

// The largest --lines-file or --x-file read.
inline constexpr qsizetype kMaxTextFileBytes = qsizetype(1) << 20;

// Exit statuses.
inline constexpr int kExitDone = 0;       // every file was done
inline constexpr int kExitFileFailed = 1; // at least one failure was reported
inline constexpr int kExitBadInput = 2;   // misuse, or a check of the batch failed
inline constexpr int kExitInterrupted = 130;
// --check: a file would change.
inline constexpr int kExitWouldChange = 1;
inline constexpr int kExitTerminated = 143; // SIGTERM, as Ctrl-C

struct CommandLineOptions {
    enum class Action { Run, Help, Version, Misuse, Undo, ListRuns };
    // One source of rows, in command-line order: a file, a folder tree
    // expanded as "Add All File(s) In Folder" does, or a file that lists
    // files ("-": standard input).
    struct Source {
        QString path;
        QString extension; // empty for a file
        bool isFolder = false;
        bool isList = false;
    };

    Action action = Action::Run;
    QString error; // why the command line was refused (Misuse)
    std::optional<lw::engine::InsertionMode> mode;
    QString linesText;
    QString xText;
    // --word and --case.
    lw::engine::XMatch match;
    QString outputFolder;
    std::vector<Source> sources;
    // Where one JSON object per row goes ("-": standard output); empty: none.
    QString reportPath;
    // Check and run everything, but write nothing.
    bool dryRun = false;
    // Keep no undo journal of the run.
    bool noUndo = false;
    // The run --undo takes back; empty: the last one.
    QString undoRun;
    // Every change is printed as a unified diff.
    bool diff = false;
    enum class Colour { Auto, Always, Never };
    Colour colour = Colour::Auto;
    // Lists name their files one per line, or separated by NUL bytes.
    bool nullSeparated = false;
    // Files left out: shell patterns matched against names and the paths
    // below a scanned folder.
    QStringList excludes;
    // Neither the progress line nor "Done." nor the summary.
    bool quiet = false;
    // Every failure line names the window's report location and step too.
    bool verbose = false;
    // Every file is text, as "grep -a" has it: none is left alone as binary.
    bool allText = false;
    // Each result is written in the listed file's own folder.
    bool inPlace = false;
    // Results keep their path below the scanned folder (or the listed
    // files' common folder) inside the output folder.
    bool keepTree = false;
    // The lines go in only where they are not there already.
    bool once = false;
    // The first-line mode puts the lines above a "#!" line, an XML
    // declaration or an encoding line too.
    bool aboveEverything = false;
    // Nothing is written and no journal kept: each file that would change
    // is named, and the exit status tells whether any would.
    bool check = false;
};

// `arguments` without the program name. Files named by --lines-file and
// --x-file are read here; one that cannot be read is a misuse.
CommandLineOptions ParseCommandLine(const QStringList& arguments);

// The refusal of --once with a mode that does not take it
// (lw::engine::ModeTakesOnce), naming the mode.
QString OnceWithModeText(const CommandLineOptions& options);

QString CommandLineUsage();

// Where the run prints, and what it may know about the terminal.
struct CommandLineConsole {
    QTextStream& out; // "Done.", --help, --version
    QTextStream& err; // check messages, reports, misuse, the progress line
    // Read for "--files-from -"; none: standard input is empty.
    QIODevice* in = nullptr;
    // True when `err` is a terminal: the progress line is shown, updated in
    // place and cut to `columns` characters (0: no limit).
    bool progressLine = false;
    int columns = 0;
    // True when `out` is a terminal: the summary line follows "Done.".
    bool outTerminal = false;
    // Standard output as bytes, for --diff: a listed file's lines are its
    // own bytes, whatever their encoding. None: `out` takes them as UTF-8.
    QIODevice* outBytes = nullptr;
    // Set from outside (a signal handler) to stop at once: the file being
    // written is left as it was.
    const std::atomic<bool>* interrupted = nullptr;
    // The exit status of the interrupt that came (128 and its signal); none
    // or 0: the usual one.
    const std::atomic<int>* interruptStatus = nullptr;
    // Arguments whose bytes are no text in the file-name coding, as the
    // argument list holds them, each with a readable form of its bytes: no
    // file can be opened by such a name.
    QHash<QString, QString> unusableArguments = {};
};

// Parses, runs, and answers the exit status.
int RunCommandLine(const QStringList& arguments, CommandLineConsole& console);

} // namespace lw::cli
