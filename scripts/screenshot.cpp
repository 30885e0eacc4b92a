// Shows the program's windows on a real display and saves what the screen shows of each.
// Used by screenshot.sh under Xvfb; the pictures go into the folder given as the first argument.
#include "drill/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

void save(QWidget *window, const QString &folder, const QString &name)
{
    QTest::qWait(300);
    const QRect frame = window->frameGeometry();
    const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

template <class Control> Control *control(QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    auto *drill = new Form1;
    drill->move(40, 40);
    drill->show();
    QTest::qWaitForWindowExposed(drill);
    save(drill, folder, QStringLiteral("drill-start"));

    control<QComboBox>(drill, "cboProblem")->setCurrentText(QStringLiteral("Multiplication"));
    control<QComboBox>(drill, "cboTimer")->setCurrentText(QStringLiteral("Two Minutes"));
    control<QPushButton>(drill, "cmdStart")->click();
    for (const char *answer : {"12", "7", "30"}) {
        QTest::keyClicks(control<QLineEdit>(drill, "txtAnsw"), QString::fromLatin1(answer));
        control<QPushButton>(drill, "cmdCheck")->click();
    }
    QTest::keyClicks(control<QLineEdit>(drill, "txtAnsw"), QStringLiteral("42"));
    save(drill, folder, QStringLiteral("drill-run"));
    return 0;
}
