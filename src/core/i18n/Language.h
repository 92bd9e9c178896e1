#pragma once

// The language the programs speak: the user's own where it ships, English
// (the source texts) otherwise.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace lw::i18n {

// The languages shipped with the program, as their translation files name
// them ("de", "pt_BR").
QStringList ShippedLanguages();

// The shipped language that fits the user's list of languages best (in the
// list's order, an exact match before the language alone), or empty for
// English. English anywhere in the list ends the search: a user who put it
// before German gets English.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the program's translation for `locale`'s languages (the system's:
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Unix), together with Qt's own for
// its standard dialogs and buttons. Returns the language installed, or empty
// for English. Call once, after the application object is made.
// For English the plural forms of its counts ("1 file", "2 files"), which
// the source texts cannot tell apart.
QString InstallTranslations(const QLocale& locale = QLocale::system());

// Installs the English plural forms alone: the programs' English, where no
// other language is installed.
void InstallEnglishPlurals();

// A count as the plural rules take it: the rules look at a number's last
// digits and at whether it is small, which this keeps for any 64-bit count.
inline int PluralCount(qint64 n) {
    return n <= 2000000000 ? int(n) : int(n % 1000000) + 1000000;
}
// A text translated with PluralCount(n) in its %n, showing n itself.
inline QString ShowCount(QString text, qint64 n) {
    return n == PluralCount(n) ? text
                               : text.replace(QString::number(PluralCount(n)), QString::number(n));
}

} // namespace lw::i18n
