// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey.h"

#include <QElapsedTimer>
#include <QTest>

class TestMonkey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void survivesRandomUserActions();
};

namespace {

QtMessageHandler qtTestHandler = nullptr;

// The offscreen platform and the font database say the same few things thousands of times; they would
// crowd out the monkey's own report.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.contains(QLatin1String("OpenType support missing")))
        return;
    qtTestHandler(type, context, message);
}

} // namespace

// The seed and the number of actions come from VIVARUV_MONKEY_SEED and VIVARUV_MONKEY_ACTIONS;
// scripts/monkey.sh sets them for long runs.
void TestMonkey::survivesRandomUserActions()
{
    const quint64 seed
        = qEnvironmentVariable("VIVARUV_MONKEY_SEED", QStringLiteral("20240612")).toULongLong();
    const qint64 actions
        = qEnvironmentVariable("VIVARUV_MONKEY_ACTIONS", QStringLiteral("20000")).toLongLong();
    qInfo("monkey: seed %llu, %lld actions", static_cast<unsigned long long>(seed),
        static_cast<long long>(actions));

    qtTestHandler = qInstallMessageHandler(dropPlatformChatter);
    Monkey monkey(seed, actions);
    QElapsedTimer elapsed;
    elapsed.start();
    const QString failure = monkey.run();
    qInstallMessageHandler(qtTestHandler);
    const MonkeyFigures &figures = monkey.figures();
    qInfo("monkey: %lld actions in %.1f s: %lld program starts, %lld runs begun, %lld finished, %lld timed "
          "out, "
          "%lld messages answered, %lld clock ticks, longest answer %d characters",
        static_cast<long long>(figures.actions), elapsed.elapsed() / 1000.0,
        static_cast<long long>(figures.programStarts), static_cast<long long>(figures.runsBegun),
        static_cast<long long>(figures.runsFinished), static_cast<long long>(figures.timeUps),
        static_cast<long long>(figures.messagesAnswered), static_cast<long long>(figures.ticks),
        figures.longestAnswer);
    if (!failure.isEmpty())
        QFAIL(qPrintable(QStringLiteral("monkey seed %1 broke the program: %2").arg(seed).arg(failure)));

    QVERIFY(figures.actions >= actions);
    // A long enough run reaches every corner: restarts, finished runs, time-ups and long answers.
    if (actions >= 20000) {
        QVERIFY(figures.programStarts > 10);
        QVERIFY(figures.runsFinished > 0);
        QVERIFY(figures.timeUps > 0);
        QVERIFY(figures.longestAnswer >= 100000);
    }
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
