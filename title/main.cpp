#include "drill/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    (new Form1)->show();
    const int result = application.exec();
    // Windows closed on the way out are deleted here rather than left to the process's end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
