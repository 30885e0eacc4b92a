// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds and hears of the program's windows, asked of the real windows through
// Qt's accessibility interfaces, with the events they send captured as the screen reader would get them.
#include "common/announcer.h"
#include "common/spokenproblem.h"
#include "drill/drillspeech.h"
#include "drilltestkit.h"
#include "title/form2.h"
#include "title/frmabout.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <QTranslator>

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
    void clockReadsInWords();
    void listsTellTheirChosenItems();
    void closedListSaysEachChoice_data();
    void closedListSaysEachChoice();
    void checkPressedItselfSaysTheResultOnce_data();
    void checkPressedItselfSaysTheResultOnce();
    void clockSpokenAtItsMoments_data();
    void clockSpokenAtItsMoments();
    void endOfRunSaysTheScore_data();
    void endOfRunSaysTheScore();
    void whereAmISaysTimeAndScore();
    void timesInWordsInEachLanguage_data();
    void timesInWordsInEachLanguage();
    void informationWindowNamedAndRead();
    void wordsWrittenAsHeard_data();
    void wordsWrittenAsHeard();
    void numbersInWordsWhereTheEngineSaysNoDigits_data();
    void numbersInWordsWhereTheEngineSaysNoDigits();
    void numbersInKanaInJapanese();
    void openedListSaysItsItemsAsTheClosedOne();
};

namespace {

// The program's translation into a language for as long as this lives; English has none.
class SpeakingIn
{
public:
    explicit SpeakingIn(const QString &language)
    {
        if (language == u"en")
            return;
        if (!m_translator.load(QStringLiteral("vivaruv_") + language, QStringLiteral(":/i18n")))
            qFatal("no translation into %s", qPrintable(language));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~SpeakingIn() { QCoreApplication::removeTranslator(&m_translator); }
    SpeakingIn(const SpeakingIn &) = delete;
    SpeakingIn &operator=(const SpeakingIn &) = delete;

private:
    QTranslator m_translator;
};

// What a screen reader reads of the answer box with the focus coming into it, and on Where Am I: its
// description. The events themselves need a platform with an accessibility bridge; the suite on a
// real display listens to them, and runs Orca.
QString heardInAnswerBox(const DrillWindow &drill)
{
    return QAccessible::queryAccessibleInterface(drill.answerBox())->text(QAccessible::Description);
}


// What the window announces as a notification, where screen readers would not hear the change of
// the answer box's description: the news, or nothing.
QString announced(const DrillWindow &drill)
{
    const auto *announcer = drill.form()->findChild<Announcer *>();
    if (!announcer || announcer->isHidden())
        return {};
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(
        const_cast<Announcer *>(announcer));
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
        {"lblmin", "0 seconds left", QAccessible::StaticText, "Label3"},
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
    choose(drill.list("cboProblem"), problemType);
    choose(drill.list("cboTimer"), QStringLiteral("Two Minutes"));
    Announcements announcements(drill.form());
    drill.start(QString(), QString(), {first, second});
    // Before the first answer the score says nothing.
    QCOMPARE(heardInAnswerBox(drill), problem + QStringLiteral(". 2 minutes left."));
    QCOMPARE(nameOf(drill, "lblNum1"), problem);
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
    // The focus coming into the answer box says it: a notification would say it twice.
    QCOMPARE(announcements.heard, QStringList());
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
    // Nothing was judged: the problem on display again, and what to do.
    QTest::newRow("empty") << ""
                           << "Type an answer first. 7 times 8";
}

void TestScreenReader::resultHeardWithTheNextProblem()
{
    QFETCH(QString, answer);
    QFETCH(QString, heard);

    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    drill.random.queueOperands({9, 3});
    drill.answer(answer);
    QVERIFY2(heardInAnswerBox(drill).startsWith(heard + QStringLiteral(". 2 minutes left.")),
        qPrintable(heardInAnswerBox(drill)));
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
    // The focus stays in the answer box and says nothing new: the news comes as a notification.
    QCOMPARE(announced(drill), heard);
}

void TestScreenReader::clockReadsInWords()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("2 minutes left"));
    drill.tick();
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("1 minute 59 seconds left"));
    // The window shows "1:5", which speech synthesizers read as a time of day; the name is in words.
    drill.tick(54);
    QCOMPARE(drill.text("lblSecond"), QStringLiteral("5"));
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("1 minute 5 seconds left"));
    drill.tick(5);
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("1 minute left"));
    drill.tick();
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("59 seconds left"));
    drill.tick(58);
    QCOMPARE(nameOf(drill, "lblmin"), QStringLiteral("1 second left"));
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
    // Screen readers take a list's value from its text, read after the caption.
    QAccessibleTextInterface *text = problems->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Subtraction"));
    // The opened list is the list's one child, and the list opens and closes as Qt's own does.
    QCOMPARE(problems->childCount(), 1);
    QCOMPARE(problems->child(0)->object(), drill.list("cboProblem")->view());
    QVERIFY(problems->state().expandable);
    QVERIFY(!problems->state().expanded);
}

void TestScreenReader::closedListSaysEachChoice_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("Down from blank") << QList<int>{Qt::Key_Down} << "Two Minutes"
                                     << QStringList{"Two Minutes"};
    QTest::newRow("Down, Down, Up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "Two Minutes"
                                    << QStringList{"Two Minutes", "Three Minutes", "Two Minutes"};
    QTest::newRow("End") << QList<int>{Qt::Key_End} << "Eight Minutes" << QStringList{"Eight Minutes"};
    // A letter chooses the next item that begins with it, and again the one after.
    QTest::newRow("letter T twice") << QList<int>{Qt::Key_T, Qt::Key_T} << "Three Minutes"
                                    << QStringList{"Two Minutes", "Three Minutes"};
    QTest::newRow("letter with no item") << QList<int>{Qt::Key_Z} << "" << QStringList{};
}

void TestScreenReader::closedListSaysEachChoice()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    QFETCH(QStringList, heard);

    DrillWindow drill;
    Announcements announcements(drill.form());
    QComboBox *list = drill.list("cboTimer");
    list->setFocus();
    for (int key : keys)
        QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->currentText(), chosen);
    QVERIFY(!list->view()->isVisible());
    QCOMPARE(announcements.heard, heard);
}

void TestScreenReader::checkPressedItselfSaysTheResultOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("announced");

    QTest::newRow("Enter in the answer box") << "enter" << QStringList{"Correct. 9 times 3"};
    // The focus goes to the button and back into the answer box, which says the news with it.
    QTest::newRow("the Check button clicked") << "click" << QStringList{};
    // The focus came back before the answer was typed, and said what was news then.
    QTest::newRow("Enter after coming back to the box") << "back" << QStringList{"Correct. 9 times 3"};
}

void TestScreenReader::checkPressedItselfSaysTheResultOnce()
{
    QFETCH(QString, how);
    QFETCH(QStringList, announced);

    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"), {7, 8});
    if (how == u"back") {
        drill.button("cmdExit")->setFocus();
        drill.answerBox()->setFocus();
        QCoreApplication::processEvents();
    }
    Announcements announcements(drill.form());
    drill.random.queueOperands({9, 3});
    typeText(drill.answerBox(), QStringLiteral("56"));
    if (how == u"click")
        QTest::mouseClick(drill.button("cmdCheck"), Qt::LeftButton);
    else
        pressKey(drill.form(), Qt::Key_Return);
    QCOMPARE(drill.text("lblCorrect"), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), drill.answerBox());
    QVERIFY(heardInAnswerBox(drill).startsWith(QStringLiteral("Correct. 9 times 3.")));
    QCOMPARE(announcements.heard, announced);
}

void TestScreenReader::clockSpokenAtItsMoments_data()
{
    QTest::addColumn<QString>("timeLimit");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("two minutes") << "Two Minutes"
                                 << QStringList{"1 minute left", "30 seconds left", "10 seconds left"};
    QTest::newRow("four minutes") << "Four Minutes"
                                  << QStringList{"3 minutes left", "2 minutes left", "1 minute left",
                                         "30 seconds left", "10 seconds left"};
}

void TestScreenReader::clockSpokenAtItsMoments()
{
    QFETCH(QString, timeLimit);
    QFETCH(QStringList, heard);

    DrillWindow drill;
    MessageBoxWatcher watcher;
    drill.start(QStringLiteral("Addition"), timeLimit, {3, 4});
    Announcements announcements(drill.form());
    const int seconds = 60 * (timeLimit == u"Two Minutes" ? 2 : 4);
    drill.tick(seconds - 1);
    QCOMPARE(announcements.heard, heard);
    QCOMPARE(watcher.texts(), QStringList());
}

void TestScreenReader::endOfRunSaysTheScore_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("heard");

    QTest::newRow("Stop") << "stop"
                          << "Stopped. Correct: 1. Wrong: 1. Percent correct: 50.";
    QTest::newRow("time-up") << "time"
                             << "Time is up. Correct: 1. Wrong: 1. Percent correct: 50.";
    // The hundredth answer is judged after its message is closed, and heard with the score.
    QTest::newRow("hundredth answer, right")
        << "hundredth right"
        << "Correct. All 100 problems done. Correct: 99. Wrong: 1. Percent correct: 99.";
    QTest::newRow("hundredth answer, wrong")
        << "hundredth wrong"
        << "Wrong. All 100 problems done. Correct: 98. Wrong: 2. Percent correct: 98.";
    QTest::newRow("hundredth answer empty")
        << "hundredth empty"
        << "All 100 problems done. Correct: 98. Wrong: 1. Percent correct: 99.";
}

void TestScreenReader::endOfRunSaysTheScore()
{
    QFETCH(QString, end);
    QFETCH(QString, heard);

    DrillWindow drill;
    MessageBoxWatcher watcher;
    // Every draw gives 6 once the script runs out: 6 times 6.
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Two Minutes"));
    drill.answer(QStringLiteral("36"));
    drill.answer(QStringLiteral("35"));
    if (end.startsWith(u"hundredth")) {
        for (int i = 0; i < 97; ++i)
            drill.answer(QStringLiteral("36"));
    }
    if (end == u"time")
        drill.tick(119);
    Announcements announcements(drill.form());
    if (end == u"stop")
        QTest::mouseClick(drill.button("cmdStop"), Qt::LeftButton);
    else if (end == u"time")
        drill.tick();
    else if (end == u"hundredth right")
        drill.answer(QStringLiteral("36"));
    else if (end == u"hundredth wrong")
        drill.answer(QStringLiteral("37"));
    else
        drill.answer(QString());
    // Once the window is active again after its message.
    QTRY_COMPARE(announcements.heard, QStringList{heard});
    QCOMPARE(heardInAnswerBox(drill), heard);
    QCOMPARE(watcher.texts().size(), end == u"stop" ? 0 : 1);
}

void TestScreenReader::whereAmISaysTimeAndScore()
{
    DrillWindow drill;
    drill.start(QStringLiteral("Multiplication"), QStringLiteral("Three Minutes"), {7, 8});
    drill.random.queueOperands({9, 3});
    drill.answer(QStringLiteral("56"));
    drill.random.queueOperands({4, 5});
    drill.answer(QStringLiteral("28"));
    drill.tick(66);
    // The description is read when asked for; changing it every second tells screen readers nothing,
    // and the answer box shows no tool tip.
    QCOMPARE(drill.answerBox()->accessibleDescription(), QString());
    QCOMPARE(heardInAnswerBox(drill),
        QStringLiteral(
            "Wrong. 4 times 5. 1 minute 54 seconds left. Correct: 1. Wrong: 1. Percent correct: 50."));
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), drill.answerBox()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(drill.answerBox(), &tip);
    QVERIFY(!QToolTip::isVisible());
}

void TestScreenReader::timesInWordsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("words");

    QTest::newRow("en 1:54") << "en" << 1 << 54 << "1 minute 54 seconds";
    QTest::newRow("en 2:01") << "en" << 2 << 1 << "2 minutes 1 second";
    QTest::newRow("en 0:30") << "en" << 0 << 30 << "30 seconds";
    QTest::newRow("de 1:54") << "de" << 1 << 54 << "eine Minute und 54 Sekunden";
    QTest::newRow("de 0:01") << "de" << 0 << 1 << "eine Sekunde";
    QTest::newRow("fr 1:54") << "fr" << 1 << 54 << "une minute et 54 secondes";
    QTest::newRow("es 3:00") << "es" << 3 << 0 << "3 minutos";
    QTest::newRow("es 1:21") << "es" << 1 << 21 << "un minuto y veintiún segundos";
    QTest::newRow("it 1:01") << "it" << 1 << 1 << "un minuto e un secondo";
    QTest::newRow("nl 5:10") << "nl" << 5 << 10 << "5 minuten en 10 seconden";
    QTest::newRow("pt_BR 2:30") << "pt_BR" << 2 << 30 << "2 minutos e 30 segundos";
    // Russian counts in three forms.
    QTest::newRow("ru 1:21") << "ru" << 1 << 21 << "одна минута двадцать одна секунда";
    QTest::newRow("ru 2:22") << "ru" << 2 << 22 << "две минуты двадцать две секунды";
    QTest::newRow("ru 5:25") << "ru" << 5 << 25 << "5 минут 25 секунд";
    QTest::newRow("ru 0:11") << "ru" << 0 << 11 << "11 секунд";
    // Swedish and Norwegian join the minutes and the seconds with "and"; "minutt" and "sekund" are
    // neuter in Norwegian, so one is "ett" in Bokmål and "eitt" in Nynorsk, whose plural is the singular.
    QTest::newRow("sv 1:54") << "sv" << 1 << 54 << "en minut och 54 sekunder";
    QTest::newRow("sv 2:01") << "sv" << 2 << 1 << "2 minuter och en sekund";
    QTest::newRow("sv 0:30") << "sv" << 0 << 30 << "30 sekunder";
    QTest::newRow("nb 1:54") << "nb" << 1 << 54 << "ett minutt og 54 sekunder";
    QTest::newRow("nb 2:01") << "nb" << 2 << 1 << "2 minutter og ett sekund";
    QTest::newRow("nb 0:30") << "nb" << 0 << 30 << "30 sekunder";
    QTest::newRow("nn 1:54") << "nn" << 1 << 54 << "eitt minutt og 54 sekund";
    QTest::newRow("nn 2:01") << "nn" << 2 << 1 << "2 minutt og eitt sekund";
    QTest::newRow("nn 3:00") << "nn" << 3 << 0 << "3 minutt";
    QTest::newRow("nn 0:30") << "nn" << 0 << 30 << "30 sekund";
    // Hindi says मिनट and सेकंड for every count.
    QTest::newRow("hi 1:54") << "hi" << 1 << 54 << "1 मिनट 54 सेकंड";
    QTest::newRow("hi 2:01") << "hi" << 2 << 1 << "2 मिनट 1 सेकंड";
    QTest::newRow("hi 0:30") << "hi" << 0 << 30 << "30 सेकंड";
    // Japanese in kana, which eSpeak NG reads; a minute is いっぷん, and the counts eSpeak NG reads with
    // the wrong counter sound or as し and しち are written out as a teacher says them.
    QTest::newRow("ja 1:54") << "ja" << 1 << 54 << "いっぷん ごじゅうよんびょう";
    QTest::newRow("ja 3:00") << "ja" << 3 << 0 << "さんぷん";
    QTest::newRow("ja 0:01") << "ja" << 0 << 1 << "1びょう";
    // Chinese writes no blank between the words and the digits; two minutes are 两分钟, not 二.
    QTest::newRow("zh_CN 1:54") << "zh_CN" << 1 << 54 << "1分钟54秒";
    QTest::newRow("zh_CN 2:01") << "zh_CN" << 2 << 1 << "两分钟1秒";
    QTest::newRow("zh_CN 0:30") << "zh_CN" << 0 << 30 << "30秒";
    // Arabic counts in six forms, and eSpeak NG gives the digits the wrong gender: the counts are written
    // out in the feminine of دقيقة and ثانية.
    QTest::newRow("ar 1:54") << "ar" << 1 << 54 << "دقيقة واحِدَة وَأَرْبَعٌ وَخَمْسونَ ثانية";
    QTest::newRow("ar 2:02") << "ar" << 2 << 2 << "دَقيقَتان وَثانِيَتانِ";
    QTest::newRow("ar 3:10") << "ar" << 3 << 10 << "ثَلاثُ دَقائِق وَعَشْرُ ثَوانٍ";
    QTest::newRow("ar 8:00") << "ar" << 8 << 0 << "ثَمانِي دَقائِق";
    QTest::newRow("ar 0:01") << "ar" << 0 << 1 << "ثانِيَة واحِدَة";
    QTest::newRow("ar 0:11") << "ar" << 0 << 11 << "إِحْدى عَشْرَةَ ثانية";
    // Hebrew: eSpeak NG says no digits, so every count is written out, with the points it reads.
    QTest::newRow("he 1:54") << "he" << 1 << 54 << "דַקָה אַחָת וחֲמִשִים וְאַרְבּעַ שְנִיוֹת";
    QTest::newRow("he 2:01") << "he" << 2 << 1 << "שְתֵי דַקוֹת ושְנִיָה אַחָת";
    QTest::newRow("he 0:30") << "he" << 0 << 30 << "שְלוֹשִים שְנִיוֹת";
    // Polish and Ukrainian count in three forms too; 12 to 14 take the form of 5, 22 to 24 that of 2.
    // eSpeak NG says the feminine two as the masculine, so it is written out.
    QTest::newRow("pl 1:22") << "pl" << 1 << 22 << "jedna minuta dwadzieścia dwie sekundy";
    QTest::newRow("pl 2:05") << "pl" << 2 << 5 << "dwie minuty 5 sekund";
    QTest::newRow("pl 5:21") << "pl" << 5 << 21 << "5 minut 21 sekund";
    QTest::newRow("pl 0:12") << "pl" << 0 << 12 << "12 sekund";
    QTest::newRow("pl 0:01") << "pl" << 0 << 1 << "jedna sekunda";
    QTest::newRow("uk 1:21") << "uk" << 1 << 21 << "одна хвилина двадцять одна секунда";
    QTest::newRow("uk 2:22") << "uk" << 2 << 22 << "дві хвилини двадцять дві секунди";
    QTest::newRow("uk 5:25") << "uk" << 5 << 25 << "5 хвилин 25 секунд";
    QTest::newRow("uk 0:14") << "uk" << 0 << 14 << "14 секунд";
    QTest::newRow("uk 0:01") << "uk" << 0 << 1 << "одна секунда";
    // Turkish and Indonesian keep the noun's one form after every number.
    QTest::newRow("tr 1:54") << "tr" << 1 << 54 << "1 dakika 54 saniye";
    QTest::newRow("tr 0:30") << "tr" << 0 << 30 << "30 saniye";
    QTest::newRow("id 2:01") << "id" << 2 << 1 << "2 menit 1 detik";
    QTest::newRow("id 0:30") << "id" << 0 << 30 << "30 detik";
}

void TestScreenReader::timesInWordsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, words);

    const SpeakingIn speaking(language);
    QCOMPARE(DrillSpeech::timeInWords(minutes, seconds), words);
}

void TestScreenReader::informationWindowNamedAndRead()
{
    Form2 information;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&information);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("About Vivaruv"));
    QCOMPARE(information.windowTitle(), QStringLiteral("Form2"));
    // Its text is read as it opens, before the focus on Back.
    const QString description = window->text(QAccessible::Description);
    for (const char *label : {"Label2", "Label3", "Label4"}) {
        const QString text = information.findChild<QLabel *>(QString::fromLatin1(label))->text();
        QVERIFY2(description.contains(text), label);
    }
}

void TestScreenReader::wordsWrittenAsHeard_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said"); // "-": nothing in the table

    const QString arabic = QStringLiteral("3=ثلاث دقائق|4=أربع دقائق|10=عشر دقائق");
    QTest::newRow("a count in the table") << arabic << "4" << QStringLiteral("أربع دقائق");
    QTest::newRow("the last pair") << arabic << "10" << QStringLiteral("عشر دقائق");
    QTest::newRow("a count the engine says right") << arabic << "2" << "-";
    QTest::newRow("not a prefix") << arabic << "1" << "-";
    QTest::newRow("blanks around") << QStringLiteral(" 開始 = かいし | 停止=ちゅうし ") << QStringLiteral("開始")
                                   << QStringLiteral("かいし");
    QTest::newRow("a language with nothing to mend") << "-" << "3" << "-";
    QTest::newRow("English, untranslated") << "SPOKEN_MINUTES" << "3" << "-";
}

// Where the speech engine says a count or a word wrongly, the translation's table says how it must be
// heard.
void TestScreenReader::wordsWrittenAsHeard()
{
    QFETCH(QString, table);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    QCOMPARE(saidAs(table, shown).value_or(QStringLiteral("-")), said);
}

void TestScreenReader::numbersInWordsWhereTheEngineSaysNoDigits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("digitsHeard");
    QTest::newRow("English") << "en" << true;
    QTest::newRow("German") << "de" << true;
    // eSpeak NG's Hebrew voice says nothing for a digit.
    QTest::newRow("Hebrew") << "he" << false;
}

// A problem, its result and the score, as heard: in words where the speech engine says no digits.
void TestScreenReader::numbersInWordsWhereTheEngineSaysNoDigits()
{
    QFETCH(QString, language);
    QFETCH(bool, digitsHeard);
    {
        const SpeakingIn speaking(language);
        DrillWindow drill;
        Announcements announcements(drill.form());
        drill.list("cboProblem")->setCurrentIndex(0);
        drill.list("cboTimer")->setCurrentIndex(0);
        drill.start(QString(), QString(), {7, 8, 12, 9});
        const QString problem = interfaceOf(drill, "lblNum1")->text(QAccessible::Name);
        drill.answer(QStringLiteral("1"));
        QTest::keyClick(drill.form(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(announcements.heard.size() >= 2);
        static const QRegularExpression digit(QStringLiteral("[0-9]"));
        for (const QString &heard : QStringList{problem} + announcements.heard)
            QVERIFY2(heard.contains(digit) == digitsHeard, qPrintable(heard));
    }
    QCOMPARE(withNumbersAsHeard(QStringLiteral("7 times 8 is 56")), QStringLiteral("7 times 8 is 56"));
}

// eSpeak NG says 100 "いちひゃく" and 7 "しち" in Japanese: numbers standing alone are written in kana.
void TestScreenReader::numbersInKanaInJapanese()
{
    const SpeakingIn speaking(QStringLiteral("ja"));
    QCOMPARE(withNumbersAsHeard(QStringLiteral("7 かける 8 は 56、100 ぶんの 4、144")),
        QStringLiteral("なな かける はち は ごじゅうろく、ひゃく ぶんの よん、ひゃくよんじゅうよん"));
}

// German's speech engine reads "Malaufgaben" wrongly: the closed list's chosen item and the opened
// list's item are both said "Mal-Aufgaben".
void TestScreenReader::openedListSaysItsItemsAsTheClosedOne()
{
    const SpeakingIn speaking(QStringLiteral("de"));
    {
        DrillWindow drill;
        QComboBox *problems = drill.list("cboProblem");
        const int row = problems->findText(QStringLiteral("Malaufgaben"));
        QVERIFY(row >= 0);
        problems->setCurrentIndex(row);
        QCOMPARE(interfaceOf(drill, "cboProblem")->text(QAccessible::Value), QStringLiteral("Mal-Aufgaben"));
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(problems->view())->child(row);
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Mal-Aufgaben"));
    }
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
