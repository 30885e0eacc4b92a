// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reviewwindow.h"

#include "common/announcer.h"
#include "common/conversions.h"
#include "common/fonts.h"
#include "common/languageways.h"
#include "common/problemtext.h"
#include "common/programicon.h"
#include "common/randomsource.h"
#include "common/spokenproblem.h"
#include "common/translations.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A missed fact comes back this many problems later, or at the end where fewer are left.
constexpr int ComesBackAfter = 2;

QString spoken(ProblemType type, Fact fact)
{
    return spokenProblem(type, QString::number(fact.left), QString::number(fact.right));
}

} // namespace

ReviewWindow::ReviewWindow(ProblemType type, const QList<Fact> &missed, RandomSource *random, QWidget *parent)
    : QDialog(parent)
    , m_type(type)
    , m_missed(missed)
    , m_random(random)
{
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowTitle(QStringLiteral("Vivaruv"));
    setWindowIcon(programIcon());
    setFont(designFont(12));
    m_announcer = new Announcer(this);

    //: The review window's caption over the list of the problems answered wrong in the run, each with
    //: its right answer.
    lblMissed = new QLabel(tr("Practise these again:"), this);
    lstMissed = new QListWidget(this);
    lblProblem = new QLabel(this);
    txtAnswer = new QLineEdit(this);
    //: The review window's button that checks an answer of the practice.
    cmdCheck = new QPushButton(tr("Check"), this);
    lblResult = new QLabel(this);
    lblLeft = new QLabel(this);
    //: The review window's button that starts a practice of the missed problems, without a clock.
    cmdPractise = new QPushButton(tr("Practise them"), this);
    //: The review window's button that closes it.
    cmdClose = new QPushButton(tr("Close"), this);
    lblMissed->setObjectName(QStringLiteral("lblMissed"));
    lstMissed->setObjectName(QStringLiteral("lstMissed"));
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    cmdCheck->setObjectName(QStringLiteral("cmdCheck"));
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblLeft->setObjectName(QStringLiteral("lblLeft"));
    cmdPractise->setObjectName(QStringLiteral("cmdPractise"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    QFont problemFont = designFont(24);
    lstMissed->setFont(designFont(18));
    for (const Fact &fact : missed) {
        auto *item
            = new QListWidgetItem(problemText(type, fact.left, fact.right, answerOf(type, fact)), lstMissed);
        item->setData(
            Qt::AccessibleTextRole, spokenFact(spoken(type, fact), QString::number(answerOf(type, fact))));
    }
    lstMissed->setSelectionMode(QAbstractItemView::NoSelection);
    lstMissed->setCurrentRow(0);
    // As high as its problems, up to a screenful of them.
    lstMissed->setMinimumHeight(
        lstMissed->sizeHintForRow(0) * std::min<int>(lstMissed->count(), 8) + 2 * lstMissed->frameWidth());
    lstMissed->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    lblMissed->setBuddy(lstMissed);
    lblProblem->setFont(problemFont);
    txtAnswer->setFont(problemFont);
    //: The name of the box the learner types each answer into, as a screen reader says it.
    txtAnswer->setAccessibleName(QCoreApplication::translate("DrillSpeech", "Answer"));
    lblResult->setWordWrap(true);

    // The answer box stands after "=", where the problem ends: on its left in a right-to-left window,
    // unless the language's schools write arithmetic from left to right.
    auto *problemRow = new QWidget(this);
    if (schoolSigns(textLanguage()).leftToRightProblems)
        problemRow->setLayoutDirection(Qt::LeftToRight);
    auto *problemLayout = new QHBoxLayout(problemRow);
    problemLayout->setContentsMargins(QMargins());
    problemLayout->addWidget(lblProblem);
    problemLayout->addWidget(txtAnswer);
    problemLayout->addWidget(cmdCheck);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPractise);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMissed);
    layout->addWidget(lstMissed);
    layout->addWidget(problemRow);
    layout->addWidget(lblResult);
    layout->addWidget(lblLeft);
    layout->addLayout(buttons);

    for (QWidget *practice :
        std::initializer_list<QWidget *>{lblProblem, txtAnswer, cmdCheck, lblResult, lblLeft})
        practice->hide();
    setMinimumWidth(
        QFontMetrics(problemFont).horizontalAdvance(QStringLiteral("00 \u00d7 00 = 000")) * 3 / 2);
    cmdPractise->setDefault(true);
    cmdPractise->setFocus();
    // Without misses the window shows only what is added to it, such as the learner's progress.
    if (missed.isEmpty()) {
        for (QWidget *review : std::initializer_list<QWidget *>{lblMissed, lstMissed, cmdPractise})
            review->hide();
        cmdClose->setDefault(true);
        cmdClose->setFocus();
    }

    // The focus is on the button; the misses are heard with the window.
    if (!missed.isEmpty()) {
        QStringList heard{lblMissed->text()};
        for (int row = 0; row < lstMissed->count(); ++row)
            //: One missed problem with its right answer, as a screen reader says it in the list of misses
            //: that it reads when the review window opens: "7 times 8 is 56."
            heard << tr("%1.").arg(lstMissed->item(row)->data(Qt::AccessibleTextRole).toString());
        m_announcer->announceAfterTheWindow(heard.join(u' '));
    }

    connect(cmdPractise, &QPushButton::clicked, this, &ReviewWindow::cmdPractise_Click);
    connect(cmdCheck, &QPushButton::clicked, this, &ReviewWindow::cmdCheck_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void ReviewWindow::addPart(QWidget *part)
{
    static_cast<QVBoxLayout *>(layout())->insertWidget(2, part);
}

void ReviewWindow::cmdPractise_Click()
{
    m_toPractise = m_missed;
    m_random->reseed();
    for (qsizetype i = m_toPractise.size() - 1; i > 0; --i)
        m_toPractise.swapItemsAt(i, std::min<qsizetype>(qsizetype(m_random->next() * float(i + 1)), i));
    // The right answers are not in sight while they are practised.
    for (QWidget *review : std::initializer_list<QWidget *>{lblMissed, lstMissed, cmdPractise})
        review->hide();
    for (QWidget *practice :
        std::initializer_list<QWidget *>{lblProblem, txtAnswer, cmdCheck, lblResult, lblLeft})
        practice->show();
    lblResult->clear();
    cmdCheck->setDefault(true);
    txtAnswer->setFocus();
    showNextProblem();
    m_announcer->announce(spoken(m_type, m_toPractise.constFirst()));
}

void ReviewWindow::showNextProblem()
{
    const Fact fact = m_toPractise.constFirst();
    lblProblem->setText(problemText(m_type, fact.left, fact.right));
    txtAnswer->setAccessibleDescription(spoken(m_type, fact));
    //: How many problems of the practice are still to be answered right.
    lblLeft->setText(withLanguagesDigits(tr("Still to get right: %1").arg(m_toPractise.size())));
}

void ReviewWindow::cmdCheck_Click()
{
    if (txtAnswer->text().trimmed().isEmpty())
        return;
    const Fact fact = m_toPractise.takeFirst();
    const std::optional<double> answer = ReadNumber(txtAnswer->text());
    const int right = answerOf(m_type, fact);
    txtAnswer->clear();
    QString news;
    if (answer && *answer == right) {
        //: The review's practice after a right answer.
        lblResult->setText(tr("Right!"));
        news = lblResult->text();
    } else {
        // A missed fact comes back a little later, among the others.
        m_toPractise.insert(std::min<qsizetype>(ComesBackAfter, m_toPractise.size()), fact);
        //: The review's practice after a wrong answer: the problem with its right answer, "7 × 8 = 56".
        lblResult->setText(
            tr("Not quite: %1").arg(problemText(m_type, fact.left, fact.right, answerOf(m_type, fact))));
        //: What a screen reader says after a wrong answer in the review's practice: "Not quite: 7 times 8
        //: is 56."
        news = tr("Not quite: %1.", "spoken").arg(spokenFact(spoken(m_type, fact), QString::number(right)));
    }
    if (m_toPractise.isEmpty()) {
        practiceDone();
        m_announcer->announce(news + u' ' + lblResult->text());
        return;
    }
    showNextProblem();
    m_announcer->announce(news + u' ' + spoken(m_type, m_toPractise.constFirst()));
}

void ReviewWindow::practiceDone()
{
    //: The end of the review's practice: every missed problem has been answered right.
    lblResult->setText(tr("Well done! You got every one right."));
    for (QWidget *practice : std::initializer_list<QWidget *>{lblProblem, txtAnswer, cmdCheck, lblLeft})
        practice->hide();
    cmdClose->setDefault(true);
    cmdClose->setFocus();
}
