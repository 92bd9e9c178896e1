// "Start Inserting" end to end through the real window.

#include "FileFacts.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "engine/TextFile.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The application-wide pointer: the hourglass, or none (-1).
int OverridePointer() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

} // namespace

class TestRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void modes_data();
    void modes();
    void progressBar();
    void noBreakSpaceX();
    void secondClickAsksToStop();
    void closingAsksThenShowsWhatWasWritten_data();
    void closingAsksThenShowsWhatWasWritten();
    void escapeStopsAtOnce();
    void editsApplyFromTheNextFile_data();
    void editsApplyFromTheNextFile();
    void detailsOfTheRun();
    void binaryFileIsLeftAndCounted();
    void matchChoicesReachTheRun_data();
    void matchChoicesReachTheRun();
    void nothingElseWhileBusy_data();
    void nothingElseWhileBusy();

private:
    Controls& ui() { return fx_->ui(); }
    void setUp(int mode, const QString& lines, const QString& x, const QString& output) {
        ui().Combo1->setCurrentIndex(mode);
        ui().Text1->setPlainText(lines);
        ui().Text2->setPlainText(x);
        ui().Text3->setText(output);
    }
    void addRow(const QString& path) { lw::filelist::AddRow(ui().ListView1, path); }
    // Runs `body` on the window's thread as the run's worker begins the file
    // of `row`, the bar naming it; the worker waits for it, so whatever
    // `body` does is heard before the file is opened.
    void atFileBegun(int row, const std::function<void()>& body) {
        fx_->runFileBegun = [this, row, body](int begun) {
            if (begun == row)
                QMetaObject::invokeMethod(fx_->form.get(), body, Qt::BlockingQueuedConnection);
        };
    }
    // As atFileBegun, the first time only.
    void onceAtFileBegun(int row, const std::function<void()>& body) {
        auto done = std::make_shared<bool>(false);
        fx_->runFileBegun = [this, row, body, done](int begun) {
            if (begun != row || *done)
                return;
            *done = true;
            QMetaObject::invokeMethod(fx_->form.get(), body, Qt::BlockingQueuedConnection);
        };
    }
    QString src(const QString& name = QString()) {
        return fx_->path(QStringLiteral("src/") + name);
    }
    QString out(const QString& name = QString()) {
        return fx_->path(QStringLiteral("out/") + name);
    }
    // A path as the window shows it.
    static QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

    std::unique_ptr<WindowFixture> fx_;
};

void TestRun::init() {
    fx_.reset();
    fx_ = std::make_unique<WindowFixture>();
    WindowFixture::clearSettings();
    fx_->start();
    QDir().mkpath(src());
    QDir().mkpath(out());
    fx_->dialogs.messages.clear();
}

void TestRun::modes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("after X") << 0 << QByteArray("one TWO\r\nINSERTED LINE\r\nthree");
    QTest::newRow("last line") << 3 << QByteArray("one TWO\r\nthree\r\nINSERTED LINE");
}

void TestRun::modes() {
    QFETCH(int, mode);
    QFETCH(QByteArray, expected);
    WriteBytes(src(QStringLiteral("a.txt")), "one TWO\r\nthree");
    addRow(src(QStringLiteral("a.txt")));
    setUp(mode, QStringLiteral("INSERTED LINE"), QStringLiteral("two"), out() + QLatin1Char('/'));
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(fx_->dialogs.reports, QStringList());
    QCOMPARE(FilesIn(out()), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), expected);
    QCOMPARE(ReadBytes(src(QStringLiteral("a.txt"))), QByteArray("one TWO\r\nthree"));
    QVERIFY(!fx_->form->isRunning());
    QVERIFY(!fx_->form->isBusy());
}

void TestRun::progressBar() {
    QList<int> values, pointers;
    QStringList captions;
    connect(ui().ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) {
        values << v;
        captions << ui().ProgressBar1->text();
        pointers << OverridePointer();
    });
    // The caption shows a name as it is, placeholders of the bar's format
    // included.
    for (const char* name : {"a.txt", "rate%v%p%m.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        addRow(src(QString::fromLatin1(name)));
    }
    fx_->dialogs.onMessage = [&](const QString&) {
        // While "Done." shows, the bar is idle again.
        QCOMPARE(ui().ProgressBar1->value(), 0);
        QCOMPARE(ui().ProgressBar1->text(), QStringLiteral("Progress Bar"));
        QVERIFY(!fx_->form->isBusy());
        QCOMPARE(OverridePointer(), -1);
        QCOMPARE(ui().PushButton2->text(), QStringLiteral("Start &Inserting"));
    };
    setUp(2, QStringLiteral("top"), QString(), out());
    ui().PushButton2->click();
    // Each row begins where the rows before it end: the first at 0.
    QCOMPARE(values, (QList<int>{33, 67, 0}));
    // The hourglass covers the whole program while the files are done.
    const int hourglass = Qt::WaitCursor;
    QCOMPARE(pointers, (QList<int>{hourglass, hourglass, -1}));
    // The caption of a row is set just after its value.
    QCOMPARE(captions.mid(0, 2), (QStringList{"Processing: a.txt (Esc stops)",
                                              "Processing: rate%v%p%m.txt (Esc stops)"}));
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
}

void TestRun::noBreakSpaceX() {
    // Typed into the box, an X of no-break spaces is X as typed: not blank,
    // and found in the file.
    WriteBytes(src(QStringLiteral("a.txt")), "one\xC2\xA0two\r\n");
    addRow(src(QStringLiteral("a.txt")));
    setUp(0, QStringLiteral("NEW"), QString(), out());
    QTest::sendKeyEvent(QTest::Click, ui().Text2, Qt::Key_unknown, QStringLiteral("\u00A0"),
                        Qt::NoModifier);
    QCOMPARE(ui().Text2->exactText(), QStringLiteral("\u00A0"));
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QVERIFY2(ReadBytes(out(QStringLiteral("a.txt"))).contains("NEW"),
             ReadBytes(out(QStringLiteral("a.txt"))).constData());
}

// During a run the button reads "Stop" and the bar says that Escape stops;
// a click asks as Escape does, and No lets the run go on to its end.
void TestRun::secondClickAsksToStop() {
    for (const char* name : {"a.txt", "b.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        addRow(src(QString::fromLatin1(name)));
    }
    setUp(2, QStringLiteral("top"), QString(), out());
    const QString start = ui().PushButton2->text();
    QString during, caption;
    atFileBegun(2, [&] {
        during = ui().PushButton2->text();
        caption = ui().ProgressBar1->text();
        ui().PushButton2->click();
    });
    ui().PushButton2->click();
    QCOMPARE(during, QStringLiteral("Stop"));
    QVERIFY2(caption.startsWith(QStringLiteral("Processing: ")) &&
                 caption.endsWith(QStringLiteral(".txt (Esc stops)")),
             qPrintable(caption));
    QCOMPARE(fx_->dialogs.questions,
             QStringList{QStringLiteral("Stop now? The file being written is left as it was.")});
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(ui().PushButton2->text(), start);
    QVERIFY(!fx_->form->isRunning());
}

void TestRun::closingAsksThenShowsWhatWasWritten_data() {
    QTest::addColumn<bool>("stop");
    QTest::newRow("Yes: stopped, then closed") << true;
    QTest::newRow("No: the run and the window go on") << false;
}

// Closing the window during a run asks as Escape does. Yes stops it before
// the file the bar names, shows what was written, then closes the window;
// No keeps both.
void TestRun::closingAsksThenShowsWhatWasWritten() {
    QFETCH(bool, stop);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        addRow(src(QString::fromLatin1(name)));
    }
    setUp(2, QStringLiteral("top"), QString(), out());
    fx_->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(fx_->form.get()));
    fx_->dialogs.yesNoAnswers.enqueue(stop);
    // The window is closed as the bar moves on to the second file.
    atFileBegun(2, [this] { fx_->form->close(); });
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.questions.size(), 1);
    if (stop) {
        QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Stopped after 1 of 3 files.")});
        QVERIFY(fx_->dialogs.details[0].contains(QStringLiteral("Run stopped; left as it was")));
        QCOMPARE(FilesIn(out()), QStringList{QStringLiteral("a.txt")});
        QTRY_VERIFY(!fx_->form->isVisible());
    } else {
        QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
        QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "b.txt", "c.txt"}));
        QTest::qWait(50);
        QVERIFY(fx_->form->isVisible());
    }
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("topx"));
    QVERIFY(!fx_->form->isRunning());
}

// Escape asks; Yes stops the run at once, the file the bar names left as it
// was, and the box lists what was done.
void TestRun::escapeStopsAtOnce() {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        addRow(src(QString::fromLatin1(name)));
    }
    setUp(2, QStringLiteral("top"), QString(), out());
    fx_->dialogs.yesNoAnswers.enqueue(true);
    // Escape as the bar names the third file.
    atFileBegun(3, [this] { QTest::keyClick(ui().ListView1, Qt::Key_Escape); });
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.questions,
             QStringList{QStringLiteral("Stop now? The file being written is left as it was.")});
    QCOMPARE(FilesIn(out()), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Stopped after 2 of 3 files.")});
    QCOMPARE(fx_->dialogs.details.size(), 1);
    QVERIFY2(fx_->dialogs.details[0].startsWith(QStringLiteral(
                 "3 files: 2 changed, 0 copied unchanged, 0 failed, 1 stopped (stopped before "
                 "the end of the list)\nMode: as the first line of each file.\n\nChanged: ")),
             qPrintable(fx_->dialogs.details[0]));
    QVERIFY(fx_->dialogs.details[0].endsWith(
        QStringLiteral("\nRun stopped; left as it was: %1 -> %2")
            .arg(shown(src(QStringLiteral("c.txt"))), shown(out(QStringLiteral("c.txt"))))));
    QVERIFY(!fx_->form->isRunning());
    QVERIFY(!fx_->form->isBusy());

    // Escape when no run is under way asks nothing; the next run goes to
    // its end.
    QTest::keyClick(ui().ListView1, Qt::Key_Escape);
    QCOMPARE(fx_->dialogs.questions.size(), 1);
    fx_->runFileBegun = nullptr;
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages.last(), QStringLiteral("Done."));
}

void TestRun::editsApplyFromTheNextFile_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("second");
    QTest::newRow("lines") << "Text1" << QByteArray("twox");
    // A file without a line break gets the system's own.
    QTest::newRow("mode") << "Combo1"
                          << QByteArray("x") + lw::engine::DefaultLineBreak().toLatin1() + "one";
    QTest::newRow("output folder") << "Text3" << QByteArray("onex");
}

// An edit made during a run applies from the next file begun after it: the
// files before keep what they were begun with.
void TestRun::editsApplyFromTheNextFile() {
    QFETCH(QString, box);
    QFETCH(QByteArray, second);
    for (const char* name : {"a.txt", "b.txt"}) {
        WriteBytes(src(QString::fromLatin1(name)), "x");
        addRow(src(QString::fromLatin1(name)));
    }
    setUp(2, QStringLiteral("one"), QString(), out());
    const QString other = fx_->path(QStringLiteral("other"));
    QDir().mkpath(other);
    atFileBegun(2, [&] {
        if (box == QLatin1String("Text1"))
            ui().Text1->setPlainText(QStringLiteral("two"));
        else if (box == QLatin1String("Combo1"))
            ui().Combo1->setCurrentIndex(3);
        else
            ui().Text3->setText(other);
    });
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), QByteArray("onex"));
    const QString folder = box == QLatin1String("Text3") ? other : out();
    QCOMPARE(ReadBytes(folder + QStringLiteral("/b.txt")), second);
}

// The "Done." box: its text as ever, and the details of every file.
void TestRun::detailsOfTheRun() {
    WriteBytes(src(QStringLiteral("a.txt")), "one needle\r\n");
    WriteBytes(src(QStringLiteral("b.txt")), "nothing\n");
    addRow(src(QStringLiteral("a.txt")));
    addRow(src(QStringLiteral("b.txt")));
    addRow(src(QStringLiteral("missing.txt")));
    setUp(0, QStringLiteral("line"), QStringLiteral("needle"), out());
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(fx_->dialogs.reports.size(), 1);
    const QStringList lines = fx_->dialogs.details.value(0).split(u'\n');
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QStringLiteral("3 files: 1 changed, 1 without X, 1 failed"));
    QCOMPARE(lines[1], QStringLiteral("Mode: after each X; X anywhere, in any letter case."));
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[3],
             QStringLiteral("Changed: %1 -> %2 (1 insertion, UTF-8, CR LF)")
                 .arg(shown(src(QStringLiteral("a.txt"))), shown(out(QStringLiteral("a.txt")))));
    QCOMPARE(lines[4],
             QStringLiteral("X not found, copied unchanged: %1 -> %2 (UTF-8, LF)")
                 .arg(shown(src(QStringLiteral("b.txt"))), shown(out(QStringLiteral("b.txt")))));
    QCOMPARE(lines[5], QStringLiteral("Failed: %1: %1: %2")
                           .arg(shown(src(QStringLiteral("missing.txt"))), NotFoundReason()));
}

// A binary file changed in place is not touched, brings no box of its own,
// and is counted in the details.
void TestRun::binaryFileIsLeftAndCounted() {
    static const char kImage[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR needle";
    const QByteArray image(kImage, sizeof kImage - 1);
    WriteBytes(src(QStringLiteral("a.png")), image);
    WriteBytes(src(QStringLiteral("b.txt")), "a needle\n");
    addRow(src(QStringLiteral("a.png")));
    addRow(src(QStringLiteral("b.txt")));
    setUp(0, QStringLiteral("line"), QStringLiteral("needle"), src());
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(fx_->dialogs.reports, QStringList());
    QCOMPARE(ReadBytes(src(QStringLiteral("a.png"))), image);
    QCOMPARE(ReadBytes(src(QStringLiteral("b.txt"))), QByteArray("a needleline\n"));
    const QStringList lines = fx_->dialogs.details.value(0).split(u'\n');
    QCOMPARE(lines.value(0),
             QStringLiteral("2 files: 1 changed, 0 without X, 1 binary left as it was, 0 failed"));
    QCOMPARE(lines.value(3), QStringLiteral("Binary file, left as it was: %1 -> %1")
                                 .arg(shown(src(QStringLiteral("a.png")))));
}

void TestRun::matchChoicesReachTheRun_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("words");
    QTest::addColumn<bool>("exactCase");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("choice");
    QTest::newRow("after each line, whole words")
        << 4 << true << false << QByteArray("a struct\nL\nstructure\nStruct b;\nL\n")
        << "Mode: after each line holding X; X as a whole word, in any letter case.";
    QTest::newRow("after each line, whole words in their case")
        << 4 << true << true << QByteArray("a struct\nL\nstructure\nStruct b;\n")
        << "Mode: after each line holding X; X as a whole word, in its exact letter case.";
    QTest::newRow("before each line, case")
        << 5 << false << true << QByteArray("L\na struct\nL\nstructure\nStruct b;\n")
        << "Mode: before each line holding X; X anywhere, in its exact letter case.";
}

// The X box's menu choices reach the run, its details name them, and they are
// there again at the next start.
void TestRun::matchChoicesReachTheRun() {
    QFETCH(int, mode);
    QFETCH(bool, words);
    QFETCH(bool, exactCase);
    QFETCH(QByteArray, expected);
    QFETCH(QString, choice);
    WriteBytes(src(QStringLiteral("a.txt")), "a struct\nstructure\nStruct b;\n");
    addRow(src(QStringLiteral("a.txt")));
    setUp(mode, QStringLiteral("L"), QStringLiteral("struct"), out());
    QCOMPARE(fx_->form->xMatch(), lw::engine::XMatch());
    if (words)
        fx_->form->matchWholeWordsAction()->trigger();
    if (exactCase)
        fx_->form->matchCaseAction()->trigger();
    ui().PushButton2->click();
    QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
    QCOMPARE(ReadBytes(out(QStringLiteral("a.txt"))), expected);
    QCOMPARE(fx_->dialogs.details.value(0).split(u'\n').value(1), choice);

    fx_->start();
    QCOMPARE(fx_->form->xMatch(), (lw::engine::XMatch{words, exactCase}));
    QCOMPARE(fx_->form->matchWholeWordsAction()->isChecked(), words);
}

void TestRun::nothingElseWhileBusy_data() {
    QTest::addColumn<QString>("during");
    QTest::addColumn<QString>("what");
    QTest::newRow("Start during a preview") << "preview" << "start";
    QTest::newRow("Next while the next file is worked out") << "preview" << "next";
    QTest::newRow("Clear List as a run begins") << "run" << "clear";
    QTest::newRow("Add File(s) during a run") << "run" << "add";
}

// While a run or a preview works away from the window, what would change
// its list or start another is refused, and the work ends as if nothing had
// been asked.
void TestRun::nothingElseWhileBusy() {
    QFETCH(QString, during);
    QFETCH(QString, what);
    const QStringList names{"a.txt", "b.txt", "c.txt"};
    for (const QString& name : names) {
        WriteBytes(src(name), "x");
        addRow(src(name));
    }
    WriteBytes(src(QStringLiteral("new.txt")), "n");
    setUp(2, QStringLiteral("top"), QString(), out());
    std::optional<std::optional<lw::app::FilePreview>> nested;
    const std::function<void()> act = [&] {
        if (what == QLatin1String("start")) {
            ui().PushButton2->click();
        } else if (what == QLatin1String("next")) {
            // Next again while the second file is still worked out.
            nested = fx_->dialogs.previewFileAt(2);
        } else if (what == QLatin1String("clear")) {
            ui().PushButton4->click();
        } else {
            fx_->dialogs.openAnswers.enqueue({src(QStringLiteral("new.txt"))});
            ui().PushButton1->click();
        }
    };
    if (during == QLatin1String("preview")) {
        fx_->dialogs.previewNexts = 1;
        onceAtFileBegun(what == QLatin1String("next") ? 2 : 1, act);
        lw::filelist::SelectRow(ui().ListView1, 1);
        fx_->form->previewChanges();
        // Nothing was written, nothing else ran, and each file shown is the
        // one its place names.
        QCOMPARE(FilesIn(out()), QStringList());
        QCOMPARE(fx_->dialogs.messages, QStringList());
        QCOMPARE(fx_->dialogs.previews.size(), 2);
        QCOMPARE(fx_->dialogs.previews[0].file, src(QStringLiteral("a.txt")));
        QCOMPARE(fx_->dialogs.previews[1].file, src(QStringLiteral("b.txt")));
        if (what == QLatin1String("next"))
            QVERIFY(nested && !*nested);
        // The bar is idle again once the files are shown.
        QCOMPARE(ui().ProgressBar1->text(), QStringLiteral("Progress Bar"));
    } else {
        onceAtFileBegun(1, act);
        ui().PushButton2->click();
        // The list as it was, and every row of it run.
        QCOMPARE(fx_->dialogs.openTitles, QStringList());
        QCOMPARE(WindowFixture::rows(ui().ListView1),
                 (QStringList{src(names[0]), src(names[1]), src(names[2])}));
        QCOMPARE(fx_->dialogs.messages, QStringList{QStringLiteral("Done.")});
        QCOMPARE(FilesIn(out()), names);
    }
    QCOMPARE(fx_->dialogs.reports, QStringList());
    QVERIFY(!fx_->form->isRunning());
    QVERIFY(!fx_->form->isBusy());
}

QTEST_MAIN(TestRun)
#include "tst_run.moc"
