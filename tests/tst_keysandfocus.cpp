// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes when a run starts, stops and ends, what Alt keys do in the answer
// box, how the lists open, and whether a three-digit answer shows whole.
#include "drill/form1.h"
#include "drilltestkit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Each test pairs with its _data slot: QTest runs the body once per data row, handing the row's
// values to it through QFETCH, and every body builds its own DrillWindow, so no row sees another
// row's focus or score.
class TestKeysAndFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A C default locale keeps QLocale's number formatting the same on every machine, so texts
    // such as the counters compare alike wherever the tests run.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void endOfRunLeavesFocusNowhere_data();
    void endOfRunLeavesFocusNowhere();
    void focusGoesStraightToItsPlace_data();
    void focusGoesStraightToItsPlace();
    void altKeysTypeNothing_data();
    void altKeysTypeNothing();
    void downInOpenedBlankListGoesToFirstItem_data();
    void downInOpenedBlankListGoesToFirstItem();
    void threeDigitAnswersShowWhole_data();
    void threeDigitAnswersShowWhole();
};

namespace {

// The ways press() can push a button; the focus test keeps them as int in its data rows and turns
// them back with Press(how).
enum class Press { Click, Enter, Space, AccessKey };

// The counters as "correct/wrong/left percent%".
QString score(const DrillWindow &drill)
{
    // Joining all four counters lets one comparison catch any change to the score; for example 99
    // correct, 1 wrong, 0 left and 99 percent read "99/1/0 99%".
    return QStringLiteral("%1/%2/%3 %4%")
        .arg(drill.text("lblCorrect"), drill.text("lblWrong"), drill.text("lblLeft"),
            drill.text("lblPercent"));
}

// Names the focus as text for the comparisons: "<nothing>" when no widget has it, "<the window>"
// when the top-level form itself holds it, otherwise the control's objectName.
QString focusName(const QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<nothing>");
    return focus == window ? QStringLiteral("<the window>") : focus->objectName();
}

// Presses the button as a user may: with the mouse, with Enter or Space while it has the focus, or
// with Alt and its access key.
void press(DrillWindow &drill, const char *name, Press how)
{
    QPushButton *button = drill.button(name);
    switch (how) {
    case Press::Click:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Press::Enter:
    case Press::Space:
        // Enter and Space act on the button that has the focus, so the focus is moved to it before
        // the key reaches the form.
        button->setFocus();
        pressKey(drill.form(), how == Press::Enter ? Qt::Key_Return : Qt::Key_Space);
        break;
    case Press::AccessKey:
        // Uses the character after the first '&', upper-cased, as the key code; "Sto&p" gives 'P'.
        // A caption with no '&' makes indexOf return -1, so its first character is used.
        const int letter = button->text().at(button->text().indexOf(u'&') + 1).toUpper().unicode();
        pressKey(drill.form(), letter, Qt::AltModifier);
        break;
    }
}

// The controls of the window that get the focus while the action runs, in order.
QStringList focusPath(const QWidget *window, const std::function<void()> &action)
{
    QStringList path;
    // Records each control that gains the focus inside this window; null (focus lost), the window
    // itself and widgets of other windows are skipped.
    const auto connection = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) {
        if (now && now != window && now->window() == window)
            path << now->objectName();
    });
    action();
    // The short wait lets focus changes that come through the event loop after the action returns
    // still be recorded.
    QTest::qWait(20);
    // The lambda holds path and window by reference, so it must be disconnected before they go; a
    // later focus change would otherwise write into a destroyed list.
    QObject::disconnect(connection);
    return path;
}

// Every press of a button of the drill window, by name.
class ButtonPresses
{
public:
    // Connects only to the buttons that exist now. A mouse click, a key press and an access key
    // all emit clicked, so an empty list means no button was pushed in any way.
    explicit ButtonPresses(const DrillWindow &drill)
    {
        for (QPushButton *button : drill.form()->findChildren<QPushButton *>())
            QObject::connect(
                button, &QPushButton::clicked, [this, button] { m_pressed << button->objectName(); });
    }
    QStringList pressed() const { return m_pressed; }

private:
    QStringList m_pressed;
};

void answerUpToTheLastProblem(DrillWindow &drill)
{
    // Ninety-nine answers leave one problem, so the caller's next answer is the hundredth and ends
    // the run.
    for (int i = 0; i < 99; ++i)
        drill.answer(QStringLiteral("12"));
}

} // namespace

// Each row ends a run in its own way; firstOnTab names the control that a single Tab from the bare
// window reaches afterwards.
void TestKeysAndFocus::endOfRunLeavesFocusNowhere_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("firstOnTab");

    // After the finish the lists are enabled again; after time-up they stay disabled.
    QTest::newRow("finish, last answer sent with Enter") << "enter"
                                                         << "cboProblem";
    QTest::newRow("finish, last answer sent with a click on Check") << "click"
                                                                    << "cboProblem";
    QTest::newRow("finish, last answer sent with Alt+C") << "alt"
                                                         << "cboProblem";
    QTest::newRow("time-up while typing an answer") << "time"
                                                    << "cmdStart";
    QTest::newRow("time-up with the focus on Check") << "time on check"
                                                     << "cmdStart";
}

void TestKeysAndFocus::endOfRunLeavesFocusNowhere()
{
    QFETCH(QString, ending);
    QFETCH(QString, firstOnTab);

    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    // The time-up rows wait 120 ticks, as many as the seconds in the Two Minutes chosen, so the
    // run ends on the clock and not on the hundredth answer.
    if (ending.startsWith(u"time")) {
        drill.answer(QStringLiteral("36"));
        if (ending == u"time on check")
            drill.button("cmdCheck")->setFocus();
        drill.tick(120);
    } else {
        answerUpToTheLastProblem(drill);
        typeText(drill.answerBox(), QStringLiteral("36"));
        press(drill, "cmdCheck",
            ending == u"enter"       ? Press::Enter
                : ending == u"click" ? Press::Click
                                     : Press::AccessKey);
    }
    // The test waits for the single end message and for Start to be enabled again; the extra wait
    // lets late events settle before the score is recorded.
    QTRY_COMPARE(watcher.messages.size(), 1);
    QTRY_VERIFY(drill.button("cmdStart")->isEnabled());
    QTest::qWait(50);
    const QString finalScore = score(drill);

    // The window comes back to the front once the message has gone, as a window manager brings it.
    drill.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill.form()));
    // The end must leave the focus on no control, only on the window, so the Return, Enter and
    // Space below find no button to press.
    QCOMPARE(focusName(drill.form()), QStringLiteral("<the window>"));
    ButtonPresses presses(drill);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        pressKey(drill.form(), key);
        QTest::qWait(20);
    }
    // Those keys may cause no button press, no change to the score and no second message.
    QCOMPARE(presses.pressed(), QStringList());
    QCOMPARE(score(drill), finalScore);
    QCOMPARE(watcher.messages.size(), 1);

    pressKey(drill.form(), Qt::Key_Tab);
    QCOMPARE(focusName(drill.form()), firstOnTab);
}

void TestKeysAndFocus::focusGoesStraightToItsPlace_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("how");
    QTest::addColumn<QStringList>("path");

    // Path is each control that holds the focus, in order: Start moves it from itself to the
    // answer box, Stop hands it to Start, and Check gives it back to the answer box.
    QTest::newRow("Start clicked") << "cmdStart" << int(Press::Click) << QStringList{"cmdStart", "txtAnsw"};
    QTest::newRow("Start by Enter") << "cmdStart" << int(Press::Enter) << QStringList{"cmdStart", "txtAnsw"};
    QTest::newRow("Start by Space") << "cmdStart" << int(Press::Space) << QStringList{"cmdStart", "txtAnsw"};
    QTest::newRow("Start by Alt+S") << "cmdStart" << int(Press::AccessKey)
                                    << QStringList{"cmdStart", "txtAnsw"};
    QTest::newRow("Stop clicked") << "cmdStop" << int(Press::Click) << QStringList{"cmdStop", "cmdStart"};
    QTest::newRow("Stop by Enter") << "cmdStop" << int(Press::Enter) << QStringList{"cmdStop", "cmdStart"};
    QTest::newRow("Stop by Space") << "cmdStop" << int(Press::Space) << QStringList{"cmdStop", "cmdStart"};
    QTest::newRow("Stop by Alt+P") << "cmdStop" << int(Press::AccessKey)
                                   << QStringList{"cmdStop", "cmdStart"};
    QTest::newRow("Check clicked") << "cmdCheck" << int(Press::Click) << QStringList{"cmdCheck", "txtAnsw"};
    QTest::newRow("Check by Space") << "cmdCheck" << int(Press::Space) << QStringList{"cmdCheck", "txtAnsw"};
    QTest::newRow("Check by Alt+C") << "cmdCheck" << int(Press::AccessKey)
                                    << QStringList{"cmdCheck", "txtAnsw"};
}

void TestKeysAndFocus::focusGoesStraightToItsPlace()
{
    QFETCH(QString, button);
    QFETCH(int, how);
    QFETCH(QStringList, path);

    DrillWindow drill;
    choose(drill.list("cboProblem"), QStringLiteral("Addition"));
    choose(drill.list("cboTimer"), QStringLiteral("Two Minutes"));
    // Stop and Check are pressed during a run with an answer typed; Start is pressed with the
    // focus coming from the time list.
    if (button != u"cmdStart") {
        QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
        typeText(drill.answerBox(), QStringLiteral("12"));
        // Where the focus comes from is part of the press.
        drill.answerBox()->setFocus();
    } else {
        drill.list("cboTimer")->setFocus();
    }

    QStringList seen = focusPath(drill.form(), [&] { press(drill, qPrintable(button), Press(how)); });
    // Enter and Space press the button that already has the focus.
    if (Press(how) == Press::Enter || Press(how) == Press::Space)
        seen.prepend(button);
    // A control that gains the focus twice counts once, for example Enter's prepended button
    // followed by the same button from focusPath, so the path compares by the order in which
    // controls first took the focus.
    seen.removeDuplicates();
    QCOMPARE(seen, path);
    // The last control of the path must still hold the focus once everything has settled.
    QCOMPARE(focusName(drill.form()), path.last());
}

void TestKeysAndFocus::altKeysTypeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Each chord must neither type into the box nor press a button: Start is disabled during the
    // run, Q names no button, and a digit and Space are not used as access keys.
    QTest::newRow("Alt+S, Start disabled") << int(Qt::Key_S) << int(Qt::AltModifier);
    QTest::newRow("Alt+Q, no button") << int(Qt::Key_Q) << int(Qt::AltModifier);
    QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier);
    QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << int(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier);
}

void TestKeysAndFocus::altKeysTypeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    DrillWindow drill;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"), {2, 3});
    typeText(drill.answerBox(), QStringLiteral("5"));
    ButtonPresses presses(drill);
    pressKey(drill.form(), key, Qt::KeyboardModifiers(modifiers));
    QTest::qWait(20);
    // No character from the chord may reach the box.
    QCOMPARE(drill.answerBox()->text(), QStringLiteral("5"));
    QCOMPARE(presses.pressed(), QStringList());

    // The access key of an enabled button still presses it.
    pressKey(drill.form(), Qt::Key_C, Qt::AltModifier);
    // Alt+C must then score the typed 5 as one correct answer for the run started with 2 and 3.
    QCOMPARE(presses.pressed(), QStringList{"cmdCheck"});
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
}

void TestKeysAndFocus::downInOpenedBlankListGoesToFirstItem_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("openKey");
    QTest::addColumn<int>("openModifiers");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("chosen");

    // Downs counts the Down presses after the list opens with nothing chosen: one after Alt+Down
    // reaches the first item, while the problem list opened with F4 takes two to reach Division.
    QTest::newRow("problems, Alt+Down, Down")
        << "cboProblem" << int(Qt::Key_Down) << int(Qt::AltModifier) << 1 << "Addition";
    QTest::newRow("problems, F4, Down, Down") << "cboProblem" << int(Qt::Key_F4) << 0 << 2 << "Division";
    QTest::newRow("time, Alt+Down, Down")
        << "cboTimer" << int(Qt::Key_Down) << int(Qt::AltModifier) << 1 << "Two Minutes";
    QTest::newRow("time, F4, Down") << "cboTimer" << int(Qt::Key_F4) << 0 << 1 << "Two Minutes";
}

void TestKeysAndFocus::downInOpenedBlankListGoesToFirstItem()
{
    QFETCH(QString, list);
    QFETCH(int, openKey);
    QFETCH(int, openModifiers);
    QFETCH(int, downs);
    QFETCH(QString, chosen);

    DrillWindow drill;
    QComboBox *box = drill.list(qPrintable(list));
    box->setFocus();
    pressKey(drill.form(), openKey, Qt::KeyboardModifiers(openModifiers));
    // The popup is a top-level window of its own, so the keys go to its window handle, as they do
    // while the list is open.
    QWidget *popup = box->view()->window();
    QTRY_VERIFY(popup->isVisible());
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(popup->windowHandle(), Qt::Key_Down);
    QTest::keyClick(popup->windowHandle(), Qt::Key_Return);
    // Return closes the popup and takes the highlighted item; waiting until it hides makes
    // currentText final.
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(box->currentText(), chosen);
}

void TestKeysAndFocus::threeDigitAnswersShowWhole_data()
{
    QTest::addColumn<QString>("answer");

    QTest::newRow("100") << "100";
    QTest::newRow("888") << "888";
    QTest::newRow("-10") << "-10";
}

void TestKeysAndFocus::threeDigitAnswersShowWhole()
{
    QFETCH(QString, answer);

    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {10, 10});
    QLineEdit *box = drill.answerBox();
    typeText(box, answer);
    // Away from the box, so that no cursor blinks in the picture; the text stays where it was scrolled.
    pressKey(drill.form(), Qt::Key_Tab);
    QVERIFY(!box->hasFocus());

    // grab() paints at the screen's device pixel ratio, so the reference image gets the same ratio
    // and three times the size, which leaves room for the whole text.
    const QImage shown = box->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    QImage alone(shown.size() * 3, QImage::Format_ARGB32);
    alone.setDevicePixelRatio(ratio);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(box->font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(8, box->height() - 8), answer);
    }
    // Measures from the leftmost to the rightmost column with a pixel darker than gray 96; an
    // image with no such pixel gives -1 - width + 1, so -300 for a width of 300.
    const auto inkWidth = [](const QImage &image) {
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 96) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left + 1;
    };
    // Trims a border two logical pixels wide, rounded up in device pixels (2 × 1.25 = 2.5 gives
    // 3), so the box's frame is not counted as ink.
    const int frame = qCeil(2 * ratio);
    const QImage inside = shown.copy(frame, frame, shown.width() - 2 * frame, shown.height() - 2 * frame);
    // Text that is cut off or scrolled shows less ink than the text drawn whole; the two widths
    // may differ by at most one device pixel.
    QVERIFY2(qAbs(inkWidth(inside) - inkWidth(alone)) <= 1,
        qPrintable(QStringLiteral("\"%1\" shows %2 device pixels of ink in the box, %3 drawn whole")
                       .arg(answer)
                       .arg(inkWidth(inside))
                       .arg(inkWidth(alone))));
}

// QTEST_MAIN creates the QApplication that the widgets need and runs the private slots in the
// order they are declared.
QTEST_MAIN(TestKeysAndFocus)
#include "tst_keysandfocus.moc"
