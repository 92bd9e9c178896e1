// lineweft-batch on what only Windows has, as a user runs it: paths with a
// drive letter and backslashes, read-only and hidden files at the output,
// and an output that another program holds open.

#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <windows.h>

namespace {

struct Result {
    int status = -1;
    QString out, err;
};

Result RunBatch(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(LINEWEFT_BATCH_EXE), args);
    Result r;
    if (!process.waitForFinished(60000))
        return r;
    r.status = process.exitCode();
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

DWORD AttributesOf(const QString& path) {
    return ::GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.utf16()));
}

bool SetAttributes(const QString& path, DWORD attributes) {
    return ::SetFileAttributesW(reinterpret_cast<const wchar_t*>(path.utf16()), attributes);
}

// Held as an editor that lets others read but not write, rename or delete.
HANDLE HoldOpen(const QString& path) {
    return ::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                         FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

class TestWinFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Native: a drive letter and backslashes.
    QString path(const QString& name) const {
        return QDir::toNativeSeparators(dir_->filePath(name));
    }

private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(path(QString()).at(1) == u':');
        WriteBytes(path(QStringLiteral("src/a.txt")), "one\r\ntwo\r\n");
    }
    void driveLetterAndBackslashes();
    void longPaths();
    void readOnlyOutputIsRefused();
    void hiddenOutputIsReplaced();
    void outputHeldOpen_data();
    void outputHeldOpen();
};

// Written where asked, and reported by the path as given.
void TestWinFiles::driveLetterAndBackslashes() {
    const QString out = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const Result r = RunBatch({"--mode", "first", "--lines", "inserted line", "--output", out,
                               path(QStringLiteral("src/a.txt"))});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(ReadBytes(out + QStringLiteral("\\a.txt")),
             QByteArray("inserted line\r\none\r\ntwo\r\n"));
}

// Paths longer than the 260 characters of the plain form, for the listed
// file and the output alike.
void TestWinFiles::longPaths() {
    const QString deep = QStringLiteral("deep/") + QString(60, u'd') + u'/' + QString(60, u'e') +
                         u'/' + QString(60, u'f') + u'/' + QString(60, u'g');
    const QString source = path(deep + QStringLiteral("/a.txt"));
    const QString out = path(deep + QStringLiteral("/out"));
    QVERIFY(source.size() > 260);
    WriteBytes(source, "one\r\n");
    WriteBytes(out + QStringLiteral("\\a.txt"), "old");
    const Result r =
        RunBatch({"--mode", "first", "--lines", "inserted line", "--output", out, source});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(ReadBytes(out + QStringLiteral("\\a.txt")), QByteArray("inserted line\r\none\r\n"));
}

// A read-only file at the output is the user's to keep: it is reported and
// left as it is.
void TestWinFiles::readOnlyOutputIsRefused() {
    const QString old = path(QStringLiteral("out/a.txt"));
    WriteBytes(old, "old");
    QVERIFY(SetAttributes(old, FILE_ATTRIBUTE_READONLY));
    const Result r = RunBatch({"--mode", "first", "--lines", "inserted line", "--output",
                               path(QStringLiteral("out")), path(QStringLiteral("src/a.txt"))});
    SetAttributes(old, FILE_ATTRIBUTE_NORMAL);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(old), qPrintable(r.err));
    QCOMPARE(ReadBytes(old), QByteArray("old"));
}

// A hidden file at the output is an ordinary file to replace.
void TestWinFiles::hiddenOutputIsReplaced() {
    const QString old = path(QStringLiteral("out/a.txt"));
    WriteBytes(old, "old");
    QVERIFY(SetAttributes(old, FILE_ATTRIBUTE_HIDDEN));
    const Result r = RunBatch({"--mode", "first", "--lines", "inserted line", "--output",
                               path(QStringLiteral("out")), path(QStringLiteral("src/a.txt"))});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(ReadBytes(old), QByteArray("inserted line\r\none\r\ntwo\r\n"));
    // The result is a new file, with a new file's attributes.
    QVERIFY(!(AttributesOf(old) & FILE_ATTRIBUTE_HIDDEN));
}

void TestWinFiles::outputHeldOpen_data() {
    QTest::addColumn<int>("heldMs"); // -1: for the whole run
    QTest::newRow("let go during the retries") << 500;
    QTest::newRow("held through the run") << -1;
}

// Another program holding the output open is waited for a moment; one that
// keeps it is reported by name and its file left as it was.
void TestWinFiles::outputHeldOpen() {
    QFETCH(int, heldMs);
    const QString old = path(QStringLiteral("out/a.txt"));
    WriteBytes(old, "old");
    HANDLE held = HoldOpen(old);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    std::thread letGo;
    if (heldMs >= 0)
        letGo = std::thread([&] {
            ::Sleep(DWORD(heldMs));
            ::CloseHandle(held);
        });
    const Result r = RunBatch({"--mode", "first", "--lines", "inserted line", "--output",
                               path(QStringLiteral("out")), path(QStringLiteral("src/a.txt"))});
    if (letGo.joinable())
        letGo.join();
    else
        ::CloseHandle(held);
    if (heldMs >= 0) {
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(ReadBytes(old), QByteArray("inserted line\r\none\r\ntwo\r\n"));
    } else {
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(old + QStringLiteral(": ")), qPrintable(r.err));
        QCOMPARE(ReadBytes(old), QByteArray("old"));
    }
    // Nothing of the run is left beside it.
    QCOMPARE(QDir(path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("a.txt")});
}

QTEST_GUILESS_MAIN(TestWinFiles)
#include "tst_winfiles.moc"
