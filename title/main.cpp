#include "common/translations.h"
#include "title/frmabout.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const Translations translations(userLanguages());
    // Desktops find the program's name and icon for its windows through its desktop file.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIVARUV_APP_ID));
    (new frmAbout)->show();
    return application.exec();
}
