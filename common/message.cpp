// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message.h"

#include <QMessageBox>

void showMessage(QWidget *window, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vivaruv"), text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
