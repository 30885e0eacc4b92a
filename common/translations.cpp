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
