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

    // Milliseconds that a screen reader takes to say a window that becomes active.
    static constexpr int WindowSaid = 300;

    void announce(const QString &news);
    // Tells the news once the window has next become active and the screen reader has said it,
    // which it would otherwise cut short.
    void announceAfterTheWindow(const QString &news);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_afterTheWindow;
};
