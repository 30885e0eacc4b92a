// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rightanswer.h"

#include "common/fonts.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The size of the problem row's numbers.
constexpr double ProblemPoints = 30;

} // namespace

RightAnswer::RightAnswer(QWidget *window, QLineEdit *answerBox, const QRect &problemRow)
    : QLabel(window)
    , m_answerBox(answerBox)
{
    setObjectName(QStringLiteral("rightAnswer"));
    setGeometry(problemRow);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    hide();
    m_shown.setSingleShot(true);
    m_shown.setInterval(ShownMilliseconds);
    connect(&m_shown, &QTimer::timeout, this, &RightAnswer::goOn);
    answerBox->installEventFilter(this);
}

void RightAnswer::showFact(const QString &fact, Qt::LayoutDirection direction)
{
    setLayoutDirection(direction);
    // The problem's own size where the fact fits, smaller where a long one would not.
    QFont font = designFont(ProblemPoints);
    const int room = contentsRect().width() - 2 * fontMetrics().averageCharWidth();
    while (QFontMetrics(font).horizontalAdvance(fact) > room && font.pointSizeF() > 12)
        font.setPointSizeF(font.pointSizeF() - 1);
    setFont(font);
    setText(fact);
    raise();
    show();
    m_shown.start();
}

void RightAnswer::goOn()
{
    m_shown.stop();
    if (isHidden())
        return;
    hide();
    Q_EMIT gone();
}

bool RightAnswer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_answerBox || event->type() != QEvent::KeyPress || isHidden())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter only takes the fact away; a key that types goes on into the answer box.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter || !key->text().isEmpty())
        goOn();
    return enter;
}

void RightAnswer::mousePressEvent(QMouseEvent *)
{
    goOn();
}
