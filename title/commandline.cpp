// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "progress/export.h"
#include "progress/records.h"
#include "settings/teachersettings.h"
#include "terminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

// The options that QCoreApplication, QGuiApplication, the X11 platform plugin and QApplication take
// out of the arguments themselves. They are known here only so that they are not taken for mistakes.
struct QtOption
{
    const char *name;
    const char *alias;
    const char *valueName;
    const char *description;
};

const QtOption qtOptions[] = {
    {"platform", nullptr, QT_TRANSLATE_NOOP("CommandLine", "name[:options]"),
        QT_TRANSLATE_NOOP("CommandLine", "Uses the platform plugin name: xcb, wayland, offscreen, ...")},
    {"platformpluginpath", nullptr, QT_TRANSLATE_NOOP("CommandLine", "path"),
        QT_TRANSLATE_NOOP("CommandLine", "Looks for platform plugins in path.")},
    {"platformtheme", nullptr, QT_TRANSLATE_NOOP("CommandLine", "name"),
        QT_TRANSLATE_NOOP("CommandLine", "Uses the platform theme name.")},
    {"plugin", nullptr, QT_TRANSLATE_NOOP("CommandLine", "name"),
        QT_TRANSLATE_NOOP("CommandLine", "Loads the input plugin name as well.")},
    {"qwindowgeometry", "geometry", QT_TRANSLATE_NOOP("CommandLine", "geometry"),
        QT_TRANSLATE_NOOP("CommandLine", "Gives the first window this geometry: WIDTHxHEIGHT+X+Y.")},
    {"qwindowicon", "icon", QT_TRANSLATE_NOOP("CommandLine", "icon"),
        QT_TRANSLATE_NOOP("CommandLine", "Sets the windows' default icon.")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "title"),
        QT_TRANSLATE_NOOP("CommandLine", "Sets the title of the first window.")},
    {"reverse", nullptr, nullptr,
        QT_TRANSLATE_NOOP("CommandLine", "Lays the windows out from right to left.")},
    {"session", nullptr, QT_TRANSLATE_NOOP("CommandLine", "session"),
        QT_TRANSLATE_NOOP("CommandLine", "Restores the program from an earlier session.")},
    {"display", nullptr, QT_TRANSLATE_NOOP("CommandLine", "display"),
        QT_TRANSLATE_NOOP("CommandLine", "Uses this X display instead of $DISPLAY.")},
    {"name", nullptr, QT_TRANSLATE_NOOP("CommandLine", "name"),
        QT_TRANSLATE_NOOP("CommandLine", "Sets the resource name of the windows on X.")},
    {"visual", nullptr, QT_TRANSLATE_NOOP("CommandLine", "id"),
        QT_TRANSLATE_NOOP("CommandLine", "Uses this X visual.")},
    {"nograb", nullptr, nullptr,
        QT_TRANSLATE_NOOP("CommandLine", "Never grabs the mouse or the keyboard on X.")},
    {"dograb", nullptr, nullptr,
        QT_TRANSLATE_NOOP("CommandLine", "Grabs the mouse and the keyboard on X even under a debugger.")},
    {"style", nullptr, QT_TRANSLATE_NOOP("CommandLine", "style"),
        QT_TRANSLATE_NOOP("CommandLine", "Draws the controls in this style: Fusion, Windows, ...")},
    {"stylesheet", nullptr, QT_TRANSLATE_NOOP("CommandLine", "file"),
        QT_TRANSLATE_NOOP("CommandLine", "Applies the style sheet in file.")},
    {"widgetcount", nullptr, nullptr,
        QT_TRANSLATE_NOOP(
            "CommandLine", "Prints at the end how many widgets were left and the most there were.")},
    {"testability", nullptr, nullptr, QT_TRANSLATE_NOOP("CommandLine", "Loads Qt's testability library.")},
    {"qmljsdebugger", nullptr, QT_TRANSLATE_NOOP("CommandLine", "options"), nullptr},
};

QString translated(const char *text)
{
    return text ? QCoreApplication::translate("CommandLine", text) : QString();
}

enum class QtOptionsInHelp { Hidden, Listed };

// Qt reads its options with one dash or two, as in "-platform offscreen", and so does the parser.
struct Parser
{
    explicit Parser(QtOptionsInHelp qtOptionsInHelp)
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
            "Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.\n"
            "Qt's standard options, such as -platform and -style, are taken as well; --help-all lists "
            "them."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(QCommandLineOption(QStringLiteral("settings"),
            //: The help of the command line's option that opens the settings window.
            QCoreApplication::translate("CommandLine", "Opens the settings for teachers and parents.")));
        parser.addOption(QCommandLineOption(QStringLiteral("export"),
            //: The help of the command line's option that writes every kept answer into a CSV file.
            QCoreApplication::translate(
                "CommandLine", "Writes every learner's kept answers into the CSV file."),
            //: The value of the option --export: the file to write.
            QCoreApplication::translate("CommandLine", "file")));
        for (const QtOption &option : qtOptions) {
            QStringList names{QString::fromLatin1(option.name)};
            if (option.alias)
                names << QString::fromLatin1(option.alias);
            QCommandLineOption qtOption(names, translated(option.description), translated(option.valueName));
            if (qtOptionsInHelp == QtOptionsInHelp::Hidden || !option.description)
                qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qtOption);
        }
    }

    bool asksFor(const char *option) const { return parser.isSet(QString::fromLatin1(option)); }

    QCommandLineParser parser;
};

// Every answer kept in the folder the settings give, into the file; what could not be read is said on
// standard error.
int exportKeptAnswers(const QString &file)
{
    const QString program = QCoreApplication::applicationName();
    const QString folder = Records::folder(readTeacherSettings().settings.recordsFolder);
    const Records::Read read = Records::readFolder(folder);
    for (const QString &skipped : read.skipped)
        writeToTerminal(stderr, QStringLiteral("%1: %2\n").arg(program, skipped));
    if (const std::optional<QString> failed = exportAnswers(read.records, file)) {
        //: The export failed: the file, and why.
        writeToTerminal(stderr,
            QStringLiteral("%1: %2\n")
                .arg(program,
                    QCoreApplication::translate("CommandLine", "%1 cannot be written: %2.")
                        .arg(file, *failed)));
        return 1;
    }
    //: After --export: how many answers went into the file (%1), from the folder (%2).
    writeToTerminal(stdout,
        QCoreApplication::translate(
            "CommandLine", "%n answers written to %1 from %2.", nullptr, int(read.records.size()))
                .arg(file, folder)
            + u'\n');
    return 0;
}

} // namespace

bool commandLineOpensWindow(const QStringList &arguments)
{
    Parser parser(QtOptionsInHelp::Hidden);
    return parser.parser.parse(arguments) && !parser.asksFor("help") && !parser.asksFor("help-all")
        && !parser.asksFor("version") && !parser.asksFor("export")
        && parser.parser.positionalArguments().isEmpty();
}

bool commandLineAsksForSettings(const QStringList &arguments)
{
    Parser parser(QtOptionsInHelp::Hidden);
    return parser.parser.parse(arguments) && parser.asksFor("settings");
}

bool commandLineOpensWindow(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return commandLineOpensWindow(arguments);
}

int answerCommandLine()
{
    const QStringList arguments = QCoreApplication::arguments();
    const QString program = QCoreApplication::applicationName();
    Parser parser(QtOptionsInHelp::Hidden);
    QString mistake;
    if (!parser.parser.parse(arguments))
        mistake = parser.parser.errorText();
    else if (!parser.parser.positionalArguments().isEmpty())
        mistake = QCoreApplication::translate(
            "CommandLine", "Unexpected argument '%1': the program takes no files.")
                      .arg(parser.parser.positionalArguments().constFirst());
    if (!mistake.isEmpty()) {
        writeToTerminal(stderr,
            QStringLiteral("%1: %2\n").arg(program, mistake)
                + QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                      .arg(program)
                + u'\n');
        return 1;
    }

    if (parser.asksFor("export"))
        return exportKeptAnswers(parser.parser.value(QStringLiteral("export")));
    if (parser.asksFor("help-all")) {
        Parser listingQtOptions(QtOptionsInHelp::Listed);
        listingQtOptions.parser.parse(arguments);
        writeToTerminal(stdout, listingQtOptions.parser.helpText());
    } else if (parser.asksFor("help")) {
        writeToTerminal(stdout, parser.parser.helpText());
    } else {
        writeToTerminal(stdout,
            QCoreApplication::translate("CommandLine", "Vivaruv %1").arg(QStringLiteral(VIVARUV_VERSION))
                + u'\n');
    }
    return 0;
}
