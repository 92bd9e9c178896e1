/*
 * Table-driven tests of the path helpers: taking the file name and the folder out of a path,
 * collapsing runs of separators in Windows and POSIX style, and telling whether a path names an
 * existing file or folder. Each style treats only its own separator as one, as the "keeps" rows
 * show. init runs before every test function and builds a fresh temporary folder with a plain
 * file, a hidden one, a read-only one, an empty one and a subfolder, plus, on Unix, symbolic links
 * and a named pipe. The path helper turns patterns with %1 and %R into native paths in that
 * folder, so the data rows do not depend on where it is.
 */
#include "CatchFailure.h"
#include "TestFiles.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"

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

using lw::paths::PathStyle;

// Lets PathStyle be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PathStyle)

namespace {

// Read bits only, so the file cannot be written yet still exists and can be read.
constexpr auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// The owner, group and other bits, without the caller's "user" view.
constexpr QFileDevice::Permissions kModeBits(0x7077);

} // namespace

class TestPaths : public QObject {
    Q_OBJECT
private Q_SLOTS:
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

private:
    // "%1" stands for the temporary folder, "%R" for the file system's root.
    QString path(QString pattern) const {
        pattern.replace(QLatin1String("%R"), QDir::rootPath());
        pattern.replace(QLatin1String("%1"), dir_->path());
        // Separators are made native last, so a pattern written with slashes yields backslashes on
        // Windows.
        return QDir::toNativeSeparators(pattern);
    }
    QStringList outEntries() const {
        return QDir(path(QStringLiteral("%1/out")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    // Replaced in each init; the previous temporary folder, with all it holds, goes away when its
    // owner is dropped.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestPaths::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    WriteBytes(path(QStringLiteral("%1/plain.txt")), "plain\n");
    WriteBytes(path(QStringLiteral("%1/.hidden")), "hidden\n");
    WriteBytes(path(QStringLiteral("%1/readonly.txt")), "read-only\n");
    // A read-only file must still count as an existing file.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("%1/readonly.txt")), kReadOnly));
    WriteBytes(path(QStringLiteral("%1/empty.txt")), "");
    WriteBytes(path(QStringLiteral("%1/sub/inner.txt")), "inner\n");
    QVERIFY(QDir().mkpath(path(QStringLiteral("%1/out/folder"))));
#ifdef Q_OS_UNIX
    // Link targets are relative, so they resolve inside the temporary folder; missing.txt is never
    // created, so dangling.txt points at nothing.
    QVERIFY(QFile::link(QStringLiteral("plain.txt"), path(QStringLiteral("%1/link.txt"))));
    QVERIFY(QFile::link(QStringLiteral("missing.txt"), path(QStringLiteral("%1/dangling.txt"))));
    QVERIFY(QFile::link(QStringLiteral("sub"), path(QStringLiteral("%1/sublink"))));
    // A named pipe, which exists but must not count as a file.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("%1/fifo"))).constData(), 0600), 0);
#endif
}

void TestPaths::fileName_data() {
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto W = PathStyle::Windows;
    const auto P = PathStyle::Posix;
    QTest::newRow("win file") << W << "C:\\a\\b.txt"
                              << "b.txt";
    QTest::newRow("win bare name") << W << "b.txt"
                                   << "b.txt";
    // A path ending in a separator has no file name, so the result is empty.
    QTest::newRow("win folder") << W << "C:\\a\\"
                                << "";
    QTest::newRow("win network") << W << "\\\\server\\share\\f.txt"
                                 << "f.txt";
    // In Windows style a forward slash is not a separator, so the whole text is the name; the
    // POSIX backslash row shows the same the other way round.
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
    QTest::newRow("posix keeps backslash") << P << "a\\b.txt"
                                           << "a\\b.txt";
}

void TestPaths::fileName() {
    QFETCH(PathStyle, style);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(lw::paths::GetFileNameFromPath(input, style), expected);
}

void TestPaths::folder_data() {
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
    // With no backslash in it, a Windows path written with slashes has no folder part.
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

void TestPaths::folder() {
    QFETCH(PathStyle, style);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(lw::paths::GetFolderFromPath(input, style), expected);
}

void TestPaths::normalize_data() {
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto W = PathStyle::Windows;
    const auto P = PathStyle::Posix;
    // Inside a path, two separators become one, while a run of three or more becomes two: three or
    // four backslashes between a and b both leave two.
    QTest::newRow("win doubled") << W << "C:\\out\\\\x.txt"
                                 << "C:\\out\\x.txt";
    // Windows style keeps exactly two leading backslashes for a network path: three or four become
    // two, and a single one is doubled, so \a gives \\a.
    QTest::newRow("win three leading") << W << "\\\\\\server\\x"
                                       << "\\\\server\\x";
    QTest::newRow("win network kept") << W << "\\\\server\\x"
                                      << "\\\\server\\x";
    QTest::newRow("win one leading") << W << "\\a"
                                     << "\\\\a";
    QTest::newRow("win three inside") << W << "C:\\a\\\\\\b"
                                      << "C:\\a\\\\b";
    QTest::newRow("win four inside") << W << "C:\\a\\\\\\\\b"
                                     << "C:\\a\\\\b";
    QTest::newRow("win leading run, three inside") << W << "\\\\\\\\x\\\\\\y"
                                                   << "\\\\x\\\\y";
    // A text of four backslashes alone falls under the leading rule and becomes two.
    QTest::newRow("win only separators") << W << "\\\\\\\\"
                                         << "\\\\";
    QTest::newRow("win clean") << W << "C:\\a\\b.txt"
                               << "C:\\a\\b.txt";
    QTest::newRow("win keeps slashes") << W << "C://a"
                                       << "C://a";
    QTest::newRow("empty") << W << ""
                           << "";
    // POSIX style cuts any leading run to one slash, so //a and ///a both start with a single
    // slash; inside runs follow the same rule as Windows.
    QTest::newRow("posix two leading") << P << "//a"
                                       << "/a";
    QTest::newRow("posix three leading") << P << "///a/b"
                                         << "/a/b";
    QTest::newRow("posix doubled") << P << "/a//b"
                                   << "/a/b";
    QTest::newRow("posix three inside") << P << "/a///b"
                                        << "/a//b";
    QTest::newRow("posix four inside") << P << "/a////b"
                                       << "/a//b";
    // Four slashes alone become the single root slash.
    QTest::newRow("posix only separators") << P << "////"
                                           << "/";
    QTest::newRow("posix root") << P << "/"
                                << "/";
    QTest::newRow("posix relative") << P << "a//b/"
                                    << "a/b/";
    QTest::newRow("posix keeps backslashes") << P << "\\\\a\\\\b"
                                             << "\\\\a\\\\b";
}

void TestPaths::normalize() {
    QFETCH(PathStyle, style);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(lw::paths::NormalizeBackslashes(input, style), expected);
}

void TestPaths::isExistingFile_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expected");
    QTest::newRow("file") << "%1/plain.txt" << true;
    QTest::newRow("hidden") << "%1/.hidden" << true;
    QTest::newRow("read-only") << "%1/readonly.txt" << true;
    QTest::newRow("empty file") << "%1/empty.txt" << true;
    QTest::newRow("folder") << "%1/sub" << false;
    QTest::newRow("folder with separator") << "%1/sub/" << false;
    QTest::newRow("missing") << "%1/missing.txt" << false;
    // A path that goes through a file names nothing that exists.
    QTest::newRow("through a file") << "%1/plain.txt/x" << false;
    // Wildcards are taken as literal characters, not expanded.
    QTest::newRow("wildcard") << "%1/*.txt" << false;
    QTest::newRow("empty text") << "" << false;
#ifdef Q_OS_UNIX
    // A link counts by its target: one to a file is a file, one to nothing is not, and a pipe is
    // never a file.
    QTest::newRow("link to file") << "%1/link.txt" << true;
    QTest::newRow("dangling link") << "%1/dangling.txt" << false;
    QTest::newRow("pipe") << "%1/fifo" << false;
#endif
}

void TestPaths::isExistingFile() {
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    // The empty row holds neither marker, so it stays empty after expansion.
    QCOMPARE(lw::paths::IsExistingFile(path(pattern)), expected);
}

void TestPaths::isExistingFolder_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expected");
    QTest::newRow("folder") << "%1/sub" << true;
    // A trailing separator is accepted on a folder, while on a file path it makes the answer
    // false.
    QTest::newRow("folder with separator") << "%1/sub/" << true;
    // The file system root counts as a folder.
    QTest::newRow("root") << "%R" << true;
    QTest::newRow("file") << "%1/plain.txt" << false;
    QTest::newRow("file with separator") << "%1/plain.txt/" << false;
    QTest::newRow("missing") << "%1/missing" << false;
    QTest::newRow("empty text") << "" << false;
#ifdef Q_OS_UNIX
    // A link to a folder counts as a folder.
    QTest::newRow("link to folder") << "%1/sublink" << true;
#endif
}

void TestPaths::isExistingFolder() {
    QFETCH(QString, pattern);
    QFETCH(bool, expected);
    QCOMPARE(lw::paths::IsExistingFolder(path(pattern)), expected);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
