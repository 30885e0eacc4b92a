// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "languageways.h"
#include "translations.h"

#include <algorithm>
#include <QFont>
#include <QFontDatabase>
#include <QtGlobal>

QStringList designFamilies()
{
    // The controls were sized for MS Sans Serif; Liberation Sans and Arimo share Arial's widths,
    // which fit them, while the usual fallback, DejaVu Sans, is wide enough to clip captions.
    static const QStringList windowFaces{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
        QStringLiteral("Arimo"), QStringLiteral("Arial")};
    static const QStringList installed = QFontDatabase::families();
    const auto isInstalled
        = [](const QString &face) { return installed.contains(face, Qt::CaseInsensitive); };

    const auto windowFace = std::find_if(windowFaces.cbegin(), windowFaces.cend(), isInstalled);
    // Where none is installed under its own name, fontconfig may still know one under another.
    QStringList families = windowFace != windowFaces.cend() ? QStringList{*windowFace} : windowFaces;
    // Only the script's own face is named beside it, so that no other is opened to look for a character.
    if (const char *scriptFace = waysOf(textLanguage()).scriptFace) {
        const QString face = QString::fromLatin1(scriptFace);
        if (isInstalled(face))
            families << face;
    }
    return families;
}

QFont designFont(double points)
{
    QFont font;
    font.setFamilies(designFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <QDir>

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
{ }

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
