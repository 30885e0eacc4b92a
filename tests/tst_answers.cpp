// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/form1.h"
#include "drilltestkit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale::c()); }

    void answersToThreeTimesFour_data();
    void answersToThreeTimesFour();
    void answersInTheUsersLocale_data();
    void answersInTheUsersLocale();
    void answersByProblemType_data();
    void answersByProblemType();
    void judgedAgainstTheProblemOnDisplay();
    void percentage_data();
    void percentage();
    void emptyAnswerChangesNothingButFocusAndBox();
    void emptyAnswerBeforeAnyJudgedKeepsThePercentage();
    void hundredthAnswerFinishesTheRun();
    void emptyAnswerOnTheHundredthFinishesTheRun();
    void fullRunTypedThroughEnter();
};

namespace {

// The counters as "correct/wrong/left percent%".
QString score(const DrillWindow &drill)
{
    return QStringLiteral("%1/%2/%3 %4%")
        .arg(drill.text("lblCorrect"), drill.text("lblWrong"), drill.text("lblLeft"),
            drill.text("lblPercent"));
}

// Answers the next problems with the same text; every draw is 6 unless queued otherwise.
void answerTimes(DrillWindow &drill, int times, const QString &text)
{
    for (int i = 0; i < times; ++i)
        drill.answer(text);
}

} // namespace

void TestAnswers::answersToThreeTimesFour_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expectedScore");

    const QString correct = QStringLiteral("1/0/99 100%");
    const QString wrong = QStringLiteral("0/1/99 0%");
    QTest::newRow("12") << "12" << correct;
    QTest::newRow("leading zero") << "012" << correct;
    QTest::newRow("plus sign") << "+12" << correct;
    QTest::newRow("blanks around") << " 12 " << correct;
    QTest::newRow("decimal point") << "12.0" << correct;
    QTest::newRow("exponent") << "1.2e1" << correct;
    // Typed through a Japanese or Chinese input method, or in the digits of the learner's script.
    QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12") << correct;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << correct;
    QTest::newRow("Devanagari digits") << QStringLiteral("\u0967\u0968") << correct;
    QTest::newRow("full-width 13 is wrong") << QStringLiteral("\uFF11\uFF13") << wrong;
    QTest::newRow("13 is wrong") << "13" << wrong;
    QTest::newRow("negative is wrong") << "-12" << wrong;
    // Answers that are no number at all are wrong like any other, and the run goes on.
    QTest::newRow("letters") << "twelve" << wrong;
    QTest::newRow("number then letters") << "12abc" << wrong;
    QTest::newRow("blanks only") << "   " << wrong;
    QTest::newRow("nan") << "nan" << wrong;
    QTest::newRow("inf") << "inf" << wrong;
    QTest::newRow("out of range") << "1e999" << wrong;
    QTest::newRow("digits then a letter") << QStringLiteral("\u0661\u0662 \u00e9") << wrong;
    QTest::newRow("superscript digits") << QStringLiteral("\u00b9\u00b2") << wrong;
    QTest::newRow("circled digits") << QStringLiteral("\u2460\u2461") << wrong;
}

void TestAnswers::answersToThreeTimesFour()
{
    QFETCH(QString, answer);
    QFETCH(QString, expectedScore);

    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {3, 4, 7, 8});
    QCOMPARE(drill.problem(), QStringLiteral("3 imgMult 4"));
    drill.answer(answer);

    QCOMPARE(score(drill), expectedScore);
    QCOMPARE(drill.problem(), QStringLiteral("7 imgMult 8"));
    QCOMPARE(drill.text("txtAnsw"), QString());
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
    QVERIFY(drill.timer()->isActive());
}

void TestAnswers::answersInTheUsersLocale_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expectedScore");

    QTest::newRow("decimal comma") << "12,0"
                                   << "1/0/99 100%";
    QTest::newRow("plain digits") << "12"
                                  << "1/0/99 100%";
    QTest::newRow("a point groups digits") << "12.0"
                                           << "0/1/99 0%";
}

void TestAnswers::answersInTheUsersLocale()
{
    QFETCH(QString, answer);
    QFETCH(QString, expectedScore);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {3, 4});
    drill.answer(answer);
    QCOMPARE(score(drill), expectedScore);
}

void TestAnswers::answersByProblemType_data()
{
    QTest::addColumn<QString>("problemType");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("correct");

    QTest::newRow("division 56 / 7 is 8") << "Division" << 8 << 7 << "56 imgDivide 7"
                                          << "8" << true;
    QTest::newRow("division 56 / 7 is not 7") << "Division" << 8 << 7 << "56 imgDivide 7"
                                              << "7" << false;
    QTest::newRow("subtraction 5 - 5 is 0") << "Subtraction" << 5 << 5 << "5 imgMinus 5"
                                            << "0" << true;
    QTest::newRow("subtraction 5 - 5 is -0 too") << "Subtraction" << 5 << 5 << "5 imgMinus 5"
                                                 << "-0" << true;
    QTest::newRow("subtraction 8 - 3 is 5") << "Subtraction" << 3 << 8 << "8 imgMinus 3"
                                            << "5" << true;
    QTest::newRow("subtraction 8 - 3 is not -5") << "Subtraction" << 3 << 8 << "8 imgMinus 3"
                                                 << "-5" << false;
    QTest::newRow("addition 9 + 10 is 19") << "Addition" << 9 << 10 << "9 imgAdd 10"
                                           << "19" << true;
    QTest::newRow("addition 9 + 10 is not 90") << "Addition" << 9 << 10 << "9 imgAdd 10"
                                               << "90" << false;
    QTest::newRow("multiplication 10 x 10 is 100") << "Multiplication" << 10 << 10 << "10 imgMult 10"
                                                   << "100" << true;
}

void TestAnswers::answersByProblemType()
{
    QFETCH(QString, problemType);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(bool, correct);

    DrillWindow drill;
    drill.start(problemType, QStringLiteral("Two Minutes"), {first, second});
    QCOMPARE(drill.problem(), problem);
    drill.answer(answer);
    QCOMPARE(score(drill), correct ? QStringLiteral("1/0/99 100%") : QStringLiteral("0/1/99 0%"));
}

void TestAnswers::judgedAgainstTheProblemOnDisplay()
{
    // The next pair is drawn before the answer is judged; the answer belongs to the pair on display.
    DrillWindow drill;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"), {2, 3, 9, 9, 4, 4});
    drill.answer(QStringLiteral("5"));
    QCOMPARE(drill.problem(), QStringLiteral("9 imgAdd 9"));
    drill.answer(QStringLiteral("18"));
    QCOMPARE(score(drill), QStringLiteral("2/0/98 100%"));
    QCOMPARE(drill.problem(), QStringLiteral("4 imgAdd 4"));
}

void TestAnswers::percentage_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("percent");

    QTest::newRow("first answer right") << 1 << 0 << "100";
    QTest::newRow("first answer wrong") << 0 << 1 << "0";
    QTest::newRow("none of 5") << 0 << 5 << "0";
    QTest::newRow("all of 8") << 8 << 0 << "100";
    QTest::newRow("1 of 8, 12.5 to even") << 1 << 7 << "12";
    QTest::newRow("3 of 8, 37.5 to even") << 3 << 5 << "38";
    QTest::newRow("5 of 8, 62.5 to even") << 5 << 3 << "62";
    QTest::newRow("7 of 8, 87.5 to even") << 7 << 1 << "88";
    QTest::newRow("1 of 3") << 1 << 2 << "33";
    QTest::newRow("2 of 3, through 15 digits") << 2 << 1 << "67";
    QTest::newRow("1 of 40, 2.5 to even") << 1 << 39 << "2";
    QTest::newRow("7 of 40, 17.5 to even") << 7 << 33 << "18";
}

void TestAnswers::percentage()
{
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(QString, percent);

    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    answerTimes(drill, correct, QStringLiteral("36"));
    answerTimes(drill, wrong, QStringLiteral("35"));
    QCOMPARE(drill.text("lblPercent"), percent);
    QCOMPARE(drill.text("lblCorrect"), QString::number(correct));
    QCOMPARE(drill.text("lblWrong"), QString::number(wrong));
    QCOMPARE(drill.text("lblLeft"), QString::number(100 - correct - wrong));
}

void TestAnswers::emptyAnswerChangesNothingButFocusAndBox()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    answerTimes(drill, 40, QStringLiteral("36"));
    answerTimes(drill, 3, QStringLiteral("1"));
    const QString before = score(drill);
    const QString problem = drill.problem();
    QCOMPARE(before, QStringLiteral("40/3/57 93%"));
    drill.random.queueOperands({1, 1});

    drill.button("cmdStop")->setFocus();
    QTest::mouseClick(drill.button("cmdCheck"), Qt::LeftButton);

    QCOMPARE(score(drill), before);
    QCOMPARE(drill.problem(), problem);
    QCOMPARE(drill.random.draws.size(), std::size_t(2));
    QCOMPARE(drill.text("txtAnsw"), QString());
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
}

void TestAnswers::emptyAnswerBeforeAnyJudgedKeepsThePercentage()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    pressKey(drill.form(), Qt::Key_Return);
    QTest::mouseClick(drill.button("cmdCheck"), Qt::LeftButton);

    QCOMPARE(score(drill), QStringLiteral("0/0/100 100%"));
    QCOMPARE(drill.problem(), QStringLiteral("7 imgMult 8"));
    QVERIFY(drill.timer()->isActive());
    drill.answer(QStringLiteral("56"));
    QCOMPARE(score(drill), QStringLiteral("1/0/99 100%"));
}

void TestAnswers::hundredthAnswerFinishesTheRun()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    answerTimes(drill, 90, QStringLiteral("36"));
    answerTimes(drill, 9, QStringLiteral("0"));
    QCOMPARE(score(drill), QStringLiteral("90/9/1 91%"));

    QString scoreWhileOpen;
    bool clockStoppedWhileOpen = false;
    MessageBoxWatcher watcher([&] {
        scoreWhileOpen = score(drill);
        clockStoppedWhileOpen = !drill.timer()->isActive();
    });
    drill.random.queueOperands({2, 5});
    drill.answer(QStringLiteral("36"));

    QCOMPARE(watcher.texts(), QStringList{QStringLiteral("Good Job! You finished all 100 Problems")});
    QCOMPARE(watcher.messages.first().caption, QStringLiteral("Vivaruv"));
    QCOMPARE(watcher.messages.first().icon, QMessageBox::NoIcon);
    // The message comes before the hundredth answer is counted.
    QCOMPARE(scoreWhileOpen, QStringLiteral("90/9/1 91%"));
    QVERIFY(clockStoppedWhileOpen);

    QCOMPARE(score(drill), QStringLiteral("91/9/0 91%"));
    QCOMPARE(drill.problem(), QStringLiteral("2 imgMult 5"));
    QCOMPARE(drill.text("txtAnsw"), QString());
    QVERIFY(!drill.answerBox()->isEnabled());
    QVERIFY(!drill.button("cmdCheck")->isEnabled());
    QVERIFY(!drill.button("cmdStop")->isEnabled());
    QVERIFY(drill.button("cmdStart")->isEnabled());
    QVERIFY(drill.list("cboProblem")->isEnabled());
    QVERIFY(drill.list("cboTimer")->isEnabled());
    QVERIFY(!drill.timer()->isActive());
}

void TestAnswers::emptyAnswerOnTheHundredthFinishesTheRun()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    answerTimes(drill, 99, QStringLiteral("36"));
    const QString problem = drill.problem();

    MessageBoxWatcher watcher;
    QTest::mouseClick(drill.button("cmdCheck"), Qt::LeftButton);

    QCOMPARE(watcher.texts(), QStringList{QStringLiteral("Good Job! You finished all 100 Problems")});
    QCOMPARE(score(drill), QStringLiteral("99/0/1 100%"));
    QCOMPARE(drill.problem(), problem);
    QVERIFY(!drill.answerBox()->isEnabled());
    QVERIFY(!drill.button("cmdCheck")->isEnabled());
    QVERIFY(drill.button("cmdStart")->isEnabled());
    QVERIFY(!drill.timer()->isActive());

    // The next run starts as after any other.
    QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
    QCOMPARE(score(drill), QStringLiteral("0/0/100 100%"));
    QVERIFY(drill.answerBox()->isEnabled());
}

void TestAnswers::fullRunTypedThroughEnter()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    MessageBoxWatcher watcher;
    for (int i = 1; i <= 100; ++i) {
        drill.answer(i % 4 == 0 ? QStringLiteral("x") : QStringLiteral("36"));
        const int sum = drill.text("lblCorrect").toInt() + drill.text("lblWrong").toInt()
            + drill.text("lblLeft").toInt();
        QCOMPARE(sum, 100);
    }
    QCOMPARE(watcher.messages.size(), 1);
    QCOMPARE(score(drill), QStringLiteral("75/25/0 75%"));
    QVERIFY(drill.button("cmdStart")->isEnabled());
}

QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
