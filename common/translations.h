// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's texts, and Qt's own, in the first of the user's languages that the program speaks.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The user's languages in the order Qt reads them (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG; on
// Windows the display languages), as "de-DE" or "pt-BR"; only "C" when the messages are set to
// the C locale.
QStringList userLanguages();

// The language the program's texts are shown in now, as the name of its translation ("de", "pt_BR");
// "en" while no translation of the program is installed.
QString textLanguage();

// Installed for as long as it lives.
class Translations
{
public:
    explicit Translations(const QStringList &languages);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language the texts are in, as the name of its translation ("de", "pt_BR"); "en" for the
    // program's own English texts.
    QString language() const { return m_language; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language = QStringLiteral("en");
};
