#include <QApplication>

#include "core/design_state.h"
#include "core/locale.h"
#include "ui/Ballon.h"
#include "ui/app_icon.h"
#include "ui/system_locale.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ui::BalloonIcon());

    core::OrvoPara state;
    const core::Locale locale = ui::SystemLocale();

    Ballon start(state, locale);
    start.show();
    return app.exec();
}
