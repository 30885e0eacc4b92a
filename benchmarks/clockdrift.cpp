// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a real drill against the clock and prints how far the time-up lands from where it is due.
// Usage: clockdrift ["Two Minutes" | ... | "Eight Minutes"]
#include "drill/form1.h"

#include <cstdio>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString timeLimit = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Two Minutes");

    // The drill window deletes itself when the program ends.
    auto *drill = new Form1;
    drill->show();
    auto *timeLimits = drill->findChild<QComboBox *>(QStringLiteral("cboTimer"));
    const int minutes = timeLimits->findText(timeLimit) + 2;
    if (minutes < 2) {
        std::fprintf(stderr, "no such time limit: %s\n", qPrintable(timeLimit));
        return 2;
    }
    timeLimits->setCurrentText(timeLimit);
    drill->findChild<QComboBox *>(QStringLiteral("cboProblem"))->setCurrentText(QStringLiteral("Addition"));

    QElapsedTimer sinceStart;
    qint64 timeUpAt = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timeUpAt = sinceStart.elapsed();
        box->accept();
        QCoreApplication::quit();
    });
    watch.setTimerType(Qt::PreciseTimer);
    watch.start(1);

    QTimer::singleShot(0, [&] {
        sinceStart.start();
        drill->findChild<QPushButton *>(QStringLiteral("cmdStart"))->click();
    });
    application.exec();

    const qint64 due = minutes * 60 * 1000;
    std::printf("%s: time-up after %lld ms, due after %lld ms, drift %+lld ms\n", qPrintable(timeLimit),
        static_cast<long long>(timeUpAt), static_cast<long long>(due),
        static_cast<long long>(timeUpAt - due));
    return timeUpAt < 0 ? 1 : 0;
}
