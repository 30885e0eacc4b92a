#include "common/programicon.h"
#include "title/frmabout.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(programIcon());
    (new frmAbout)->show();
    return application.exec();
}
