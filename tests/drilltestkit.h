// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: scripted draws, a watcher that answers message boxes, and ways to
// reach and drive the controls as a user does.
#pragma once

#include "drill/form1.h"
#include "common/randomsource.h"

#include <deque>
#include <functional>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QComboBox;
class QWidget;

// Draws from a script; when the script runs out every draw is 0.5, the operand 6.
class ScriptedRandom : public RandomSource
{
public:
    void reseed() override { ++reseeds; }
    float next() override;

    // Queues the draws that make the given operands.
    void queueOperands(std::initializer_list<int> operands);

    std::deque<float> draws;
    int reseeds = 0;
};

// The draw that RandomNumber turns into the operand.
float drawFor(int operand);

struct SeenMessage
{
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
};

// Closes every message box that opens while it lives by clicking its OK button, after recording it
// and running the given callback while the box is still open.
class MessageBoxWatcher : public QObject
{
public:
    explicit MessageBoxWatcher(std::function<void()> whileOpen = {});

    QStringList texts() const;
    QList<SeenMessage> messages;

private:
    void answerOpenBox();

    std::function<void()> m_whileOpen;
    QTimer m_poll;
};

template <class Control> Control *control(const QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name));
}

// Picks the item with the keyboard, as a user may: Home, then Down to it.
void choose(QComboBox *list, const QString &item);

// Types the text into the widget key by key; characters beyond ASCII come as text of an unknown key,
// as from an input method.
void typeText(QWidget *widget, const QString &text);

// A key pressed and released on the window's own QWindow, so shortcuts and default buttons take part.
void pressKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

class Announcer;
class QLabel;
class QLineEdit;
class QPushButton;

// Every piece of news a window announces to screen readers while this lives, in order.
class Announcements : public QObject
{
public:
    explicit Announcements(const QWidget *window);

    QStringList heard;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Announcer *m_announcer = nullptr;
};

// A drill window with scripted draws, shown and active for the length of one test; with the
// teacher's settings given, or none.
class DrillWindow
{
public:
    explicit DrillWindow(const TeacherSettings &settings = TeacherSettings());
    ~DrillWindow();
    DrillWindow(const DrillWindow &) = delete;
    DrillWindow &operator=(const DrillWindow &) = delete;

    Form1 *form() const { return m_form; }
    bool exists() const { return !m_form.isNull(); }

    QPushButton *button(const char *name) const;
    QLabel *label(const char *name) const;
    QComboBox *list(const char *name) const;
    QLineEdit *answerBox() const;
    QTimer *timer() const;
    // The caption of a label or a button, or the text of the answer box or a list.
    QString text(const char *name) const;
    // The visible one of the four operator signs.
    QString visibleSign() const;
    // What the problem row shows, e.g. "56 imgDivide 8".
    QString problem() const;

    // Chooses the problem type and the time limit (an empty text chooses nothing), queues the draws
    // of the operands and presses Start with the mouse.
    void start(
        const QString &problemType, const QString &timeLimit, std::initializer_list<int> operands = {});
    // Types the answer into the answer box and presses Enter.
    void answer(const QString &text);
    // Runs the clock's tick handler the given number of times, as the timer would.
    void tick(int times = 1);

    ScriptedRandom random;

private:
    QPointer<Form1> m_form;
};

// Runs the application's event loop until the program ends, after the action has run inside it.
// Returns exec()'s result, or -1 when the program had not ended after five seconds.
int runUntilProgramEnds(const std::function<void()> &action);
