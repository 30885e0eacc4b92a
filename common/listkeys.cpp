// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listkeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTimer>

ListKeys::ListKeys(QComboBox *list)
    : QObject(list)
    , m_list(list)
{
    list->installEventFilter(this);
    list->view()->installEventFilter(this);
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
        if (m_handlingKey)
            Q_EMIT itemChosenByKey();
    });
}

ListKeys *ListKeys::of(const QComboBox *list)
{
    return list->findChild<ListKeys *>(QString(), Qt::FindDirectChildrenOnly);
}

bool ListKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_list->view())
        return downStartsAtFirstItem(key);
    if (watched != m_list || m_list->view()->isVisible())
        return false;
    // Qt handles the key once this returns, or this handles it here; either way it is over by the
    // time the event loop comes round again.
    m_handlingKey = true;
    QTimer::singleShot(0, this, [this] { m_handlingKey = false; });
    return chooseByLetter(key);
}

// A letter typed on the closed list makes Qt's hidden popup tell screen readers that its items have
// the focus, and they then read the whole list as if it had opened. Here a letter chooses the next
// item that begins with it, as the closed list's arrow keys choose, without the popup.
bool ListKeys::chooseByLetter(const QKeyEvent *key)
{
    const QString text = key->text();
    if (text.size() != 1 || !text.at(0).isLetterOrNumber()
        || (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    const int count = m_list->count();
    for (int step = 1; step <= count; ++step) {
        const int item = (std::max(m_list->currentIndex(), -1) + step) % count;
        if (m_list->itemText(item).startsWith(text, Qt::CaseInsensitive)) {
            m_list->setCurrentIndex(item);
            break;
        }
    }
    return true;
}

// A list opened while nothing is chosen has its first item current, but not highlighted, so Down
// would highlight the second. Down there highlights the first, as it chooses the first item of the
// closed list.
bool ListKeys::downStartsAtFirstItem(const QKeyEvent *key)
{
    QAbstractItemView *items = m_list->view();
    if (key->key() != Qt::Key_Down || key->modifiers() != Qt::NoModifier
        || items->selectionModel()->hasSelection())
        return false;
    items->setCurrentIndex(m_list->model()->index(0, m_list->modelColumn(), m_list->rootModelIndex()));
    return true;
}
