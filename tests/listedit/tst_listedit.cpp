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
    void dragPointer();
    void removing();
    void removingRefusedWhileBusy();
    void longPathShown();

private:
    QTreeWidget* list() { return fx_->ui().ListView1; }
    QWidget* viewport() { return list()->viewport(); }
    QPoint rowPoint(int row) {
        return list()->visualItemRect(list()->topLevelItem(row - 1)).center();
    }
    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), viewport()->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &event);
    }
    void fill(const QStringList& rows) {
        for (const QString& row : rows)
            FileList::AddRow(list(), row);
    }
    QString tree(const QString& relative) { return fx_->path(QStringLiteral("drop/") + relative); }
    std::unique_ptr<WindowFixture> fx_;
};

void TestListEdit::init() {
    fx_.reset();
    fx_ = std::make_unique<WindowFixture>();
    WindowFixture::clearSettings();
    fx_->start();
    fx_->form->show();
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
        enter.setAccepted(true);
        QCoreApplication::sendEvent(viewport(), &enter);
        QCOMPARE(enter.isAccepted(), data == &files);
    }
    // Qt routes a drop only to the target of a real drag, so the drop goes
    // straight to the handler.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    fx_->form->ListView1_OLEDragDrop(&drop);
    QCOMPARE(FileList::RowCount(list()), 0);
}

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
        paths << tree(name);
    // A dropped file keeps its path exactly as dropped.
    QCOMPARE(WindowFixture::rows(list()), paths);
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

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
    mouse(QEvent::MouseButtonRelease, rowPoint(path.back()), Qt::NoButton);
    QCOMPARE(WindowFixture::rows(list()), expected);
    QCOMPARE(FileList::SelectedIndex(list()), selected);
    // Moving without a pressed button changes nothing.
    mouse(QEvent::MouseMove, rowPoint(1), Qt::NoButton);
    QCOMPARE(WindowFixture::rows(list()), expected);
}

void TestListEdit::dragPointer() {
    fill({QStringLiteral("p1"), QStringLiteral("p2")});
    // Without "drag.ico" the row still moves under the usual pointer.
    mouse(QEvent::MouseButtonPress, rowPoint(1), Qt::LeftButton);
    QVERIFY(viewport()->cursor().shape() != Qt::BitmapCursor);
    mouse(QEvent::MouseMove, rowPoint(2), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, rowPoint(2), Qt::NoButton);
    QCOMPARE(WindowFixture::rows(list()), (QStringList{"p2", "p1"}));
    QCOMPARE(viewport()->cursor().shape(), Qt::ArrowCursor);

    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(fx_->programFolder() + QStringLiteral("/drag.ico"), "ICO"));
    mouse(QEvent::MouseButtonPress, rowPoint(2), Qt::LeftButton);
    QCOMPARE(viewport()->cursor().shape(), Qt::BitmapCursor);
    mouse(QEvent::MouseButtonRelease, rowPoint(2), Qt::NoButton);
    QCOMPARE(viewport()->cursor().shape(), Qt::ArrowCursor);

    // A moving row that was removed meanwhile moves nothing.
    mouse(QEvent::MouseButtonPress, rowPoint(1), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, rowPoint(1), Qt::NoButton);
    FileList::RemoveRow(list(), 1);
    fill({QStringLiteral("p3")});
    QPoint below = rowPoint(2);
    below.ry() += 40;
    mouse(QEvent::MouseButtonPress, below, Qt::LeftButton);
    mouse(QEvent::MouseMove, rowPoint(1), Qt::LeftButton);
    mouse(QEvent::MouseMove, rowPoint(2), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, rowPoint(2), Qt::NoButton);
    QCOMPARE(WindowFixture::rows(list()), (QStringList{"p1", "p3"}));
}

void TestListEdit::removing() {
    fill({QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")});
    FileList::SelectRow(list(), 2);
    QTest::keyClick(list(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(WindowFixture::rows(list()), (QStringList{"p1", "p3"}));
    FileList::SelectRow(list(), 1);
    QTest::keyClick(list(), Qt::Key_A);
    QCOMPARE(FileList::RowCount(list()), 2);
    mouse(QEvent::MouseButtonDblClick, rowPoint(1), Qt::LeftButton);
    QCOMPARE(WindowFixture::rows(list()), (QStringList{"p3"}));
    fill({QStringLiteral("p4")});
    fx_->ui().PushButton4->click();
    QCOMPARE(FileList::RowCount(list()), 0);
    // Delete on an empty list does nothing.
    QTest::keyClick(list(), Qt::Key_Delete);
    QCOMPARE(fx_->dialogs.reports, QStringList());
}

void TestListEdit::removingRefusedWhileBusy() {
    fill({QStringLiteral("p1"), QStringLiteral("p2")});
    FileList::SelectRow(list(), 1);
    fx_->form->setWindowPointer(Form1::WindowPointer::Hourglass);
    QTest::keyClick(list(), Qt::Key_Delete, Qt::ControlModifier);
    mouse(QEvent::MouseButtonDblClick, rowPoint(1), Qt::LeftButton);
    fx_->ui().PushButton4->click();
    QCOMPARE(WindowFixture::rows(list()), (QStringList{"p1", "p2"}));
    fx_->form->setWindowPointer(Form1::WindowPointer::Default);
}

void TestListEdit::longPathShown() {
    const QString path = QStringLiteral("/srv/") +
                         QStringLiteral("a long folder name/").repeated(8) +
                         QStringLiteral("<b>tab\there\nbreak</b>.txt");
    const QString shown = QStringLiteral("/srv/") +
                          QStringLiteral("a long folder name/").repeated(8) +
                          QStringLiteral("<b>tab\u2409here\u240Abreak</b>.txt");
    fill({path});
    // The row is the path; only the display differs.
    QCOMPARE(FileList::RowText(list(), 1), path);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(list()->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->displayText(path, QLocale()), shown);
    // Cut in the middle, so that the file name stays in view.
    QCOMPARE(list()->textElideMode(), Qt::ElideMiddle);
    QVERIFY(QFontMetrics(list()->font()).horizontalAdvance(shown) > list()->columnWidth(0));

    // The whole path as the row's tool tip, its markup as text.
    QHelpEvent help(QEvent::ToolTip, rowPoint(1), viewport()->mapToGlobal(rowPoint(1)));
    QCoreApplication::sendEvent(viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QTextDocument tip;
    tip.setHtml(QToolTip::text());
    QCOMPARE(tip.toPlainText(), shown);
    QToolTip::hideText();
}

QTEST_MAIN(TestListEdit)
#include "tst_listedit.moc"
