// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learnerswindow.h"

#include "common/fonts.h"
#include "common/programicon.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LearnersWindow::LearnersWindow(const QStringList &learners, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LearnersWindow"));
    setWindowTitle(QStringLiteral("Vivaruv"));
    setWindowIcon(programIcon());
    setFont(designFont(13.5));

    //: The question over the list of the class's names, before the title window.
    lblWho = new QLabel(tr("Who is practising?"), this);
    lblWho->setObjectName(QStringLiteral("lblWho"));
    lstLearners = new QListWidget(this);
    lstLearners->setObjectName(QStringLiteral("lstLearners"));
    // The names keep the order they are given in.
    lstLearners->addItems(learners);
    // The first name starts picked, so OK works without a click; with no names nothing is current.
    lstLearners->setCurrentRow(0);
    lblWho->setBuddy(lstLearners);
    //: The button that goes on with the name picked.
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses OK while the focus is in the window.
    cmdOK->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblWho);
    layout->addWidget(lstLearners);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    // Focus on the list lets the arrow keys pick a name at once.
    lstLearners->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Activating a name, such as by a double click, accepts the window as OK does.
    connect(lstLearners, &QListWidget::itemActivated, this, &QDialog::accept);
}

QString LearnersWindow::learner() const
{
    const QListWidgetItem *item = lstLearners->currentItem();
    // Empty when the window was closed without accepting, or when the list had no names.
    return result() == Accepted && item ? item->text() : QString();
}
