// Walks through the program's windows on a real display and saves what the screen shows of each.
// Used by screenshot.sh under Xvfb; the pictures go into the folder given as the first argument.
#include "common/programicon.h"
#include "title/frmabout.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

QWidget *window(const char *name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    qFatal("no window %s", name);
}

template <class Control> Control *control(QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name));
}

void click(QWidget *window, const char *button)
{
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

void save(QWidget *window, const QString &folder, const QString &name)
{
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not exposed", qPrintable(name));
    QTest::qWait(500);
    const QRect frame = window->frameGeometry();
    const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(programIcon());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    (new frmAbout)->show();
    save(window("frmAbout"), folder, QStringLiteral("title"));

    click(window("frmAbout"), "cmdSysInfo");
    save(window("Form2"), folder, QStringLiteral("information"));

    click(window("Form2"), "Command1");
    click(window("frmAbout"), "cmdOK");
    QWidget *drill = window("Form1");
    save(drill, folder, QStringLiteral("drill-start"));

    control<QComboBox>(drill, "cboProblem")->setCurrentText(QStringLiteral("Multiplication"));
    control<QComboBox>(drill, "cboTimer")->setCurrentText(QStringLiteral("Two Minutes"));
    click(drill, "cmdStart");
    for (const char *answer : {"12", "7", "30"}) {
        QTest::keyClicks(control<QLineEdit>(drill, "txtAnsw"), QString::fromLatin1(answer));
        click(drill, "cmdCheck");
    }
    QTest::keyClicks(control<QLineEdit>(drill, "txtAnsw"), QStringLiteral("42"));
    save(drill, folder, QStringLiteral("drill-run"));
    return 0;
}
