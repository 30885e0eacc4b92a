// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Laid out from right to left (a right-to-left language, or Qt's -reverse), every window is the mirror
// image of itself: each control keeps its size and its distance from the window's right edge, the
// captions stand on the right of their values and the problem reads from right to left. What reads as
// one number, the clock and the percentage, keeps its own order, as numbers do in right-to-left text.
#include "drilltestkit.h"
#include "title/form2.h"
#include "title/frmabout.h"

#include <functional>
#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QTest>

class TestMirroring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void everyControlIsMirrored_data();
    void everyControlIsMirrored();
    void problemReadsFromRightToLeft();
    void numbersReadFromLeftToRight_data();
    void numbersReadFromLeftToRight();
    void operandsGrowFromTheirRightEdge();
};

using WindowMaker = std::function<QWidget *()>;
Q_DECLARE_METATYPE(WindowMaker)

namespace {

QMap<QString, QRect> controlPlaces(const QWidget *window)
{
    QMap<QString, QRect> places;
    for (const QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty())
            places.insert(control->objectName(), control->geometry());
    return places;
}

QMap<QString, QRect> placesIn(Qt::LayoutDirection direction, const WindowMaker &make, QSize *size)
{
    QApplication::setLayoutDirection(direction);
    const std::unique_ptr<QWidget> window(make());
    *size = window->size();
    return controlPlaces(window.get());
}

// The controls that read as one number, each by its order within the group.
const QStringList numberGroups[] = {
    {QStringLiteral("lblmin"), QStringLiteral("Label6"), QStringLiteral("lblSecond")},
    {QStringLiteral("lblPercent"), QStringLiteral("Label5")},
};

bool inNumberGroup(const QString &name)
{
    for (const QStringList &group : numberGroups)
        if (group.contains(name))
            return true;
    return false;
}

} // namespace

void TestMirroring::everyControlIsMirrored_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("drill window") << WindowMaker([] { return new Form1; });
    QTest::newRow("title window") << WindowMaker([] { return new frmAbout; });
    QTest::newRow("information window") << WindowMaker([] { return new Form2; });
}

void TestMirroring::everyControlIsMirrored()
{
    QFETCH(WindowMaker, make);

    QSize leftToRightSize, rightToLeftSize;
    const QMap<QString, QRect> leftToRight = placesIn(Qt::LeftToRight, make, &leftToRightSize);
    const QMap<QString, QRect> rightToLeft = placesIn(Qt::RightToLeft, make, &rightToLeftSize);
    QCOMPARE(rightToLeftSize, leftToRightSize);
    QCOMPARE(rightToLeft.keys(), leftToRight.keys());
    QVERIFY(leftToRight.size() >= 5);
    const QRect window(QPoint(0, 0), leftToRightSize);
    for (auto control = leftToRight.cbegin(); control != leftToRight.cend(); ++control) {
        if (inNumberGroup(control.key()))
            continue;
        const QRect mirrored = QStyle::visualRect(Qt::RightToLeft, window, control.value());
        QVERIFY2(rightToLeft.value(control.key()) == mirrored, qPrintable(control.key()));
    }
}

void TestMirroring::problemReadsFromRightToLeft()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    QCOMPARE(drill.problem(), QStringLiteral("7 imgMult 8"));
    // From right to left: the first number, the sign, the second number, "=", the answer, Check.
    const QWidget *const row[] = {drill.label("lblNum1"), drill.label("imgMult"), drill.label("lblNum2"),
        drill.label("Image1"), drill.answerBox(), drill.button("cmdCheck")};
    for (std::size_t i = 1; i < std::size(row); ++i)
        QVERIFY2(row[i]->geometry().right() < row[i - 1]->geometry().left() + row[i - 1]->width() / 2,
            qPrintable(row[i]->objectName()));
    // Each caption stands on the right of its value.
    QVERIFY(drill.label("Label7")->geometry().left() > drill.label("lblCorrect")->geometry().right());
    QVERIFY(drill.label("Label1")->geometry().left() > drill.list("cboProblem")->geometry().right());
}

void TestMirroring::numbersReadFromLeftToRight_data()
{
    QTest::addColumn<QStringList>("group");
    for (const QStringList &group : numberGroups)
        QTest::newRow(qPrintable(group.join(u' '))) << group;
}

void TestMirroring::numbersReadFromLeftToRight()
{
    QFETCH(QStringList, group);

    QSize size;
    const QMap<QString, QRect> leftToRight = placesIn(
        Qt::LeftToRight, [] { return new Form1; }, &size);
    const QMap<QString, QRect> rightToLeft = placesIn(
        Qt::RightToLeft, [] { return new Form1; }, &size);
    QRect whole;
    for (const QString &name : group)
        whole |= leftToRight.value(name);
    // The group as a whole is mirrored; within it each control keeps its distance from the group's left.
    const QRect mirroredWhole = QStyle::visualRect(Qt::RightToLeft, QRect(QPoint(0, 0), size), whole);
    for (const QString &name : group)
        QCOMPARE(rightToLeft.value(name),
            leftToRight.value(name).translated(mirroredWhole.left() - whole.left(), 0));
}

void TestMirroring::operandsGrowFromTheirRightEdge()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    DrillWindow drill;
    const QRect designed = drill.label("lblNum1")->geometry();
    drill.start(QStringLiteral("Division"), QStringLiteral("Two Minutes"), {10, 10});
    QCOMPARE(drill.text("lblNum1"), QStringLiteral("100"));
    const QRect hundred = drill.label("lblNum1")->geometry();
    QVERIFY(hundred.width() > designed.width());
    QCOMPARE(hundred.right(), designed.right());
    QCOMPARE(hundred.top(), designed.top());

    QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
    drill.start(QStringLiteral("Addition"), QString(), {3, 4});
    QVERIFY(drill.label("lblNum1")->width() < designed.width());
    QCOMPARE(drill.label("lblNum1")->geometry().right(), designed.right());
}

QTEST_MAIN(TestMirroring)
#include "tst_mirroring.moc"
