// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/fonts.h"
#include "common/translations.h"
#include "title/commandline.h"
#include "title/frmabout.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Help, the version and mistakes in the arguments are answered without a window or a display.
    if (!commandLineOpensWindow(argc, argv)) {
        QCoreApplication application(argc, argv);
        const Translations translations(userLanguages());
        return answerCommandLine();
    }
    FontListReader fontList;
    QApplication application(argc, argv);
    // Qt reads the list of fonts itself when the first window measures its text; by then it is read.
    fontList.wait();
    addBundledFonts();
    const Translations translations(userLanguages());
    // Desktops find the program's name and icon for its windows through its desktop file.
    QGuiApplication::setDesktopFileName(QStringLiteral(VIVARUV_APP_ID));
    (new frmAbout)->show();
    return application.exec();
}
