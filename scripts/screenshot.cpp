// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Walks through the program's windows on a real display and saves what the screen shows of each: the
// title and information windows, the drill window idle, with each list open, during a run and after
// it, and the four messages. Used by screenshot.sh under Xvfb; the pictures go into the folder given
// as the first argument.
#include "common/programicon.h"
#include "common/translations.h"
#include "title/frmabout.h"

#include <functional>
#include <QAbstractItemView>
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
QString answerText(QWidget *drill, bool right)
{
    const int product = control<QLabel>(drill, "lblNum1")->text().toInt()
        * control<QLabel>(drill, "lblNum2")->text().toInt();
    return QString::number(right ? product : product + 1);
}

// Saves what the screen shows of the window, together with a list that is open over it.
void save(QWidget *window, const QString &folder, const QString &name, const QWidget *openList = nullptr)
{
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not exposed", qPrintable(name));
    // The window manager frames a window a moment after it is shown.
    if (!QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 2000))
        qWarning("%s has no frame", qPrintable(name));
    QTest::qWait(500);
    QRect area = window->frameGeometry();
    if (openList)
        area |= openList->frameGeometry();
    // Now and then the X server gives no picture (a single pixel) while the window manager is busy.
    QPixmap shot;
    for (int tries = 0; tries < 10 && shot.width() < area.width(); ++tries) {
        if (tries > 0)
            QTest::qWait(200);
        shot = window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    if (shot.width() < area.width())
        qWarning("%s: the screen gave no picture", qPrintable(name));
    shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Saves the list opened, then closes it again.
void saveOpenList(QWidget *drill, const char *list, const QString &folder, const QString &name)
{
    auto *box = control<QComboBox>(drill, list);
    box->showPopup();
    QWidget *popup = box->view()->window();
    if (!QTest::qWaitForWindowExposed(popup))
        qWarning("the list of %s was not exposed", list);
    save(drill, folder, name, popup);
    box->hidePopup();
}

// Saves each message as it comes, under the names given in order, closes it with OK, and calls done
// after the last. This is set up before the step that shows the first message, which may come at
// once or with a tick of the clock.
void saveMessages(const QString &folder, QStringList names, std::function<void()> done = {}, int tries = 100)
{
    QTimer::singleShot(50, [=]() mutable {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (tries == 0)
                qFatal("no message for %s", qPrintable(names.first()));
            saveMessages(folder, names, done, tries - 1);
            return;
        }
        save(box, folder, names.takeFirst());
        if (!names.isEmpty())
            saveMessages(folder, names, done);
        box->button(QMessageBox::Ok)->click();
        if (names.isEmpty() && done)
            done();
    });
}

void answer(QWidget *drill, bool right)
{
    QTest::keyClicks(control<QLineEdit>(drill, "txtAnsw"), answerText(drill, right));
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

    saveOpenList(drill, "cboProblem", folder, QStringLiteral("list-problems"));
    saveOpenList(drill, "cboTimer", folder, QStringLiteral("list-times"));

    // With neither a time limit nor a problem type, Start asks for both, one after the other.
    saveMessages(folder, {QStringLiteral("message-time-limit"), QStringLiteral("message-problem-type")});
    click(drill, "cmdStart");

    // The items keep their place in the lists' own order as data, in every language.
    auto *problems = control<QComboBox>(drill, "cboProblem");
    problems->setCurrentIndex(problems->findData(2)); // multiplication
    control<QComboBox>(drill, "cboTimer")->setCurrentIndex(0);
    click(drill, "cmdStart");
    // A run as a learner goes: two right, one wrong, and the next answer typed.
    for (const bool right : {true, true, false}) {
        answer(drill, right);
        click(drill, "cmdCheck");
    }
    answer(drill, true);
    save(drill, folder, QStringLiteral("drill-run"));

    // The rest of the hundred problems, right, and the message at the end.
    auto *left = control<QLabel>(drill, "lblLeft");
    while (left->text() != QLatin1String("1")) {
        click(drill, "cmdCheck");
        answer(drill, true);
    }
    saveMessages(folder, {QStringLiteral("message-finished")});
    click(drill, "cmdCheck");
    save(drill, folder, QStringLiteral("drill-finished"));

    // A new run whose clock the window keeps in its labels: one second left, then the time is up.
    click(drill, "cmdStart");
    control<QLabel>(drill, "lblmin")->setText(QStringLiteral("0"));
    control<QLabel>(drill, "lblSecond")->setText(QStringLiteral("1"));
    bool timeUp = false;
    saveMessages(folder, {QStringLiteral("message-time-up")}, [&timeUp] { timeUp = true; });
    if (!QTest::qWaitFor([&timeUp] { return timeUp; }, 10000))
        qFatal("the time was not up");
    return 0;
}
