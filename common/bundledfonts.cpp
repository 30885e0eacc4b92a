// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bundledfonts.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

void addBundledFonts()
{
    // The controls fit MS Sans Serif or a font of Arial's widths; Liberation Sans comes along for a
    // Windows that has neither.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &font : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(font));
}

FontListReader::FontListReader() = default;

#else

#include <fontconfig/fontconfig.h>

void addBundledFonts() { }

FontListReader::FontListReader()
    : m_reader([] { FcInit(); })
{
}

#endif

FontListReader::~FontListReader()
{
    wait();
}

void FontListReader::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}
