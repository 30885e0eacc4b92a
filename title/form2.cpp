// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

#include "common/accessiblewindow.h"
#include "common/controltable.h"
#include "common/programicon.h"
#include "common/translations.h"
#include "common/unloadwindow.h"
#include "frmabout.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

Form2::Form2(const TeacherSettings &settings, const QString &learner, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_learner(learner)
{
    using namespace ControlSetting;
    using Kind = ControlKind;

    installAccessibleWindows();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(pixelRect(this, 0, 0, 4080, 5250).size());

    // clang-format off
    buildControls(this, {
        {&Label1,   "Label1",   Kind::Label,  "",                                        0,    0, 4095, 1095, 13.5,  WordWrap},
        {&Label2,   "Label2",   Kind::Label,  "Derazara\n12 Example Lane\nSampletown 01234",
                                                                                       120, 1200, 3855, 1335, 17.25, WordWrap | Centred},
        {&Command1, "Command1", Kind::Button, QT_TR_NOOP("&Back"),                                1440, 3840, 1215,  495, 13.5,  None},
        //: Keep the e-mail address as it is.
        {&Label3,   "Label3",   Kind::Label,  QT_TR_NOOP("If you find any bugs, please email me at derazara@example.org"),
                                                                                       600, 2640, 3015, 1095, 13.5,  WordWrap | Centred},
        {&Label4,   "Label4",   Kind::Label,  QT_TR_NOOP("Thanks for downloading this program"),  120, 4440, 3615,  735, 13.5,  WordWrap | Centred},
    });
    // clang-format on

    // It shows nothing: a screen reader would find a nameless text.
    leaveToScreenReadersUnread(Label1);
    // The title bar says "Form2" in English, the program's own language; in every other language it
    // says the window's name. Screen readers say the window's name and description as it opens, so
    // its text is heard before the focus on Back.
    //: The information window's name: its title bar in every language but English, which shows
    //: "Form2", and what a screen reader says of it.
    setAccessibleName(tr("About Vivaruv"));
    if (textLanguage() != u"en")
        setWindowTitle(accessibleName());
    setAccessibleDescription(QStringList{Label2->text(), Label3->text(), Label4->text()}.join(u'\n'));

    // The only control that takes the focus, so Enter presses it.
    Command1->setAutoDefault(true);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::Command1_Click()
{
    (new frmAbout(m_settings, m_learner))->show();
    unloadWindow(this);
}
