// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// News for screen readers that the control with the focus cannot carry itself.
#pragma once

#include <QWidget>

// Tells screen readers a short piece of news without moving the focus: an invisible notification
// in the window, shown afresh with each piece of news. Screen readers speak a notification when it
// shows, whichever control has the focus.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void announce(const QString &news);
};
