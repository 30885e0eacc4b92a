// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Walks through the windows of the teacher's practice options on a real display and saves what the
// screen shows of each: the settings window and a value it refuses, the drill window with a run of
// five problems without a clock, the right answer after a wrong one, the finish, and the review of
// the misses with its practice. Used by screenshot-practice.sh under Xvfb; the pictures go into the
// folder given as the first argument.
#include "common/programicon.h"
#include "common/translations.h"
#include "drill/form1.h"
#include "practice/reviewwindow.h"
#include "teacher/settingswindow.h"

#include <functional>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

template <class Control> Control *control(QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void save(QWidget *window, const QString &folder, const QString &name)
{
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s was not exposed", qPrintable(name));
    if (!QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 2000))
        qWarning("%s has no frame", qPrintable(name));
    QTest::qWait(500);
    const QRect area = window->frameGeometry();
    QPixmap shot;
    for (int tries = 0; tries < 10 && shot.width() < area.width(); ++tries) {
        if (tries > 0)
            QTest::qWait(200);
        shot = window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Runs the action in the modal window that opens next, once it is open.
void whenModalOpens(const std::function<void(QWidget *)> &action, int tries = 200)
{
    QTimer::singleShot(50, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (tries == 0)
                qFatal("no modal window opened");
            whenModalOpens(action, tries - 1);
            return;
        }
        action(modal);
    });
}

void saveMessage(const QString &folder, const QString &name, const std::function<void()> &then = {})
{
    whenModalOpens([=](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            qFatal("no message for %s", qPrintable(name));
        save(box, folder, name);
        box->button(QMessageBox::Ok)->click();
        if (then)
            then();
    });
}

void type(QWidget *window, const char *box, const QString &text)
{
    auto *edit = control<QLineEdit>(window, box);
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

int shownAnswer(QWidget *drill)
{
    return control<QLabel>(drill, "lblNum1")->text().toInt() * control<QLabel>(drill, "lblNum2")->text().toInt();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const Translations translations(userLanguages());
    QApplication::setWindowIcon(programIcon());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    QTemporaryDir files;

    TeacherSettings settings;
    settings.factsOf(ProblemType::Multiplication) = FactLists{{7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    settings.problems = 5;
    settings.showRightAnswer = true;
    settings.reviewMisses = true;

    {
        SettingsWindow window(TeacherSettings(), files.filePath(QStringLiteral("vivaruv.conf")), {});
        window.show();
        save(&window, folder, QStringLiteral("settings-default"));
    }
    {
        SettingsWindow window(settings, files.filePath(QStringLiteral("vivaruv.conf")), {});
        window.show();
        save(&window, folder, QStringLiteral("settings-sevens"));
        control<QLineEdit>(&window, "txtSecond2")->setText(QStringLiteral("1-13"));
        saveMessage(folder, QStringLiteral("settings-refused"));
        window.accept();
    }

    auto *drill = new Form1(nullptr, settings);
    drill->show();
    save(drill, folder, QStringLiteral("practice-start"));
    auto *problems = control<QComboBox>(drill, "cboProblem");
    problems->setCurrentIndex(problems->findData(int(ProblemType::Multiplication)));
    QTest::mouseClick(control<QPushButton>(drill, "cmdStart"), Qt::LeftButton);
    type(drill, "txtAnsw", QString::number(shownAnswer(drill)));
    save(drill, folder, QStringLiteral("practice-run"));
    type(drill, "txtAnsw", QString::number(shownAnswer(drill) + 1));
    save(drill, folder, QStringLiteral("practice-right-answer"));
    QTest::keyClick(control<QLineEdit>(drill, "txtAnsw"), Qt::Key_Return);
    type(drill, "txtAnsw", QString::number(shownAnswer(drill)));
    type(drill, "txtAnsw", QString::number(shownAnswer(drill) + 2));
    QTest::keyClick(control<QLineEdit>(drill, "txtAnsw"), Qt::Key_Return);

    bool reviewed = false;
    saveMessage(folder, QStringLiteral("practice-finished"), [&] {
        whenModalOpens([&](QWidget *modal) {
            auto *review = qobject_cast<ReviewWindow *>(modal);
            if (!review)
                qFatal("the review did not open");
            save(review, folder, QStringLiteral("review-list"));
            QTest::mouseClick(control<QPushButton>(review, "cmdPractise"), Qt::LeftButton);
            save(review, folder, QStringLiteral("review-practice"));
            const QStringList parts = control<QLabel>(review, "lblProblem")->text().split(u' ');
            const int right = parts[0].toInt() * parts[2].toInt();
            type(review, "txtAnswer", QString::number(right + 1));
            save(review, folder, QStringLiteral("review-not-quite"));
            for (int i = 0; i < 4 && control<QLineEdit>(review, "txtAnswer")->isVisible(); ++i) {
                const QStringList next = control<QLabel>(review, "lblProblem")->text().split(u' ');
                type(review, "txtAnswer", QString::number(next[0].toInt() * next[2].toInt()));
            }
            save(review, folder, QStringLiteral("review-done"));
            review->accept();
            reviewed = true;
        });
    });
    type(drill, "txtAnsw", QString::number(shownAnswer(drill)));
    if (!QTest::qWaitFor([&reviewed] { return reviewed; }, 20000))
        qFatal("the review was not seen");
    save(drill, folder, QStringLiteral("practice-after"));
    return 0;
}
