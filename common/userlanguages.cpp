// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QLocale>

#ifdef Q_OS_WIN

// Windows keeps the user's languages in the display language setting, which Qt reads; the C
// library's locale variables are not set there.
QStringList userLanguages()
{
    return QLocale::system().uiLanguages();
}

#else

namespace {

// The locale that messages are shown in, as the C library takes it from the environment.
QByteArray messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value;
    }
    return QByteArrayLiteral("C");
}

} // namespace

QStringList userLanguages()
{
    // As with gettext, a list of languages counts only where the messages are in a real locale: one
    // who sets LC_ALL=C asks for the program's own texts.
    const QByteArray messages = messagesLocale();
    if (messages == "C" || messages.startsWith("C.") || messages == "POSIX")
        return {QStringLiteral("C")};
    return QLocale::system().uiLanguages();
}

#endif
