// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/randomsource.h"

#include <QTest>
#include <set>

class TestRandomSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsLieInTheUnitInterval();
    void reseedsInQuickSuccessionGiveIndependentDraws();
};

void TestRandomSource::drawsLieInTheUnitInterval()
{
    ClockRandomSource source;
    for (int i = 0; i < 100000; ++i) {
        if (i % 2 == 0)
            source.reseed();
        const float draw = source.next();
        QVERIFY2(draw >= 0.0f && draw < 1.0f, qPrintable(QString::number(double(draw), 'g', 9)));
    }
}

void TestRandomSource::reseedsInQuickSuccessionGiveIndependentDraws()
{
    // Start and Check reseed before every pair; presses within one tick of a coarse clock must
    // still give new pairs.
    ClockRandomSource source;
    std::set<float> firstDraws;
    for (int i = 0; i < 1000; ++i) {
        source.reseed();
        firstDraws.insert(source.next());
    }
    QVERIFY2(firstDraws.size() > 990, qPrintable(QString::number(firstDraws.size())));
}

QTEST_GUILESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
