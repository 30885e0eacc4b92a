// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberlabel.h"

#include "languageways.h"

#include <QPainter>
#include <QStyle>

QString NumberLabel::shownText() const
{
    return withLanguagesDigits(text());
}

QSize NumberLabel::sizeHint() const
{
    // A plain one-line label, as the program's are: its text's extent within its margins.
    const QSize textSize = fontMetrics().size(Qt::TextSingleLine, shownText());
    const QMargins margins = contentsMargins();
    return textSize
        + QSize(
            margins.left() + margins.right() + 2 * margin(), margins.top() + margins.bottom() + 2 * margin());
}

QSize NumberLabel::minimumSizeHint() const
{
    return sizeHint();
}

void NumberLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, box, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
        isEnabled(), shownText(), foregroundRole());
}
