#include "settings/Settings.h"
#include "settings/SettingsPlatform.h"

#include "report/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace lw::settings {

using namespace lw::report;

namespace {

// One store per user: an INI file on Linux, the registry on Windows. The
// object is made per call; Qt shares the parsed store between them.
QSettings Store() {
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("Lineweft"));
}

Failure CannotSave(const QSettings& settings) {
    return Failure(kErrPermissionDenied, settings.fileName(),
                   QCoreApplication::translate("lw::settings",
                                               "The settings cannot be saved (access denied)"));
}

void CheckStatus(const QSettings& settings, bool writing) {
    switch (settings.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        if (writing)
            throw CannotSave(settings);
        // A write that failed earlier is retried by every new object and
        // leaves its status there; only a file that does not open is a
        // failure to read.
        if (const QString file = settings.fileName();
            !QFileInfo::exists(file) || QFile(file).open(QIODevice::ReadOnly))
            return;
        throw Failure(kErrPermissionDenied, settings.fileName(),
                      QCoreApplication::translate("lw::settings",
                                                  "The settings cannot be read (access denied)"));
    case QSettings::FormatError:
        // Qt keeps what it could read; the next save writes the store afresh.
        throw Failure(kErrPathFileAccess, settings.fileName(),
                      QCoreApplication::translate(
                          "lw::settings", "The settings file is damaged and could not be read "
                                          "completely"));
    }
}

} // namespace

QString ReadSetting(const QString& key, const QString& defaultText) {
    const QSettings settings = Store();
    const QVariant value = settings.value(key);
    CheckStatus(settings, false);
    if (!value.isValid())
        return defaultText;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        // An unquoted comma in a hand-edited file splits the text; Qt's own
        // writer joins the parts this way.
        return value.toStringList().join(QLatin1String(", "));
    default:
        if (value.canConvert<QString>())
            return value.toString();
        throw Failure(kErrInvalidArgument, settings.fileName(),
                      QCoreApplication::translate("lw::settings", "The value of \"%1\" is not text")
                          .arg(key));
    }
}

void WriteSetting(const QString& key, const QString& value) {
    QSettings settings = Store();
    if (!StoreTakesWrites(settings.fileName()))
        throw CannotSave(settings);
    settings.setValue(key, value);
    settings.sync();
    CheckStatus(settings, true);
}

} // namespace lw::settings
