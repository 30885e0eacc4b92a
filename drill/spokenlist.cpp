// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenlist.h"

#include "common/spokenproblem.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTimer>

namespace {

// Qt's own interface for a list gives the chosen item as the list's name, which the caption that
// labels the list outweighs, and screen readers look for the value in a selection or a text, which
// Qt's bridge to the Linux accessibility bus does not give a list. This one gives it as its text,
// and otherwise does what Qt's does: the popup is its child, and it opens and closes.
class SpokenList : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit SpokenList(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        // Blank, a list is called by its caption.
        if ((kind == QAccessible::Name || kind == QAccessible::Value) && !chosen().isEmpty())
            return chosen();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // The text: the chosen item, read only.
    QString text(int startOffset, int endOffset) const override
    {
        return chosen().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(chosen().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
    QString chosen() const { return saidInstead(list()->currentText()).value_or(list()->currentText()); }
};

QAccessibleInterface *listInterface(const QString &className, QObject *object)
{
    auto *list = qobject_cast<QComboBox *>(object);
    if (!list || className != QLatin1String("QComboBox"))
        return nullptr;
    return new SpokenList(list);
}

// Screen readers follow the focus through an opened list's items. Qt does not move it to the item that
// becomes current when the list opens, nor to the first item that the first Down from a blank list
// makes current; this does, each time the current item of an opened list changes.
class OpenedListFocus : public QObject
{
public:
    explicit OpenedListFocus(QComboBox *list)
        : QObject(list)
        , m_list(list)
    {
        connect(list->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { focusCurrentItem(); });
        list->view()->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the list itself has had the focus.
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { focusCurrentItem(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void focusCurrentItem()
    {
        QAbstractItemView *view = m_list->view();
        const QModelIndex current = view->currentIndex();
        if (!view->isVisible() || !current.isValid())
            return;
        QAccessibleEvent event(view, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }

    QComboBox *m_list = nullptr;
};

} // namespace

void speakOpenedListItems(QComboBox *list)
{
    new OpenedListFocus(list);
    // An item in words the speech engine cannot read is named in words it can, as the closed list
    // names its chosen item.
    for (int item = 0; item < list->count(); ++item) {
        if (const std::optional<QString> said = saidInstead(list->itemText(item)))
            list->setItemData(item, *said, Qt::AccessibleTextRole);
    }
}

void installSpokenLists()
{
    static const bool installed = (QAccessible::installFactory(listInterface), true);
    Q_UNUSED(installed);
}
