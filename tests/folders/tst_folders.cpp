/*
 * Tests the folder walk and file listing. GetSubDirectories2016 appends sub-folders, level by
 * level, to a list seeded with the chosen folder. GetFilesInFolder returns a FileNameArray of
 * matching names starting at index 1. CollectFilesInFolderTree passes each matching path to a
 * callback and obeys a WalkControl's cancel flag and count callback. init() gives each test and
 * each data row a fresh QTemporaryDir, and cleanup() frees it. The helpers turn the walk's
 * absolute, separator-ended entries into root-relative "/" paths, so rows compare plain strings.
 */
#include "CatchFailure.h"
#include "FileFacts.h"
#include "PermissionBits.h"
#include "RecordingSink.h"
#include "TestFiles.h"
#include "folders/AddAll.h"
#include "folders/AddFolder.h"
#include "paths/Paths.h"
#include "report/ErrorReport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace lw::folders;

namespace {

// Wraps the platform separator as a string so it can be concatenated with paths.
QString Sep() {
    return QString(lw::paths::Separator());
}

// The walk's result relative to `root`, "/"-separated: "" for the root
// itself, "A/" for a sub-folder.
QStringList Relative(const QString& root, const QStringList& folders) {
    // With root "/t/R", the entry "/t/R/A/" becomes "A/" and "/t/R/" becomes "".
    const QString prefix = root + Sep();
    QStringList out;
    for (const QString& f : folders) {
        // A stray entry is kept with a marker, so the comparison fails and shows it instead of
        // silently dropping it.
        if (!f.startsWith(prefix) || (f.size() > prefix.size() && !f.endsWith(Sep())))
            out << QStringLiteral("<unexpected> ") + f;
        else
            out << QDir::fromNativeSeparators(f.mid(prefix.size()));
    }
    return out;
}

QStringList WalkFrom(const QString& root, bool recurse = true) {
    // The seed is the chosen folder with a trailing separator; the walk appends to this list in
    // place.
    QStringList folders{root + Sep()};
    GetSubDirectories2016(folders, recurse);
    return Relative(root, folders);
}

QStringList Names(const FileNameArray& array) {
    QStringList out;
    // Index 0 holds no name (filesNoMatch shows it empty), so names run from 1 to upperBound.
    for (int i = 1; i <= array.upperBound(); ++i)
        out << array[i];
    return out;
}

void MakeFolders(const QString& root, const QStringList& folders) {
    // mkpath creates every level, so "A/A1" also makes "A". Any failure aborts the run, because no
    // row's expectation would hold.
    for (const QString& f : folders)
        if (!QDir(root).mkpath(f))
            qFatal("cannot make %s", qPrintable(f));
}

void MakeLink(const QString& target, const QString& link) {
    if (!QFile::link(target, link))
        qFatal("cannot link %s", qPrintable(link));
}

#ifdef Q_OS_UNIX
// Takes all permission bits from folders for its lifetime; puts 0755 back so
// that the temporary folder can be removed.
class LockedFolders {
public:
    // Mode 0 removes read and search rights, so listing or entering the folder fails for any user
    // the bits bind.
    explicit LockedFolders(QStringList paths) : paths_(std::move(paths)) {
        for (const QString& p : paths_)
            SetMode(p, 0);
    }
    // Putting 0755 back restores read and search, so the temporary folder's tree can be deleted in
    // cleanup().
    ~LockedFolders() {
        for (const QString& p : paths_)
            SetMode(p, 0755);
    }

private:
    QStringList paths_;
};
#endif

} // namespace

class TestFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { dir_.reset(); }

    void breadthFirst_data();
    void breadthFirst();
    void hiddenChosenFolderKeptAndListed();
    void refusedFolders_data();
    void refusedFolders();
    void linksFollowedOnce();
    void fileAttributes_data();
    void fileAttributes();
    void driveRoot();
    void filesNoMatch();
    void filesCount_data();
    void filesCount();
    void filesPatterns_data();
    void filesPatterns();
    void unusableCharacters_data();
    void unusableCharacters();
    void walkFollowedAndCancelled_data();
    void walkFollowedAndCancelled();

private:
    QString path(const QString& rel) const { return dir_->filePath(rel); }
    QString base() const { return dir_->path(); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFolders::breadthFirst_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("recurse");
    QTest::addColumn<QStringList>("expected");
    // Names follow the system's own rules: "posix" or "windows" for a row
    // that holds on one of them only.
    QTest::addColumn<QString>("only");

    // The walk is breadth-first: each sorted level comes before any deeper one, so "A/A1/" follows
    // "B/".
    const QStringList tree{"A", "B", "A/A1", "A/A2", "B/B1"};
    QTest::newRow("tree") << tree << true << QStringList{"", "A/", "B/", "A/A1/", "A/A2/", "B/B1/"}
                          << "";
    QTest::newRow("first level only") << tree << false << QStringList{"", "A/", "B/"} << "";
    QTest::newRow("no sub-folders") << QStringList{} << true << QStringList{""} << "";
    // Upper-cased unit by unit, as NTFS orders: "_" (5F) comes after "B"
    // (42); equal upper forms go by the exact name, where the file system
    // keeps both.
    QTest::newRow("case-insensitive order")
        << QStringList{"b", "C", "A", "b/Z", "b/y", "aB", "Ab", "_x"} << true
        << QStringList{"", "A/", "Ab/", "aB/", "b/", "C/", "_x/", "b/y/", "b/Z/"} << "posix";
    QTest::newRow("case-insensitive order, one name whatever its case")
        << QStringList{"b", "C", "A", "b/Z", "b/y", "aB", "_x"} << true
        << QStringList{"", "A/", "aB/", "b/", "C/", "_x/", "b/y/", "b/Z/"} << "";
    // On POSIX a leading dot hides a folder, and the walk skips it together with everything below
    // it.
    QTest::newRow("dot-folders left out with their sub-trees")
        << QStringList{".git/objects", "A/.cache/x", "A/B", ".config"} << true
        << QStringList{"", "A/", "A/B/"} << "posix";
    // Windows hides by an attribute, not by a leading dot.
    QTest::newRow("dot-folders listed as any other")
        << QStringList{".git/objects", "A/.cache/x", "A/B", ".config"} << true
        << QStringList{"",          ".config/", ".git/",      "A/", ".git/objects/",
                       "A/.cache/", "A/B/",     "A/.cache/x/"}
        << "windows";
    // Control characters, "?", DEL and U+0085 make a name unusable, but U+00A0 does not, so "nbsp"
    // is kept.
    QTest::newRow("unusable names left out with their sub-trees")
        << QStringList{QStringLiteral("bad\x01/sub"),  "q?/sub", QStringLiteral("del\x7F"),
                       QStringLiteral("c1\u0085/sub"), "ok",     QStringLiteral("nbsp\u00A0")}
        << true << QStringList{"", QStringLiteral("nbsp\u00A0/"), "ok/"} << "posix";
    // Upper-cased, "G" and "Z" sort before "Ä" (C4), which sorts before the Japanese name.
    QTest::newRow("non-ASCII names")
        << QStringList{QStringLiteral("日本/x"), "Zebra", QStringLiteral("Grüße"),
                       QStringLiteral("äpfel")}
        << true
        << QStringList{"",
                       QStringLiteral("Grüße/"),
                       "Zebra/",
                       QStringLiteral("äpfel/"),
                       QStringLiteral("日本/"),
                       QStringLiteral("日本/x/")}
        << "posix";
    // A name the ANSI code page cannot hold is left out with its sub-tree.
    QTest::newRow("names outside the code page left out")
        << QStringList{QStringLiteral("日本/x"), "Zebra", QStringLiteral("Grüße"),
                       QStringLiteral("äpfel")}
        << true << QStringList{"", QStringLiteral("Grüße/"), "Zebra/", QStringLiteral("äpfel/")}
        << "windows";
}

void TestFolders::breadthFirst() {
    QFETCH(QStringList, folders);
    QFETCH(bool, recurse);
    QFETCH(QStringList, expected);
    QFETCH(QString, only);
#ifdef Q_OS_WIN
    const QString here = QStringLiteral("windows");
#else
    const QString here = QStringLiteral("posix");
#endif
    // Rows meant for the other system are skipped, not adapted.
    if (!only.isEmpty() && only != here)
        QSKIP(qPrintable(QStringLiteral("a row for the names of ") + only));
    RecordingSink sink;
    const QString root = path("R");
    MakeFolders(root, folders);
    // A file at the root checks that files never enter the folder list.
    WriteBytes(root + "/file.txt", "x");
    QCOMPARE(WalkFrom(root, recurse), expected);
    QCOMPARE(sink.reports, QStringList());
}

void TestFolders::hiddenChosenFolderKeptAndListed() {
    RecordingSink sink;
    const QString root = path(".R");
    MakeFolders(root, {"S"});
    QVERIFY(Hide(root, true));
    WriteBytes(root + "/f.txt", "x");
    QCOMPARE(FileAttributes(root), kAttrDirectory | kAttrSystem | kAttrHidden);
    // Kept, and its files listed, but not looked into.
    QCOMPARE(WalkFrom(root), QStringList{""});
    QCOMPARE(Names(GetFilesInFolder(root, "*.*")), QStringList{"f.txt"});
    QCOMPARE(sink.reports, QStringList());
}

void TestFolders::refusedFolders_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("locked"); // "" for the chosen folder itself
    QTest::addColumn<QStringList>("expected");
    // Any number of refused sub-folders drop out; their siblings stay.
    QTest::newRow("sub-folders") << QStringList{"A/A1", "B/B1", "C/C1", "D"}
                                 << QStringList{"A", "C"} << QStringList{"", "B/", "D/", "B/B1/"};
    // When the chosen folder itself is refused, the list ends empty: even its own entry is
    // dropped.
    QTest::newRow("chosen folder") << QStringList{"A"} << QStringList{""} << QStringList{};
}

void TestFolders::refusedFolders() {
#ifdef Q_OS_UNIX
    QFETCH(QStringList, folders);
    QFETCH(QStringList, locked);
    QFETCH(QStringList, expected);
    RecordingSink sink;
    const QString root = path("R");
    MakeFolders(root, folders);
    QStringList lockedPaths;
    for (const QString& folder : locked)
        lockedPaths << (folder.isEmpty() ? root : root + "/" + folder);
    LockedFolders lockedFolders(lockedPaths);
    PermissionBitsApply bits;
    // A user whose rights bypass mode bits would walk into the locked folder, and the row would
    // prove nothing.
    if (!bits.active(lockedPaths.front()))
        QSKIP("permission bits do not bind this user (root without a way to drop "
              "CAP_DAC_OVERRIDE/CAP_DAC_READ_SEARCH)");
    QCOMPARE(WalkFrom(root), expected);
    // Without a message; listing the files of one is a failure for the caller.
    QCOMPARE(sink.reports, QStringList());
    // CatchFailure runs the listing and records whether it threw and with which code.
    const Caught caught = CatchFailure([&] { GetFilesInFolder(lockedPaths.front(), "*.*"); });
    QVERIFY(caught.thrown);
    QCOMPARE(caught.code, lw::report::kErrPermissionDenied);
#else
    QSKIP("needs POSIX permission bits");
#endif
}

void TestFolders::linksFollowedOnce() {
#ifdef Q_OS_WIN
    QSKIP("symbolic links need extra rights on Windows");
#endif
    RecordingSink sink;
    const QString root = path("R");
    MakeFolders(root, {"A/A1", "B/B1"});
    MakeFolders(path("X"), {"X1"});
    MakeLink(root, root + "/A/up");             // a loop back to the chosen folder
    MakeLink(root + "/A/A1", root + "/B/toA1"); // A1 a second time, one level down
    MakeLink(root + "/B", root + "/L");         // B a second time, same level
    MakeLink(root + "/B", root + "/Alias");     // the same, listed before B itself
    MakeLink(root + "/B/B1", root + "/A/0B1");  // B1, reached a level early
    MakeLink(root + "/B/B1", root + "/.lnk");   // hidden link: left out, B1 is not
    MakeLink(path("X"), root + "/ext");         // a folder outside the tree
    MakeLink(path("gone"), root + "/dangling");
    // Every link back into the tree (up, toA1, L, Alias, 0B1) is dropped, so A1, B and B1 appear
    // once under their real paths. The link to X outside is followed, and the dangling link is
    // left out.
    QCOMPARE(WalkFrom(root), (QStringList{"", "A/", "B/", "ext/", "A/A1/", "B/B1/", "ext/X1/"}));
    QCOMPARE(sink.reports, QStringList());
}

void TestFolders::fileAttributes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // The word uses Windows attribute bits: a dot-folder is hidden and system, a dot-file is
    // hidden only, and a plain file has the archive bit.
    const int hiddenSystemFolder = kAttrDirectory | kAttrSystem | kAttrHidden;
    QTest::newRow("folder") << QStringLiteral("d") << kAttrDirectory;
    QTest::newRow("dot-folder") << QStringLiteral(".d") << hiddenSystemFolder;
    QTest::newRow("link to folder")
        << QStringLiteral("link") << (kAttrDirectory | kAttrReparsePoint);
    // A trailing separator still describes the link itself, so the reparse-point bit remains.
    QTest::newRow("link to folder, trailing separator")
        << QStringLiteral("link/") << (kAttrDirectory | kAttrReparsePoint);
    QTest::newRow("dot-link to folder")
        << QStringLiteral(".link") << (hiddenSystemFolder | kAttrReparsePoint);
    QTest::newRow("file") << QStringLiteral("f.txt") << kAttrArchive;
    QTest::newRow("read-only file") << QStringLiteral("ro.txt") << (kAttrArchive | kAttrReadOnly);
    QTest::newRow("dot-file") << QStringLiteral(".f") << (kAttrArchive | kAttrHidden);
    QTest::newRow("read-only dot-file")
        << QStringLiteral(".ro") << (kAttrArchive | kAttrHidden | kAttrReadOnly);
    // A path that does not exist gives -1 instead of an attribute word.
    QTest::newRow("missing") << QStringLiteral("missing") << -1;
}

void TestFolders::fileAttributes() {
#ifndef Q_OS_UNIX
    QSKIP("the attribute word is built from POSIX metadata here");
#else
    QFETCH(QString, name);
    QFETCH(int, expected);
    MakeFolders(base(), {"d", ".d"});
    MakeLink(path("d"), path("link"));
    MakeLink(path("d"), path(".link"));
    for (const char* file : {"f.txt", "ro.txt", ".f", ".ro"})
        WriteBytes(path(file), "x");
    SetMode(path("ro.txt"), 0444);
    SetMode(path(".ro"), 0444);
    QCOMPARE(FileAttributes(path(name)), expected);
#endif
}

void TestFolders::driveRoot() {
#ifdef Q_OS_UNIX
    QVERIFY(IsDriveRoot("/"));
    // The root counts in its doubled form too. A real folder, with or without a separator, does
    // not, and neither does a missing path.
    QVERIFY(IsDriveRoot("//"));
#endif
    QVERIFY(!IsDriveRoot(base()));
    QVERIFY(!IsDriveRoot(base() + Sep()));
    QVERIFY(!IsDriveRoot(path("missing")));
}

void TestFolders::filesNoMatch() {
    WriteBytes(path("a.doc"), "x");
    MakeFolders(base(), {"x.txt"});
    // A folder with no match (x.txt is a folder) and one that does not exist both give upperBound
    // 0 and an empty index 0.
    for (const QString& folder : {base(), path("missing")}) {
        const FileNameArray names = GetFilesInFolder(folder, "*.txt");
        QCOMPARE(names.upperBound(), 0);
        QCOMPARE(names[0], QString());
    }
}

void TestFolders::filesCount_data() {
    QTest::addColumn<int>("count");
    // Counts on both sides of 100, each of which must be listed in full.
    QTest::newRow("100") << 100;
    QTest::newRow("101") << 101;
}

void TestFolders::filesCount() {
    QFETCH(int, count);
    QStringList expected;
    // Created from the last; the case alternates, the order must not care.
    for (int i = count; i >= 1; --i)
        WriteBytes(path(QString::asprintf(i % 2 ? "F%03d.TXT" : "f%03d.txt", i)), "x");
    for (int i = 1; i <= count; ++i)
        expected << QString::asprintf(i % 2 ? "F%03d.TXT" : "f%03d.txt", i);
    // A trailing separator on the folder is accepted.
    const FileNameArray names = GetFilesInFolder(base() + Sep(), "*.txt");
    // The names come back in case-insensitive ascending order, whatever the creation order:
    // F001.TXT, f002.txt, F003.TXT.
    QCOMPARE(names.upperBound(), count);
    QCOMPARE(Names(names), expected);
}

void TestFolders::filesPatterns_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    // "*.*" also takes names without a dot, such as README. ".hidden" sorts first because "." (2E)
    // comes before letters.
    QTest::newRow("*.* takes every file")
        << QStringList{"README", "a.txt", ".hidden", "B.Doc", "x."} << QStringLiteral("*.*")
        << QStringList{".hidden", "a.txt", "B.Doc", "README", "x."};
    // The match ignores case and must cover the whole name, so "c.txt.bak" and "txt" are left out.
    QTest::newRow("*.txt in any case")
        << QStringList{"A.TXT", "b.txt", "c.txt.bak", "d.text", "txt", "e.Txt"}
        << QStringLiteral("*.txt") << QStringList{"A.TXT", "b.txt", "e.Txt"};
    QTest::newRow("? is one character") << QStringList{"a.txt", "b.tXt", "c.tt", "d.text"}
                                        << QStringLiteral("*.t?t") << QStringList{"a.txt", "b.tXt"};
    QTest::newRow("* in the extension")
        << QStringList{"a.tx", "b.txt", "c.TXT2", "d.t"} << QStringLiteral("*.tx*")
        << QStringList{"a.tx", "b.txt", "c.TXT2"};
    // A name's own "*" and "?" are plain characters.
    QTest::newRow("wildcards in names")
        << QStringList{"*a.txt", "**.txt", "?b.txt", "c*.txt", "d?.tx", "*"}
        << QStringLiteral("*.txt") << QStringList{"**.txt", "*a.txt", "?b.txt", "c*.txt"};
    QTest::newRow("wildcards in names, ? pattern")
        << QStringList{"a.t*t", "b.t?t", "c.txt", "d.tt"} << QStringLiteral("*.t?t")
        << QStringList{"a.t*t", "b.t?t", "c.txt"};
}

void TestFolders::filesPatterns() {
    QFETCH(QStringList, files);
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
#ifdef Q_OS_WIN
    for (const QString& f : files)
        if (f.contains(u'*') || f.contains(u'?'))
            QSKIP("a Windows file name holds no * or ?");
    // Windows drops a name's closing dot.
    expected.replaceInStrings(QRegularExpression(QStringLiteral("\\.$")), QString());
#endif
    for (const QString& f : files)
        WriteBytes(path(f), "x");
    // Never listed: a folder, and a pipe, which would block whoever opens it.
    MakeFolders(base(), {"dir.txt"});
#ifdef Q_OS_UNIX
    // mkfifo returns 0 on success. The pipe matches "*.txt" but must not be listed.
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0644), 0);
#endif
    QCOMPARE(Names(GetFilesInFolder(base(), pattern)), expected);
}

void TestFolders::unusableCharacters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unusable");
    // An empty name holds no unusable character.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("plain") << QStringLiteral("Reports 2021") << false;
    // Every control character, and everything from U+007F to U+009F.
    for (char16_t c = 1; c < 0xA0; c = c == 0x1F ? 0x7F : c + 1)
        QTest::addRow("U+%04X", unsigned(c)) << QStringLiteral("a") + QChar(c) << true;
    QTest::newRow("U+00A0") << QStringLiteral("a\u00A0") << false;
    QTest::newRow("question mark") << QStringLiteral("a?") << true;
    QTest::newRow("German") << QStringLiteral("Grüße") << false;
    QTest::newRow("Japanese") << QStringLiteral("日本") << false;
}

void TestFolders::unusableCharacters() {
#ifdef Q_OS_WIN
    QSKIP("Windows judges names by its ANSI code page");
#endif
    QFETCH(QString, name);
    QFETCH(bool, unusable);
    QCOMPARE(HasUnusableCharacters(name), unusable);
}

// The count grows by one with every file taken; a cancel set from the count
// ends the walk before the next file, and one set before the walk begins
// lets nothing through. Followed to its end, the walk takes what it takes
// without being followed.
void TestFolders::walkFollowedAndCancelled_data() {
    QTest::addColumn<int>("cancelAt"); // 0: never, -1: before the walk
    QTest::newRow("followed to the end") << 0;
    QTest::newRow("cancelled after one file") << 1;
    QTest::newRow("cancelled in a sub-folder") << 3;
    QTest::newRow("cancelled before the walk") << -1;
}

void TestFolders::walkFollowedAndCancelled() {
    QFETCH(int, cancelAt);
    for (const char* name : {"a.txt", "b.txt", "sub/c.txt", "sub/deep/d.txt", "sub2/e.txt"})
        WriteBytes(path(QString::fromLatin1(name)), "x");
    QStringList plain;
    // A walk without control gives the reference list of all five files.
    CollectFilesInFolderTree(base(), "*", [&](const QString& p) { plain << p; });
    QCOMPARE(plain.size(), 5);

    RecordingSink sink;
    // A cancelAt of -1 sets the flag before the walk starts.
    std::atomic<bool> cancel{cancelAt < 0};
    QStringList taken;
    QList<qint64> counts;
    WalkControl control;
    control.cancel = &cancel;
    // counted receives the running total after each file. Setting cancel there stops the walk
    // before the next file.
    control.counted = [&](qint64 files) {
        counts << files;
        if (files == cancelAt)
            cancel = true;
    };
    const WalkOutcome outcome = CollectFilesInFolderTree(
        base(), "*", [&](const QString& p) { taken << p; }, nullptr, control);

    // Files reached are all five when never cancelled, none when cancelled before the walk, and
    // cancelAt otherwise. For 3, taken is plain's first three and counts is 1, 2, 3.
    const qsizetype reached = cancelAt == 0 ? plain.size() : qMax(cancelAt, 0);
    // Any cancel, even one before the walk, gives Cancelled.
    QCOMPARE(outcome, cancelAt == 0 ? WalkOutcome::Complete : WalkOutcome::Cancelled);
    QCOMPARE(taken, plain.mid(0, reached));
    QList<qint64> expectedCounts;
    for (qint64 i = 1; i <= reached; ++i)
        expectedCounts << i;
    QCOMPARE(counts, expectedCounts);
    QCOMPARE(sink.reports, QStringList());
}

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
