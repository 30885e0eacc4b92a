// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drillspeech.h"

#include "common/accessiblewindow.h"
#include "common/announcer.h"
#include "common/listkeys.h"
#include "common/spokenproblem.h"
#include "spokenlist.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string_view>

namespace {

// Whole minutes left, and these seconds of the last minute, are said during a run.
constexpr int SpokenSeconds[] = {30, 10};

// The longest wait for a window to become active again after its message.
constexpr int WindowActivationWait = 1000;

int number(const QLabel *label)
{
    return label->text().toInt();
}

// A piece of news ends with a full stop, so that a speech synthesizer pauses before the next: the
// language's own, where the text does not end with one already.
QString sentence(const QString &text)
{
    static constexpr char16_t ends[] = u".!?\u3002\uFF01\uFF1F\u0964\u061F";
    if (!text.isEmpty() && std::u16string_view(ends).find(text.back().unicode()) != std::u16string_view::npos)
        return text;
    //: Ends a sentence that a screen reader says, with the language's full stop: "%1." in most
    //: languages, "%1。" in Chinese and Japanese, "%1।" in Hindi.
    return QCoreApplication::translate("DrillSpeech", "%1.").arg(text);
}

} // namespace

DrillSpeech::DrillSpeech(QWidget *window, const Controls &controls)
    : QObject(window)
    , m_window(window)
    , m_controls(controls)
    , m_announcer(new Announcer(window))
{
    //: The name of the box the learner types each answer into, as a screen reader says it.
    m_controls.answer->setAccessibleName(tr("Answer"));
    // Each caption is the label of the control it names: screen readers say them together.
    for (const auto &[caption, control] : m_controls.captions)
        caption->setBuddy(control);
    for (QWidget *part : m_controls.unread)
        leaveToScreenReadersUnread(part);
    for (QComboBox *list : {m_controls.problems, m_controls.timeLimits}) {
        speakOpenedListItems(list);
        // The closed list's arrow keys and letters choose without moving the focus, and the list's own
        // change tells screen readers nothing they speak; the opened list's items say themselves.
        connect(ListKeys::of(list), &ListKeys::itemChosenByKey, this,
            [this, list] { m_announcer->announce(saidInstead(list->currentText()).value_or(list->currentText())); });
    }
    problemShown();
    clockShown();

    // The focus that comes into the answer box while Check is pressed says the news of the press.
    connect(m_controls.check, &QPushButton::pressed, this, [this] { m_focusCameIn = false; });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == m_controls.answer)
            m_focusCameIn = true;
    });
    window->installEventFilter(this);
    m_controls.answer->installEventFilter(this);
}

QString DrillSpeech::problem() const
{
    // The operation is the visible sign's.
    const std::pair<QLabel *, ProblemType> signs[] = {
        {m_controls.plus, ProblemType::Addition},
        {m_controls.minus, ProblemType::Subtraction},
        {m_controls.times, ProblemType::Multiplication},
        {m_controls.dividedBy, ProblemType::Division},
    };
    std::optional<ProblemType> type;
    for (const auto &[sign, signsType] : signs) {
        if (!sign->isHidden())
            type = signsType;
    }
    return spokenProblem(type, m_controls.first->text(), m_controls.second->text());
}

void DrillSpeech::problemShown()
{
    m_answered = m_controls.first->accessibleName();
    m_controls.first->setAccessibleName(problem());
}

QString DrillSpeech::timeInWords(int minutes, int seconds)
{
    // English has no translation file to give it the singular of a counted word: "1 minute" is a text
    // of its own, and the plural forms of every other count come from the translations.
    //: Whole minutes of a time said in words, as in "1 minute 54 seconds".
    const QString oneMinute = tr("1 minute");
    //: Whole minutes of a time said in words, as in "2 minutes 54 seconds".
    const QString someMinutes = tr("%n minutes", nullptr, minutes);
    //: Seconds of a time said in words, as in "2 minutes 1 second".
    const QString oneSecond = tr("1 second");
    //: Seconds of a time said in words, as in "1 minute 54 seconds".
    const QString someSeconds = tr("%n seconds", nullptr, seconds);
    //: Counts of minutes that eSpeak NG, the speech engine, says wrongly in your language, written as
    //: they must be heard: "count=words" pairs separated by "|", such as "3=ثلاث دقائق|4=أربع دقائق"
    //: where the engine gives the number the wrong gender. Write "-" where it says every count right.
    const QString minutesSaid = tr("SPOKEN_MINUTES");
    //: Counts of seconds that eSpeak NG says wrongly in your language, written as they must be heard:
    //: "count=words" pairs separated by "|", such as "2=两秒" where the engine says 二秒. Write "-"
    //: where it says every count right.
    const QString secondsSaid = tr("SPOKEN_SECONDS");
    const QString minutesText = saidAs(minutesSaid, QString::number(minutes))
                                    .value_or(minutes == 1 ? oneMinute : someMinutes);
    const QString secondsText = saidAs(secondsSaid, QString::number(seconds))
                                    .value_or(seconds == 1 ? oneSecond : someSeconds);
    if (seconds == 0 && minutes > 0)
        return minutesText;
    if (minutes == 0)
        return secondsText;
    //: A time in words: the minutes, then the seconds ("1 minute 54 seconds").
    return tr("%1 %2").arg(minutesText, secondsText);
}

QString DrillSpeech::timeLeft() const
{
    //: The time left in the run, as a screen reader says it ("1 minute 54 seconds left").
    return tr("%1 left").arg(timeInWords(number(m_controls.minutes), number(m_controls.seconds)));
}

QString DrillSpeech::score() const
{
    //: The score as a screen reader says it, with the words of the window's captions.
    return tr("Correct: %1. Wrong: %2. Percent correct: %3.")
        .arg(m_controls.correct->text(), m_controls.wrong->text(), m_controls.percent->text());
}

void DrillSpeech::clockShown()
{
    // The window shows "1:5" for a minute and five seconds, which a speech synthesizer reads as a time
    // of day; the clock is named in words.
    m_controls.minutes->setAccessibleName(timeLeft());
    describeAnswerBox();
}

void DrillSpeech::describeAnswerBox()
{
    // Screen readers read the answer box's description when the focus comes into it and when the
    // learner asks where they are (Orca's Where Am I): the last news, the time left and the score.
    // Qt takes a widget's tool tip for its description where it has no other, and changing it tells
    // screen readers nothing, so the clock's every second goes unheard until asked for. The tip itself
    // never shows.
    if (m_news.isEmpty())
        return;
    // Once a run is over, its end says the score.
    if (!m_controls.answer->isEnabled()) {
        m_controls.answer->setToolTip(m_news);
        return;
    }
    QStringList description{sentence(m_news)};
    if (m_controls.clock)
        description << sentence(timeLeft());
    // Before the first judged answer of a run the score says nothing.
    if (m_controls.left->text() != QString::number(m_controls.runLength))
        description << score();
    m_controls.answer->setToolTip(description.join(u' '));
}

void DrillSpeech::clockTicked()
{
    clockShown();
    const int minutes = number(m_controls.minutes);
    const int seconds = number(m_controls.seconds);
    const bool wholeMinute = minutes > 0 && seconds == 0;
    const bool lastSeconds = minutes == 0
        && std::find(std::begin(SpokenSeconds), std::end(SpokenSeconds), seconds) != std::end(SpokenSeconds);
    if (wholeMinute || lastSeconds)
        m_announcer->announce(timeLeft());
}

void DrillSpeech::tellAnswerBox(const QString &news)
{
    m_news = news;
    describeAnswerBox();
}

void DrillSpeech::runStarted()
{
    // The focus has come into the answer box: screen readers say its description with it.
    tellAnswerBox(problem());
}

void DrillSpeech::answerChecked(std::optional<bool> correct, const QString &rightAnswer)
{
    QString news;
    if (!correct) {
        //: What a screen reader says after Check with an empty answer: a hint, then the problem again.
        news = tr("Type an answer first. %1").arg(problem());
    } else if (*correct) {
        //: What a screen reader says after a right answer: the result, then the next problem.
        news = tr("Correct. %1").arg(problem());
    } else if (!rightAnswer.isEmpty()) {
        //: What a screen reader says after a wrong answer where the right one is shown: the result,
        //: the problem answered with its right answer ("7 times 8 is 56"), then the next problem.
        news = tr("Wrong. %1. %2").arg(spokenFact(m_answered, rightAnswer), problem());
    } else {
        //: What a screen reader says after a wrong answer: the result, then the next problem.
        news = tr("Wrong. %1").arg(problem());
    }
    tellAnswerBox(news);
    // When the focus came back into the answer box, from the Check button pressed itself, the focus
    // says the news already.
    if (!m_focusCameIn)
        m_announcer->announce(news);
}

void DrillSpeech::runEnded(End end, std::optional<bool> lastCorrect, const QString &rightAnswer)
{
    QString news;
    switch (end) {
    case End::Stopped:
        //: What a screen reader says when the learner stops a run, before the score.
        news = tr("Stopped.");
        break;
    case End::Finished:
        if (m_controls.runLength == 100)
            //: What a screen reader says after the hundredth answer, before the score.
            news = tr("All 100 problems done.");
        else if (m_controls.runLength == 1)
            //: What a screen reader says after the answer of a run of one problem without a clock,
            //: before the score.
            news = tr("The problem is done.");
        else
            //: What a screen reader says after the last answer of a run of a number of problems
            //: without a clock, before the score.
            news = tr("All %n problems done.", nullptr, m_controls.runLength);
        break;
    case End::TimeUp:
        //: What a screen reader says when the time of a run is up, before the score.
        news = tr("Time is up.");
        break;
    }
    if (lastCorrect && !*lastCorrect && !rightAnswer.isEmpty()) {
        //: The result of the last answer of a run where the right answer is shown: "Wrong. 7 times 8
        //: is 56.", before the end of the run.
        news = tr("Wrong. %1.").arg(spokenFact(m_answered, rightAnswer)) + u' ' + news;
    } else if (lastCorrect) {
        //: The result of the last answer of a run, as a screen reader says it.
        news = (*lastCorrect ? tr("Correct.") : tr("Wrong.")) + u' ' + news;
    }
    news += u' ' + score();
    tellAnswerBox(news);
    announceWhenWindowActive(news);
}

void DrillSpeech::announceWhenWindowActive(const QString &news)
{
    // Right after a message closes, screen readers say the window that becomes active again; news
    // told before that would be cut short. A window that does not become active hears it in a moment.
    if (m_window->isActiveWindow()) {
        m_announcer->announce(news);
        return;
    }
    m_waitingNews = news;
    QTimer::singleShot(WindowActivationWait, this, &DrillSpeech::announceWaitingNews);
}

void DrillSpeech::announceWaitingNews()
{
    if (!m_waitingNews.isEmpty())
        m_announcer->announce(std::exchange(m_waitingNews, QString()));
}

bool DrillSpeech::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.answer && event->type() == QEvent::ToolTip)
        return true;
    if (watched == m_window && event->type() == QEvent::WindowActivate && !m_waitingNews.isEmpty()) {
        // Once the screen reader has said the window.
        QTimer::singleShot(Announcer::WindowSaid, this,
            [this, news = std::exchange(m_waitingNews, QString())] { m_announcer->announce(news); });
    }
    return QObject::eventFilter(watched, event);
}
