// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/programicon.h"
#include "common/signpicture.h"

#include <algorithm>
#include <cstdlib>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signPixels_data();
    void signPixels();
    void everySignIsStrokesAndShadow_data();
    void everySignIsStrokesAndShadow();
    void largerSignsAreTheSameDesign_data();
    void largerSignsAreTheSameDesign();
    void signColoursFollowTheBackground_data();
    void signColoursFollowTheBackground();
    void programIconHasBothSizes();
    void programIconIsTheDesktopsPicture_data();
    void programIconIsTheDesktopsPicture();
    void scalableIconIsTheProgramsDrawing();
};

namespace {

const QColor black(0, 0, 0);
const QColor grey(128, 128, 128);
const QColor transparent(0, 0, 0, 0);
const SignColours designColours{black, grey};

QColor pixel(const QImage &image, int row, int column)
{
    return image.pixelColor(column, row);
}

QImage sign(const QString &name, int size)
{
    return drawSign(qPrintable(name), QSize(size, size), designColours);
}

const char *const signNames[] = {"equals", "plus", "minus", "times", "divide"};
// The signs that other schools write for multiplication and division.
const char *const otherSchoolsSigns[] = {"dot", "colon", "slash"};

} // namespace

void TestPictures::signPixels_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("expected");

    const struct
    {
        const char *sign;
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
        {"colon", 8, 12, black, "upper dot, left edge"},
        {"colon", 22, 18, black, "lower dot, right edge"},
        {"colon", 15, 15, transparent, "no bar between the dots"},
        {"colon", 26, 16, grey, "shadow below the lower dot"},
        {"dot", 15, 15, black, "centre, on the middle bar's rows"},
        {"dot", 12, 15, black, "top"},
        {"dot", 12, 12, transparent, "outside its round corner"},
        {"dot", 19, 16, grey, "shadow below"},
        {"dot", 8, 15, transparent, "no upper dot"},
        {"slash", 29, 1, black, "bottom left"},
        {"slash", 1, 29, black, "top right"},
        {"slash", 15, 15, black, "middle"},
        {"slash", 1, 1, transparent, "no falling stroke"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s: %s", row.sign, row.what)
            << QString::fromLatin1(row.sign) << row.row << row.column << row.expected;
}

void TestPictures::signPixels()
{
    QFETCH(QString, sign);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QColor, expected);

    const QImage image = ::sign(sign, 32);
    QCOMPARE(image.size(), QSize(32, 32));
    const QColor actual = pixel(image, row, column);
    if (expected.alpha() == 0)
        QCOMPARE(actual.alpha(), 0);
    else
        QCOMPARE(actual, expected);
}

void TestPictures::everySignIsStrokesAndShadow_data()
{
    QTest::addColumn<QString>("sign");
    for (const char *sign : signNames)
        QTest::newRow(sign) << QString::fromLatin1(sign);
    for (const char *sign : otherSchoolsSigns)
        QTest::newRow(sign) << QString::fromLatin1(sign);
}

void TestPictures::everySignIsStrokesAndShadow()
{
    QFETCH(QString, sign);

    const QImage image = ::sign(sign, 32);
    QVERIFY(image.hasAlphaChannel());
    // Black strokes, each with its grey shadow, on a transparent ground: nothing else.
    int blackPixels = 0, greyPixels = 0;
    for (int row = 0; row < 32; ++row) {
        for (int column = 0; column < 32; ++column) {
            const QColor colour = pixel(image, row, column);
            if (colour.alpha() == 0)
                continue;
            QVERIFY(colour == black || colour == grey);
            (colour == black ? blackPixels : greyPixels)++;
            if (colour == black && row + 1 < 32 && column + 1 < 32) {
                const QColor below = pixel(image, row + 1, column + 1);
                QVERIFY2(below == black || below == grey,
                    qPrintable(QStringLiteral("%1, %2").arg(row).arg(column)));
            }
        }
    }
    QVERIFY(blackPixels > 0);
    QVERIFY(greyPixels > 0);
}

void TestPictures::largerSignsAreTheSameDesign_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("size");
    for (const int size : {64, 48, 24, 40}) {
        for (const char *sign : signNames)
            QTest::addRow("%s at %d pixels", sign, size) << QString::fromLatin1(sign) << size;
    }
}

void TestPictures::largerSignsAreTheSameDesign()
{
    QFETCH(QString, sign);
    QFETCH(int, size);

    const QImage plain = ::sign(sign, 32);
    const QImage scaled = ::sign(sign, size);
    QCOMPARE(scaled.size(), QSize(size, size));

    // Each pixel has the colour of the 32-pixel picture's pixel under its centre or under a neighbour:
    // bars as thick and in the same places, only round and slanted edges finer or coarser.
    const qreal scale = size / 32.0;
    const auto plainAround = [&](int row, int column, const QColor &colour) {
        const int r0 = int((row + 0.5) / scale), c0 = int((column + 0.5) / scale);
        for (int r = qMax(r0 - 1, 0); r <= qMin(r0 + 1, 31); ++r)
            for (int c = qMax(c0 - 1, 0); c <= qMin(c0 + 1, 31); ++c)
                if (pixel(plain, r, c) == colour)
                    return true;
        return false;
    };
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            QVERIFY2(plainAround(row, column, pixel(scaled, row, column)),
                qPrintable(QStringLiteral("%1, %2").arg(row).arg(column)));

    // The whole sign is in the picture: every sign's black reaches across from design column 1 to 29,
    // that is to the pixels whose centres lie in those columns.
    QRect black;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            if (pixel(scaled, row, column) == ::black)
                black |= QRect(column, row, 1, 1);
    QCOMPARE(black.left(), qCeil(scale * 1 - 0.5));
    QCOMPARE(black.right(), qCeil(scale * 30 - 0.5) - 1);
}

void TestPictures::signColoursFollowTheBackground_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("stroke");
    QTest::addColumn<QColor>("shadow");

    QTest::newRow("light: black and grey, whatever the text colour")
        << QColor(239, 239, 239) << QColor(0, 0, 128) << black << grey;
    QTest::newRow("white: black and grey") << QColor(255, 255, 255) << black << black << grey;
    QTest::newRow("dark: the text colour, shadow halfway to the background")
        << QColor(53, 53, 53) << QColor(238, 238, 236) << QColor(238, 238, 236) << QColor(145, 145, 144);
    QTest::newRow("black: white, shadow halfway")
        << black << QColor(255, 255, 255) << QColor(255, 255, 255) << QColor(127, 127, 127);
    QTest::newRow("dark with unreadable text: white")
        << QColor(40, 40, 40) << QColor(60, 60, 60) << QColor(255, 255, 255) << QColor(147, 147, 147);
}

void TestPictures::signColoursFollowTheBackground()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(QColor, stroke);
    QFETCH(QColor, shadow);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    const SignColours colours = signColours(palette);
    QCOMPARE(colours.stroke, stroke);
    QCOMPARE(colours.shadow, shadow);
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

void TestPictures::programIconIsTheDesktopsPicture_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("largestDifference");

    // The files are written by the program's own drawing (the drawicon tool), so they are the same.
    for (const int size : programIconSizes())
        QTest::addRow("%d", size) << size << 0;
}

// Every size the windows show is the picture installed for the desktop, so the two cannot drift apart.
void TestPictures::programIconIsTheDesktopsPicture()
{
    QFETCH(int, size);
    QFETCH(int, largestDifference);

    const QIcon icon = programIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage drawn
        = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage file = QImage(QStringLiteral(VIVARUV_SOURCE_DIR "/resources/icon/vivaruv-%1.png").arg(size))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(size, size));
    QCOMPARE(file.size(), QSize(size, size));

    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const QRgb ours = drawn.pixel(column, row);
            const QRgb theirs = file.pixel(column, row);
            const int difference
                = std::max({std::abs(qRed(ours) - qRed(theirs)), std::abs(qGreen(ours) - qGreen(theirs)),
                    std::abs(qBlue(ours) - qBlue(theirs)), std::abs(qAlpha(ours) - qAlpha(theirs))});
            if (difference > largestDifference)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, the file's #%4")
                                     .arg(column)
                                     .arg(row)
                                     .arg(ours, 8, 16, QLatin1Char('0'))
                                     .arg(theirs, 8, 16, QLatin1Char('0'))));
        }
    }
}

// The scalable icon is written by the same drawing, shape for shape.
void TestPictures::scalableIconIsTheProgramsDrawing()
{
    QFile file(QStringLiteral(VIVARUV_SOURCE_DIR "/resources/icon/vivaruv.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), programIconSvg());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
