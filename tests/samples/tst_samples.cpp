/*
 * Tests the character scrambling that protects the stored record of sample files, and the snapshot
 * of the samples folder kept in settings. Single codes are checked against fixed sums and over
 * every pair from 1 to 255. Whole texts are checked for round trips, length and survival through
 * the settings store. Overflow and bad input are checked by the error code CatchFailure reports.
 * init gives each test a new settings folder and a new program folder, so no test sees another's
 * record; initTestCase turns on QStandardPaths test mode before any setting is touched.
 */
#include "CatchFailure.h"
#include "TestFiles.h"
#include "engine/CodePage.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"
#include "samples/Samples.h"
#include "settings/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lw::samples;

namespace {

// Every character code the walk is defined for, in the platform's form.
QString AllCodes() {
#ifdef Q_OS_WIN
    // On Windows the walk works on code-page bytes, so the 255 nonzero byte values are decoded
    // into whatever characters the ANSI code page maps them to; zero is left out.
    QByteArray bytes;
    for (int c = 1; c <= 255; ++c)
        bytes.append(char(c));
    return lw::engine::DecodeCodePage(bytes);
#else
    // Elsewhere these are code points U+0001 to U+00FF; as UTF-8 the first 127 take one byte and
    // the other 128 take two, so Units gives 383 for this text.
    QString text;
    for (int c = 1; c <= 255; ++c)
        text.append(QChar(c));
    return text;
#endif
}

// The number of codes the walk counts for a text.
qsizetype Units(const QString& text) {
#ifdef Q_OS_WIN
    // Each code-page character is one byte, so characters and walked codes match; "ü" counts 1
    // here but 2 on other systems.
    return text.size();
#else
    return text.toUtf8().size();
#endif
}

// Makes the next read parse the stored file again instead of Qt's copy of it.
void ForgetCachedSettings() {
#ifndef Q_OS_WIN
    // A QSettings is built only to learn the path of the file it would use for this scope and
    // these names.
    const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                   QStringLiteral("Quorvane"), QStringLiteral("Lineweft"))
                             .fileName();
    QFile f(file);
    QVERIFY2(f.open(QIODevice::ReadWrite), qPrintable(file));
    // Moving the modification time back ten seconds means the file no longer carries the time it
    // had when Qt read it, which makes the next read parse the file again.
    QVERIFY(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(-10),
                          QFileDevice::FileModificationTime));
#endif
}

} // namespace

class TestSamples : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void knownValue_data();
    void knownValue();
    void roundTrip_data();
    void roundTrip();
    void codeArithmetic_data();
    void codeArithmetic();
    void everyCodePairRoundTrips();
    void failures_data();
    void failures();

    void firstStartRecordsListingOrder();
    void emptyFolderStoresEmptyText();
    void tooLongRecordStoresNothing();
    void missingSnapshotNamesNoFile();
    void shippedSamples();

private:
    QString makeSamples(const QStringList& names);

    // Replaced in init; the old QTemporaryDir is deleted with its folder, so QSettings::setPath
    // must be pointed at the new one straight after.
    std::unique_ptr<QTemporaryDir> settingsDir_;
    // Created under the system temp folder with a non-ASCII name; QTemporaryDir replaces the
    // XXXXXX with random characters.
    std::unique_ptr<QTemporaryDir> programDir_;
};

void TestSamples::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    settingsDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(settingsDir_->isValid());
    // The store is moved here as well, so that nothing written before the first init lands in the
    // user's real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_->path());
}

// Each test starts as a fresh account: settings in a new folder, a new
// program folder (with a non-ASCII name, so every path needs the full rule).
void TestSamples::init() {
    settingsDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(settingsDir_->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_->path());
    // Where the store cannot be moved (the registry), it is emptied.
    QSettings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft")).clear();
    // A new program folder for each test, so samples from an earlier test are never listed.
    programDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                  QStringLiteral("/Lineweft-Jürgen-XXXXXX"));
    QVERIFY(programDir_->isValid());
}

QString TestSamples::makeSamples(const QStringList& names) {
    // SamplesFolder is given the native form of the path, as the program would pass it; mkpath
    // also creates any missing parents.
    const QString folder = SamplesFolder(QDir::toNativeSeparators(programDir_->path()));
    QDir().mkpath(folder);
    for (const QString& name : names)
        WriteBytes(folder + QDir::separator() + name, "line one\r\nline two\r\n");
    return folder;
}

void TestSamples::knownValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("storedCodes");
    // Nine characters: the key's eight codes added in turn, then the first again.
    QTest::newRow("key wraps round")
        << QStringLiteral("~~~~~~~~~") << QByteArray("\xF2\xDF\xF0\xEC\xF5\xE7\xE1\xE9\xF2");
#ifndef Q_OS_WIN
    // The two UTF-8 bytes C3 BC, each above 255 once the key is added.
    QTest::newRow("UTF-8 bytes") << QStringLiteral("ü") << QByteArray("\x38\x1E");
#endif
}

void TestSamples::knownValue() {
    QFETCH(QString, text);
    QFETCH(QByteArray, storedCodes);
#ifdef Q_OS_WIN
    // The expected codes are code-page bytes on Windows, so they are decoded the same way the
    // scrambled text is.
    const QString stored = lw::engine::DecodeCodePage(storedCodes);
#else
    // Latin-1 turns each byte into the character with the same code, the form the scrambled text
    // has off Windows.
    const QString stored = QString::fromLatin1(storedCodes);
#endif
    // Both directions are checked against the same fixed value, so a change to kSampleKey or to
    // the sum fails here.
    QCOMPARE(ScrambleText(text, kSampleKey), stored);
    QCOMPARE(UnscrambleText(stored, kSampleKey), text);
}

void TestSamples::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // 13 + 200 + 5 = 218 characters; repeated 151 times, cut to 32764 and ended with "end", the
    // text is exactly 32767 characters, one under the 32768 the failures test rejects.
    const QString longPath =
        QStringLiteral("/srv/archive/") + QString(200, QLatin1Char('x')) + QStringLiteral(".txt|");
    // The empty text scrambles to an empty text, which is why the check that scrambling changes
    // the text is skipped for it.
    QTest::newRow("empty") << QString() << kSampleKey;
    QTest::newRow("all codes") << AllCodes() << kSampleKey;
    QTest::newRow("non-ASCII path")
        << QStringLiteral("/home/jürgen/Ünïcödé/日本.txt|/tmp/𝄞 notes.txt") << kSampleKey;
    QTest::newRow("non-ASCII key")
        << QStringLiteral("C:\\Briefe\\Grüße.txt") << QStringLiteral("Öl");
    QTest::newRow("long, at the limit") << longPath.repeated(32767 / longPath.size() + 1)
                                               .left(32767 - 3)
                                               .append(QStringLiteral("end"))
                                        << kSampleKey;
}

void TestSamples::roundTrip() {
    QFETCH(QString, text);
    QFETCH(QString, key);
#ifdef Q_OS_WIN
    // Windows keeps the record in the ANSI code page: a text it cannot hold
    // is refused, naming the first character outside it.
    if (lw::engine::FirstUnencodableInCodePage(text + key) >= 0) {
        try {
            ScrambleText(text, key);
            QFAIL("a text outside the code page was scrambled");
        } catch (const lw::report::Failure& failure) {
            QVERIFY2(failure.description().contains(lw::engine::CodePageName()),
                     qPrintable(failure.description()));
        }
        return;
    }
#endif
    const QString scrambled = ScrambleText(text, key);
    // The scrambled text has one character per walked code, so its length follows Units, not the
    // length of the plain text.
    QCOMPARE(scrambled.size(), Units(text));
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
#ifndef Q_OS_WIN
    // Every stored character stays in 1 to 255, so the record never holds a zero and fits one byte
    // per character.
    for (QChar c : scrambled)
        QVERIFY2(c.unicode() >= 1 && c.unicode() <= 0xFF, qPrintable(QString::number(c.unicode())));
#endif
    QCOMPARE(UnscrambleText(scrambled, key), text);

    // The settings store is written, Qt's copy of the file is made stale, and the text is read
    // back, so a change made by the store itself would show.
    lw::settings::WriteSetting(lw::settings::kKeySnapshot, scrambled);
    ForgetCachedSettings();
    const QString stored =
        lw::settings::ReadSetting(lw::settings::kKeySnapshot, QStringLiteral("<missing>"));
    QCOMPARE(stored, scrambled);
    QCOMPARE(UnscrambleText(stored, key), text);
}

void TestSamples::codeArithmetic_data() {
    QTest::addColumn<int>("plain");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("scrambled");
    // The rows show the rule: a sum above 255 loses 255, so 255 + 1 gives 1, 255 + 255 gives 255,
    // and 116 + 116 stays 232.
    QTest::newRow("255 + 1 wraps to 1") << 255 << 1 << 1;
    QTest::newRow("1 + 255 wraps to 1") << 1 << 255 << 1;
    QTest::newRow("254 + 1 is 255") << 254 << 1 << 255;
    QTest::newRow("255 + 255 is 255") << 255 << 255 << 255;
    QTest::newRow("'t' + 't'") << 116 << 116 << 232;
}

void TestSamples::codeArithmetic() {
    QFETCH(int, plain);
    QFETCH(int, key);
    QFETCH(int, scrambled);
    QCOMPARE(ScrambleCode(plain, key), scrambled);
    QCOMPARE(UnscrambleCode(scrambled, key), plain);
#ifdef Q_OS_WIN
    // The same through the text form, one code-page character each.
    const auto ch = [](int code) { return lw::engine::DecodeCodePage(QByteArray(1, char(code))); };
    // On Windows the text form must give the same numbers once each code is turned into one
    // code-page character.
    QCOMPARE(ScrambleText(ch(plain), ch(key)), ch(scrambled));
    QCOMPARE(UnscrambleText(ch(scrambled), ch(key)), ch(plain));
#endif
}

void TestSamples::everyCodePairRoundTrips() {
    // All 65025 pairs: each result must stay within 1 to 255 and unscramble back to its plain
    // code; the first bad pair ends the test.
    for (int a = 1; a <= 255; ++a)
        for (int b = 1; b <= 255; ++b) {
            const int v = ScrambleCode(a, b);
            if (v < 1 || v > 255 || UnscrambleCode(v, b) != a)
                QFAIL(qPrintable(QStringLiteral("code %1, key %2 gave %3").arg(a).arg(b).arg(v)));
        }
}

void TestSamples::failures_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("scramble");
    QTest::addColumn<int>("code");
    // One character past the 32767 that roundTrip shows is still accepted.
    const QString over(32768, QLatin1Char('a'));
    QTest::newRow("scramble 32768") << over << kSampleKey << true << lw::report::kErrOverflow;
    QTest::newRow("unscramble 32768") << over << kSampleKey << false << lw::report::kErrOverflow;
#ifndef Q_OS_WIN
    // 20000 characters, 40000 UTF-8 bytes: the bytes are what is walked.
    QTest::newRow("scramble 32768 bytes")
        << QString(20000, QChar(0xFC)) << kSampleKey << true << lw::report::kErrOverflow;
    // A hand-edited record: the scrambled form never holds such a character.
    QTest::newRow("stored character above U+00FF")
        << QStringLiteral("ab日") << kSampleKey << false << lw::report::kErrInvalidArgument;
#endif
}

void TestSamples::failures() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, scramble);
    QFETCH(int, code);
    // The ternary runs only the chosen call; its text is discarded, and only the code of the
    // failure it raised is compared.
    QCOMPARE(
        CatchFailure([&] { scramble ? ScrambleText(text, key) : UnscrambleText(text, key); }).code,
        code);
}

void TestSamples::firstStartRecordsListingOrder() {
    // Case-insensitive name order differs from byte order here.
    const QString folder = makeSamples(
        {QStringLiteral("cherry.ini"), QStringLiteral("Banana.csv"), QStringLiteral("apple.txt")});
    // A subfolder is not part of the record: the expected list holds the three files only.
    QDir(folder).mkdir(QStringLiteral("sub"));
    TakeSampleSnapshot(QDir::toNativeSeparators(programDir_->path()));

    const QString sep = QDir::separator();
    const QStringList expected = {folder + sep + QStringLiteral("apple.txt"),
                                  folder + sep + QStringLiteral("Banana.csv"),
                                  folder + sep + QStringLiteral("cherry.ini")};
    const QString stored = lw::settings::ReadSetting(lw::settings::kKeySnapshot, QString());
    // The record is the full paths joined by '|', then scrambled with the sample key.
    QCOMPARE(stored, ScrambleText(expected.join(QLatin1Char('|')), kSampleKey));
    QCOMPARE(SnapshotPaths(), expected);
    for (const QString& path : expected)
        QVERIFY2(lw::paths::PathExists(path), qPrintable(path));
}

void TestSamples::emptyFolderStoresEmptyText() {
    makeSamples({});
    // An empty folder still writes the setting, as empty text, which the "<missing>" default tells
    // apart from no setting at all.
    TakeSampleSnapshot(QDir::toNativeSeparators(programDir_->path()));
    QCOMPARE(lw::settings::ReadSetting(lw::settings::kKeySnapshot, QStringLiteral("<missing>")),
             QString());
    QCOMPARE(SnapshotPaths(), QStringList());
}

void TestSamples::tooLongRecordStoresNothing() {
    QStringList names;
    // Each name is 3 + 1 + 190 + 4 = 198 characters, so 200 of them join to well over 32767 before
    // the folder is even added.
    for (int i = 0; i < 200; ++i)
        names << QStringLiteral("%1-%2.txt")
                     .arg(i, 3, 10, QLatin1Char('0'))
                     .arg(QString(190, QLatin1Char('n')));
    makeSamples(names);
    const Caught caught =
        CatchFailure([&] { TakeSampleSnapshot(QDir::toNativeSeparators(programDir_->path())); });
    // The overflow is reported, and the setting is left unwritten rather than cut short.
    QCOMPARE(caught.code, lw::report::kErrOverflow);
    QCOMPARE(lw::settings::ReadSetting(lw::settings::kKeySnapshot, QStringLiteral("<missing>")),
             QStringLiteral("<missing>"));
}

void TestSamples::missingSnapshotNamesNoFile() {
    // Run from the program folder, so that even a relative piece would be
    // looked up beside the samples.
    makeSamples({QStringLiteral("a.txt")});
    // Back where it was after: on Windows the current folder is also the
    // current drive, which paths without one lead to.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(programDir_->path()));
    // No snapshot was taken in this test's fresh settings, so whatever SnapshotPaths returns must
    // name no file that exists, not even relative to the current folder.
    const QStringList paths = SnapshotPaths();
    QDir::setCurrent(before);
    for (const QString& path : paths)
        QVERIFY2(!lw::paths::PathExists(path), qPrintable(path));
}

void TestSamples::shippedSamples() {
    // Both folders come from the build: the samples in the source tree and their copy beside the
    // built program.
    const QDir source(QStringLiteral(LINEWEFT_SOURCE_SAMPLES));
    const QDir copy(QStringLiteral(LINEWEFT_BUILD_SAMPLES));
    const QStringList names = source.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QVERIFY(names.size() >= 3);
    QCOMPARE(copy.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase), names);

    bool crlf = false, lf = false, utf8 = false;
    for (const QString& name : names) {
        const QByteArray bytes = ReadBytes(source.filePath(name));
        QCOMPARE(ReadBytes(copy.filePath(name)), bytes);
        QVERIFY2(!bytes.isEmpty() && !bytes.contains('\0'), qPrintable(name));
        // A first byte FF or FE would make the file read as UTF-16.
        QVERIFY2(uchar(bytes[0]) < 0xFE, qPrintable(name));
        QVERIFY2(bytes.endsWith('\n'), qPrintable(name));
        const qsizetype breaks = bytes.count('\n');
        const qsizetype crBreaks = bytes.count("\r\n");
        // A file either has no CR LF at all or ends every line with it.
        QVERIFY2(crBreaks == 0 || crBreaks == breaks, qPrintable(name + " mixes breaks"));
        crlf = crlf || crBreaks > 0;
        lf = lf || crBreaks == 0;
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(bytes);
        QVERIFY2(!decoder.hasError(), qPrintable(name + " is not UTF-8"));
        // The decoded text is shorter than its bytes only when some character took more than one
        // byte, i.e. the file holds non-ASCII text.
        utf8 = utf8 || text.size() != bytes.size();
    }
    // Across the shipped set there must be at least one CR LF file, one LF file and one file with
    // non-ASCII UTF-8.
    QVERIFY(crlf);
    QVERIFY(lf);
    QVERIFY(utf8);

    // The build tree's program folder records exactly the shipped files.
    const QString programFolder = QDir::toNativeSeparators(QFileInfo(copy.path()).path());
    TakeSampleSnapshot(programFolder);
    QStringList expected;
    for (const QString& name : names)
        expected << SamplesFolder(programFolder) + QDir::separator() + name;
    QCOMPARE(SnapshotPaths(), expected);
}

QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"
