// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// English is what the program is written in, and the C locale's language. A name Qt does not know
// is neither: QLocale would take it for the C locale.
bool isEnglish(const QString &language)
{
    return language == u"C" || language == u"POSIX" || QLocale(language).language() == QLocale::English;
}

// Qt's own texts that the windows show: the way the language is written, which Qt reads to lay the
// windows out, the message boxes' button and the answer box's menu. They are translated with the
// program's texts, so that every language the program speaks has them, also where Qt has no
// translation of its own, and they sit beside the program's words.
//: "RTL" for a language written from right to left, "LTR" for one written from left to right.
[[maybe_unused]] const char *const layoutDirection[2] = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
    "languages (such as Hebrew and Arabic) to get proper widget layout.");
[[maybe_unused]] const char *const qtTexts[] = {
    //: The button that closes a message.
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    //: The answer box's menu (right click). "&" marks each item's access key.
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    //: The answer box's menu.
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    //: The answer box's menu.
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    //: The answer box's menu.
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    //: The answer box's menu.
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    //: The answer box's menu.
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    //: The answer box's menu.
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    //: --help: the first line, before the program's name and options ("Usage: vivaruv [options]").
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    //: --help: what stands for the options in "Usage: vivaruv [options]".
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    //: --help: the heading over the list of options.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    //: --help: the heading over the list of arguments.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    //: --help: what -h and --help do.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    //: --help: what --help-all does.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    //: --help: what -v and --version do.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    //: A mistake on the command line: an option the program does not know.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    //: A mistake on the command line: options the program does not know, listed.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    //: A mistake on the command line: an option whose value is missing.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    //: A mistake on the command line: a value given to an option that takes none.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

QString &installedLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}

} // namespace

QString textLanguage()
{
    return installedLanguage();
}

Translations::Translations(const QStringList &languages)
{
    for (const QString &language : languages) {
        // English is the language the program is written in: nothing to load, and no later
        // language the user ranks below it.
        if (isEnglish(language))
            return;
        // "de-AT" finds vivaruv_de; "pt-BR" finds vivaruv_pt_BR.
        const QString name = QString(language).replace(u'-', u'_');
        if (!m_program.load(QStringLiteral("vivaruv_") + name, QStringLiteral(":/i18n")))
            continue;
        // The language of the file found: "de" for "de-AT".
        m_language = QFileInfo(m_program.filePath()).completeBaseName().section(u'_', 1);
        // Qt's own texts, the OK button and the answer box's menu, in the same language.
        if (m_qt.load(
                QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        QCoreApplication::installTranslator(&m_program);
        installedLanguage() = m_language;
        return;
    }
}

Translations::~Translations()
{
    if (m_language != u"en")
        installedLanguage() = QStringLiteral("en");
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
}
