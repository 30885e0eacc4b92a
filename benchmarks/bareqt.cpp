// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare Qt Widgets program that shows one window with one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("Vivaruv"), &window);
    // The size of the program's first window, so that both paint the same area.
    window.resize(316, 148);
    window.show();
    return application.exec();
}
