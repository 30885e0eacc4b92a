// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmabout.h"

#include "common/controltable.h"
#include "common/fonts.h"
#include "common/programicon.h"
#include "common/taskbarhint.h"
#include "common/unloadwindow.h"
#include "drill/form1.h"
#include "form2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

frmAbout::frmAbout(const TeacherSettings &settings, const QString &learner, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_learner(learner)
{
    using namespace ControlSetting;
    using Kind = ControlKind;

    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Vivaruv"));
    // A window switcher or dock may show it even where taskbars do not. It gets all its sizes once
    // the window is painted (see event()).
    setWindowIcon(smallProgramIcon());
    // A fixed dialog with only a close button. Being a tool window keeps it off the taskbar of some
    // desktops only; showEvent asks the others.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Qt lets no tool window end the program when it closes; this one is the program's only window.
    setAttribute(Qt::WA_QuitOnClose);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(8.25));
    // The client area has a fixed place on the screen, not one the system chooses.
    const QRect client = pixelRect(this, 2340, 1935, 4740, 2220);
    setGeometry(client.translated(screen()->geometry().topLeft()));
    setFixedSize(client.size());

    // clang-format off
    buildControls(this, {
        {&cmdOK,          "cmdOK",          Kind::Button, QT_TR_NOOP("OK"),           480, 1680, 1260, 345, WindowFont, None},
        {&cmdSysInfo,     "cmdSysInfo",     Kind::Button, QT_TR_NOOP("&About"),      3000, 1680, 1245, 345, WindowFont, None},
        //: The credit line. It ends with one blank.
        {&lblDescription, "lblDescription", Kind::Label,  QT_TR_NOOP("Programmed by: Derazara "), 480, 1200, 3825, 375, 15,         BlackText},
        {&lblTitle,       "lblTitle",       Kind::Label,  "Vivaruv",                  960,  120, 2925, 555, 24,         BlackText},
        {&lblVersion,     "lblVersion",     Kind::Label,  "",                        1680,  720, 1650, 360, 13.5,       None},
    });
    // clang-format on
    //: The version line of the title window; %1 is the version number, such as 1.2.4.
    lblVersion->setText(tr("Version %1").arg(QStringLiteral(VIVARUV_VERSION)));
    for (QLabel *label : {lblDescription, lblTitle, lblVersion})
        giveCaptionRoom(label);

    cmdOK->setDefault(true);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

bool frmAbout::event(QEvent *event)
{
    // The program's first window is to appear at once. The icon's larger pictures, for switchers and
    // docks, are a third of a megabyte for the display to take in before it could show the window;
    // they follow its first picture on the screen.
    if (event->type() == QEvent::Paint && !wholeIconAsked) {
        wholeIconAsked = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
    }
    return QDialog::event(event);
}

void frmAbout::showEvent(QShowEvent *event)
{
    // Sent after the native window is made and before it is mapped.
    if (!event->spontaneous())
        keepOffTaskbar(this);
    QDialog::showEvent(event);
}

void frmAbout::changeEvent(QEvent *event)
{
    // The window has no minimise button, yet some window managers (openbox) draw one whatever the
    // window asks for. Minimised, a window without a taskbar entry would be hard to find again.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, &QWidget::showNormal);
    QDialog::changeEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // OK is also the cancel button: Esc presses it rather than rejecting the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::cmdOK_Click()
{
    unloadWindow(this);
    (new Form1(nullptr, m_settings, m_learner))->show();
}

void frmAbout::cmdSysInfo_Click()
{
    (new Form2(m_settings, m_learner))->show();
    unloadWindow(this);
}
