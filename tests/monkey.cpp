// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey.h"

#include "title/frmabout.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <thread>

namespace {

bool isProgramWindow(const QWidget *widget)
{
    const QString name = widget->objectName();
    return name == u"frmAbout" || name == u"Form1" || name == u"Form2";
}

QList<QWidget *> programWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (isProgramWindow(window))
            windows << window;
    return windows;
}

QList<QWidget *> shownProgramWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : programWindows())
        if (window->isVisible())
            windows << window;
    return windows;
}

QList<QMessageBox *> openMessages()
{
    QList<QMessageBox *> boxes;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            boxes << box;
    return boxes;
}

template <class Control> Control *control(const QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name));
}

QString text(const QWidget *window, const char *name)
{
    return control<QLabel>(window, name)->text();
}

void pressKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
}

// A whole number from 0 to 100 written plainly, as the counters and the percentage must be.
std::optional<int> percentText(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]{0,2})$"));
    if (!plain.match(text).hasMatch() || text.toInt() > 100)
        return std::nullopt;
    return text.toInt();
}

// Every character as a key of its own; characters beyond ASCII and controls come as the text of an
// unknown key, as from an input method, a character beyond the first plane as both its halves.
void typeKeys(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

} // namespace

Monkey::Monkey(quint64 seed, qint64 actions)
    : m_random(seed)
    , m_seed(seed)
    , m_target(actions)
    , m_trace(qEnvironmentVariableIsSet("VIVARUV_MONKEY_TRACE"))
{ }

Monkey::~Monkey() = default;

int Monkey::pick(int count)
{
    return int(std::uniform_int_distribution<int>(0, count - 1)(m_random));
}

bool Monkey::chance(double probability)
{
    return std::uniform_real_distribution<double>(0, 1)(m_random) < probability;
}

void Monkey::note(const QString &action)
{
    m_recent << QStringLiteral("%1: %2").arg(m_figures.actions).arg(action);
    if (m_trace)
        std::fprintf(stderr, "%s\n", qPrintable(m_recent.last()));
    if (m_recent.size() > 40)
        m_recent.removeFirst();
    const std::lock_guard<std::mutex> lock(m_lastActionMutex);
    m_lastAction = action.left(200).toStdString();
}

QString Monkey::run()
{
    std::thread watchdog([this] {
        qint64 seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!m_stopWatchdog) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const qint64 progress = m_progress;
            if (progress != seen) {
                seen = progress;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                const std::lock_guard<std::mutex> lock(m_lastActionMutex);
                std::fprintf(stderr, "monkey: the program hangs after action %lld (%s), seed %llu\n",
                    static_cast<long long>(progress), m_lastAction.c_str(),
                    static_cast<unsigned long long>(m_seed));
                std::abort();
            }
        }
    });

    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Arabic, QLocale::Egypt)};
    while (m_failure.isEmpty() && !m_done) {
        // The learner's locale decides how answers read.
        QLocale::setDefault(locales[pick(int(std::size(locales)))]);
        static constexpr double impatience[] = {0.02, 0.2, 1, 3};
        m_impatience = impatience[pick(int(std::size(impatience)))];
        note(QStringLiteral("starts the program in %1").arg(QLocale().name()));
        ++m_figures.programStarts;
        (new frmAbout)->show();
        scheduleStep(0);
        QApplication::exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_failure.isEmpty() && !m_done && !programWindows().isEmpty())
            fail(QStringLiteral("the program ended with windows left"));
    }
    // What a failure left open; deleting a window deletes the windows it owns, so each is looked up again.
    QList<QPointer<QWidget>> left;
    for (QWidget *window : QApplication::topLevelWidgets())
        left << window;
    for (const QPointer<QWidget> &window : left)
        if (window && !window->parentWidget())
            delete window;
    m_stopWatchdog = true;
    watchdog.join();
    QLocale::setDefault(QLocale::c());
    return m_failure;
}

void Monkey::scheduleStep(int delay)
{
    if (m_stepPending)
        return;
    m_stepPending = true;
    // A timer of its own for every step. Steps queued as posted calls one after another kept exec() from
    // returning after the program had quit; a single timer would not fire again while its last step is
    // still running inside a message.
#ifdef Q_OS_WIN
    // Qt's Windows event dispatcher delivers a timer of 0 ms as a posted event, which kept exec()
    // from returning the same way; from 1 ms on it is a timer of Windows.
    delay = qMax(delay, 1);
#endif
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        step();
    });
    timer->start(delay);
}

bool Monkey::atTopLevel() const
{
    // Only between events is no handler of the program halfway through.
    return m_depth == 0 && QThread::currentThread()->loopLevel() == 1;
}

void Monkey::step()
{
    m_stepPending = false;
    if (!m_failure.isEmpty() || m_done)
        return;
    // QTest delivers each key and click and then processes the events that are waiting, this step among
    // them. Only a message's own event loop lets the next action in before the last one is over.
    const int loopLevel = QThread::currentThread()->loopLevel();
    if (!m_actionLoopLevels.isEmpty() && loopLevel <= m_actionLoopLevels.last()) {
        scheduleStep(1);
        return;
    }
    // Between events a few actions follow each other in one step, as a timer cannot fire sooner than a
    // millisecond after the last; inside a message's event loop every step is one action.
    const int batch = atTopLevel() ? 8 : 1;
    for (int i = 0; i < batch; ++i) {
        if (m_figures.actions >= m_target && atTopLevel() && openMessages().isEmpty()) {
            finish();
            return;
        }
        if (m_figures.actions > m_target + 10000) {
            fail(QStringLiteral("the program never came back to its event loop"));
            return;
        }
        // The next action comes while this one is still running, so that a message it opens is answered.
        // Now and then the learner pauses, long enough for the program's own timers to fire.
        scheduleStep(chance(0.003) ? 10 + pick(140) : 0);

        ++m_depth;
        m_actionLoopLevels.append(loopLevel);
        act();
        ++m_figures.actions;
        ++m_progress;
        if (m_figures.actions % 100000 == 0)
            std::fprintf(stderr, "monkey: %lld actions survived, %lld program starts\n",
                static_cast<long long>(m_figures.actions), static_cast<long long>(m_figures.programStarts));
        m_actionLoopLevels.removeLast();
        --m_depth;
        if (!m_failure.isEmpty() || m_done)
            return;
        checkAlways();
        if (!atTopLevel() || !openMessages().isEmpty())
            return;
        checkBetweenEvents();
        // A program that has ended gets its quit event before the next action.
        if (shownProgramWindows().isEmpty())
            return;
    }
}

void Monkey::act()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        note(QStringLiteral("Esc on a pop-up"));
        QTest::keyClick(popup, Qt::Key_Escape);
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            actOnMessage(box);
        else
            fail(QStringLiteral("an unknown modal window: %1").arg(modal->objectName()));
        return;
    }
    const QList<QWidget *> windows = shownProgramWindows();
    if (windows.isEmpty()) {
        // The program is ending: its quit event is on its way.
        note(QStringLiteral("waits: no window"));
        if (++m_windowlessSteps > 100)
            fail(QStringLiteral("no window is left, yet the program goes on"));
        return;
    }
    m_windowlessSteps = 0;
    QWidget *window = windows[pick(int(windows.size()))];
    if (!window->isActiveWindow()) {
        // The offscreen platform leaves no window active when a message closes; the learner clicks it.
        note(QStringLiteral("activates %1").arg(window->objectName()));
        QApplication::setActiveWindow(window);
        return;
    }
    actOnWindow(window);
}

void Monkey::actOnMessage(QMessageBox *box)
{
    const QPointer<QMessageBox> message(box);
    const QString what = QStringLiteral("on message \"%1\": ").arg(box->text());
    const int choice = pick(100);
    if (choice < 25) {
        note(what + QStringLiteral("clicks OK"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    } else if (choice < 45) {
        note(what + QStringLiteral("Enter"));
        pressKey(box, Qt::Key_Return);
    } else if (choice < 55) {
        note(what + QStringLiteral("Space"));
        pressKey(box, Qt::Key_Space);
    } else if (choice < 70) {
        note(what + QStringLiteral("Esc"));
        pressKey(box, Qt::Key_Escape);
    } else if (choice < 78) {
        note(what + QStringLiteral("closes it"));
        box->windowHandle()->close();
    } else if (choice < 85) {
        note(what + QStringLiteral("Tab"));
        pressKey(box, Qt::Key_Tab);
    } else if (choice < 90) {
        const int key = Qt::Key_A + pick(26);
        note(what + QStringLiteral("Alt+%1").arg(QChar(key)));
        pressKey(box, key, Qt::AltModifier);
    } else {
        for (QWidget *window : shownProgramWindows())
            if (window->objectName() == u"Form1")
                tick(window, 1 + pick(3));
        note(what + QStringLiteral("reads it while the clock goes on"));
    }
    if (!message || !message->isVisible()) {
        ++m_figures.messagesAnswered;
        if (what.contains(QStringLiteral("Good Job")))
            ++m_figures.runsFinished;
        else if (what.contains(QStringLiteral("Time is Up")))
            ++m_figures.timeUps;
    }
}

void Monkey::actOnWindow(QWidget *window)
{
    const bool drill = window->objectName() == u"Form1";
    QTimer *timer = drill ? control<QTimer>(window, "tmrFinish") : nullptr;
    const bool running = timer && timer->isActive();
    const bool answering = drill && control<QLineEdit>(window, "txtAnsw")->isEnabled();

    struct Choice
    {
        double weight;
        std::function<void()> action;
    };
    const Choice choices[] = {
        {14, [&] { pressButton(window); }},
        {5, [&] { pressAccessKey(window); }},
        {drill ? 8.0 : 0.0, [&] { chooseListItem(window); }},
        {answering ? (running ? 40.0 : 4.0) : 0.0, [&] { typeAnswer(window); }},
        {answering ? 4.0 : 0.0, [&] { editAnswer(window); }},
        {8,
            [&] {
                note(QStringLiteral("Enter on %1").arg(window->objectName()));
                pressKey(window, chance(0.8) ? Qt::Key_Return : Qt::Key_Enter,
                    chance(0.8) ? Qt::NoModifier : Qt::KeypadModifier);
            }},
        {5,
            [&] {
                const bool back = chance(0.3);
                note(QStringLiteral("%1 on %2").arg(back ? u"Shift+Tab" : u"Tab", window->objectName()));
                pressKey(
                    window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            }},
        {3,
            [&] {
                note(QStringLiteral("Esc on %1").arg(window->objectName()));
                pressKey(window, Qt::Key_Escape);
            }},
        {0.4 * m_impatience, [&] { closeWindow(window); }},
        {running ? 6.0 * m_impatience : 0.0,
            [&] {
                const int times = chance(0.7) ? 1 : chance(0.6) ? 1 + pick(30) : 1 + pick(500);
                tick(window, times);
            }},
    };
    double total = 0;
    for (const Choice &choice : choices)
        total += choice.weight;
    double at = std::uniform_real_distribution<double>(0, total)(m_random);
    for (const Choice &choice : choices) {
        if (at < choice.weight) {
            choice.action();
            return;
        }
        at -= choice.weight;
    }
}

void Monkey::pressButton(QWidget *window)
{
    QList<QPushButton *> buttons;
    QList<double> weights;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        const QString name = button->objectName();
        buttons << button;
        weights << (name == u"cmdExit" ? 0.3 * m_impatience
                : name == u"cmdStop"   ? m_impatience
                : name == u"cmdCheck"  ? 6
                                       : 3);
    }
    if (buttons.isEmpty()) {
        note(QStringLiteral("finds no button to press on %1").arg(window->objectName()));
        return;
    }
    double at = std::uniform_real_distribution<double>(
        0, std::accumulate(weights.begin(), weights.end(), 0.0))(m_random);
    int chosen = 0;
    while (chosen + 1 < buttons.size() && at >= weights[chosen])
        at -= weights[chosen++];
    QPushButton *button = buttons[chosen];
    const QString name = button->objectName();
    const QKeySequence accessKey = QKeySequence::mnemonic(button->text());

    const int how = pick(100);
    if (how < 40) {
        note(QStringLiteral("clicks %1").arg(name));
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (how < 65) {
        note(QStringLiteral("Enter on %1").arg(name));
        button->setFocus(Qt::TabFocusReason);
        pressKey(window, Qt::Key_Return);
    } else if (how < 85 || accessKey.isEmpty()) {
        note(QStringLiteral("Space on %1").arg(name));
        button->setFocus(Qt::TabFocusReason);
        pressKey(window, Qt::Key_Space);
    } else {
        note(QStringLiteral("%1 for %2").arg(accessKey.toString(), name));
        const QKeyCombination combination = accessKey[0];
        pressKey(window, combination.key(), combination.keyboardModifiers());
    }
}

void Monkey::pressAccessKey(QWidget *window)
{
    // The access keys of every window, and some that belong to none.
    static constexpr char letters[] = "SCPXABQZ";
    char letter = letters[pick(int(std::size(letters)) - 1)];
    // Stop and Exit end a run; a patient learner seldom presses them.
    if ((letter == 'P' || letter == 'X') && !chance(m_impatience))
        letter = 'Q';
    const int key = Qt::Key_A + (letter - 'A');
    note(QStringLiteral("Alt+%1 on %2").arg(QChar(key), window->objectName()));
    pressKey(window, key, Qt::AltModifier);
}

void Monkey::chooseListItem(QWidget *window)
{
    QComboBox *lists[] = {control<QComboBox>(window, "cboProblem"), control<QComboBox>(window, "cboTimer")};
    QComboBox *list = lists[pick(2)];
    if (!list->isEnabled()) {
        note(QStringLiteral("finds %1 disabled").arg(list->objectName()));
        return;
    }
    // Keys that move through the items without opening the list.
    static constexpr int keys[]
        = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown,
            Qt::Key_PageUp, Qt::Key_A, Qt::Key_D, Qt::Key_M, Qt::Key_S, Qt::Key_F, Qt::Key_T, Qt::Key_E};
    const int key = keys[pick(int(std::size(keys)))];
    note(QStringLiteral("key %1 in %2")
             .arg(QKeySequence(QKeyCombination(Qt::Key(key))).toString(), list->objectName()));
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key(key));
}

void Monkey::typeAnswer(QWidget *window)
{
    auto *box = control<QLineEdit>(window, "txtAnsw");
    if (chance(0.5))
        QTest::mouseClick(box, Qt::LeftButton);
    else
        box->setFocus(Qt::TabFocusReason);
    const QString answer = randomAnswer(window);
    const bool paste = answer.size() > 100 || chance(0.1);
    QString shown = answer.left(40);
    shown.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")), QStringLiteral("?"));
    note(QStringLiteral("%1 \"%2\"%3 into txtAnsw")
             .arg(paste ? u"pastes" : u"types", shown,
                 answer.size() > 40 ? QStringLiteral("... (%1 characters)").arg(answer.size()) : QString()));
    if (paste) {
        QGuiApplication::clipboard()->setText(answer);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        typeKeys(box, answer);
    }
    m_figures.longestAnswer = std::max(m_figures.longestAnswer, int(box->text().size()));
    if (chance(0.6)) {
        note(QStringLiteral("Enter on Form1"));
        pressKey(window, Qt::Key_Return);
    }
}

void Monkey::editAnswer(QWidget *window)
{
    auto *box = control<QLineEdit>(window, "txtAnsw");
    static constexpr struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier}};
    const auto &key = keys[pick(int(std::size(keys)))];
    note(QStringLiteral("edits txtAnsw with %1")
             .arg(QKeySequence(QKeyCombination(key.modifiers, Qt::Key(key.key))).toString()));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key(key.key), key.modifiers);
    m_figures.longestAnswer = std::max(m_figures.longestAnswer, int(box->text().size()));
}

void Monkey::tick(QWidget *window, int times)
{
    // Qt never runs the clock's handler again while it is still running, e.g. inside its time-up message.
    if (m_ticking > 0)
        return;
    note(QStringLiteral("lets %1 clock ticks pass").arg(times));
    const QPointer<QWidget> form(window);
    ++m_ticking;
    for (int i = 0; i < times && form; ++i) {
        auto *timer = control<QTimer>(form, "tmrFinish");
        if (!timer->isActive())
            break;
        QMetaObject::invokeMethod(form, "tmrFinish_Timer", Qt::DirectConnection);
        ++m_figures.ticks;
        if (!m_failure.isEmpty())
            break;
    }
    --m_ticking;
}

void Monkey::closeWindow(QWidget *window)
{
    note(QStringLiteral("closes %1").arg(window->objectName()));
    // As the close button of the title bar does.
    window->windowHandle()->close();
}

QString Monkey::correctAnswer(QWidget *drill) const
{
    const int first = text(drill, "lblNum1").toInt();
    const int second = text(drill, "lblNum2").toInt();
    if (control<QLabel>(drill, "imgMinus")->isVisible())
        return QString::number(first - second);
    if (control<QLabel>(drill, "imgMult")->isVisible())
        return QString::number(first * second);
    if (control<QLabel>(drill, "imgDivide")->isVisible() && second != 0)
        return QString::number(first / second);
    return QString::number(first + second);
}

QString Monkey::randomAnswer(QWidget *drill)
{
    const auto digits = [this](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + pick(10));
        return text;
    };
    static const QString localeNumbers[] = {QStringLiteral("12,0"), QStringLiteral("12.0"),
        QStringLiteral("1.234,5"), QStringLiteral("1,234.5"), QStringLiteral("1\u00a0234,5"),
        QStringLiteral("1\u202f234"), QStringLiteral("\u0661\u0662"), QStringLiteral("\u06f1\u06f2"),
        QStringLiteral("\u0967\u0968"), QStringLiteral("\u0661\u0662\u066b\u0665"),
        QStringLiteral("\u2212"
                       "5"),
        QStringLiteral("1e1"), QStringLiteral("0x10"), QStringLiteral("\u00bd"),
        QStringLiteral("\uff11\uff12")};
    static const QString special[] = {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-inf"),
        QStringLiteral("1e999"), QStringLiteral("-1e999"), QStringLiteral("1e-999"), QStringLiteral("-0"),
        QStringLiteral("32768"), QStringLiteral("-32769"), QStringLiteral("1.7976931348623157e308"),
        QStringLiteral("4.9e-324"), QStringLiteral("99999999999999999999")};

    const int kind = pick(1000);
    if (kind < 300)
        return correctAnswer(drill);
    if (kind < 500)
        return digits(1 + pick(3));
    if (kind < 600) {
        static constexpr char16_t pieces[] = u" \t+-.,";
        QString text;
        for (int i = 0, n = 1 + pick(6); i < n; ++i)
            text += chance(0.5) ? digits(1) : QString(QChar(pieces[pick(6)]));
        return text;
    }
    if (kind < 650) {
        QString text;
        for (int i = 0, n = 1 + pick(8); i < n; ++i)
            text += QChar(u'a' + pick(26));
        return text;
    }
    if (kind < 750)
        return localeNumbers[pick(int(std::size(localeNumbers)))];
    if (kind < 800) {
        // Letters and signs from elsewhere in Unicode, a character beyond the first plane among them.
        static constexpr char16_t others[] = u"\u00e9\u00df\u0416\u05d0\u4e2d\u00a0\u200b\u200e\ufeff\ufffd";
        QString text;
        for (int i = 0, n = 1 + pick(5); i < n; ++i)
            text += chance(0.2) ? QString::fromUcs4(U"\U0001F600") : QString(QChar(others[pick(10)]));
        return text;
    }
    if (kind < 850) {
        QString text = digits(1 + pick(2));
        for (int i = 0, n = 1 + pick(3); i < n; ++i)
            text.insert(pick(int(text.size()) + 1), QChar(chance(0.8) ? pick(32) : 0x7f));
        return text;
    }
    if (kind < 900)
        return special[pick(int(std::size(special)))];
    if (kind < 905) {
        // A very long answer: 100,000 characters.
        static const QString longDigits(100000, u'7');
        static const QString longMixed = QStringLiteral("1a.\u0661 ").repeated(20000);
        return chance(0.5) ? longDigits : longMixed;
    }
    return QString();
}

void Monkey::checkAlways()
{
    if (openMessages().size() > 1)
        fail(QStringLiteral("%1 messages are open at once").arg(openMessages().size()));
    for (QWidget *window : programWindows()) {
        if (window->objectName() != u"Form1")
            continue;
        for (const char *part : {"lblmin", "lblSecond"}) {
            bool whole = false;
            const int value = text(window, part).toInt(&whole);
            if (!whole || value < 0)
                fail(QStringLiteral("the clock shows %1:%2")
                         .arg(text(window, "lblmin"), text(window, "lblSecond")));
        }
    }
}

void Monkey::checkBetweenEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget *> windows = programWindows();
    if (windows.isEmpty())
        return; // The program is ending; act() sees to it that it does.
    if (windows.size() != 1 || !windows.first()->isVisible()) {
        QStringList names;
        for (QWidget *window : windows)
            names << window->objectName() + (window->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        fail(QStringLiteral("the program has %1 windows: %2").arg(windows.size()).arg(names.join(u", ")));
        return;
    }
    if (windows.first()->objectName() == u"Form1")
        checkDrillWindow(windows.first());
}

void Monkey::checkDrillWindow(QWidget *drill)
{
    const std::optional<int> correct = percentText(text(drill, "lblCorrect"));
    const std::optional<int> wrong = percentText(text(drill, "lblWrong"));
    const std::optional<int> left = percentText(text(drill, "lblLeft"));
    if (!correct || !wrong || !left || *correct + *wrong + *left != 100)
        fail(QStringLiteral("the counters read %1 correct, %2 wrong, %3 left")
                 .arg(text(drill, "lblCorrect"), text(drill, "lblWrong"), text(drill, "lblLeft")));
    if (!percentText(text(drill, "lblPercent")))
        fail(QStringLiteral("the percentage reads %1").arg(text(drill, "lblPercent")));
    const bool startEnabled = control<QPushButton>(drill, "cmdStart")->isEnabled();
    const bool clockRunning = control<QTimer>(drill, "tmrFinish")->isActive();
    if (startEnabled == clockRunning)
        fail(QStringLiteral("Start is %1 while the clock is %2")
                 .arg(startEnabled ? u"enabled" : u"disabled", clockRunning ? u"running" : u"stopped"));
    if (clockRunning && (!m_wasRunning || m_lastDrill != drill))
        ++m_figures.runsBegun;
    m_lastDrill = drill;
    m_wasRunning = clockRunning;
}

void Monkey::fail(const QString &what)
{
    if (!m_failure.isEmpty())
        return;
    m_failure = QStringLiteral("%1\nafter action %2 of program start %3; seed %4\nthe last actions:\n  %5")
                    .arg(what)
                    .arg(m_figures.actions)
                    .arg(m_figures.programStarts)
                    .arg(m_seed)
                    .arg(m_recent.join(QStringLiteral("\n  ")));
    // Unwinds every message and event loop that is open; run() then stops.
    QCoreApplication::exit(1);
}

void Monkey::finish()
{
    m_done = true;
    QCoreApplication::exit(0);
}
