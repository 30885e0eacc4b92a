// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's practice options in the drill window: the facts chosen and how they are dealt, runs
// of a number of problems without a clock, the right answer after a wrong one, and the misses
// practised again when a run ends.
#include "common/announcer.h"
#include "common/problemtext.h"
#include "common/translations.h"
#include "drilltestkit.h"
#include "practice/facts.h"
#include "practice/reviewwindow.h"
#include "practice/rightanswer.h"
#include "progress/factstats.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <random>

Q_DECLARE_METATYPE(ProblemType)

class TestPractice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale::c()); }

    void factsOfTheLists_data();
    void factsOfTheLists();
    void deckDealsEachFactOnceARound_data();
    void deckDealsEachFactOnceARound();
    void weakFactsComeMoreOften();
    void aMissedFactComesBackSoon();
    void runShowsOnlyTheChosenFacts_data();
    void runShowsOnlyTheChosenFacts();
    void typesWithoutFactsKeepTheirOwnDraw();
    void noSettingsMakeNothingOfPractice();

    void runWithoutAClock_data();
    void runWithoutAClock();
    void stopEndsARunWithoutAClock();

    void rightAnswerAfterAWrongOne();
    void enterTakesTheRightAnswerAway();
    void typingGoesOnIntoTheAnswerBox();
    void rightAnswerGoesByItself();
    void rightAnswerHeard();
    void rightAnswerOfTheLastProblem();

    void reviewListsTheMisses_data();
    void reviewListsTheMisses();
    void reviewPractisesUntilEachIsRight();
    void noReviewWithoutMisses_data();
    void noReviewWithoutMisses();
    void problemsReadAsTheSchoolWritesThem_data();
    void problemsReadAsTheSchoolWritesThem();
};

namespace {

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

QString factsText(ProblemType type, const QList<Fact> &facts)
{
    QStringList texts;
    for (const Fact &fact : facts)
        texts << QStringLiteral("%1%2%3=%4")
                     .arg(fact.left)
                     .arg(QLatin1String(type == ProblemType::Addition ? "+"
                             : type == ProblemType::Subtraction       ? "-"
                             : type == ProblemType::Multiplication    ? "x"
                                                                      : ":"))
                     .arg(fact.right)
                     .arg(answerOf(type, fact));
    texts.sort();
    return texts.join(u' ');
}

TeacherSettings withFacts(ProblemType type, QList<int> first, QList<int> second, bool bothOrders = true)
{
    TeacherSettings settings;
    settings.factsOf(type) = FactLists{std::move(first), std::move(second)};
    settings.bothOrders = bothOrders;
    return settings;
}

const char *listItem(ProblemType type)
{
    switch (type) {
    case ProblemType::Addition:
        return "Addition";
    case ProblemType::Subtraction:
        return "Subtraction";
    case ProblemType::Multiplication:
        return "Multiplication";
    case ProblemType::Division:
        return "Division";
    }
    return "";
}

// The problem on display as a fact.
Fact shownFact(const DrillWindow &drill)
{
    return {drill.text("lblNum1").toInt(), drill.text("lblNum2").toInt()};
}


// Ends the run, then runs the action inside the review window that opens, and closes it; gives whether
// one opened.
bool inReview(const std::function<void()> &ending, const std::function<void(ReviewWindow *)> &action = {})
{
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *review = qobject_cast<ReviewWindow *>(QApplication::activeModalWidget());
        if (!review || opened)
            return;
        opened = true;
        poll.stop();
        if (action)
            action(review);
        if (review->isVisible())
            pressKey(review, Qt::Key_Escape);
    });
    poll.start(5);
    ending();
    QTest::qWait(300);
    return opened;
}

QLabel *rightAnswer(const DrillWindow &drill)
{
    return drill.form()->findChild<RightAnswer *>();
}

bool rightAnswerShown(const DrillWindow &drill)
{
    return rightAnswer(drill) && rightAnswer(drill)->isVisible();
}

TeacherSettings showingRightAnswers()
{
    TeacherSettings settings = withFacts(ProblemType::Multiplication, {7}, {8}, false);
    settings.showRightAnswer = true;
    return settings;
}

} // namespace

void TestPractice::factsOfTheLists_data()
{
    QTest::addColumn<ProblemType>("type");
    QTest::addColumn<FactLists>("lists");
    QTest::addColumn<bool>("bothOrders");
    QTest::addColumn<QString>("facts");

    QTest::newRow("the seven times table one way")
        << ProblemType::Multiplication << FactLists{{7}, {1, 2, 3}} << false << "7x1=7 7x2=14 7x3=21";
    QTest::newRow("both ways round") << ProblemType::Multiplication << FactLists{{7}, {1, 2}} << true
                                     << "1x7=7 2x7=14 7x1=7 7x2=14";
    QTest::newRow("a square comes once")
        << ProblemType::Multiplication << FactLists{{3}, {3}} << true << "3x3=9";
    QTest::newRow("twelve twelves") << ProblemType::Multiplication << FactLists{{12}, {12}} << true
                                    << "12x12=144";
    QTest::newRow("zeros") << ProblemType::Addition << FactLists{{0}, {0, 1}} << true << "0+0=0 0+1=1 1+0=1";
    QTest::newRow("subtraction takes away from answer and number")
        << ProblemType::Subtraction << FactLists{{0, 1, 2}, {3}} << true << "3-3=0 4-3=1 5-3=2";
    QTest::newRow("subtraction's greatest")
        << ProblemType::Subtraction << FactLists{{12}, {12}} << true << "24-12=12";
    QTest::newRow("division of answers by divisors")
        << ProblemType::Division << FactLists{{0, 1, 12}, {7}} << true << "0:7=0 7:7=1 84:7=12";
    QTest::newRow("division's greatest")
        << ProblemType::Division << FactLists{{12}, {12}} << true << "144:12=12";
}

void TestPractice::factsOfTheLists()
{
    QFETCH(ProblemType, type);
    QFETCH(FactLists, lists);
    QFETCH(bool, bothOrders);
    QFETCH(QString, facts);
    QCOMPARE(factsText(type, factsOf(type, lists, bothOrders)), facts);
}

void TestPractice::deckDealsEachFactOnceARound_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("thirteen by thirteen") << 169;
}

// Every fact once before any comes again, and never the same twice in a row, also where one round
// ends and the next begins; with the real source of draws.
void TestPractice::deckDealsEachFactOnceARound()
{
    QFETCH(int, size);
    QList<Fact> facts;
    for (int i = 0; i < size; ++i)
        facts << Fact{i / 13, i % 13};
    ClockRandomSource random;
    FactDeck deck(facts, &random);
    std::optional<Fact> last;
    for (int round = 0; round < 200; ++round) {
        QSet<int> dealt;
        for (int i = 0; i < size; ++i) {
            const Fact fact = deck.next();
            QVERIFY(facts.contains(fact));
            QVERIFY2(!dealt.contains(fact.left * 13 + fact.right), "a fact came twice in one round");
            dealt.insert(fact.left * 13 + fact.right);
            QVERIFY2(!last || *last != fact, "the same fact came twice in a row");
            last = fact;
        }
    }
}

namespace {

// A source of draws from a fixed seed, so that a test of shares sees the same draws every time.
class SeededRandom : public RandomSource
{
public:
    void reseed() override { }
    float next() override { return std::uniform_real_distribution<float>(0, 1)(m_generator); }

private:
    std::mt19937 m_generator{20261213};
};

} // namespace

// With the learner's answers as made up here, the facts not known by heart come more turns, a missed
// one most, and every fact still comes now and then.
void TestPractice::weakFactsComeMoreOften()
{
    const QList<Fact> facts = factsOf(ProblemType::Multiplication, {{7}, range(1, 10)}, false);
    QList<AnswerRecord> records;
    const auto answer = [&records](int second, bool right, int tenths) {
        AnswerRecord record;
        record.learner = QStringLiteral("Ada");
        record.type = ProblemType::Multiplication;
        record.number1 = 7;
        record.number2 = second;
        record.expected = 7 * second;
        record.correct = right;
        record.tenths = tenths;
        records << record;
    };
    // 7 x 1 to 7 x 5 known by heart; 7 x 6 and 7 x 7 right but slow; 7 x 8 missed last; 7 x 9 and
    // 7 x 10 never answered.
    for (int second = 1; second <= 5; ++second)
        answer(second, true, 15), answer(second, true, 20);
    answer(6, true, 90), answer(7, true, 20);
    answer(8, true, 15), answer(8, false, 15);

    TeacherSettings settings;
    settings.factsOf(ProblemType::Multiplication) = FactLists{{7}, range(1, 10)};
    settings.bothOrders = false;
    settings.weakFirst = true;
    SeededRandom random;
    FactDeck deck(facts, &random);
    const FactStats stats(records, 3);
    QList<std::pair<Fact, int>> turns;
    for (const Fact &fact : facts) {
        const Knowledge knowledge = stats.knowledge(ProblemType::Multiplication, {fact.left, fact.right});
        turns.append({fact,
            knowledge == Knowledge::KnownByHeart ? 1
                : knowledge == Knowledge::Missed ? 3
                                                 : 2});
    }
    deck.setTurns(turns);

    std::map<int, int> dealt; // by the second number
    std::map<int, int> longestGap;
    std::map<int, int> lastSeen;
    std::optional<Fact> last;
    constexpr int Draws = 10000;
    for (int i = 0; i < Draws; ++i) {
        const Fact fact = deck.next();
        QVERIFY2(!last || *last != fact, "the same fact came twice in a row");
        last = fact;
        ++dealt[fact.right];
        longestGap[fact.right] = std::max(longestGap[fact.right], i - lastSeen[fact.right]);
        lastSeen[fact.right] = i;
    }
    // A round holds 5 known facts once, 4 weak ones twice and the missed one three times: 16 turns.
    const auto share = [&](std::initializer_list<int> seconds) {
        int count = 0;
        for (const int second : seconds)
            count += dealt[second];
        return double(count) / Draws;
    };
    QVERIFY2(
        qAbs(share({1, 2, 3, 4, 5}) - 5.0 / 16) < 0.01, qPrintable(QString::number(share({1, 2, 3, 4, 5}))));
    QVERIFY2(qAbs(share({6, 7, 9, 10}) - 8.0 / 16) < 0.01, qPrintable(QString::number(share({6, 7, 9, 10}))));
    QVERIFY2(qAbs(share({8}) - 3.0 / 16) < 0.01, qPrintable(QString::number(share({8}))));
    // Every fact, known ones too, within two rounds at most.
    for (const auto &[second, gap] : longestGap)
        QVERIFY2(gap <= 32, qPrintable(QStringLiteral("7 x %1 waited %2").arg(second).arg(gap)));
}

// A fact missed in the run comes back after two or three others, whatever the round holds.
void TestPractice::aMissedFactComesBackSoon()
{
    const QList<Fact> facts = factsOf(ProblemType::Multiplication, {range(1, 10), range(1, 10)}, false);
    SeededRandom random;
    FactDeck deck(facts, &random);
    for (int trial = 0; trial < 200; ++trial) {
        const Fact missed = deck.next();
        deck.missed(missed);
        int after = 0;
        while (deck.next() != missed)
            ++after;
        QVERIFY2(after >= FactDeck::ComesBackAfter && after <= FactDeck::ComesBackAfter + 1,
            qPrintable(QString::number(after)));
    }
}

void TestPractice::runShowsOnlyTheChosenFacts_data()
{
    QTest::addColumn<ProblemType>("type");
    QTest::addColumn<FactLists>("lists");

    QTest::newRow("multiplication up to 12 x 12")
        << ProblemType::Multiplication << FactLists{{7, 12}, range(0, 12)};
    QTest::newRow("division up to 144 / 12") << ProblemType::Division << FactLists{range(0, 12), {6, 12}};
    QTest::newRow("subtraction from 0") << ProblemType::Subtraction << FactLists{range(0, 12), {0, 12}};
    QTest::newRow("addition") << ProblemType::Addition << FactLists{{9}, range(0, 12)};
}

// A whole run: each problem a fact of the set, the set dealt whole before it starts again, and each
// problem shown whole and judged against its own answer.
void TestPractice::runShowsOnlyTheChosenFacts()
{
    QFETCH(ProblemType, type);
    QFETCH(FactLists, lists);
    TeacherSettings settings;
    settings.factsOf(type) = lists;
    const QList<Fact> facts = factsOf(type, lists, settings.bothOrders);
    settings.problems = int(std::min<qsizetype>(facts.size() + 3, 100));

    DrillWindow drill(settings);
    MessageBoxWatcher watcher;
    drill.start(QString::fromLatin1(listItem(type)), QString());
    QSet<int> seen;
    for (int i = 0; i < settings.problems; ++i) {
        const Fact fact = shownFact(drill);
        QVERIFY2(facts.contains(fact), qPrintable(drill.problem()));
        if (i < facts.size()) {
            QVERIFY2(!seen.contains(fact.left * 1000 + fact.right), qPrintable(drill.problem()));
            seen.insert(fact.left * 1000 + fact.right);
        }
        QCOMPARE(drill.label("lblNum1")->width(), drill.label("lblNum1")->sizeHint().width());
        drill.answer(QString::number(answerOf(type, fact)));
    }
    QCOMPARE(drill.text("lblCorrect"), QString::number(settings.problems));
    QCOMPARE(drill.text("lblPercent"), QStringLiteral("100"));
}

void TestPractice::typesWithoutFactsKeepTheirOwnDraw()
{
    DrillWindow drill(withFacts(ProblemType::Multiplication, {7}, {8}));
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"), {3, 9});
    QCOMPARE(drill.problem(), QStringLiteral("3 imgAdd 9"));
    QCOMPARE(drill.random.reseeds, 1);
}

// With no settings there is nothing of the practice in the window, and a run is the drill's own.
void TestPractice::noSettingsMakeNothingOfPractice()
{
    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    drill.answer(QStringLiteral("1"));
    QVERIFY(!inReview([&] { QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton); }));
    QVERIFY(!rightAnswer(drill));
    QCOMPARE(drill.form()->findChildren<QWidget *>().size(),
        DrillWindow().form()->findChildren<QWidget *>().size());
    QCOMPARE(drill.text("Label3"), QStringLiteral("Time Left"));
    QVERIFY(drill.list("cboTimer")->isVisible());
}

void TestPractice::runWithoutAClock_data()
{
    QTest::addColumn<int>("problems");
    QTest::addColumn<QString>("finished");

    QTest::newRow("one") << 1 << "Good Job! You finished the problem";
    QTest::newRow("twenty") << 20 << "Good Job! You finished all 20 Problems";
    QTest::newRow("a hundred") << 100 << "Good Job! You finished all 100 Problems";
}

// Start needs only a problem type; the run counts its problems down from N with no clock, and ends
// with the finish message after the Nth answer.
void TestPractice::runWithoutAClock()
{
    QFETCH(int, problems);
    QFETCH(QString, finished);
    TeacherSettings settings;
    settings.problems = problems;

    DrillWindow drill(settings);
    QCOMPARE(drill.text("lblLeft"), QString::number(problems));
    QCOMPARE(drill.text("Label3"), QStringLiteral("No time limit"));
    for (const char *clock : {"lblmin", "Label6", "lblSecond", "Label2", "cboTimer"})
        QVERIFY2(!drill.form()->findChild<QWidget *>(QString::fromLatin1(clock))->isVisible(), clock);

    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Subtraction"), QString());
    QCOMPARE(watcher.texts(), QStringList());
    QVERIFY(!drill.button("cmdStart")->isEnabled());
    QVERIFY(!drill.timer()->isActive());
    QCOMPARE(drill.text("lblLeft"), QString::number(problems));
    for (int i = 1; i < problems; ++i) {
        drill.answer(i % 4 == 0 ? QStringLiteral("99") : QStringLiteral("0"));
        QCOMPARE(drill.text("lblLeft"), QString::number(problems - i));
        QVERIFY(drill.button("cmdCheck")->isEnabled());
    }
    QCOMPARE(watcher.texts(), QStringList());
    drill.answer(QStringLiteral("0"));
    QCOMPARE(watcher.texts(), QStringList{finished});
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("0"));
    QVERIFY(drill.button("cmdStart")->isEnabled());
    QVERIFY(!drill.button("cmdCheck")->isEnabled());
    QVERIFY(drill.list("cboProblem")->isEnabled());
    const int wrong = (problems - 1) / 4;
    QCOMPARE(drill.text("lblWrong"), QString::number(wrong));
    QCOMPARE(drill.text("lblPercent"), QString::number(qRound(100.0 * (problems - wrong) / problems)));
    QVERIFY(!drill.timer()->isActive());
}

void TestPractice::stopEndsARunWithoutAClock()
{
    TeacherSettings settings;
    settings.problems = 10;
    DrillWindow drill(settings);
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Addition"), QString());
    drill.answer(QStringLiteral("12"));
    QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("9"));
    QVERIFY(drill.button("cmdStart")->isEnabled());
    // A new run counts from ten again.
    drill.start(QString(), QString());
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("10"));
    QCOMPARE(watcher.texts(), QStringList());
}

void TestPractice::rightAnswerAfterAWrongOne()
{
    DrillWindow drill(showingRightAnswers());
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    QCOMPARE(drill.problem(), QStringLiteral("7 imgMult 8"));
    drill.answer(QStringLiteral("56"));
    QVERIFY(!rightAnswerShown(drill));
    drill.answer(QStringLiteral("54"));
    QVERIFY(rightAnswerShown(drill));
    QCOMPARE(rightAnswer(drill)->text(), QStringLiteral("7 \u00d7 8 = 56"));
    // Over the problem row, where the learner looks, and whole.
    const QRect row = drill.label("lblNum1")->geometry() | drill.answerBox()->geometry();
    QVERIFY(rightAnswer(drill)->geometry().contains(row.center()));
    QVERIFY(rightAnswer(drill)->fontMetrics().horizontalAdvance(rightAnswer(drill)->text())
        <= rightAnswer(drill)->contentsRect().width());
    // The score counts as ever.
    QCOMPARE(drill.text("lblWrong"), QStringLiteral("1"));
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
}

void TestPractice::enterTakesTheRightAnswerAway()
{
    DrillWindow drill(showingRightAnswers());
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    drill.answer(QStringLiteral("54"));
    QVERIFY(rightAnswerShown(drill));
    pressKey(drill.form(), Qt::Key_Return);
    QVERIFY(!rightAnswerShown(drill));
    // Enter judged nothing: the box was empty, and the same problem stays.
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("99"));
    QCOMPARE(drill.problem(), QStringLiteral("7 imgMult 8"));
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
}

void TestPractice::typingGoesOnIntoTheAnswerBox()
{
    DrillWindow drill(showingRightAnswers());
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    drill.answer(QStringLiteral("54"));
    typeText(drill.answerBox(), QStringLiteral("5"));
    QVERIFY(!rightAnswerShown(drill));
    QCOMPARE(drill.text("txtAnsw"), QStringLiteral("5"));
}

void TestPractice::rightAnswerGoesByItself()
{
    DrillWindow drill(showingRightAnswers());
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    drill.answer(QStringLiteral("54"));
    QVERIFY(rightAnswerShown(drill));
    QTest::qWait(RightAnswer::ShownMilliseconds / 2);
    QVERIFY2(rightAnswerShown(drill), "long enough to read");
    QTRY_VERIFY_WITH_TIMEOUT(!rightAnswerShown(drill), RightAnswer::ShownMilliseconds);
}

void TestPractice::rightAnswerHeard()
{
    DrillWindow drill(showingRightAnswers());
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    drill.answer(QStringLiteral("54"));
    const QString description
        = QAccessible::queryAccessibleInterface(drill.answerBox())->text(QAccessible::Description);
    QVERIFY2(description.startsWith(QStringLiteral("Wrong. 7 times 8 is 56. 7 times 8.")),
        qPrintable(description));
}

// The last answer of a run shows its right answer too, and says it with the end of the run.
void TestPractice::rightAnswerOfTheLastProblem()
{
    TeacherSettings settings = showingRightAnswers();
    settings.problems = 1;
    DrillWindow drill(settings);
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Multiplication"), QString());
    drill.answer(QStringLiteral("54"));
    QCOMPARE(watcher.texts(), QStringList{QStringLiteral("Good Job! You finished the problem")});
    QVERIFY(rightAnswerShown(drill));
    const QString description
        = QAccessible::queryAccessibleInterface(drill.answerBox())->text(QAccessible::Description);
    QVERIFY2(
        description.startsWith(QStringLiteral("Wrong. 7 times 8 is 56. The problem is done. Correct: 0.")),
        qPrintable(description));
}

void TestPractice::reviewListsTheMisses_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("stop") << "stop";
    QTest::newRow("finish") << "finish";
    QTest::newRow("time up") << "time up";
}

// Each missed problem once, with its right answer, whichever way the run ended; and the review's
// practice leaves the run's score as it was.
void TestPractice::reviewListsTheMisses()
{
    QFETCH(QString, end);
    TeacherSettings settings = withFacts(ProblemType::Multiplication, {6, 7}, {8}, false);
    settings.reviewMisses = true;
    if (end == u"finish")
        settings.problems = 5;
    DrillWindow drill(settings);
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    for (int i = 0; i < 4; ++i)
        drill.answer(shownFact(drill).left == 7 ? QStringLiteral("1") : QStringLiteral("48"));
    const QString score = drill.text("lblCorrect") + u'/' + drill.text("lblWrong");
    QCOMPARE(score, QStringLiteral("2/2"));

    QStringList listed;
    QVERIFY(inReview(
        [&] {
            if (end == u"stop")
                QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
            else if (end == u"finish")
                drill.answer(shownFact(drill).left == 7 ? QStringLiteral("56") : QStringLiteral("48"));
            else
                drill.tick(120);
        },
        [&](ReviewWindow *review) {
            const auto *list = review->findChild<QListWidget *>(QStringLiteral("lstMissed"));
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            QCOMPARE(
                list->item(0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("7 times 8 is 56"));
        }));
    QCOMPARE(listed, QStringList{QStringLiteral("7 \u00d7 8 = 56")});
    if (end != u"finish")
        QCOMPARE(drill.text("lblCorrect") + u'/' + drill.text("lblWrong"), score);
}

// Practice of the misses, without a clock, until each has been answered right: a fact answered wrong
// comes back; the drill window's score is not touched.
void TestPractice::reviewPractisesUntilEachIsRight()
{
    TeacherSettings settings = withFacts(ProblemType::Division, {3, 4, 5}, {7}, false);
    settings.reviewMisses = true;
    DrillWindow drill(settings);
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Division"), QStringLiteral("Two Minutes"));
    for (int i = 0; i < 3; ++i)
        drill.answer(QStringLiteral("0"));

    QStringList results;
    QVERIFY(inReview([&] { QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton); },
        [&](ReviewWindow *review) {
            QCOMPARE(review->findChild<QListWidget *>(QStringLiteral("lstMissed"))->count(), 3);
            Announcements announcements(review);
            pressKey(review, Qt::Key_Return); // Practise them, the default button
            auto *answer = review->findChild<QLineEdit *>(QStringLiteral("txtAnswer"));
            auto *problem = review->findChild<QLabel *>(QStringLiteral("lblProblem"));
            QVERIFY(answer->isVisible());
            QVERIFY2(!review->findChild<QListWidget *>(QStringLiteral("lstMissed"))->isVisible(),
                "the answers are out of sight while practised");
            QCOMPARE(QApplication::focusWidget(), answer);
            int answered = 0;
            bool missedOnce = false;
            while (answer->isVisible() && answered < 10) {
                const QStringList parts = problem->text().split(u' ');
                const int right = parts[0].toInt() / parts[2].toInt();
                // The first one is missed once more, and so comes back.
                const bool miss = !missedOnce;
                missedOnce = true;
                typeText(answer, QString::number(miss ? right + 1 : right));
                pressKey(review, Qt::Key_Return);
                results << review->findChild<QLabel *>(QStringLiteral("lblResult"))->text();
                ++answered;
            }
            QCOMPARE(answered, 4);
            QVERIFY(announcements.heard.constFirst().contains(u"divided by 7"));
            QVERIFY2(
                announcements.heard.at(1).startsWith(u"Not quite: "), qPrintable(announcements.heard.at(1)));
        }));
    QVERIFY2(results.constFirst().startsWith(u"Not quite: "), qPrintable(results.constFirst()));
    QCOMPARE(results.constLast(), QStringLiteral("Well done! You got every one right."));
    QCOMPARE(drill.text("lblWrong"), QStringLiteral("3"));
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("0"));
}

void TestPractice::noReviewWithoutMisses_data()
{
    QTest::addColumn<bool>("reviewMisses");
    QTest::addColumn<QString>("answer");
    QTest::newRow("all right") << true << "56";
    QTest::newRow("review not asked for") << false << "1";
}

void TestPractice::noReviewWithoutMisses()
{
    QFETCH(bool, reviewMisses);
    QFETCH(QString, answer);
    TeacherSettings settings = withFacts(ProblemType::Multiplication, {7}, {8});
    settings.reviewMisses = reviewMisses;
    DrillWindow drill(settings);
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    drill.answer(answer);
    QVERIFY(!inReview([&] { QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton); }));
}

void TestPractice::problemsReadAsTheSchoolWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("answerAfterTheProblem"); // on its right, as the problem reads

    QTest::newRow("English") << "en"
                             << "7 \u00d7 8 = 56" << true;
    QTest::newRow("German") << "de"
                            << "7 \u00b7 8 = 56" << true;
    // Hebrew schools write arithmetic from left to right, also in a window laid out from the right.
    QTest::newRow("Hebrew") << "he"
                            << "\u202a7 \u00d7 8 = 56\u202c" << true;
    // Arabic schools write it from the right, in their own digits.
    QTest::newRow("Arabic") << "ar"
                            << "\u200f\u0667 \u00d7 \u0668 = \u0665\u0666" << false;
}

// The fact shown after a wrong answer and in the review reads as the language's schools write it, and
// in the review the answer box stands where the problem ends.
void TestPractice::problemsReadAsTheSchoolWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, answerAfterTheProblem);
    {
        const Translations translations({language});
        QCoreApplication::processEvents();
        QCOMPARE(problemText(ProblemType::Multiplication, 7, 8, 56), text);
        ClockRandomSource random;
        ReviewWindow review(ProblemType::Multiplication, {{7, 8}}, &random);
        review.show();
        QTest::mouseClick(review.findChild<QPushButton *>(QStringLiteral("cmdPractise")), Qt::LeftButton);
        const QLabel *label = review.findChild<QLabel *>(QStringLiteral("lblProblem"));
        const QRect answer = review.findChild<QLineEdit *>(QStringLiteral("txtAnswer"))->geometry();
        QCOMPARE(answer.left() > label->geometry().right(), answerAfterTheProblem);
        // A label lays out its text in the direction of its first letter, or from the left: "=" ends
        // the problem on the answer box's side.
        QCOMPARE(label->text().isRightToLeft(), !answerAfterTheProblem);
    }
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
