#include "TestFiles.h"
#include "WindowFixture.h"
#include "app/ModeEntries.h"
#include "filelist/FileList.h"

#include <QTest>

#include <unistd.h>

namespace {

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void checks_data();
    void checks();
    void modes_data();
    void modes();
    void inPlaceWhenOutputIsTheFilesFolder();
    void progress();
    void failedCopiesAreReported();
    void unreadableSource();
    void secondClickIsIgnored();
    void editsApplyFromTheNextFile();
    void closingStopsAfterTheCurrentFile();

private:
    Controls& ui() { return fx_->ui(); }
    void setUp(int mode, const QString& lines, const QString& x, const QString& output);
    void addRow(const QString& path) { FileList::AddRow(ui().ListView1, path); }
    QString src(const QString& name) { return fx_->path(QStringLiteral("src/") + name); }
    QString out(const QString& name = QString()) {
        return fx_->path(QStringLiteral("out/") + name);
    }

    std::unique_ptr<WindowFixture> fx_;
};

void TestBatch::init() {
    fx_.reset();
    fx_ = std::make_unique<WindowFixture>();
    WindowFixture::clearSettings();
    fx_->start();
    QDir().mkpath(src(QString()));
    QDir().mkpath(out());
    fx_->dialogs.messages.clear();
}

void TestBatch::setUp(int mode, const QString& lines, const QString& x, const QString& output) {
    ui().Combo1->setCurrentIndex(mode);
    ui().Text1->setPlainText(lines);
    ui().Text2->setPlainText(x);
    ui().Text3->setText(output);
}

void TestBatch::checks_data() {
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QString>("output"); // "ok", "", "file", "missing"
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("message");
    const QString noFolder = QStringLiteral("Folder does not exist. Please select another folder.");
    QTest::newRow("empty list") << false << ""
                                << "" << 0 << ""
                                << "No files added.";
    QTest::newRow("output empty") << true << ""
                                  << "L" << 0 << "a" << noFolder;
    QTest::newRow("output a file") << true << "file"
                                   << "L" << 0 << "a" << noFolder;
    QTest::newRow("output missing") << true << "missing"
                                    << "L" << 0 << "a" << noFolder;
    QTest::newRow("lines empty") << true << "ok"
                                 << "" << 0 << "a"
                                 << "You forgot to input 'Lines To Insert'";
    QTest::newRow("after X, X empty") << true << "ok"
                                      << "L" << 0 << ""
                                      << "You forgot to input 'X'.";
    QTest::newRow("before X, X spaces") << true << "ok"
                                        << " " << 1 << "   "
                                        << "You forgot to input 'X'.";
    QTest::newRow("X tab counts") << true << "ok"
                                  << "L" << 0 << "\t"
                                  << "Done.";
    QTest::newRow("first line ignores X") << true << "ok"
                                          << "L" << 2 << ""
                                          << "Done.";
    QTest::newRow("last line ignores X") << true << "ok"
                                         << "L" << 3 << " "
                                         << "Done.";
}

void TestBatch::checks() {
    QFETCH(bool, rows);
    QFETCH(QString, output);
    QFETCH(QString, lines);
    QFETCH(int, mode);
    QFETCH(QString, x);
    QFETCH(QString, message);
    WriteBytes(src(QStringLiteral("a.txt")), "a\n");
    WriteBytes(src(QStringLiteral("file")), "not a folder");
    if (rows)
        addRow(src(QStringLiteral("a.txt")));
    const QString folder = output == QLatin1String("ok")     ? out()
                           : output == QLatin1String("file") ? src(QStringLiteral("file"))
                           : output == QLatin1String("missing")
                               ? fx_->path(QStringLiteral("nowhere/"))
                               : QString();
    setUp(mode, lines, x, folder);
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{message});
    QCOMPARE(fx_->dialogs.reports, QStringList());
    if (message != QLatin1String("Done."))
        QCOMPARE(FilesIn(out()), QStringList());
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("a\n"));
    QVERIFY(!fx_->form->isRunning());
    QVERIFY(!fx_->form->isBusy());
}

void TestBatch::modes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("expectedA");
    QTest::addColumn<QByteArray>("expectedB");
    QTest::newRow("after X") << 0 << QByteArray("one two\r\nINSERTED LINE\r\nthree")
                             << QByteArray("two\nINSERTED LINE\ntwo\nINSERTED LINE\n");
    QTest::newRow("before X") << 1 << QByteArray("one INSERTED LINE\r\ntwo\r\nthree")
                              << QByteArray("INSERTED LINE\ntwo\nINSERTED LINE\ntwo\n");
    QTest::newRow("first line") << 2 << QByteArray("INSERTED LINE\r\none TWO\r\nthree")
                                << QByteArray("INSERTED LINE\ntwo\nTwo\n");
    QTest::newRow("last line") << 3 << QByteArray("one TWO\r\nthree\r\nINSERTED LINE")
                               << QByteArray("two\nTwo\n\nINSERTED LINE");
    QTest::newRow("no mode: copied")
        << -1 << QByteArray("one TWO\r\nthree") << QByteArray("two\nTwo\n");
}

void TestBatch::modes() {
    QFETCH(int, mode);
    QFETCH(QByteArray, expectedA);
    QFETCH(QByteArray, expectedB);
    WriteBytes(src(QStringLiteral("a.txt")), "one TWO\r\nthree");
    WriteBytes(src(QStringLiteral("sub/deeper/b.txt")), "two\nTwo\n");
    addRow(src(QStringLiteral("a.txt")));
    // A doubled separator in the row and one at the end of the folder box.
    addRow(fx_->path(QStringLiteral("src/sub//deeper/b.txt")));
    setUp(mode, QStringLiteral("INSERTED LINE"), QStringLiteral("two"), out() + QLatin1Char('/'));
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(fx_->dialogs.reports, QStringList());
    QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), expectedA);
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), expectedB);
    // The listed files stay as they were.
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("one TWO\r\nthree"));
    QCOMPARE(ReadBytes(src(QStringLiteral("sub/deeper/b.txt"))), QByteArray("two\nTwo\n"));
}

void TestBatch::inPlaceWhenOutputIsTheFilesFolder() {
    WriteBytes(src(QStringLiteral("a.txt")), "a\n");
    WriteBytes(src(QStringLiteral("b.txt")), "b\n");
    WriteBytes(out(QStringLiteral("b.txt")), "stale");
    addRow(src(QStringLiteral("a.txt")));
    addRow(src(QStringLiteral("b.txt")));
    setUp(3, QStringLiteral("end"), QString(), fx_->path(QStringLiteral("src")));
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.reports, QStringList());
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("a\n\nend"));
    QCOMPARE(ReadBytes(src(QStringLiteral("b.txt"))), QByteArray("b\n\nend"));
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("stale"));
}

void TestBatch::progress() {
    QList<int> values;
    QStringList captions;
    connect(ui().ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) {
        values << v;
        captions << ui().ProgressBar1->format();
    });
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        addRow(src(QString::fromLatin1(name)));
    }
    fx_->dialogs.onMessage = [&](const QString&) {
        // While "Done." shows, the bar is idle again.
        QCOMPARE(ui().ProgressBar1->value(), 0);
        QCOMPARE(ui().ProgressBar1->format(), QStringLiteral("Progress Bar"));
        QVERIFY(!fx_->form->isBusy());
    };
    setUp(2, QStringLiteral("top"), QString(), out());
    ui().PushButton2->click();
    QCOMPARE(values, (QList<int>{33, 67, 100, 0}));
    // The caption of a row is set just after its value.
    QCOMPARE(captions.mid(0, 3),
             (QStringList{"Progress Bar", "Processing: a.txt", "Processing: b.txt"}));
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
}

void TestBatch::failedCopiesAreReported() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("c.txt")), "c");
    WriteBytes(src(QStringLiteral("ro/d.txt")), "d");
    WriteBytes(out(QStringLiteral("d.txt")), "old d");
    QFile::setPermissions(out(QStringLiteral("d.txt")), QFileDevice::ReadOwner);
    addRow(src(QStringLiteral("a.txt")));
    addRow(src(QStringLiteral("missing.txt")));
    addRow(src(QStringLiteral("ro/d.txt")));
    addRow(src(QStringLiteral("c.txt")));
    setUp(2, QStringLiteral("top"), QString(), out());
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.reports.size(), 2);
    QVERIFY(fx_->dialogs.reports[0].contains(QStringLiteral("missing.txt")));
    QVERIFY(fx_->dialogs.reports[1].contains(QStringLiteral("d.txt")));
    for (const QString& report : fx_->dialogs.reports)
        QVERIFY2(report.contains(
                     QStringLiteral("in Weftline2021/08/31.Form1.PushButton2_Click at line 144")),
                 qPrintable(report));
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "c.txt", "d.txt"}));
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topa"));
    QCOMPARE(ReadBytes(out(QStringLiteral("c.txt"))), QByteArray("topc"));
    QCOMPARE(ReadBytes(out(QStringLiteral("d.txt"))), QByteArray("old d"));
    QFile::setPermissions(out(QStringLiteral("d.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestBatch::unreadableSource() {
    if (geteuid() == 0)
        QSKIP("root reads every file whatever its permissions");
    WriteBytes(src(QStringLiteral("secret.txt")), "s");
    QFile::setPermissions(src(QStringLiteral("secret.txt")), QFileDevice::WriteOwner);
    addRow(src(QStringLiteral("secret.txt")));
    setUp(2, QStringLiteral("top"), QString(), out());
    ui().PushButton2->click();
    QFile::setPermissions(src(QStringLiteral("secret.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(fx_->dialogs.reports.size(), 1);
    QVERIFY(fx_->dialogs.reports[0].contains(QStringLiteral("PushButton2_Click at line 144")));
    QCOMPARE(FilesIn(out()), QStringList());
}

void TestBatch::secondClickIsIgnored() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    addRow(src(QStringLiteral("a.txt")));
    setUp(2, QStringLiteral("top"), QString(), out());
    // The second click arrives while the run yields to the window.
    QMetaObject::invokeMethod(ui().PushButton2, &QPushButton::click, Qt::QueuedConnection);
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topa"));
    QVERIFY(!fx_->form->isRunning());
}

void TestBatch::editsApplyFromTheNextFile() {
    WriteBytes(src(QStringLiteral("a.txt")), "a");
    WriteBytes(src(QStringLiteral("b.txt")), "b");
    addRow(src(QStringLiteral("a.txt")));
    addRow(src(QStringLiteral("b.txt")));
    setUp(2, QStringLiteral("one"), QString(), out());
    connect(ui().ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) {
        if (v == 100) {
            ui().Text1->setPlainText(QStringLiteral("two"));
            ui().Combo1->setCurrentIndex(3);
        }
    });
    ui().PushButton2->click();
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("onea"));
    QCOMPARE(ReadBytes(out(QStringLiteral("b.txt"))), QByteArray("b\ntwo"));
}

void TestBatch::closingStopsAfterTheCurrentFile() {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        addRow(src(QString::fromLatin1(name)));
    }
    setUp(2, QStringLiteral("top"), QString(), out());
    connect(ui().ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) {
        if (v == 67)
            fx_->form->close();
    });
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList());
    QCOMPARE(FilesIn(out()), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topx"));
    QVERIFY(!fx_->form->isRunning());
}

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
