#include "RecordingSink.h"
#include "TestFiles.h"
#include "engine/AddRemove.h"
#include "engine/TextFile.h"

#include <QRandomGenerator>
#include <QStringMatcher>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace AddRemove;

namespace {

#ifdef Q_OS_WIN
const QByteArray kDefaultBreak = "\r\n";
#else
const QByteArray kDefaultBreak = "\n";
#endif

enum Mode { After, Before, First, Last };

void Run(Mode mode, const QString& path, const QString& x, const QString& lines) {
    switch (mode) {
    case After:
        InsertTextAfterEachXInFile(path, x, lines);
        break;
    case Before:
        InsertTextBeforeEachXInFile(path, x, lines);
        break;
    case First:
        InsertTextAtBeginningInFile(path, lines);
        break;
    case Last:
        InsertTextAtLastInFile(path, lines);
        break;
    }
}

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

} // namespace

Q_DECLARE_METATYPE(Mode)

class TestEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(dir_.isValid()); }
    void tokenRule_data();
    void tokenRule();
    void joiningBreak();
    void operations_data();
    void operations();
    void roundTripUnchanged_data();
    void roundTripUnchanged();
    void allByteValuesRoundTrip();
    void keepsFormWhenInserting_data();
    void keepsFormWhenInserting();
    void unencodableCharacterLeavesFile();
    void readingRules();
    void readOnlyFileIsReportedAndKept_data();
    void readOnlyFileIsReportedAndKept();
    void missingFolderIsReported();
    void permissionsAreKept();
    void tooLargeForMemoryIsReported();
    void searchFoldsCaseLikeQt();

private:
    QString file(const QString& name) { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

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
}

void TestEngine::tokenRule() {
    QFETCH(QString, typed);
    QFETCH(QString, lineBreak);
    QFETCH(QString, expected);
    QCOMPARE(ApplyTokenRule(typed, lineBreak), expected);
}

void TestEngine::joiningBreak() {
    QCOMPARE(JoiningBreak(u"123456789", u"\r\n"), QString());
    QCOMPARE(JoiningBreak(u"1234567890", u"\r\n"), QStringLiteral("\r\n"));
    QCOMPARE(JoiningBreak(u"[newline]", u"\r\n"), QString());
}

void TestEngine::operations_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QByteArray>("after");

    const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
    const QString twelve = QStringLiteral("ABCDEFGHIJKL");
    const QByteArray d = kDefaultBreak;
    QTest::newRow("first, 15 letters") << First << QByteArray("a\r\nb") << QString() << fifteen
                                       << QByteArray("ABCDEFGHIJKLMNO\r\na\r\nb");
    QTest::newRow("last, 15 letters") << Last << QByteArray("a\r\nb") << QString() << fifteen
                                      << QByteArray("a\r\nb\r\nABCDEFGHIJKLMNO");
    QTest::newRow("first, 3 letters joined")
        << First << QByteArray("a") << QString() << "xyz" << QByteArray("xyza");
    QTest::newRow("last, 3 letters")
        << Last << QByteArray("a") << QString() << "xyz" << QByteArray("a" + d + "xyz");
    QTest::newRow("first, 9 joined")
        << First << QByteArray("a\r\n") << QString() << "123456789" << QByteArray("123456789a\r\n");
    QTest::newRow("first, 10 set off") << First << QByteArray("a\r\n") << QString() << "1234567890"
                                       << QByteArray("1234567890\r\na\r\n");
    QTest::newRow("first, bare token")
        << First << QByteArray("a\r\nb") << QString() << "[newline]" << QByteArray("\r\na\r\nb");
    QTest::newRow("last, bare token")
        << Last << QByteArray("a\r\nb") << QString() << "[newline]" << QByteArray("a\r\nb\r\n\r\n");
    QTest::newRow("first, two words") << First << QByteArray("x") << QString() << "one[newline]two"
                                      << QByteArray("one" + d + "two" + d + "x");
    QTest::newRow("capital token unchanged") << First << QByteArray("x\r\n") << QString()
                                             << "a[NEWLINE]b" << QByteArray("a[NEWLINE]b\r\nx\r\n");
    QTest::newRow("last after final break")
        << Last << QByteArray("a\r\n") << QString() << "b" << QByteArray("a\r\n\r\nb");
    QTest::newRow("last on LF file") << Last << QByteArray("a\nb\n") << QString() << "one\ntwo"
                                     << QByteArray("a\nb\n\none\ntwo");

    const QByteArray file = "one two\r\nthree four";
    QTest::newRow("after, 12 letters")
        << After << file << "two" << twelve << QByteArray("one two\r\nABCDEFGHIJKL\r\nthree four");
    QTest::newRow("before, 12 letters")
        << Before << file << "two" << twelve << QByteArray("one ABCDEFGHIJKL\r\ntwo\r\nthree four");
    QTest::newRow("after, 3 letters") << After << file << "two"
                                      << "abc" << QByteArray("one twoabc\r\nthree four");
    QTest::newRow("before, 3 letters") << Before << file << "two"
                                       << "abc" << QByteArray("one abctwo\r\nthree four");
    QTest::newRow("three occurrences") << After << QByteArray("x-x-x") << "x"
                                       << "!" << QByteArray("x!-x!-x!");
    QTest::newRow("case-insensitive, X as typed") << After << QByteArray("TWO Two tWo") << "two"
                                                  << "!" << QByteArray("two! two! two!");
    QTest::newRow("X missing: unchanged") << After << file << "zzz" << twelve << file;
    QTest::newRow("X across a break")
        << After << QByteArray("two three\r\ntwo\r\nthree four") << "two[newline]three" << twelve
        << QByteArray("two three\r\ntwo\r\nthree\r\nABCDEFGHIJKL four");
    QTest::newRow("lines holding X not searched") << After << QByteArray("a x b") << "x"
                                                  << "x" << QByteArray("a xx b");
    QTest::newRow("aa in aaa") << After << QByteArray("aaa") << "aa"
                               << "b" << QByteArray("aaba");
    QTest::newRow("LF file, X with token")
        << Before << QByteArray("one\ntwo\r\nthree") << "one[newline]two"
        << "1234567890" << QByteArray("1234567890\none\ntwo\r\nthree");
    QTest::newRow("non-ASCII case folding") << After
                                            << QByteArray("\xC3\x9C"
                                                          "ber")
                                            << "\u00FC"
                                            << "!" << QByteArray("\xC3\xBC!ber");
}

void TestEngine::operations() {
    QFETCH(Mode, mode);
    QFETCH(QByteArray, before);
    QFETCH(QString, x);
    QFETCH(QString, lines);
    QFETCH(QByteArray, after);
    RecordingSink sink;
    const QString path = file(QStringLiteral("op.txt"));
    WriteBytes(path, before);
    Run(mode, path, x, lines);
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(ReadBytes(path), after);
}

void TestEngine::roundTripUnchanged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const QString sample = QStringLiteral("Grüße, €, 𝄞\r\nzwei");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") + Utf16(sample, true)
                               << int(TextEncoding::Utf16LE);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") + Utf16(sample, false)
                               << int(TextEncoding::Utf16BE);
    QTest::newRow("UTF-16 LE lone surrogate") << QByteArray("\xFF\xFE"
                                                            "a\x00\x00\xD8"
                                                            "b\x00",
                                                            8)
                                              << int(TextEncoding::Utf16LE);
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF") + sample.toUtf8()
                                << int(TextEncoding::Utf8Bom);
    QTest::newRow("UTF-8") << sample.toUtf8() << int(TextEncoding::Utf8);
    QTest::newRow("ASCII") << QByteArray("plain\r\ntext\r\n") << int(TextEncoding::Utf8);
    QTest::newRow("code page") << QByteArray("caf\xE9 \x80\r\n") << int(TextEncoding::CodePage);
    QTest::newRow("FF without FE") << QByteArray("\xFF"
                                                 "abc")
                                   << int(TextEncoding::CodePage);
    QTest::newRow("FE FF, odd length") << QByteArray("\xFE\xFF"
                                                     "abc")
                                       << int(TextEncoding::CodePage);
    QTest::newRow("mark then bad UTF-8") << QByteArray("\xEF\xBB\xBF"
                                                       "a\xE9")
                                         << int(TextEncoding::CodePage);
    QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF") << int(TextEncoding::CodePage);
    QTest::newRow("UTF-8 surrogate") << QByteArray("\xED\xA0\x80") << int(TextEncoding::CodePage);
    QTest::newRow("cut UTF-8 at end") << QByteArray("ab\xE2\x82") << int(TextEncoding::CodePage);
}

void TestEngine::roundTripUnchanged() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    RecordingSink sink;
    const QString path = file(QStringLiteral("rt.txt"));
    WriteBytes(path, bytes);
    QCOMPARE(int(ReadTextFile(path).encoding), encoding);
    InsertTextAfterEachXInFile(path, QStringLiteral("not there"), QStringLiteral("lines"));
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(ReadBytes(path), bytes);
}

void TestEngine::allByteValuesRoundTrip() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString path = file(QStringLiteral("all.bin"));
    WriteBytes(path, bytes);
    const FileText read = ReadTextFile(path);
    QCOMPARE(read.encoding, TextEncoding::CodePage);
    QCOMPARE(read.text.size(), 256);
    QCOMPARE(read.text[0x80], QChar(0x20AC));
    QCOMPARE(read.text[0x81], QChar(0x81));
    RecordingSink sink;
    InsertTextAtLastInFile(path, QStringLiteral("\u20ACnd"));
    QCOMPARE(sink.reports, QStringList());
    // The first break in the bytes is the LF at 0x0A.
    QCOMPARE(ReadBytes(path), bytes + "\n\x80nd");
}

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
    QTest::newRow("ASCII becomes UTF-8")
        << QByteArray("a\n") << QStringLiteral("\u00FC\u0142a\n").toUtf8();
}

void TestEngine::keepsFormWhenInserting() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    RecordingSink sink;
    const QString path = file(QStringLiteral("form.txt"));
    WriteBytes(path, before);
    InsertTextAtBeginningInFile(path, QStringLiteral("\u00FC\u0142"));
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(ReadBytes(path), after);
}

void TestEngine::unencodableCharacterLeavesFile() {
    const QByteArray bytes("caf\xE9\r\nbar\r\n");
    for (Mode mode : {After, First, Last}) {
        RecordingSink sink;
        const QString path = file(QStringLiteral("cp.txt"));
        WriteBytes(path, bytes);
        Run(mode, path, QStringLiteral("bar"), QStringLiteral("\u0142ódź"));
        QCOMPARE(sink.reports.size(), 1);
        QVERIFY2(sink.reports[0].contains(QStringLiteral("\"\u0142\" (U+0142)")),
                 qPrintable(sink.reports[0]));
        QCOMPARE(ReadBytes(path), bytes);
    }
}

void TestEngine::readingRules() {
    QVERIFY(PathExists(dir_.path()));
    QVERIFY(!PathExists(QString()));
    const QString missing = file(QStringLiteral("missing.txt"));
    QCOMPARE(ReadTextFile(missing).text, QString());
    QVERIFY(!QFile::exists(missing));

    WriteBytes(file(QStringLiteral("eight.txt")), QByteArray("abc\r\ndef"));
    QCOMPARE(ReadTextFile(file(QStringLiteral("eight.txt"))).text, QStringLiteral("abc\r\ndef"));
    WriteBytes(file(QStringLiteral("six.txt")), QByteArray("\xFF\xFEh\0i\0", 6));
    QCOMPARE(ReadTextFile(file(QStringLiteral("six.txt"))).text, QStringLiteral("hi"));

    // Zero-length and missing files read as the empty text; the write creates one.
    RecordingSink sink;
    WriteBytes(file(QStringLiteral("empty.txt")), QByteArray());
    InsertTextAtBeginningInFile(file(QStringLiteral("empty.txt")), QStringLiteral("hello"));
    QCOMPARE(ReadBytes(file(QStringLiteral("empty.txt"))), QByteArray("hello"));
    InsertTextAtLastInFile(missing, QStringLiteral("hello"));
    QCOMPARE(ReadBytes(missing), kDefaultBreak + "hello");
    InsertTextAtBeginningInFile(file(QStringLiteral("new.txt")), QStringLiteral("0123456789"));
    QCOMPARE(ReadBytes(file(QStringLiteral("new.txt"))), "0123456789" + kDefaultBreak);
    QCOMPARE(sink.reports, QStringList());
}

void TestEngine::readOnlyFileIsReportedAndKept_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("location");
    QTest::newRow("after") << After << "AddRemove.InsertTextAfterEachXInFile at line 104";
    QTest::newRow("before") << Before << "AddRemove.InsertTextBeforeEachXInFile at line 104";
    QTest::newRow("first") << First << "AddRemove.InsertTextAtBeginningInFile at line 102";
    QTest::newRow("last") << Last << "AddRemove.InsertTextAtLastInFile at line 102";
}

void TestEngine::readOnlyFileIsReportedAndKept() {
    QFETCH(Mode, mode);
    QFETCH(QString, location);
    RecordingSink sink;
    const QString path = file(QStringLiteral("ro.txt"));
    WriteBytes(path, "keep x me");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    Run(mode, path, QStringLiteral("x"), QStringLiteral("lines"));
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY2(sink.reports[0].contains(QStringLiteral("in Weftline2021/08/31.") + location),
             qPrintable(sink.reports[0]));
    QVERIFY(sink.reports[0].contains(QStringLiteral("ro.txt")));
    QCOMPARE(ReadBytes(path), QByteArray("keep x me"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestEngine::missingFolderIsReported() {
    RecordingSink sink;
    const QString path = file(QStringLiteral("no/such/folder/a.txt"));
    InsertTextAtLastInFile(path, QStringLiteral("x"));
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY(sink.reports[0].contains(QStringLiteral("InsertTextAtLastInFile at line 102")));
    QVERIFY(!QFile::exists(path));
}

void TestEngine::permissionsAreKept() {
    RecordingSink sink;
    const QString path = file(QStringLiteral("perm.txt"));
    WriteBytes(path, "a");
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(path, perms);
    InsertTextAtLastInFile(path, QStringLiteral("b"));
    QCOMPARE(sink.reports, QStringList());
    QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), perms);
}

void TestEngine::tooLargeForMemoryIsReported() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit below allows");
#endif
    const QString path = file(QStringLiteral("big.txt"));
    {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, 'a');
        for (int i = 0; i < 64; ++i)
            big.write(block);
    }
    // In a child whose address space leaves no room for the file's text.
    const pid_t child = fork();
    if (child == 0) {
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(48) << 20);
        const rlimit cap{limit, limit};
        setrlimit(RLIMIT_AS, &cap);
        RecordingSink sink;
        InsertTextAtLastInFile(path, QStringLiteral("x"));
        const bool reported =
            sink.reports.size() == 1 &&
            sink.reports[0].startsWith(QLatin1String("Out of memory")) &&
            sink.reports[0].contains(QLatin1String("InsertTextAtLastInFile at line 100"));
        _exit(reported && QFileInfo(path).size() == (qint64(64) << 20) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

// The engine's own search for a search text of ASCII only must find exactly
// what QStringMatcher finds, case folding of every UTF-16 unit included.
void TestEngine::searchFoldsCaseLikeQt() {
    const auto reference = [](QStringView text, QStringView search) {
        std::vector<qsizetype> found;
        const QStringMatcher matcher(search, Qt::CaseInsensitive);
        for (qsizetype at = matcher.indexIn(text, 0); at >= 0;
             at = matcher.indexIn(text, at + search.size()))
            found.push_back(at);
        return found;
    };
    QString every;
    for (char32_t u = 1; u <= 0xFFFF; ++u)
        every += QChar(char16_t(u));
    for (char16_t a = 1; a < 0x80; ++a) {
        const QString search(QChar{a});
        QVERIFY2(FindOccurrences(every, search) == reference(every, search), qPrintable(search));
    }
    const char16_t units[] = {u'a',   u'A',   u'k', u'K', 0x212A, u's',  u'S',   0x017F,
                              u'@',   u'`',   u'n', u'N', u'e',   u'E',  0xD83D, 0xDE00,
                              0x0130, 0x0131, u'i', u'I', u'\r',  u'\n', 0x00E9};
    const QString searchUnits = QStringLiteral("aAkKsS@`nNeEiI\r\n");
    QRandomGenerator random(7);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        QString search;
        for (int i = random.bounded(40); i > 0; --i)
            text += QChar(units[random.bounded(int(std::size(units)))]);
        for (int i = random.bounded(1, 5); i > 0; --i)
            search += searchUnits[random.bounded(int(searchUnits.size()))];
        if (text.size() > search.size())
            text.replace(random.bounded(int(text.size() - search.size())), search.size(),
                         random.bounded(2) ? search.toUpper() : search);
        QVERIFY2(FindOccurrences(text, search) == reference(text, search),
                 qPrintable(text + QStringLiteral(" / ") + search));
    }
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
