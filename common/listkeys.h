// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of the program's drop-down lists, where they differ from Qt's own, in one place.
#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;

// On a closed list, a letter chooses the next item that begins with it, as the arrow keys choose the
// next item; on a list opened while nothing is chosen, Down highlights the first item. Tells when a
// key on the closed list has chosen an item, which the list's own change of item does not say.
class ListKeys : public QObject
{
    Q_OBJECT

public:
    explicit ListKeys(QComboBox *list);

    // The keys of a list built by the control table.
    static ListKeys *of(const QComboBox *list);

Q_SIGNALS:
    // An arrow key or a letter on the closed list chose another item.
    void itemChosenByKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool chooseByLetter(const QKeyEvent *key);
    bool downStartsAtFirstItem(const QKeyEvent *key);

    QComboBox *m_list = nullptr;
    // Whether the closed list is handling a key press, so that a change of item is the key's.
    bool m_handlingKey = false;
};
