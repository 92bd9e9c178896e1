/*
 * Checks that the packaged pieces agree with the program: the data folder found from the
 * executable's folder in a build tree or an install prefix, the manual page against --help, and
 * the bash completion against the options listed in --help. initTestCase runs first, turns on test
 * mode and points user settings at a temporary folder, so no real settings are read or written.
 * The manual-page rows are cut from the help text in the data function, each becoming an expected
 * roff fragment. The test function then looks for that fragment in the rendered page, once its
 * roff is turned into plain text.
 */
#include "CommandLine.h"
#include "CommandLineHelp.h"
#include "TestFiles.h"
#include "samples/Samples.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A page as plain text: fonts dropped, escapes made the characters they
// stand for.
QString PlainRoff(QString roff) {
    // Only the bold, italic and roman font switches are dropped; other \f forms stay in the text.
    roff.remove(QRegularExpression(QStringLiteral(R"(\\f[BIR])")));
    roff.replace(QLatin1String("\\-"), QLatin1String("-"));
    roff.replace(QLatin1String("\\ "), QLatin1String(" "));
    roff.replace(QLatin1String("\\&"), QString());
    // \e is replaced last: done earlier, a backslash it produces followed by "-" or a space would
    // be read again as an escape by the lines above.
    roff.replace(QLatin1String("\\e"), QLatin1String("\\"));
    return roff;
}

QString ManTemplate() {
    const QByteArray bytes = ReadBytes(QStringLiteral(LINEWEFT_MAN_TEMPLATE));
    // A read that comes back as the text "<missing>" counts as unreadable, and the whole run stops
    // instead of comparing against it.
    if (bytes == "<missing>")
        qFatal("cannot read %s", LINEWEFT_MAN_TEMPLATE);
    return QString::fromUtf8(bytes);
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void dataFolder_data();
    void dataFolder();
    void manPageSaysWhatHelpSays_data();
    void manPageSaysWhatHelpSays();
    void completionOffersEveryOption();

private:
    // Lives as long as the test object, so the settings path handed to QSettings stays valid for
    // every test function.
    std::unique_ptr<QTemporaryDir> settingsDir_;
};

void TestPackaging::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    settingsDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(settingsDir_->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_->path());
}

// The program's data is beside it in the build tree and in share/lineweft
// once installed; the sample record names the files where they are.
void TestPackaging::dataFolder_data() {
    QTest::addColumn<QString>("samplesAt"); // relative to the prefix; empty: none
    QTest::addColumn<bool>("samplesFileInBin");
    QTest::addColumn<QString>("dataFolder");
    QTest::newRow("build tree") << "bin/Samples" << false << "bin";
    QTest::newRow("installed") << "share/lineweft/Samples" << false << "share/lineweft";
    // A plain file at bin/Samples must not count as a data folder, so the search falls through to
    // share/lineweft.
    QTest::newRow("a file named Samples") << "share/lineweft/Samples" << true << "share/lineweft";
    // With no samples anywhere the installed location is still the answer, and the snapshot
    // records no paths.
    QTest::newRow("nothing installed") << "" << false << "share/lineweft";
}

void TestPackaging::dataFolder() {
    QFETCH(QString, samplesAt);
    QFETCH(bool, samplesFileInBin);
    QFETCH(QString, dataFolder);

    // The prefix name carries a non-ASCII letter, so the comparisons also cover paths outside
    // ASCII.
    QTemporaryDir prefix(QDir::tempPath() + QStringLiteral("/Lineweft-Jürgen-XXXXXX"));
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    const QStringList names{"Letter.txt", "Prices.csv"};
    if (!samplesAt.isEmpty())
        for (const QString& name : names)
            WriteBytes(root.filePath(samplesAt + QLatin1Char('/') + name), "a line\n");
    if (samplesFileInBin)
        WriteBytes(root.filePath(QStringLiteral("bin/Samples")), "not a folder\n");

    // Both sides use native separators, so the comparison holds on Windows as on other systems.
    const QString expected = QDir::toNativeSeparators(root.filePath(dataFolder));
    const QString found =
        lw::samples::DataFolder(QDir::toNativeSeparators(root.filePath(QStringLiteral("bin"))));
    QCOMPARE(found, expected);

    // The snapshot is taken of the folder found and must list the sample files with full native
    // paths, in the order of names.
    lw::samples::TakeSampleSnapshot(found);
    QStringList recorded;
    if (!samplesAt.isEmpty())
        for (const QString& name : names)
            recorded << QDir::toNativeSeparators(
                root.filePath(samplesAt + QLatin1Char('/') + name));
    QCOMPARE(lw::samples::SnapshotPaths(), recorded);
}

// Every part of --help is in the manual page, line for line, whatever way
// it got into --help.
void TestPackaging::manPageSaysWhatHelpSays_data() {
    QTest::addColumn<QString>("inPage");
    const QStringList help = lw::cli::CommandLineUsage().split(QLatin1Char('\n'));
    const QString usage = QStringLiteral("Usage: lineweft-batch ");
    // Continuation lines of the synopsis and of option texts start with 22 spaces; that indent is
    // cut off so the text matches the page.
    const QString indent(22, QLatin1Char(' '));
    qsizetype i = 0;

    QVERIFY(help.at(i).startsWith(usage));
    QString synopsis = QStringLiteral(".SY lineweft-batch\n") + help.at(i++).mid(usage.size());
    // For example "Usage: lineweft-batch [options] FILE" followed by an indented "ARGS" gives ".SY
    // lineweft-batch", "[options] FILE", "ARGS", ".YS" on four lines.
    while (help.at(i).startsWith(indent))
        synopsis += QLatin1Char('\n') + help.at(i++).mid(indent.size());
    QTest::newRow("synopsis") << synopsis + QLatin1String("\n.YS");
    // The program's other forms, each a synopsis of its own.
    const QString other = QStringLiteral("  or:  lineweft-batch ");
    while (help.at(i).startsWith(other)) {
        const QString form = help.at(i++).mid(other.size());
        QTest::newRow(qPrintable(form)) << QStringLiteral(".SY lineweft-batch\n%1\n.YS").arg(form);
    }

    // Each section ends at a blank line; the checks fail the data function if the help text is
    // laid out otherwise.
    QVERIFY(help.at(i++).isEmpty());
    QStringList description;
    while (!help.at(i).isEmpty())
        description << help.at(i++);
    QTest::newRow("description") << QStringLiteral(".SH DESCRIPTION\n") + description.join('\n');

    // Option rows: "  OPTION  text", or "  OPTION" alone with the text below;
    // the text's further lines are indented to its column.
    QVERIFY(help.at(i++).isEmpty());
    // Group 1 is the option column up to the first run of two or more spaces, group 2 the text on
    // the same line, if any: "  -q, --quiet  Print less" gives "-q, --quiet" and "Print less"; "
    // --long-option" alone gives only group 1.
    static const QRegularExpression row(QStringLiteral("^  (\\S.*?)(?:  +(\\S.*))?$"));
    while (!help.at(i).isEmpty()) {
        const QRegularExpressionMatch match = row.match(help.at(i++));
        QVERIFY2(match.hasMatch(), qPrintable(help.at(i - 1)));
        QStringList text;
        if (match.hasCaptured(2))
            text << match.captured(2);
        while (help.at(i).startsWith(indent))
            text << help.at(i++).mid(indent.size());
        QTest::newRow(qPrintable(match.captured(1)))
            << QStringLiteral(".TP\n%1\n%2").arg(match.captured(1), text.join('\n'));
    }

    // Exit statuses: rows as the options' are.
    QVERIFY(help.at(i++).isEmpty());
    QCOMPARE(help.at(i++), QStringLiteral("Exit status:"));
    QString statuses = QStringLiteral(".SH EXIT STATUS");
    while (!help.at(i).isEmpty()) {
        const QRegularExpressionMatch match = row.match(help.at(i++));
        QVERIFY2(match.hasMatch(), qPrintable(help.at(i - 1)));
        // Every status row takes its first text line from the same row; without one, that first
        // line is empty.
        QStringList text{match.captured(2)};
        while (help.at(i).startsWith(indent))
            text << help.at(i++).mid(indent.size());
        statuses += QStringLiteral("\n.TP\n%1\n%2").arg(match.captured(1), text.join('\n'));
    }
    QTest::newRow("exit status") << statuses;
    // The line that stopped the last loop must be the final, empty one, left by the trailing
    // newline of the help text.
    QCOMPARE(i, help.size() - 1);
}

void TestPackaging::manPageSaysWhatHelpSays() {
    QFETCH(QString, inPage);
    const QString page = PlainRoff(lw::cli::ManPage(ManTemplate()));
    // The trailing newline keeps a fragment from matching only the start of a longer line in the
    // page.
    QVERIFY2(page.contains(inPage + QLatin1Char('\n')), qPrintable(inPage));
}

void TestPackaging::completionOffersEveryOption() {
    const QString script = lw::cli::BashCompletion();
    const QRegularExpressionMatch offered =
        QRegularExpression(QStringLiteral("compgen -W '(-[^']*)'")).match(script);
    QVERIFY(offered.hasMatch());
    const QStringList names = offered.captured(1).split(QLatin1Char(' '));
    for (const QString& line : lw::cli::CommandLineUsage().split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("  -")))
            continue;
        // Short names too: "-q, --quiet".
        const QString column = line.section(QStringLiteral("  "), 1, 1).remove(QLatin1Char(','));
        // Only words starting with a dash are checked, so a value name after an option is skipped.
        for (const QString& word : column.split(QLatin1Char(' ')))
            if (word.startsWith(QLatin1Char('-')))
                QVERIFY2(names.contains(word), qPrintable(word));
    }
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
