// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon as the desktop installs it, from the program's own drawing: a PNG file of
// each size, vivaruv-16.png to vivaruv-256.png, and the scalable vivaruv.svg, into the folder given.
//
//   cmake --build build --target icon_pictures     (rewrites resources/icon/, which is committed)
#include "common/programicon.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawicon FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : programIconSizes()) {
        const QString file = folder.filePath(QStringLiteral("vivaruv-%1.png").arg(size));
        if (!programIconPicture(size).save(file, "PNG")) {
            std::fprintf(stderr, "drawicon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    QFile svg(folder.filePath(QStringLiteral("vivaruv.svg")));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(programIconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "drawicon: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
