/*
 * Inserts typed lines into a text file at its beginning, at its end, or before or after each
 * occurrence of a search text, keeping the file's own line break and encoding. Typed text first
 * goes through ApplyTokenRule, which turns the newline token and every typed line break into the
 * break the file already uses. FindOccurrences then finds the matches case-insensitively. Each
 * public entry passes its location text to a guard, reads the whole file in one step and writes it
 * back whole through a TextFileWriter in a later step, so a failed read leaves the file untouched.
 */
#include "engine/AddRemove.h"

#include "app/ErrorReport.h"
#include "engine/TextFile.h"

#include <QStringMatcher>

namespace AddRemove {

// Each newline token, CR, LF and CRLF becomes one `lineBreak`, and every other character is copied
// as it is. For example, with lineBreak "\n" the text "a\r\nb\rc" gives "a\nb\nc", because the
// CRLF advances i by 2.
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

// This is the break placed between the inserted lines and the neighbouring text. It is `lineBreak`
// only when the typed text is longer than the token itself, and empty otherwise.
QString JoiningBreak(QStringView linesText, QStringView lineBreak) {
    return linesText.size() > kNewlineToken.size() ? lineBreak.toString() : QString();
}

// Matches are case-insensitive and do not overlap, because the next search starts past the end of
// the last match. So "aa" in "aaaa" is found at 0 and 2, not at 1. An empty search gives no
// positions.
std::vector<qsizetype> FindOccurrences(QStringView text, QStringView search) {
    std::vector<qsizetype> found;
    if (search.isEmpty())
        return found;
    const QStringMatcher matcher(search, Qt::CaseInsensitive);
    qsizetype from = 0;
    while (true) {
        const qsizetype at = matcher.indexIn(text, from);
        if (at < 0)
            break;
        found.push_back(at);
        from = at + search.size();
    }
    return found;
}

namespace {

enum class Where { Beginning, Last };

void InsertAtEnd(const char* location, Where where, const QString& path, const QString& linesText) {
    lw::Guard guard(location);
    FileText file;
    // Nothing is written over a file that could not be read.
    if (!guard.step(100, [&] { file = ReadTextFile(path); }))
        return;
    guard.step(102, [&] {
        const QString lineBreak = DetectLineBreak(file.text);
        const QString lines = ApplyTokenRule(linesText, lineBreak);
        CheckEncodable(lines, file.encoding);
        TextFileWriter writer(path, file.encoding);
        // At the beginning, the joining break goes between the new lines and the old text. At the
        // end, the file's own break always goes between them.
        if (where == Where::Beginning) {
            writer.write(lines);
            writer.write(JoiningBreak(linesText, lineBreak));
            writer.write(file.text);
        } else {
            writer.write(file.text);
            writer.write(lineBreak);
            writer.write(lines);
        }
        writer.commit();
    });
}

enum class Side { After, Before };

void InsertAtEachX(const char* location, Side side, const QString& path, const QString& x,
                   const QString& linesText) {
    lw::Guard guard(location);
    FileText file;
    if (!guard.step(100, [&] { file = ReadTextFile(path); }))
        return;
    QString replacement;
    std::vector<qsizetype> occurrences;
    QString search;
    guard.step(102, [&] {
        const QString lineBreak = DetectLineBreak(file.text);
        QString found = ApplyTokenRule(x, lineBreak);
        const QString lines = ApplyTokenRule(linesText, lineBreak);
        const QString separator = JoiningBreak(linesText, lineBreak);
        // The match is written back as x after the token rule, not as it stood in the file, so a
        // match that differs from x only in case takes x's spelling.
        QString built = side == Side::After ? found + separator + lines : lines + separator + found;
        CheckEncodable(built, file.encoding);
        // The positions refer to file.text as it was read, which the writer below copies slice by
        // slice.
        occurrences = FindOccurrences(file.text, found);
        search = std::move(found);
        replacement = std::move(built);
    });
    // After a failure above, the file text is written back unchanged.
    guard.step(104, [&] {
        TextFileWriter writer(path, file.encoding);
        const QStringView text(file.text);
        qsizetype done = 0;
        for (const qsizetype at : occurrences) {
            writer.write(text.sliced(done, at - done));
            writer.write(replacement);
            // This skips past the matched text. The text between matches and after the last match
            // is copied unchanged.
            done = at + search.size();
        }
        writer.write(text.sliced(done));
        writer.commit();
    });
}

} // namespace

void InsertTextAtBeginningInFile(const QString& path, const QString& linesText) {
    InsertAtEnd("in Weftline2021/08/31.AddRemove.InsertTextAtBeginningInFile ", Where::Beginning,
                path, linesText);
}

void InsertTextAtLastInFile(const QString& path, const QString& linesText) {
    InsertAtEnd("in Weftline2021/08/31.AddRemove.InsertTextAtLastInFile ", Where::Last, path,
                linesText);
}

void InsertTextAfterEachXInFile(const QString& path, const QString& x, const QString& linesText) {
    InsertAtEachX("in Weftline2021/08/31.AddRemove.InsertTextAfterEachXInFile ", Side::After, path,
                  x, linesText);
}

void InsertTextBeforeEachXInFile(const QString& path, const QString& x, const QString& linesText) {
    InsertAtEachX("in Weftline2021/08/31.AddRemove.InsertTextBeforeEachXInFile ", Side::Before,
                  path, x, linesText);
}

} // namespace AddRemove
