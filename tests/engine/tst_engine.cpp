// The insertion engine: the four operations on real files, read in chunks as
// small as one byte, against the bytes expected and against a whole-text
// model of the operations.

#include "RecordingSink.h"
#include "TestFiles.h"
#include "engine/AddRemove.h"
#include "engine/CodePage.h"
#include "engine/Search.h"
#include "engine/TextFile.h"
#include "output/SourceFile.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringMatcher>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace lw::engine;

namespace {

#ifdef Q_OS_WIN
// Tests the insertion engine by writing byte files into a temporary directory, running each
// operation through RunWith or Run into an in-memory Output, and comparing the committed bytes,
// outcome status, insertion count and recorded reports with what each row expects. Most slots
// repeat every run over each chunk size in kChunks, often with and without the read-ahead thread,
// so occurrences, line breaks, byte-order marks and surrogate pairs fall across chunk borders.
// ModelOf decodes a whole file at once, applies an operation naively and re-encodes the result,
// and sameAsTheWholeTextModel compares the engine with it over randomly built files. Other slots
// check the token rule, the joining break, case folding in the search, the once mode, lines kept
// on top, a read cut short and a run under a capped address space.
const QByteArray kDefaultBreak = "\r\n";
#else
// Outside Windows the fallback break is LF. It applies whenever a file holds no break of its own,
// as in emptyFile and the "last, 3 letters" row.
const QByteArray kDefaultBreak = "\n";
#endif

// In InsertionMode's order.
enum Mode { After, Before, First, Last, AfterLine, BeforeLine };

// The result kept in memory.
class MemoryOutput : public Output {
public:
    // Appends each piece as it comes; only the bytes written since the latest restart are kept.
    void write(const char* data, qsizetype size) override { bytes.append(data, size); }
    // Copies an unchanged stretch of the source by reading at its offset in a loop, since readAt
    // may return fewer bytes than asked. A read of zero or less fails the test and returns before
    // anything is appended, instead of looping forever.
    void copyFrom(const lw::output::SourceFile& source, qint64 offset, qint64 length) override {
        QByteArray piece(qsizetype(length), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < length) {
            const qsizetype n = source.readAt(offset + got, piece.data() + got, piece.size() - got);
            QVERIFY(n > 0);
            got += n;
        }
        bytes += piece;
    }
    // Empties the buffer, so a run that starts over leaves only its last pass.
    void restart() override { bytes.clear(); }
    // Records that the engine committed and the change flag it passed. RunWith takes the bytes
    // only when committed is set.
    void commit(bool isChanged) override {
        committed = true;
        changed = isChanged;
    }

    QByteArray bytes;
    // Stays false when the engine never commits, as in failed runs; Result::bytes is then left
    // empty.
    bool committed = false;
    bool changed = false;
};

// What one engine run produced, gathered by RunWith for the test slots to compare.
struct Result {
    QByteArray bytes; // what was committed; empty when nothing was
    // Status, insertion count, detected form and line break, and any failure, as the engine
    // returned them.
    Outcome outcome;
    // Every report the RecordingSink captured during the run; most rows expect none.
    QStringList reports;
    // The flag the engine passed to commit, false when nothing was committed.
    bool changed = false;
};

// Runs one operation on the file at path and collects its result. The sink lives for the whole run
// and its reports are copied at the end. After and Before have functions of their own, First and
// Last ignore x, and the two line modes go through InsertInFile with the Mode cast to
// InsertionMode, which works only while both enums share their order.
Result RunWith(const QString& path, Mode mode, const QString& x, const QString& lines,
               const EngineOptions& options) {
    RecordingSink sink;
    const lw::output::SourceFile in(path);
    MemoryOutput out;
    Result result;
    switch (mode) {
    case After:
        result.outcome = InsertTextAfterEachXInFile(in, out, x, lines, options);
        break;
    case Before:
        result.outcome = InsertTextBeforeEachXInFile(in, out, x, lines, options);
        break;
    case First:
        result.outcome = InsertTextAtBeginningInFile(in, out, lines, options);
        break;
    case Last:
        result.outcome = InsertTextAtLastInFile(in, out, lines, options);
        break;
    case AfterLine:
    case BeforeLine:
        result.outcome = InsertInFile(InsertionMode(mode), in, out, x, lines, options);
        break;
    }
    // Bytes are taken only on commit, so a run that failed without committing yields an empty
    // array, which the failing rows compare against.
    if (out.committed)
        result.bytes = out.bytes;
    result.changed = out.changed;
    result.reports = sink.reports;
    return result;
}

// `threads`: the file is read ahead by a thread of its own, as a big file is.
Result Run(const QString& path, Mode mode, const QString& x, const QString& lines,
           qsizetype chunk = EngineOptions().chunkBytes, bool threads = false, XMatch match = {},
           bool once = false) {
    // Starts from the default options and overrides only what the test varies: the chunk size, the
    // match rule, the thread and once.
    EngineOptions options;
    options.chunkBytes = chunk;
    options.match = match;
    // Setting threadsFrom to 0 is how a small test file gets the read-ahead thread a big file
    // would get.
    if (threads)
        options.threadsFrom = 0;
    options.once = once;
    return RunWith(path, mode, x, lines, options);
}

// Encodes text one UTF-16 unit at a time with no byte-order mark. A surrogate pair is already two
// QChars and a lone surrogate passes through as it is. Example: é (U+00E9) gives E9 00
// little-endian and 00 E9 big-endian.
QByteArray Utf16(const QString& text, bool littleEndian) {
    QByteArray out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (littleEndian)
            out.append(char(u & 0xFF)).append(char(u >> 8));
        else
            out.append(char(u >> 8)).append(char(u & 0xFF));
    }
    return out;
}

// Chunk sizes that put every border somewhere else.
const qsizetype kChunks[] = {1, 2, 3, 5, 8, 64, EngineOptions().chunkBytes};

// ---------------------------------------------------------------------------
// A model of the four operations on the whole text, written to be obviously
// right rather than fast: decode the file whole, replace, encode it whole.

struct Model {
    // The expected file: the kept mark plus the re-encoded result when anything was inserted,
    // otherwise the input bytes untouched.
    QByteArray bytes;
    bool failed = false; // a character the file cannot hold would be written
    // First and Last always count one; the X modes count one per occurrence found, and the line
    // modes one per occurrence that starts a new search.
    qint64 insertions = 0;
    bool binary = false; // left byte for byte
};

// Bytes count as UTF-8 only if they decode without error and re-encode to exactly the same bytes,
// so overlong forms such as C0 AF and encoded surrogates are refused. ConvertInitialBom keeps a
// leading U+FEFF as text, so it round-trips. Empty bytes pass, which is why an empty file is
// reported as UTF-8.
bool IsUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    QStringEncoder encoder(QStringEncoder::Utf8);
    return !decoder.hasError() && QByteArray(encoder.encode(text)) == bytes;
}

// The character just before `at` and the one at `at`, surrogate pairs whole.
bool WordBefore(const QString& text, qsizetype at) {
    // Nothing precedes the start of the text, so a match at 0 never joins a word on its left.
    if (at == 0)
        return false;
    // A low surrogate with a high one before it is joined into its code point, so a letter beyond
    // the BMP such as U+1D400 counts as a word character. A lone surrogate is judged as the unit
    // it is.
    char32_t c = text[at - 1].unicode();
    if (QChar::isLowSurrogate(c) && at > 1 && text[at - 2].isHighSurrogate())
        c = QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
    // Underscore, letters, digits and combining marks are word characters, so "node" inside
    // "Node_", "1Node" or "node" plus U+0301 is not a whole word.
    return c == u'_' || QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// Mirror of WordBefore for the character that starts at `at`, pairing a high surrogate with the
// low one after it; past the end there is none.
bool WordAt(const QString& text, qsizetype at) {
    if (at >= text.size())
        return false;
    char32_t c = text[at].unicode();
    if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        c = QChar::surrogateToUcs4(text[at], text[at + 1]);
    return c == u'_' || QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// The first occurrence of `search` from `from` on that counts, or -1.
qsizetype FindIn(const QString& text, const QString& search, qsizetype from, XMatch match) {
    // Tries each start from `from` in turn, so a candidate rejected by the word rule does not hide
    // a later one. Without exact case the comparison uses Qt's case-insensitive startsWith, which
    // the engine's search must equal. An empty search matches at `from` at once, which is why the
    // line-mode loop checks for it.
    for (qsizetype i = from; i + search.size() <= text.size(); ++i)
        if (QStringView(text).sliced(i).startsWith(search, match.exactCase ? Qt::CaseSensitive
                                                                           : Qt::CaseInsensitive) &&
            !(match.wholeWords && (WordBefore(text, i) || WordAt(text, i + search.size()))))
            return i;
    return -1;
}

// The first line break at `from` or after, and its length; -1 when none.
qsizetype BreakAt(const QString& text, qsizetype from, qsizetype& length) {
    // Scans for the first CR or LF. A CR directly followed by LF is one break of length 2, and a
    // lone CR or LF has length 1: "a\r\nb" from 0 gives 1 with length 2. On -1 the length is left
    // as the caller set it.
    for (qsizetype i = from; i < text.size(); ++i)
        if (text[i] == u'\n' || text[i] == u'\r') {
            length = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
            return i;
        }
    return -1;
}

// Computes what the engine should write for `file` under `mode` by decoding, editing and
// re-encoding the whole text. Each choice here (binary, encoding, line break) is made from the
// complete bytes, and the engine must reach the same choice while reading in chunks.
Model ModelOf(const QByteArray& file, Mode mode, const QString& x, const QString& linesText,
              XMatch match = {}) {
    // A NUL byte outside UTF-16 makes the file binary: it is left as it is.
    const bool utf16 =
        file.size() % 2 == 0 && (file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF"));
    // Only the first 64 KiB (64 << 10 = 65536 bytes) are checked for NUL. A UTF-16 file with a
    // mark and an even length is exempt, since its NUL bytes are ordinary high or low bytes. A
    // binary model keeps the file with no insertions.
    if (!utf16 && file.left(64 << 10).contains('\0'))
        return {file, false, 0, true};
    // Bytes kept in front of the edited text, as found in the file.
    QByteArray mark;
    QByteArray body = file;
    // CodePage is the fallback for anything that is neither UTF-16 with a mark nor valid UTF-8.
    enum { CodePage, Utf8, Le, Be } encoding = Utf8;
    // A UTF-16 mark counts only when the length is even, so the five bytes FE FF a b c are read as
    // code page, as the "FE FF, odd length" row expects.
    const bool even = file.size() % 2 == 0;
    if (even && file.startsWith("\xFF\xFE")) {
        mark = file.left(2);
        encoding = Le;
    } else if (even && file.startsWith("\xFE\xFF")) {
        mark = file.left(2);
        encoding = Be;
    } else {
        // A UTF-8 mark is set apart whatever follows. When the rest is not UTF-8 the body is
        // decoded as code page behind the kept mark, as the "mark then no UTF-8" row expects.
        if (file.startsWith("\xEF\xBB\xBF"))
            mark = file.left(3);
        encoding = IsUtf8(file.mid(mark.size())) ? Utf8 : CodePage;
    }
    // From here the body never includes the mark, so the edits and the re-encoding never touch it.
    body = file.mid(mark.size());
    QString text;
    switch (encoding) {
    case CodePage:
        text = lw::engine::DecodeCodePage(body);
        break;
    case Utf8: {
        // ConvertInitialBom keeps a U+FEFF that follows the mark as text, so EF BB BF EF BB BF a
        // keeps one U+FEFF at the start of the body.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        text = decoder.decode(body);
        break;
    }
    case Le:
    case Be:
        // Pairs bytes into units in the file's order without checking them, so a lone surrogate
        // survives. The length is even, so no odd byte is left over. Example: in LE, 61 00 gives
        // lo 0x61 and hi 0, which is 'a'.
        for (qsizetype i = 0; i + 1 < body.size(); i += 2) {
            const auto lo = uchar(body[encoding == Le ? i : i + 1]);
            const auto hi = uchar(body[encoding == Le ? i + 1 : i]);
            text += QChar(char16_t(lo | (hi << 8)));
        }
        break;
    }

    // The file's first break sets the break for the whole run, and with none the platform default
    // applies. "a\nb\r\nc" uses LF, while "a\rb" uses CR, since a CR without an LF after it counts
    // alone.
    QString lineBreak = QString::fromLatin1(kDefaultBreak);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            lineBreak = QStringLiteral("\n");
            break;
        }
        if (text[i] == u'\r') {
            lineBreak = i + 1 < text.size() && text[i + 1] == u'\n' ? QStringLiteral("\r\n")
                                                                    : QStringLiteral("\r");
            break;
        }
    }
    // Lines and X go through the engine's own ApplyTokenRule, and the separator through
    // JoiningBreak. The model thus checks placement and encoding, while those two rules are tested
    // separately in tokenRule and joiningBreak.
    const QString lines = ApplyTokenRule(linesText, lineBreak);
    const QString separator = JoiningBreak(linesText, lineBreak);
    Model model;
    QString result;
    // The lines come before all of the text, and the mark is added back in front later. The
    // joining break is empty for short lines, so "xyz" on "a" gives "xyza".
    if (mode == First) {
        result = lines + separator + text;
        model.insertions = 1;
    } else if (mode == Last) {
        // Last always puts the file's break before the lines, even when the text already ends in
        // one: "a\r\n" plus "b" gives "a\r\n\r\nb".
        result = text + lineBreak + lines;
        model.insertions = 1;
    } else if (mode == AfterLine || mode == BeforeLine) {
        // Whole lines: the lines and the file's break, after the break of the
        // line that holds the end of X or before the line that holds its
        // start; once a line.
        const QString search = ApplyTokenRule(x, lineBreak);
        // Each inserted piece is the lines plus the file's break, with no joining rule.
        const QString whole = lines + lineBreak;
        // Insertion points in ascending order, each with its piece. They are spliced in after the
        // search, so every position refers to the original text.
        std::vector<std::pair<qsizetype, QString>> inserts;
        for (qsizetype pos = 0, i;
             !search.isEmpty() && (i = FindIn(text, search, pos, match)) >= 0;) {
            ++model.insertions;
            qsizetype length = 0;
            // The search for the end of the line starts at the occurrence's last unit, so an X
            // that ends in a break ends its own line there.
            const qsizetype b = BreakAt(text, i + search.size() - 1, length);
            // Walks back from just before the occurrence to the nearest LF, or to a CR not
            // followed by LF, and starts the line after it. With no such break the line starts at
            // 0. The CR of a CR LF is passed over, so the LF after it is the one that counts.
            if (mode == BeforeLine) {
                qsizetype start = 0;
                for (qsizetype j = i - 1; j >= 0 && start == 0; --j)
                    if (text[j] == u'\n' ||
                        (text[j] == u'\r' && !(j + 1 < text.size() && text[j + 1] == u'\n')))
                        start = j + 1;
                inserts.emplace_back(start, whole);
            } else {
                // With no break after the occurrence, its line is the last one and lacks a break,
                // so the file's break is put first: "c\r\na x" gives "c\r\na x\r\nL\r\n".
                inserts.emplace_back(b < 0 ? text.size() : b + length,
                                     b < 0 ? lineBreak + whole : whole);
            }
            // Nothing follows the last line, so the search stops there.
            if (b < 0)
                break;
            // Resuming after the break of that line makes a line with several occurrences take one
            // insertion. "x a x\nx\n" gains two L lines in either line mode.
            pos = b + length;
        }
        // Copies the text up to each insertion point, then the piece, and finally the rest.
        qsizetype from = 0;
        for (const auto& [at, piece] : inserts) {
            result += text.mid(from, at - from) + piece;
            from = at;
        }
        result += text.mid(from);
    } else {
        // X, like the lines, becomes the text with the file's break put in for each token.
        const QString search = ApplyTokenRule(x, lineBreak);
        // Tries a match exactly at i and, after one, skips the whole occurrence, so matches never
        // overlap: "aaa" with "aa" matches only at 0 and gives "aaba" after. The inserted lines
        // are appended to result, which is never searched.
        for (qsizetype i = 0; i < text.size();) {
            if (FindIn(text, search, i, match) == i) {
                // The occurrence stays as the file has it.
                const QString occurrence = text.mid(i, search.size());
                // After puts the joining break between the occurrence and the lines, Before
                // between the lines and the occurrence.
                result +=
                    mode == After ? occurrence + separator + lines : lines + separator + occurrence;
                i += search.size();
                ++model.insertions;
            } else {
                result += text[i++];
            }
        }
    }
    QByteArray encoded;
    switch (encoding) {
    case CodePage:
        // Any character the code page lacks makes the model fail, but only when something was
        // inserted. With no insertion the original bytes stand and nothing is refused, as the "X
        // not found" rows of unencodableCharacter expect.
        if (lw::engine::FirstUnencodableInCodePage(result) >= 0)
            model.failed = model.insertions > 0;
        else
            lw::engine::EncodeCodePage(result, encoded);
        break;
    case Utf8:
        // A mark-less ASCII file thus becomes UTF-8 once anything beyond ASCII is inserted.
        encoded = result.toUtf8();
        break;
    case Le:
    case Be:
        // Written without a mark; the kept mark is put back in front below.
        encoded = Utf16(result, encoding == Le);
        break;
    }
    // With no insertion the original bytes are the expectation, whatever re-encoding would have
    // given.
    model.bytes = model.insertions > 0 ? mark + encoded : file;
    return model;
}

} // namespace

// Lets QTest data columns hold Mode and XMatch values.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(XMatch)

class TestEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and data row. All tests write into this one temporary
    // directory and reuse file names across rows.
    void init() { QVERIFY(dir_.isValid()); }
    void tokenRule_data();
    void tokenRule();
    void joiningBreak_data();
    void joiningBreak();
    void operations_data();
    void operations();
    void lineModes_data();
    void lineModes();
    void wordsAndCase_data();
    void wordsAndCase();
    void roundTripUnchanged_data();
    void roundTripUnchanged();
    void allByteValuesRoundTrip();
    void keepsFormWhenInserting_data();
    void keepsFormWhenInserting();
    void unencodableCharacter_data();
    void unencodableCharacter();
    void emptyFile();
    void largerThanMemoryAllows();
    void fileCutShortWhileRead_data();
    void fileCutShortWhileRead();
    void searchFoldsCaseLikeQt();
    void vectorAndPlainSearchAgree_data();
    void vectorAndPlainSearchAgree();
    void sameAsTheWholeTextModel();
    void onceLeavesWhatIsThere_data();
    void onceLeavesWhatIsThere();
    void onceTwiceOnAnyText();
    void keptOnTop_data();
    void keptOnTop();

private:
    // A path inside the temporary directory, which is removed together with the test object.
    QString file(const QString& name) { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// Rows for ApplyTokenRule. Only "[newline]" in lower case becomes the file's break, a replacement
// is not scanned again, and an unclosed token is kept. A typed CR, LF or CR LF becomes the file's
// break, while a no-break space, U+2028 and U+2029 stay.
void TestEngine::tokenRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QString>("expected");
    QTest::newRow("token") << "a[newline]b"
                           << "\r\n"
                           << "a\r\nb";
    QTest::newRow("bare token") << "[newline]"
                                << "\r\n"
                                << "\r\n";
    QTest::newRow("capitals kept") << "a[NewLine]b[NEWLINE]"
                                   << "\r\n"
                                   << "a[NewLine]b[NEWLINE]";
    // Two tokens next to each other give two breaks and nothing else.
    QTest::newRow("twice, no rescan") << "[newline][newline]"
                                      << "\n"
                                      << "\n\n";
    QTest::newRow("broken token") << "[newline"
                                  << "\n"
                                  << "[newline";
    QTest::newRow("typed LF follows file") << "a\nb"
                                           << "\r\n"
                                           << "a\r\nb";
    QTest::newRow("typed CRLF on LF file") << "a\r\nb\rc"
                                           << "\n"
                                           << "a\nb\nc";
    QTest::newRow("no-break space and separators kept") << "a\u00A0b\u2028c\u2029"
                                                        << "\n"
                                                        << "a\u00A0b\u2028c\u2029";
}

void TestEngine::tokenRule() {
    QFETCH(QString, typed);
    QFETCH(QString, lineBreak);
    QFETCH(QString, expected);
    QCOMPARE(ApplyTokenRule(typed, lineBreak), expected);
}

// Rows for JoiningBreak with a CR LF break. Ten UTF-16 units or more are set off and nine or fewer
// are joined. "1234\n5678" counts 8 + 2 = 10 and is set off, "123\n4567" counts 7 + 2 = 9 and is
// joined. A surrogate pair counts two, so U+1D11E with seven digits makes 9.
void TestEngine::joiningBreak_data() {
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("setOff");
    QTest::newRow("9 letters") << "123456789" << false;
    QTest::newRow("10 letters") << "1234567890" << true;
    QTest::newRow("bare token") << "[newline]" << false;
    // A typed line break counts as CR LF, whichever the box holds.
    QTest::newRow("8 letters and LF") << "1234\n5678" << true;
    QTest::newRow("8 letters and CR LF") << "1234\r\n5678" << true;
    QTest::newRow("7 letters and LF") << "123\n4567" << false;
    QTest::newRow("a pair counts two") << "\U0001D11E1234567" << false;
    QTest::newRow("a pair and 8") << "\U0001D11E12345678" << true;
}

// Every row uses a CR LF break, so a set-off row expects CR LF back.
void TestEngine::joiningBreak() {
    QFETCH(QString, lines);
    QFETCH(bool, setOff);
    QCOMPARE(JoiningBreak(lines, u"\r\n"), setOff ? QStringLiteral("\r\n") : QString());
}

// Rows for the four operations, each with the file before and the file expected after. `d` is the
// platform break, used where the file itself has none.
void TestEngine::operations_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QByteArray>("after");

    const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
    const QString twelve = QStringLiteral("ABCDEFGHIJKL");
    const QByteArray d = kDefaultBreak;
    // Fifteen letters are set off by the file's own CR LF, taken from its first break.
    QTest::newRow("first, 15 letters") << First << QByteArray("a\r\nb") << QString() << fifteen
                                       << QByteArray("ABCDEFGHIJKLMNO\r\na\r\nb");
    QTest::newRow("last, 15 letters") << Last << QByteArray("a\r\nb") << QString() << fifteen
                                      << QByteArray("a\r\nb\r\nABCDEFGHIJKLMNO");
    // Three letters are below the joining threshold, so nothing separates them from the text.
    QTest::newRow("first, 3 letters joined")
        << First << QByteArray("a") << QString() << "xyz" << QByteArray("xyza");
    // "a" has no break, so Last uses the platform break.
    QTest::newRow("last, 3 letters")
        << Last << QByteArray("a") << QString() << "xyz" << QByteArray("a" + d + "xyz");
    QTest::newRow("first, 9 joined")
        << First << QByteArray("a\r\n") << QString() << "123456789" << QByteArray("123456789a\r\n");
    QTest::newRow("first, 10 set off") << First << QByteArray("a\r\n") << QString() << "1234567890"
                                       << QByteArray("1234567890\r\na\r\n");
    QTest::newRow("first, 8 and a typed break set off")
        << First << QByteArray("a\r\n") << QString() << "1234\n5678"
        << QByteArray("1234\r\n5678\r\na\r\n");
    // The bare token inserts one break and is too short to be set off, so the file simply gains a
    // leading CR LF.
    QTest::newRow("first, bare token")
        << First << QByteArray("a\r\nb") << QString() << "[newline]" << QByteArray("\r\na\r\nb");
    // Last adds the file's break and then the token's, which gives two.
    QTest::newRow("last, bare token")
        << Last << QByteArray("a\r\nb") << QString() << "[newline]" << QByteArray("a\r\nb\r\n\r\n");
    // "one[newline]two" is 15 characters and the file "x" has no break, so the token and the
    // separator both use the platform break.
    QTest::newRow("first, two words") << First << QByteArray("x") << QString() << "one[newline]two"
                                      << QByteArray("one" + d + "two" + d + "x");
    QTest::newRow("capital token unchanged") << First << QByteArray("x\r\n") << QString()
                                             << "a[NEWLINE]b" << QByteArray("a[NEWLINE]b\r\nx\r\n");
    // Last does not reuse the file's final break: "a\r\n" gains another CR LF before "b".
    QTest::newRow("last after final break")
        << Last << QByteArray("a\r\n") << QString() << "b" << QByteArray("a\r\n\r\nb");
    // The typed LF in "one\ntwo" stays LF because the file's break is LF.
    QTest::newRow("last on LF file") << Last << QByteArray("a\nb\n") << QString() << "one\ntwo"
                                     << QByteArray("a\nb\n\none\ntwo");
    // The file's break is a lone CR. With one-byte chunks the CR ends a chunk, and only the byte
    // after it shows that no LF follows.
    QTest::newRow("last on CR file, CR at a chunk's end")
        << Last << QByteArray("a\rb") << QString() << "c" << QByteArray("a\rb\rc");
    // A mark opens the file whatever its body turns out to be.
    QTest::newRow("first, mark then no UTF-8") << First
                                               << QByteArray("\xEF\xBB\xBF"
                                                             "caf\xE9\n")
                                               << QString() << "\u00E9!"
                                               << QByteArray("\xEF\xBB\xBF"
                                                             "\xE9!caf\xE9\n");
    // The first U+FEFF is the mark and the second is text, so the inserted é goes between them,
    // encoded as C3 A9.
    QTest::newRow("first, text opening with U+FEFF")
        << First
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                      "a\n")
        << QString() << "\u00E9"
        << QByteArray("\xEF\xBB\xBF\xC3\xA9\xEF\xBB\xBF"
                      "a\n");

    const QByteArray file = "one two\r\nthree four";
    // Twelve letters are set off: after "two" come CR LF and the letters, then the file's own CR
    // LF.
    QTest::newRow("after, 12 letters")
        << After << file << "two" << twelve << QByteArray("one two\r\nABCDEFGHIJKL\r\nthree four");
    QTest::newRow("before, 12 letters")
        << Before << file << "two" << twelve << QByteArray("one ABCDEFGHIJKL\r\ntwo\r\nthree four");
    // Three letters join straight after the occurrence.
    QTest::newRow("after, 3 letters") << After << file << "two"
                                      << "abc" << QByteArray("one twoabc\r\nthree four");
    QTest::newRow("before, 3 letters") << Before << file << "two"
                                       << "abc" << QByteArray("one abctwo\r\nthree four");
    // Each of the three x gains the text.
    QTest::newRow("three occurrences") << After << QByteArray("x-x-x") << "x"
                                       << "!" << QByteArray("x!-x!-x!");
    // Matching ignores case, but each occurrence is written as the file spells it.
    QTest::newRow("case-insensitive, occurrence kept")
        << After << QByteArray("TWO Two tWo") << "two"
        << "!" << QByteArray("TWO! Two! tWo!");
    // The token in X becomes the file's CR LF, so only the second "two", with a break and "three"
    // after it, matches; on the first line a space follows "two".
    QTest::newRow("X across a break")
        << After << QByteArray("two three\r\ntwo\r\nthree four") << "two[newline]three" << twelve
        << QByteArray("two three\r\ntwo\r\nthree\r\nABCDEFGHIJKL four");
    // With chunks smaller than X, the occurrence spans several chunks and a break.
    QTest::newRow("X longer than a chunk, across a break")
        << Before << QByteArray("a long line\r\nends here\r\n") << "line[newline]ends here"
        << "<" << QByteArray("a long <line\r\nends here\r\n");
    // The inserted "x" is not searched again, so there is one insertion.
    QTest::newRow("lines holding X not searched") << After << QByteArray("a x b") << "x"
                                                  << "x" << QByteArray("a xx b");
    // Occurrences do not overlap: after "aa" at 0 the search resumes at 2, where a single "a" is
    // left.
    QTest::newRow("aa in aaa") << After << QByteArray("aaa") << "aa"
                               << "b" << QByteArray("aaba");
    // The file's first break is LF, so the token in X becomes LF and matches "one\ntwo" although a
    // CR LF comes later. Ten digits are set off with LF.
    QTest::newRow("LF file, X with token")
        << Before << QByteArray("one\ntwo\r\nthree") << "one[newline]two"
        << "1234567890" << QByteArray("1234567890\none\ntwo\r\nthree");
    // Ü in a UTF-8 file matches ü in X without case.
    QTest::newRow("non-ASCII case folding") << After
                                            << QByteArray("\xC3\x9C"
                                                          "ber")
                                            << "\u00FC"
                                            << "!" << QByteArray("\xC3\x9C!ber");
    // Qt folds U+212A KELVIN SIGN to k, so in a UTF-8 file it starts a match for "key".
    QTest::newRow("KELVIN SIGN is a k in UTF-8") << After
                                                 << QByteArray("\xE2\x84\xAA"
                                                               "ey, key")
                                                 << "key"
                                                 << "!"
                                                 << QByteArray("\xE2\x84\xAA"
                                                               "ey!, key!");
    // The trailing E9 makes the file code page, where the same three bytes are three characters of
    // their own that do not fold to k, so only the plain "key" matches.
    QTest::newRow("KELVIN SIGN bytes in the code page are not") << After
                                                                << QByteArray("\xE2\x84\xAA"
                                                                              "ey, key\xE9")
                                                                << "key"
                                                                << "!"
                                                                << QByteArray("\xE2\x84\xAA"
                                                                              "ey, key!\xE9");
    // A no-break space in X matches only itself, not an ordinary space.
    QTest::newRow("no-break space in X") << After
                                         << QByteArray("a\xC2\xA0"
                                                       "b a b")
                                         << "a\u00A0b"
                                         << "!"
                                         << QByteArray("a\xC2\xA0"
                                                       "b! a b");
    // In UTF-16 LE both "Ab" and "ab" match, and each ü is written as two little-endian bytes.
    QTest::newRow("UTF-16 LE") << After
                               << QByteArray("\xFF\xFE") + Utf16(QStringLiteral("Ab ab\r\n"), true)
                               << "ab"
                               << "\u00FC"
                               << QByteArray("\xFF\xFE") +
                                      Utf16(QStringLiteral("Ab\u00FC ab\u00FC\r\n"), true);
    // The pair U+1D11E before x stays whole when "-" goes in before x, even with one-byte chunks
    // that split it.
    QTest::newRow("UTF-16 BE, pair kept whole")
        << Before << QByteArray("\xFE\xFF") + Utf16(QStringLiteral("\U0001D11Ex"), false) << "x"
        << "-" << QByteArray("\xFE\xFF") + Utf16(QStringLiteral("\U0001D11E-x"), false);
}

// Every row runs with and without the read-ahead thread and at every chunk size. Each run must
// give the same bytes, no reports and a Changed status.
void TestEngine::operations() {
    QFETCH(Mode, mode);
    QFETCH(QByteArray, before);
    QFETCH(QString, x);
    QFETCH(QString, lines);
    QFETCH(QByteArray, after);
    const QString path = file(QStringLiteral("op.txt"));
    WriteBytes(path, before);
    for (const bool threads : {false, true}) {
        for (const qsizetype chunk : kChunks) {
            const Result r = Run(path, mode, x, lines, chunk, threads);
            QCOMPARE(r.reports, QStringList());
            QCOMPARE(r.bytes, after);
            QCOMPARE(r.outcome.status, Outcome::Status::Changed);
        }
    }
    // The engine writes only to the Output, so the source on disk must be as it was written.
    QCOMPARE(ReadBytes(path), before);
}

// The two line modes: whole lines, the file's own break, once a line.
void TestEngine::lineModes_data() {
    // Rows for the two line modes with the lines always "L", so the expected file shows exactly
    // where each L line went.
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QByteArray>("after");

    // Each row is its name, mode, file, X and expected file.
    const auto row = [](const char* name, Mode mode, const QByteArray& before, const QString& x,
                        const QByteArray& after) {
        QTest::newRow(name) << mode << before << x << after;
    };
    row("after, LF", AfterLine, "a x b\nc\n", "x", "a x b\nL\nc\n");
    row("before, LF", BeforeLine, "c\na x b\n", "x", "c\nL\na x b\n");
    row("after, CR LF", AfterLine, "a x\r\nc\r\n", "x", "a x\r\nL\r\nc\r\n");
    row("before, CR LF", BeforeLine, "c\r\na x\r\n", "x", "c\r\nL\r\na x\r\n");
    // A file that breaks with CR alone gets CR after L.
    row("after, CR", AfterLine, "a x\rc\r", "x", "a x\rL\rc\r");
    row("before, CR", BeforeLine, "c\rx a\r", "x", "c\rL\rx a\r");
    // The last line lacks a break, so the file's CR LF goes first and also ends the inserted line.
    row("after, no final break: one of the file's first", AfterLine, "c\r\na x", "x",
        "c\r\na x\r\nL\r\n");
    // Before needs no added break: L and the file's break go in front of the last line.
    row("before, no final break", BeforeLine, "c\na x", "x", "c\nL\na x");
    row("after, X starts the line", AfterLine, "x a\nb\n", "x", "x a\nL\nb\n");
    row("before, X starts the file", BeforeLine, "x a\nb\n", "x", "L\nx a\nb\n");
    row("after, X ends the line", AfterLine, "a x\nb\n", "x", "a x\nL\nb\n");
    row("before, X ends the line", BeforeLine, "b\na x\n", "x", "b\nL\na x\n");
    // Two x on one line give one L after that line, and the x on the next line gives another.
    row("after, twice in a line: once", AfterLine, "x a x\nx\n", "x", "x a x\nL\nx\nL\n");
    row("before, twice in a line: once", BeforeLine, "x a x\nx\n", "x", "L\nx a x\nL\nx\n");
    // With small chunks "needle" spans chunk borders and its line is longer than several chunks;
    // the L still goes after the whole line.
    row("after, X across a chunk border and a long line", AfterLine,
        "0123456789 needle 0123456789\nb\n", "needle", "0123456789 needle 0123456789\nL\nb\n");
    row("before, X across a chunk border and a long line", BeforeLine,
        "a\n0123456789 needle 0123456789\n", "needle", "a\nL\n0123456789 needle 0123456789\n");
    // X spans a break: AfterLine inserts after the line where X ends, BeforeLine before the line
    // where it starts.
    row("after, X across lines: the line of its end", AfterLine, "a x\ny b\nc\n", "x[newline]y",
        "a x\ny b\nL\nc\n");
    row("before, X across lines: the line of its start", BeforeLine, "c\na x\ny b\n", "x[newline]y",
        "c\nL\na x\ny b\n");
    row("after, UTF-16 LE", AfterLine, "\xFF\xFE" + Utf16(QStringLiteral("a \u00E9x\r\nb"), true),
        "\u00E9x", "\xFF\xFE" + Utf16(QStringLiteral("a \u00E9x\r\nL\r\nb"), true));
    row("before, UTF-16 BE", BeforeLine,
        "\xFE\xFF" + Utf16(QStringLiteral("b\na \U0001D11Ex\n"), false), "x",
        "\xFE\xFF" + Utf16(QStringLiteral("b\nL\na \U0001D11Ex\n"), false));
    // The E9 byte makes the file code page, and the inserted line is plain ASCII.
    row("after, single-byte", AfterLine, "caf\xE9 x\nb\n", "x", "caf\xE9 x\nL\nb\n");
    // X "É" matches the code page's é without case.
    row("before, single-byte, X beyond ASCII", BeforeLine, "b\ncaf\xE9 x\n", "\u00C9",
        "b\nL\ncaf\xE9 x\n");
}

// Every row runs with and without the read-ahead thread at every chunk size.
void TestEngine::lineModes() {
    QFETCH(Mode, mode);
    QFETCH(QByteArray, before);
    QFETCH(QString, x);
    QFETCH(QByteArray, after);
    const QString path = file(QStringLiteral("lines.txt"));
    WriteBytes(path, before);
    for (const bool threads : {false, true})
        for (const qsizetype chunk : kChunks) {
            // A lines text of two characters: no joining rule for whole lines.
            const Result r = Run(path, mode, x, QStringLiteral("L"), chunk, threads);
            QCOMPARE(r.reports, QStringList());
            QCOMPARE(r.bytes, after);
            // Each L gained by the file is one insertion, so the count of L gained is the
            // insertion count expected.
            QCOMPARE(r.outcome.insertions, after.count("L") - before.count("L"));
        }
}

// Whole words and letter case in the four modes with X, with letters beyond
// ASCII on either side.
void TestEngine::wordsAndCase_data() {
    // Rows for whole words and exact case with letters beyond ASCII next to X, each file compared
    // with its expected text.
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<XMatch>("match");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("after");

    const XMatch word{true, false};
    const XMatch exact{false, true};
    const XMatch both{true, true};
    // Each word tests one neighbour: é before "Node", an underscore after it, ß before "node", a
    // combining acute after it, and "Nöde", which differs from "node".
    const QString text = QStringLiteral("\u00E9Node Node_ node \u00DFnode node\u0301 N\u00F6de\n");
    // Only the bare "node" is a whole word. "éNode" has a letter before it, "Node_" an underscore
    // after it, "ßnode" a letter before it, and "node" with U+0301 a mark after it.
    QTest::newRow("after, words") << After << word << text << "node"
                                  << "\u00E9Node Node_ node! \u00DFnode node\u0301 N\u00F6de\n";
    // U+1D400 is one letter made of a surrogate pair, so the first "node" is not a whole word.
    QTest::newRow("before, words, a letter beyond the BMP")
        << Before << word << QStringLiteral("\U0001D400node node") << "node"
        << QStringLiteral("\U0001D400node !node");
    // Exact case alone matches "Node" inside "éNode" and in "Node_", and none of the lower-case
    // words.
    QTest::newRow("after, case") << After << exact << text << "Node"
                                 << "\u00E9Node! Node!_ node \u00DFnode node\u0301 N\u00F6de\n";
    // With both rules only the first "Node" is whole and in exact case, while "NODE" differs in
    // case.
    QTest::newRow("before, words and case") << Before << both << "Node node, NODE"
                                            << "Node"
                                            << "!Node node, NODE";
    QTest::newRow("after-line, words") << AfterLine << word << "\u00E9node\nnode.\n"
                                       << "node"
                                       << "\u00E9node\nnode.\n!\n";
    QTest::newRow("before-line, words and case, X beyond ASCII")
        << BeforeLine << both << "N\u00F6de\nn\u00F6de\nxN\u00F6de\n"
        << "N\u00F6de"
        << "!\nN\u00F6de\nn\u00F6de\nxN\u00F6de\n";
    // Digits are word characters, so only "(Node)" matches.
    QTest::newRow("after-line, case, digits count as word")
        << AfterLine << both << "Node1\n1Node\n(Node)\n"
        << "Node"
        << "Node1\n1Node\n(Node)\n!\n";
}

// Each row is checked in every form of file that can hold it, with and without the thread, at
// every chunk size.
void TestEngine::wordsAndCase() {
    QFETCH(Mode, mode);
    QFETCH(XMatch, match);
    QFETCH(QString, text);
    QFETCH(QString, x);
    QFETCH(QString, after);
    const QString path = file(QStringLiteral("words.txt"));
    // UTF-8, UTF-16 and, where it holds every character, the code page.
    std::vector<std::pair<QByteArray, QByteArray>> forms = {
        {text.toUtf8(), after.toUtf8()},
        {"\xFF\xFE" + Utf16(text, true), "\xFF\xFE" + Utf16(after, true)}};
    // The code-page form is added only when every character of the expected text has a byte in the
    // code page.
    if (FirstUnencodableInCodePage(after) < 0) {
        QByteArray in, out;
        EncodeCodePage(text, in);
        EncodeCodePage(after, out);
        forms.emplace_back(in, out);
    }
    for (const auto& [before, expected] : forms)
        for (const bool threads : {false, true})
            for (const qsizetype chunk : kChunks) {
                // Written for each run, since the form changes in the outer loop.
                WriteBytes(path, before);
                const Result r = Run(path, mode, x, QStringLiteral("!"), chunk, threads, match);
                QCOMPARE(r.reports, QStringList());
                QCOMPARE(r.bytes, expected);
            }
}

// Files of every form searched for an X they lack. The bytes must come back exactly, and the
// outcome must name the form detected.
void TestEngine::roundTripUnchanged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("form");
    const QString sample = QStringLiteral("Grüße, €, 𝄞\r\nzwei");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") + Utf16(sample, true) << "UTF-16 LE";
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") + Utf16(sample, false) << "UTF-16 BE";
    // The explicit length of 8 keeps the NUL bytes in the array. The middle unit, D800, is a high
    // surrogate with no low one after it, and it must survive.
    QTest::newRow("UTF-16 LE lone surrogate") << QByteArray("\xFF\xFE"
                                                            "a\x00\x00\xD8"
                                                            "b\x00",
                                                            8)
                                              << "UTF-16 LE";
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF") + sample.toUtf8()
                                << "UTF-8 with byte-order mark";
    // A U+FEFF after the mark is text and must not be dropped.
    QTest::newRow("UTF-8 mark, text opening with U+FEFF") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                        "a")
                                                          << "UTF-8 with byte-order mark";
    QTest::newRow("UTF-8") << sample.toUtf8() << "UTF-8";
    QTest::newRow("ASCII") << QByteArray("plain\r\ntext\r\n") << "UTF-8";
    // E9 followed by a space, and 80, are not valid UTF-8, so the file is code page.
    QTest::newRow("code page") << QByteArray("caf\xE9 \x80\r\n") << "Windows-1252";
    // A lone FF is no UTF-16 mark, and FF never appears in valid UTF-8.
    QTest::newRow("FF without FE") << QByteArray("\xFF"
                                                 "abc")
                                   << "Windows-1252";
    // FE FF opens the file, but five bytes cannot be UTF-16.
    QTest::newRow("FE FF, odd length") << QByteArray("\xFE\xFF"
                                                     "abc")
                                       << "Windows-1252";
    // A UTF-8 mark before invalid UTF-8 gives the code-page form, with the mark kept.
    QTest::newRow("mark then bad UTF-8") << QByteArray("\xEF\xBB\xBF"
                                                       "a\xE9")
                                         << "Windows-1252 after a UTF-8 byte-order mark";
    QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF") << "Windows-1252";
    QTest::newRow("UTF-8 surrogate") << QByteArray("\xED\xA0\x80") << "Windows-1252";
    QTest::newRow("cut UTF-8 at end") << QByteArray("ab\xE2\x82") << "Windows-1252";
}

// Each form must survive every chunk size untouched.
void TestEngine::roundTripUnchanged() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, form);
    const QString path = file(QStringLiteral("rt.txt"));
    WriteBytes(path, bytes);
    for (const qsizetype chunk : kChunks) {
        // "not there" never occurs, so the run must end Unchanged, with a false change flag and
        // the input bytes committed.
        const Result r =
            Run(path, After, QStringLiteral("not there"), QStringLiteral("lines"), chunk);
        QCOMPARE(r.reports, QStringList());
        QCOMPARE(r.bytes, bytes);
        QCOMPARE(r.outcome.status, Outcome::Status::Unchanged);
        QVERIFY(!r.changed);
        // FormName gives the readable name of the detected form, which must equal the row's.
        QCOMPARE(FormName(r.outcome.form), form);
    }
}

// Every byte value but NUL, which would make the file binary.
void TestEngine::allByteValuesRoundTrip() {
    // Bytes 1 to 255 once each, which is not valid UTF-8, so the file is read as code page.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        bytes.append(char(b));
    const QString path = file(QStringLiteral("all.bin"));
    WriteBytes(path, bytes);
    // Last adds the file's break and then the lines. The expected bytes hold € as 80 in the code
    // page.
    const Result r = Run(path, Last, QString(), QStringLiteral("\u20ACnd"));
    QCOMPARE(r.reports, QStringList());
    QCOMPARE(r.outcome.form.encoding, TextEncoding::CodePage);
    // The first break in the bytes is the LF at 0x0A.
    QCOMPARE(r.bytes, bytes + "\n\x80nd");
    QCOMPARE(r.outcome.lineBreak, QStringLiteral("\n"));
}

// Each form of file gains "üł" at its start and keeps its form: UTF-16 with its mark and byte
// order, UTF-8 with its mark, and a mark-less ASCII file written as UTF-8 without a mark.
void TestEngine::keepsFormWhenInserting_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") + Utf16(QStringLiteral("a\r\n"), true)
                               << QByteArray("\xFF\xFE") +
                                      Utf16(QStringLiteral("\u00FC\u0142a\r\n"), true);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") + Utf16(QStringLiteral("a\n"), false)
                               << QByteArray("\xFE\xFF") +
                                      Utf16(QStringLiteral("\u00FC\u0142a\n"), false);
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "a\n")
                                << QByteArray("\xEF\xBB\xBF") +
                                       QStringLiteral("\u00FC\u0142a\n").toUtf8();
    // ł has no byte in the code page, so this row shows that ASCII is taken as UTF-8.
    QTest::newRow("ASCII becomes UTF-8")
        << QByteArray("a\n") << QStringLiteral("\u00FC\u0142a\n").toUtf8();
}

// The two letters are short enough to join straight onto "a" with no break.
void TestEngine::keepsFormWhenInserting() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = file(QStringLiteral("form.txt"));
    WriteBytes(path, before);
    for (const qsizetype chunk : kChunks) {
        const Result r = Run(path, First, QString(), QStringLiteral("\u00FC\u0142"), chunk);
        QCOMPARE(r.reports, QStringList());
        QCOMPARE(r.bytes, after);
    }
}

// A code-page file is given lines with ł, which that code page lacks. Each mode that would write
// them must fail with one report naming the operation, while a mode with nothing to insert must
// leave the file unchanged.
void TestEngine::unencodableCharacter_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("location");
    QTest::newRow("after, X found")
        << After << "bar" << true << "AddRemove.InsertTextAfterEachXInFile at line 102";
    QTest::newRow("before, X found")
        << Before << "bar" << true << "AddRemove.InsertTextBeforeEachXInFile at line 102";
    // Nothing would be written: nothing to refuse.
    QTest::newRow("after, X not found") << After << "zzz" << false << "";
    QTest::newRow("before, X not found") << Before << "zzz" << false << "";
    QTest::newRow("first") << First << "" << true
                           << "AddRemove.InsertTextAtBeginningInFile at line 102";
    QTest::newRow("last") << Last << "" << true << "AddRemove.InsertTextAtLastInFile at line 102";
}

void TestEngine::unencodableCharacter() {
    QFETCH(Mode, mode);
    QFETCH(QString, x);
    QFETCH(bool, reported);
    QFETCH(QString, location);
    // E9 makes the file code page, and "bar" occurs once.
    const QByteArray bytes("caf\xE9\r\nbar\r\n");
    const QString path = file(QStringLiteral("cp.txt"));
    WriteBytes(path, bytes);
    for (const qsizetype chunk : kChunks) {
        const Result r = Run(path, mode, x, QStringLiteral("\u0142ódź"), chunk);
        // Where nothing is reported, the run ends Unchanged and commits the original bytes.
        if (!reported) {
            QCOMPARE(r.reports, QStringList());
            QCOMPARE(r.outcome.status, Outcome::Status::Unchanged);
            QCOMPARE(r.bytes, bytes);
            continue;
        }
        // Exactly one report, whose text must be what ErrorReportText builds from the outcome's
        // failure, so the failure returned and the one reported agree.
        QCOMPARE(r.reports.size(), 1);
        QCOMPARE(r.outcome.status, Outcome::Status::Failed);
        QVERIFY(r.outcome.failure);
        QCOMPARE(lw::report::ErrorReportText(*r.outcome.failure), r.reports[0]);
        // The refusal is not a read failure.
        QVERIFY(!r.outcome.readFailed);
        // The report names the first character that cannot be stored, ł, and its code point, then
        // the operation.
        QVERIFY2(
            r.reports[0].startsWith(
                QStringLiteral(
                    "The character \"\u0142\" (U+0142) cannot be stored in a Windows-1252 file; "
                    "the file was left as it was\r\nin Weftline2021/08/31.") +
                location),
            qPrintable(r.reports[0]));
        QCOMPARE(r.bytes, QByteArray()); // nothing committed
    }
}

// An empty file has no break of its own, so the platform break is used. Five letters are joined
// with First, ten are set off, Last always adds the break, and After with nothing found ends
// Unchanged, detected as UTF-8, with empty bytes.
void TestEngine::emptyFile() {
    const QString path = file(QStringLiteral("empty.txt"));
    WriteBytes(path, QByteArray());
    QCOMPARE(Run(path, First, QString(), QStringLiteral("hello")).bytes, QByteArray("hello"));
    QCOMPARE(Run(path, First, QString(), QStringLiteral("0123456789")).bytes,
             "0123456789" + kDefaultBreak);
    QCOMPARE(Run(path, Last, QString(), QStringLiteral("hello")).bytes, kDefaultBreak + "hello");
    const Result after = Run(path, After, QStringLiteral("x"), QStringLiteral("hello"));
    QCOMPARE(after.outcome.status, Outcome::Status::Unchanged);
    QCOMPARE(after.outcome.form.encoding, TextEncoding::Utf8);
    QCOMPARE(after.bytes, QByteArray());
}

// The file is read and written a chunk at a time: a file far larger than the
// memory the process may still take is processed whole, an occurrence in
// every line included.
void TestEngine::fileCutShortWhileRead_data() {
    // The cut-short test runs once with reads in turn and once with the read-ahead thread.
    QTest::addColumn<bool>("threads");
    QTest::newRow("read in turn") << false;
    QTest::newRow("read ahead by a thread") << true;
}

// A file cut short by someone else while it is read: the failure is the
// reading step's, reported once, and nothing is committed.
void TestEngine::fileCutShortWhileRead() {
    QFETCH(bool, threads);
    const QString path = file(QStringLiteral("cut.txt"));
    // 20000 lines of 14 bytes make 280000 bytes, many 4096-byte chunks, so reading is still under
    // way when the file is cut.
    WriteBytes(path, QByteArray("a needle here\n").repeated(20000));
    RecordingSink sink;
    const lw::output::SourceFile in(path);
    MemoryOutput out;
    EngineOptions options;
    options.chunkBytes = 4096;
    if (threads)
        options.threadsFrom = 0;
    bool cut = false;
    // The first progress call cuts the file to 100000 bytes. `cut` records whether the resize
    // worked, so the test fails instead of passing when the file was never cut.
    options.progress = [&](qint64, qint64) {
        if (!cut)
            cut = QFile::resize(path, 100000);
    };
    const Outcome outcome = InsertTextAfterEachXInFile(in, out, QStringLiteral("needle"),
                                                       QStringLiteral("[newline]more"), options);
    // Without a cut the rest would test nothing.
    QVERIFY(cut);
    QCOMPARE(outcome.status, Outcome::Status::Failed);
    // The outcome marks the read as failed and nothing is committed, so no partial result leaves
    // the run.
    QVERIFY(outcome.readFailed);
    QVERIFY(!out.committed);
    // One report only, even though both the reading and the writing stop.
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY2(sink.reports[0].contains(QStringLiteral("The file changed while it was read")),
             qPrintable(sink.reports[0]));
}

// A 64 MiB file must be processed in full while the child's address space is capped at what it
// already uses plus 16 MiB.
void TestEngine::largerThanMemoryAllows() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit below allows");
#endif
#ifndef Q_OS_UNIX
    QSKIP("caps a child's address space with fork and setrlimit, which Windows lacks");
#else
    const QString path = file(QStringLiteral("big.txt"));
    // 24 bytes a line, CR LF included.
    const QByteArray line = "a needle in every line\r\n";
    {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // (1 << 20) / 24 = 43690 lines make a block of 1048560 bytes, just under 1 MiB; 64 blocks
        // make nearly 64 MiB.
        const QByteArray block = line.repeated((1 << 20) / line.size());
        for (int i = 0; i < 64; ++i)
            big.write(block);
    }
    // 64 × 43690 = 2796160 lines, one needle each.
    const qint64 lines = qint64(64) * ((1 << 20) / line.size());
    // The cap goes on a forked child so the test process keeps its own limits. The child reports
    // only through its exit status.
    const pid_t child = fork();
    if (child == 0) {
        // The first field of /proc/self/statm is the child's size in pages. If reading it fails,
        // pages stays 0 and the cap is 16 MiB alone.
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        // Cap = pages × page size + 16 MiB, far below the file's 64 MiB, so a run that held the
        // whole file or its result in memory could not stay within it.
        const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(16) << 20);
        const rlimit cap{limit, limit};
        // RLIMIT_AS bounds the virtual address space; the soft and hard limits are both set to the
        // cap.
        setrlimit(RLIMIT_AS, &cap);
        RecordingSink sink;
        const lw::output::SourceFile in(path);
        // Counts what would be written instead of keeping it.
        struct Counting : Output {
            void write(const char*, qsizetype size) override { bytes += size; }
            void copyFrom(const lw::output::SourceFile&, qint64, qint64 length) override {
                // A copied stretch adds its length without being read.
                bytes += length;
            }
            void restart() override { bytes = 0; }
            void commit(bool) override {}
            qint64 bytes = 0;
        } out;
        // Default options, so the chunk size and the thread choice are what the engine picks for a
        // big file.
        const Outcome outcome = InsertTextAfterEachXInFile(in, out, QStringLiteral("needle"),
                                                           QStringLiteral("[newline]more"));
        // Every "needle" gains CR LF (13 characters are set off) and CR LF "more".
        const bool whole = sink.reports.isEmpty() && outcome.insertions == lines &&
                           out.bytes == in.size() + lines * 8;
        // _exit ends the child without running the exit handlers and Qt teardown it copied with
        // fork. 0 means every check held.
        _exit(whole ? 0 : 1);
    }
    int status = 0;
    // A child killed for exceeding the cap shows as not exited normally, and any nonzero status
    // fails the test.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
#endif
}

// The engine's search for X must find exactly what QStringMatcher finds, case
// folding of every UTF-16 unit included.
void TestEngine::searchFoldsCaseLikeQt() {
    // Collects every match from left to right, resuming past each one so that matches do not
    // overlap; both searchers are driven the same way.
    const auto all = [](const auto& matcher, QStringView text, qsizetype size) {
        std::vector<qsizetype> found;
        for (qsizetype at = matcher.indexIn(text, 0); at >= 0;
             at = matcher.indexIn(text, at + size))
            found.push_back(at);
        return found;
    };
    // The engine's TextSearch and a case-insensitive QStringMatcher must give the same positions.
    const auto check = [&](QStringView text, QStringView search) {
        return all(TextSearch(search), text, search.size()) ==
               all(QStringMatcher(search, Qt::CaseInsensitive), text, search.size());
    };
    // Every BMP unit from 1 to FFFF once, lone surrogates included.
    QString every;
    for (char32_t u = 1; u <= 0xFFFF; ++u)
        every += QChar(char16_t(u));
    // Each ASCII character but NUL is searched alone over that text, so every unit that Qt folds
    // onto an ASCII character must be found too.
    for (char16_t a = 1; a < 0x80; ++a) {
        const QString search(QChar{a});
        QVERIFY2(check(every, search), qPrintable(search));
    }
    // Units that fold onto ASCII letters or sit near them: U+212A and U+017F, dotted and dotless
    // I, a surrogate pair split into its units, @ and `, CR and LF, and é.
    const char16_t units[] = {u'a',   u'A',   u'k', u'K', 0x212A, u's',  u'S',   0x017F,
                              u'@',   u'`',   u'n', u'N', u'e',   u'E',  0xD83D, 0xDE00,
                              0x0130, 0x0131, u'i', u'I', u'\r',  u'\n', 0x00E9};
    // Searches are built only from ASCII.
    const QString searchUnits = QStringLiteral("aAkKsS@`nNeEiI\r\n");
    // A fixed seed makes every run repeat the same 20000 cases.
    QRandomGenerator random(7);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        QString search;
        for (int i = random.bounded(40); i > 0; --i)
            text += QChar(units[random.bounded(int(std::size(units)))]);
        for (int i = random.bounded(1, 5); i > 0; --i)
            search += searchUnits[random.bounded(int(searchUnits.size()))];
        // Planting the search, sometimes upper-cased, at a random place makes most rounds hold at
        // least one match.
        if (text.size() > search.size())
            text.replace(random.bounded(int(text.size() - search.size())), search.size(),
                         random.bounded(2) ? search.toUpper() : search);
        QVERIFY2(check(text, search), qPrintable(text + QStringLiteral(" / ") + search));
    }
}

// Rows that plant a spelling of X in a text of dots at places chosen against the vector filter's
// block edges.
void TestEngine::vectorAndPlainSearchAgree_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("x");
    // X as the text spells it, at the edges of the 8- and 16-unit blocks and
    // at the very end: one unit, first or last no letter, the characters
    // beyond ASCII that fold to k and s, mixed case.
    const std::pair<QString, QStringList> spellings[] = {
        {"k", {"K", "\u212A"}},
        {"1s", {"1S", "1\u017F"}},
        {"@a`", {"@A`"}},
        {"NeedLe", {"nEEDlE", "needle"}},
    };
    // 33 units run one past two 16-unit blocks. The placements at 7, 8 and 9 and at 15, 16 and 17
    // straddle the block edges, and length - x.size() ends flush with the text.
    const qsizetype length = 33;
    for (const auto& [x, spelt] : spellings)
        for (const QString& spelling : spelt)
            for (const qsizetype at :
                 {qsizetype(0), qsizetype(7), qsizetype(8), qsizetype(9), qsizetype(15),
                  qsizetype(16), qsizetype(17), length - x.size()}) {
                // Dots fill everything else, so only the planted spelling can match.
                QString text(length, u'.');
                text.replace(at, x.size(), spelling);
                QTest::addRow("%s as %s at %d", qPrintable(x), qPrintable(spelling), int(at))
                    << text << x;
            }
    // Mixes K, k, U+212A, S, s and U+017F in many pairings against "ks".
    QTest::newRow("k and s folded from beyond ASCII")
        << QStringLiteral("\u212Aiss \u017Fki\u212A\u017F K\u017FS, kS, Ks, ks, "
                          "\u212A\u212A\u017F\u017F\u212A\u017F")
        << "ks";
    // Forty "a": "aA" matches at each of the 39 starts, since the search resumes one unit past
    // each match.
    QTest::newRow("overlapping, every block") << QString(40, u'a') << "aA";
    // '@' and '`' differ in the bit that tells a letter's case.
    QTest::newRow("no letter, other case bit")
        << QStringLiteral("`A@ `a` @A@ @a` `A` ..............@A`") << "@a`";
    // Only the plain K, k and the later k are matches; the other units, however close, must not
    // be.
    QTest::newRow("units that only look alike")
        << QStringLiteral("\u014B\u016B\u004B\u006B\u010B\u212B\u017E\u0153k.s.\u0073\u0053")
        << "k";
}

// The vector filter finds what the plain loop finds, at both widths; at
// 16-bit width both find what Qt's case folding finds.
void TestEngine::vectorAndPlainSearchAgree() {
    QFETCH(QString, text);
    QFETCH(QString, x);
    // Finds every match, overlapping ones included, by resuming one unit after each; it serves
    // both the UTF-16 and the byte form.
    const auto all = [](const auto* units, qsizetype size, const auto& folded, Filter filter) {
        std::vector<qsizetype> found;
        const qsizetype n = qsizetype(folded.size());
        for (qsizetype at = FindFolded(units, size, 0, folded.data(), n, filter); at >= 0;
             at = FindFolded(units, size, at + 1, folded.data(), n, filter))
            found.push_back(at);
        return found;
    };
    const char16_t* units = QStringView(text).utf16();
    // X prepared by FoldedAscii for FindFolded at 16-bit width.
    const std::vector<char16_t> wide = FoldedAscii<char16_t>(x);
    const std::vector<qsizetype> inUnits = all(units, text.size(), wide, Filter::Simd);
    // The Simd and Plain filters must give the same positions.
    QCOMPARE(inUnits, all(units, text.size(), wide, Filter::Plain));
    std::vector<qsizetype> byQt;
    const QStringMatcher matcher(x, Qt::CaseInsensitive);
    for (qsizetype at = matcher.indexIn(text, 0); at >= 0; at = matcher.indexIn(text, at + 1))
        byQt.push_back(at);
    // At 16-bit width the positions must also equal QStringMatcher's, resumed one past each match
    // in the same way.
    QCOMPARE(inUnits, byQt);

    // At 8-bit width the UTF-8 bytes are searched and both filters must agree. When the text is
    // pure ASCII each byte is one unit, so the positions must also equal those found in units.
    const QByteArray bytes = text.toUtf8();
    const std::vector<char> narrow = FoldedAscii<char>(x);
    const std::vector<qsizetype> inBytes =
        all(bytes.constData(), bytes.size(), narrow, Filter::Simd);
    QCOMPARE(inBytes, all(bytes.constData(), bytes.size(), narrow, Filter::Plain));
    if (IsAscii(text))
        QCOMPARE(inBytes, inUnits);
}

// Generated files of every form, line break and mode, read in tiny chunks,
// against the whole-text model.
void TestEngine::sameAsTheWholeTextModel() {
    // Pieces that build occurrences and parts of them, every kind of break, U+212A and U+017F for
    // folding, U+FEFF, pairs, and characters for the word rule.
    QStringList pieces = {"ne",     "NE",     "edle",   "needle",     "k",  "K",      "s",
                          "S",      " ",      "\r\n",   "\n",         "\r", "\u00E9", "\u212A",
                          "\u017F", "\u20AC", "\uFEFF", "\U0001F600", "[",  "x"};
    // NUL is added through QChar, because a string literal would end at it; it makes some files
    // binary.
    pieces << QString(QChar(u'\0'));
    pieces << "_"
           << "1"
           << "\u0301"
           << "\U0001D400"
           << "\u00DF"
           << "-";
    // Searches include tokens, so X may span a break, and letters beyond ASCII for folding in each
    // encoding.
    const QStringList searches = {"needle", "ne",      "k", "Sk",        "e[newline]n",
                                  "\u00E9", "\u00C9e", "x", "[newline]", "Ne"};
    // Lines short and long (joined or set off), ł that the code page lacks, a typed LF and a bare
    // token.
    const QStringList lineTexts = {"L", "twelve chars", "\u00E9", "\u0142!", "a\nb", "[newline]"};
    // A fixed seed makes a failing round repeat, and the message prints its bytes.
    QRandomGenerator random(2024);
    const QString path = file(QStringLiteral("gen.txt"));
    for (int round = 0; round < 4000; ++round) {
        QString text;
        // Up to eleven pieces, possibly none, so empty files occur too.
        for (int i = random.bounded(12); i > 0; --i)
            text += pieces[random.bounded(int(pieces.size()))];
        QByteArray bytes;
        // Six forms: UTF-8, UTF-8 with a mark, UTF-16 LE and BE with their marks, code page, and a
        // UTF-8 mark before a body that is not UTF-8.
        switch (random.bounded(6)) {
        case 0:
            bytes = text.toUtf8();
            break;
        case 1:
            bytes = "\xEF\xBB\xBF" + text.toUtf8();
            break;
        case 2:
            bytes = "\xFF\xFE" + Utf16(text, true);
            break;
        case 3:
            bytes = "\xFE\xFF" + Utf16(text, false);
            break;
        case 4: {
            // Keeps only the units the code page can hold, checked one at a time.
            QString held;
            for (const QChar c : text)
                if (lw::engine::FirstUnencodableInCodePage(QStringView(&c, 1)) < 0)
                    held += c;
            lw::engine::EncodeCodePage(held, bytes);
            bytes += "\xE9"; // no UTF-8
            break;
        }
        default:
            // toLatin1 turns each character beyond Latin-1 into "?", and the trailing FF keeps the
            // body behind the mark from being UTF-8.
            bytes = "\xEF\xBB\xBF" + text.toLatin1() + "\xFF";
        }
        // Any of the six modes, the two line modes included.
        const Mode mode = Mode(random.bounded(6));
        const XMatch match{random.bounded(2) == 1, random.bounded(2) == 1};
        const QString x = searches[random.bounded(int(searches.size()))];
        const QString lines = lineTexts[random.bounded(int(lineTexts.size()))];
        const qsizetype chunk = kChunks[random.bounded(int(std::size(kChunks)))];
        const bool threads = random.bounded(2) == 1;
        WriteBytes(path, bytes);
        // The model sees exactly the bytes the file holds.
        const Model model = ModelOf(bytes, mode, x, lines, match);
        const Result r = Run(path, mode, x, lines, chunk, threads, match);
        const QString what =
            QStringLiteral("round %1: %2 / mode %3 / X %4 / lines %5 / chunk %6 / threads %7 / %8")
                .arg(round)
                .arg(QString::fromLatin1(bytes.toHex(' ')))
                .arg(int(mode))
                .arg(x, lines)
                .arg(chunk)
                .arg(threads)
                .arg(QLatin1String(MatchWord(match)));
        // When the model expects a refused character, only the Failed status is checked; the
        // report's text is tested in unencodableCharacter.
        if (model.failed) {
            QVERIFY2(r.outcome.status == Outcome::Status::Failed, qPrintable(what));
            continue;
        }
        QVERIFY2(r.reports.isEmpty(), qPrintable(what + QLatin1Char('\n') + r.reports.join(u'\n')));
        QVERIFY2(r.bytes == model.bytes,
                 qPrintable(what + QStringLiteral("\n got %1\nwant %2")
                                       .arg(QString::fromLatin1(r.bytes.toHex(' ')),
                                            QString::fromLatin1(model.bytes.toHex(' ')))));
        // The engine must count insertions as the model does, the line modes' once-a-line rule
        // included.
        QVERIFY2(r.outcome.insertions == model.insertions, qPrintable(what));
        // A binary file must end with the Binary status and its bytes as they were.
        QVERIFY2((r.outcome.status == Outcome::Status::Binary) == model.binary, qPrintable(what));
    }
}

// Each of the four modes with X or without, crossed with three encodings and three breaks: 36
// rows.
void TestEngine::onceLeavesWhatIsThere_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("lineBreak");
    const std::pair<Mode, const char*> modes[] = {
        {After, "after"}, {Before, "before"}, {First, "first"}, {Last, "last"}};
    const std::pair<const char*, const char*> breaks[] = {
        {"\n", "LF"}, {"\r\n", "CRLF"}, {"\r", "CR"}};
    for (const auto& [mode, modeName] : modes)
        for (const char* encoding : {"utf-8", "utf-16le", "code page"})
            for (const auto& [lineBreak, breakName] : breaks)
                QTest::addRow("%s %s %s", modeName, encoding, breakName)
                    << mode << QString::fromLatin1(encoding) << QString::fromLatin1(lineBreak);
}

// A run, then the same run only where missing: the second changes nothing,
// whatever the chunks, and says so. The lines standing elsewhere in the file
// (not where the mode puts them) do not count: the first run with --once
// does what a plain run does.
void TestEngine::onceLeavesWhatIsThere() {
    QFETCH(Mode, mode);
    QFETCH(QString, encoding);
    QFETCH(QString, lineBreak);
    // UTF-16 LE carries its mark, while UTF-8 and the code page have none.
    const auto encode = [&](const QString& text) {
        if (encoding == QLatin1String("utf-16le"))
            return QByteArray("\xFF\xFE") + Utf16(text, true);
        if (encoding == QLatin1String("utf-8"))
            return text.toUtf8();
        QByteArray bytes;
        EncodeCodePage(text, bytes);
        return bytes;
    };
    const QString x = QStringLiteral("needle");
    // Long lines with a line break, lines joined without one, and lines that
    // hold X themselves.
    for (const QString& lines :
         {QStringLiteral("Licence: MIT[newline]Copyright 2026"), QStringLiteral("(c) M\u00FCller"),
          QStringLiteral("see the needle here")}) {
        // The lines as a run with this break would write them, so the text can already hold them
        // elsewhere.
        const QString typed = ApplyTokenRule(lines, lineBreak);
        // The lines already stand inside two lines of the file, away from where any mode puts
        // them, and X occurs in several spellings, so the first run still changes the file.
        const QString text =
            QStringLiteral("caf\u00E9 one") + lineBreak + typed + QStringLiteral(" and then") +
            lineBreak + QStringLiteral("a needle, a NEEDLE") + lineBreak + QStringLiteral("more ") +
            typed + lineBreak + QStringLiteral("end needle");
        const QString path = file(QStringLiteral("once.txt"));
        const QByteArray original = encode(text);
        WriteBytes(path, original);
        // A plain run with default options gives the result to match.
        const Result first = Run(path, mode, x, lines);
        QCOMPARE(first.outcome.status, Outcome::Status::Changed);
        for (const bool threads : {false, true}) {
            for (const qsizetype chunk :
                 {qsizetype(1), qsizetype(3), qsizetype(16), EngineOptions().chunkBytes}) {
                WriteBytes(path, original);
                // On the original file, a run with once inserts just what a plain run does, since
                // the copies already there are not where the mode puts them.
                const Result missing = Run(path, mode, x, lines, chunk, threads, {}, true);
                QCOMPARE(missing.bytes, first.bytes);
                QCOMPARE(missing.outcome.insertions, first.outcome.insertions);
                // Run again on that result, every place already has its lines, so the status is
                // Present, with no insertion, a false change flag and the same bytes.
                WriteBytes(path, first.bytes);
                const Result again = Run(path, mode, x, lines, chunk, threads, {}, true);
                QCOMPARE(again.reports, QStringList());
                QCOMPARE(again.outcome.status, Outcome::Status::Present);
                QCOMPARE(again.outcome.insertions, 0);
                QCOMPARE(again.bytes, first.bytes);
                QVERIFY(!again.changed);
            }
        }
    }
}

// Texts made of pieces that meet X, the lines and the lines kept on top in
// every way: a run, then the same run only where missing, changes nothing,
// in every mode, encoding and kind of line break.
void TestEngine::onceTwiceOnAnyText() {
    // Pieces that form X, the lines, and lines a file must start with (#!, an XML declaration, a
    // coding comment) in many combinations.
    const QStringList pieces = {"a",    "ab",     "needle", "NEEDLE", "\n",
                                "\r\n", "\r",     " ",      "x",      "lic",
                                "#!",   "\u00E9", "<?xml ", "?>",     "# coding: latin-1",
                                "<"};
    const QStringList searches = {"needle", "ab", "a", "x[newline]", "lic"};
    const QStringList lineTexts = {
        "L",          "lic",         "licence line", "a[newline]b", "needle here",
        "x needle x", "ab[newline]", "[newline]lic", "#!/bin/sh",   "# coding: utf-8 and more"};
    QRandomGenerator random(11);
    const QString path = file(QStringLiteral("twice.txt"));
    for (int round = 0; round < 1500; ++round) {
        QString text;
        for (int i = random.bounded(10); i > 0; --i)
            text += pieces[random.bounded(int(pieces.size()))];
        QByteArray bytes;
        // Only UTF-8, UTF-16 LE and UTF-8 with a mark.
        switch (random.bounded(3)) {
        case 0:
            bytes = text.toUtf8();
            break;
        case 1:
            bytes = "\xFF\xFE" + Utf16(text, true);
            break;
        default:
            bytes = "\xEF\xBB\xBF" + text.toUtf8();
        }
        // Modes 0 to 3 only: After, Before, First and Last.
        const Mode mode = Mode(random.bounded(4));
        const QString x = searches[random.bounded(int(searches.size()))];
        const QString lines = lineTexts[random.bounded(int(lineTexts.size()))];
        const qsizetype chunk = kChunks[random.bounded(int(std::size(kChunks)))];
        const bool threads = random.bounded(2) == 1;
        // Whole words and the exact case, as X is matched.
        const XMatch match{random.bounded(2) == 1, random.bounded(2) == 1};
        WriteBytes(path, bytes);
        const Result first = Run(path, mode, x, lines, chunk, threads, match);
        // Only runs that changed something are run again; the others left nothing to find.
        if (first.outcome.status != Outcome::Status::Changed)
            continue;
        // The kind of line break is the run's own choice: a file whose
        // breaks all became CR LF since (a checkout, say) still has its lines.
        QByteArray result = first.bytes;
        // Only texts without a CR are converted, and only half of them, so no CR of the text
        // itself is touched.
        if (!text.contains(u'\r') && random.bounded(2) == 1) {
            // Every LF that is not already part of a CR LF (the run's own
            // break, where that is CR LF).
            const int unit = bytes.startsWith("\xFF\xFE") ? 2 : 1;
            QByteArray converted;
            for (qsizetype at = 0; at < result.size(); at += unit) {
                // In UTF-16 LE an LF needs its zero high byte, so a unit whose low byte merely
                // equals 0A is not taken for one.
                const bool lf = result[at] == '\n' && (unit == 1 || result[at + 1] == '\0');
                // An LF with a CR right before it is already part of a CR LF and is left alone.
                const bool afterCr = at >= unit && result[at - unit] == '\r' &&
                                     (unit == 1 || result[at - unit + 1] == '\0');
                // QByteArray("\r\0", unit) takes one or two bytes: a CR alone, or a CR with its
                // zero high byte.
                if (lf && !afterCr)
                    converted += QByteArray("\r\0", unit);
                converted += result.mid(at, unit);
            }
            result = converted;
        }
        WriteBytes(path, result);
        // The second run, with once, must find every insertion present and commit the file
        // unchanged.
        const Result again = Run(path, mode, x, lines, chunk, threads, match, true);
        const QString what =
            QStringLiteral("round %1: %2 / mode %3 / X %4 / lines %5 / chunk %6 / word %7 case %8")
                .arg(round)
                .arg(QString::fromLatin1(bytes.toHex(' ')))
                .arg(int(mode))
                .arg(x, lines)
                .arg(chunk)
                .arg(match.wholeWords)
                .arg(match.exactCase);
        QVERIFY2(again.outcome.status == Outcome::Status::Present, qPrintable(what));
        QVERIFY2(again.bytes == result, qPrintable(what));
    }
}

void TestEngine::keptOnTop_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("aboveEverything");
    QTest::addColumn<QByteArray>("after");
    const QString licence = QStringLiteral("# Licence: MIT");
    QTest::newRow("#!") << QByteArray("#!/bin/sh\necho hi\n") << licence << false
                        << QByteArray("#!/bin/sh\n# Licence: MIT\necho hi\n");
    // With no break after #!, the platform break ends the #! line, then the lines, then another
    // break.
    QTest::newRow("#! without a line break")
        << QByteArray("#!/bin/sh") << licence << false
        << QByteArray("#!/bin/sh" + kDefaultBreak + "# Licence: MIT" + kDefaultBreak);
    // Five characters are short, so they join the next line's text even below #!.
    QTest::newRow("#! short lines joined")
        << QByteArray("#!/bin/sh\necho hi\n") << QStringLiteral("# MIT") << false
        << QByteArray("#!/bin/sh\n# MITecho hi\n");
    QTest::newRow("<?xml") << QByteArray("<?xml version=\"1.0\"?>\r\n<a/>\r\n")
                           << QStringLiteral("<!-- Licence: MIT -->") << false
                           << QByteArray("<?xml version=\"1.0\"?>\r\n<!-- Licence: MIT -->\r\n"
                                         "<a/>\r\n");
    // A declaration and the root on one line are split: the root moves to a line of its own after
    // the inserted lines.
    QTest::newRow("<?xml and the root on one line")
        << QByteArray("<?xml version=\"1.0\"?><a/>\n") << QStringLiteral("<!-- Licence: MIT -->")
        << false << QByteArray("<?xml version=\"1.0\"?>\n<!-- Licence: MIT -->\n<a/>\n");
    QTest::newRow("coding on line 1")
        << QByteArray("# -*- coding: latin-1 -*-\nx = 1\n") << licence << false
        << QByteArray("# -*- coding: latin-1 -*-\n# Licence: MIT\nx = 1\n");
    QTest::newRow("#! and coding on line 2")
        << QByteArray("#!/usr/bin/env python\n# vim: set fileencoding=utf-8 :\nx\n") << licence
        << false
        << QByteArray(
               "#!/usr/bin/env python\n# vim: set fileencoding=utf-8 :\n# Licence: MIT\nx\n");
    QTest::newRow("mark and #!") << QByteArray("\xEF\xBB\xBF#!/bin/sh\necho\n") << licence << false
                                 << QByteArray("\xEF\xBB\xBF#!/bin/sh\n# Licence: MIT\necho\n");
    QTest::newRow("UTF-16 and #!")
        << QByteArray("\xFF\xFE") + Utf16(QStringLiteral("#!/bin/sh\necho\n"), true) << licence
        << false
        << QByteArray("\xFF\xFE") +
               Utf16(QStringLiteral("#!/bin/sh\n# Licence: MIT\necho\n"), true);
    // Lines that are themselves a coding line still go below the file's own coding line.
    QTest::newRow("lines that are a coding line")
        << QByteArray("# coding: latin-1\nx\n") << QStringLiteral("# coding: utf-8 too") << false
        << QByteArray("# coding: latin-1\n# coding: utf-8 too\nx\n");
    // "code" is not "coding", so the lines go on top.
    QTest::newRow("a comment is no coding line")
        << QByteArray("# code here\nx\n") << licence << false
        << QByteArray("# Licence: MIT\n# code here\nx\n");
    // Blanks, tabs and form feeds may come before the #, and "coding=" with no space counts.
    QTest::newRow("coding= after blanks, no space")
        << QByteArray(" \t\f#coding=utf-8\nx\n") << licence << false
        << QByteArray(" \t\f#coding=utf-8\n# Licence: MIT\nx\n");
    // The first "coding" has neither ":" nor "=" after it, but a later "coding:" on the same line
    // counts.
    QTest::newRow("a coding line's second mention counts")
        << QByteArray("# coding is fun, coding:  cp1252\nx\n") << licence << false
        << QByteArray("# coding is fun, coding:  cp1252\n# Licence: MIT\nx\n");
    // "coding:" with no name after it does not count.
    QTest::newRow("coding without a name is no coding line")
        << QByteArray("# coding: \nx\n") << licence << false
        << QByteArray("# Licence: MIT\n# coding: \nx\n");
    // A coding comment after code on its line does not count.
    QTest::newRow("coding after code is no coding line")
        << QByteArray("x = 1 # coding: utf-8\n") << licence << false
        << QByteArray("# Licence: MIT\nx = 1 # coding: utf-8\n");
    // aboveEverything puts the lines right after the mark, above #!.
    QTest::newRow("above everything")
        << QByteArray("\xEF\xBB\xBF#!/bin/sh\necho\n") << licence << true
        << QByteArray("\xEF\xBB\xBF# Licence: MIT\n#!/bin/sh\necho\n");
}

// The first-line mode leaves the lines a file must start with on top, and
// a second run only where missing finds its lines below them.
void TestEngine::keptOnTop() {
    QFETCH(QByteArray, before);
    QFETCH(QString, lines);
    QFETCH(bool, aboveEverything);
    QFETCH(QByteArray, after);
    const QString path = file(QStringLiteral("top.txt"));
    // Chunks of 1 and 5 bytes split #!, the declaration and the coding line.
    for (const qsizetype chunk : {qsizetype(1), qsizetype(5), EngineOptions().chunkBytes}) {
        EngineOptions options;
        options.chunkBytes = chunk;
        options.aboveEverything = aboveEverything;
        WriteBytes(path, before);
        // RunWith is used because Run has no parameter for aboveEverything.
        const Result r = RunWith(path, First, QString(), lines, options);
        QCOMPARE(r.outcome.status, Outcome::Status::Changed);
        QCOMPARE(r.bytes, after);
        WriteBytes(path, after);
        // Then, with once on the result, the run must find the lines below the top lines and leave
        // the file as it is.
        options.once = true;
        const Result again = RunWith(path, First, QString(), lines, options);
        QCOMPARE(again.outcome.status, Outcome::Status::Present);
        QCOMPARE(again.bytes, after);
    }
}

// Runs the tests with a QCoreApplication and no GUI; the moc include supplies the Q_OBJECT code
// for TestEngine.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
