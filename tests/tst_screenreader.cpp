// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the drill window, asked of the real window through Qt's
// accessibility interfaces, before and during a run.
#include "drilltestkit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void namesBeforeARun_data();
    void namesBeforeARun();
    void problemReadsAsAWhole_data();
    void problemReadsAsAWhole();
    void namesFollowTheRun();
    void listsOpenLikeAnyList();
};

namespace {

QAccessibleInterface *interfaceOf(const DrillWindow &drill, const char *control)
{
    return QAccessible::queryAccessibleInterface(
        drill.form()->findChild<QObject *>(QString::fromLatin1(control)));
}

QString nameOf(const DrillWindow &drill, const char *control)
{
    QAccessibleInterface *interface = interfaceOf(drill, control);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

void TestScreenReader::namesBeforeARun_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    const struct
    {
        const char *control, *name;
        QAccessible::Role role;
    } rows[] = {
        {"cmdStart", "Start", QAccessible::Button},
        {"cmdStop", "Stop", QAccessible::Button},
        {"cmdCheck", "Check", QAccessible::Button},
        {"cmdExit", "Exit", QAccessible::Button},
        {"txtAnsw", "Answer", QAccessible::EditableText},
        {"cboProblem", "Problems", QAccessible::ComboBox},
        {"cboTimer", "Time", QAccessible::ComboBox},
        {"lblCorrect", "Correct: 0", QAccessible::StaticText},
        {"lblWrong", "Wrong: 0", QAccessible::StaticText},
        {"lblLeft", "Problems Left: 100", QAccessible::StaticText},
        {"lblPercent", "Percent Correct: 100%", QAccessible::StaticText},
        {"lblmin", "Time Left: 0:00", QAccessible::StaticText},
        {"lblSecond", "Time Left: 0:00", QAccessible::StaticText},
        {"lblNum1", "00 plus 00", QAccessible::StaticText},
        {"imgAdd", "plus", QAccessible::Graphic},
        {"imgMinus", "minus", QAccessible::Graphic},
        {"imgMult", "times", QAccessible::Graphic},
        {"imgDivide", "divided by", QAccessible::Graphic},
        {"Image1", "equals", QAccessible::Graphic},
    };
    for (const auto &row : rows)
        QTest::newRow(row.control) << QString::fromLatin1(row.control) << QString::fromLatin1(row.name)
                                   << row.role;
}

void TestScreenReader::namesBeforeARun()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    DrillWindow drill;
    QAccessibleInterface *interface = interfaceOf(drill, qPrintable(control));
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(interface->role(), role);
    // Each is a child of the window as the screen reader walks it.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(drill.form());
    QCOMPARE(interface->parent(), window);
    QVERIFY(window->indexOfChild(interface) >= 0);
}

void TestScreenReader::problemReadsAsAWhole_data()
{
    QTest::addColumn<QString>("problemType");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("problem");

    QTest::newRow("multiplication") << "Multiplication" << 7 << 8 << "7 times 8";
    QTest::newRow("division, the product first") << "Division" << 8 << 7 << "56 divided by 7";
    QTest::newRow("addition") << "Addition" << 9 << 3 << "9 plus 3";
    QTest::newRow("subtraction, the larger first") << "Subtraction" << 3 << 8 << "8 minus 3";
}

void TestScreenReader::problemReadsAsAWhole()
{
    QFETCH(QString, problemType);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, problem);

    DrillWindow drill;
    drill.start(problemType, QStringLiteral("Two Minutes"), {first, second});
    QCOMPARE(nameOf(drill, "lblNum1"), problem);
}

void TestScreenReader::namesFollowTheRun()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    QCOMPARE(nameOf(drill, "lblNum1"), QStringLiteral("7 times 8"));
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("Time Left: 2:00"));
    // The lists keep their rows' names and tell their choices as values.
    QCOMPARE(nameOf(drill, "cboProblem"), QStringLiteral("Problems"));
    QCOMPARE(interfaceOf(drill, "cboProblem")->text(QAccessible::Value), QStringLiteral("Multiplication"));
    QCOMPARE(nameOf(drill, "cboTimer"), QStringLiteral("Time"));
    QCOMPARE(interfaceOf(drill, "cboTimer")->text(QAccessible::Value), QStringLiteral("Two Minutes"));

    // The answer box stays a text box: its name does not take the place of what is typed.
    typeText(drill.answerBox(), QStringLiteral("56"));
    QCOMPARE(nameOf(drill, "txtAnsw"), QStringLiteral("Answer"));
    QCOMPARE(interfaceOf(drill, "txtAnsw")->text(QAccessible::Value), QStringLiteral("56"));
    QVERIFY(interfaceOf(drill, "txtAnsw")->textInterface());

    drill.random.queueOperands({9, 3});
    pressKey(drill.form(), Qt::Key_Return);
    QCOMPARE(nameOf(drill, "lblCorrect"), QStringLiteral("Correct: 1"));
    QCOMPARE(nameOf(drill, "lblWrong"), QStringLiteral("Wrong: 0"));
    QCOMPARE(nameOf(drill, "lblLeft"), QStringLiteral("Problems Left: 99"));
    QCOMPARE(nameOf(drill, "lblPercent"), QStringLiteral("Percent Correct: 100%"));
    QCOMPARE(nameOf(drill, "lblNum1"), QStringLiteral("9 times 3"));

    drill.answer(QStringLiteral("28"));
    QCOMPARE(nameOf(drill, "lblCorrect"), QStringLiteral("Correct: 1"));
    QCOMPARE(nameOf(drill, "lblWrong"), QStringLiteral("Wrong: 1"));
    QCOMPARE(nameOf(drill, "lblLeft"), QStringLiteral("Problems Left: 98"));
    QCOMPARE(nameOf(drill, "lblPercent"), QStringLiteral("Percent Correct: 50%"));

    drill.tick();
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("Time Left: 1:59"));
    QCOMPARE(nameOf(drill, "lblSecond"), QStringLiteral("Time Left: 1:59"));
    // The window shows "1:5"; the name says the seconds with two digits, as a time is said.
    drill.tick(54);
    QCOMPARE(drill.text("lblSecond"), QStringLiteral("5"));
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("Time Left: 1:05"));
}

void TestScreenReader::listsOpenLikeAnyList()
{
    DrillWindow drill;
    QAccessibleInterface *list = interfaceOf(drill, "cboProblem");
    QAccessibleActionInterface *actions = list->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    QAbstractItemView *items = drill.list("cboProblem")->view();
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->object(), items);
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(items->isVisible());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!items->isVisible());
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
