// The floor for start-up: a bare Qt Widgets program that shows one window with one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("Vivaruv"), &window);
    window.show();
    return application.exec();
}
