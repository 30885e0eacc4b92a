// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen with two device pixels to each pixel the windows keep their proportions: measured in
// device pixels, every window, control, caption and sign is twice as large as on a plain screen.
#include <QProcess>
#include <QTest>

class TestScaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everythingIsTwiceAsLarge_data();
    void everythingIsTwiceAsLarge();

private:
    QMap<QString, QRect> m_plain;
    QMap<QString, QRect> m_double;
};

namespace {

// What measurewindows prints at the given scale factor, by "<window>/<control> <what>".
QMap<QString, QRect> measure(const QString &scaleFactor)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VIVARUV_MEASURE_WINDOWS), {});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    QMap<QString, QRect> measures;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 6)
            measures.insert(QString::fromLatin1(fields[0] + ' ' + fields[1]),
                QRect(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt()));
    }
    return measures;
}

QRect twice(const QRect &rect)
{
    return QRect(rect.topLeft() * 2, rect.size() * 2);
}

} // namespace

void TestScaling::initTestCase()
{
    m_plain = measure(QStringLiteral("1"));
    m_double = measure(QStringLiteral("2"));
    QVERIFY(!m_plain.isEmpty());
    QCOMPARE(m_double.keys(), m_plain.keys());
}

void TestScaling::everythingIsTwiceAsLarge_data()
{
    QTest::addColumn<QRect>("plain");
    QTest::addColumn<QRect>("doubled");
    QTest::addColumn<int>("slack");

    for (auto it = m_plain.cbegin(); it != m_plain.cend(); ++it) {
        // Glyphs are fitted to the pixels of each size on their own, so a caption's ink may end a
        // pixel or two off; places, sizes and pictures are exact. Windows' font engine also rounds
        // each glyph's advance to whole pixels, so a long caption gains a pixel every hundred or so.
        int slack = 0;
        if (it.key().endsWith(QStringLiteral(" ink"))) {
            slack = 3;
#ifdef Q_OS_WIN
            slack += it.value().width() * 2 / 100;
#endif
        }
        QTest::newRow(qPrintable(it.key())) << it.value() << m_double.value(it.key()) << slack;
    }
}

void TestScaling::everythingIsTwiceAsLarge()
{
    QFETCH(QRect, plain);
    QFETCH(QRect, doubled);
    QFETCH(int, slack);

    const QRect expected = twice(plain);
    const auto near = [slack](int a, int b) { return qAbs(a - b) <= slack; };
    const bool matches = near(doubled.left(), expected.left()) && near(doubled.top(), expected.top())
        && near(doubled.right(), expected.right()) && near(doubled.bottom(), expected.bottom());
    if (!matches)
        QCOMPARE(doubled, expected);
}

QTEST_GUILESS_MAIN(TestScaling)
#include "tst_scaling.moc"
