// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Walks through the program's windows on a real display and saves what the screen shows of each.
// Used by screenshot.sh under Xvfb; the pictures go into the folder given as the first argument.
#include "common/programicon.h"
#include "common/translations.h"
#include "title/frmabout.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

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

// The answer to the multiplication the drill window shows, or that answer plus one.
QString answer(QWidget *drill, bool right)
{
    const int product = control<QLabel>(drill, "lblNum1")->text().toInt()
        * control<QLabel>(drill, "lblNum2")->text().toInt();
    return QString::number(right ? product : product + 1);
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
    const Translations translations(userLanguages());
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

    // Without a time limit Start says so first; the message is saved before it is answered.
    control<QComboBox>(drill, "cboProblem")->setCurrentIndex(-1);
    QTimer::singleShot(0, [folder] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        save(box, folder, QStringLiteral("message"));
        // The message about the problem type follows at once.
        QTimer::singleShot(0, [] {
            if (auto *next = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                next->button(QMessageBox::Ok)->click();
        });
        box->button(QMessageBox::Ok)->click();
    });
    click(drill, "cmdStart");

    // The items keep their place in the lists' own order as data, in every language.
    auto *problems = control<QComboBox>(drill, "cboProblem");
    problems->setCurrentIndex(problems->findData(2)); // multiplication
    control<QComboBox>(drill, "cboTimer")->setCurrentIndex(0);
    click(drill, "cmdStart");
    // A run as a learner goes: two right, one wrong, and the next answer typed.
    for (const bool right : {true, true, false}) {
        QTest::keyClicks(control<QLineEdit>(drill, "txtAnsw"), answer(drill, right));
        click(drill, "cmdCheck");
    }
    QTest::keyClicks(control<QLineEdit>(drill, "txtAnsw"), answer(drill, true));
    save(drill, folder, QStringLiteral("drill-run"));
    return 0;
}
