// Every test program speaks the programs' English, with its plural forms
// ("1 file", "2 files"), as the programs do where no other language is
// chosen. A test that installs another language puts it in front.

#include <QCoreApplication>
#include <QTranslator>

namespace {

void InstallEnglish() {
    auto* english = new QTranslator(QCoreApplication::instance());
    // Programs that do not link the translations have none to install.
    if (english->load(QStringLiteral(":/i18n/lineweft_en.qm")))
        QCoreApplication::installTranslator(english);
    else
        delete english;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglish)
