// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drilltestkit.h"

#include "common/announcer.h"
#include "drill/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Hands out the queued draws first to last; once the queue is empty every draw is 0.5, so a drill
// that draws more than was queued still gets a number.
float ScriptedRandom::next()
{
    if (draws.empty())
        return 0.5f;
    const float draw = draws.front();
    draws.pop_front();
    return draw;
}

// Each operand is turned into its draw and appended, so the operands come out in the order given.
void ScriptedRandom::queueOperands(std::initializer_list<int> operands)
{
    for (const int operand : operands)
        draws.push_back(drawFor(operand));
}

// Maps the operands 1 to 10 onto draws from 0 to 1 in equal steps: 1 gives 0, 4 gives 3/9, about
// 0.333, and 10 gives 1.
float drawFor(int operand)
{
    return static_cast<float>(operand - 1) / 9.0f;
}

MessageBoxWatcher::MessageBoxWatcher(std::function<void()> whileOpen)
    : m_whileOpen(std::move(whileOpen))
{
    // Checks for an open message box every 5 ms.
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxWatcher::answerOpenBox);
    m_poll.start(5);
}

QStringList MessageBoxWatcher::texts() const
{
    QStringList texts;
    for (const SeenMessage &message : messages)
        texts << message.text;
    return texts;
}

void MessageBoxWatcher::answerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box already answered can still be the active modal widget at the next poll; the property
    // keeps it from being recorded and clicked twice.
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    messages.append({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())});
    // Polling stops while the test's own code runs with the box open, and starts again with the
    // same 5 ms interval once Ok is clicked.
    m_poll.stop();
    if (m_whileOpen)
        m_whileOpen();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    m_poll.start();
}

Announcements::Announcements(const QWidget *window)
    : m_announcer(window->findChild<Announcer *>())
{
    m_announcer->installEventFilter(this);
}

bool Announcements::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_announcer && event->type() == QEvent::Show)
        heard << m_announcer->accessibleName();
    // The event is always passed on, so watching never changes what the announcer does.
    return QObject::eventFilter(watched, event);
}

void choose(QComboBox *list, const QString &item)
{
    list->setFocus();
    // Home selects the first item, then one Down for each place below it: the fourth item takes
    // three. An item not in the list gives -1, so no Down is pressed and the first item stays
    // chosen.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = list->findText(item); i > 0; --i)
        QTest::keyClick(list, Qt::Key_Down);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // ASCII characters are typed as keys; any other character, such as a minus sign, is sent
        // as a key event that carries only its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void pressKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    // The key goes to the window's handle, as a key the user presses goes to the active window
    // rather than to one control.
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
}

DrillWindow::DrillWindow(const TeacherSettings &settings)
    : m_form(new Form1(&random, settings))
{
    m_form->show();
    // The test goes on even if the window never becomes active; only a warning is printed.
    if (!QTest::qWaitForWindowActive(m_form))
        qWarning("the drill window did not become active");
}

DrillWindow::~DrillWindow()
{
    delete m_form;
}

QPushButton *DrillWindow::button(const char *name) const
{
    return control<QPushButton>(m_form, name);
}

QLabel *DrillWindow::label(const char *name) const
{
    return control<QLabel>(m_form, name);
}

QComboBox *DrillWindow::list(const char *name) const
{
    return control<QComboBox>(m_form, name);
}

QLineEdit *DrillWindow::answerBox() const
{
    return control<QLineEdit>(m_form, "txtAnsw");
}

QTimer *DrillWindow::timer() const
{
    return control<QTimer>(m_form, "tmrFinish");
}

QString DrillWindow::text(const char *name) const
{
    QObject *object = m_form->findChild<QObject *>(QString::fromLatin1(name));
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(object))
        return box->text();
    if (auto *list = qobject_cast<QComboBox *>(object))
        return list->currentText();
    // A name no control has gives a marker text, so a failed comparison shows which name was
    // wrong.
    return QStringLiteral("<no control %1>").arg(QLatin1String(name));
}

QString DrillWindow::visibleSign() const
{
    QStringList visible;
    for (const char *sign : {"imgAdd", "imgMinus", "imgMult", "imgDivide"})
        if (label(sign)->isVisible())
            visible << QString::fromLatin1(sign);
    // The names of the visible sign images, comma-joined; with one sign shown this is a single
    // name such as "imgAdd".
    return visible.join(u',');
}

QString DrillWindow::problem() const
{
    // For example "3 imgMult 7".
    return QStringList{text("lblNum1"), visibleSign(), text("lblNum2")}.join(u' ');
}

void DrillWindow::start(
    const QString &problemType, const QString &timeLimit, std::initializer_list<int> operands)
{
    // An empty problem type or time limit leaves that list's choice as it is.
    if (!problemType.isEmpty())
        choose(list("cboProblem"), problemType);
    if (!timeLimit.isEmpty())
        choose(list("cboTimer"), timeLimit);
    // The operands are queued before Start is clicked, so they are the first numbers drawn.
    random.queueOperands(operands);
    QTest::mouseClick(button("cmdStart"), Qt::LeftButton);
}

void DrillWindow::answer(const QString &text)
{
    typeText(answerBox(), text);
    pressKey(m_form, Qt::Key_Return);
}

void DrillWindow::tick(int times)
{
    // Calls the form's timer slot directly, once per tick, without waiting for any time to pass.
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(m_form, "tmrFinish_Timer", Qt::DirectConnection);
}

int runUntilProgramEnds(const std::function<void()> &action)
{
    // The action is queued to run once the event loop has started; if the program has not ended
    // within 5 seconds, the guard ends the loop with -1.
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    return QApplication::exec();
}
