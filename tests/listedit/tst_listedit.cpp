/*
 * Drives the window's file list with made-up events and checks the rows that result, through a
 * WindowFixture made afresh for each test with its settings cleared. Mouse events go straight to
 * the list's viewport at the centre of a row counted from 1, so a press, moves and a release act
 * as a drag would. Drops go to the enter event, or straight to the drop handler. Removing is tried
 * by key, double-click and the Clear List button, also from inside a run. The last tests check how
 * a path is shown, with control characters made visible, while the row keeps the path itself.
 */
#include "TestFiles.h"
#include "WindowFixture.h"
#include "filelist/FileList.h"

#include <QImage>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

// Drag and drop onto the list, removing and clearing rows, and moving a row by
// dragging it.
class TestListEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void dragOverRefusesAnythingButFiles();
    void drop_data();
    void drop();
    void moveRow_data();
    void moveRow();
    void dragPointer_data();
    void dragPointer();
    void removedMovingRowMovesNothing();
    void removing_data();
    void removing();
    void longPathShown();
    void shownText_data();
    void shownText();

private:
    QTreeWidget* list() { return fx_->ui().ListView1; }
    QWidget* viewport() { return list()->viewport(); }
    // Rows count from 1, as in the list functions, so row 1 is the top item; the point is the
    // centre of its rectangle.
    QPoint rowPoint(int row) {
        return list()->visualItemRect(list()->topLevelItem(row - 1)).center();
    }
    // A move event names no button of its own, while press, release and double-click name the left
    // one. held is what stays down after the event, so a release passes NoButton. Sent straight to
    // the viewport, the events need no real pointer.
    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), viewport()->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &event);
    }
    void fill(const QStringList& rows) {
        for (const QString& row : rows)
            lw::filelist::AddRow(list(), row);
    }
    // A path under drop/ in the fixture's folder, where the drop cases build their files.
    QString tree(const QString& relative) { return fx_->path(QStringLiteral("drop/") + relative); }
    std::unique_ptr<WindowFixture> fx_;
};

void TestListEdit::init() {
    // The old window goes before the new fixture is made.
    fx_.reset();
    fx_ = std::make_unique<WindowFixture>();
    // Cleared before start, so the window starts from no saved settings.
    WindowFixture::clearSettings();
    fx_->start();
    fx_->form->show();
    // Waits until the window is on screen, so row rectangles and the tool tip have real places.
    QVERIFY(QTest::qWaitForWindowExposed(fx_->form.get()));
}

void TestListEdit::dragOverRefusesAnythingButFiles() {
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.com/a.txt"))});
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/etc/hostname"))});
    for (QMimeData* data : {&text, &remote, &files}) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Accepted beforehand, so a handler that merely left the event alone would show as
        // accepting: a refusal has to be made.
        enter.setAccepted(true);
        QCoreApplication::sendEvent(viewport(), &enter);
        // Only the local file is accepted; plain text and a web address are refused.
        QCOMPARE(enter.isAccepted(), data == &files);
    }
    // Qt routes a drop only to the target of a real drag, so the drop goes
    // straight to the handler.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    fx_->form->ListView1_OLEDragDrop(&drop);
    // Dropping text adds no row.
    QCOMPARE(lw::filelist::RowCount(list()), 0);
}

// A dropped file is kept as dropped, even with a doubled slash or a leading "~" or ".". A folder
// gives the files under it, subfolders included, but not one/~b.txt or one/.hidden. Rows follow
// the order dropped, and an empty folder gives none.
void TestListEdit::drop_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("files as dropped") << QStringList{"~x.txt", ".dot", "a//b/c.txt"}
                                      << QStringList{"~x.txt", ".dot", "a//b/c.txt"};
    QTest::newRow("a folder") << QStringList{"one"} << QStringList{"one/a.txt", "one/sub/c.txt"};
    QTest::newRow("two folders") << QStringList{"two", "one"}
                                 << QStringList{"two/z.txt", "one/a.txt", "one/sub/c.txt"};
    QTest::newRow("files and folders")
        << QStringList{"~x.txt", "one", ".dot", "two"}
        << QStringList{"~x.txt", "one/a.txt", "one/sub/c.txt", ".dot", "two/z.txt"};
    QTest::newRow("an empty folder") << QStringList{"empty"} << QStringList{};
}

void TestListEdit::drop() {
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, expected);
    // a/b/c.txt exists under that name, while the drop names it a//b/c.txt.
    for (const char* name : {"~x.txt", ".dot", "a/b/c.txt", "one/a.txt", "one/~b.txt",
                             "one/.hidden", "one/sub/c.txt", "two/z.txt"})
        WriteBytes(tree(QString::fromLatin1(name)), "x");
    QDir().mkpath(tree(QStringLiteral("empty")));
    QList<QUrl> urls;
    for (const QString& name : dropped)
        urls << QUrl::fromLocalFile(tree(name));
    QMimeData data;
    data.setUrls(urls);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    fx_->form->ListView1_OLEDragDrop(&drop);
    QStringList paths;
    for (const QString& name : expected)
        paths << QDir::toNativeSeparators(tree(name)); // as the window shows it
    // A dropped file keeps its path exactly as dropped.
    QCOMPARE(WindowFixture::rows(list()), paths);
    // The window reports nothing for any of these drops.
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

// Each move over a row swaps the dragged row with it. Down goes 1 to 2 (p2 p1 p3), then 2 to 3 (p2
// p3 p1), while a jump from 1 straight to 4 swaps only p1 and p4. In "same path" the row under the
// pointer has the same text, so nothing moves and the selection stays at 1.
void TestListEdit::moveRow_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("path"); // the row pressed, then the rows moved over
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("selected");
    QTest::newRow("down") << QStringList{"p1", "p2", "p3"} << QList<int>{1, 1, 2, 3}
                          << QStringList{"p2", "p3", "p1"} << 3;
    QTest::newRow("up") << QStringList{"p1", "p2", "p3"} << QList<int>{3, 2, 1}
                        << QStringList{"p3", "p1", "p2"} << 1;
    QTest::newRow("jump") << QStringList{"p1", "p2", "p3", "p4"} << QList<int>{1, 1, 4}
                          << QStringList{"p4", "p2", "p3", "p1"} << 4;
    QTest::newRow("same path") << QStringList{"p1", "p1", "p2"} << QList<int>{1, 2}
                               << QStringList{"p1", "p1", "p2"} << 1;
}

void TestListEdit::moveRow() {
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, path);
    QFETCH(QStringList, expected);
    QFETCH(int, selected);
    fill(rows);
    mouse(QEvent::MouseButtonPress, rowPoint(path[0]), Qt::LeftButton);
    for (int row : path.mid(1))
        mouse(QEvent::MouseMove, rowPoint(row), Qt::LeftButton);
    // Released with no button held, at the last row of the path.
    mouse(QEvent::MouseButtonRelease, rowPoint(path.back()), Qt::NoButton);
    QCOMPARE(WindowFixture::rows(list()), expected);
    // The selection follows the moved row.
    QCOMPARE(lw::filelist::SelectedIndex(list()), selected);
    // Moving without a pressed button changes nothing.
    mouse(QEvent::MouseMove, rowPoint(1), Qt::NoButton);
    QCOMPARE(WindowFixture::rows(list()), expected);
}

void TestListEdit::dragPointer_data() {
    QTest::addColumn<bool>("picture"); // "drag.ico" beside the program
    QTest::newRow("without drag.ico") << false;
    QTest::newRow("with drag.ico") << true;
}

void TestListEdit::dragPointer() {
    QFETCH(bool, picture);
    if (picture) {
        // A plain 32 by 32 picture, saved as drag.ico in the program's folder.
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(fx_->programFolder() + QStringLiteral("/drag.ico"), "ICO"));
    }
    fill({QStringLiteral("p1"), QStringLiteral("p2")});
    // Without its picture the row still moves, under the usual pointer.
    mouse(QEvent::MouseButtonPress, rowPoint(1), Qt::LeftButton);
    // On press the pointer is a picture only where drag.ico exists.
    QCOMPARE(viewport()->cursor().shape() == Qt::BitmapCursor, picture);
    mouse(QEvent::MouseMove, rowPoint(2), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, rowPoint(2), Qt::NoButton);
    QCOMPARE(WindowFixture::rows(list()), (QStringList{"p2", "p1"}));
    // After the release the pointer is the arrow again, in either case.
    QCOMPARE(viewport()->cursor().shape(), Qt::ArrowCursor);
}

void TestListEdit::removedMovingRowMovesNothing() {
    fill({QStringLiteral("p1"), QStringLiteral("p2")});
    // A press and release on p1, which is then removed and p3 added, leaving p2 and p3.
    mouse(QEvent::MouseButtonPress, rowPoint(1), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, rowPoint(1), Qt::NoButton);
    lw::filelist::RemoveRow(list(), 1);
    fill({QStringLiteral("p3")});
    // Forty pixels below row 2 lies no row, so the moves that follow have nothing to drag.
    QPoint below = rowPoint(2);
    below.ry() += 40;
    mouse(QEvent::MouseButtonPress, below, Qt::LeftButton);
    mouse(QEvent::MouseMove, rowPoint(1), Qt::LeftButton);
    mouse(QEvent::MouseMove, rowPoint(2), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, rowPoint(2), Qt::NoButton);
    QCOMPARE(WindowFixture::rows(list()), (QStringList{"p2", "p3"}));
}

void TestListEdit::removing_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");    // 0: no current row
    QTest::addColumn<QString>("action"); // a key, "double-click" or "Clear List"
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QStringList>("expected");
    const QStringList three{"p1", "p2", "p3"};
    // Del and Shift+Del both remove the current row; any other key removes nothing.
    QTest::newRow("Delete") << three << 2 << "Del" << false << QStringList{"p1", "p3"};
    QTest::newRow("Delete with Shift")
        << three << 2 << "Shift+Del" << false << QStringList{"p1", "p3"};
    QTest::newRow("another key") << three << 1 << "A" << false << three;
    // A double-click removes the row clicked, the last row too.
    QTest::newRow("double-click") << three << 1 << "double-click" << false
                                  << QStringList{"p2", "p3"};
    QTest::newRow("double-click, last row")
        << three << 3 << "double-click" << false << QStringList{"p1", "p2"};
    QTest::newRow("Clear List") << three << 1 << "Clear List" << false << QStringList{};
    // Without a current row, or on an empty list, Del does nothing.
    QTest::newRow("Delete, no current row") << three << 0 << "Del" << false << three;
    QTest::newRow("Delete, empty list") << QStringList{} << 0 << "Del" << false << QStringList{};
    // A run under way refuses every removing action.
    QTest::newRow("Delete while busy") << three << 1 << "Ctrl+Del" << true << three;
    QTest::newRow("double-click while busy") << three << 1 << "double-click" << true << three;
    QTest::newRow("Clear List while busy") << three << 1 << "Clear List" << true << three;
}

void TestListEdit::removing() {
    QFETCH(QStringList, rows);
    QFETCH(int, current);
    QFETCH(QString, action);
    QFETCH(bool, busy);
    QFETCH(QStringList, expected);
    fill(rows);
    // Row numbers count from 1; 0 leaves no current row.
    if (current)
        lw::filelist::SelectRow(list(), current);
    const auto act = [&] {
        if (action == QLatin1String("double-click")) {
            // Double-clicks the current row.
            mouse(QEvent::MouseButtonDblClick, rowPoint(current), Qt::LeftButton);
        } else if (action == QLatin1String("Clear List")) {
            // PushButton4 is the Clear List button.
            fx_->ui().PushButton4->click();
        } else {
            // The action text is read as a key sequence, and its first key, with modifiers, is
            // pressed on the list.
            const QKeyCombination key = QKeySequence::fromString(action)[0];
            QTest::keyClick(list(), key.key(), key.keyboardModifiers());
        }
    };
    // Outside a run the action applies at once, and nothing is reported.
    if (!busy) {
        act();
        QCOMPARE(WindowFixture::rows(list()), expected);
        QCOMPARE(fx_->dialogs.reports, QStringList());
        return;
    }
    // On the window's thread while the run's first file is begun.
    bool acted = false;
    // The hook is called off the window's thread, and the blocking queued call waits until act has
    // run there. acted keeps it to the first file.
    fx_->runFileBegun = [&](int) {
        if (!acted)
            QMetaObject::invokeMethod(fx_->form.get(), act, Qt::BlockingQueuedConnection);
        acted = true;
    };
    // Sets the form up and starts a run into the test's folder. acted is checked right after the
    // click, so the run has reached its first file by then.
    fx_->ui().Combo1->setCurrentIndex(2);
    fx_->ui().Text3->setText(QDir::toNativeSeparators(fx_->path(QString())));
    fx_->ui().PushButton2->click();
    QVERIFY(acted);
    QCOMPARE(WindowFixture::rows(list()), expected);
    // Every row was run: the rows name no files, so each one is reported.
    QCOMPARE(fx_->dialogs.reports.size(), expected.size());
    // The run still ends with its usual "Done." message.
    QCOMPARE(fx_->dialogs.messages.last(), QStringLiteral("Done."));
}

void TestListEdit::longPathShown() {
    // Eight long folder names make the path wider than the column, and the name holds markup, a
    // tab and a line feed.
    const QString path = QStringLiteral("/srv/") +
                         QStringLiteral("a long folder name/").repeated(8) +
                         QStringLiteral("<b>tab\there\nbreak</b>.txt");
    const QString shown = QStringLiteral("/srv/") +
                          QStringLiteral("a long folder name/").repeated(8) +
                          QStringLiteral("<b>tab\u2192here\u21B5break</b>.txt");
    fill({path});
    // The row is the path; only the display differs.
    QCOMPARE(lw::filelist::RowText(list(), 1), path);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(list()->itemDelegate());
    QVERIFY(delegate);
    // The delegate shows the tab as an arrow and the line feed as a return sign, leaving the
    // markup as written.
    QCOMPARE(delegate->displayText(path, QLocale()), shown);
    // Cut in the middle, so that the file name stays in view.
    QCOMPARE(list()->textElideMode(), Qt::ElideMiddle);
    // The shown text is wider than the column, so the eliding is really used.
    QVERIFY(QFontMetrics(list()->font()).horizontalAdvance(shown) > list()->columnWidth(0));

    // The whole path as the row's tool tip, its markup as text.
    QHelpEvent help(QEvent::ToolTip, rowPoint(1), viewport()->mapToGlobal(rowPoint(1)));
    QCoreApplication::sendEvent(viewport(), &help);
    // The tip appears through the event loop, hence the waiting check.
    QTRY_VERIFY(QToolTip::isVisible());
    QTextDocument tip;
    // Read back through a QTextDocument, the tip's plain text equals the shown path with its tags
    // still there, so the path's markup was never applied.
    tip.setHtml(QToolTip::text());
    QCOMPARE(tip.toPlainText(), shown);
    QToolTip::hideText();
}

// Tab, line feed and carriage return become arrows. Other C0 characters become their control
// pictures, 0x01 giving U+2401 and 0x1F giving U+241F. DEL becomes U+2421, and C1 characters the
// replacement character. The line and paragraph separators become ↲ and ¶, while a no-break space
// and other printable text stay.
void TestListEdit::shownText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("a b~ü.txt") << QStringLiteral("a b~ü.txt");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\u2192b");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("a\u21B5b");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("a\u2190b");
    QTest::newRow("other C0") << QStringLiteral("a\x01\x1F") << QStringLiteral("a\u2401\u241F");
    QTest::newRow("DEL") << QStringLiteral("a\x7F") << QStringLiteral("a\u2421");
    QTest::newRow("C1") << QStringLiteral("a\u0085") << QStringLiteral("a\uFFFD");
    QTest::newRow("separators") << QStringLiteral("a\u2028b\u2029")
                                << QStringLiteral("a\u21B2b\u00B6");
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b");
}

void TestListEdit::shownText() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(lw::filelist::ShownText(name), shown);
}

QTEST_MAIN(TestListEdit)
#include "tst_listedit.moc"
