// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include "accessiblewindow.h"
#include "spokenproblem.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace {

QAccessibleInterface *notificationInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String(Announcer::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

} // namespace

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    static const bool installed = (QAccessible::installFactory(notificationInterface), true);
    Q_UNUSED(installed);
    // Nothing to see or click; the window's tree leaves it out, since what it says is already in
    // the control the news is about.
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    leaveToScreenReadersUnread(this);
    hide();
}

void Announcer::announce(const QString &news)
{
    setAccessibleName(withNumbersAsHeard(news));
    hide();
    show();
}

void Announcer::announceAfterTheWindow(const QString &news)
{
    if (m_afterTheWindow.isEmpty())
        window()->installEventFilter(this);
    m_afterTheWindow = news;
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::WindowActivate && !m_afterTheWindow.isEmpty()) {
        window()->removeEventFilter(this);
        QTimer::singleShot(WindowSaid, this,
            [this, news = std::exchange(m_afterTheWindow, QString())] { announce(news); });
    }
    return QWidget::eventFilter(watched, event);
}
