#include "engine/AddRemove.h"

#include "engine/AlreadyThere.h"
#include "engine/Codec.h"
#include "engine/Detect.h"
#include "engine/Scan.h"
#include "engine/Search.h"
#include "engine/Stream.h"
#include "report/ErrorReport.h"
#include "report/Locations.h"

namespace lw::engine {

QString ApplyTokenRule(QStringView typed, QStringView lineBreak) {
    QString out;
    out.reserve(typed.size());
    qsizetype i = 0;
    const qsizetype n = typed.size();
    while (i < n) {
        const QChar c = typed[i];
        if (c == u'[' && typed.sliced(i).startsWith(kNewlineToken)) {
            out += lineBreak;
            i += kNewlineToken.size();
        } else if (c == u'\r') {
            out += lineBreak;
            i += i + 1 < n && typed[i + 1] == u'\n' ? 2 : 1;
        } else if (c == u'\n') {
            out += lineBreak;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

qsizetype TypedLength(QStringView typed) {
    qsizetype length = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c == u'\r') {
            length += 2;
            if (i + 1 < typed.size() && typed[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            length += 2;
        } else {
            ++length;
        }
    }
    return length;
}

QString JoiningBreak(QStringView linesText, QStringView lineBreak) {
    return TypedLength(linesText) > kNewlineToken.size() ? lineBreak.toString() : QString();
}

namespace {

void TellExamined(const EngineOptions& options, const FileForm& form) {
    if (!options.observer)
        return;
    const bool le = form.encoding == TextEncoding::Utf16LE;
    const bool be = form.encoding == TextEncoding::Utf16BE;
    options.observer->examined(le || be, be);
}

Outcome Finish(Outcome outcome, const lw::report::Guard& guard, bool ok) {
    if (guard.stopped()) {
        outcome.status = Outcome::Status::Stopped;
        outcome.readFailed = false;
        return outcome;
    }
    if (!ok) {
        outcome.status = Outcome::Status::Failed;
        outcome.failure = guard.lastReport();
    }
    return outcome;
}

// A file that is no text is left byte for byte: copied as it is where the
// result goes elsewhere, not touched in place.
Outcome LeaveBinary(Outcome outcome, lw::report::Guard& guard, int step,
                    const lw::output::SourceFile& in, Output& out, Pace& pace) {
    const bool ok = guard.step(step, [&] {
        if (!out.keepsListedFile())
            CopyPaced(out, in, 0, in.size(), &pace);
        // The last look: what takes the output's place does so whole.
        pace.check();
        out.commit(false);
        outcome.status = Outcome::Status::Binary;
    });
    if (!ok)
        outcome.readFailed = guard.lastReportStep() == kReadStep;
    return Finish(outcome, guard, ok);
}

// The file from `from` to its end: out of what was read already where the
// head holds the whole file, as most files are, so that a small file is not
// read a second time (the system's copy would, and so would an output that
// hashes what it is given); copied inside the system otherwise.
void PutRest(Writer& writer, const Reader& reader, qint64 from) {
    const QByteArray& head = reader.head();
    if (head.size() == reader.size() && from <= head.size())
        writer.put(head.constData() + from, head.size() - qsizetype(from));
    else
        writer.copy(reader.file(), from, reader.size() - from);
}

// The file's first `size` bytes (fewer in a shorter file): out of what was
// read already where the head holds them, as it does but for lines longer
// than a chunk.
QByteArray Leading(const Reader& reader, qint64 size) {
    const qsizetype n = qsizetype(qMin(size, reader.size()));
    if (reader.head().size() >= n)
        return reader.head().left(n);
    QByteArray bytes(n, Qt::Uninitialized);
    bytes.resize(reader.read(0, bytes.data(), n));
    return bytes;
}

// The file's last `size` bytes, none before `from`: out of the head where it
// holds the whole file, else one read of those bytes alone, which tells no
// progress (the pass has not come so far).
QByteArray Trailing(const Reader& reader, qint64 from, qint64 size) {
    const qint64 n = qMin(size, reader.size() - from);
    const qint64 at = reader.size() - n;
    if (reader.head().size() >= reader.size())
        return reader.head().mid(at, n);
    QByteArray bytes(qsizetype(n), Qt::Uninitialized);
    qsizetype got = 0;
    try {
        while (got < n) {
            const qsizetype more = reader.file().readAt(at + got, bytes.data() + got, n - got);
            if (more == 0)
                break;
            got += more;
        }
    } catch (...) {
        throw lw::report::StepFailure{kReadStep, lw::report::CurrentFailure()};
    }
    bytes.resize(got);
    return bytes;
}

Pace PaceOf(const EngineOptions& options, const lw::output::SourceFile& in) {
    return Pace(options.cancel, options.progress, in.size(), options.chunkBytes);
}

enum class Where { Beginning, Last };

Outcome InsertAtEnd(const char* location, Where where, const lw::output::SourceFile& in,
                    Output& out, const QString& linesText, const EngineOptions& options) {
    lw::report::Guard guard(location);
    Pace pace = PaceOf(options, in);
    Reader reader(in, &pace);
    Outcome outcome;
    Examined examined;
    const bool decide = !IsAscii(linesText);
    // Deciding the encoding reads the whole body before the pass.
    pace.plan(decide ? 2 : 1);
    // Nothing is written from a file that could not be read.
    if (!guard.step(kReadStep, [&] {
            examined = Examine(reader, decide, options.chunkBytes, !options.allText);
        })) {
        outcome.readFailed = true;
        return Finish(outcome, guard, false);
    }
    outcome.examined = true;
    outcome.form = examined.form;
    outcome.lineBreak = examined.lineBreak;
    pace.nextPass();
    if (examined.binary)
        return LeaveBinary(outcome, guard, kBuildStep, in, out, pace);
    TellExamined(options, examined.form);
    const bool ok = guard.step(kBuildStep, [&] {
        const QString lineBreak =
            examined.lineBreak.isEmpty() ? DefaultLineBreak() : examined.lineBreak;
        const QString lines = ApplyTokenRule(linesText, lineBreak);
        const TextEncoding encoding = examined.form.encoding;
        const qint64 bodyFrom = MarkBytes(examined.form.mark);
        const int unitBytes = CodecOf(encoding).unitBytes;
        Writer writer(out, 0);
        writer.observe(options.observer);
        writer.pace(&pace);
        // What goes in, and the lines of the file left before it.
        QString inserted;
        QByteArray kept;
        KeptOnTop top;
        if (where == Where::Beginning) {
            inserted = lines + JoiningBreak(linesText, lineBreak);
            if (!options.aboveEverything) {
                const QByteArray body =
                    Leading(reader, bodyFrom + kKeptLook * unitBytes).mid(bodyFrom);
                top = LinesKeptOnTop(body, bodyFrom + body.size() >= in.size(), encoding);
                kept = body.left(top.bytes);
                // Kept lines without a line break of their own end the file
                // or go on with more of their line.
                if (top.bytes > 0 && !top.endsWithBreak)
                    inserted = lineBreak + inserted;
            }
        } else {
            inserted = lineBreak + lines;
        }
        bool present = false;
        if (options.once) {
            const qint64 most = MaxMatchBytes(inserted, encoding);
            if (where == Where::Beginning) {
                const qint64 at = bodyFrom + kept.size();
                const QByteArray body = Leading(reader, at + most).mid(bodyFrom);
                // At the very top, or after line 1 where line 2 is kept as
                // well, counts too: lines that are themselves like the ones
                // kept on top make more of the file kept after a run, and a
                // run above everything put its lines at the top.
                const QString joined = lines + JoiningBreak(linesText, lineBreak);
                present = BodyStartsWith(body.mid(kept.size()), inserted, encoding) ||
                          (!kept.isEmpty() && BodyStartsWith(body, joined, encoding)) ||
                          (top.secondLine > 0 &&
                           BodyStartsWith(body.mid(top.secondLine), joined, encoding));
            } else {
                present = BodyEndsWith(Trailing(reader, bodyFrom, most), inserted, encoding);
            }
        }
        if (present) {
            // Left as it is: written as it is where the result goes
            // elsewhere.
            if (!out.keepsListedFile())
                PutRest(writer, reader, 0);
        } else if (where == Where::Beginning) {
            const QByteArray head = EncodeText(inserted, encoding);
            writer.put(MarkOf(examined.form.mark));
            writer.put(kept);
            writer.insert(head);
            PutRest(writer, reader, bodyFrom + kept.size());
        } else {
            const QByteArray tail = EncodeText(inserted, encoding);
            writer.put(MarkOf(examined.form.mark));
            PutRest(writer, reader, bodyFrom);
            writer.insert(tail);
        }
        writer.flush();
        if (options.beforeCommit)
            options.beforeCommit();
        // The last look: what takes the output's place does so whole.
        pace.check();
        out.commit(!present);
        outcome.status = present ? Outcome::Status::Present : Outcome::Status::Changed;
        outcome.insertions = present ? 0 : 1;
    });
    if (!ok)
        outcome.readFailed = guard.lastReportStep() == kReadStep;
    return Finish(outcome, guard, ok);
}

enum class Side { After, Before, AfterLine, BeforeLine };

Outcome InsertAtEachX(const char* location, Side side, const lw::output::SourceFile& in,
                      Output& out, const QString& x, const QString& linesText,
                      const EngineOptions& options) {
    lw::report::Guard guard(location);
    Pace pace = PaceOf(options, in);
    Reader reader(in, &pace);
    Outcome outcome;
    Examined examined;
    const bool decide = !IsAscii(linesText) || !IsAscii(x);
    pace.plan(decide ? 2 : 1);
    if (!guard.step(kReadStep, [&] {
            examined = Examine(reader, decide, options.chunkBytes, !options.allText);
        })) {
        outcome.readFailed = true;
        return Finish(outcome, guard, false);
    }
    outcome.examined = true;
    outcome.form = examined.form;
    outcome.lineBreak = examined.lineBreak;
    pace.nextPass();
    if (examined.binary)
        return LeaveBinary(outcome, guard, 104, in, out, pace);
    TellExamined(options, examined.form);

    QString search;
    Replacement replacement;
    guard.step(kBuildStep, [&] {
        const QString lineBreak =
            examined.lineBreak.isEmpty() ? DefaultLineBreak() : examined.lineBreak;
        search = ApplyTokenRule(x, lineBreak);
        const QString lines = ApplyTokenRule(linesText, lineBreak);
        const QString separator = JoiningBreak(linesText, lineBreak);
        // Only where missing, the text that goes in at X is looked for beside
        // each occurrence. The line modes take none: the batch refuses it.
        if (options.once && (side == Side::After || side == Side::Before)) {
            replacement.once = side == Side::After ? separator + lines : lines + separator;
            replacement.onceBefore = side == Side::Before;
            replacement.encoding = examined.form.encoding;
        }
        // Only the lines and their separator go in; each occurrence stays
        // exactly as the file has it. Whole lines are whole whatever their
        // length: the lines and the file's own line break.
        try {
            const TextEncoding encoding = examined.form.encoding;
            switch (side) {
            case Side::After:
                replacement.after = EncodeText(separator + lines, encoding);
                break;
            case Side::Before:
                replacement.before = EncodeText(lines + separator, encoding);
                break;
            case Side::AfterLine:
            case Side::BeforeLine:
                replacement.place = side == Side::AfterLine ? Replacement::Place::AfterLine
                                                            : Replacement::Place::BeforeLine;
                replacement.line = EncodeText(lines + lineBreak, encoding);
                replacement.lineBreak = EncodeText(lineBreak, encoding);
                break;
            }
        } catch (...) {
            replacement.unencodable = lw::report::CurrentFailure();
        }
    });
    const bool ok = guard.step(104, [&] {
        const qint64 bodyFrom = MarkBytes(examined.form.mark);
        const bool threads = in.size() >= options.threadsFrom;
        const XMatch& match = options.match;
        Writer writer(out, in.size());
        writer.observe(options.observer);
        writer.pace(&pace);
        writer.put(MarkOf(examined.form.mark));
        qint64 count = 0;
        qint64 present = 0;
        if (search.isEmpty()) {
            PutRest(writer, reader, bodyFrom);
        } else {
            const TextEncoding encoding = examined.form.encoding;
            const bool eightBit = CodecOf(encoding).unitBytes == 1;
            // Only a search in either case meets the characters beyond ASCII
            // that fold to an ASCII letter.
            const bool folding = !match.exactCase && HasKOrS(search);
            if (eightBit && IsAscii(search) && !(examined.foldsToAscii && folding)) {
                Utf8Validator validator;
                const bool undecided = encoding == TextEncoding::Undecided;
                bool guessedBeside = false;
                count = ScanBytes(reader, bodyFrom, search, replacement, writer, options.chunkBytes,
                                  undecided ? &validator : nullptr, threads, encoding,
                                  ScanMatch{match, &guessedBeside}, &present);
                if (undecided) {
                    outcome.form.encoding =
                        validator.complete() ? TextEncoding::Utf8 : TextEncoding::CodePage;
                    // Valid UTF-8 with characters that fold to the letters of
                    // X: their occurrences count too, so the pass is made
                    // again as text.
                    if (validator.complete() && validator.foldsToAscii() && folding) {
                        writer.restart();
                        writer.put(MarkOf(examined.form.mark));
                        count = ScanUnits(reader, bodyFrom, TextEncoding::Utf8, search, replacement,
                                          writer, options.chunkBytes, threads, match, &present);
                    } else if (!validator.complete() && guessedBeside) {
                        // A character beside a candidate was read as UTF-8
                        // in a body that is the code page: read it again so.
                        writer.restart();
                        writer.put(MarkOf(examined.form.mark));
                        count = ScanBytes(reader, bodyFrom, search, replacement, writer,
                                          options.chunkBytes, nullptr, threads,
                                          TextEncoding::CodePage, ScanMatch{match}, &present);
                    }
                }
            } else {
                count = ScanUnits(reader, bodyFrom, encoding, search, replacement, writer,
                                  options.chunkBytes, threads, match, &present);
            }
        }
        writer.flush();
        if (options.beforeCommit)
            options.beforeCommit();
        // The last look: what takes the output's place does so whole.
        pace.check();
        out.commit(count > 0);
        outcome.insertions = count;
        outcome.status = count > 0     ? Outcome::Status::Changed
                         : present > 0 ? Outcome::Status::Present
                                       : Outcome::Status::Unchanged;
    });
    if (!ok)
        outcome.readFailed = guard.lastReportStep() == kReadStep;
    return Finish(outcome, guard, ok);
}

} // namespace

Outcome InsertTextAtBeginningInFile(const lw::output::SourceFile& in, Output& out,
                                    const QString& linesText, const EngineOptions& options) {
    return InsertAtEnd(lw::report::loc::kInsertBeginning, Where::Beginning, in, out, linesText,
                       options);
}

Outcome InsertTextAtLastInFile(const lw::output::SourceFile& in, Output& out,
                               const QString& linesText, const EngineOptions& options) {
    return InsertAtEnd(lw::report::loc::kInsertLast, Where::Last, in, out, linesText, options);
}

Outcome InsertTextAfterEachXInFile(const lw::output::SourceFile& in, Output& out, const QString& x,
                                   const QString& linesText, const EngineOptions& options) {
    return InsertAtEachX(lw::report::loc::kInsertAfter, Side::After, in, out, x, linesText,
                         options);
}

Outcome InsertTextBeforeEachXInFile(const lw::output::SourceFile& in, Output& out, const QString& x,
                                    const QString& linesText, const EngineOptions& options) {
    return InsertAtEachX(lw::report::loc::kInsertBefore, Side::Before, in, out, x, linesText,
                         options);
}

Outcome InsertInFile(InsertionMode mode, const lw::output::SourceFile& in, Output& out,
                     const QString& x, const QString& linesText, const EngineOptions& options) {
    switch (mode) {
    case InsertionMode::FirstLine:
        return InsertTextAtBeginningInFile(in, out, linesText, options);
    case InsertionMode::LastLine:
        return InsertTextAtLastInFile(in, out, linesText, options);
    case InsertionMode::AfterX:
        return InsertTextAfterEachXInFile(in, out, x, linesText, options);
    case InsertionMode::BeforeX:
        return InsertTextBeforeEachXInFile(in, out, x, linesText, options);
    case InsertionMode::AfterLine:
        return InsertAtEachX(lw::report::loc::kInsertAfterLine, Side::AfterLine, in, out, x,
                             linesText, options);
    case InsertionMode::BeforeLine:
        return InsertAtEachX(lw::report::loc::kInsertBeforeLine, Side::BeforeLine, in, out, x,
                             linesText, options);
    }
    return {};
}

} // namespace lw::engine
