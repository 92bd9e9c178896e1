#include "i18n/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace lw::i18n {

namespace {

// Where the build puts the program's compiled translations.
QString ProgramFile(const QString& language) {
    return QStringLiteral(":/i18n/lineweft_") + language + QStringLiteral(".qm");
}

} // namespace

QStringList ShippedLanguages() {
    return {QStringLiteral("de"),    QStringLiteral("fr"),    QStringLiteral("es"),
            QStringLiteral("pt_BR"), QStringLiteral("it"),    QStringLiteral("pl"),
            QStringLiteral("ru"),    QStringLiteral("zh_CN"), QStringLiteral("ja")};
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    const QStringList shipped = ShippedLanguages();
    for (QString wanted : uiLanguages) {
        // "pt-BR", "pt_BR.UTF-8" and "de_DE@euro" alike.
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        wanted = wanted.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        const QString alone = wanted.section(QLatin1Char('_'), 0, 0);
        if (alone == QLatin1String("en") || wanted == QLatin1String("C") ||
            wanted == QLatin1String("POSIX"))
            return {};
        for (const QString& language : shipped)
            if (language.compare(wanted, Qt::CaseInsensitive) == 0)
                return language;
        // "de_AT" speaks German; Chinese and Portuguese only as shipped.
        for (const QString& language : shipped)
            if (!language.contains(QLatin1Char('_')) && language == alone)
                return language;
        // Simplified Chinese for a list that names only the language, or
        // its script ("zh_Hans").
        if (alone == QLatin1String("zh") &&
            (wanted == alone || wanted.startsWith(QLatin1String("zh_Hans"), Qt::CaseInsensitive)))
            return QStringLiteral("zh_CN");
        if (wanted == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
    }
    return {};
}

void InstallEnglishPlurals() {
    auto* english = new QTranslator(QCoreApplication::instance());
    if (english->load(ProgramFile(QStringLiteral("en"))))
        QCoreApplication::installTranslator(english);
    else
        delete english;
}

QString InstallTranslations(const QLocale& locale) {
    const QString language = ChooseLanguage(locale.uiLanguages());
    if (language.isEmpty()) {
        InstallEnglishPlurals();
        return {};
    }
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(ProgramFile(language))) {
        delete program;
        return {};
    }
    QCoreApplication::installTranslator(program);
    // Qt's own texts: the buttons of message boxes, the file dialogs. Where
    // the system lacks them those stay English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace lw::i18n
