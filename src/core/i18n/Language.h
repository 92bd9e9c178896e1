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
QString InstallTranslations(const QLocale& locale = QLocale::system());

} // namespace lw::i18n
