/*
 * Tests the error-report Guard. A Guard is built with a location prefix, runs callables through
 * step(line, fn) or run(fn), catches what they throw, and hands one formatted report per failure
 * to the RecordingSink created before it. The sink keeps reports and too-many-files notices in
 * separate lists. A report is the description, CR LF, the prefix, "at line N", and a support line
 * only when the build names an address. A failed step returns false, but later steps still run
 * unless the guard has ended. A guard of kind AddFiles ends on kErrBufferTooSmall and shows the
 * too-many-files notice instead of a report.
 */
#include "RecordingSink.h"
#include "report/ErrorReport.h"

#include <QTest>

#include <new>
#include <system_error>

using namespace lw::report;

class TestErrorReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exactText();
    void stepZeroBeforeFirstStep();
    void continuesWithNextStep();
    void thrownKinds_data();
    void thrownKinds();
    void tooManyFilesEndsAddFiles();
    void otherRoutinesIgnoreTheBufferCode();
};

void TestErrorReport::exactText() {
    RecordingSink sink;
    // The prefix ends in a space, and the report places "at line N" directly after it.
    Guard guard("in Weftline2021/08/31.Form1.PushButton2_Click ");
    guard.step(104, [] { throw Failure(kErrFileNotFound, QStringLiteral("File not found")); });
    QCOMPARE(sink.reports.size(), 1);
    // The support line only where the build names an address.
    QCOMPARE(sink.reports[0],
             QStringLiteral("File not found\r\nin Weftline2021/08/31.Form1.PushButton2_Click at "
                            "line 104") +
                 (SupportEmail().isEmpty()
                      ? QString()
                      : QStringLiteral("\r\rPlease email screenshot of this message to ") +
                            SupportEmail()));
    // An empty description still gives the break and the location.
    guard.step(106, [] { throw Failure(1, QString()); });
    // Reports accumulate in the sink, so the guard's second failure is at index 1.
    QVERIFY(sink.reports[1].startsWith(
        QStringLiteral("\r\nin Weftline2021/08/31.Form1.PushButton2_Click at line 106")));
}

void TestErrorReport::stepZeroBeforeFirstStep() {
    RecordingSink sink;
    Guard guard("in Weftline2021/08/31.Form1.Form_Load ");
    guard.run([] { throw Failure(5, QStringLiteral("x")); });
    QVERIFY(sink.reports.value(0).contains(QStringLiteral("Form_Load at line 0")));
}

void TestErrorReport::continuesWithNextStep() {
    RecordingSink sink;
    Guard guard("in X ");
    QList<int> ran;
    // A throwing step returns false, yet the guard stays open: the next step runs and returns
    // true.
    QVERIFY(!guard.step(100, [&] {
        ran << 100;
        throw Failure(5, QStringLiteral("a"));
    }));
    QVERIFY(guard.step(102, [&] { ran << 102; }));
    QCOMPARE(ran, (QList<int>{100, 102}));
    QCOMPARE(sink.reports.size(), 1);
}

void TestErrorReport::thrownKinds_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("description");
    // The kind selects the exception thrown. bad_alloc gives "Out of memory", a system_error gives
    // its code's message, and a runtime_error gives its own text.
    QTest::newRow("bad_alloc") << 0 << QStringLiteral("Out of memory");
    QTest::newRow("system_error")
        << 1
        << QString::fromStdString(std::make_error_code(std::errc::permission_denied).message());
    QTest::newRow("runtime_error") << 2 << QStringLiteral("boom");
}

void TestErrorReport::thrownKinds() {
    QFETCH(int, kind);
    QFETCH(QString, description);
    RecordingSink sink;
    Guard guard("in Y ");
    guard.step(110, [&] {
        if (kind == 0)
            throw std::bad_alloc();
        if (kind == 1)
            throw std::system_error(std::make_error_code(std::errc::permission_denied));
        throw std::runtime_error("boom");
    });
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY2(sink.reports[0].startsWith(description + QLatin1String("\r\nin Y at line 110")),
             qPrintable(sink.reports[0]));
}

void TestErrorReport::tooManyFilesEndsAddFiles() {
    RecordingSink sink;
    // With GuardKind::AddFiles, kErrBufferTooSmall ends the guard instead of being reported.
    Guard guard("in Weftline2021/08/31.Form1.PushButton1_Click ", GuardKind::AddFiles);
    guard.step(112, [] { throw Failure(kErrBufferTooSmall, QStringLiteral("buffer")); });
    bool ranLater = false;
    // After the guard ends, each step is skipped: its callable never runs and step returns false.
    QVERIFY(!guard.step(114, [&] { ranLater = true; }));
    QVERIFY(!ranLater);
    QVERIFY(guard.ended());
    QVERIFY(sink.reports.isEmpty());
    QCOMPARE(sink.tooManyFiles,
             QStringList{QStringLiteral("You've selected too many files to add.\r\rPlease try "
                                        "adding via the \"Add All\" button.")});
}

void TestErrorReport::otherRoutinesIgnoreTheBufferCode() {
    RecordingSink sink;
    Guard guard("in Z ");
    // The same code on a default guard is reported like any other failure, and the guard stays
    // open.
    guard.step(100, [] { throw Failure(kErrBufferTooSmall, QStringLiteral("buffer")); });
    QVERIFY(!guard.ended());
    QCOMPARE(sink.reports.size(), 1);
    QVERIFY(sink.tooManyFiles.isEmpty());
}

QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
