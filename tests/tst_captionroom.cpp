// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption whose word is longer than its box grows into the free space toward what it names, never
// onto it; one that fits keeps its box.
#include "common/controltable.h"
#include "common/fonts.h"

#include <QApplication>
#include <QImage>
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
    void tallLettersGrowDown_data();
    void tallLettersGrowDown();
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

void TestCaptionRoom::tallLettersGrowDown_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("controlBelow");
    QTest::addColumn<QString>("expected");

    // The caption's box is 22 px high at 10; Chinese characters come from a face whose lines stand
    // taller than Liberation Sans's.
    QTest::newRow("Latin letters keep the box") << "Programmed by: Derazara" << 60 << "box";
    QTest::newRow("Chinese grows to its letters") << QString::fromUtf8("编程：Derazara") << 60 << "ink";
    QTest::newRow("Chinese stops at the control below") << QString::fromUtf8("编程：Derazara") << 34 << "room";
}

void TestCaptionRoom::tallLettersGrowDown()
{
    QFETCH(QString, caption);
    QFETCH(int, controlBelow);
    QFETCH(QString, expected);

    QWidget window;
    window.resize(300, 100);
    auto *label = new QLabel(caption, &window);
    label->setFont(designFont(15));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(10, 10, 255, 22);
    auto *control = new QWidget(&window);
    control->setGeometry(10, controlBelow, 100, 20);

    giveCaptionRoom(label);

    // Where the letters end when nothing cuts them: the last row with ink of the same caption painted
    // in a box high enough for anything.
    QLabel unbounded(caption);
    unbounded.setFont(label->font());
    unbounded.setAlignment(label->alignment());
    unbounded.resize(255, 100);
    QImage picture(unbounded.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    unbounded.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    int lastInk = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 250)
                lastInk = y;
    QVERIFY(lastInk > 0);

    QCOMPARE(label->geometry().topLeft(), QPoint(10, 10));
    QCOMPARE(label->width(), 255);
    if (expected == u"box") {
        QVERIFY2(lastInk < 22, "Latin letters fit the designed box");
        QCOMPARE(label->height(), 22);
    } else if (expected == u"ink") {
        QVERIFY2(lastInk >= 22, "the letters reach below the designed box");
        QVERIFY2(label->height() > lastInk, "no letter is cut at the bottom");
        QVERIFY2(label->height() <= lastInk + 3, "the caption takes no more than its letters need");
    } else {
        QCOMPARE(label->geometry().bottom(), controlBelow - 1);
    }
}

QTEST_MAIN(TestCaptionRoom)
#include "tst_captionroom.moc"
