// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblewindow.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

namespace {

constexpr char Unread[] = "vivaruvUnread";

class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    { }

    int childCount() const override { return readControls().size(); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> controls = readControls();
        return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls[index])
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? readControls().indexOf(child->object()) : -1;
    }

private:
    QList<QWidget *> readControls() const
    {
        QList<QWidget *> controls;
        for (QObject *child : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow() && !control->property(Unread).toBool())
                controls.append(control);
        }
        return controls;
    }
};

QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    auto *window = qobject_cast<QWidget *>(object);
    // Only for the window's own class: message boxes, which are dialogs, and the lists' popups, which
    // are popups, keep the interfaces Qt gives them.
    if (!window || window->windowType() != Qt::Window || qobject_cast<QDialog *>(window)
        || className != QLatin1String(window->metaObject()->className()))
        return nullptr;
    return new AccessibleWindow(window);
}

} // namespace

void installAccessibleWindows()
{
    static const bool installed = (QAccessible::installFactory(windowInterface), true);
    Q_UNUSED(installed);
}

void leaveToScreenReadersUnread(QWidget *control)
{
    control->setProperty(Unread, true);
}
