// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window for teachers and parents, used with the keyboard alone: what it shows, what it
// writes, and the values it refuses before writing them.
#include "drilltestkit.h"
#include "teacher/settingswindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsTheSettingsInEffect();
    void keyboardAloneSetsAClassOnTheSevens();
    void refusesABadValue_data();
    void refusesABadValue();
    void cancelWritesNothing();
    void everyControlIsNamedForScreenReaders();

private:
    // Presses Tab until the control has the focus; false when the cycle comes round without it.
    bool tabTo(QWidget *control);
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_userFile;
    QString m_machineFile;
    std::unique_ptr<SettingsWindow> m_window;
};

namespace {

template <class Control> Control *find(QWidget *window, const QString &name)
{
    auto *control = window->findChild<Control *>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

QString typeName(ProblemType type)
{
    return QString::number(int(type));
}

} // namespace

void TestSettingsWindow::init()
{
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
    for (int i = 0; i < 40; ++i) {
        if (QApplication::focusWidget() == control)
            return true;
        pressKey(m_window.get(), Qt::Key_Tab);
    }
    return false;
}

void TestSettingsWindow::showsTheSettingsInEffect()
{
    TeacherSettings settings;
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
    QVERIFY(!find<QLineEdit>(m_window.get(), QStringLiteral("txtFirst") + addition)->isEnabled());
    QVERIFY(find<QRadioButton>(m_window.get(), QStringLiteral("optProblems"))->isChecked());
    QCOMPARE(find<QSpinBox>(m_window.get(), QStringLiteral("spnProblems"))->value(), 30);
    QVERIFY(find<QCheckBox>(m_window.get(), QStringLiteral("chkReviewMisses"))->isChecked());
    QVERIFY(!find<QCheckBox>(m_window.get(), QStringLiteral("chkShowRightAnswer"))->isChecked());
    QVERIFY(m_window->shownSettings() == settings);
}

// The example, set from the default settings with Tab, Space, the arrow keys and typing, and
// saved with Enter; a machine's setting that the window leaves as it is stays out of the user's file.
void TestSettingsWindow::keyboardAloneSetsAClassOnTheSevens()
{
    QDir().mkpath(QFileInfo(m_machineFile).path());
    QFile machine(m_machineFile);
    QVERIFY(machine.open(QIODevice::WriteOnly));
    machine.write("[Run]\nReviewMisses=true\n");
    machine.close();
    m_window = std::make_unique<SettingsWindow>(
        readTeacherSettings({m_machineFile}).settings, m_userFile, QStringList{m_machineFile});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    const QString multiplication = typeName(ProblemType::Multiplication);
    const QString division = typeName(ProblemType::Division);
    QVERIFY(tabTo(find<QCheckBox>(m_window.get(), QStringLiteral("chkFacts") + multiplication)));
    pressKey(m_window.get(), Qt::Key_Space);
    QVERIFY(tabTo(find<QLineEdit>(m_window.get(), QStringLiteral("txtFirst") + multiplication)));
    pressKey(m_window.get(), Qt::Key_A, Qt::ControlModifier);
    typeText(QApplication::focusWidget(), QStringLiteral("7"));
    QVERIFY(tabTo(find<QCheckBox>(m_window.get(), QStringLiteral("chkFacts") + division)));
    pressKey(m_window.get(), Qt::Key_Space);
    QVERIFY(tabTo(find<QLineEdit>(m_window.get(), QStringLiteral("txtSecond") + division)));
    pressKey(m_window.get(), Qt::Key_A, Qt::ControlModifier);
    typeText(QApplication::focusWidget(), QStringLiteral("7"));
    QVERIFY(tabTo(find<QRadioButton>(m_window.get(), QStringLiteral("optClock"))));
    pressKey(m_window.get(), Qt::Key_Down);
    QVERIFY(find<QRadioButton>(m_window.get(), QStringLiteral("optProblems"))->isChecked());
    QVERIFY(tabTo(find<QSpinBox>(m_window.get(), QStringLiteral("spnProblems"))));
    QCOMPARE(find<QSpinBox>(m_window.get(), QStringLiteral("spnProblems"))->value(), 20);
    QVERIFY(tabTo(find<QCheckBox>(m_window.get(), QStringLiteral("chkShowRightAnswer"))));
    pressKey(m_window.get(), Qt::Key_Space);
    pressKey(m_window.get(), Qt::Key_Return);

    QTRY_VERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Accepted));
    QSettings written(m_userFile, QSettings::IniFormat);
    QCOMPARE(written.allKeys(),
        (QStringList{"Facts/Division", "Facts/Multiplication", "Run/Problems", "Run/ShowRightAnswer"}));
    QCOMPARE(written.value("Facts/Multiplication").toString(), QStringLiteral("7 1-10"));
    QCOMPARE(written.value("Facts/Division").toString(), QStringLiteral("1-10 7"));
    QCOMPARE(written.value("Run/Problems").toString(), QStringLiteral("20"));
    QCOMPARE(written.value("Run/ShowRightAnswer").toString(), QStringLiteral("true"));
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
    QTest::newRow("dividing by 0") << ProblemType::Division << "txtSecond"
                                   << "0-2"
                                   << "Division, Divisors: a divisor of 0 is not allowed.";
    QTest::newRow("empty") << ProblemType::Division << "txtFirst"
                           << " "
                           << "Division, Answers: no numbers are written.";
}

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
    settings.factsOf(type) = FactLists{{1}, {1}};
    m_window = std::make_unique<SettingsWindow>(settings, m_userFile, QStringList{m_machineFile});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *edit = find<QLineEdit>(m_window.get(), field + typeName(type));
    edit->setText(value);
    MessageBoxWatcher watcher;
    pressKey(m_window.get(), Qt::Key_Return);
    QCOMPARE(watcher.texts(), QStringList{message});
    QVERIFY(m_window->isVisible());
    // The window's focus, which the keys reach once the window is active again.
    QCOMPARE(m_window->focusWidget(), edit);
    QVERIFY(!QFile::exists(m_userFile));
}

void TestSettingsWindow::cancelWritesNothing()
{
    m_window = std::make_unique<SettingsWindow>(TeacherSettings(), m_userFile, QStringList{m_machineFile});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    pressKey(m_window.get(), Qt::Key_Space);
    pressKey(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(!QFile::exists(m_userFile));
    QVERIFY(!QFile::exists(QFileInfo(m_userFile).path()));
}

// A control a screen reader lands on says what it is: fields name their problem type as well.
void TestSettingsWindow::everyControlIsNamedForScreenReaders()
{
    m_window = std::make_unique<SettingsWindow>(TeacherSettings(), m_userFile, QStringList{m_machineFile});
    for (QWidget *control : m_window->findChildren<QWidget *>()) {
        if (control->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel *>(control))
            continue;
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
        if (!interface || interface->role() == QAccessible::PageTabList
            || interface->role() == QAccessible::Client)
            continue;
        QVERIFY2(!interface->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(
        QAccessible::queryAccessibleInterface(
            find<QLineEdit>(m_window.get(), QStringLiteral("txtFirst") + typeName(ProblemType::Division)))
            ->text(QAccessible::Name),
        QStringLiteral("Division: Answers"));
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
