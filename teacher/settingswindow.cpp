// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingswindow.h"

#include "common/message.h"
#include "common/numberlist.h"
#include "common/problemtext.h"
#include "common/programicon.h"
#include "progress/progresspage.h"
#include "progress/records.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The problem types in the order schools teach them, as the window lists them.
constexpr ProblemType SchoolOrder[]
    = {ProblemType::Addition, ProblemType::Subtraction, ProblemType::Multiplication, ProblemType::Division};

// A run without a clock that the window offers first.
constexpr int SuggestedProblems = 20;

struct FactCaptions
{
    QString type, first, second;
};

FactCaptions factCaptions(ProblemType type)
{
    switch (type) {
    case ProblemType::Addition:
        return {SettingsWindow::tr("Addition"),
            //: The first of the two numbers an addition or a multiplication fact is made of.
            SettingsWindow::tr("First numbers"),
            //: The second of the two numbers an addition or a multiplication fact is made of.
            SettingsWindow::tr("Second numbers")};
    case ProblemType::Subtraction:
        return {SettingsWindow::tr("Subtraction"),
            //: The answers of the subtraction facts: 1-10 and "3" taken away give 4 − 3 … 13 − 3.
            SettingsWindow::tr("Answers"),
            //: The number taken away in each subtraction fact.
            SettingsWindow::tr("Numbers taken away")};
    case ProblemType::Multiplication:
        return {SettingsWindow::tr("Multiplication"), SettingsWindow::tr("First numbers"),
            SettingsWindow::tr("Second numbers")};
    case ProblemType::Division:
        return {SettingsWindow::tr("Division"),
            //: The answers of the division facts: 1-10 divided by "7" give 7 ÷ 7 … 70 ÷ 7.
            SettingsWindow::tr("Answers"),
            //: The number divided by in each division fact.
            SettingsWindow::tr("Divisors")};
    }
    return {};
}

} // namespace

SettingsWindow::SettingsWindow(
    const TeacherSettings &settings, const QString &file, const QStringList &machineFiles, QWidget *parent)
    : QDialog(parent)
    , m_file(file)
    , m_machineFiles(machineFiles)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("SettingsWindow"));
    //: The settings window's title.
    setWindowTitle(tr("Vivaruv: settings for teachers and parents"));
    setWindowIcon(programIcon());

    tabs = new QTabWidget(this);
    //: The tab of the settings for practice: the facts and the runs.
    tabs->addTab(practicePage(), tr("Practice"));
    //: The tab of the settings for keeping each learner's answers.
    tabs->addTab(recordsPage(), tr("Records"));
    progress = new ProgressPage;
    //: The tab that shows the kept answers: the grid of facts, the chart of runs, the class.
    tabs->addTab(progress, tr("Progress"));
    // The answers are read when the teacher looks at them, from the folder the window shows.
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        if (tabs->currentWidget() == progress) {
            const TeacherSettings shown = shownSettings();
            progress->load(Records::folder(shown.recordsFolder), shown.fastSeconds);
        }
    });
    buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    //: The settings window's button that writes the settings and closes the window.
    buttons->button(QDialogButtonBox::Save)->setText(tr("Save"));
    //: The settings window's button that closes it without writing anything.
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    showSettings(settings);
    // Room for the grid of facts beside the chart of runs, within the screen.
    const QSize room = QSize(fontMetrics().horizontalAdvance(u'x') * 130, fontMetrics().height() * 40);
    const QSize screen = this->screen() ? this->screen()->availableSize() * 9 / 10 : room;
    resize(sizeHint().expandedTo(room).boundedTo(screen));
    factRows[std::size_t(ProblemType::Addition)].chosen->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsWindow::reject);
}

QWidget *SettingsWindow::practicePage()
{
    auto *page = new QWidget;

    //: The group of the settings that choose the facts a learner practises.
    auto *facts = new QGroupBox(tr("Facts to practise"), page);
    //: How the facts are chosen, above the four problem types.
    auto *factsHelp
        = new QLabel(tr("Choose the numbers of the facts for a problem type. A type not chosen keeps "
                        "its problems of the numbers 1 to 10. Write numbers from 0 to 12 and ranges, "
                        "such as 7, or 2,5,10, or 1-10."),
            facts);
    factsHelp->setWordWrap(true);
    auto *grid = new QGridLayout;
    int row = 0;
    for (const ProblemType type : SchoolOrder) {
        const FactCaptions captions = factCaptions(type);
        FactRow &controls = factRows[std::size_t(type)];
        controls.chosen = new QCheckBox(captions.type, facts);
        controls.firstCaption = new QLabel(captions.first, facts);
        controls.first = new QLineEdit(facts);
        controls.secondCaption = new QLabel(captions.second, facts);
        controls.second = new QLineEdit(facts);
        controls.firstCaption->setBuddy(controls.first);
        controls.secondCaption->setBuddy(controls.second);
        //: A screen reader's name for a field of the facts: the problem type and the field's caption,
        //: "Multiplication: First numbers".
        controls.first->setAccessibleName(tr("%1: %2").arg(captions.type, captions.first));
        controls.second->setAccessibleName(tr("%1: %2").arg(captions.type, captions.second));
        const QString name = QString::number(int(type));
        controls.chosen->setObjectName(QStringLiteral("chkFacts") + name);
        controls.first->setObjectName(QStringLiteral("txtFirst") + name);
        controls.second->setObjectName(QStringLiteral("txtSecond") + name);
        grid->addWidget(controls.chosen, row, 0);
        grid->addWidget(controls.firstCaption, row, 1);
        grid->addWidget(controls.first, row, 2);
        grid->addWidget(controls.secondCaption, row, 3);
        grid->addWidget(controls.second, row, 4);
        for (QWidget *field : {controls.firstCaption, controls.secondCaption})
            field->setEnabled(false);
        for (QLineEdit *field : {controls.first, controls.second})
            field->setEnabled(false);
        connect(controls.chosen, &QCheckBox::toggled, this, [controls](bool chosen) {
            for (QWidget *field : std::initializer_list<QWidget *>{
                     controls.firstCaption, controls.first, controls.secondCaption, controls.second})
                field->setEnabled(chosen);
        });
        ++row;
    }
    //: Whether addition and multiplication facts come either way round.
    chkBothOrders = new QCheckBox(
        tr("Show addition and multiplication facts both ways round (3 × 7 and 7 × 3)"), facts);
    chkBothOrders->setObjectName(QStringLiteral("chkBothOrders"));
    auto *factsLayout = new QVBoxLayout(facts);
    factsLayout->addWidget(factsHelp);
    factsLayout->addLayout(grid);
    factsLayout->addWidget(chkBothOrders);

    //: The group of the settings for a run of problems.
    auto *runs = new QGroupBox(tr("Runs"), page);
    //: A run against the clock: the learner chooses two to eight minutes for up to 100 problems.
    optClock
        = new QRadioButton(tr("Up to 100 problems against the clock, in the time the learner chooses"), runs);
    //: A run of a number of problems without a clock; the number follows.
    optProblems = new QRadioButton(tr("A number of problems without a clock:"), runs);
    spnProblems = new QSpinBox(runs);
    spnProblems->setRange(1, 100);
    spnProblems->setAccessibleName(tr("Number of problems"));
    //: Whether a wrong answer is followed by the whole fact with its right answer.
    chkShowRightAnswer = new QCheckBox(tr("Show the right answer after a wrong one"), runs);
    //: Whether the end of a run with wrong answers offers to practise those problems again.
    chkReviewMisses = new QCheckBox(tr("Offer the missed problems for practice when a run ends"), runs);
    optClock->setObjectName(QStringLiteral("optClock"));
    optProblems->setObjectName(QStringLiteral("optProblems"));
    spnProblems->setObjectName(QStringLiteral("spnProblems"));
    chkShowRightAnswer->setObjectName(QStringLiteral("chkShowRightAnswer"));
    chkReviewMisses->setObjectName(QStringLiteral("chkReviewMisses"));
    connect(optProblems, &QRadioButton::toggled, spnProblems, &QSpinBox::setEnabled);
    spnProblems->setEnabled(false);
    auto *problemsRow = new QHBoxLayout;
    problemsRow->addWidget(optProblems);
    problemsRow->addWidget(spnProblems);
    problemsRow->addStretch();
    auto *runsLayout = new QVBoxLayout(runs);
    runsLayout->addWidget(optClock);
    runsLayout->addLayout(problemsRow);
    runsLayout->addWidget(chkShowRightAnswer);
    runsLayout->addWidget(chkReviewMisses);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(facts);
    layout->addWidget(runs);
    layout->addStretch();
    return page;
}

QWidget *SettingsWindow::recordsPage()
{
    auto *page = new QWidget;
    //: Whether each learner's answers are kept, to show their progress.
    chkKeep = new QCheckBox(tr("Keep each learner's answers, to see their progress"), page);
    chkKeep->setObjectName(QStringLiteral("chkKeep"));
    //: The caption of the folder the answers are kept in.
    auto *folderCaption = new QLabel(tr("Folder:"), page);
    txtFolder = new QLineEdit(page);
    txtFolder->setObjectName(QStringLiteral("txtFolder"));
    //: What an empty folder means.
    txtFolder->setPlaceholderText(tr("the user's own data folder"));
    folderCaption->setBuddy(txtFolder);
    //: The button that opens a window to choose the folder.
    cmdFolder = new QPushButton(tr("Choose…"), page);
    cmdFolder->setObjectName(QStringLiteral("cmdFolder"));
    //: How a class's folder works, under the folder.
    auto *folderHelp
        = new QLabel(tr("Empty: each user's own data folder, private to the user. A class's folder on "
                        "a file server keeps every pupil's answers together; the README tells how to "
                        "set it up so that pupils cannot read each other's."),
            page);
    folderHelp->setWordWrap(true);
    //: The caption of the names of a class's learners, one a line.
    auto *learnersCaption = new QLabel(tr("Learners, one name a line (empty: the user logged in):"), page);
    txtLearners = new QPlainTextEdit(page);
    txtLearners->setObjectName(QStringLiteral("txtLearners"));
    txtLearners->setTabChangesFocus(true);
    learnersCaption->setBuddy(txtLearners);
    //: The caption of the seconds within which a right answer counts as known by heart; the number
    //: follows.
    auto *fastCaption = new QLabel(tr("An answer this quick counts as known by heart:"), page);
    spnFast = new QSpinBox(page);
    spnFast->setObjectName(QStringLiteral("spnFast"));
    spnFast->setRange(1, 20);
    // The unit after the number, in the number's plural form.
    const auto unit = [this](int seconds) {
        //: The unit after the number of seconds, with the blank before it: " second" after 1.
        //: Translate the plural forms by the number.
        spnFast->setSuffix(seconds == 1 ? tr(" second") : tr(" seconds", nullptr, seconds));
    };
    connect(spnFast, &QSpinBox::valueChanged, this, unit);
    unit(spnFast->value());
    fastCaption->setBuddy(spnFast);
    //: Whether facts not yet known by heart come more often in a run, and a missed fact soon again.
    chkWeakFirst
        = new QCheckBox(tr("Facts not yet known come more often, and a missed fact soon again"), page);
    chkWeakFirst->setObjectName(QStringLiteral("chkWeakFirst"));

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(folderCaption);
    folderRow->addWidget(txtFolder, 1);
    folderRow->addWidget(cmdFolder);
    auto *fastRow = new QHBoxLayout;
    fastRow->addWidget(fastCaption);
    fastRow->addWidget(spnFast);
    fastRow->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(chkKeep);
    layout->addLayout(folderRow);
    layout->addWidget(folderHelp);
    layout->addWidget(learnersCaption);
    layout->addWidget(txtLearners);
    layout->addLayout(fastRow);
    layout->addWidget(chkWeakFirst);
    layout->addStretch();

    connect(cmdFolder, &QPushButton::clicked, this, [this] {
        //: The title of the window that chooses the folder for the answers.
        const QString chosen
            = QFileDialog::getExistingDirectory(this, tr("The folder for the answers"), txtFolder->text());
        if (!chosen.isEmpty())
            txtFolder->setText(QDir::toNativeSeparators(chosen));
    });
    return page;
}

void SettingsWindow::showSettings(const TeacherSettings &settings)
{
    for (const ProblemType type : AllProblemTypes) {
        const FactRow &controls = factRows[std::size_t(type)];
        const std::optional<FactLists> &lists = settings.factsOf(type);
        controls.chosen->setChecked(lists.has_value());
        controls.first->setText(lists ? NumberListText(lists->first) : QStringLiteral("1-10"));
        controls.second->setText(lists ? NumberListText(lists->second) : QStringLiteral("1-10"));
    }
    chkBothOrders->setChecked(settings.bothOrders);
    optClock->setChecked(settings.hasClock());
    optProblems->setChecked(!settings.hasClock());
    spnProblems->setValue(settings.hasClock() ? SuggestedProblems : settings.problems);
    chkShowRightAnswer->setChecked(settings.showRightAnswer);
    chkReviewMisses->setChecked(settings.reviewMisses);
    chkKeep->setChecked(settings.keepRecords);
    txtFolder->setText(QDir::toNativeSeparators(settings.recordsFolder));
    txtLearners->setPlainText(settings.learners.join(u'\n'));
    spnFast->setValue(settings.fastSeconds);
    chkWeakFirst->setChecked(settings.weakFirst);
}

std::optional<std::pair<QString, QWidget *>> SettingsWindow::firstMistake() const
{
    for (const ProblemType type : SchoolOrder) {
        const FactRow &controls = factRows[std::size_t(type)];
        if (!controls.chosen->isChecked())
            continue;
        const FactCaptions captions = factCaptions(type);
        const std::pair<QLineEdit *, QString> fields[]
            = {{controls.first, captions.first}, {controls.second, captions.second}};
        for (const auto &[field, caption] : fields) {
            std::optional<QString> mistake;
            if (field->text().trimmed().isEmpty())
                //: A refused value in the settings window: a field of the facts is empty.
                mistake = tr("no numbers are written");
            else
                mistake = numberListMistake(
                    field->text(), type == ProblemType::Division && field == controls.second);
            if (mistake)
                //: What is wrong in the settings window: the problem type, the field's caption and why,
                //: "Multiplication, Second numbers: 13 is not a number from 0 to 12."
                return std::pair(tr("%1, %2: %3.").arg(captions.type, caption, *mistake), field);
        }
    }
    const QString folder = txtFolder->text().trimmed();
    if (!folder.isEmpty() && QDir::isRelativePath(QDir::fromNativeSeparators(folder))) {
        //: A refused folder for the answers: it must be given whole, from the root or a drive.
        return std::pair(tr("%1: %2.").arg(tr("Folder"), *settingsValueMistake(SettingsKey::Folder, folder)),
            static_cast<QWidget *>(txtFolder));
    }
    return std::nullopt;
}

TeacherSettings SettingsWindow::shownSettings() const
{
    TeacherSettings settings = m_settings;
    for (const ProblemType type : AllProblemTypes) {
        const FactRow &controls = factRows[std::size_t(type)];
        settings.factsOf(type).reset();
        if (!controls.chosen->isChecked())
            continue;
        const auto first = ReadNumberList(controls.first->text().trimmed(), 0, 12);
        const auto second = ReadNumberList(controls.second->text().trimmed(), 0, 12);
        if (std::holds_alternative<QList<int>>(first) && std::holds_alternative<QList<int>>(second))
            settings.factsOf(type) = FactLists{std::get<QList<int>>(first), std::get<QList<int>>(second)};
    }
    settings.bothOrders = chkBothOrders->isChecked();
    settings.problems = optProblems->isChecked() ? spnProblems->value() : 0;
    settings.showRightAnswer = chkShowRightAnswer->isChecked();
    settings.reviewMisses = chkReviewMisses->isChecked();
    settings.keepRecords = chkKeep->isChecked();
    settings.recordsFolder = txtFolder->text().trimmed().isEmpty()
        ? QString()
        : QDir::cleanPath(QDir::fromNativeSeparators(txtFolder->text().trimmed()));
    settings.learners.clear();
    for (const QString &line : txtLearners->toPlainText().split(u'\n')) {
        const QString name = line.simplified();
        if (!name.isEmpty() && !settings.learners.contains(name))
            settings.learners << name;
    }
    settings.fastSeconds = spnFast->value();
    settings.weakFirst = chkWeakFirst->isChecked();
    return settings;
}

void SettingsWindow::accept()
{
    if (const auto mistake = firstMistake()) {
        showMessage(this, mistake->first);
        mistake->second->setFocus();
        return;
    }
    if (!writeTeacherSettings(shownSettings(), m_file, m_machineFiles)) {
        //: The settings file could not be written; %1 is its name.
        showMessage(this, tr("The settings could not be saved in %1.").arg(isolated(m_file)));
        return;
    }
    QDialog::accept();
}
