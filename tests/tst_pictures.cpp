// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/programicon.h"

#include <QIcon>
#include <QImage>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signPixels_data();
    void signPixels();
    void everySignHasBothSizes_data();
    void everySignHasBothSizes();
    void sharpSignsAreTheSameDesign_data();
    void sharpSignsAreTheSameDesign();
    void programIconHasBothSizes();
};

namespace {

const QColor black(0, 0, 0);
const QColor grey(128, 128, 128);
const QColor transparent(0, 0, 0, 0);

QColor pixel(const QImage &image, int row, int column)
{
    return image.pixelColor(column, row);
}

} // namespace

void TestPictures::signPixels_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("expected");

    const struct
    {
        const char *picture;
        int row, column;
        QColor expected;
        const char *what;
    } rows[] = {
        {"equals", 9, 1, black, "upper bar, first pixel"},
        {"equals", 21, 29, black, "lower bar, last pixel"},
        {"equals", 22, 30, grey, "shadow of the lower bar's corner"},
        {"equals", 15, 15, transparent, "between the bars"},
        {"equals", 0, 0, transparent, "corner"},
        {"plus", 15, 1, black, "horizontal bar"},
        {"plus", 1, 15, black, "vertical bar, top"},
        {"plus", 30, 17, grey, "shadow below the vertical bar"},
        {"plus", 31, 31, transparent, "corner"},
        {"minus", 14, 29, black, "bar"},
        {"minus", 17, 30, grey, "shadow of the bar's end"},
        {"minus", 10, 15, transparent, "above the bar"},
        {"times", 1, 1, black, "top left of the stroke"},
        {"times", 15, 15, black, "crossing"},
        {"times", 29, 1, black, "bottom left of the stroke"},
        {"times", 1, 15, transparent, "between the strokes"},
        {"times", 0, 31, transparent, "corner"},
        {"divide", 15, 15, black, "bar"},
        {"divide", 8, 12, black, "upper dot, left edge"},
        {"divide", 5, 15, black, "upper dot, top"},
        {"divide", 22, 18, black, "lower dot, right edge"},
        {"divide", 26, 16, grey, "shadow below the lower dot"},
        {"divide", 5, 12, transparent, "outside the upper dot's round corner"},
        {"divide", 12, 15, grey, "shadow between the upper dot and the bar"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s: %s", row.picture, row.what)
            << QStringLiteral(":/signs/%1-32.png").arg(QLatin1String(row.picture)) << row.row << row.column
            << row.expected;
}

void TestPictures::signPixels()
{
    QFETCH(QString, picture);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QColor, expected);

    const QImage image(picture);
    QVERIFY2(!image.isNull(), qPrintable(picture));
    const QColor actual = pixel(image, row, column);
    if (expected.alpha() == 0)
        QCOMPARE(actual.alpha(), 0);
    else
        QCOMPARE(actual, expected);
}

void TestPictures::everySignHasBothSizes_data()
{
    QTest::addColumn<QString>("sign");
    for (const char *sign : {"equals", "plus", "minus", "times", "divide"})
        QTest::newRow(sign) << QString::fromLatin1(sign);
}

void TestPictures::everySignHasBothSizes()
{
    QFETCH(QString, sign);

    for (const int size : {32, 16}) {
        const QImage image(QStringLiteral(":/signs/%1-%2.png").arg(sign).arg(size));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        // Black strokes, each with its grey shadow, on a transparent ground: nothing else.
        int blackPixels = 0, greyPixels = 0;
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                const QColor colour = pixel(image, row, column);
                if (colour.alpha() == 0)
                    continue;
                QVERIFY(colour == black || colour == grey);
                (colour == black ? blackPixels : greyPixels)++;
                if (colour == black && row + 1 < size && column + 1 < size) {
                    const QColor below = pixel(image, row + 1, column + 1);
                    QVERIFY2(below == black || below == grey,
                        qPrintable(QStringLiteral("%1, %2").arg(row).arg(column)));
                }
            }
        }
        QVERIFY(blackPixels > 0);
        QVERIFY(greyPixels > 0);
    }
}

void TestPictures::sharpSignsAreTheSameDesign_data()
{
    everySignHasBothSizes_data();
}

void TestPictures::sharpSignsAreTheSameDesign()
{
    QFETCH(QString, sign);

    const QImage plain(QStringLiteral(":/signs/%1-32.png").arg(sign));
    const QImage sharp(QStringLiteral(":/signs/%1-32@2x.png").arg(sign));
    QCOMPARE(sharp.size(), QSize(64, 64));
    // Qt reads the ratio from the name and shows the picture at the plain one's size.
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(plain.size()));

    // Drawn with twice the pixels, each pixel has the colour of the plain picture's pixel under it
    // or under a neighbour: bars as thick and in the same places, only round and slanted edges finer.
    const auto plainAround = [&plain](int row, int column, const QColor &colour) {
        for (int r = qMax(row - 1, 0); r <= qMin(row + 1, 63); ++r)
            for (int c = qMax(column - 1, 0); c <= qMin(column + 1, 63); ++c)
                if (pixel(plain, r / 2, c / 2) == colour)
                    return true;
        return false;
    };
    for (int row = 0; row < 64; ++row)
        for (int column = 0; column < 64; ++column)
            QVERIFY2(plainAround(row, column, pixel(sharp, row, column)),
                qPrintable(QStringLiteral("%1, %2").arg(row).arg(column)));
}

void TestPictures::programIconHasBothSizes()
{
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));

    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    bool hasCyanTitleBar = false;
    for (int row = 0; row < 32 && !hasCyanTitleBar; ++row)
        for (int column = 0; column < 32; ++column)
            hasCyanTitleBar |= image.pixelColor(column, row) == QColor(0, 255, 255);
    QVERIFY(hasCyanTitleBar);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
