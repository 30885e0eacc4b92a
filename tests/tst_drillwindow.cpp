// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/form1.h"
#include "drilltestkit.h"

#include <cmath>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestDrillWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void controlsCarryTheirNames_data();
    void controlsCarryTheirNames();
    void initialState();
    void placesComeFromTwips_data();
    void placesComeFromTwips();
    void fontsFitTheirBoxes_data();
    void fontsFitTheirBoxes();
    void signsShowTheirPictures();

    void startWithMissingChoices_data();
    void startWithMissingChoices();
    void laterStartAfterTheMissingChoiceBeginsRun();
    void startBeginsRun();
    void operandsFromDraws_data();
    void operandsFromDraws();
    void problemShownByType_data();
    void problemShownByType();
    void operandLabelsSizeToTheirText();
    void stopLeavesEverythingOnScreen();
    void startAfterStopBeginsAfresh();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

    void escPressesNothing();
    void enterPressesNothingBeforeTheFirstRun();
    void enterOrSpacePressFocusedStart_data();
    void enterOrSpacePressFocusedStart();
    void accessKeysPressTheirButtons();
    void accessKeyThenEnterStartsOneRun();
    void accessKeyThenClickOpensOneMessageAtATime();
    void enterDuringRunPressesCheck();
    void enterPressesFocusedStop();
    void enterPressesNothingAfterRunEnded();
    void tabOrder_data();
    void tabOrder();
};

namespace {

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<nothing>");
}

} // namespace

void TestDrillWindow::controlsCarryTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");

    const char *buttons[] = {"cmdStop", "cmdCheck", "cmdExit", "cmdStart"};
    const char *labels[] = {"Label5", "lblPercent", "Label", "imgTest1", "imgtest2", "lblLeft", "Label11",
        "lblWrong", "Label9", "lblCorrect", "Label7", "Label6", "lblSecond", "lblmin", "Label3", "Image1",
        "imgDivide", "imgMult", "imgMinus", "imgAdd", "lblNum2", "lblNum1", "Label2", "Label1"};
    for (const char *name : buttons)
        QTest::newRow(name) << name << "QPushButton";
    for (const char *name : labels)
        QTest::newRow(name) << name << "QLabel";
    QTest::newRow("txtAnsw") << "txtAnsw"
                             << "QLineEdit";
    QTest::newRow("cboTimer") << "cboTimer"
                              << "QComboBox";
    QTest::newRow("cboProblem") << "cboProblem"
                                << "QComboBox";
    QTest::newRow("tmrFinish") << "tmrFinish"
                               << "QTimer";
}

void TestDrillWindow::controlsCarryTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);

    DrillWindow drill;
    QCOMPARE(drill.form()->objectName(), QStringLiteral("Form1"));
    const QList<QObject *> found = drill.form()->findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first()->inherits(qPrintable(kind)), found.first()->metaObject()->className());
}

void TestDrillWindow::initialState()
{
    DrillWindow drill;
    QCOMPARE(drill.form()->windowTitle(), QStringLiteral("Vivaruv"));
    QVERIFY(!drill.form()->windowIcon().isNull());

    QCOMPARE(drill.problem(), QStringLiteral("00 imgAdd 00"));
    QVERIFY(drill.label("Image1")->isVisible());
    const QStringList counters{drill.text("lblCorrect"), drill.text("lblWrong"), drill.text("lblLeft"),
        drill.text("lblPercent"), drill.text("lblmin"), drill.text("lblSecond")};
    QCOMPARE(counters, (QStringList{"0", "0", "100", "100", "0", "0"}));

    for (const char *name : {"cboProblem", "cboTimer"}) {
        QCOMPARE(drill.text(name), QString());
        QVERIFY(drill.list(name)->isEnabled());
    }
    QStringList problemTypes, timeLimits;
    for (int i = 0; i < drill.list("cboProblem")->count(); ++i)
        problemTypes << drill.list("cboProblem")->itemText(i);
    for (int i = 0; i < drill.list("cboTimer")->count(); ++i)
        timeLimits << drill.list("cboTimer")->itemText(i);
    QCOMPARE(problemTypes, (QStringList{"Addition", "Division", "Multiplication", "Subtraction"}));
    QCOMPARE(timeLimits,
        (QStringList{"Two Minutes", "Three Minutes", "Four Minutes", "Five Minutes", "Six Minutes",
            "Seven Minutes", "Eight Minutes"}));

    QVERIFY(drill.button("cmdStart")->isEnabled());
    QVERIFY(drill.button("cmdExit")->isEnabled());
    QVERIFY(!drill.button("cmdStop")->isEnabled());
    QVERIFY(!drill.button("cmdCheck")->isEnabled());
    QVERIFY(!drill.answerBox()->isEnabled());
    QCOMPARE(drill.answerBox()->text(), QString());
    QVERIFY(!drill.label("imgTest1")->isEnabled());
    QVERIFY(!drill.label("imgtest2")->isEnabled());
    QVERIFY(drill.label("imgTest1")->pixmap().isNull());
    QVERIFY(!drill.timer()->isActive());
    QCOMPARE(drill.timer()->interval(), 1000);
    for (QPushButton *button : drill.form()->findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    QCOMPARE(QApplication::focusWidget(), drill.list("cboProblem"));
}

void TestDrillWindow::placesComeFromTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    // At 96 dots per inch 15 twips make one pixel.
    QTest::newRow("cmdStart") << "cmdStart" << QRect(8, 376, 97, 41);
    QTest::newRow("cmdCheck") << "cmdCheck" << QRect(264, 24, 89, 41);
    QTest::newRow("txtAnsw") << "txtAnsw" << QRect(200, 24, 57, 45);
    QTest::newRow("lblmin") << "lblmin" << QRect(168, 248, 17, 33);
    QTest::newRow("lblSecond") << "lblSecond" << QRect(192, 248, 41, 33);
    QTest::newRow("Image1") << "Image1" << QRect(160, 32, 32, 32);
    QTest::newRow("imgAdd") << "imgAdd" << QRect(72, 32, 32, 32);
    QTest::newRow("imgtest2") << "imgtest2" << QRect(328, 272, 17, 33);
    QTest::newRow("lblNum1") << "lblNum1" << QRect(24, 24, 44, 46);
}

void TestDrillWindow::placesComeFromTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);

    DrillWindow drill;
    QCOMPARE(drill.form()->logicalDpiX(), 96);
    QCOMPARE(drill.form()->size(), QSize(359, 428));
    QCOMPARE(drill.form()->findChild<QWidget *>(name)->geometry(), expected);
}

void TestDrillWindow::fontsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");

    const struct
    {
        const char *name;
        double points;
    } rows[] = {
        {"cmdStop", 24},
        {"cmdCheck", 18},
        {"cmdExit", 24},
        {"cmdStart", 24},
        {"Label5", 24},
        {"lblPercent", 24},
        {"Label", 18},
        {"lblLeft", 24},
        {"Label11", 18},
        {"lblWrong", 24},
        {"Label9", 18},
        {"lblCorrect", 24},
        {"Label7", 18},
        {"Label6", 24},
        {"lblSecond", 24},
        {"lblmin", 24},
        {"Label3", 18},
        {"lblNum2", 30},
        {"lblNum1", 30},
        {"Label2", 18},
        {"Label1", 18},
        {"txtAnsw", 22},
        {"cboTimer", 8.25},
        {"cboProblem", 8.25},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << row.points;
}

void TestDrillWindow::fontsFitTheirBoxes()
{
    QFETCH(QString, name);
    QFETCH(double, points);

    DrillWindow drill;
    const QWidget *control = drill.form()->findChild<QWidget *>(name);
    QCOMPARE(control->font().pointSizeF(), points);
    // A font with Arial's widths, which the boxes were made for; DejaVu Sans would clip captions.
    const QString family = QFontInfo(control->font()).family();
    QVERIFY2(family != QStringLiteral("DejaVu Sans"), qPrintable(family));

    QString caption = drill.text(qPrintable(name));
    caption.remove(u'&');
    if (qobject_cast<const QLabel *>(control)) {
        // The widest text a counter ever shows.
        if (name == u"lblSecond")
            caption = QStringLiteral("59");
        else if (name.startsWith(u"lbl") && name != u"lblNum1" && name != u"lblNum2" && name != u"lblmin")
            caption = QStringLiteral("100");
        // What shows of a text is its ink; a trailing blank or a digit's side bearing may overhang.
        const QFontMetrics metrics = control->fontMetrics();
        const QRect ink = metrics.tightBoundingRect(caption);
        QVERIFY2(ink.right() < control->width() && ink.width() <= control->width(),
            qPrintable(QStringLiteral("\"%1\" reaches %2 in a box %3 wide")
                           .arg(caption)
                           .arg(ink.right() + 1)
                           .arg(control->width())));
        QVERIFY2(metrics.ascent() + ink.bottom() < control->height(),
            qPrintable(QStringLiteral("\"%1\" reaches %2 in a box %3 high")
                           .arg(caption)
                           .arg(metrics.ascent() + ink.bottom() + 1)
                           .arg(control->height())));
    }
}

void TestDrillWindow::signsShowTheirPictures()
{
    DrillWindow drill;
    // The black of the pictures that the labels paint, hidden or not, within the label.
    const auto black = [&drill](const char *image) {
        const QImage shot = drill.label(image)->grab().toImage();
        QRect black;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(Qt::black))
                    black |= QRect(x, y, 1, 1);
        return black;
    };
    // Every sign is 29 pixels wide in its picture of 32 by 32 pixels.
    for (const char *sign : {"Image1", "imgAdd", "imgMinus", "imgMult", "imgDivide"}) {
        QCOMPARE(drill.label(sign)->size(), QSize(32, 32));
        const QRect ink = black(sign);
        QCOMPARE(ink.left(), 1);
        QCOMPARE(ink.right(), 29);
    }
    QVERIFY(black("imgTest1").isNull());
    QVERIFY(black("imgtest2").isNull());
}

void TestDrillWindow::startWithMissingChoices_data()
{
    QTest::addColumn<QString>("problemType");
    QTest::addColumn<QString>("timeLimit");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("typeFlag");
    QTest::addColumn<bool>("timeFlag");

    const QString timeMessage = QStringLiteral("How long do you want to have to do 100 problems");
    const QString typeMessage = QStringLiteral("Please select the type of problem you would like!!");
    QTest::newRow("nothing chosen: both messages, time first, pair shown as drawn")
        << ""
        << "" << QStringList{timeMessage, typeMessage} << "0"
        << "3 imgAdd 8" << false << false;
    QTest::newRow("only a time limit: minutes shown, then the type message")
        << ""
        << "Three Minutes" << QStringList{typeMessage} << "3"
        << "3 imgAdd 8" << false << true;
    QTest::newRow("only a problem type: time message, its sign and manner")
        << "Division"
        << "" << QStringList{timeMessage} << "0"
        << "24 imgDivide 8" << true << false;
}

void TestDrillWindow::startWithMissingChoices()
{
    QFETCH(QString, problemType);
    QFETCH(QString, timeLimit);
    QFETCH(QStringList, messages);
    QFETCH(QString, minutes);
    QFETCH(QString, problem);
    QFETCH(bool, typeFlag);
    QFETCH(bool, timeFlag);

    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(problemType, timeLimit, {3, 8});

    QCOMPARE(watcher.texts(), messages);
    for (const SeenMessage &message : watcher.messages) {
        QCOMPARE(message.caption, QStringLiteral("Vivaruv"));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.buttons, 1);
    }
    QCOMPARE(drill.text("lblmin"), minutes);
    QCOMPARE(drill.problem(), problem);
    QCOMPARE(drill.label("imgTest1")->isEnabled(), typeFlag);
    QCOMPARE(drill.label("imgtest2")->isEnabled(), timeFlag);
    QCOMPARE(drill.random.reseeds, 1);
    // No run started.
    QVERIFY(drill.button("cmdStart")->isEnabled());
    QVERIFY(!drill.timer()->isActive());
    QVERIFY(!drill.answerBox()->isEnabled());
    QVERIFY(!drill.button("cmdCheck")->isDefault());
    QVERIFY(drill.list("cboProblem")->isEnabled());
}

void TestDrillWindow::laterStartAfterTheMissingChoiceBeginsRun()
{
    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Multiplication"), QString());
    QCOMPARE(watcher.messages.size(), 1);

    drill.start(QString(), QStringLiteral("Four Minutes"), {7, 8});
    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY(drill.timer()->isActive());
    QCOMPARE(drill.problem(), QStringLiteral("7 imgMult 8"));
    QCOMPARE(drill.text("lblmin"), QStringLiteral("4"));
}

void TestDrillWindow::startBeginsRun()
{
    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Subtraction"), QStringLiteral("Eight Minutes"), {3, 8});

    QVERIFY(watcher.messages.isEmpty());
    QCOMPARE(drill.problem(), QStringLiteral("8 imgMinus 3"));
    QVERIFY(drill.label("Image1")->isVisible());
    QCOMPARE(drill.text("lblmin"), QStringLiteral("8"));
    QCOMPARE(drill.text("lblSecond"), QStringLiteral("00"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("100"));
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("0"));
    QCOMPARE(drill.text("lblWrong"), QStringLiteral("0"));
    QCOMPARE(drill.text("lblPercent"), QStringLiteral("100"));
    QVERIFY(!drill.button("cmdStart")->isEnabled());
    QVERIFY(drill.timer()->isActive());
    QVERIFY(drill.button("cmdCheck")->isEnabled());
    QVERIFY(drill.button("cmdCheck")->isDefault());
    QVERIFY(drill.answerBox()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
    QVERIFY(drill.button("cmdStop")->isEnabled());
    QVERIFY(drill.button("cmdExit")->isEnabled());
    QVERIFY(!drill.list("cboProblem")->isEnabled());
    QVERIFY(!drill.list("cboTimer")->isEnabled());
    QCOMPARE(drill.text("cboProblem"), QStringLiteral("Subtraction"));
}

void TestDrillWindow::operandsFromDraws_data()
{
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    QTest::addColumn<QString>("problem");

    const float largestBelowOne = std::nextafter(1.0f, 0.0f);
    QTest::newRow("0 gives 1, the first draw on the left") << 0.0f << 0.5f << "1 imgAdd 6";
    QTest::newRow("the largest draw below 1 gives 10") << largestBelowOne << 0.0f << "10 imgAdd 1";
    QTest::newRow("0.5 gives 6, not 5") << 0.5f << 0.5f << "6 imgAdd 6";
    QTest::newRow("1.5 rounds up to 2") << 0.5f / 9 << 1.0f / 9 << "2 imgAdd 2";
}

void TestDrillWindow::operandsFromDraws()
{
    QFETCH(float, first);
    QFETCH(float, second);
    QFETCH(QString, problem);

    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.random.draws = {first, second};
    drill.start(QString(), QString());
    QCOMPARE(drill.problem(), problem);
    QVERIFY(drill.random.draws.empty());
}

void TestDrillWindow::problemShownByType_data()
{
    QTest::addColumn<QString>("problemType");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("problem");

    QTest::newRow("addition as drawn") << "Addition" << 3 << 8 << "3 imgAdd 8";
    QTest::newRow("multiplication as drawn") << "Multiplication" << 7 << 8 << "7 imgMult 8";
    QTest::newRow("subtraction shows the larger first") << "Subtraction" << 3 << 8 << "8 imgMinus 3";
    QTest::newRow("subtraction keeps an ordered pair") << "Subtraction" << 9 << 2 << "9 imgMinus 2";
    QTest::newRow("subtraction of an equal pair") << "Subtraction" << 7 << 7 << "7 imgMinus 7";
    QTest::newRow("division shows product and factor") << "Division" << 7 << 8 << "56 imgDivide 8";
    QTest::newRow("division of 10 by 10") << "Division" << 10 << 10 << "100 imgDivide 10";
    QTest::newRow("division of 1 by 1") << "Division" << 1 << 1 << "1 imgDivide 1";
}

void TestDrillWindow::problemShownByType()
{
    QFETCH(QString, problemType);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, problem);

    DrillWindow drill;
    drill.start(problemType, QStringLiteral("Two Minutes"), {first, second});
    QCOMPARE(drill.problem(), problem);
}

void TestDrillWindow::operandLabelsSizeToTheirText()
{
    DrillWindow drill;
    const QRect designed = drill.label("lblNum1")->geometry();
    drill.start(QStringLiteral("Division"), QStringLiteral("Two Minutes"), {10, 10});
    const QRect hundred = drill.label("lblNum1")->geometry();
    const QRect ten = drill.label("lblNum2")->geometry();
    QCOMPARE(hundred.topLeft(), designed.topLeft());
    QVERIFY2(hundred.width() > designed.width(), "\"100\" is wider than \"00\"");
    QVERIFY(ten.width() < hundred.width());

    QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
    drill.start(QStringLiteral("Addition"), QString(), {3, 4});
    QCOMPARE(drill.label("lblNum1")->geometry().topLeft(), designed.topLeft());
    QVERIFY(drill.label("lblNum1")->width() < designed.width());
}

void TestDrillWindow::stopLeavesEverythingOnScreen()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Five Minutes"), {7, 8});
    drill.tick(3);
    QTest::keyClicks(drill.answerBox(), QStringLiteral("5"));
    const QString problem = drill.problem();
    const QString clock = drill.text("lblmin") + u':' + drill.text("lblSecond");

    QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);

    QVERIFY(drill.button("cmdStart")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), drill.button("cmdStart"));
    QVERIFY(!drill.timer()->isActive());
    QVERIFY(!drill.button("cmdStop")->isEnabled());
    QVERIFY(!drill.button("cmdCheck")->isEnabled());
    QVERIFY(drill.button("cmdCheck")->isDefault());
    QVERIFY(!drill.answerBox()->isEnabled());
    QVERIFY(drill.list("cboProblem")->isEnabled());
    QVERIFY(drill.list("cboTimer")->isEnabled());
    QCOMPARE(drill.problem(), problem);
    QCOMPARE(drill.text("lblmin") + u':' + drill.text("lblSecond"), clock);
    QCOMPARE(drill.text("txtAnsw"), QStringLiteral("5"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("100"));
}

void TestDrillWindow::startAfterStopBeginsAfresh()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Five Minutes"), {7, 8, 2, 2});
    drill.answer(QStringLiteral("56"));
    drill.answer(QStringLiteral("5"));
    drill.tick(70);
    QTest::keyClicks(drill.answerBox(), QStringLiteral("9"));
    QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("98"));
    QCOMPARE(drill.text("lblPercent"), QStringLiteral("50"));

    choose(drill.list("cboTimer"), QStringLiteral("Two Minutes"));
    drill.start(QStringLiteral("Addition"), QString(), {4, 5});

    QCOMPARE(drill.problem(), QStringLiteral("4 imgAdd 5"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("100"));
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("0"));
    QCOMPARE(drill.text("lblWrong"), QStringLiteral("0"));
    QCOMPARE(drill.text("lblPercent"), QStringLiteral("100"));
    QCOMPARE(drill.text("lblmin"), QStringLiteral("2"));
    QCOMPARE(drill.text("lblSecond"), QStringLiteral("00"));
    // Text typed but never checked stays in the box.
    QCOMPARE(drill.text("txtAnsw"), QStringLiteral("9"));
}

void TestDrillWindow::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("duringRun");
    QTest::newRow("before any run") << false;
    QTest::newRow("during a run") << true;
}

void TestDrillWindow::exitEndsTheProgram()
{
    QFETCH(bool, duringRun);

    DrillWindow drill;
    if (duringRun)
        drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"));
    MessageBoxWatcher watcher;
    const int result
        = runUntilProgramEnds([&] { QTest::mouseClick(drill.button("cmdExit"), Qt::LeftButton); });
    QCOMPARE(result, 0);
    QVERIFY(!drill.exists());
    QVERIFY(watcher.messages.isEmpty());
}

void TestDrillWindow::escPressesNothing()
{
    DrillWindow drill;
    MessageBoxWatcher watcher;
    pressKey(drill.form(), Qt::Key_Escape);
    QCOMPARE(drill.problem(), QStringLiteral("00 imgAdd 00"));

    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"), {2, 3});
    QTest::keyClicks(drill.answerBox(), QStringLiteral("5"));
    pressKey(drill.form(), Qt::Key_Escape);
    QTest::qWait(200);
    QVERIFY(drill.form()->isVisible());
    QVERIFY(drill.timer()->isActive());
    QCOMPARE(drill.text("txtAnsw"), QStringLiteral("5"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("100"));
    QVERIFY(watcher.messages.isEmpty());
}

void TestDrillWindow::enterPressesNothingBeforeTheFirstRun()
{
    DrillWindow drill;
    MessageBoxWatcher watcher;
    for (const char *list : {"cboProblem", "cboTimer"}) {
        drill.list(list)->setFocus();
        pressKey(drill.form(), Qt::Key_Return);
        pressKey(drill.form(), Qt::Key_Enter, Qt::KeypadModifier);
    }
    QTest::qWait(50);
    QVERIFY(watcher.messages.isEmpty());
    QCOMPARE(drill.problem(), QStringLiteral("00 imgAdd 00"));
}

void TestDrillWindow::enterOrSpacePressFocusedStart_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void TestDrillWindow::enterOrSpacePressFocusedStart()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.button("cmdStart")->setFocus();
    pressKey(drill.form(), key, modifiers);
    QCOMPARE(watcher.messages.size(), 2);
}

void TestDrillWindow::accessKeysPressTheirButtons()
{
    DrillWindow drill;
    choose(drill.list("cboProblem"), QStringLiteral("Multiplication"));
    choose(drill.list("cboTimer"), QStringLiteral("Two Minutes"));
    drill.random.queueOperands({3, 4});

    pressKey(drill.form(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(drill.timer()->isActive());
    QCOMPARE(drill.problem(), QStringLiteral("3 imgMult 4"));

    QTest::keyClicks(drill.answerBox(), QStringLiteral("12"));
    pressKey(drill.form(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(drill.text("lblCorrect"), QStringLiteral("1"));

    pressKey(drill.form(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!drill.timer()->isActive());
    QVERIFY(drill.button("cmdStart")->isEnabled());

    // Check is disabled now: its access key presses nothing.
    QTest::keyClicks(drill.answerBox(), QStringLiteral("7"));
    QSignalSpy checks(drill.button("cmdCheck"), &QPushButton::clicked);
    pressKey(drill.form(), Qt::Key_C, Qt::AltModifier);
    QTest::qWait(200);
    QCOMPARE(checks.size(), 0);

    const int result = runUntilProgramEnds([&] { pressKey(drill.form(), Qt::Key_X, Qt::AltModifier); });
    QCOMPARE(result, 0);
    QVERIFY(!drill.exists());
}

void TestDrillWindow::accessKeyThenEnterStartsOneRun()
{
    DrillWindow drill;
    choose(drill.list("cboProblem"), QStringLiteral("Multiplication"));
    choose(drill.list("cboTimer"), QStringLiteral("Two Minutes"));
    drill.random.queueOperands({3, 4, 7, 8});

    // Quicker than 100 ms, as a learner may be.
    pressKey(drill.form(), Qt::Key_S, Qt::AltModifier);
    pressKey(drill.form(), Qt::Key_Return);
    drill.answer(QStringLiteral("12"));
    QTest::qWait(200);

    // The answer still counts: no late press of the disabled Start began the run afresh.
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
    QCOMPARE(drill.text("lblLeft"), QStringLiteral("99"));
    QCOMPARE(drill.problem(), QStringLiteral("7 imgMult 8"));
    QVERIFY(drill.timer()->isActive());
}

void TestDrillWindow::accessKeyThenClickOpensOneMessageAtATime()
{
    DrillWindow drill;
    // The learner reads each message for a while before closing it.
    MessageBoxWatcher watcher([] { QTest::qWait(150); });
    // A message that opens on top of another is counted and closed, so the test cannot hang on it.
    int mostOpen = 0;
    QTimer stacked;
    QObject::connect(&stacked, &QTimer::timeout, [&] {
        int open = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox *>(window) && window->isVisible();
        mostOpen = std::max(mostOpen, open);
        if (open > 1)
            QApplication::activeModalWidget()->close();
    });
    stacked.start(5);

    pressKey(drill.form(), Qt::Key_S, Qt::AltModifier);
    QTest::mouseClick(drill.button("cmdStart"), Qt::LeftButton);
    QTest::qWait(300);

    QCOMPARE(mostOpen, 1);
    const QString timeMessage = QStringLiteral("How long do you want to have to do 100 problems");
    const QString typeMessage = QStringLiteral("Please select the type of problem you would like!!");
    QCOMPARE(watcher.texts(), (QStringList{timeMessage, typeMessage, timeMessage, typeMessage}));
}

void TestDrillWindow::enterDuringRunPressesCheck()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"), {2, 3});
    QSignalSpy checks(drill.button("cmdCheck"), &QPushButton::clicked);
    drill.answer(QStringLiteral("5"));
    QCOMPARE(checks.size(), 1);
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
}

void TestDrillWindow::enterPressesFocusedStop()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"));
    QSignalSpy checks(drill.button("cmdCheck"), &QPushButton::clicked);
    drill.button("cmdStop")->setFocus();
    pressKey(drill.form(), Qt::Key_Return);
    QVERIFY(!drill.timer()->isActive());
    QVERIFY(drill.button("cmdStart")->isEnabled());
    QCOMPARE(checks.size(), 0);
}

void TestDrillWindow::enterPressesNothingAfterRunEnded()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"));
    QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
    QVERIFY(drill.button("cmdCheck")->isDefault());

    MessageBoxWatcher watcher;
    QSignalSpy checks(drill.button("cmdCheck"), &QPushButton::clicked);
    drill.list("cboTimer")->setFocus();
    pressKey(drill.form(), Qt::Key_Return);
    QTest::qWait(50);
    QCOMPARE(checks.size(), 0);
    QVERIFY(watcher.messages.isEmpty());
    QVERIFY(drill.button("cmdStart")->isEnabled());
}

void TestDrillWindow::tabOrder_data()
{
    QTest::addColumn<bool>("duringRun");
    QTest::addColumn<QStringList>("cycle");

    QTest::newRow("at start") << false << QStringList{"cboProblem", "cboTimer", "cmdStart", "cmdExit"};
    QTest::newRow("during a run") << true << QStringList{"txtAnsw", "cmdExit", "cmdCheck", "cmdStop"};
}

void TestDrillWindow::tabOrder()
{
    QFETCH(bool, duringRun);
    QFETCH(QStringList, cycle);

    DrillWindow drill;
    if (duringRun)
        drill.start(QStringLiteral("Addition"), QStringLiteral("Two Minutes"));
    QCOMPARE(focusName(), cycle.first());

    QStringList forward, backward;
    for (int i = 0; i < cycle.size(); ++i) {
        pressKey(drill.form(), Qt::Key_Tab);
        forward << focusName();
    }
    for (int i = 0; i < cycle.size(); ++i) {
        pressKey(drill.form(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusName();
    }
    QCOMPARE(forward, cycle.mid(1) << cycle.first());
    QStringList reversed(cycle.rbegin(), cycle.rend());
    QCOMPARE(backward, reversed);
}

QTEST_MAIN(TestDrillWindow)
#include "tst_drillwindow.moc"
