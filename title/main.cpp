#include "common/programicon.h"
#include "title/frmabout.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Desktops find the program's name and icon for its windows through its desktop file.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIVARUV_APP_ID));
    QApplication::setWindowIcon(programIcon());
    (new frmAbout)->show();
    return application.exec();
}
