#include "app/GuardedApplication.h"

#include "report/ErrorReport.h"
#include "report/Locations.h"

namespace lw::app {

namespace {

// Names that Qt gives its own inner widgets ("qt_scrollarea_viewport") are
// no designer names.
bool IsDesignerName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

QString UnguardedLocation(const QObject* receiver) {
    QString control;
    for (const QObject* object = receiver; object; object = object->parent()) {
        const QString name = object->objectName();
        if (name == QLatin1String("Form1"))
            return QLatin1String(lw::report::loc::kPrefix) + QLatin1String("Form1.") +
                   (control.isEmpty() ? QStringLiteral("Form") : control) + QLatin1Char(' ');
        if (control.isEmpty() && IsDesignerName(name))
            control = name;
    }
    return QLatin1String(lw::report::loc::kPrefix) +
           QLatin1String(receiver ? receiver->metaObject()->className() : "Application") +
           QLatin1Char(' ');
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        try {
            const lw::report::Failure failure = lw::report::CurrentFailure();
            const QByteArray location = UnguardedLocation(receiver).toLatin1();
            lw::report::Guard(location.constData()).report(failure);
        } catch (...) {
            // A failure while the report itself shows cannot be shown again;
            // it goes where Qt's own warnings go.
            qCritical("Lineweft: a failure report could not be shown");
        }
        return false;
    }
}

} // namespace lw::app
