// The window as a desktop shows it: the desktop's colours, a screen of any
// scale, the keyboard, the boxes a run ends with, and drops.

#include "TestFiles.h"
#include "WindowFixture.h"
#include "app/FolderDrop.h"
#include "app/QtDialogs.h"
#include "app/WindowPlace.h"
#include "i18n/Language.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <optional>

namespace {

// One language installed for the life of the object.
class Translated {
public:
    explicit Translated(const QString& language) {
        if (!language.isEmpty() && translator_.load(QStringLiteral(":/i18n/lineweft_") + language))
            QCoreApplication::installTranslator(&translator_);
    }
    ~Translated() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
};

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// WCAG's contrast ratio of two colours, from 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Runs `body` on the modal box `call` opens, then returns what `call` gave.
template <class Call> auto WithModal(const std::function<void(QWidget*)>& body, Call call) {
    QTimer::singleShot(0, [body] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        body(box);
    });
    return call();
}

QStringList Languages() {
    return QStringList{QString()} + lw::i18n::ShippedLanguages();
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        fx_.reset();
        fx_ = std::make_unique<WindowFixture>();
        WindowFixture::clearSettings();
    }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
    void darkPaletteReachesTheLabels();
    void fontFollowsTheDesktop();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void storedPlaceStaysOnTheScreen();
    void altKeys_data();
    void altKeys();
    void enterAndCtrlEnterStart();
    void doneBoxClosesAsOk_data();
    void doneBoxClosesAsOk();
    void detailsWrapAndResize();
    void insertedLinesReadable_data();
    void insertedLinesReadable();
    void folderDroppedOnTheOutputBox();
    void choosersOpenWhereExpected();
    void headerReachesTheEdge();

private:
    std::unique_ptr<WindowFixture> fx_;
};

// No colour of the window's own: the labels of a dark scheme are drawn on
// its dark background, not on white.
void TestDesktop::darkPaletteReachesTheLabels() {
    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    lw::app::Form1& form = fx_->start();
    for (QWidget* surface : QList<QWidget*>{&form, fx_->ui().Frame1, fx_->ui().Frame2,
                                            fx_->ui().Frame3, fx_->ui().Frame4}) {
        QCOMPARE(surface->palette().color(QPalette::Window), dark.color(QPalette::Window));
        QCOMPARE(surface->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
    }
    // As drawn: the title "Options" has the scheme's light text on its dark
    // background.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage frame = fx_->ui().Frame1->grab().toImage();
    bool light = false;
    for (int y = 0; y < frame.height() / 3 && !light; ++y)
        for (int x = 0; x < frame.width() / 3 && !light; ++x)
            light = QColor(frame.pixel(x, y)).lightness() > 200;
    QVERIFY(light);
    QCOMPARE(QColor(frame.pixel(frame.width() - 2, 2)), dark.color(QPalette::Window));
}

void TestDesktop::fontFollowsTheDesktop() {
    lw::app::Form1& form = fx_->start();
    const QString family = QFontDatabase::hasFamily(QStringLiteral("Arial"))
                               ? QStringLiteral("Arial")
                               : QApplication::font().family();
    for (const QWidget* control : QList<QWidget*>{&form, fx_->ui().PushButton2}) {
        QVERIFY(control->font().bold());
        QCOMPARE(control->font().family(), family);
    }
}

void TestDesktop::fitsTheScreen_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages())
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}

// On a 1280 x 1024 screen at the test's scale (QT_SCALE_FACTOR), the window
// opens whole, title bar included, every control at least its smallest.
void TestDesktop::fitsTheScreen() {
    QFETCH(QString, language);
    const Translated translated(language);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(screen->geometry().size(), (QSizeF(1280, 1024) / scale).toSize());
    lw::app::Form1& form = fx_->start();
    lw::app::PlaceWindow(form, form.size());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Room is left for a window manager's title bar of about 30 pixels.
    const QRect available = screen->availableGeometry();
    QVERIFY2(form.frameGeometry().height() + 28 <= available.height(), "no room for a title bar");
    QVERIFY2(available.contains(form.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(form.frameGeometry().x())
                            .arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())));
    QVERIFY(form.width() >= form.minimumSizeHint().width());
    QVERIFY(form.height() >= form.minimumSizeHint().height());
}

// A place kept from a bigger screen, or from one no longer there, comes back
// onto this one.
void TestDesktop::storedPlaceStaysOnTheScreen() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    lw::settings::WriteSetting(lw::settings::kKeyWindowPlace, QStringLiteral("1000 900 900 1400"));
    lw::app::Form1& form = fx_->start();
    lw::app::PlaceWindow(form, form.size());
    QVERIFY(available.contains(form.geometry()));
    QVERIFY(form.width() >= form.minimumSizeHint().width());
    // What is kept is what the next start finds.
    form.resize(form.minimumSizeHint() + QSize(20, 10));
    form.move(available.topLeft() + QPoint(10, 40));
    lw::app::KeepWindowPlace(form);
    const QRect kept = form.geometry();
    lw::app::Form1& again = fx_->start();
    lw::app::PlaceWindow(again, again.size());
    QCOMPARE(again.size(), kept.size());
    QCOMPARE(lw::app::FitOnScreen(QRect(-500, -500, 300, 200), QSize(100, 100),
                                  QRect(0, 0, 640, 512), QMargins(2, 30, 2, 2)),
             QRect(2, 30, 300, 200));
    QCOMPARE(lw::app::FitOnScreen(QRect(0, 0, 1000, 1000), QSize(100, 100), QRect(0, 0, 640, 512),
                                  QMargins(2, 30, 2, 2)),
             QRect(2, 30, 636, 480));
}

void TestDesktop::altKeys_data() {
    fitsTheScreen_data();
}

// Every button has a key of Alt and a letter, in every language, and no two
// share one.
void TestDesktop::altKeys() {
    QFETCH(QString, language);
    const Translated translated(language);
    lw::app::Form1& form = fx_->start();
    QHash<QString, QString> owners;
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            key = button->shortcut();
        QVERIFY2(key.count() == 1 && key[0].keyboardModifiers() == Qt::AltModifier,
                 qPrintable(button->objectName() + QStringLiteral(": ") + key.toString()));
        const QString letter = QKeySequence(key[0].key()).toString();
        QVERIFY2(letter.size() == 1 && letter.front().isLetter(), qPrintable(letter));
        QVERIFY2(!owners.contains(letter),
                 qPrintable(letter + QStringLiteral(": ") + owners.value(letter) +
                            QStringLiteral(", ") + button->objectName()));
        owners.insert(letter, button->objectName());
    }
    QCOMPARE(owners.size(), 8);
}

// Enter on the focused "Start Inserting" starts, and Ctrl+Enter starts from
// a text box; an empty list says so.
void TestDesktop::enterAndCtrlEnterStart() {
    lw::app::Form1& form = fx_->start();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    fx_->dialogs.messages.clear();
    fx_->ui().PushButton2->setFocus();
    QTest::keyClick(fx_->ui().PushButton2, Qt::Key_Return);
    QCOMPARE(fx_->dialogs.messages.size(), 1);
    fx_->ui().Text1->setFocus();
    const QString lines = fx_->ui().Text1->exactText();
    QTest::keyClick(fx_->ui().Text1, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(fx_->dialogs.messages.size(), 2);
    QCOMPARE(fx_->dialogs.messages[1], fx_->dialogs.messages[0]);
    // The box kept its text: Ctrl+Enter is no line break.
    QCOMPARE(fx_->ui().Text1->exactText(), lines);
}

void TestDesktop::doneBoxClosesAsOk_data() {
    QTest::addColumn<bool>("escape"); // else the title bar's close button
    QTest::newRow("Escape") << true;
    QTest::newRow("close") << false;
}

void TestDesktop::doneBoxClosesAsOk() {
    QFETCH(bool, escape);
    lw::app::QtDialogs dialogs(nullptr);
    bool closed = false;
    const bool chosen = WithModal(
        [&](QWidget* box) {
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
            closed = !box->isVisible();
        },
        [&] {
            return dialogs.messageWithChoice(QStringLiteral("Done."), QStringLiteral("details"),
                                             QStringLiteral("Undo This Run"));
        });
    QVERIFY(closed);
    QVERIFY(!chosen);
}

// The details wrap at the box's width, and the box takes a new size.
void TestDesktop::detailsWrapAndResize() {
    lw::app::QtDialogs dialogs(nullptr);
    const QString summary = QString::fromUtf8(
        "4 файла: 2 изменены, 1 скопирован без изменений, 1 уже на месте, 0 с ошибкой");
    WithModal(
        [&](QWidget* box) {
            auto* more = box->findChild<QPushButton*>(QStringLiteral("showDetails"));
            auto* details = box->findChild<QPlainTextEdit*>(QStringLiteral("details"));
            QVERIFY(more && details);
            more->click();
            QVERIFY(details->isVisible());
            QCOMPARE(details->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(details->toPlainText(), summary);
            const QSize before = box->size();
            box->resize(before + QSize(150, 120));
            QCOMPARE(box->size(), before + QSize(150, 120));
            QVERIFY(box->minimumWidth() < before.width());
            QTest::keyClick(box, Qt::Key_Escape);
        },
        [&] {
            dialogs.messageWithDetails(QStringLiteral("Done."), summary);
            return true;
        });
}

void TestDesktop::insertedLinesReadable_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << DarkPalette();
}

// The colour behind an inserted line keeps the text readable (WCAG's 4.5:1
// for text), yet differs from the other lines' background.
void TestDesktop::insertedLinesReadable() {
    QFETCH(QPalette, palette);
    const QColor marked = lw::app::InsertedLineColor(palette);
    QVERIFY(marked != palette.color(QPalette::Base));
    QVERIFY2(Contrast(marked, palette.color(QPalette::Text)) >= 4.5,
             qPrintable(QString::number(Contrast(marked, palette.color(QPalette::Text)))));
}

// A folder dropped onto the output folder box becomes its folder; a file
// is refused, and its address is not typed in either.
void TestDesktop::folderDroppedOnTheOutputBox() {
    fx_->start();
    QLineEdit* box = fx_->ui().Text3;
    const QString folder = fx_->path(QStringLiteral("out5"));
    QDir().mkpath(folder);
    WriteBytes(fx_->path(QStringLiteral("file.txt")), "x");
    const auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // Qt routes a drop only to the target of a real drag, so the drop
        // goes straight to the box's handler.
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QObject* handler = box->findChild<lw::app::FolderDrop*>();
        return handler && handler->eventFilter(box, &event) && event.isAccepted();
    };
    QVERIFY(drop(folder));
    QCOMPARE(box->text(), QDir::toNativeSeparators(folder) + QDir::separator());
    QCOMPARE(WindowFixture::stored(QStringLiteral("Output Folder")).toString(), box->text());
    QVERIFY(!drop(fx_->path(QStringLiteral("file.txt"))));
    QCOMPARE(box->text(), QDir::toNativeSeparators(folder) + QDir::separator());
}

// "..." opens at the folder in the box; "Add File(s)" where it last took
// files from, after a restart too.
void TestDesktop::choosersOpenWhereExpected() {
    const QString inBox = QDir::toNativeSeparators(fx_->path(QStringLiteral("in box")));
    const QString picked = QDir::toNativeSeparators(fx_->path(QStringLiteral("picked")));
    QDir().mkpath(inBox);
    WriteBytes(fx_->path(QStringLiteral("picked/a.txt")), "a");
    fx_->start();
    fx_->ui().Text3->setText(inBox);
    fx_->ui().PushButton7->click();
    QCOMPARE(fx_->dialogs.folderStarts.last(), inBox);

    fx_->dialogs.openAnswers.enqueue({picked + QDir::separator() + QStringLiteral("a.txt")});
    fx_->ui().PushButton1->click();
    QCOMPARE(fx_->dialogs.openStarts.last(), QString());
    fx_->start();
    fx_->ui().PushButton1->click();
    QCOMPARE(fx_->dialogs.openStarts.last(), picked);
}

void TestDesktop::headerReachesTheEdge() {
    lw::app::Form1& form = fx_->start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTreeWidget* list = fx_->ui().ListView1;
    QTRY_VERIFY(list->columnWidth(0) >= list->viewport()->width());
    form.resize(form.width() + 200, form.height());
    QTRY_VERIFY(list->columnWidth(0) >= list->viewport()->width());
    // Still wider on request, to show a long path whole.
    list->setColumnWidth(0, list->viewport()->width() + 300);
    QCOMPARE(list->columnWidth(0), list->viewport()->width() + 300);
}

// A 1280 x 1024 screen, at the scale QT_SCALE_FACTOR gives, or that
// "-scale N" before the test's own arguments gives (Wine hands a Windows
// program no QT_ variable).
int main(int argc, char* argv[]) {
    if (argc > 2 && qstrcmp(argv[1], "-scale") == 0) {
        qputenv("QT_SCALE_FACTOR", argv[2]);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    // In the folder the test runs in, by a name without a drive's ":",
    // which would split the platform's arguments.
    QTemporaryFile screens(QStringLiteral("screens-XXXXXX.json"));
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280,
                     "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" +
                QDir::current().relativeFilePath(screens.fileName()).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setPalette(QApplication::style()->standardPalette());
    TestDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
