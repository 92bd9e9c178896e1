#include "app/Form1.h"
#include "app/GuardedApplication.h"

#include <QScreen>

int main(int argc, char* argv[]) {
    lw::app::GuardedApplication app(argc, argv);
    lw::app::Form1 form(lw::app::DefaultEnvironment());
    form.Form_Load();
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    return app.exec();
}
