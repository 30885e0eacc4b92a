// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The right answer after a wrong one, shown over the problem row, where the learner is looking.
#pragma once

#include <QLabel>
#include <QTimer>

class QLineEdit;

// Shows a whole fact, "7 × 8 = 56", in a framed box over the problem row for long enough to read it,
// hiding the next problem beneath it. The learner goes on at once with Enter, which then checks
// nothing, or by typing the next answer, which goes into the answer box.
class RightAnswer : public QLabel
{
    Q_OBJECT

public:
    // Over the given part of the window; the answer box is where the learner's keys go.
    RightAnswer(QWidget *window, QLineEdit *answerBox, const QRect &problemRow);

    void showFact(const QString &fact, Qt::LayoutDirection direction);
    void goOn();

    // How long the fact stays when the learner does nothing.
    static constexpr int ShownMilliseconds = 4000;

Q_SIGNALS:
    // The fact was taken away, and the next problem is in sight.
    void gone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLineEdit *m_answerBox;
    QTimer m_shown;
};
