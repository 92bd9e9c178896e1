// The translations: the language chosen from the user's list, every
// translation file complete and faithful to its source's placeholders, and
// every caption of the fixed window fitting its control in every language.

#include "CommandLine.h"
#include "FileFacts.h"
#include "WindowFixture.h"
#include "app/ScanThread.h"
#include "batch/RowReport.h"
#include "i18n/Language.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The %1 to %99 of a text, and %n of a plural.
QSet<QString> Placeholders(const QString& text) {
    // "Stopped after %1 of %n files." gives {"%1", "%n"}. As a set, a repeated placeholder counts
    // once.
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// One language installed for the life of the object.
class Translated {
public:
    // Loads the compiled translation from the resources; a failed load fails the running test.
    explicit Translated(const QString& language) {
        QVERIFY2(translator_.load(QStringLiteral(":/i18n/lineweft_") + language),
                 qPrintable(language));
        QCoreApplication::installTranslator(&translator_);
    }
    // Removing the translator on destruction keeps one row's language out of the next row.
    ~Translated() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

} // namespace

class TestI18n : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chooseLanguage_data();
    void chooseLanguage();
    void translationComplete_data();
    void translationComplete();
    void windowTextsFit_data();
    void windowTextsFit();
    void translatedEndToEnd();
    void pluralForms_data();
    void pluralForms();
    void batchFollowsLanguage();
};

void TestI18n::chooseLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // A region suffix is dropped for German. pt and zh are chosen only for their shipped regional
    // variants, so "pt-PT" and "zh-TW" give "", which is English.
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de_AT.UTF-8"} << "de";
    QTest::newRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portugal alone") << QStringList{"pt-PT"} << "";
    QTest::newRow("Chinese script") << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("Taiwan") << QStringList{"zh-TW"} << "";
    // The first listed language that has a translation wins; English listed first ends the search
    // with "".
    QTest::newRow("unshipped, then French") << QStringList{"nl", "fr-CA"} << "fr";
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestI18n::chooseLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(lw::i18n::ChooseLanguage(uiLanguages), chosen);
}

void TestI18n::translationComplete_data() {
    QTest::addColumn<QString>("language");
    // One row per shipped language.
    for (const QString& language : lw::i18n::ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
    // English: its plural forms alone.
    QTest::newRow("en") << QStringLiteral("en");
}

// What lrelease would count as unfinished or obsolete, and a placeholder
// lost or made up by a translation.
void TestI18n::translationComplete() {
    QFETCH(QString, language);
    // Reads the .ts source files from the source tree, not the compiled .qm.
    QFile file(QStringLiteral(LINEWEFT_TRANSLATIONS_DIR "/lineweft_") + language +
               QStringLiteral(".ts"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context, source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            // The file's declared language must match the one its name gives.
            QCOMPARE(xml.attributes().value(QLatin1String("language")).toString(), language);
        } else if (xml.name() == QLatin1String("name")) {
            // The context name is kept so a failure reads "context: source".
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            // Messages are counted, and a file with none fails at the end.
            ++messages;
        } else if (xml.name() == QLatin1String("translation")) {
            const QString where = context + QStringLiteral(": ") + source;
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // Any type attribute (unfinished, obsolete, vanished) fails the check; only plain
            // translations pass.
            QVERIFY2(type.isEmpty(), qPrintable(type.toString() + QStringLiteral(" ") + where));
            QStringList forms;
            bool numerus = false;
            // Reads up to this translation's end tag. Text alone makes a single form. Once a
            // numerusform appears, the forms are collected in order and stray text is ignored.
            while (xml.readNext() != QXmlStreamReader::EndElement ||
                   xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters() && !numerus)
                    forms = QStringList{xml.text().toString()};
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    if (!numerus)
                        forms.clear();
                    numerus = true;
                    forms << xml.readElementText();
                }
            }
            // There must be at least one form, and none may be empty.
            QVERIFY2(!forms.isEmpty() && !forms.contains(QString()), qPrintable(where));
            QSet<QString> wanted = Placeholders(source);
            for (const QString& form : forms) {
                QSet<QString> got = Placeholders(form);
                // A plural form for exactly one may say "one" instead of %n.
                if (numerus && wanted.contains(QStringLiteral("%n")) &&
                    !got.contains(QStringLiteral("%n")))
                    got.insert(QStringLiteral("%n"));
                // Each form must use exactly the source's placeholders, no more and no fewer.
                QVERIFY2(got == wanted, qPrintable(where + QStringLiteral(" -> ") + form));
            }
        }
    }
    // Malformed XML ends the loop early; this check stops that from counting as success.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
}

void TestI18n::windowTextsFit_data() {
    QTest::addColumn<QString>("language");
    // An empty language means English, with no translator installed.
    QTest::newRow("en") << QString();
    for (const QString& language : lw::i18n::ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The window has a fixed size: each caption must fit within its control as
// drawn, in the control's own font.
void TestI18n::windowTextsFit() {
    QFETCH(QString, language);
    if (UnderWine())
        QSKIP("Wine draws with substitute fonts, wider than Windows' own: the window's captions "
              "cannot be measured here");
    // The English row installs nothing. Any translator stays installed until the function returns.
    std::optional<Translated> translated;
    if (!language.isEmpty())
        translated.emplace(language);
    WindowFixture fixture;
    lw::app::Form1& form = fixture.start();
    form.show();
    QStringList tooWide;
    const auto check = [&](const QWidget* control, const QString& text, int room) {
        const int needed = control->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            tooWide << QStringLiteral("%1 \"%2\": %3 > %4")
                           .arg(control->objectName(), text)
                           .arg(needed)
                           .arg(room);
    };
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        const QStyle* style = button->style();
        // The room is the button's width minus margin and frame on both sides.
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        // The "&" of a button's Alt key is drawn as an underline, not as itself.
        check(button, QString(button->text()).remove(QLatin1Char('&')), button->width() - margins);
    }
    for (const QGroupBox* frame : form.findChildren<QGroupBox*>())
        check(frame, frame->title(), frame->width() - 16);
    const QComboBox* combo = form.findChild<QComboBox*>(QStringLiteral("Combo1"));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const int field =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    // Each entry is measured against the edit field as the style lays it out, which excludes the
    // arrow button.
    for (int i = 0; i < combo->count(); ++i)
        check(combo, combo->itemText(i), field);
    const QProgressBar* bar = form.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    check(bar, bar->text(), bar->width() - 8);
    // The count a scan shows, at its widest.
    check(bar, lw::app::ScanningCaption(1234567), bar->width() - 8);
    // All overflows are gathered first, so one failure lists every caption that does not fit.
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
}

// A translation made here with lrelease, as the build makes the shipped
// ones: the window's Designer texts, its mode selector and lineweft-batch's
// refusals all come out in it.
void TestI18n::translatedEndToEnd() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("test_de.ts"));
    const QString qm = dir.filePath(QStringLiteral("test_de.qm"));
    {
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A minimal .ts with one message in each of the three contexts under test.
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context><name>Form1</name>
<message><source>Start &amp;Inserting</source><translation>Einfügen &amp;starten</translation></message>
</context>
<context><name>lw::app</name>
<message><source>Insert 'Lines To Insert' as last line in each text file</source>
<translation>Als letzte Zeile einfügen</translation></message>
</context>
<context><name>lw::cli</name>
<message><source>unknown option '%1'</source><translation>unbekannte Option „%1“</translation></message>
</context>
</TS>
)");
    }
    if (UnderWine())
        QSKIP("the build's lrelease is a Linux program, which a Windows program under Wine "
              "cannot start");
    QProcess lrelease;
    lrelease.start(QStringLiteral(LINEWEFT_LRELEASE),
                   {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    // waitForFinished returns false if the process did not start or timed out.
    QVERIFY(lrelease.waitForFinished());
    QCOMPARE(lrelease.exitCode(), 0);
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    // The scope guard is declared after the translator and destroyed before it, so the translator
    // is removed on every exit, including a failed check.
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    WindowFixture fixture;
    lw::app::Form1& form = fixture.start();
    QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("PushButton2"))->text(),
             QStringLiteral("Einfügen &starten"));
    // The selector knows its entry as shown; the setting keeps the position.
    auto* combo = form.findChild<QComboBox*>(QStringLiteral("Combo1"));
    // Index 3 is the last-line mode. The setting stores the position "3", not the shown text.
    combo->setCurrentIndex(3);
    QCOMPARE(combo->currentText(), QStringLiteral("Als letzte Zeile einfügen"));
    QCOMPARE(form.selectedMode(), lw::engine::InsertionMode::LastLine);
    QCOMPARE(lw::settings::ReadSetting(lw::settings::kKeyCombo1, QString()), QStringLiteral("3"));

    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    lw::cli::CommandLineConsole console{outStream, errStream};
    // The refusal goes to the console's error stream, which is flushed before it is read.
    QCOMPARE(lw::cli::RunCommandLine({QStringLiteral("--bogus")}, console), lw::cli::kExitBadInput);
    errStream.flush();
    QVERIFY2(err.startsWith(QStringLiteral("lineweft-batch: unbekannte Option „--bogus“\n")),
             qPrintable(err));
}

void TestI18n::pluralForms_data() {
    QTest::addColumn<QString>("language"); // empty: English
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("stopped");
    QTest::newRow("en 1") << "" << 1 << "1 file"
                          << "Stopped after 0 of 1 file.";
    QTest::newRow("en 2") << "" << 2 << "2 files"
                          << "Stopped after 0 of 2 files.";
    // Russian has three forms: 1 and 21 share one, 2 has another, and 5 has a third.
    QTest::newRow("ru 1") << "ru" << 1 << "1 файл"
                          << "Остановлено после 0 из 1 файла.";
    QTest::newRow("ru 2") << "ru" << 2 << "2 файла"
                          << "Остановлено после 0 из 2 файлов.";
    QTest::newRow("ru 5") << "ru" << 5 << "5 файлов"
                          << "Остановлено после 0 из 5 файлов.";
    QTest::newRow("ru 21") << "ru" << 21 << "21 файл"
                           << "Остановлено после 0 из 21 файла.";
    // In Polish, 21 takes the same form as 5, unlike in Russian.
    QTest::newRow("pl 1") << "pl" << 1 << "1 plik"
                          << "Zatrzymano po 0 z 1 pliku.";
    QTest::newRow("pl 2") << "pl" << 2 << "2 pliki"
                          << "Zatrzymano po 0 z 2 plików.";
    QTest::newRow("pl 5") << "pl" << 5 << "5 plików"
                          << "Zatrzymano po 0 z 5 plików.";
    QTest::newRow("pl 21") << "pl" << 21 << "21 plików"
                           << "Zatrzymano po 0 z 21 plików.";
}

// The counts take the plural form their number asks for, from the shipped
// translations (English's own for "1 file").
void TestI18n::pluralForms() {
    QFETCH(QString, language);
    QFETCH(int, n);
    QFETCH(QString, files);
    QFETCH(QString, stopped);
    std::optional<Translated> translated;
    if (!language.isEmpty())
        translated.emplace(language);
    lw::batch::RunTally tally;
    // SummaryLine begins with the changed count as its plural phrase followed by ":".
    tally.changed = n;
    QVERIFY2(lw::batch::SummaryLine(tally, false, false).startsWith(files + QLatin1Char(':')),
             qPrintable(lw::batch::SummaryLine(tally, false, false)));
    QCOMPARE(
        QCoreApplication::translate("lw::app", "Stopped after %1 of %n files.", nullptr, n).arg(0),
        stopped);
}

// lineweft-batch as a user starts it, with LANGUAGE=de: its refusal of an
// unknown option comes out as the shipped German translation has it.
void TestI18n::batchFollowsLanguage() {
    // A non-empty result is the reason this environment cannot run the test, and it becomes the
    // skip message.
    if (!NoLanguageVariable().isEmpty())
        QSKIP(qPrintable(NoLanguageVariable()));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/lineweft_de.qm")));
    const QString expected =
        german.translate("lw::cli", "unknown option '%1'").arg(QStringLiteral("--bogus"));
    // Makes sure the German file has the text; otherwise the check below would pass on English
    // output.
    QVERIFY(!expected.isEmpty() && expected != QStringLiteral("unknown option '--bogus'"));
    QProcess batch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE is set only in the child's environment, not in this process.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    batch.setProcessEnvironment(env);
    batch.start(QStringLiteral(LINEWEFT_BATCH), {QStringLiteral("--bogus")});
    QVERIFY(batch.waitForFinished());
    QCOMPARE(batch.exitCode(), 2);
    const QString err = QString::fromUtf8(batch.readAllStandardError());
    QVERIFY2(err.startsWith(QStringLiteral("lineweft-batch: ") + expected), qPrintable(err));
}

QTEST_MAIN(TestI18n)
#include "tst_i18n.moc"
