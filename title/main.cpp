// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/fonts.h"
#include "common/translations.h"
#include "progress/learnerswindow.h"
#include "settings/teachersettings.h"
#include "teacher/settingswindow.h"
#include "title/commandline.h"
#include "title/frmabout.h"
#include "title/terminal.h"

#include <QApplication>

namespace {

// A value of the settings file that was refused is said once, on standard error, where an
// administrator who tries the file finds it; the learner's windows go on without it.
void reportRefusedSettings(const QList<RefusedSetting> &refused)
{
    for (const RefusedSetting &setting : refused) {
        const QString where = setting.key.isEmpty()
            ? setting.file
            : QStringLiteral("%1: %2=%3").arg(setting.file, setting.key, setting.value);
        //: A refused value of the settings file, on standard error: the file with the key and value, and
        //: why. The program goes on as if the line were not there.
        writeToTerminal(stderr,
            QCoreApplication::translate("CommandLine", "vivaruv: %1: %2; it is left out.")
                    .arg(where, setting.reason)
                + u'\n');
    }
}

} // namespace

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
    const ReadSettings settings = readTeacherSettings();
    if (commandLineAsksForSettings(QCoreApplication::arguments())) {
        auto *window = new SettingsWindow(settings.settings);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return application.exec();
    }
    reportRefusedSettings(settings.refused);
    // Where a teacher set the names of a class and keeps their answers, the learner picks theirs first.
    QString learner;
    if (settings.settings.keepRecords && !settings.settings.learners.isEmpty()) {
        LearnersWindow learners(settings.settings.learners);
        if (learners.exec() != QDialog::Accepted)
            return 0;
        learner = learners.learner();
    }
    (new frmAbout(settings.settings, learner))->show();
    return application.exec();
}
