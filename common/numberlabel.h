// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that shows its numbers in the digits of the learner's language.
#pragma once

#include <QLabel>

// Its text stays as the program sets it, with ASCII digits, and the program reads and compares it so;
// what it shows, and what it is sized by, has them written as the language writes them: "١٢" for "12"
// in Arabic.
class NumberLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // The text as the label shows it.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
