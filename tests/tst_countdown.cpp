// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/form1.h"
#include "drilltestkit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestCountdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void displaySequence_data();
    void displaySequence();
    void eightMinutesEndOnTick480();
    void timeUp();
    void noTickWhileTheTimeUpMessageIsOpen();
    void stopFreezesTheDisplay();
    void finishFreezesTheDisplay();
    void startAfterTimeUpBeginsNewRun();
};

namespace {

QString clock(const DrillWindow &drill)
{
    return drill.text("lblmin") + u':' + drill.text("lblSecond");
}

} // namespace

void TestCountdown::displaySequence_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("display");

    QTest::newRow("before the first tick") << 0 << "2:00";
    QTest::newRow("tick 1 takes a minute") << 1 << "1:59";
    QTest::newRow("tick 2") << 2 << "1:58";
    QTest::newRow("tick 50") << 50 << "1:10";
    QTest::newRow("tick 51, one digit below ten") << 51 << "1:9";
    QTest::newRow("tick 60, last second of the minute") << 60 << "1:0";
    QTest::newRow("tick 61") << 61 << "0:59";
    QTest::newRow("tick 110") << 110 << "0:10";
    QTest::newRow("tick 119") << 119 << "0:1";
}

void TestCountdown::displaySequence()
{
    QFETCH(int, ticks);
    QFETCH(QString, display);

    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"));
    drill.tick(ticks);
    QCOMPARE(clock(drill), display);
    QVERIFY(watcher.messages.isEmpty());
    QVERIFY(drill.timer()->isActive());
}

void TestCountdown::eightMinutesEndOnTick480()
{
    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Eight Minutes"));
    QCOMPARE(clock(drill), QStringLiteral("8:00"));
    drill.tick(479);
    QCOMPARE(clock(drill), QStringLiteral("0:1"));
    QVERIFY(watcher.messages.isEmpty());
    drill.tick();
    QCOMPARE(clock(drill), QStringLiteral("0:0"));
    QCOMPARE(watcher.texts(), QStringList{QStringLiteral("Time is Up!!")});
}

void TestCountdown::timeUp()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {3, 4, 5, 6});
    drill.answer(QStringLiteral("12"));
    QTest::keyClicks(drill.answerBox(), QStringLiteral("3"));
    drill.tick(119);
    const QString problem = drill.problem();

    MessageBoxWatcher watcher;
    drill.tick();

    QCOMPARE(watcher.texts(), QStringList{QStringLiteral("Time is Up!!")});
    QCOMPARE(watcher.messages.first().caption, QStringLiteral("Vivaruv"));
    QCOMPARE(watcher.messages.first().icon, QMessageBox::NoIcon);
    QCOMPARE(watcher.messages.first().buttons, 1);
    QCOMPARE(clock(drill), QStringLiteral("0:0"));
    QVERIFY(drill.button("cmdStart")->isEnabled());
    QVERIFY(!drill.button("cmdCheck")->isEnabled());
    QVERIFY(!drill.answerBox()->isEnabled());
    QVERIFY(!drill.button("cmdStop")->isEnabled());
    QVERIFY(!drill.timer()->isActive());
    // Unlike Stop and the finish, time-up leaves the lists disabled.
    QVERIFY(!drill.list("cboProblem")->isEnabled());
    QVERIFY(!drill.list("cboTimer")->isEnabled());
    QVERIFY(drill.button("cmdCheck")->isDefault());
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("99"));
    QCOMPARE(drill.text("lblPercent"), QStringLiteral("100"));
    QCOMPARE(drill.problem(), problem);
    QCOMPARE(drill.text("txtAnsw"), QStringLiteral("3"));
}

void TestCountdown::noTickWhileTheTimeUpMessageIsOpen()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"));
    drill.tick(119);

    QString clockAfterWaiting;
    MessageBoxWatcher watcher([&] {
        QTest::qWait(200);
        clockAfterWaiting = clock(drill);
    });
    // The timer runs fast while the last tick opens the message. Qt never re-enters the handler of
    // the timer that is running it, so the last tick is driven from outside: any tick the timer
    // delivers while the message is open then shows.
    drill.timer()->setInterval(10);
    drill.tick();

    QCOMPARE(watcher.messages.size(), 1);
    QCOMPARE(clockAfterWaiting, QStringLiteral("0:0"));
    QTest::qWait(100);
    QCOMPARE(clock(drill), QStringLiteral("0:0"));
    QCOMPARE(watcher.messages.size(), 1);
}

void TestCountdown::stopFreezesTheDisplay()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Three Minutes"));
    drill.timer()->setInterval(10);
    QTRY_VERIFY(drill.text("lblmin") == u"2");
    QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
    const QString stopped = clock(drill);
    QTest::qWait(100);
    QCOMPARE(clock(drill), stopped);

    drill.start(QStringLiteral("Addition"), QString());
    QCOMPARE(clock(drill), QStringLiteral("3:00"));
}

void TestCountdown::finishFreezesTheDisplay()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"));
    drill.tick(5);
    MessageBoxWatcher watcher;
    for (int i = 0; i < 100; ++i)
        drill.answer(QStringLiteral("12"));
    QCOMPARE(watcher.messages.size(), 1);
    QCOMPARE(clock(drill), QStringLiteral("1:55"));
    QVERIFY(!drill.timer()->isActive());
}

void TestCountdown::startAfterTimeUpBeginsNewRun()
{
    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Division"), QStringLiteral("Two Minutes"));
    drill.answer(QStringLiteral("1"));
    drill.tick(120);
    QCOMPARE(watcher.messages.size(), 1);

    drill.random.queueOperands({7, 8});
    QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);

    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY(drill.timer()->isActive());
    QCOMPARE(clock(drill), QStringLiteral("2:00"));
    QCOMPARE(drill.problem(), QStringLiteral("56 imgDivide 8"));
    QCOMPARE(drill.text("lblWrong"), QStringLiteral("0"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("100"));
    QVERIFY(drill.answerBox()->isEnabled());
}

QTEST_MAIN(TestCountdown)
#include "tst_countdown.moc"
