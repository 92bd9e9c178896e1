#pragma once

// The program's application object.

#include <QApplication>

namespace lw::app {

// Routes a failure that escapes an event handler without a guard of its own
// (the list's mouse and drop handlers, the typing and mode handlers) to the
// uniform error report, naming the control that got the event, instead of
// letting it end the program.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// The error-location string of a failure that reached the application:
// "in Weftline2021/08/31.Form1." + the control's designer name + one blank
// ("Form" for the window itself); a receiver outside the window is named by
// its class.
QString UnguardedLocation(const QObject* receiver);

} // namespace lw::app
