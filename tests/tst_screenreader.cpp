// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds and hears of the program's windows, asked of the real windows through
// Qt's accessibility interfaces, with the events they send captured as the screen reader would get them.
#include "common/announcer.h"
#include "drilltestkit.h"
#include "title/form2.h"
#include "title/frmabout.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void controlsAsTheyAreRead_data();
    void controlsAsTheyAreRead();
    void partsOfAReadingAreLeftOut();
    void windowRoles();
    void problemHeardWholeAfterStart_data();
    void problemHeardWholeAfterStart();
    void resultHeardWithTheNextProblem_data();
    void resultHeardWithTheNextProblem();
    void clockReadsAsATime();
    void listsTellTheirChosenItems();
};

namespace {

// What a screen reader hears while the focus is in the answer box: its description, spoken at each
// change. The events themselves need a platform with an accessibility bridge; the suite on a real
// display listens to them.
QString heardInAnswerBox(const DrillWindow &drill)
{
    return drill.answerBox()->accessibleDescription();
}

// What the window announces as a notification, where screen readers would not hear the change of
// the answer box's description: the news, or nothing.
QString announced(const DrillWindow &drill)
{
    const auto *announcer = drill.form()->findChild<Announcer *>();
    if (!announcer || announcer->isHidden())
        return {};
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(const_cast<Announcer *>(announcer));
    return interface->role() == QAccessible::Notification ? interface->text(QAccessible::Name)
                                                           : QStringLiteral("<not a notification>");
}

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

// The object names of the labels that label the control.
QStringList labelsOf(QAccessibleInterface *interface)
{
    QStringList labels;
    const auto relations = interface->relations(QAccessible::Label);
    for (const auto &relation : relations)
        labels << relation.first->object()->objectName();
    return labels;
}

} // namespace

void TestScreenReader::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestScreenReader::controlsAsTheyAreRead_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("label");

    const struct
    {
        const char *control, *name;
        QAccessible::Role role;
        const char *label;
    } rows[] = {
        {"cmdStart", "Start", QAccessible::Button, ""},
        {"cmdStop", "Stop", QAccessible::Button, ""},
        {"cmdCheck", "Check", QAccessible::Button, ""},
        {"cmdExit", "Exit", QAccessible::Button, ""},
        {"txtAnsw", "Answer", QAccessible::EditableText, ""},
        {"lblCorrect", "0", QAccessible::StaticText, "Label7"},
        {"lblWrong", "0", QAccessible::StaticText, "Label9"},
        {"lblLeft", "100", QAccessible::StaticText, "Label11"},
        {"lblPercent", "100", QAccessible::StaticText, "Label"},
        {"lblmin", "0:00", QAccessible::StaticText, "Label3"},
        {"lblNum1", "00 plus 00", QAccessible::StaticText, ""},
        {"Label7", "Correct:", QAccessible::StaticText, ""},
        {"Label3", "Time Left", QAccessible::StaticText, ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row.control) << QString::fromLatin1(row.control) << QString::fromLatin1(row.name)
                                   << row.role << QString::fromLatin1(row.label);
}

void TestScreenReader::controlsAsTheyAreRead()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, label);

    DrillWindow drill;
    QAccessibleInterface *interface = interfaceOf(drill, qPrintable(control));
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(interface->role(), role);
    QCOMPARE(labelsOf(interface), label.isEmpty() ? QStringList() : QStringList{label});
    // Each is a child of the window as the screen reader walks it.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(drill.form());
    QCOMPARE(interface->parent(), window);
    QVERIFY(window->indexOfChild(interface) >= 0);
}

void TestScreenReader::partsOfAReadingAreLeftOut()
{
    DrillWindow drill;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(drill.form());
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QCOMPARE(window->indexOfChild(child), i);
        children << child->object()->objectName();
        QVERIFY2(!child->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(children.last()));
    }
    children.sort();
    QCOMPARE(children,
        QStringList({"Label", "Label1", "Label11", "Label2", "Label3", "Label7", "Label9", "cboProblem",
            "cboTimer", "cmdCheck", "cmdExit", "cmdStart", "cmdStop", "lblCorrect", "lblLeft", "lblNum1",
            "lblPercent", "lblWrong", "lblmin", "txtAnsw"}));
}

void TestScreenReader::windowRoles()
{
    DrillWindow drill;
    QCOMPARE(QAccessible::queryAccessibleInterface(drill.form())->role(), QAccessible::Window);
    Form2 information;
    QAccessibleInterface *informationWindow = QAccessible::queryAccessibleInterface(&information);
    QCOMPARE(informationWindow->role(), QAccessible::Window);
    // Its empty label says nothing; the other three and the button do.
    QCOMPARE(informationWindow->childCount(), 4);
    frmAbout title;
    QCOMPARE(QAccessible::queryAccessibleInterface(&title)->role(), QAccessible::Dialog);
    // A message box stays what Qt makes it.
    QMessageBox box;
    QVERIFY(QAccessible::queryAccessibleInterface(&box)->role() != QAccessible::Window);
}

void TestScreenReader::problemHeardWholeAfterStart_data()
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

void TestScreenReader::problemHeardWholeAfterStart()
{
    QFETCH(QString, problemType);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, problem);

    DrillWindow drill;
    drill.start(problemType, QStringLiteral("Two Minutes"), {first, second});
    QCOMPARE(heardInAnswerBox(drill), problem);
    QCOMPARE(nameOf(drill, "lblNum1"), problem);
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
    // The focus coming into the answer box says it: a notification would say it twice.
    QCOMPARE(announced(drill), QString());
}

void TestScreenReader::resultHeardWithTheNextProblem_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("heard");

    QTest::newRow("right") << "56"
                           << "Correct. 9 times 3";
    QTest::newRow("wrong") << "57"
                           << "Wrong. 9 times 3";
    QTest::newRow("not a number") << "fifty-six"
                                  << "Wrong. 9 times 3";
    // Nothing was judged: the problem on display again.
    QTest::newRow("empty") << ""
                           << "7 times 8";
}

void TestScreenReader::resultHeardWithTheNextProblem()
{
    QFETCH(QString, answer);
    QFETCH(QString, heard);

    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    drill.random.queueOperands({9, 3});
    drill.answer(answer);
    QCOMPARE(heardInAnswerBox(drill), heard);
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
    QCOMPARE(announced(drill), Announcer::descriptionChangesAreHeard() ? QString() : heard);
}

void TestScreenReader::clockReadsAsATime()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("2:00"));
    drill.tick();
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("1:59"));
    // The window shows "1:5"; the name says the seconds with two digits, as a time is said.
    drill.tick(54);
    QCOMPARE(drill.text("lblSecond"), QStringLiteral("5"));
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("1:05"));
    drill.tick(5);
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("1:00"));
    drill.tick();
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("0:59"));
}

void TestScreenReader::listsTellTheirChosenItems()
{
    DrillWindow drill;
    QAccessibleInterface *problems = interfaceOf(drill, "cboProblem");
    QAccessibleInterface *times = interfaceOf(drill, "cboTimer");
    QCOMPARE(problems->role(), QAccessible::ComboBox);
    QCOMPARE(labelsOf(problems), QStringList{"Label1"});
    QCOMPARE(labelsOf(times), QStringList{"Label2"});
    // Blank, a list is called by its caption.
    QCOMPARE(problems->text(QAccessible::Name), QStringLiteral("Problems"));

    choose(drill.list("cboProblem"), QStringLiteral("Subtraction"));
    choose(drill.list("cboTimer"), QStringLiteral("Four Minutes"));
    QCOMPARE(problems->text(QAccessible::Value), QStringLiteral("Subtraction"));
    QCOMPARE(times->text(QAccessible::Value), QStringLiteral("Four Minutes"));
    QCOMPARE(labelsOf(problems), QStringList{"Label1"});
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
