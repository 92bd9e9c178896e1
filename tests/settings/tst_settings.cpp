/*
 * Tests lw::settings::ReadSetting and WriteSetting against a real store on disk. Before each test,
 * init points the user-scope native QSettings path at a fresh temporary folder. StoreFileName then
 * names a file inside that folder, so no test sees another test's values. Failures are caught
 * through CatchFailure and checked by their code and description. Tests of permissions drop root's
 * overriding capabilities through PermissionBitsApply and put the bits back with a scope guard.
 * Windows is skipped as a whole, because its native store is the registry.
 */
#include "CatchFailure.h"
#include "PermissionBits.h"
#include "TestFiles.h"
#include "report/ErrorReport.h"
#include "settings/Settings.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Builds a new QSettings on each call, so the answer follows whatever path QSettings::setPath last
// set.
QString StoreFileName() {
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft")).fileName();
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void roundTrip_data();
    void roundTrip();
    void missingKeyGivesDefault();
    void unwritableStoreFails();
    void readOnlyStoreStillReads_data();
    void readOnlyStoreStillReads();
    void damagedFileIsReportedAndRepaired();
    void handEditedValues_data();
    void handEditedValues();

private:
    // Replaced in init before every test; destroying the previous QTemporaryDir removes the old
    // folder and its store.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSettings::initTestCase() {
#ifdef Q_OS_WIN
    // A QSKIP in initTestCase skips every test function of the class.
    QSKIP("the registry cannot be redirected to a temporary folder");
#endif
}

// Every test gets a store of its own.
void TestSettings::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // The path is read when a QSettings is next constructed, so every store made after this line
    // lands in this test's own folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_->path());
}

void TestSettings::roundTrip_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Holds U+0001 through U+00FF, which is 255 characters; U+0000 is left out by the loop's
    // start.
    QString everyByte;
    for (char16_t c = 1; c <= 0xFF; ++c)
        everyByte.append(QChar(c));
    // The value looks like a number, yet it must still come back as a QString, as the typeId check
    // in roundTrip requires.
    QTest::newRow("mode") << lw::settings::kKeyCombo1 << "-1";
    QTest::newRow("line breaks") << lw::settings::kKeyTextbox << "first\r\nsecond\nthird\r\r\n";
    QTest::newRow("non-ASCII") << lw::settings::kKeyText2
                               << QStringLiteral("Grüße € \U0001D11E 日本語");
    QTest::newRow("U+0001..U+00FF") << lw::settings::kKeySnapshot << everyByte;
    QTest::newRow("spaces") << lw::settings::kKeyOutputFolder << "  /home/u/My Files/  ";
    // A leading '@' starts QSettings' own markers such as @Variant, so the value must survive
    // being taken for one.
    QTest::newRow("at sign") << lw::settings::kKeyExtension << "@Invalid()";
    // Unquoted commas in an INI value read back as a list (see handEditedValues), so this value
    // must be stored so that it stays one string.
    QTest::newRow("comma") << lw::settings::kKeyLastFolder << "a, b,c";
    QTest::newRow("backslashes") << lw::settings::kKeyLastFolderDot << "C:\\out\\\\";
    QTest::newRow("empty") << lw::settings::kKeyTextbox << "";
}

void TestSettings::roundTrip() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Writing "previous" first means the second write must replace a value that already exists.
    lw::settings::WriteSetting(key, QStringLiteral("previous"));
    lw::settings::WriteSetting(key, value);
    QCOMPARE(lw::settings::ReadSetting(key, QStringLiteral("<default>")), value);

    // On disk at once, under the user's store for the program, with this key
    // only: a copy read afresh holds the same.
    const QString file = dir_->filePath(QStringLiteral("Quorvane/Lineweft.conf"));
    // The store must be exactly the file QSettings itself would use for the program.
    QCOMPARE(StoreFileName(), file);
    const QString copy = dir_->filePath(QStringLiteral("copy.ini"));
    // The copy is read under another path, so nothing the process holds for the store's own path
    // can answer for it; this proves the value reached disk at once.
    QVERIFY(QFile::copy(file, copy));
    const QSettings fresh(copy, QSettings::IniFormat);
    // Exactly one key: the earlier "previous" left no second entry, and nothing else is written
    // beside it.
    QCOMPARE(fresh.allKeys(), QStringList{key});
    // A value such as "-1" stored as a number would fail here even if its text matched.
    QCOMPARE(fresh.value(key).typeId(), QMetaType::QString);
    QCOMPARE(fresh.value(key).toString(), value);
}

void TestSettings::missingKeyGivesDefault() {
    QCOMPARE(lw::settings::ReadSetting(lw::settings::kKeyExtension, QStringLiteral("*")),
             QStringLiteral("*"));
    QCOMPARE(lw::settings::ReadSetting(lw::settings::kKeyTextbox, QStringLiteral("Zarvel")),
             QStringLiteral("Zarvel"));
    // Reading writes nothing.
    QVERIFY(!QFileInfo::exists(StoreFileName()));
    // After this write the file exists, yet an absent key must still give its default.
    lw::settings::WriteSetting(lw::settings::kKeyTextbox, QStringLiteral("typed"));
    QCOMPARE(lw::settings::ReadSetting(lw::settings::kKeyExtension, QStringLiteral("*")),
             QStringLiteral("*"));
}

void TestSettings::unwritableStoreFails() {
    // A folder path that runs through a regular file: not even root can
    // create the store there.
    WriteBytes(dir_->filePath(QStringLiteral("plain")), "");
    // The store's folder would have to be created under "plain", which is a regular file.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir_->filePath(QStringLiteral("plain/sub")));
    const QString file = StoreFileName();
    const Caught caught = CatchFailure(
        [] { lw::settings::WriteSetting(lw::settings::kKeyTextbox, QStringLiteral("lost")); });
    QVERIFY(caught.thrown);
    QCOMPARE(caught.code, lw::report::kErrPermissionDenied);
    // The description must start with the store's path, so the message names the file that failed.
    QVERIFY2(caught.description.startsWith(file), qPrintable(caught.description));
}

void TestSettings::readOnlyStoreStillReads_data() {
    QTest::addColumn<bool>("lockFolder"); // else the file
    // The store becomes unwritable in one of two ways: the file itself is made read-only, or its
    // folder loses write permission so no file can be created in it.
    QTest::newRow("file 0444") << false;
    QTest::newRow("folder 0555") << true;
}

void TestSettings::readOnlyStoreStillReads() {
#ifndef Q_OS_UNIX
    QSKIP("needs POSIX permission bits");
#else
    QFETCH(bool, lockFolder);
    lw::settings::WriteSetting(lw::settings::kKeyTextbox, QStringLiteral("stored"));
    lw::settings::WriteSetting(lw::settings::kKeyExtension, QStringLiteral("csv"));
    const QString file = StoreFileName();
    const QString folder = QFileInfo(file).absolutePath();
    // Locked after the two writes, so the store already holds values to read back.
    SetMode(lockFolder ? folder : file, lockFolder ? 0555 : 0444);
    const auto unlock =
        qScopeGuard([&] { SetMode(lockFolder ? folder : file, lockFolder ? 0755 : 0644); });
    // Created after the lock; when run as root it makes the bits bind, and it restores the
    // capabilities when it leaves scope.
    PermissionBitsApply bits;
    if (!bits.active())
        QSKIP("permission bits do not bind this user (root without a way to drop "
              "CAP_DAC_OVERRIDE)");

    // Every write fails, each for its own caller...
    for (const QString& value : {QStringLiteral("typed"), QStringLiteral("typed again")}) {
        // Each of the two writes must throw on its own, not just the first.
        const Caught caught =
            CatchFailure([&] { lw::settings::WriteSetting(lw::settings::kKeyTextbox, value); });
        QVERIFY(caught.thrown);
        QCOMPARE(caught.code, lw::report::kErrPermissionDenied);
        QVERIFY2(caught.description.contains(QLatin1String("cannot be saved")),
                 qPrintable(caught.description));
    }
    // ...and no read afterwards fails or sees the lost value.
    QString textbox, extension, text2;
    // All three reads run inside one catch, so a throw from any of them fails the check below.
    const Caught caught = CatchFailure([&] {
        textbox = lw::settings::ReadSetting(lw::settings::kKeyTextbox, QStringLiteral("Zarvel"));
        extension = lw::settings::ReadSetting(lw::settings::kKeyExtension, QStringLiteral("*"));
        text2 = lw::settings::ReadSetting(lw::settings::kKeyText2, QStringLiteral("<default>"));
    });
    QVERIFY2(!caught.thrown, qPrintable(caught.description));
    QCOMPARE(textbox, QStringLiteral("stored"));
    QCOMPARE(extension, QStringLiteral("csv"));
    QCOMPARE(text2, QStringLiteral("<default>"));
    // Hidden entries are listed too; only the store file may remain, so a failed save leaves no
    // temporary file behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(file).fileName()});
#endif
}

void TestSettings::damagedFileIsReportedAndRepaired() {
    const QString file = StoreFileName();
    // A section header with no closing bracket makes QSettings see a format error in the file.
    WriteBytes(file, "[General\nTextbox=kept\n");
    const Caught caught = CatchFailure(
        [] { lw::settings::ReadSetting(lw::settings::kKeyTextbox, QStringLiteral("Zarvel")); });
    QVERIFY(caught.thrown);
    QVERIFY2(caught.description.startsWith(file), qPrintable(caught.description));

    // The next save writes the store afresh and keeps what could be read.
    lw::settings::WriteSetting(lw::settings::kKeyText2, QStringLiteral("x"));
    // The line after the broken header was still parsed, and the rewrite kept it next to the new
    // key.
    QCOMPARE(lw::settings::ReadSetting(lw::settings::kKeyTextbox, QStringLiteral("Zarvel")),
             QStringLiteral("kept"));
    QCOMPARE(lw::settings::ReadSetting(lw::settings::kKeyText2, QString()), QStringLiteral("x"));
}

void TestSettings::handEditedValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected"); // null: the read fails
    // Written by hand without quotes, "a,b" is read as a two-item list, and the read must join it
    // as "a, b".
    QTest::newRow("unquoted comma") << QByteArray("Textbox=a,b") << "a, b";
    // A value stored in QSettings' serialized @Variant form rather than as text must still read as
    // "5".
    QTest::newRow("number") << QByteArray("Textbox=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << "5";
    // A rectangle has no text form, so the read must fail with an invalid-argument code that names
    // the key.
    QTest::newRow("not text") << QByteArray("Textbox=@Rect(1 2 3 4)") << QString();
}

void TestSettings::handEditedValues() {
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    // The hand-made file replaces the whole store, under [General], the section QSettings uses for
    // keys with no group.
    WriteBytes(StoreFileName(), "[General]\n" + line + "\n");
    QString read;
    const Caught caught = CatchFailure([&] {
        read = lw::settings::ReadSetting(lw::settings::kKeyTextbox, QStringLiteral("Zarvel"));
    });
    // A null expected value, unlike an empty one, marks a row whose read must throw.
    if (expected.isNull()) {
        QVERIFY(caught.thrown);
        QCOMPARE(caught.code, lw::report::kErrInvalidArgument);
        QVERIFY2(caught.description.contains(lw::settings::kKeyTextbox),
                 qPrintable(caught.description));
    } else {
        QVERIFY2(!caught.thrown, qPrintable(caught.description));
        QCOMPARE(read, expected);
    }
}

// Runs without a GUI application; the moc include supplies the meta-object the private slots need.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
