#include "title/frmabout.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    (new frmAbout)->show();
    return application.exec();
}
