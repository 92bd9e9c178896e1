#pragma once

// The four insertion operations. Each reads the listed file once, in chunks,
// and writes the result as it goes, so that memory does not grow with the
// file; each reports its own failures and returns. The lines text is handed
// in by the caller (the window passes what "Lines To Insert:" holds at that
// moment).

#include "engine/Match.h"
#include "engine/Modes.h"
#include "engine/Output.h"
#include "engine/TextFile.h"
#include "report/ErrorReport.h"

#include <QString>
#include <QStringMatcher>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace lw::output {
class SourceFile;
}

namespace lw::engine {

inline constexpr QStringView kNewlineToken = u"[newline]";

// "[newline]" and every typed line break (CR LF, LF or CR) become
// `lineBreak`; nothing else changes.
QString ApplyTokenRule(QStringView typed, QStringView lineBreak);

// The length of a typed text in UTF-16 units, each typed line break counted
// as the two characters CR LF, whatever the platform's text box holds.
qsizetype TypedLength(QStringView typed);

// `lineBreak` when the lines text as typed is longer than the token, else
// nothing.
QString JoiningBreak(QStringView linesText, QStringView lineBreak);

// The case-insensitive search for X. For an X of ASCII only, an ASCII letter
// matches in either case, KELVIN SIGN matches "k" and LATIN SMALL LETTER
// LONG S matches "s", as Qt's case folding has it; any other X is matched by
// Qt's case folding unit by unit. `exact`: X is matched unit for unit as
// typed instead.
class TextSearch {
public:
    explicit TextSearch(QStringView search, bool exact = false);
    // The first match starting at `from` or later, or -1.
    qsizetype indexIn(QStringView text, qsizetype from) const;
    qsizetype size() const { return size_; }

private:
    qsizetype size_;
    bool exact_;
    std::vector<char16_t> folded_; // ASCII searches
    QStringMatcher matcher_;       // all others
};

struct EngineOptions {
    // How much of the file is read at a time; tests make it small.
    qsizetype chunkBytes = qsizetype(1) << 20;
    // A file this big is read by a thread of its own, ahead of the pass
    // that searches and writes it; below it the thread would cost more than
    // it gives. Tests make it small.
    qint64 threadsFrom = qint64(16) << 20;
    // A test seam: runs when the result is complete, just before it takes
    // the output's place.
    std::function<void()> beforeCommit;
    // Every file is text, as "grep -a" has it: none is left alone as binary.
    bool allText = false;
    // How the modes that search for X recognise it.
    XMatch match;
    // Only where missing: a file where the lines already stand where the
    // mode would put them is left as it is (Outcome::Status::Present); after
    // or before X, each occurrence that has them beside it is passed over.
    // The line modes take none (the batch refuses it with them; the engine
    // inserts after or before every line that holds X all the same).
    bool once = false;
    // The first-line mode puts the lines at the very top, above the lines a
    // file must start with (a "#!" line, an XML declaration, a Python
    // encoding line). The mark stays first all the same.
    bool aboveEverything = false;
    // Told of each insertion as it is made; none when nobody looks.
    InsertionObserver* observer = nullptr;
    // Set from anywhere to stop: looked at between two chunks, the file is
    // then abandoned (Outcome::Status::Stopped) and its output left as it
    // was. Never looked at once the result begins to take its place. None:
    // nothing stops a file.
    const std::atomic<bool>* cancel = nullptr;
    // Told now and then how many of the file's bytes are done, on the thread
    // that works on it; kept light, it is never told of a file read in one go.
    std::function<void(qint64 done, qint64 size)> progress;
};

// What an operation did with one file.
struct Outcome {
    // Binary: the file holds a NUL byte and is no text; it was left byte for
    // byte (copied as it is to another folder, not touched in place).
    // Stopped: a stop was asked for while the file was worked on; nothing was
    // written, and what stands at the output name is as it was.
    // Present: only where missing, and the lines already stood everywhere the
    // mode would put them; the file is as it was.
    enum class Status { Changed, Unchanged, Binary, Failed, Stopped, Present };
    Status status = Status::Failed;
    qint64 insertions = 0;
    bool examined = false; // the file was looked at: its form and line break are known
    FileForm form;
    QString lineBreak; // the file's own; empty when it has none
    // What was reported when it failed.
    std::optional<report::Report> failure;
    // The listed file could not be read: nothing can be copied either.
    bool readFailed = false;
};

Outcome InsertTextAtBeginningInFile(const lw::output::SourceFile& in, Output& out,
                                    const QString& linesText, const EngineOptions& options = {});
Outcome InsertTextAtLastInFile(const lw::output::SourceFile& in, Output& out,
                               const QString& linesText, const EngineOptions& options = {});
Outcome InsertTextAfterEachXInFile(const lw::output::SourceFile& in, Output& out, const QString& x,
                                   const QString& linesText, const EngineOptions& options = {});
Outcome InsertTextBeforeEachXInFile(const lw::output::SourceFile& in, Output& out, const QString& x,
                                    const QString& linesText, const EngineOptions& options = {});

// The operation of `mode`; `x` is looked at only by the modes that use it.
// The two line modes put the lines, with the file's own line break, as whole
// lines after or before each line that holds X, once a line.
Outcome InsertInFile(InsertionMode mode, const lw::output::SourceFile& in, Output& out,
                     const QString& x, const QString& linesText, const EngineOptions& options = {});

} // namespace lw::engine
