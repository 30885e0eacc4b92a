// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows read in every theme: in a light palette the signs and the title texts are black as
// designed, pixel for pixel; on a dark or black high-contrast background, set before the windows are
// built or while they are open, they take the palette's text colour and stand out from the window.
// Run also at two device pixels to a pixel and at one and a half.
#include "common/controltable.h"
#include "drilltestkit.h"
#include "title/frmabout.h"

#include <cmath>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

class TestThemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void signsReadInEveryTheme_data();
    void signsReadInEveryTheme();
    void titleTextsReadInEveryTheme_data();
    void titleTextsReadInEveryTheme();
    void listsKeepTheirPlacesAndAGap_data();
    void listsKeepTheirPlacesAndAGap();

private:
    QPalette m_light;
    QString m_style;
};

namespace {

// WCAG's contrast ratio, from 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear
            = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QPalette darkPalette()
{
    // As GTK's Adwaita-dark gives it to Qt.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::Text, QColor(255, 255, 255));
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    return palette;
}

QPalette highContrastPalette()
{
    QPalette palette;
    for (const auto role :
        {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Mid, QPalette::Dark})
        palette.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Light})
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0, 255, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// The signs as designed on their square of 32 pixels: 3-pixel bars, strokes 5 pixels across from
// corner to corner, discs 7 pixels across.
bool designStroke(const QString &sign, int row, int column)
{
    const auto in = [](int value, int first, int last) { return value >= first && value <= last; };
    const bool middleBar = in(row, 14, 16) && in(column, 1, 29);
    const auto disc = [&](int centreRow) {
        return (row - centreRow) * (row - centreRow) + (column - 15) * (column - 15) <= 12;
    };
    if (sign == u"equals")
        return (in(row, 9, 11) || in(row, 19, 21)) && in(column, 1, 29);
    if (sign == u"plus")
        return middleBar || (in(row, 1, 29) && in(column, 14, 16));
    if (sign == u"minus")
        return middleBar;
    if (sign == u"times")
        return in(row, 1, 29) && in(column, 1, 29)
            && (std::abs(row - column) <= 2 || std::abs(row + column - 30) <= 2);
    if (sign == u"divide")
        return middleBar || disc(8) || disc(22);
    return false;
}

enum class Part { Ground, Stroke, Shadow };

Part designPart(const QString &sign, int row, int column)
{
    if (designStroke(sign, row, column))
        return Part::Stroke;
    // The shadow is the shape again one pixel right and down, under the strokes.
    if (designStroke(sign, row - 1, column - 1))
        return Part::Shadow;
    return Part::Ground;
}

struct SignCase
{
    const char *sign;
    const char *image;
    const char *problemType;
};

const SignCase signCases[] = {
    {"equals", "Image1", "Addition"},
    {"plus", "imgAdd", "Addition"},
    {"minus", "imgMinus", "Subtraction"},
    {"times", "imgMult", "Multiplication"},
    {"divide", "imgDivide", "Division"},
};

QPalette paletteOf(const QString &theme, const QPalette &light)
{
    if (theme == u"dark")
        return darkPalette();
    if (theme == u"high contrast")
        return highContrastPalette();
    return light;
}

// The style a theme may bring whose lists are taller than their font needs, as Adwaita's are.
class TallListsStyle : public QProxyStyle
{
public:
    TallListsStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
        const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ComboBox)
            result.rheight() += 24;
        return result;
    }
};

void addThemeRows(const std::function<void(const char *, const QString &, const QString &)> &addRow)
{
    for (const char *theme : {"light", "dark", "high contrast"}) {
        addRow(theme, QString::fromLatin1(theme), QString::fromLatin1(theme));
        // The theme changes while the windows are open; a light one follows a dark.
        const char *before = QByteArray(theme) == "light" ? "dark" : "light";
        addRow(theme, QString::fromLatin1(before), QString::fromLatin1(theme));
    }
}

} // namespace

void TestThemes::initTestCase()
{
    m_light = QApplication::palette();
    m_style = QApplication::style()->name();
    QVERIFY(contrast(Qt::black, m_light.color(QPalette::Window)) > 10);
}

void TestThemes::cleanup()
{
    QApplication::setPalette(m_light);
    if (QApplication::style()->name() != m_style)
        QApplication::setStyle(m_style);
}

void TestThemes::signsReadInEveryTheme_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("problemType");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("shown");

    addThemeRows([](const char *theme, const QString &built, const QString &shown) {
        for (const SignCase &sign : signCases) {
            const QByteArray when
                = built == shown ? "built in it" : "switched to it from " + built.toLatin1();
            QTest::addRow("%s, %s: %s", theme, when.constData(), sign.sign)
                << QString::fromLatin1(sign.sign) << QString::fromLatin1(sign.image)
                << QString::fromLatin1(sign.problemType) << built << shown;
        }
    });
}

void TestThemes::signsReadInEveryTheme()
{
    QFETCH(QString, sign);
    QFETCH(QString, image);
    QFETCH(QString, problemType);
    QFETCH(QString, built);
    QFETCH(QString, shown);

    QApplication::setPalette(paletteOf(built, m_light));
    DrillWindow drill;
    drill.start(problemType, QStringLiteral("Two Minutes"), {7, 8});
    QApplication::setPalette(paletteOf(shown, m_light));
    // Windows hear of a new palette from the event loop.
    QCoreApplication::processEvents();

    QLabel *picture = drill.label(qPrintable(image));
    QVERIFY(picture->isVisible());
    const QImage shot = drill.form()->grab(picture->geometry()).toImage();
    const QColor background = drill.form()->palette().color(QPalette::Window);
    QCOMPARE(background, paletteOf(shown, m_light).color(QPalette::Window));
    // The picture fills its box in the screen's pixels, whatever their ratio.
    const qreal scale = drill.form()->devicePixelRatioF() * picture->width() / 32.0;
    QCOMPARE(shot.size(), QSize(qRound(32 * scale), qRound(32 * scale)));

    // A pixel whose centre lies in a design pixel with only its own part around it has that part's
    // colour; one on the edge of a part has the colour of one of the parts around it. At 32 pixels
    // every pixel is its design pixel.
    const auto partsAround = [&](int x, int y) {
        const int row = int((y + 0.5) / scale), column = int((x + 0.5) / scale);
        const int reach = scale == 1 ? 0 : 1;
        QList<Part> around;
        for (int r = row - reach; r <= row + reach; ++r)
            for (int c = column - reach; c <= column + reach; ++c)
                if (!around.contains(designPart(sign, r, c)))
                    around.append(designPart(sign, r, c));
        return around;
    };
    // In a light palette the design's black and grey. Otherwise the strokes have the colour of the
    // middle of a bar, and the shadow the one other colour found where the shadow may be.
    QColor stroke(Qt::black), shadow(128, 128, 128);
    if (shown != u"light") {
        stroke = shadow = QColor();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width() && !stroke.isValid(); ++x)
                if (partsAround(x, y) == QList<Part>{Part::Stroke})
                    stroke = shot.pixelColor(x, y);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width() && !shadow.isValid(); ++x) {
                const QColor colour = shot.pixelColor(x, y);
                if (partsAround(x, y).contains(Part::Shadow) && colour != stroke && colour != background)
                    shadow = colour;
            }
        }
    }
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QList<Part> around = partsAround(x, y);
            const QColor colour = shot.pixelColor(x, y);
            const bool matches = (around.contains(Part::Ground) && colour == background)
                || (around.contains(Part::Stroke) && colour == stroke)
                || (around.contains(Part::Shadow) && colour == shadow);
            QVERIFY2(
                matches, qPrintable(QStringLiteral("pixel %1, %2 is %3").arg(x).arg(y).arg(colour.name())));
        }
    }
    QVERIFY(stroke.isValid() && shadow.isValid());

    const double strokeContrast = contrast(stroke, background);
    const double shadowContrast = contrast(shadow, background);
    qInfo("%s on %s: strokes %s at %.2f:1, shadow %s at %.2f:1 against the window", qPrintable(sign),
        qPrintable(background.name()), qPrintable(stroke.name()), strokeContrast, qPrintable(shadow.name()),
        shadowContrast);
    QVERIFY2(strokeContrast >= 3, qPrintable(QString::number(strokeContrast)));
    // The shadow lies between strokes and background: the strokes keep the shape.
    QVERIFY(shadowContrast > 1.5);
    QVERIFY(shadowContrast < strokeContrast);
    QVERIFY(contrast(stroke, shadow) > 1.5);
}

void TestThemes::titleTextsReadInEveryTheme_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("shown");

    addThemeRows([](const char *theme, const QString &built, const QString &shown) {
        for (const char *label : {"lblTitle", "lblDescription"}) {
            const QByteArray when
                = built == shown ? "built in it" : "switched to it from " + built.toLatin1();
            QTest::addRow("%s, %s: %s", theme, when.constData(), label)
                << QString::fromLatin1(label) << built << shown;
        }
    });
}

void TestThemes::titleTextsReadInEveryTheme()
{
    QFETCH(QString, label);
    QFETCH(QString, built);
    QFETCH(QString, shown);

    QApplication::setPalette(paletteOf(built, m_light));
    QPointer<frmAbout> title = new frmAbout;
    title->show();
    QVERIFY(QTest::qWaitForWindowExposed(title));
    QApplication::setPalette(paletteOf(shown, m_light));
    QCoreApplication::processEvents();

    auto *text = control<QLabel>(title, qPrintable(label));
    const QImage shot = title->grab(text->geometry()).toImage();
    const QColor background = title->palette().color(QPalette::Window);
    delete title;

    // The colour of the text is that of its strongest pixels, those the glyphs cover whole.
    QColor strongest = background;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (contrast(shot.pixelColor(x, y), background) > contrast(strongest, background))
                strongest = shot.pixelColor(x, y);
    int textPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            textPixels += shot.pixelColor(x, y) == strongest;
    const double textContrast = contrast(strongest, background);
    qInfo("%s on %s: text %s at %.2f:1 against the window", qPrintable(label), qPrintable(background.name()),
        qPrintable(strongest.name()), textContrast);
    QVERIFY2(textPixels >= 20, qPrintable(QString::number(textPixels)));
    QVERIFY2(textContrast >= 4.5, qPrintable(QString::number(textContrast)));
    if (shown == u"light")
        QCOMPARE(strongest, QColor(Qt::black));
}

void TestThemes::listsKeepTheirPlacesAndAGap_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("lists taller than their font needs") << QString();
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

void TestThemes::listsKeepTheirPlacesAndAGap()
{
    QFETCH(QString, style);

    if (style.isEmpty())
        QApplication::setStyle(new TallListsStyle);
    else
        QApplication::setStyle(style);
    DrillWindow drill;
    const QRect problems = drill.list("cboProblem")->geometry();
    const QRect times = drill.list("cboTimer")->geometry();
    QCOMPARE(problems.topLeft(), pixelRect(drill.form(), 2280, 4560, 0, 0).topLeft());
    QCOMPARE(times.topLeft(), pixelRect(drill.form(), 2280, 5040, 0, 0).topLeft());
    QCOMPARE(problems.width(), pixelRect(drill.form(), 0, 0, 2175, 0).width());
    // A visible gap between the two, and each list high enough for its text.
    QVERIFY2(times.top() - problems.bottom() > 3,
        qPrintable(QStringLiteral("%1 above %2").arg(problems.bottom()).arg(times.top())));
    QVERIFY(problems.height() >= drill.list("cboProblem")->fontMetrics().height() + 4);
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
