/*
 * Drives the main window through its controls on a fixture that replaces settings, folders,
 * dialogs and URL opening, and checks what a user would see and what lands in the settings store
 * and on disk. The tests cover start-up and restored inputs, exact text entry in the two text
 * boxes, the mode box and its effect on the X box, a read-only store, skins and pointers, tab
 * order and resizing, failures that escape an event handler, and scans and runs on worker threads,
 * including Escape during them and undoing a run. init() builds a new fixture and clears the store
 * before each test; a test then calls start() for a window and may call it again to act as a
 * restart on the same store. Worker-thread tests hook the fixture's scanCounted and the scripted
 * dialogs' callbacks to act in the middle of a scan or a run. main() runs everything under the
 * program's GuardedApplication.
 */
#include "BuildInfo.h"
#include "PermissionBits.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "app/GuardedApplication.h"
#include "app/ModeEntries.h"
#include "app/ScanThread.h"
#include "folders/AddAll.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A 32 x 32 cursor file: one DIB entry, 32 bits per pixel, with its AND mask.
QByteArray CursorFile() {
    QByteArray dib;
    // Appends a 16-bit value low byte first; u32 writes its low half and then its high half, so
    // every field is little-endian.
    auto u16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto u32 = [&](QByteArray& b, quint32 v) {
        u16(b, quint16(v & 0xFFFF));
        u16(b, quint16(v >> 16));
    };
    u32(dib, 40);
    u32(dib, 32);
    u32(dib, 64); // colour and mask rows
    u16(dib, 1);
    u16(dib, 32);
    u32(dib, 0);
    // The image size: 32 rows of 32 four-byte pixels plus 32 mask rows of 4 bytes, 4096 + 128 =
    // 4224, matching what the two appends below add.
    u32(dib, 32 * 32 * 4 + 32 * 4);
    u32(dib, 0);
    u32(dib, 0);
    u32(dib, 0);
    u32(dib, 0);
    // Every pixel gets the same four bytes.
    for (int i = 0; i < 32 * 32; ++i)
        dib.append("\x20\x40\xC0\xFF", 4);
    dib.append(QByteArray(32 * 4, '\0'));
    // The file header and its single directory entry go into a separate array so the entry can
    // state the DIB's size and where it starts.
    QByteArray file;
    u16(file, 0);
    u16(file, 2); // a cursor
    u16(file, 1);
    file.append(char(32)).append(char(32)).append(char(0)).append(char(0));
    u16(file, 4); // hot spot
    u16(file, 4);
    u32(file, quint32(dib.size()));
    // The DIB follows the bytes written to file so far: a 6-byte header and a 16-byte entry, so it
    // starts at offset 22.
    u32(file, 22);
    return file + dib;
}

// An event handler without a guard of its own that fails on a user event.
class FailingHandler : public QObject {
public:
    explicit FailingHandler(bool standard) : standard_(standard) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // Every other event passes through untouched, so the window works normally until the test
        // sends a user event.
        if (event->type() != QEvent::User)
            return false;
        // A std::runtime_error exercises the path for foreign exceptions, a Failure the path for
        // the program's own error codes.
        if (standard_)
            throw std::runtime_error("bad thing");
        throw lw::report::Failure(lw::report::kErrFileNotFound, QStringLiteral("File not found"));
    }

private:
    bool standard_;
};

void MoveOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent directly, so the widget gets the move at once without a real pointer on the screen.
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whereResultsGo();
    void init() {
        // The old fixture must go first: built after the new one, its destructor would clear the
        // journal folder the new one has just set.
        fx_.reset();
        fx_ = std::make_unique<WindowFixture>();
        // Cleared only once the new fixture has pointed the store at its temporary folder, so this
        // empties that test's store.
        WindowFixture::clearSettings();
    }
    void firstStart();
    void matchChoicesInTheXBoxMenu();
    void restartRestoresInputs();
    void exactText_data();
    void exactText();
    void storedMode_data();
    void storedMode();
    void modeChangeShowsAndHidesX();
    void emptiedOutputFolderStaysEmpty();
    void readOnlyStore_data();
    void readOnlyStore();
    void noDesktopFolder_data();
    void noDesktopFolder();
    void skin();
    void hoverPointer();
    void hints();
    void homePage_data();
    void homePage();
    void layout();
    void escapedFailureIsReported_data();
    void escapedFailureIsReported();
    void aboutOnF1_data();
    void aboutOnF1();
    void pathsGivenAtStart();
    void previewFromTheListsMenu();
    void scanningCaption_data();
    void scanningCaption();
    void addAllScansOnAWorker();
    void scanEndedEarly_data();
    void scanEndedEarly();
    void escapeWithinABigFile_data();
    void escapeWithinABigFile();
    void undoThisRunFromDone();
    void onlyWhereMissingFromTheMenu();

private:
    // Runs `body` on the window's thread from a scan's worker, which waits
    // for it: the scan is surely under way meanwhile.
    void atFirstScanCount(const std::function<void()>& body) {
        // Later counts do nothing, so the body runs only for the count of 1 even though counts
        // keep arriving.
        fx_->scanCounted = [this, body](qint64 files) {
            if (files == 1)
                QMetaObject::invokeMethod(fx_->form.get(), body, Qt::BlockingQueuedConnection);
        };
    }
    QString makeTree() {
        // Five one-byte files at three depths with two extensions, so a scan with pattern * finds
        // them all.
        for (const char* name : {"a.txt", "b.md", "sub/c.txt", "sub/deep/d.txt", "z/e.txt"})
            WriteBytes(fx_->path(QStringLiteral("tree/") + QLatin1String(name)), "x");
        // Native separators, as the folder dialog would return it.
        return QDir::toNativeSeparators(fx_->path(QStringLiteral("tree")));
    }

    // Owned through a pointer so init() can destroy the previous fixture before building the next.
    std::unique_ptr<WindowFixture> fx_;
};

// The X box's own menu ends in the two matching choices; choosing one there
// checks it.
void TestWindow::matchChoicesInTheXBoxMenu() {
    lw::app::Form1& form = fx_->start();
    QStringList shown;
    // The menu runs its own event loop inside Text2_ContextMenu, so the inspection is queued to
    // run once that loop spins.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (const QAction* action : menu->actions())
            shown << action->text();
        // The last entry is triggered before the menu is closed.
        menu->actions().last()->trigger();
        menu->close();
    });
    form.Text2_ContextMenu(QPoint(2, 2));
    // More than two entries: the box's other menu entries come before the two matching choices.
    QVERIFY2(shown.size() > 2, qPrintable(shown.join(u'|')));
    QCOMPARE(shown.mid(shown.size() - 2), (QStringList{"Match Whole Words", "Match Case"}));
    // After choosing the last entry, the second flag is set and the first stays clear.
    QCOMPARE(form.xMatch(), (lw::engine::XMatch{false, true}));
}

void TestWindow::firstStart() {
    lw::app::Form1& form = fx_->start();
    auto& ui = fx_->ui();
    QCOMPARE(form.windowTitle(), QStringLiteral("Lineweft"));
    // Six modes; rows 0, 3 and 5 are checked against ModeEntryText so labels and order stay tied
    // to the enum.
    QCOMPARE(ui.Combo1->count(), 6);
    QCOMPARE(ui.Combo1->itemText(0), lw::app::ModeEntryText(lw::engine::InsertionMode::AfterX));
    QCOMPARE(ui.Combo1->itemText(3), lw::app::ModeEntryText(lw::engine::InsertionMode::LastLine));
    QCOMPARE(ui.Combo1->itemText(5), lw::app::ModeEntryText(lw::engine::InsertionMode::BeforeLine));
    QCOMPARE(form.xMatch(), lw::engine::XMatch());
    QCOMPARE(ui.Combo1->currentIndex(), 0);
    // Mode 0, the default, shows the X box.
    QVERIFY(!ui.Text2->isHidden());
    QCOMPARE(ui.Text1->toPlainText(), QStringLiteral("Zarvel"));
    QCOMPARE(ui.Text2->toPlainText(), QString());
    // With the fixture's desktop folder present, the output folder defaults to it with a trailing
    // separator.
    QCOMPARE(ui.Text3->text(), fx_->desktop() + QDir::separator());
    QCOMPARE(ui.ListView1->columnCount(), 1);
    QCOMPARE(ui.ListView1->headerItem()->text(0), QStringLiteral("File(s)"));
    QCOMPARE(ui.ListView1->columnWidth(0), 467);
    QVERIFY(!ui.ListView1->header()->stretchLastSection());
    QCOMPARE(ui.ListView1->topLevelItemCount(), 0);
    // The idle bar shows a fixed caption, which later tests expect back after scans and runs.
    QCOMPARE(ui.ProgressBar1->format(), QStringLiteral("Progress Bar"));
    QCOMPARE(fx_->dialogs.reports, QStringList());
    // Start-up's own assignments are stored.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Combo1")).toString(), QStringLiteral("0"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Textbox")).toString(), QStringLiteral("Zarvel"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Output Folder")).toString(),
             fx_->desktop() + QDir::separator());
}

void TestWindow::restartRestoresInputs() {
    fx_->start();
    fx_->ui().Combo1->setCurrentIndex(1);
    // A newline, the [newline] marker and a non-ASCII letter must all survive the store unchanged.
    fx_->ui().Text1->setPlainText(QStringLiteral("line one\nline two [newline] ü"));
    fx_->ui().Text2->setPlainText(QStringLiteral("x\ny"));
    fx_->ui().Text3->setText(QStringLiteral("/tmp/out/"));
    // A second start() builds a new window on the same store, as a restart would.
    fx_->start();
    QCOMPARE(fx_->ui().Combo1->currentIndex(), 1);
    QCOMPARE(fx_->ui().Text1->toPlainText(), QStringLiteral("line one\nline two [newline] ü"));
    QCOMPARE(fx_->ui().Text2->toPlainText(), QStringLiteral("x\ny"));
    QCOMPARE(fx_->ui().Text3->text(), QStringLiteral("/tmp/out/"));
    // Typing stores on every change.
    QTest::keyClicks(fx_->ui().Text1, QStringLiteral("ab"));
    // Compared with the box's whole text, since keyClicks inserts at the cursor wherever start-up
    // left it; the containment check below covers the typed letters.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Textbox")).toString(),
             fx_->ui().Text1->toPlainText());
    QVERIFY(fx_->ui().Text1->toPlainText().contains(QStringLiteral("ab")));
}

void TestWindow::exactText_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("input"); // "type:" text, "paste:" text, a key's name
    QTest::addColumn<QString>("expected");
    // Each row types, pastes or presses keys into Text1 or Text2, then expects exactText() to
    // match character for character.
    QTest::newRow("typed no-break space")
        << "Text1" << QStringList{QStringLiteral("type:a\u00A0b")} << QStringLiteral("a\u00A0b");
    // Return gives a plain LF in exactText().
    QTest::newRow("Enter") << "Text1" << QStringList{"type:one", "Return", "type:two"}
                           << QStringLiteral("one\ntwo");
    // U+2028 and U+2029 typed as characters are kept as themselves, not turned into line breaks.
    QTest::newRow("typed separators")
        << "Text2" << QStringList{QStringLiteral("type:x\u2028y\u2029z")}
        << QStringLiteral("x\u2028y\u2029z");
    QTest::newRow("pasted separators")
        << "Text1" << QStringList{QStringLiteral("paste:c\u2028d\u2029e")}
        << QStringLiteral("c\u2028d\u2029e");
    // Pasted CR LF, a lone CR and LF are all kept as they came.
    QTest::newRow("pasted carriage returns")
        << "Text2" << QStringList{QStringLiteral("paste:f\r\ng\rh\n")}
        << QStringLiteral("f\r\ng\rh\n");
    // The symbol that stands for a pasted U+2029, typed right after it, is
    // itself.
    QTest::newRow("typed after a pasted separator")
        << "Text1"
        << QStringList{QStringLiteral("paste:\u2029"), QStringLiteral("type:\u00B6q"), "Return"}
        << QStringLiteral("\u2029\u00B6q\n");
    // The symbol typed on both sides of a pasted separator stays apart from it: three characters
    // in all.
    QTest::newRow("typed around a pasted separator")
        << "Text2"
        << QStringList{QStringLiteral("paste:\u2029"), "Home", QStringLiteral("type:\u00B6"), "End",
                       QStringLiteral("type:\u00B6")}
        << QStringLiteral("\u00B6\u2029\u00B6");
    // An X made only of no-break spaces is kept as it is.
    QTest::newRow("X of no-break spaces")
        << "Text2" << QStringList{QStringLiteral("type:\u00A0\u00A0")}
        << QStringLiteral("\u00A0\u00A0");
}

void TestWindow::exactText() {
    QFETCH(QString, box);
    QFETCH(QStringList, input);
    QFETCH(QString, expected);
    // Text1 is stored under the key Textbox, Text2 under its own name.
    const QString key = box == QLatin1String("Text1") ? QStringLiteral("Textbox") : box;
    fx_->start();
    lw::app::ExactTextEdit* edit =
        box == QLatin1String("Text1") ? fx_->ui().Text1 : fx_->ui().Text2;
    // Ctrl+A then Delete empties whatever start-up restored, so each row starts from an empty box.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->exactText(), QString());
    for (const QString& step : input) {
        if (step.startsWith(QLatin1String("type:"))) {
            // Each character is sent as its own key event carrying that text, so characters with
            // no key of their own reach the box as typed.
            for (const QChar c : step.mid(5))
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        } else if (step.startsWith(QLatin1String("paste:"))) {
            // Pasting goes through the clipboard and Ctrl+V, the route a user takes.
            QGuiApplication::clipboard()->setText(step.mid(6));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Any other step is a key name such as Return, Home or End, parsed as a key sequence
            // and clicked.
            QTest::keyClick(edit, QKeySequence::fromString(step)[0].key());
        }
    }
    QCOMPARE(edit->exactText(), expected);
    // The store holds the exact text too, not a converted form.
    QCOMPARE(WindowFixture::stored(key).toString(), expected);

    // Start-up restores the text as it was and stores it unchanged.
    fx_->start();
    edit = box == QLatin1String("Text1") ? fx_->ui().Text1 : fx_->ui().Text2;
    QCOMPARE(edit->exactText(), expected);
    QCOMPARE(WindowFixture::stored(key).toString(), expected);
    // Copied and pasted back within the box, the text stays the same.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+End moves to the end so the pasted copy follows the original.
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->exactText(), expected + expected);
    // No step may raise an error report.
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

void TestWindow::storedMode_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("xShown");
    QTest::addColumn<bool>("reported");
    // Stored values are text; 1, 2 and 3 select their rows, and of these rows only 1 shows the X
    // box.
    QTest::newRow("first line") << "2" << 2 << false << false;
    QTest::newRow("last line") << "3" << 3 << false << false;
    QTest::newRow("before X") << "1" << 1 << true << false;
    // -1 is accepted quietly and leaves no mode chosen.
    QTest::newRow("none") << "-1" << -1 << false << false;
    // A value that is not a number, or an index past the six entries, is reported once and leaves
    // no mode chosen.
    QTest::newRow("abc") << "abc" << -1 << false << true;
    QTest::newRow("7") << "7" << -1 << false << true;
}

void TestWindow::storedMode() {
    QFETCH(QString, stored);
    QFETCH(int, index);
    QFETCH(bool, xShown);
    QFETCH(bool, reported);
    // Stored before start() so that start-up reads it.
    WindowFixture::store(QStringLiteral("Combo1"), stored);
    fx_->dialogs.reports.clear();
    fx_->start();
    QCOMPARE(fx_->ui().Combo1->currentIndex(), index);
    QCOMPARE(!fx_->ui().Text2->isHidden(), xShown);
    QCOMPARE(fx_->dialogs.reports.size(), reported ? 1 : 0);
    // The report names the place in start-up where the value was rejected.
    if (reported)
        QVERIFY(fx_->dialogs.reports[0].contains(
            QStringLiteral("\r\nin Weftline2021/08/31.Form1.Form_Load at line 140")));
    // Start-up writes back the index it ended with, so a rejected value is replaced by -1.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Combo1")).toString(), QString::number(index));
    // The frame and its "?" stay visible.
    QVERIFY(!fx_->ui().Frame3->isHidden());
    QVERIFY(!fx_->ui().PushButton8->isHidden());
}

void TestWindow::modeChangeShowsAndHidesX() {
    fx_->start();
    // Text set while the X box shows must survive hiding and showing it again.
    fx_->ui().Text2->setPlainText(QStringLiteral("keep"));
    fx_->ui().Combo1->setCurrentIndex(2);
    QVERIFY(fx_->ui().Text2->isHidden());
    // The mode is stored as soon as it changes.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Combo1")).toString(), QStringLiteral("2"));
    fx_->ui().Combo1->setCurrentIndex(0);
    QVERIFY(!fx_->ui().Text2->isHidden());
    QCOMPARE(fx_->ui().Text2->toPlainText(), QStringLiteral("keep"));
}

void TestWindow::emptiedOutputFolderStaysEmpty() {
    fx_->start();
    // Clearing the box stores an empty value, and the next start keeps it empty instead of falling
    // back to the desktop.
    fx_->ui().Text3->clear();
    QCOMPARE(WindowFixture::stored(QStringLiteral("Output Folder")).toString(), QString());
    fx_->start();
    QCOMPARE(fx_->ui().Text3->text(), QString());
}

void TestWindow::readOnlyStore_data() {
    QTest::addColumn<bool>("lockFolder"); // else the file
    QTest::addColumn<bool>("recorded");   // the store holds the sample record
    QTest::newRow("file 0444") << false << true;
    QTest::newRow("folder 0555") << true << true;
    // Without the sample record, the first failed write is start-up writing the mode back.
    QTest::newRow("file 0444, no sample record") << false << false;
}

void TestWindow::readOnlyStore() {
#ifndef Q_OS_UNIX
    QSKIP("needs POSIX permission bits");
#else
    QFETCH(bool, lockFolder);
    QFETCH(bool, recorded);
    // A store that an earlier start wrote, the sample record included.
    const QString samples = fx_->programFolder() + QStringLiteral("/Samples/");
    // Expected as the list's second row after PushButton5 when the store keeps its sample record.
    WriteBytes(samples + QStringLiteral("a.txt"), "x");
    WriteBytes(fx_->path(QStringLiteral("tree/b.txt")), "x");
    QDir().mkpath(fx_->path(QStringLiteral("out")));
    fx_->start();
    fx_->ui().Combo1->setCurrentIndex(1);
    fx_->ui().Text1->setPlainText(QStringLiteral("stored lines"));
    fx_->ui().Text2->setPlainText(QStringLiteral("stored X"));
    fx_->ui().Text3->setText(QStringLiteral("/stored/"));
    // Keys the commands read later: the extension offered by PushButton3, the folder its dialog
    // starts in, and the folder PushButton7's dialog starts in.
    WindowFixture::store(QStringLiteral("Extension"), QStringLiteral("txt"));
    WindowFixture::store(QStringLiteral("LastFolder"), fx_->path(QStringLiteral("tree")));
    WindowFixture::store(QStringLiteral("LastFolderDot"), fx_->path(QStringLiteral("out")));
    // An empty Snapshot stands for a store without the sample record.
    if (!recorded)
        WindowFixture::store(QStringLiteral("Snapshot"), QString());

    const QString file = WindowFixture::storeFileName();
    const QString folder = QFileInfo(file).absolutePath();
    // The store's file, or its folder, gets a read-only mode before the next start.
    SetMode(lockFolder ? folder : file, lockFolder ? 0555 : 0444);
    // Restores a writable mode however the test ends, so the temporary folders can still be
    // removed.
    const auto unlock =
        qScopeGuard([&] { SetMode(lockFolder ? folder : file, lockFolder ? 0755 : 0644); });
    PermissionBitsApply bits;
    if (!bits.active())
        QSKIP("permission bits do not bind this user (root without a way to drop "
              "CAP_DAC_OVERRIDE)");

    // The stored inputs come back; the mode that start-up writes back is the
    // one failed write it reports.
    fx_->dialogs.reports.clear();
    // Start-up on the locked store.
    fx_->start();
    auto& ui = fx_->ui();
    QCOMPARE(ui.Combo1->currentIndex(), 1);
    QCOMPARE(ui.Text1->toPlainText(), QStringLiteral("stored lines"));
    QCOMPARE(ui.Text2->toPlainText(), QStringLiteral("stored X"));
    QCOMPARE(ui.Text3->text(), QStringLiteral("/stored/"));
    // One failed write is said once, however many follow: the sample record
    // start-up takes, or else the mode it writes back.
    QCOMPARE(fx_->dialogs.reports.size(), 1);
    QVERIFY2(fx_->dialogs.reports[0].contains(
                 recorded ? QStringLiteral("cannot be saved (access denied)\r\nin "
                                           "Weftline2021/08/31.Form1.Combo1_Click ")
                          : QStringLiteral("cannot be saved (access denied)\r\nin "
                                           "Weftline2021/08/31.Form1.Form_Load at line 110")),
             qPrintable(fx_->dialogs.reports[0]));
    // Typing reports nothing more.
    QTest::keyClicks(ui.Text1, QStringLiteral("ab"));
    // Each keystroke tries to store the text, and none adds a report.
    QCOMPARE(fx_->dialogs.reports.size(), 1);

    // The commands read the store and go on past every failed write.
    fx_->dialogs.inputAnswers.enqueue(QStringLiteral("txt"));
    fx_->dialogs.folderAnswers.enqueue(fx_->path(QStringLiteral("tree")));
    // PushButton3 asks for an extension and then a folder, each starting from the stored value.
    ui.PushButton3->click();
    QCOMPARE(fx_->dialogs.inputDefaults, QStringList{QStringLiteral("txt")});
    QCOMPARE(fx_->dialogs.folderStarts.value(0), fx_->path(QStringLiteral("tree")));
    fx_->dialogs.folderAnswers.enqueue(fx_->path(QStringLiteral("out")));
    // PushButton7's folder dialog starts at the stored folder, and the chosen folder fills the
    // output box with a trailing separator.
    ui.PushButton7->click();
    QCOMPARE(fx_->dialogs.folderStarts.value(1), fx_->path(QStringLiteral("out")));
    QCOMPARE(ui.Text3->text(), fx_->path(QStringLiteral("out/")));
    // The answer to the question PushButton5 asks.
    fx_->dialogs.yesNoAnswers.enqueue(false);
    ui.PushButton5->click();
    // The first row is the file in the chosen tree.
    QCOMPARE(WindowFixture::rows(ui.ListView1).first(), fx_->path(QStringLiteral("tree/b.txt")));
    if (recorded)
        QCOMPARE(WindowFixture::rows(ui.ListView1),
                 (QStringList{fx_->path(QStringLiteral("tree/b.txt")),
                              samples + QStringLiteral("a.txt")}));
    // Still only the single report from start-up.
    QCOMPARE(fx_->dialogs.reports.size(), 1);
#endif
}

void TestWindow::noDesktopFolder_data() {
    QTest::addColumn<QString>("desktop");  // "": the platform names none
    QTest::addColumn<QString>("stored");   // null: no Output Folder stored
    QTest::addColumn<QString>("expected"); // "<home>": the home folder
    QTest::newRow("no desktop path") << "" << QString() << "<home>";
    // A desktop path naming a folder that does not exist counts like no desktop at all.
    QTest::newRow("desktop folder missing") << "Desktop-gone" << QString() << "<home>";
    // A stored output folder wins over either fallback.
    QTest::newRow("stored, no desktop path") << ""
                                             << "/stored/"
                                             << "/stored/";
    QTest::newRow("stored, desktop folder missing") << "Desktop-gone"
                                                    << "/stored/"
                                                    << "/stored/";
    // A stored empty value stays empty rather than falling back to the home folder.
    QTest::newRow("emptied, desktop folder missing") << "Desktop-gone"
                                                     << ""
                                                     << "";
}

void TestWindow::noDesktopFolder() {
    QFETCH(QString, desktop);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // environment() reads desktopFolder through a lambda, so setting it before start() changes
    // what the window sees.
    fx_->desktopFolder = desktop.isEmpty() ? QString() : fx_->path(desktop);
    // A null value means the key is never written; an empty one is written as empty.
    if (!stored.isNull())
        WindowFixture::store(QStringLiteral("Output Folder"), stored);
    if (expected == QLatin1String("<home>"))
        expected = fx_->home() + QDir::separator();
    fx_->start();
    QCOMPARE(fx_->ui().Text3->text(), expected);
    // Whatever start-up picks is stored back.
    QCOMPARE(WindowFixture::stored(QStringLiteral("Output Folder")).toString(), expected);
    // Falling back is quiet: no report.
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

void TestWindow::skin() {
    // The file's presence alone is what differs between the two starts below.
    const QString skin = fx_->programFolder() + QStringLiteral("/x/o.cjs");
    // Without a skin, the desktop's own colours.
    const QColor window = QApplication::palette().color(QPalette::Window);
    lw::app::Form1& plain = fx_->start();
    QCOMPARE(plain.palette().color(QPalette::Window), window);
    QCOMPARE(fx_->ui().Frame2->palette().color(QPalette::Window), window);
    WriteBytes(skin, "skin");
    lw::app::Form1& skinned = fx_->start();
    const QColor face = skinned.palette().color(QPalette::Button);
    // With the skin, the window's background takes the button colour, and so does Frame2's.
    QCOMPARE(skinned.palette().color(QPalette::Window), face);
    QCOMPARE(fx_->ui().Frame2->palette().color(QPalette::Window), face);
    QFile::remove(skin);
}

void TestWindow::hoverPointer() {
    // Without the hand cursor file the custom pointer is the arrow.
    lw::app::Form1& form = fx_->start();
    // Over a button and over the X box's text area the window uses its custom pointer; over a
    // frame it uses the default one.
    MoveOver(fx_->ui().PushButton1);
    QCOMPARE(form.windowPointer(), lw::app::Form1::WindowPointer::Custom);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    MoveOver(fx_->ui().Text2->viewport());
    QCOMPARE(form.windowPointer(), lw::app::Form1::WindowPointer::Custom);
    MoveOver(fx_->ui().Frame1);
    QCOMPARE(form.windowPointer(), lw::app::Form1::WindowPointer::Default);

    // While busy the hourglass stays.
    form.setWindowPointer(lw::app::Form1::WindowPointer::Hourglass);
    // The hourglass marks the window busy and sets both its own cursor and the application's
    // override cursor.
    QVERIFY(form.isBusy());
    QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Hovering other controls does not replace it.
    MoveOver(fx_->ui().PushButton2);
    MoveOver(fx_->ui().Text3);
    QCOMPARE(form.cursor().shape(), Qt::WaitCursor);

    // With the file the custom pointer is its picture; the busy window that
    // went away took its hourglass with it.
    const QString hand = fx_->programFolder() + QStringLiteral("/HAND-M.CUR");
    // A well-formed cursor file from CursorFile(), so the new window's custom pointer becomes a
    // bitmap cursor.
    WriteBytes(hand, CursorFile());
    lw::app::Form1& handed = fx_->start();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    MoveOver(fx_->ui().PushButton7);
    QCOMPARE(handed.cursor().shape(), Qt::BitmapCursor);
    QFile::remove(hand);
}

void TestWindow::hints() {
    fx_->start();
    // Cleared so only the two hint messages are compared.
    fx_->dialogs.messages.clear();
    // Each button shows one hint message, in this order.
    fx_->ui().PushButton6->click();
    fx_->ui().PushButton8->click();
    QCOMPARE(fx_->dialogs.messages,
             (QStringList{
                 QStringLiteral(
                     "Software will insert a new line if you type [newline] into this text box"),
                 QStringLiteral("Software will search for a new line if you type [newline] into "
                                "this text box.")}));
}

void TestWindow::homePage_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("opened");
    const QString address = QStringLiteral("https://lineweft.example/home");
    // The draw decides whether start-up opens the home page: of these rows only 7 does, and only
    // when an address is given.
    QTest::newRow("1") << address << 1 << false;
    QTest::newRow("6") << address << 6 << false;
    QTest::newRow("7") << address << 7 << true;
    QTest::newRow("100") << address << 100 << false;
    QTest::newRow("7, no address") << QString() << 7 << false;
}

void TestWindow::homePage() {
    QFETCH(QString, address);
    QFETCH(int, draw);
    QFETCH(bool, opened);
    // homePage is copied into the environment at start(), and draw is read through a lambda, so
    // both must be set first.
    fx_->homePage = address;
    fx_->draw = draw;
    fx_->start();
    // opened records each URL the window asked to open.
    QCOMPARE(fx_->opened, opened ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
    // The program's own address is the one its build names, none by default.
    QCOMPARE(lw::app::DefaultEnvironment().homePage, QStringLiteral(LINEWEFT_HOME_PAGE));
}

void TestWindow::layout() {
    lw::app::Form1& form = fx_->start();
    auto& ui = fx_->ui();
    // Resizable: the list takes the room a bigger window gives; the inputs
    // keep their size and their place below it.
    form.resize(536, 570);
    form.show();
    // The layout settles only once the window is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Different minimum and maximum sizes mean the window can be resized.
    QVERIFY(form.minimumSize() != form.maximumSize());
    // Distance from the window's bottom edge to a control's top, which stays the same for controls
    // that keep their place below the list.
    const auto fromBottom = [&](const QWidget* control) {
        return form.height() - control->mapTo(&form, QPoint(0, 0)).y();
    };
    const int listHeight = ui.ListView1->height();
    const QSize lines = ui.Text1->size();
    const int start = fromBottom(ui.PushButton2);
    // From the size it took: with the fonts a system has, it may need more
    // than was asked.
    form.resize(form.size() + QSize(200, 200));
    // QTRY_COMPARE waits, since the layout may apply the new size only after further events.
    QTRY_COMPARE(ui.ListView1->height(), listHeight + 200);
    QCOMPARE(ui.Text1->height(), lines.height());
    // The text box widens with the window but keeps its height.
    QCOMPARE(ui.Text1->width(), lines.width() + 200);
    QCOMPARE(fromBottom(ui.PushButton2), start);
    QCOMPARE(ui.ListView1->toolTip(),
             QStringLiteral("Drag and drop files here. Double-click item to remove it. Move | line "
                            "to right and out of window to reveal full names."));
    // Tab order as the window is drawn: the inputs, the list, then the
    // buttons, "Start Inserting" last.
    const QStringList named{"ListView1", "Combo1", "Text1", "Text2", "Text3"};
    // Walks the focus chain once round from Text1, keeping the first visit of each named control
    // and of every button.
    QStringList names;
    QWidget* w = ui.Text1;
    do {
        const QString name = w->objectName();
        if ((named.contains(name) || name.startsWith(QLatin1String("PushButton"))) &&
            !names.contains(name))
            names << name;
        w = w->nextInFocusChain();
    } while (w != ui.Text1);
    QCOMPARE(names, (QStringList{"Text1", "Combo1", "Text2", "Text3", "PushButton7", "ListView1",
                                 "PushButton1", "PushButton3", "PushButton4", "PushButton5",
                                 "PushButton6", "PushButton8", "PushButton2"}));
}

void TestWindow::escapedFailureIsReported_data() {
    QTest::addColumn<QString>("control"); // the window itself when empty
    QTest::addColumn<bool>("viewport");
    QTest::addColumn<bool>("standard"); // a standard exception, else a failure
    QTest::addColumn<QString>("report");
    // Each row expects exactly one report, naming the control the event was sent to and the
    // exception's text.
    QTest::newRow("list") << "ListView1" << true << false
                          << lw::report::ErrorReportText(
                                 QStringLiteral("File not found"),
                                 QStringLiteral("in Weftline2021/08/31.Form1.ListView1 "), 0);
    QTest::newRow("text box") << "Text1" << true << true
                              << lw::report::ErrorReportText(
                                     QStringLiteral("bad thing"),
                                     QStringLiteral("in Weftline2021/08/31.Form1.Text1 "), 0);
    // An empty control name sends the event to the window itself, reported under Form.
    QTest::newRow("window") << "" << false << false
                            << lw::report::ErrorReportText(
                                   QStringLiteral("File not found"),
                                   QStringLiteral("in Weftline2021/08/31.Form1.Form "), 0);
}

void TestWindow::escapedFailureIsReported() {
    QFETCH(QString, control);
    QFETCH(bool, viewport);
    QFETCH(bool, standard);
    QFETCH(QString, report);
    lw::app::Form1& form = fx_->start();
    QWidget* receiver = &form;
    if (!control.isEmpty())
        receiver = form.findChild<QWidget*>(control);
    // The list and the text box take their events on their viewports, the widgets inside the
    // scroll areas.
    if (viewport)
        receiver = static_cast<QAbstractScrollArea*>(receiver)->viewport();
    // On the stack, outliving the single event sent below.
    FailingHandler failing(standard);
    receiver->installEventFilter(&failing);
    QEvent event(QEvent::User);
    // Sent synchronously; the report list afterwards shows the escaped exception became exactly
    // one report.
    QCoreApplication::sendEvent(receiver, &event);
    QCOMPARE(fx_->dialogs.reports, QStringList{report});
    // The window goes on.
    fx_->ui().PushButton6->click();
    // A later click still shows its hint, so the window survived the exception.
    QCOMPARE(fx_->dialogs.messages.size(), 1);
}

// The program's own application object, so that a failure that escapes a
// handler takes the program's road to the report.
void TestWindow::aboutOnF1_data() {
    QTest::addColumn<QString>("address");
    // A null and a non-empty address; the about box's link must be whichever one the environment
    // gave.
    QTest::newRow("no home page") << QString();
    QTest::newRow("a home page") << QStringLiteral("https://lineweft.test/");
}

void TestWindow::aboutOnF1() {
    QFETCH(QString, address);
    fx_->homePage = address;
    lw::app::Form1& form = fx_->start();
    form.show();
    // F1 goes through the active window's key handling, so the window is shown and activated
    // first.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Pressed inside Text1: the shortcut works from a text box too.
    QTest::keyClick(fx_->ui().Text1, Qt::Key_F1);
    QCOMPARE(fx_->dialogs.abouts,
             QStringList{QStringLiteral("Lineweft " LINEWEFT_VERSION
                                        "\n\nInserts lines of text into many text files at "
                                        "once.\n\nCopyright (c) 2026 The Lineweft developers\n"
                                        "Released under the MIT License.")});
    // The link passed to about() is the environment's home page, a null one included.
    QCOMPARE(fx_->dialogs.aboutLinks, QStringList{address});
}

// A file is listed as it is, a folder as a drop adds it; what is not there
// is named, and the rest is still added.
void TestWindow::pathsGivenAtStart() {
    WriteBytes(fx_->path(QStringLiteral("given/one.txt")), "1");
    WriteBytes(fx_->path(QStringLiteral("given/tree/two.txt")), "2");
    WriteBytes(fx_->path(QStringLiteral("given/tree/sub/three.md")), "3");
    lw::app::Form1& form = fx_->start();
    // Cleared so the not-found message is the only one left.
    fx_->dialogs.messages.clear();
    // A missing path between two present ones does not stop the third from being added.
    form.addStartPaths({fx_->path(QStringLiteral("given/one.txt")),
                        fx_->path(QStringLiteral("given/none.txt")),
                        fx_->path(QStringLiteral("given/tree"))});
    // Rows hold native paths, so the expected ones are converted the same way.
    const auto native = [&](const char* relative) {
        return QDir::toNativeSeparators(fx_->path(QLatin1String(relative)));
    };
    QCOMPARE(WindowFixture::rows(fx_->ui().ListView1),
             (QStringList{native("given/one.txt"), native("given/tree/two.txt"),
                          native("given/tree/sub/three.md")}));
    // The message lists the missing paths after a heading and two carriage returns.
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Not found, so not added:\r\r") +
                                                native("given/none.txt")});
}

// "Preview Changes" shows the selected file's insertions in context with
// their line numbers, from the inputs as they stand; "Preview Whole Run"
// says that nothing was written. Neither writes a file.
void TestWindow::previewFromTheListsMenu() {
    const QString a = fx_->path(QStringLiteral("src/a.txt"));
    WriteBytes(a, "one\r\ntwo needle\r\nthree\r\nfour\r\nfive\r\nsix");
    WriteBytes(fx_->path(QStringLiteral("src/b.txt")), "none here");
    QDir(fx_->root.path()).mkpath(QStringLiteral("out"));
    lw::app::Form1& form = fx_->start();
    Controls& ui = fx_->ui();
    // The list is emptied first so it holds exactly these two files.
    lw::filelist::ClearRows(ui.ListView1);
    lw::filelist::AddRow(ui.ListView1, a);
    lw::filelist::AddRow(ui.ListView1, fx_->path(QStringLiteral("src/b.txt")));
    lw::filelist::SelectRow(ui.ListView1, 1);
    ui.Combo1->setCurrentIndex(0);
    // The [newline] marker splits the inserted text into two lines.
    ui.Text1->setPlainText(QStringLiteral("Line 1[newline]Line 2"));
    // Upper-case NEEDLE still matches "needle", since no match option is set.
    ui.Text2->setPlainText(QStringLiteral("NEEDLE"));
    ui.Text3->setText(fx_->path(QStringLiteral("out")));
    fx_->dialogs.messages.clear();
    // One press of Next, so the dialog collects two previews: a.txt and the file after it.
    fx_->dialogs.previewNexts = 1;

    form.previewChanges();
    QCOMPARE(fx_->dialogs.previews.size(), 2);
    const lw::app::FilePreview& preview = fx_->dialogs.previews.front();
    QCOMPARE(preview.file, a);
    QCOMPARE(preview.heading,
             QStringLiteral("Mode: after each X; X anywhere, in any letter case.\n"
                            "Changed: %1 -> %2 (1 insertion, UTF-8, CR LF)")
                 .arg(QDir::toNativeSeparators(a),
                      QDir::toNativeSeparators(fx_->path(QStringLiteral("out/a.txt")))));
    QCOMPARE(preview.text, QStringLiteral("     1      1   one\n"
                                          "     2      2   two needle\n"
                                          "            3 + Line 1\n"
                                          "            4 + Line 2\n"
                                          "     3      5   three\n"
                                          "     4      6   four\n"
                                          "     5      7   five"));
    // b.txt has no X, so its preview has no text.
    QVERIFY(fx_->dialogs.previews.back().text.isEmpty());

    form.previewWholeRun();
    QCOMPARE(fx_->dialogs.messages,
             QStringList{QStringLiteral("Preview of the whole run: nothing was written.")});
    // Neither preview wrote anything to the output folder.
    QVERIFY(QDir(fx_->path(QStringLiteral("out"))).isEmpty());
}

void TestWindow::scanningCaption_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("files");
    QTest::addColumn<QString>("caption");
    // The count is grouped by the locale passed in, not the system's.
    QTest::newRow("English") << QLocale(QLocale::English) << qint64(12345)
                             << QStringLiteral("Scanning: 12,345 files");
    QTest::newRow("German") << QLocale(QLocale::German) << qint64(1234567)
                            << QStringLiteral("Scanning: 1.234.567 files");
    // Zero still gives the full caption.
    QTest::newRow("none yet") << QLocale(QLocale::English) << qint64(0)
                              << QStringLiteral("Scanning: 0 files");
}

void TestWindow::scanningCaption() {
    QFETCH(QLocale, locale);
    QFETCH(qint64, files);
    QFETCH(QString, caption);
    QCOMPARE(lw::app::ScanningCaption(files, locale), caption);
}

// "Add All File(s) In Folder" lists what a walk on the window's own thread
// lists, in its order, and reports a name it could not list once it is done.
// Meanwhile the window is busy and its bar counts, and the list, a run and a
// second scan all wait.
void TestWindow::addAllScansOnAWorker() {
    const QString tree = makeTree();
    // A name that is not valid UTF-8 is reported and left out; Windows names
    // are UTF-16, and none is made of such bytes.
#ifdef Q_OS_UNIX
    const bool oddName = true;
    const QByteArray odd = QFile::encodeName(fx_->path(QStringLiteral("tree/sub/odd"))) + "\xFF";
    // Created through open() on the raw bytes, since Qt's file classes take a QString.
    const int fd = ::open(odd.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
#else
    const bool oddName = false;
#endif
    // The row already in the list comes first; the scan appends after it.
    QStringList expected{QStringLiteral("kept.txt")};
    // The expected rows come from the same walk run on this thread with pattern *.
    lw::folders::CollectFilesInFolderTree(tree, QStringLiteral("*"),
                                          [&](const QString& path) { expected << path; });
    // kept.txt plus the five tree files: the walk leaves the odd name out.
    QCOMPARE(expected.size(), 6);
    lw::app::Form1& form = fx_->start();
    Controls& ui = fx_->ui();
    lw::filelist::AddRow(ui.ListView1, QStringLiteral("kept.txt"));
    fx_->dialogs.messages.clear();
    // The answers PushButton3 will take: pattern * and then the folder.
    fx_->dialogs.inputAnswers.enqueue(QStringLiteral("*"));
    fx_->dialogs.folderAnswers.enqueue(tree);
    bool scanning = false;
    bool busy = false;
    QString caption;
    QStringList rowsDuring;
    // Clicks for a second scan, for the list and for a run, made while the worker waits, must
    // leave the list as it was.
    atFirstScanCount([&] {
        scanning = form.isScanning();
        busy = form.isBusy();
        caption = ui.ProgressBar1->text();
        ui.PushButton3->click();
        ui.PushButton4->click();
        ui.PushButton2->click();
        rowsDuring = WindowFixture::rows(ui.ListView1);
    });
    // The checks follow straight after this click, so the scan and the clicks made during it have
    // all finished by the time it returns.
    ui.PushButton3->click();

    QVERIFY(scanning);
    QVERIFY(busy);
    QVERIFY2(caption.startsWith(QStringLiteral("Scanning: ")) && caption.endsWith(" files"),
             qPrintable(caption));
    QCOMPARE(rowsDuring, QStringList{QStringLiteral("kept.txt")});
    // Only one prompt: the second scan's click asked nothing.
    QCOMPARE(fx_->dialogs.inputPrompts.size(), 1);
    // Nothing is said when a scan succeeds.
    QCOMPARE(fx_->dialogs.messages, QStringList());
    QCOMPARE(WindowFixture::rows(ui.ListView1), expected);
    QCOMPARE(ui.ProgressBar1->text(), QStringLiteral("Progress Bar"));
    QVERIFY(!form.isScanning());
    QVERIFY(!form.isBusy());
    // The busy pointer is gone once the scan ends.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // One report on Unix, for the odd name; none elsewhere.
    QCOMPARE(fx_->dialogs.reports.size(), oddName ? 1 : 0);
    if (!oddName)
        return;
    const QString report = fx_->dialogs.reports[0];
    // The report names the bad file, with its byte written as the text \xFF, and PushButton3's
    // handler.
    QVERIFY2(report.startsWith(QDir::toNativeSeparators(fx_->path("tree/sub/odd\\xFF: The name is "
                                                                  "not valid UTF-8"))) &&
                 report.contains(QStringLiteral("PushButton3_Click at line 132")),
             qPrintable(report));
}

// Escape, or the window closing, ends a scan of Add All or of a drop: the
// list keeps what it had, nothing is asked or reported, and the bar and the
// pointer are idle again.
void TestWindow::scanEndedEarly_data() {
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("close");
    QTest::newRow("Add All, Escape") << false << false;
    QTest::newRow("Add All, window closed") << false << true;
    QTest::newRow("drop, Escape") << true << false;
}

void TestWindow::scanEndedEarly() {
    QFETCH(bool, drop);
    QFETCH(bool, close);
    const QString tree = makeTree();
    lw::app::Form1& form = fx_->start();
    Controls& ui = fx_->ui();
    lw::filelist::AddRow(ui.ListView1, QStringLiteral("kept.txt"));
    fx_->dialogs.messages.clear();
    // Escape goes to the list, or the window closes, once the worker has counted its first file.
    atFirstScanCount([&] {
        if (close)
            form.close();
        else
            QTest::keyClick(ui.ListView1, Qt::Key_Escape);
    });
    if (drop) {
        QMimeData data;
        // kept-too.txt does not exist; with the scan ended it is neither added nor named.
        data.setUrls({QUrl::fromLocalFile(fx_->path(QStringLiteral("kept-too.txt"))),
                      QUrl::fromLocalFile(tree)});
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drop handler is called directly with a built event instead of a simulated drag.
        form.ListView1_OLEDragDrop(&event);
    } else {
        fx_->dialogs.inputAnswers.enqueue(QStringLiteral("*"));
        fx_->dialogs.folderAnswers.enqueue(tree);
        ui.PushButton3->click();
    }

    // Nothing from the ended scan reaches the list, not even files already found.
    QCOMPARE(WindowFixture::rows(ui.ListView1), QStringList{QStringLiteral("kept.txt")});
    // Escape leaves the window open; only the close row is closing.
    QCOMPARE(form.isClosing(), close);
    QCOMPARE(fx_->dialogs.questions, QStringList());
    QCOMPARE(fx_->dialogs.messages, QStringList());
    QCOMPARE(fx_->dialogs.reports, QStringList());
    QCOMPARE(ui.ProgressBar1->text(), QStringLiteral("Progress Bar"));
    QVERIFY(!form.isScanning());
    QVERIFY(!form.isBusy());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Escape inside one big file: the window answers while the file is worked
// on, and the run holds while the question is open. Yes stops the run within
// a second, leaving nothing behind; No lets it go on to the end.
void TestWindow::escapeWithinABigFile_data() {
    QTest::addColumn<bool>("stop");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestWindow::escapeWithinABigFile() {
    QFETCH(bool, stop);
    const QString big = fx_->path(QStringLiteral("src/big.txt"));
    QDir(fx_->root.path()).mkpath(QStringLiteral("src"));
    QDir(fx_->root.path()).mkpath(QStringLiteral("out"));
    {
        // Text where a binary file would show itself, then space that takes
        // no room on the disk and reads as NUL bytes.
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 8192 lines of 15 bytes give 122,880 bytes of text at the start.
        for (int i = 0; i < 8192; ++i)
            file.write("a line of text\n");
        // 2 GiB for the row that stops, far more than the run gets through before Escape; 64 MiB
        // for the row that runs to the end.
        QVERIFY(file.resize(stop ? qint64(2) << 30 : qint64(64) << 20));
    }
    fx_->start();
    Controls& ui = fx_->ui();
    lw::filelist::ClearRows(ui.ListView1);
    lw::filelist::AddRow(ui.ListView1, big);
    ui.Combo1->setCurrentIndex(0);
    ui.Text1->setPlainText(QStringLiteral("new"));
    ui.Text2->setPlainText(QStringLiteral("needle"));
    ui.Text3->setText(fx_->path(QStringLiteral("out")));
    fx_->dialogs.messages.clear();
    // The answer to the stop question.
    fx_->dialogs.yesNoAnswers.enqueue(stop);
    QElapsedTimer sinceAnswer;
    int valueAsked = -1;
    int valueAnswered = -1;
    fx_->dialogs.onQuestion = [&](const QString&) {
        // The window goes on with its events while the question is open;
        // the run does not.
        // What the run told before it was held reaches the bar first.
        const auto spin = [](int ms) {
            QElapsedTimer open;
            open.start();
            while (open.elapsed() < ms)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        };
        // The two readings, 400 ms in and 300 ms later, must match, showing the run sends no
        // progress while the question is open.
        spin(400);
        valueAsked = ui.ProgressBar1->value();
        spin(300);
        valueAnswered = ui.ProgressBar1->value();
        QVERIFY(fx_->dialogs.messages.isEmpty());
        // Timing starts as the question returns its answer, for the one-second check below.
        sinceAnswer.start();
    };
    qint64 messageAfter = -1;
    // Records how long after the answer the closing message came.
    fx_->dialogs.onMessage = [&](const QString&) { messageAfter = sinceAnswer.elapsed(); };
    // The bar moves within the file: the window is answering, and Escape
    // comes while the file is worked on.
    bool escaped = false;
    // The first positive bar value shows the window is handling events mid-file; Escape is then
    // queued on the list rather than sent from inside the signal.
    connect(ui.ProgressBar1, &QProgressBar::valueChanged, this, [&](int value) {
        if (value > 0 && !escaped) {
            escaped = true;
            QTimer::singleShot(0, ui.ListView1,
                               [&] { QTest::keyClick(ui.ListView1, Qt::Key_Escape); });
        }
    });
    // The run happens within this click, which returns after the closing message.
    ui.PushButton2->click();
    QVERIFY(escaped);
    QCOMPARE(fx_->dialogs.questions,
             QStringList{QStringLiteral("Stop now? The file being written is left as it was.")});
    QCOMPARE(valueAnswered, valueAsked);
    QCOMPARE(fx_->dialogs.reports, QStringList());
    QVERIFY(!fx_->form->isRunning());
    QVERIFY(!fx_->form->isBusy());
    const QStringList written =
        QDir(fx_->path(QStringLiteral("out")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!stop) {
        QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
        QCOMPARE(written, QStringList{QStringLiteral("big.txt")});
        return;
    }
    // Zero of one file: the big file was abandoned, not counted.
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Stopped after 0 of 1 file.")});
    // The stop message came less than a second after the answer.
    QVERIFY2(messageAfter >= 0 && messageAfter < 1000, qPrintable(QString::number(messageAfter)));
    QVERIFY2(fx_->dialogs.details.value(0).endsWith(
                 QStringLiteral("Run stopped; left as it was: %1 -> %2")
                     .arg(QDir::toNativeSeparators(big),
                          QDir::toNativeSeparators(fx_->path(QStringLiteral("out/big.txt"))))),
             qPrintable(fx_->dialogs.details.value(0)));
    // Nothing is left in the output folder after stopping.
    QCOMPARE(written, QStringList());
}

// The list menu's choices are kept in the settings store and apply to the
// next run: the lines go in once, below a "#!" line.
void TestWindow::onlyWhereMissingFromTheMenu() {
    lw::app::Form1& first = fx_->start();
    // Off on a fresh store.
    QVERIFY(!first.onlyWhereMissing());
    first.setOnlyWhereMissing(true);
    first.setAboveEverything(true);
    // Each setter stores its choice at once, as "1".
    QCOMPARE(WindowFixture::stored(QStringLiteral("Only Where Missing")).toString(),
             QStringLiteral("1"));
    QCOMPARE(WindowFixture::stored(QStringLiteral("Above Everything")).toString(),
             QStringLiteral("1"));
    // Both come back after a restart.
    lw::app::Form1& form = fx_->start();
    QVERIFY(form.onlyWhereMissing());
    QVERIFY(form.aboveEverything());
    // Above Everything is turned off for the run, leaving only Only Where Missing on.
    form.setAboveEverything(false);

    auto& ui = fx_->ui();
    auto& dialogs = fx_->dialogs;
    const QString src = fx_->path(QStringLiteral("src/"));
    WriteBytes(src + QStringLiteral("a.sh"), "#!/bin/sh\necho\n");
    lw::filelist::AddRow(ui.ListView1, src + QStringLiteral("a.sh"));
    // First-line mode, with the output folder the source's own, so the file is changed in place.
    ui.Combo1->setCurrentIndex(int(lw::engine::InsertionMode::FirstLine));
    ui.Text1->setPlainText(QStringLiteral("# Licence: MIT"));
    ui.Text3->setText(src);
    dialogs.messages.clear();
    // The first Done message offers a choice; false leaves it unpressed, and the second run finds
    // the queue empty, which answers false too.
    dialogs.choiceAnswers << false;
    ui.PushButton2->click();
    QCOMPARE(ReadBytes(src + QStringLiteral("a.sh")),
             QByteArray("#!/bin/sh\n# Licence: MIT\necho\n"));
    // A second run finds the line already there and leaves the file alone.
    ui.PushButton2->click();
    QCOMPARE(ReadBytes(src + QStringLiteral("a.sh")),
             QByteArray("#!/bin/sh\n# Licence: MIT\necho\n"));
    QCOMPARE(dialogs.messages, (QStringList{QStringLiteral("Done."), QStringLiteral("Done.")}));
    // The second run's details count the file as already there.
    QVERIFY2(dialogs.details.last().startsWith(QStringLiteral(
                 "1 file: 0 changed, 0 copied unchanged, 1 already there, 0 failed")),
             qPrintable(dialogs.details.last()));
}

int main(int argc, char* argv[]) {
    // Built before the test object, so every window the tests make runs under it.
    lw::app::GuardedApplication app(argc, argv);
    // 96 DPI on every screen, so pixel sizes such as the list's column width of 467 do not depend
    // on the machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

// "Undo This Run" in the "Done." box puts the run's files back after a
// question; Ctrl+Z outside the text boxes takes the last run back as well.
// Chooses the entry `text` of the list's context menu, as a click would.
static void ChooseFromListMenu(QWidget* list, const QString& text) {
    // Queued, since the menu opens in its own event loop inside the emitted signal and can be
    // searched only then.
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                // Return on the active action, as a keyboard user would, so the action fires
                // through the menu's own handling.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        // No entry with that text: the menu is closed so the emit can return, then the test fails
        // naming the text.
        menu->close();
        QFAIL(qPrintable(text));
    });
    // Emitting the list's context-menu signal opens its menu as a right-click would.
    Q_EMIT list->customContextMenuRequested(QPoint(4, 4));
}

// The list's menu chooses where results go: beside each listed file, in any
// number of folders, or in the output folder with their sub-folders kept.
void TestWindow::whereResultsGo() {
    fx_->start();
    auto& ui = fx_->ui();
    const QString out = fx_->path(QStringLiteral("out"));
    QDir().mkpath(out);
    // Two files of the same name in different folders.
    WriteBytes(fx_->path(QStringLiteral("tree/x/c.txt")), "x needle\n");
    WriteBytes(fx_->path(QStringLiteral("tree/y/c.txt")), "y needle\n");
    lw::filelist::AddRow(ui.ListView1, fx_->path(QStringLiteral("tree/x/c.txt")));
    lw::filelist::AddRow(ui.ListView1, fx_->path(QStringLiteral("tree/y/c.txt")));
    ui.Combo1->setCurrentIndex(0);
    ui.Text1->setPlainText(QStringLiteral("L"));
    ui.Text2->setPlainText(QStringLiteral("needle"));
    ui.Text3->setText(out);

    ChooseFromListMenu(ui.ListView1, QStringLiteral("Write Each Result Beside Its File"));
    QVERIFY(fx_->form->besideItsFile());
    // While results go beside each file, the output box shows a fixed text and is read-only.
    QCOMPARE(ui.Text3->text(), QStringLiteral("Each result beside its file"));
    QVERIFY(ui.Text3->isReadOnly());
    fx_->dialogs.messages.clear();
    ui.PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    // Mode 0 inserts L right after each needle, on the same line.
    QCOMPARE(ReadBytes(fx_->path(QStringLiteral("tree/x/c.txt"))), QByteArray("x needleL\n"));
    QCOMPARE(ReadBytes(fx_->path(QStringLiteral("tree/y/c.txt"))), QByteArray("y needleL\n"));
    // Nothing goes to the output folder in this mode.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // Off again: the folder comes back, and with sub-folders kept the two
    // files of one name both have their results.
    ChooseFromListMenu(ui.ListView1, QStringLiteral("Write Each Result Beside Its File"));
    QCOMPARE(ui.Text3->text(), out);
    // With sub-folders kept, the results land at out/x/c.txt and out/y/c.txt rather than one on
    // top of the other.
    ChooseFromListMenu(ui.ListView1, QStringLiteral("Keep Sub-Folders"));
    QVERIFY(fx_->form->keepSubFolders());
    fx_->dialogs.messages.clear();
    ui.PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    // LL: the first run changed the files in place, so this run inserts again into the changed
    // text.
    QCOMPARE(ReadBytes(out + QStringLiteral("/x/c.txt")), QByteArray("x needleLL\n"));
    QCOMPARE(ReadBytes(out + QStringLiteral("/y/c.txt")), QByteArray("y needleLL\n"));
    // Both are kept in the settings store.
    QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft"));
    QCOMPARE(settings.value(QStringLiteral("Keep Sub-Folders")).toString(), QStringLiteral("1"));
    // Writing beside each file was turned off again, so it is stored as 0.
    QCOMPARE(settings.value(QStringLiteral("Write Beside Its File")).toString(),
             QStringLiteral("0"));
}

void TestWindow::undoThisRunFromDone() {
    fx_->start();
    auto& ui = fx_->ui();
    auto& dialogs = fx_->dialogs;
    const QString src = fx_->path(QStringLiteral("src/"));
    const QString out = fx_->path(QStringLiteral("out/"));
    WriteBytes(src + QStringLiteral("a.txt"), "a needle\n");
    WriteBytes(src + QStringLiteral("b.txt"), "b needle\n");
    // out/a.txt exists before the run, so undoing must restore it; out/b.txt does not, so undoing
    // must remove it.
    WriteBytes(out + QStringLiteral("a.txt"), "old a\n");
    lw::filelist::AddRow(ui.ListView1, src + QStringLiteral("a.txt"));
    lw::filelist::AddRow(ui.ListView1, src + QStringLiteral("b.txt"));
    ui.Combo1->setCurrentIndex(0);
    ui.Text1->setPlainText(QStringLiteral("L"));
    ui.Text2->setPlainText(QStringLiteral("needle"));
    ui.Text3->setText(out);
    dialogs.messages.clear();

    // true presses Undo This Run in the Done box; the yes answers the confirmation that follows.
    dialogs.choiceAnswers << true;
    dialogs.yesNoAnswers << true;
    ui.PushButton2->click();
    QCOMPARE(dialogs.choices, QStringList{QStringLiteral("Undo This Run")});
    QCOMPARE(dialogs.questions,
             QStringList{QStringLiteral("Put back the 2 files this run changed?")});
    QCOMPARE(dialogs.messages,
             (QStringList{QStringLiteral("Done."), QStringLiteral("Run undone.")}));
    QVERIFY2(dialogs.details.last().startsWith(QStringLiteral("2 files: 1 put back, 1 removed")),
             qPrintable(dialogs.details.last()));
    QCOMPARE(ReadBytes(out + QStringLiteral("a.txt")), QByteArray("old a\n"));
    QVERIFY(!QFileInfo::exists(out + QStringLiteral("b.txt")));

    // Kept this time; Ctrl+Z in a text box is the box's own.
    ui.PushButton2->click();
    // With no choice answer queued, the empty queue answers false, so this run's results stay.
    QCOMPARE(ReadBytes(out + QStringLiteral("a.txt")), QByteArray("a needleL\n"));
    dialogs.questions.clear();
    dialogs.yesNoAnswers << true;
    // Shortcuts need an active window.
    fx_->form->show();
    QVERIFY(QTest::qWaitForWindowActive(fx_->form.get()));
    ui.Text1->setFocus();
    // Inside the text box Ctrl+Z is the box's own undo and asks nothing.
    QTest::keyClick(ui.Text1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(dialogs.questions, QStringList());
    ui.ListView1->setFocus();
    QTest::keyClick(ui.ListView1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(dialogs.questions,
             QStringList{QStringLiteral("Put back the 2 files this run changed?")});
    QCOMPARE(ReadBytes(out + QStringLiteral("a.txt")), QByteArray("old a\n"));

    // A journal that cannot be kept: the user chooses between a run that
    // cannot be undone and none.
    WriteBytes(fx_->path(QStringLiteral("plain")), "a file, not a folder");
    // The journal folder would lie under a regular file, so it cannot be created.
    lw::journal::SetJournalFolder(fx_->path(QStringLiteral("plain/journal")));
    // Once refusing and once running anyway; neither time is Undo offered afterwards.
    for (const bool runAnyway : {false, true}) {
        dialogs.questions.clear();
        dialogs.choices.clear();
        dialogs.yesNoAnswers << runAnyway;
        ui.PushButton2->click();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY2(
            dialogs.questions[0].startsWith(QStringLiteral("The undo journal cannot be kept (")) &&
                dialogs.questions[0].endsWith(
                    QStringLiteral("). Run all the same? This run cannot be undone.")),
            qPrintable(dialogs.questions[0]));
        // No Undo choice for a run without a journal.
        QCOMPARE(dialogs.choices, QStringList());
        // Refused, out/a.txt keeps the restored old content; run anyway, the insertion is back.
        QCOMPARE(ReadBytes(out + QStringLiteral("a.txt")),
                 runAnyway ? QByteArray("a needleL\n") : QByteArray("old a\n"));
    }
    QCOMPARE(dialogs.reports, QStringList());
}

#include "tst_window.moc"
