// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window for teachers and parents, used with the keyboard alone: what it shows, what it
// writes, and the values it refuses before writing them; and its progress page, of the class and of
// each learner, from a folder of kept answers.
#include "drilltestkit.h"
#include "progress/answerrecord.h"
#include "progress/progresspage.h"
#include "progress/records.h"
#include "teacher/settingswindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Each test gets a fresh temporary folder from init and at most one window in m_window, which
// cleanup destroys.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before each test function, and cleanup after each one.
    void init();
    void cleanup();

    void showsTheSettingsInEffect();
    void keyboardAloneSetsAClassOnTheSevens();
    void refusesABadValue_data();
    void refusesABadValue();
    void cancelWritesNothing();
    void everyControlIsNamedForScreenReaders();
    void progressOfTheClassAndOfEachLearner();

private:
    // Presses Tab until the control has the focus; false when the cycle comes round without it.
    bool tabTo(QWidget *control);
    // Held by pointer so that init can give each test a new, empty folder; replacing it destroys
    // the old folder.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Paths only: neither file nor its folders exist until a test or the window writes them.
    QString m_userFile;
    QString m_machineFile;
    // Reset in cleanup, so a window never outlives the test that made it.
    std::unique_ptr<SettingsWindow> m_window;
};

namespace {

template <class Control> Control *find(QWidget *window, const QString &name)
{
    // Finds the child by both type and object name.
    auto *control = window->findChild<Control *>(name);
    // A missing control stops the run at once with its name, so a renamed control fails loudly
    // before any pointer is used.
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

QString typeName(ProblemType type)
{
    // Control names end in the problem type's integer value, e.g. "chkFacts" followed by that
    // number.
    return QString::number(int(type));
}

} // namespace

void TestSettingsWindow::init()
{
    // A new folder for every test, so no user file is left over from the test before.
    m_folder = std::make_unique<QTemporaryDir>();
    m_userFile = m_folder->filePath(QStringLiteral("home/vivaruv/vivaruv.conf"));
    m_machineFile = m_folder->filePath(QStringLiteral("etc/vivaruv/vivaruv.conf"));
}

void TestSettingsWindow::cleanup()
{
    m_window.reset();
}

bool TestSettingsWindow::tabTo(QWidget *control)
{
    // 40 presses bound one round of the window's controls; a control not reached by then counts as
    // unreachable.
    for (int i = 0; i < 40; ++i) {
        // Checked before each press, so a control that already has the focus gets no Tab.
        if (QApplication::focusWidget() == control)
            return true;
        pressKey(m_window.get(), Qt::Key_Tab);
    }
    return false;
}

void TestSettingsWindow::showsTheSettingsInEffect()
{
    TeacherSettings settings;
    // The first numbers 1,2,3 must show folded into "1-3", as three in a row are written as a
    // range.
    settings.factsOf(ProblemType::Division) = FactLists{{1, 2, 3}, {7}};
    settings.problems = 30;
    settings.reviewMisses = true;
    m_window = std::make_unique<SettingsWindow>(settings, m_userFile, QStringList{m_machineFile});
    const QString division = typeName(ProblemType::Division);
    QVERIFY(find<QCheckBox>(m_window.get(), QStringLiteral("chkFacts") + division)->isChecked());
    QCOMPARE(find<QLineEdit>(m_window.get(), QStringLiteral("txtFirst") + division)->text(),
        QStringLiteral("1-3"));
    QCOMPARE(
        find<QLineEdit>(m_window.get(), QStringLiteral("txtSecond") + division)->text(), QStringLiteral("7"));
    const QString addition = typeName(ProblemType::Addition);
    QVERIFY(!find<QCheckBox>(m_window.get(), QStringLiteral("chkFacts") + addition)->isChecked());
    // A type with no facts shows its checkbox clear and its fields disabled.
    QVERIFY(!find<QLineEdit>(m_window.get(), QStringLiteral("txtFirst") + addition)->isEnabled());
    // With problems set, optProblems is the chosen option rather than optClock.
    QVERIFY(find<QRadioButton>(m_window.get(), QStringLiteral("optProblems"))->isChecked());
    QCOMPARE(find<QSpinBox>(m_window.get(), QStringLiteral("spnProblems"))->value(), 30);
    QVERIFY(find<QCheckBox>(m_window.get(), QStringLiteral("chkReviewMisses"))->isChecked());
    QVERIFY(!find<QCheckBox>(m_window.get(), QStringLiteral("chkShowRightAnswer"))->isChecked());
    // shownSettings reads the settings back from the controls, and merely showing them must not
    // change them.
    QVERIFY(m_window->shownSettings() == settings);
}

// The example, set from the default settings with Tab, Space, the arrow keys and typing, and
// saved with Enter; a machine's setting that the window leaves as it is stays out of the user's file.
void TestSettingsWindow::keyboardAloneSetsAClassOnTheSevens()
{
    // The machine's file sets ReviewMisses, which the window must keep without writing it to the
    // user's file.
    QDir().mkpath(QFileInfo(m_machineFile).path());
    QFile machine(m_machineFile);
    QVERIFY(machine.open(QIODevice::WriteOnly));
    machine.write("[Run]\nReviewMisses=true\n");
    machine.close();
    m_window = std::make_unique<SettingsWindow>(
        readTeacherSettings({m_machineFile}).settings, m_userFile, QStringList{m_machineFile});
    m_window->show();
    // Key presses reach the focus widget only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    const QString multiplication = typeName(ProblemType::Multiplication);
    const QString division = typeName(ProblemType::Division);
    QVERIFY(tabTo(find<QCheckBox>(m_window.get(), QStringLiteral("chkFacts") + multiplication)));
    // Space ticks the checkbox, which enables that type's fields for the following Tabs.
    pressKey(m_window.get(), Qt::Key_Space);
    QVERIFY(tabTo(find<QLineEdit>(m_window.get(), QStringLiteral("txtFirst") + multiplication)));
    // Ctrl+A selects the field's text so that typing 7 replaces it. The second field keeps the
    // 1-10 the window fills in, as the written "7 1-10" shows.
    pressKey(m_window.get(), Qt::Key_A, Qt::ControlModifier);
    typeText(QApplication::focusWidget(), QStringLiteral("7"));
    QVERIFY(tabTo(find<QCheckBox>(m_window.get(), QStringLiteral("chkFacts") + division)));
    pressKey(m_window.get(), Qt::Key_Space);
    // For division the second numbers are set to 7 and the first keep 1-10, giving "1-10 7".
    QVERIFY(tabTo(find<QLineEdit>(m_window.get(), QStringLiteral("txtSecond") + division)));
    pressKey(m_window.get(), Qt::Key_A, Qt::ControlModifier);
    typeText(QApplication::focusWidget(), QStringLiteral("7"));
    QVERIFY(tabTo(find<QRadioButton>(m_window.get(), QStringLiteral("optClock"))));
    // Down moves the selection among the radio buttons from optClock to optProblems.
    pressKey(m_window.get(), Qt::Key_Down);
    QVERIFY(find<QRadioButton>(m_window.get(), QStringLiteral("optProblems"))->isChecked());
    QVERIFY(tabTo(find<QSpinBox>(m_window.get(), QStringLiteral("spnProblems"))));
    // 20 is the count the spin box starts at; it is never typed.
    QCOMPARE(find<QSpinBox>(m_window.get(), QStringLiteral("spnProblems"))->value(), 20);
    QVERIFY(tabTo(find<QCheckBox>(m_window.get(), QStringLiteral("chkShowRightAnswer"))));
    pressKey(m_window.get(), Qt::Key_Space);
    // Return accepts the dialog, which writes the user's file.
    pressKey(m_window.get(), Qt::Key_Return);

    QTRY_VERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Accepted));
    QSettings written(m_userFile, QSettings::IniFormat);
    // ReviewMisses is absent because it equals the machine's value. Problems is written because
    // the machine's file does not set it.
    QCOMPARE(written.allKeys(),
        (QStringList{"Facts/Division", "Facts/Multiplication", "Run/Problems", "Run/ShowRightAnswer"}));
    QCOMPARE(written.value("Facts/Multiplication").toString(), QStringLiteral("7 1-10"));
    QCOMPARE(written.value("Facts/Division").toString(), QStringLiteral("1-10 7"));
    QCOMPARE(written.value("Run/Problems").toString(), QStringLiteral("20"));
    QCOMPARE(written.value("Run/ShowRightAnswer").toString(), QStringLiteral("true"));
    // Read as on the next start, machine's file then user's, the result must match what the window
    // showed.
    const TeacherSettings read = readTeacherSettings({m_machineFile, m_userFile}).settings;
    QVERIFY(read.reviewMisses);
    QVERIFY(read == m_window->shownSettings());
}

void TestSettingsWindow::refusesABadValue_data()
{
    QTest::addColumn<ProblemType>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    // Each message names the type and the field's label, and the labels depend on the type:
    // Division's first field is Answers and its second is Divisors, Subtraction's first is
    // Answers.
    QTest::newRow("beyond 12") << ProblemType::Multiplication << "txtSecond"
                               << "1-13"
                               << "Multiplication, Second numbers: 13 is not a number from 0 to 12.";
    QTest::newRow("not a list")
        << ProblemType::Addition << "txtFirst"
        << "1 to 5"
        << "Addition, First numbers: \"1 to 5\" is not a list of numbers and ranges such as "
           "\"2,5,10\" or \"1-10\".";
    QTest::newRow("backwards") << ProblemType::Subtraction << "txtFirst"
                               << "10-1"
                               << "Subtraction, Answers: the range 10-1 runs backwards.";
    // 0 is within the bounds, but it is refused as a divisor.
    QTest::newRow("dividing by 0") << ProblemType::Division << "txtSecond"
                                   << "0-2"
                                   << "Division, Divisors: a divisor of 0 is not allowed.";
    // A field of blanks alone counts as having no numbers written.
    QTest::newRow("empty") << ProblemType::Division << "txtFirst"
                           << " "
                           << "Division, Answers: no numbers are written.";
}

// Lets ProblemType be used as a QTest data column.
Q_DECLARE_METATYPE(ProblemType)

// A bad value is refused with a message that says which and why, the focus goes to it, and nothing is
// written.
void TestSettingsWindow::refusesABadValue()
{
    QFETCH(ProblemType, type);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);

    TeacherSettings settings;
    // One fact in each list, so both of the type's fields are enabled and start with a good value.
    settings.factsOf(type) = FactLists{{1}, {1}};
    m_window = std::make_unique<SettingsWindow>(settings, m_userFile, QStringList{m_machineFile});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *edit = find<QLineEdit>(m_window.get(), field + typeName(type));
    // The text is set directly, since only the refusal on Return is under test.
    edit->setText(value);
    MessageBoxWatcher watcher;
    pressKey(m_window.get(), Qt::Key_Return);
    // Exactly one message, matching the expected text word for word.
    QCOMPARE(watcher.texts(), QStringList{message});
    QVERIFY(m_window->isVisible());
    // The window's focus, which the keys reach once the window is active again.
    QCOMPARE(m_window->focusWidget(), edit);
    // The refused save leaves no user file behind.
    QVERIFY(!QFile::exists(m_userFile));
}

void TestSettingsWindow::cancelWritesNothing()
{
    m_window = std::make_unique<SettingsWindow>(TeacherSettings(), m_userFile, QStringList{m_machineFile});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Space changes whichever control has the first focus, giving Escape a change to throw away.
    pressKey(m_window.get(), Qt::Key_Space);
    pressKey(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(!QFile::exists(m_userFile));
    // Not even the user's folder is made.
    QVERIFY(!QFile::exists(QFileInfo(m_userFile).path()));
}

// A control a screen reader lands on says what it is: fields name their problem type as well.
void TestSettingsWindow::everyControlIsNamedForScreenReaders()
{
    m_window = std::make_unique<SettingsWindow>(TeacherSettings(), m_userFile, QStringList{m_machineFile});
    for (QWidget *control : m_window->findChildren<QWidget *>()) {
        // Controls that take no focus, and labels, are skipped.
        if (control->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel *>(control))
            continue;
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
        // Controls with no accessible interface, tab bars and plain client areas are also left out
        // of the check.
        if (!interface || interface->role() == QAccessible::PageTabList
            || interface->role() == QAccessible::Client)
            continue;
        // On failure the object name is printed, to show which control has no name.
        QVERIFY2(!interface->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    // Field names include the type, since several types share labels such as Answers.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(
            find<QLineEdit>(m_window.get(), QStringLiteral("txtFirst") + typeName(ProblemType::Division)))
            ->text(QAccessible::Name),
        QStringLiteral("Division: Answers"));
}

namespace {

// Kept answers of multiplication by the seven, one run a learner: [fact's second number, right, tenths
// of a second].
void keepAnswers(const QString &folder, const QString &learner, const QList<std::tuple<int, bool, int>> &answers)
{
    // A file starts with the records header line, followed by one answer line per answer.
    QByteArray contents = QByteArray(Records::FileHeader) + '\n';
    for (const auto &[second, right, tenths] : answers) {
        AnswerRecord record;
        record.learner = learner;
        record.runStarted = QDateTime(QDate(2026, 12, 13), QTime(9, 41), Qt::OffsetFromUTC, 3600);
        record.type = ProblemType::Multiplication;
        record.minutes = 2;
        record.number1 = 7;
        record.number2 = second;
        // A wrong answer is recorded as one more than the product.
        record.expected = 7 * second;
        record.answer = QString::number(right ? record.expected : record.expected + 1);
        record.correct = right;
        record.tenths = tenths;
        contents += answerLine(record) + '\n';
    }
    // One file for each learner, named by Records::fileName from the learner and "pc-1".
    QFile file(QDir(folder).filePath(Records::fileName(learner, QStringLiteral("pc-1"))));
    // QVERIFY in this void helper returns from the helper only; the test goes on but is marked
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
}

// The texts of the grid's row of the seven, as a screen reader reads its cells.
QStringList rowOfTheSeven(const ProgressPage &page)
{
    const auto *grid = page.findChild<QTableView *>(QStringLiteral("factGrid"));
    const QAbstractItemModel *model = grid->model();
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Keeps only the row whose vertical header is 7.
        if (model->headerData(row, Qt::Vertical).toString() != u"7")
            continue;
        // Each cell becomes its display text, a blank, then its accessible text, so one string
        // holds both the mark and the words.
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data(Qt::DisplayRole).toString() + u' '
                    + model->index(row, column).data(Qt::AccessibleTextRole).toString();
    }
    return cells;
}

} // namespace

// The class's grid counts each fact's learners, and its legend says what the numbers count; a learner
// chosen with the keyboard has a grid, a chart and a table of their own; and the folder read again, as
// on the next start, shows the same.
void TestSettingsWindow::progressOfTheClassAndOfEachLearner()
{
    const QString folder = m_folder->filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(folder));
    // Ada answers 7×8 right three times, in 15, 12 and 14 tenths, and 7×9 wrong once. Ben answers
    // both right, in 60 and 50 tenths.
    keepAnswers(folder, QStringLiteral("Ada"), {{8, true, 15}, {8, true, 12}, {8, true, 14}, {9, false, 30}});
    keepAnswers(folder, QStringLiteral("Ben"), {{8, true, 60}, {9, true, 50}});
    ProgressPage page;
    page.load(folder, 3);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QStringList classRow = rowOfTheSeven(page);
    // Ten columns; element c is 7 times c+1, so element 7 is 7 times 8 and element 8 is 7 times 9.
    QCOMPARE(classRow.size(), 10);
    // Known by heart by 1 of the 2 who practised it: Ada, with three right answers. Ben's single
    // right answer at 60 tenths does not count.
    QVERIFY2(classRow[7].contains(u"7 times 8: known by heart by 1, missed last time by 0, of 2 who practised it"),
        qPrintable(classRow[7]));
    // Either mark is accepted before the count of 1.
    QVERIFY2(classRow[7].startsWith(u"★1 ") || classRow[7].startsWith(u"✓1 "), qPrintable(classRow[7]));
    // Missed last time by 1: Ada's wrong 7×9. Ben's right answer does not count as a miss.
    QVERIFY2(classRow[8].contains(u"missed last time by 1, of 2"), qPrintable(classRow[8]));
    // The fact in words for a screen reader, as the grid shows it in its tool tip.
    const QAbstractItemModel *grid = page.findChild<QTableView *>(QStringLiteral("factGrid"))->model();
    // The tool tip writes the fact with the × sign, where the accessible text says "times".
    QVERIFY(grid->index(6, 7).data(Qt::ToolTipRole).toString().startsWith(u"7 × 8: known by heart by 1"));
    // The legend is found as the label whose text starts with ★.
    const auto legendText = [&page] {
        for (const QLabel *label : page.findChildren<QLabel *>())
            if (label->text().startsWith(u"★"))
                return label->text();
        return QString();
    };
    // On the class view, the legend explains the number shown in each cell.
    QVERIFY2(legendText().endsWith(u"the number: learners who know it by heart"), qPrintable(legendText()));
    const auto *table = page.findChild<QTableView *>(QStringLiteral("tblClass"));
    QVERIFY(table->isVisible());
    // One row for each learner, Ada first.
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("Ada"));
    // Ada: 4 answers, 3 right, 75 percent, 1 fact known by heart.
    QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("4"));
    QCOMPARE(table->model()->index(0, 3).data().toString(), QStringLiteral("75"));
    QCOMPARE(table->model()->index(0, 5).data().toString(), QStringLiteral("1"));

    auto *learners = page.findChild<QComboBox *>(QStringLiteral("cboLearner"));
    learners->setFocus();
    // Down on the focused combo box moves the choice to the first learner, Ada.
    QTest::keyClick(learners, Qt::Key_Down);
    QCOMPARE(learners->currentText(), QStringLiteral("Ada"));
    const QStringList adaRow = rowOfTheSeven(page);
    QVERIFY2(adaRow[7].startsWith(u"★ 7 times 8: known by heart"), qPrintable(adaRow[7]));
    QVERIFY2(adaRow[8].startsWith(u"✗ 7 times 9: missed last time"), qPrintable(adaRow[8]));
    // A fact not yet practised has no mark, so its text starts with the blank that rowOfTheSeven
    // adds.
    QVERIFY2(adaRow[0].startsWith(u" 7 times 1: not practised yet"), qPrintable(adaRow[0]));
    // A single learner's legend has no count to explain.
    QVERIFY(!legendText().contains(u"the number"));
    // The class table hides and the runs table shows, with one row for Ada's one run.
    QVERIFY(!table->isVisible());
    QVERIFY(page.findChild<QTableView *>(QStringLiteral("tblRuns"))->isVisible());
    QCOMPARE(page.findChild<QTableView *>(QStringLiteral("tblRuns"))->model()->rowCount(), 1);

    // A new page from the same folder, as on the next start, must show the class row unchanged.
    ProgressPage again;
    again.load(folder, 3);
    QCOMPARE(rowOfTheSeven(again), classRow);
}

// QTEST_MAIN makes a full QApplication, which the windows shown here need.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
