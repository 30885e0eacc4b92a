// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the language the program's texts come in under this process's environment.
#include "common/translations.h"

#include <cstdio>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const Translations translations(userLanguages());
    std::printf("%s\n", qPrintable(translations.language()));
    return 0;
}
