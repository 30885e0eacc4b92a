// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// A window manager shortens a caption that does not fit between the title bar's buttons, and a
// message as short as "Time is Up!!" would leave room for little more than them. The box is made at
// least as wide as the caption in a bold title font, with room to spare for a window icon and three
// buttons, each about twice the font's height, and the margins around them.
int widthForCaption(const QMessageBox &box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(box.windowTitle()) + 10 * metrics.height();
}

} // namespace

void showMessage(QWidget *window, const QString &text)
{
    // The parent makes the box a transient child of the window: window managers and Wayland
    // compositors keep it over the window and may place it there.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vivaruv"), text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    // Some styles give dialog buttons a picture; the program's messages show only the word.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // The box sizes itself to its layout's minimum width each time it is shown.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(widthForCaption(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}
