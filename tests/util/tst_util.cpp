/*
 * Unit-tests the path helpers in Main: taking the name or folder from a path in Windows or POSIX
 * style, collapsing runs of separators, telling whether a path is an existing file or folder or
 * the same file as another, and CopyFileOrFail. Each test starts from a fresh temporary folder
 * that init() fills with plain, hidden, read-only and empty files, a sub-folder and an output
 * folder, plus symbolic links and a named pipe on Unix. Data rows write paths as patterns that
 * path() expands, so one table serves every run. Copy tests check the result and also that a
 * refused copy leaves the output folder and the source as they were.
 */
#include "CatchFailure.h"
#include "TestFiles.h"
#include "report/ErrorReport.h"
#include "util/Main.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using Main::PathStyle;

// Registers PathStyle with Qt's meta-type system so QTest data columns can hold it.
Q_DECLARE_METATYPE(PathStyle)

namespace {

// Read bits for owner, group and others with no write bit; used both to make files read-only and
// as the mode expected after masking.
constexpr auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// The owner, group and other bits, without the caller's "user" view.
constexpr QFileDevice::Permissions kModeBits(0x7077);

} // namespace

class TestUtil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init() before each test function, so every test gets its own freshly filled
    // folder.
    void init();

    void fileName_data();
    void fileName();
    void folder_data();
    void folder();
    void normalize_data();
    void normalize();

    void isExistingFile_data();
    void isExistingFile();
    void isExistingFolder_data();
    void isExistingFolder();
    void isSameFile_data();
    void isSameFile();

    void copyMakesOrReplacesTarget_data();
    void copyMakesOrReplacesTarget();
    void copyRefused_data();
    void copyRefused();
    void copyOntoItselfKeepsFile_data();
    void copyOntoItselfKeepsFile();
    void readOnlyTargetIsKept();
    void readOnlySourceGivesWritableCopy();
    void unreadableSourceIsNamed();

private:
    // "%1" stands for the temporary folder, "%R" for the file system's root.
    QString path(QString pattern) const {
        pattern.replace(QLatin1String("%R"), QDir::rootPath());
        pattern.replace(QLatin1String("%1"), dir_->path());
        // Native separators, so on Windows the helpers see backslashes; an empty pattern stays
        // empty, which the "empty text" rows rely on.
        return QDir::toNativeSeparators(pattern);
    }
    // Lists everything in the output folder, hidden and system entries included, sorted by name,
    // so any extra file a copy leaves beside its target shows up in comparisons.
    QStringList outEntries() const {
        return QDir(path(QStringLiteral("%1/out")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    // Replaced in init(); the previous QTemporaryDir removes its folder and files when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestUtil::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    WriteBytes(path(QStringLiteral("%1/plain.txt")), "plain\n");
    WriteBytes(path(QStringLiteral("%1/.hidden")), "hidden\n");
    WriteBytes(path(QStringLiteral("%1/readonly.txt")), "read-only\n");
    // Made read-only only after writing, since WriteBytes could not open a read-only file for
    // writing.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("%1/readonly.txt")), kReadOnly));
    WriteBytes(path(QStringLiteral("%1/empty.txt")), "");
    WriteBytes(path(QStringLiteral("%1/sub/inner.txt")), "inner\n");
    // out/folder exists so that a copy onto a folder name can be refused, and outEntries() always
    // lists it.
    QVERIFY(QDir().mkpath(path(QStringLiteral("%1/out/folder"))));
#ifdef Q_OS_UNIX
    // Relative link targets resolve against the link's own folder, so link.txt points at plain.txt
    // and sublink at sub.
    QVERIFY(QFile::link(QStringLiteral("plain.txt"), path(QStringLiteral("%1/link.txt"))));
    // dangling.txt points at a file that does not exist, so a link can be judged by its target.
    QVERIFY(QFile::link(QStringLiteral("missing.txt"), path(QStringLiteral("%1/dangling.txt"))));
    QVERIFY(QFile::link(QStringLiteral("sub"), path(QStringLiteral("%1/sublink"))));
    // A named pipe: it exists but is not a regular file; mkfifo returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("%1/fifo"))).constData(), 0600), 0);
#endif
}

void TestUtil::fileName_data() {
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto W = PathStyle::Windows;
    const auto P = PathStyle::Posix;
    QTest::newRow("win file") << W << "C:\\a\\b.txt"
                              << "b.txt";
    QTest::newRow("win bare name") << W << "b.txt"
                                   << "b.txt";
    // A path ending in a separator names no file, so the expected name is empty.
    QTest::newRow("win folder") << W << "C:\\a\\"
                                << "";
    QTest::newRow("win network") << W << "\\\\server\\share\\f.txt"
                                 << "f.txt";
    // In Windows style only backslashes separate, so a forward-slash path counts as one bare name
    // and comes back whole.
    QTest::newRow("win keeps slash") << W << "C:/a/b.txt"
                                     << "C:/a/b.txt";
    QTest::newRow("empty") << W << ""
                           << "";
    QTest::newRow("posix file") << P << "/a/b.txt"
                                << "b.txt";
    QTest::newRow("posix bare name") << P << "b.txt"
                                     << "b.txt";
    QTest::newRow("posix folder") << P << "/a/"
                                  << "";
    QTest::newRow("posix root") << P << "/"
                                << "";
    // In POSIX style a backslash is an ordinary character of the name.
    QTest::newRow("posix keeps backslash") << P << "a\\b.txt"
                                           << "a\\b.txt";
}

void TestUtil::fileName() {
    QFETCH(PathStyle, style);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Main::GetFileNameFromPath(input, style), expected);
}

void TestUtil::folder_data() {
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto W = PathStyle::Windows;
    const auto P = PathStyle::Posix;
    QTest::newRow("win file") << W << "C:\\a\\b.txt"
                              << "C:\\a\\";
    QTest::newRow("win bare name") << W << "b.txt"
                                   << "";
    QTest::newRow("win folder") << W << "C:\\a\\"
                                << "C:\\a\\";
    QTest::newRow("win drive root") << W << "C:\\b.txt"
                                    << "C:\\";
    // With no backslash in Windows style there is no folder part, so the result is empty rather
    // than C:/a/.
    QTest::newRow("win keeps slash") << W << "C:/a/b.txt"
                                     << "";
    QTest::newRow("posix file") << P << "/a/b.txt"
                                << "/a/";
    QTest::newRow("posix bare name") << P << "b.txt"
                                     << "";
    QTest::newRow("posix folder") << P << "/a/"
                                  << "/a/";
    QTest::newRow("posix root") << P << "/b.txt"
                                << "/";
    QTest::newRow("posix keeps backslash") << P << "C:\\a\\b.txt"
                                           << "";
}

void TestUtil::folder() {
    QFETCH(PathStyle, style);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Main::GetFolderFromPath(input, style), expected);
}

void TestUtil::normalize_data() {
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto W = PathStyle::Windows;
    const auto P = PathStyle::Posix;
    QTest::newRow("win doubled") << W << "C:\\out\\\\x.txt"
                                 << "C:\\out\\x.txt";
    // In Windows style a leading run of backslashes becomes exactly two, the network prefix: three
    // give two, and the next row keeps two as they are.
    QTest::newRow("win three leading") << W << "\\\\\\server\\x"
                                       << "\\\\server\\x";
    QTest::newRow("win network kept") << W << "\\\\server\\x"
                                      << "\\\\server\\x";
    // Even a single leading backslash is widened to two.
    QTest::newRow("win one leading") << W << "\\a"
                                     << "\\\\a";
    // Inside a path two backslashes become one, but three or four become two, as these rows and
    // the doubled row above expect.
    QTest::newRow("win three inside") << W << "C:\\a\\\\\\b"
                                      << "C:\\a\\\\b";
    QTest::newRow("win four inside") << W << "C:\\a\\\\\\\\b"
                                     << "C:\\a\\\\b";
    QTest::newRow("win leading run, three inside") << W << "\\\\\\\\x\\\\\\y"
                                                   << "\\\\x\\\\y";
    // Four backslashes are all leading run, so they come out as two.
    QTest::newRow("win only separators") << W << "\\\\\\\\"
                                         << "\\\\";
    QTest::newRow("win clean") << W << "C:\\a\\b.txt"
                               << "C:\\a\\b.txt";
    QTest::newRow("win keeps slashes") << W << "C://a"
                                       << "C://a";
    QTest::newRow("empty") << W << ""
                           << "";
    // In POSIX style a leading run becomes one slash, unlike the two kept for Windows network
    // paths.
    QTest::newRow("posix two leading") << P << "//a"
                                       << "/a";
    QTest::newRow("posix three leading") << P << "///a/b"
                                         << "/a/b";
    QTest::newRow("posix doubled") << P << "/a//b"
                                   << "/a/b";
    // Inside, the POSIX rows follow the Windows rule: two become one, three or four become two.
    QTest::newRow("posix three inside") << P << "/a///b"
                                        << "/a//b";
    QTest::newRow("posix four inside") << P << "/a////b"
                                       << "/a//b";
    // Four slashes give one, as a leading run.
    QTest::newRow("posix only separators") << P << "////"
                                           << "/";
    QTest::newRow("posix root") << P << "/"
                                << "/";
    QTest::newRow("posix relative") << P << "a//b/"
                                    << "a/b/";
    // Backslashes are untouched in POSIX style, just as forward slashes are in Windows style.
    QTest::newRow("posix keeps backslashes") << P << "\\\\a\\\\b"
                                             << "\\\\a\\\\b";
}

void TestUtil::normalize() {
    QFETCH(PathStyle, style);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(Main::NormalizeBackslashes(input, style), expected);
}

void TestUtil::isExistingFile_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expected");
    QTest::newRow("file") << "%1/plain.txt" << true;
    QTest::newRow("hidden") << "%1/.hidden" << true;
    QTest::newRow("read-only") << "%1/readonly.txt" << true;
    QTest::newRow("empty file") << "%1/empty.txt" << true;
    QTest::newRow("folder") << "%1/sub" << false;
    QTest::newRow("folder with separator") << "%1/sub/" << false;
    QTest::newRow("missing") << "%1/missing.txt" << false;
    // A path that goes through a file as if it were a folder is expected not to exist.
    QTest::newRow("through a file") << "%1/plain.txt/x" << false;
    // Wildcards are not expanded: *.txt names no file even though several files match it.
    QTest::newRow("wildcard") << "%1/*.txt" << false;
    // An empty pattern expands to an empty path, which is expected to give false.
    QTest::newRow("empty text") << "" << false;
#ifdef Q_OS_UNIX
    // A link counts by its target: a link to a file is a file, a dangling one is not.
    QTest::newRow("link to file") << "%1/link.txt" << true;
    QTest::newRow("dangling link") << "%1/dangling.txt" << false;
    // A named pipe exists but is not a regular file, so it is expected to give false.
    QTest::newRow("pipe") << "%1/fifo" << false;
#endif
}

void TestUtil::isExistingFile() {
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    QCOMPARE(Main::IsExistingFile(path(pattern)), expected);
}

void TestUtil::isExistingFolder_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expected");
    QTest::newRow("folder") << "%1/sub" << true;
    QTest::newRow("folder with separator") << "%1/sub/" << true;
    // %R expands to the file system's root, which counts as an existing folder.
    QTest::newRow("root") << "%R" << true;
    QTest::newRow("file") << "%1/plain.txt" << false;
    // A trailing separator after a file's name does not make it a folder.
    QTest::newRow("file with separator") << "%1/plain.txt/" << false;
    QTest::newRow("missing") << "%1/missing" << false;
    QTest::newRow("empty text") << "" << false;
#ifdef Q_OS_UNIX
    QTest::newRow("link to folder") << "%1/sublink" << true;
#endif
}

void TestUtil::isExistingFolder() {
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    QCOMPARE(Main::IsExistingFolder(path(pattern)), expected);
}

void TestUtil::isSameFile_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("expected");
    QTest::newRow("same spelling") << "%1/plain.txt"
                                   << "%1/plain.txt" << true;
    // Different spellings of one file, through . or .., are expected to match.
    QTest::newRow("dot-dot") << "%1/plain.txt"
                             << "%1/sub/../plain.txt" << true;
    QTest::newRow("dot") << "%1/plain.txt"
                         << "%1/./plain.txt" << true;
    QTest::newRow("other file") << "%1/plain.txt"
                                << "%1/.hidden" << false;
    // Two identical spellings of a missing file are not the same file.
    QTest::newRow("missing") << "%1/missing.txt"
                             << "%1/missing.txt" << false;
    // Folders are not files, so even identical folder paths give false.
    QTest::newRow("folder") << "%1/sub"
                            << "%1/sub" << false;
    QTest::newRow("empty text") << ""
                                << "" << false;
#ifdef Q_OS_UNIX
    // A link and the file it points at count as the same file.
    QTest::newRow("link") << "%1/plain.txt"
                          << "%1/link.txt" << true;
#endif
}

void TestUtil::isSameFile() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, expected);
    QCOMPARE(Main::IsSameFile(path(a), path(b)), expected);
}

void TestUtil::copyMakesOrReplacesTarget_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("result"); // the file that receives the copy
    QTest::newRow("new target") << "%1/plain.txt"
                                << "%1/out/plain.txt"
                                << "%1/out/plain.txt";
    // The test writes old.txt with longer content, so a shorter copy must cut it to length rather
    // than leave its tail.
    QTest::newRow("replaces longer target") << "%1/plain.txt"
                                            << "%1/out/old.txt"
                                            << "%1/out/old.txt";
    // An empty source must leave the longer target empty.
    QTest::newRow("empty source") << "%1/empty.txt"
                                  << "%1/out/old.txt"
                                  << "%1/out/old.txt";
    // Doubled separators are collapsed before copying, so out//x.txt is written as out/x.txt.
    QTest::newRow("doubled separators") << "%1//plain.txt"
                                        << "%1/out//x.txt"
                                        << "%1/out/x.txt";
    // A target ending in a separator names a folder, and the copy keeps the source's name inside
    // it.
    QTest::newRow("target names a folder") << "%1/plain.txt"
                                           << "%1/out/"
                                           << "%1/out/plain.txt";
#ifdef Q_OS_UNIX
    // On POSIX "?" is an ordinary character: such a file is copied as itself.
    QTest::newRow("question mark in a name") << "%1/odd?.txt"
                                             << "%1/out/odd?.txt"
                                             << "%1/out/odd?.txt";
#endif
}

void TestUtil::copyMakesOrReplacesTarget() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, result);
    // Only the row whose source has a question mark needs its source written here; the other
    // sources come from init().
    if (source.contains(u'?'))
        WriteBytes(path(source), "odd\n");
    // Rewritten for every row so each starts with a target longer than any source.
    WriteBytes(path(QStringLiteral("%1/out/old.txt")), "a longer old content\n");
    // The expected content, read from the source before the copy.
    const QByteArray content = ReadBytes(path(source));

    Main::CopyFileOrFail(path(source), path(target));
    QCOMPARE(ReadBytes(path(result)), content);
    QCOMPARE(ReadBytes(path(source)), content);

    // Once more through the failing form: it replaces again, and nothing but
    // the result is left beside the old file.
    WriteBytes(path(result), "changed\n");
    Main::CopyFileOrFail(path(source), path(target));
    QCOMPARE(ReadBytes(path(result)), content);
    QStringList expected = {QStringLiteral("folder"), QStringLiteral("old.txt"),
                            QFileInfo(path(result)).fileName()};
    // Rows whose result is old.txt would list it twice: {folder, old.txt, old.txt} becomes
    // {folder, old.txt}.
    expected.removeDuplicates();
    // Sorted to compare with outEntries(), which lists by name.
    expected.sort();
    QCOMPARE(outEntries(), expected);
}

void TestUtil::copyRefused_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("code");
    // named: the pattern of the path the failure's description must start with.
    QTest::addColumn<QString>("named");
    QTest::newRow("missing source") << "%1/missing.txt"
                                    << "%1/out/x.txt" << lw::kErrFileNotFound << "%1/missing.txt";
    // Wildcards in the source are not expanded; the row expects file-not-found naming the pattern
    // itself.
    QTest::newRow("wildcard *") << "%1/*.txt"
                                << "%1/out/x.txt" << lw::kErrFileNotFound << "%1/*.txt";
    QTest::newRow("wildcard ?") << "%1/plai?.txt"
                                << "%1/out/x.txt" << lw::kErrFileNotFound << "%1/plai?.txt";
    // A folder as source is an access error, not file-not-found.
    QTest::newRow("source is a folder") << "%1/sub"
                                        << "%1/out/x.txt" << lw::kErrPathFileAccess << "%1/sub";
    // A missing target folder is named with its trailing separator, not as the full target path.
    QTest::newRow("missing folder")
        << "%1/plain.txt"
        << "%1/nofolder/x.txt" << lw::kErrPathNotFound << "%1/nofolder/";
    // A file used as a folder is treated like a missing folder and named the same way.
    QTest::newRow("folder is a file")
        << "%1/plain.txt"
        << "%1/plain.txt/x.txt" << lw::kErrPathNotFound << "%1/plain.txt/";
    // An existing folder given without a trailing separator is refused as the target rather than
    // copied into, unlike the "%1/out/" row of the other table.
    QTest::newRow("target is a folder")
        << "%1/plain.txt"
        << "%1/out/folder" << lw::kErrPathFileAccess << "%1/out/folder";
    // Paths of spaces only: a target of spaces gives path-not-found, a source of spaces gives
    // file-not-found.
    QTest::newRow("target of spaces") << "%1/plain.txt"
                                      << "   " << lw::kErrPathNotFound << "";
    QTest::newRow("source of spaces") << "  "
                                      << "%1/out/x.txt" << lw::kErrFileNotFound << "";
    // A bare target name has no folder part and is refused as path-not-found rather than taken
    // relative to the working folder.
    QTest::newRow("bare target name") << "%1/plain.txt"
                                      << "x.txt" << lw::kErrPathNotFound << "x.txt";
}

void TestUtil::copyRefused() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, code);
    QFETCH(QString, named);
    // The output folder as it was, to show that a refused copy creates nothing there.
    const QStringList before = outEntries();

    const Caught caught = CatchFailure([&] { Main::CopyFileOrFail(path(source), path(target)); });
    QVERIFY(caught.thrown);
    QCOMPARE(caught.code, code);
    QVERIFY2(caught.description.startsWith(path(named)), qPrintable(caught.description));

    QCOMPARE(outEntries(), before);
    // plain.txt is the source of most rows and must survive every refusal unchanged.
    QCOMPARE(ReadBytes(path(QStringLiteral("%1/plain.txt"))), QByteArray("plain\n"));
}

void TestUtil::copyOntoItselfKeepsFile_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("same path") << "%1/plain.txt";
    // Every row spells the source's own path differently, so the helper has to recognise the same
    // file rather than compare text.
    QTest::newRow("doubled separator") << "%1//plain.txt";
    QTest::newRow("dot") << "%1/./plain.txt";
    QTest::newRow("dot-dot") << "%1/sub/../plain.txt";
#ifdef Q_OS_UNIX
    QTest::newRow("link") << "%1/link.txt";
#endif
}

void TestUtil::copyOntoItselfKeepsFile() {
    QFETCH(QString, target);
    const QString source = path(QStringLiteral("%1/plain.txt"));
    // Backdated ten days so that any rewrite of the file, even with the same bytes, would change
    // its modification time.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-10);
    {
        // Opened and closed within this scope, since setFileTime needs an open file and the time
        // must be set before the copy.
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }

    Main::CopyFileOrFail(source, path(target));
    QCOMPARE(ReadBytes(source), QByteArray("plain\n"));
    // Compared in whole seconds, since file systems may keep less precision than QDateTime.
    QCOMPARE(QFileInfo(source).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
#ifdef Q_OS_UNIX
    // Copying onto the link must not replace the link with a regular file.
    QVERIFY(QFileInfo(path(QStringLiteral("%1/link.txt"))).isSymLink());
#endif
}

void TestUtil::readOnlyTargetIsKept() {
    const QString target = path(QStringLiteral("%1/out/kept.txt"));
    WriteBytes(target, "kept\n");
    // A read-only target that the copy must not overwrite.
    QVERIFY(QFile::setPermissions(target, kReadOnly));
    const QString source = path(QStringLiteral("%1/plain.txt"));

    const Caught caught = CatchFailure([&] { Main::CopyFileOrFail(source, target); });
    QVERIFY(caught.thrown);
    // The copy is refused with permission denied, and the target keeps both its bytes and its
    // read-only mode.
    QCOMPARE(caught.code, lw::kErrPermissionDenied);
    QVERIFY2(caught.description.startsWith(target), qPrintable(caught.description));
    QCOMPARE(ReadBytes(target), QByteArray("kept\n"));
    // Masked so that only the bits in kModeBits take part in the comparison.
    QCOMPARE(QFileInfo(target).permissions() & kModeBits, kReadOnly);
    // No other file is left beside the kept one.
    QCOMPARE(outEntries(), QStringList({QStringLiteral("folder"), QStringLiteral("kept.txt")}));
}

void TestUtil::readOnlySourceGivesWritableCopy() {
    const QString source = path(QStringLiteral("%1/readonly.txt"));
    const QString target = path(QStringLiteral("%1/out/readonly.txt"));

    Main::CopyFileOrFail(source, target);
    QCOMPARE(ReadBytes(target), QByteArray("read-only\n"));
    // The copy keeps the source's read bits but gains owner write, so a later copy can replace it,
    // as the next step checks.
    QCOMPARE(QFileInfo(target).permissions() & kModeBits, kReadOnly | QFileDevice::WriteOwner);
    // The copy can be replaced in turn.
    Main::CopyFileOrFail(path(QStringLiteral("%1/plain.txt")), target);
    QCOMPARE(ReadBytes(target), QByteArray("plain\n"));
}

void TestUtil::unreadableSourceIsNamed() {
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        QSKIP("root reads every file; an unreadable source needs an ordinary user");
    const QString source = path(QStringLiteral("%1/plain.txt"));
    const QString target = path(QStringLiteral("%1/out/plain.txt"));
    // Write-only for the owner: the source exists but cannot be read.
    QVERIFY(QFile::setPermissions(source, QFileDevice::WriteOwner));
    const Caught caught = CatchFailure([&] { Main::CopyFileOrFail(source, target); });
    // Restored before the checks, which return early on failure, so the file is readable again
    // whatever they find.
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(caught.thrown);
    QCOMPARE(caught.code, lw::kErrPermissionDenied);
    QVERIFY2(caught.description.startsWith(source), qPrintable(caught.description));
    // A failed read must not leave any target behind.
    QVERIFY(!QFileInfo::exists(target));
#else
    QSKIP("needs POSIX permission bits");
#endif
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication, which is all the file tests need.
QTEST_GUILESS_MAIN(TestUtil)
#include "tst_util.moc"
