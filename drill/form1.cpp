// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "common/accessiblewindow.h"
#include "common/controltable.h"
#include "common/conversions.h"
#include "common/fonts.h"
#include "common/languageways.h"
#include "common/message.h"
#include "common/programicon.h"
#include "common/translations.h"
#include "drillspeech.h"
#include "spokenlist.h"
#include "practice/practice.h"
#include "common/randomsource.h"

#include <array>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <tuple>
#include <utility>

namespace {

// The operand labels size themselves to their text, keeping their leading and top edges: the left
// edge, or the right one in a window laid out from right to left.
void showOperand(QLabel *label, const QString &text)
{
    const QRect before = label->geometry();
    label->setText(text);
    label->adjustSize();
    if (label->isRightToLeft())
        label->move(before.right() + 1 - label->width(), before.top());
}

// The percent sign at the start of the number's box and the number just after it, "%67", where the
// design has the number ending where the sign begins, "67%".
void putPercentSignFirst(QLabel *sign, QLabel *number)
{
    const QRect box = number->geometry() | sign->geometry();
    const int signWidth = sign->fontMetrics().horizontalAdvance(sign->text());
    sign->setGeometry(box.left(), sign->y(), signWidth, sign->height());
    number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    number->setGeometry(box.left() + signWidth, number->y(), box.width() - signWidth, number->height());
}

// A draw from [0, 1) becomes an operand from 1 to 10.
qint16 operandFromDraw(float draw)
{
    return RoundToInteger(static_cast<double>(draw) * 9 + 1).value_or(1);
}

// Counters are kept as the texts of their labels: read the number, step it, write it back.
void stepCounter(QLabel *counter, double step)
{
    const std::optional<double> value = ReadNumber(counter->text());
    if (!value)
        return;
    if (const std::optional<double> stepped = CheckedResult(*value + step))
        counter->setText(NumberText(*stepped));
}

// The two readers of operands, with one signature: ReadNumber in the user's locale, and
// ReadLeadingNumber, which never fails, as an optional.
std::optional<double> readNumberInUsersLocale(const QString &text)
{
    return ReadNumber(text);
}

std::optional<double> readLeadingNumberAsOptional(const QString &text)
{
    return ReadLeadingNumber(text);
}

// The place of the chosen item in the list's own order, which is its data; nothing while none is chosen.
std::optional<int> chosenItem(const QComboBox *list)
{
    const QVariant place = list->currentData();
    if (!place.isValid())
        return std::nullopt;
    return place.toInt();
}

} // namespace

Form1::Form1(RandomSource *random, const TeacherSettings &settings, const QString &learner, QWidget *parent)
    : QWidget(parent)
    , m_ownRandom(random ? nullptr : std::make_unique<ClockRandomSource>())
    , m_random(random ? random : m_ownRandom.get())
{
    using namespace ControlSetting;
    using Kind = ControlKind;

    // Before the first control is made: Qt keeps the interface it first makes for a widget.
    installAccessibleWindows();
    installSpokenLists();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vivaruv"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(24));
    resize(pixelRect(this, 0, 0, 5385, 6420).size());

    // The answer box was drawn for a 30-point bitmap face whose digits are narrower than any outline
    // face's at that size. 22 points is the largest size of ours at which an answer of three digits
    // and the cursor after it fit inside the box, so "100" shows whole.
    constexpr double AnswerFont = 22;
    // Multiplication and division in the signs the learner's school writes.
    const SchoolSigns signs = schoolSigns(textLanguage());

    // clang-format off
    buildControls(this, {
        {&cmdStop,    "cmdStop",    Kind::Button,  QT_TR_NOOP("Sto&p"),  1800, 5640, 1455, 615, WindowFont, Disabled},
        {&cmdCheck,   "cmdCheck",   Kind::Button,  QT_TR_NOOP("&Check"), 3960,  360, 1335, 615, 18,         Disabled},
        {&cmdExit,    "cmdExit",    Kind::Button,  QT_TR_NOOP("E&xit"),  3480, 5640, 1695, 615, WindowFont, None},
        {&cmdStart,   "cmdStart",   Kind::Button,  QT_TR_NOOP("&Start"),  120, 5640, 1455, 615, WindowFont, None},
        {&txtAnsw,    "txtAnsw",    Kind::TextBox, "",       3000,  360,  855, 675, AnswerFont, Disabled},
        {&tmrFinish,  "tmrFinish",  Kind::Timer,   "",          0,    0,    0,   0, WindowFont, Disabled},
        // The lists' items follow the table.
        {&cboTimer,   "cboTimer",   Kind::List,    "",       2280, 5040, 2175, 315, 8.25,       None},
        {&cboProblem, "cboProblem", Kind::List,    "",       2280, 4560, 2175, 315, 8.25,       Sorted},
        {&Label5,     "Label5",     Kind::Label,   "%",      4320, 2880,  495, 495, WindowFont, None},
        {&lblPercent, "lblPercent", Kind::Label,   "100",    3480, 2880,  855, 495, WindowFont, RightAligned},
        {&Label,      "Label",      Kind::Label,   QT_TR_NOOP("Percent Correct:"), 600, 2880, 2655, 495, 18, None},
        {&imgTest1,   "imgTest1",   Kind::Image,   "",       4560, 4080,  255, 495, WindowFont, Disabled},
        {&imgtest2,   "imgtest2",   Kind::Image,   "",       4920, 4080,  255, 495, WindowFont, Disabled},
        {&lblLeft,    "lblLeft",    Kind::Label,   "100",    3480, 2280,  855, 495, WindowFont, RightAligned},
        {&Label11,    "Label11",    Kind::Label,   QT_TR_NOOP("Problems Left:"), 600, 2280, 2535, 495, 18,  None},
        {&lblWrong,   "lblWrong",   Kind::Label,   "0",      3480, 1680,  855, 495, WindowFont, RightAligned},
        {&Label9,     "Label9",     Kind::Label,   QT_TR_NOOP("Wrong:"),  600, 1680, 1215, 495, 18,         None},
        {&lblCorrect, "lblCorrect", Kind::Label,   "0",      3480, 1200,  855, 495, WindowFont, RightAligned},
        {&Label7,     "Label7",     Kind::Label,   QT_TR_NOOP("Correct:"), 600, 1200, 1335, 495, 18,        None},
        {&Label6,     "Label6",     Kind::Label,   ":",      2760, 3720,  135, 495, WindowFont, None},
        {&lblSecond,  "lblSecond",  Kind::Label,   "0",      2880, 3720,  615, 495, WindowFont, None},
        {&lblmin,     "lblmin",     Kind::Label,   "0",      2520, 3720,  255, 495, WindowFont, None},
        //: The caption of the clock: the time left in the run.
        {&Label3,     "Label3",     Kind::Label,   QT_TR_NOOP("Time Left"), 600, 3720, 1575, 495, 18,       None},
        {&Image1,     "Image1",     Kind::Image,   "equals", 2400, 480, 480, 480, WindowFont, None},
        {&imgDivide,  "imgDivide",  Kind::Image,   signs.divide, 1080, 480, 480, 480, WindowFont, Hidden},
        {&imgMult,    "imgMult",    Kind::Image,   signs.times,  1080, 480, 480, 480, WindowFont, Hidden},
        {&imgMinus,   "imgMinus",   Kind::Image,   "minus",  1080, 480, 480, 480, WindowFont, Hidden},
        {&imgAdd,     "imgAdd",     Kind::Image,   "plus",   1080, 480, 480, 480, WindowFont, None},
        {&lblNum2,    "lblNum2",    Kind::Label,   "00",     1680,  360,  660, 690, 30,         None},
        {&lblNum1,    "lblNum1",    Kind::Label,   "00",      360,  360,  660, 690, 30,         None},
        //: The caption of the list of time limits. It ends with one blank.
        {&Label2,     "Label2",     Kind::Label,   QT_TR_NOOP("Time "),   600, 4920,  855, 495, 18,         None},
        //: The caption of the list of problem types.
        {&Label1,     "Label1",     Kind::Label,   QT_TR_NOOP("Problems"), 600, 4440, 1575, 495, 18,        None},
    });
    // clang-format on

    // In the order of ProblemType and of the time limits: the handlers choose by an item's place.
    // English lists the types sorted, as they are written; every other language in the order its
    // schools teach them, which no collation gives.
    const QList<int> schoolOrder{int(ProblemType::Addition), int(ProblemType::Subtraction),
        int(ProblemType::Multiplication), int(ProblemType::Division)};
    setListItems(cboProblem, {tr("Addition"), tr("Division"), tr("Multiplication"), tr("Subtraction")},
        textLanguage() == u"en" ? QList<int>() : schoolOrder);
    setListItems(cboTimer,
        {tr("Two Minutes"), tr("Three Minutes"), tr("Four Minutes"), tr("Five Minutes"), tr("Six Minutes"),
            tr("Seven Minutes"), tr("Eight Minutes")});

    if (signs.percentSignFirst)
        putPercentSignFirst(Label5, lblPercent);
    keepLeftToRight({lblmin, Label6, lblSecond});
    keepLeftToRight({lblPercent, Label5});
    // Check stands after the answer box it checks, as in the design.
    if (signs.leftToRightProblems)
        keepLeftToRight({lblNum1, imgAdd, imgMinus, imgMult, imgDivide, lblNum2, Image1, txtAnsw, cmdCheck});
    // Each caption may grow toward what it names.
    for (const Caption &caption : captions())
        giveCaptionRoom(caption.label, caption.names);
    m_practice = new Practice(settings, learner, m_random,
        {this, txtAnsw, cmdCheck, lblNum1->geometry() | lblNum2->geometry() | imgAdd->geometry() | Image1->geometry()
                | txtAnsw->geometry()});
    // Runs of a number of problems have no clock to show, nor a time to choose.
    if (!settings.hasClock()) {
        for (QWidget *clock : std::initializer_list<QWidget *>{lblmin, Label6, lblSecond, Label2, cboTimer})
            clock->hide();
        //: Where the clock shows in runs against it: a run of a number of problems has none.
        Label3->setText(tr("No time limit"));
        giveCaptionRoom(Label3);
        lblLeft->setText(runLength());
    }
    nameForScreenReaders();

    tmrFinish->setInterval(1000);
    // A precise timer schedules each tick one interval after the last was due, so the clock does not drift.
    tmrFinish->setTimerType(Qt::PreciseTimer);

    const std::array<QWidget *, 7> tabOrder{
        cboProblem, cboTimer, txtAnsw, cmdStart, cmdExit, cmdCheck, cmdStop};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    cboProblem->setFocus();

    connect(cmdStart, &QPushButton::clicked, this, &Form1::cmdStart_Click);
    connect(cmdCheck, &QPushButton::clicked, this, &Form1::cmdCheck_Click);
    connect(cmdStop, &QPushButton::clicked, this, &Form1::cmdStop_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Form1::cmdExit_Click);
    connect(tmrFinish, &QTimer::timeout, this, &Form1::tmrFinish_Timer);
}

Form1::~Form1() = default;

void Form1::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog Qt leaves Enter to the window: it presses the button that has the focus, and
    // otherwise the default button while that is enabled. Esc presses nothing here.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter) {
        if (auto *focusedButton = qobject_cast<QPushButton *>(focusWidget())) {
            focusedButton->click();
            return;
        }
        if (cmdCheck->isDefault() && cmdCheck->isEnabled()) {
            cmdCheck->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool Form1::focusNextPrevChild(bool next)
{
    QWidget *focused = focusWidget();
    if (!focused || focused == this || focused->isEnabled())
        return QWidget::focusNextPrevChild(next);
    // Qt asks for the next control when the one that has the focus is disabled, and the handlers
    // disable the focused button or answer box in the middle of their steps. The focus goes to no other
    // control on the way: it is cleared, the handler may give it to a control, and once the handler
    // has returned a focus still given to nobody stays with the window itself. There Enter and Space
    // press nothing, activating the window again gives the focus to no control, and Tab enters the tab
    // order as usual.
    if (!isActiveWindow()) {
        setFocus();
        return true;
    }
    QMetaObject::invokeMethod(this, &Form1::keepFocusInWindow, Qt::QueuedConnection);
    return false;
}

void Form1::keepFocusInWindow()
{
    if (!focusWidget())
        setFocus();
}

QList<Form1::Caption> Form1::captions() const
{
    return {
        {Label7, {lblCorrect}},
        {Label9, {lblWrong}},
        {Label11, {lblLeft}},
        {Label, {lblPercent, Label5}},
        {Label3, {lblmin, Label6, lblSecond}},
        {Label1, {cboProblem}},
        {Label2, {cboTimer}},
    };
}

void Form1::nameForScreenReaders()
{
    DrillSpeech::Controls controls;
    controls.answer = txtAnsw;
    controls.check = cmdCheck;
    controls.first = lblNum1;
    controls.second = lblNum2;
    controls.plus = imgAdd;
    controls.minus = imgMinus;
    controls.times = imgMult;
    controls.dividedBy = imgDivide;
    controls.minutes = lblmin;
    controls.seconds = lblSecond;
    controls.correct = lblCorrect;
    controls.wrong = lblWrong;
    controls.left = lblLeft;
    controls.percent = lblPercent;
    controls.problems = cboProblem;
    controls.timeLimits = cboTimer;
    // A caption labels the first of the controls it names.
    for (const Caption &caption : captions())
        controls.captions.append({caption.label, caption.names.front()});
    // The problem is read whole from lblNum1 and the time left from lblmin; the flags show nothing.
    controls.unread = {
        lblNum2, imgAdd, imgMinus, imgMult, imgDivide, Image1, Label6, lblSecond, Label5, imgTest1, imgtest2};
    controls.runLength = m_practice->settings().runLength();
    controls.clock = m_practice->settings().hasClock();
    speech = new DrillSpeech(this, controls);
}

void Form1::cmdStart_Click()
{
    // The time limit is looked at before the problem type, so that a press with neither shows the
    // time-limit message first. A choice that counted once counts on: the flags are never cleared.
    chooseTimeLimit();
    chooseProblemType();
    if (imgTest1->isEnabled() && imgtest2->isEnabled())
        beginRun();
    // Every press shows a new problem, also one that starts no run.
    RandomNumber();
    ShowProblem();
    // A press that starts no run leaves the focus where it was, and nothing new to hear but its messages.
    if (!cmdStart->isEnabled())
        speech->runStarted();
}

void Form1::chooseTimeLimit()
{
    // A run of a number of problems needs no time limit.
    if (!m_practice->settings().hasClock()) {
        imgtest2->setEnabled(true);
        return;
    }
    // The minutes of each item of the time list, in its order.
    static constexpr const char16_t *minutes[] = {u"2", u"3", u"4", u"5", u"6", u"7", u"8"};

    const std::optional<int> choice = chosenItem(cboTimer);
    if (choice && *choice >= 0 && *choice < int(std::size(minutes))) {
        lblmin->setText(QString::fromUtf16(minutes[*choice]));
        speech->clockShown();
        imgtest2->setEnabled(true);
        return;
    }
    showMessage(this, tr("How long do you want to have to do 100 problems"));
}

std::optional<ProblemType> Form1::chosenProblemType() const
{
    const std::optional<int> choice = chosenItem(cboProblem);
    if (!choice || *choice < 0 || *choice > int(ProblemType::Subtraction))
        return std::nullopt;
    return ProblemType(*choice);
}

void Form1::chooseProblemType()
{
    struct OperatorSign
    {
        ProblemType problemType;
        QLabel *Form1::*shown;
        std::array<QLabel * Form1::*, 3> hidden;
    };
    static constexpr OperatorSign operatorSigns[] = {
        {ProblemType::Subtraction, &Form1::imgMinus, {&Form1::imgAdd, &Form1::imgDivide, &Form1::imgMult}},
        {ProblemType::Addition, &Form1::imgAdd, {&Form1::imgMinus, &Form1::imgDivide, &Form1::imgMult}},
        {ProblemType::Division, &Form1::imgDivide, {&Form1::imgMult, &Form1::imgAdd, &Form1::imgMinus}},
        {ProblemType::Multiplication, &Form1::imgMult, {&Form1::imgDivide, &Form1::imgAdd, &Form1::imgMinus}},
    };

    const std::optional<ProblemType> choice = chosenProblemType();
    for (const OperatorSign &sign : operatorSigns) {
        if (choice == sign.problemType) {
            (this->*sign.shown)->show();
            for (QLabel *Form1::*hidden : sign.hidden)
                (this->*hidden)->hide();
            imgTest1->setEnabled(true);
            return;
        }
    }
    showMessage(this, tr("Please select the type of problem you would like!!"));
}

void Form1::beginRun()
{
    cmdStart->setEnabled(false);
    if (m_practice->settings().hasClock())
        tmrFinish->start();
    cmdCheck->setEnabled(true);
    txtAnsw->setEnabled(true);
    txtAnsw->setFocus();
    cmdCheck->setDefault(true);
    cmdStop->setEnabled(true);
    lblLeft->setText(runLength());
    lblCorrect->setText(QStringLiteral("0"));
    lblWrong->setText(QStringLiteral("0"));
    lblSecond->setText(QStringLiteral("00"));
    speech->clockShown();
    cboProblem->setEnabled(false);
    cboTimer->setEnabled(false);
    lblPercent->setText(QStringLiteral("100"));
    m_practice->runStarted(*chosenProblemType(), lblmin->text().toInt());
}

QString Form1::runLength() const
{
    return QString::number(m_practice->settings().runLength());
}

// Of the three ends of a run, Stop alone gives the lists back and puts the focus on Start.
void Form1::cmdStop_Click()
{
    cmdStart->setEnabled(true);
    tmrFinish->stop();
    cmdStop->setEnabled(false);
    cboProblem->setEnabled(true);
    cboTimer->setEnabled(true);
    cmdStart->setFocus();
    txtAnsw->setEnabled(false);
    cmdCheck->setEnabled(false);
    speech->runEnded(DrillSpeech::End::Stopped);
    m_practice->runEnded();
}

void Form1::cmdExit_Click()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void Form1::RandomNumber()
{
    // The teacher's facts where they were chosen for the type.
    if (m_practice->dealsFacts(chosenProblemType())) {
        std::tie(Num1, Num2) = m_practice->dealOperands(*chosenProblemType());
        return;
    }
    m_random->reseed();
    Num1 = operandFromDraw(m_random->next());
    Num2 = operandFromDraw(m_random->next());
}

void Form1::ShowProblem()
{
    const std::optional<ProblemType> problemType = chosenProblemType();
    if (problemType == ProblemType::Subtraction && Num1 < Num2)
        std::swap(Num1, Num2);
    // A division shows the product of the pair and one factor; the quotient, Num1, stays unseen.
    const qint16 left = problemType == ProblemType::Division ? static_cast<qint16>(Num1 * Num2) : Num1;
    showOperand(lblNum1, IntegerText(left));
    showOperand(lblNum2, IntegerText(Num2));
    speech->problemShown();
    m_practice->problemShown();
}

void Form1::cmdCheck_Click()
{
    // The hundredth answer ends the run before it is judged: the message comes while the counters
    // still show 99 answers, and the answer is counted once it is closed.
    if (lblLeft->text() == u"1")
        finishRun();
    std::optional<bool> correct;
    if (!txtAnsw->text().isEmpty()) {
        // The next operands are drawn before the answer is judged. That is right only because judging
        // reads the problem from the labels, which still show the one answered.
        RandomNumber();
        correct = judgeAnswer();
        if (correct)
            m_practice->answerJudged(
                *chosenProblemType(), lblNum1->text(), lblNum2->text(), txtAnsw->text(), *correct);
    }
    // After a finish the box is disabled and cannot take the focus.
    if (lblLeft->text() != u"0" && txtAnsw->isEnabled())
        txtAnsw->setFocus();
    txtAnsw->clear();
    ShowProblem();
    showPercentage();
    // The hundredth answer ends the run.
    if (cmdCheck->isEnabled()) {
        speech->answerChecked(correct, m_practice->rightAnswerShown());
    } else {
        speech->runEnded(DrillSpeech::End::Finished, correct, m_practice->rightAnswerShown());
        m_practice->runEnded();
    }
}

void Form1::finishRun()
{
    tmrFinish->stop();
    txtAnsw->setEnabled(false);
    cmdStart->setEnabled(true);
    cmdStop->setEnabled(false);
    cmdCheck->setEnabled(false);
    showMessage(this, finishMessage());
    cboProblem->setEnabled(true);
    cboTimer->setEnabled(true);
}

QString Form1::finishMessage() const
{
    const int problems = m_practice->settings().runLength();
    if (problems == 100)
        return tr("Good Job! You finished all 100 Problems");
    if (problems == 1)
        //: The message after the answer of a run of one problem, without a clock.
        return tr("Good Job! You finished the problem");
    //: The message after the last answer of a run of a number of problems without a clock.
    return withLanguagesDigits(tr("Good Job! You finished all %n Problems", nullptr, problems));
}

std::optional<bool> Form1::judgeAnswer()
{
    using OperandReader = std::optional<double> (*)(const QString &);
    struct Judging
    {
        ProblemType problemType;
        OperandReader readOperand;
        double (*expected)(double, double);
    };
    static constexpr Judging judgings[] = {
        {ProblemType::Multiplication, readNumberInUsersLocale, [](double a, double b) { return a * b; }},
        {ProblemType::Division, readNumberInUsersLocale, [](double a, double b) { return a / b; }},
        // Addition alone reads its operands as the leading number of the text; the labels hold plain
        // digits, so every type reads the same operands, but a label holding more would read otherwise.
        {ProblemType::Addition, readLeadingNumberAsOptional, [](double a, double b) { return a + b; }},
        {ProblemType::Subtraction, readNumberInUsersLocale, [](double a, double b) { return a - b; }},
    };

    for (const Judging &type : judgings) {
        if (chosenProblemType() != type.problemType)
            continue;
        const std::optional<double> a = type.readOperand(lblNum1->text());
        const std::optional<double> b = type.readOperand(lblNum2->text());
        const std::optional<double> expected = a && b ? CheckedResult(type.expected(*a, *b)) : std::nullopt;
        const std::optional<double> answer = ReadNumber(txtAnsw->text());
        // An answer that does not read as a number is wrong like any other answer but the right one.
        const bool correct = expected && answer && *answer == *expected;
        stepCounter(correct ? lblCorrect : lblWrong, +1);
        stepCounter(lblLeft, -1);
        return correct;
    }
    return std::nullopt;
}

void Form1::showPercentage()
{
    const std::optional<double> left = ReadNumber(lblLeft->text());
    const std::optional<double> correct = ReadNumber(lblCorrect->text());
    if (!left || !correct)
        return;
    const std::optional<double> answered = CheckedResult(m_practice->settings().runLength() - *left);
    if (!answered)
        return;
    // Before the first judged answer there is no percentage to compute; the label keeps its text.
    const std::optional<double> ratio = CheckedResult(*correct / ReadLeadingNumber(NumberText(*answered)));
    if (!ratio)
        return;
    // The ratio goes through its text of at most 15 digits before it becomes a percentage.
    const std::optional<double> percent = CheckedResult(ReadLeadingNumber(NumberText(*ratio)) * 100);
    if (!percent)
        return;
    if (const std::optional<qint16> rounded = RoundToInteger(*percent))
        lblPercent->setText(IntegerText(*rounded));
}

void Form1::tmrFinish_Timer()
{
    const std::optional<qint16> seconds = ReadInteger(lblSecond->text());
    if (!seconds)
        return;
    qint16 newSeconds = 59;
    if (*seconds <= 0)
        stepCounter(lblmin, -1);
    else
        newSeconds = static_cast<qint16>(*seconds - 1);
    lblSecond->setText(IntegerText(newSeconds));
    speech->clockTicked();
    if (lblmin->text() == u"0" && newSeconds == 0)
        timeUp();
}

// Unlike Stop and the finish, time-up leaves both lists disabled: the next Start runs the same
// type and limit again.
void Form1::timeUp()
{
    // Stopped before the message: Qt goes on delivering ticks inside the message's event loop,
    // and they would count the clock on below zero.
    tmrFinish->stop();
    showMessage(this, tr("Time is Up!!"));
    cmdCheck->setEnabled(false);
    txtAnsw->setEnabled(false);
    cmdStop->setEnabled(false);
    cmdStart->setEnabled(true);
    speech->runEnded(DrillSpeech::End::TimeUp);
    m_practice->runEnded();
}
