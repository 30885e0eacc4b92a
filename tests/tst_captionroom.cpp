// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption whose word is longer than its box grows into the free space toward what it names, never
// onto it; one that fits keeps its box.
#include "common/controltable.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>

class TestCaptionRoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    void growsOnlyAsFarAsNeeded_data();
    void growsOnlyAsFarAsNeeded();
};

void TestCaptionRoom::growsOnlyAsFarAsNeeded_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("expected");

    // At 96 dots per inch the caption's box is 40 px wide at 10, the control it names starts at 150
    // and the gap before it is 4 px.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char *way = direction == Qt::LeftToRight ? "left to right" : "right to left";
        QTest::addRow("%s: a caption that fits keeps its box", way) << direction << "Ab" << true << "box";
        QTest::addRow("%s: a trailing blank needs no room", way) << direction << "Ab    " << true << "box";
        QTest::addRow("%s: a longer word gets its width", way) << direction << "Abcdefghi" << true << "ink";
        QTest::addRow("%s: a word too long stops short of the control", way)
            << direction << "Abcdefghijklmnopqrstuvwxyz Abcdefghijklmnopqrstuvwxyz" << true << "room";
        QTest::addRow("%s: without a control, short of the window's edge", way)
            << direction << "Abcdefghijklmnopqrstuvwxyz Abcdefghijklmnopqrstuvwxyz" << false << "edge";
    }
}

void TestCaptionRoom::growsOnlyAsFarAsNeeded()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, caption);
    QFETCH(bool, named);
    QFETCH(QString, expected);

    QApplication::setLayoutDirection(direction);
    QWidget window;
    window.resize(300, 100);
    QCOMPARE(window.logicalDpiX(), 96);
    const auto place = [&](QRect rect) { return QStyle::visualRect(direction, window.rect(), rect); };
    auto *label = new QLabel(caption, &window);
    label->setGeometry(place(QRect(10, 10, 40, 20)));
    auto *control = new QWidget(&window);
    control->setGeometry(place(QRect(150, 10, 50, 20)));
    const QRect designed = label->geometry();

    if (named)
        giveCaptionRoom(label, {control});
    else
        giveCaptionRoom(label);

    const int ink = label->fontMetrics().tightBoundingRect(caption).right() + 1;
    const int width = expected == u"box" ? 40
        : expected == u"ink"             ? ink
        : expected == u"room"            ? 150 - 4 - 10
                                         : 300 - 4 - 10;
    QVERIFY2(
        expected != u"ink" || (ink > 40 && ink < 136), "the word is longer than the box and fits the room");
    QCOMPARE(label->geometry(), place(QRect(10, 10, width, 20)));
    QCOMPARE(label->geometry().top(), designed.top());
    QVERIFY(!named || !label->geometry().intersects(control->geometry()));
}

QTEST_MAIN(TestCaptionRoom)
#include "tst_captionroom.moc"
