// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progresspage.h"

#include "common/languageways.h"
#include "common/message.h"
#include "common/problemtext.h"
#include "export.h"
#include "factgrid.h"
#include "records.h"
#include "runchart.h"

#include <algorithm>
#include <map>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// The learner list's first item: every learner together.
constexpr int WholeClass = -1;

} // namespace

ProgressPage::ProgressPage(QWidget *parent)
    : QWidget(parent)
    , m_grid(new FactGridModel(this))
    , m_runs(new RunsModel(this))
    , m_class(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("ProgressPage"));
    //: The caption of the list of learners in the settings window's view of the kept answers.
    auto *learnerCaption = new QLabel(tr("Learner:"), this);
    cboLearner = new QComboBox(this);
    cboLearner->setObjectName(QStringLiteral("cboLearner"));
    learnerCaption->setBuddy(cboLearner);
    //: The caption of the list of problem types in the view of the kept answers.
    auto *typeCaption = new QLabel(tr("Problems:"), this);
    cboType = new QComboBox(this);
    cboType->setObjectName(QStringLiteral("cboType"));
    typeCaption->setBuddy(cboType);
    for (const ProblemType type :
        {ProblemType::Addition, ProblemType::Subtraction, ProblemType::Multiplication, ProblemType::Division})
        cboType->addItem(problemTypeName(type), int(type));
    cboType->setCurrentIndex(cboType->findData(int(ProblemType::Multiplication)));

    grdFacts = new FactGridView(this);
    grdFacts->setModel(m_grid);
    lblLegend = new QLabel(this);
    chrRuns = new RunChart(this);
    tblRuns = new QTableView(this);
    tblRuns->setObjectName(QStringLiteral("tblRuns"));
    tblRuns->setModel(m_runs);
    //: What a screen reader says of the table of runs.
    tblRuns->setAccessibleName(tr("Runs"));
    tblRuns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblRuns->verticalHeader()->hide();
    tblClass = new QTableView(this);
    tblClass->setObjectName(QStringLiteral("tblClass"));
    tblClass->setModel(m_class);
    //: What a screen reader says of the table of the class's learners.
    tblClass->setAccessibleName(tr("Learners"));
    tblClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblClass->verticalHeader()->hide();
    lblSkipped = new QLabel(this);
    lblSkipped->setObjectName(QStringLiteral("lblSkipped"));
    lblSkipped->setWordWrap(true);
    //: The button that writes the answers shown (one learner's or all) into a CSV file.
    cmdExport = new QPushButton(tr("Export…"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    //: The button that deletes every kept answer of the learner chosen.
    cmdDelete = new QPushButton(tr("Delete this learner's answers…"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));

    // The grid with its legend on the left; beside it the chart of one learner's runs, or the table of
    // the class's learners; under them one learner's runs.
    auto *gridColumn = new QVBoxLayout;
    gridColumn->addWidget(grdFacts);
    gridColumn->addWidget(lblLegend);
    gridColumn->addStretch();
    auto *layout = new QGridLayout(this);
    layout->addWidget(learnerCaption, 0, 0);
    layout->addWidget(cboLearner, 0, 1);
    layout->addWidget(typeCaption, 0, 2);
    layout->addWidget(cboType, 0, 3);
    layout->addLayout(gridColumn, 1, 0, 1, 2);
    layout->addWidget(chrRuns, 1, 2, 1, 2);
    layout->addWidget(tblClass, 1, 2, 1, 2);
    layout->addWidget(tblRuns, 2, 0, 1, 4);
    layout->addWidget(lblSkipped, 3, 0, 1, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    layout->addLayout(buttons, 4, 0, 1, 4);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(2, 1);

    connect(cboLearner, &QComboBox::currentIndexChanged, this, &ProgressPage::showChosen);
    connect(cboType, &QComboBox::currentIndexChanged, this, &ProgressPage::showChosen);
    connect(cmdExport, &QPushButton::clicked, this, &ProgressPage::cmdExport_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &ProgressPage::cmdDelete_Click);
}

void ProgressPage::load(const QString &folder, int fastSeconds)
{
    QElapsedTimer timer;
    timer.start();
    m_folder = folder;
    m_fastSeconds = fastSeconds;
    std::map<QString, QList<AnswerRecord>> byLearner;
    QStringList skipped;
    for (Records::Read &file : Records::readEachFile(folder)) {
        skipped += file.skipped;
        if (file.records.isEmpty())
            continue;
        // A file holds one learner's answers, on one computer: taken whole where it is the learner's
        // first.
        const QString name = file.records.constFirst().learner;
        QList<AnswerRecord> &own = byLearner[name];
        const bool oneLearner = std::all_of(file.records.cbegin(), file.records.cend(),
            [&](const AnswerRecord &record) { return record.learner == name; });
        if (own.isEmpty() && oneLearner) {
            own = std::move(file.records);
            continue;
        }
        for (AnswerRecord &record : file.records)
            byLearner[record.learner].push_back(std::move(record));
    }
    m_learners.clear();
    for (auto &[name, records] : byLearner) {
        FactStats stats(records, fastSeconds);
        QList<RunResult> runs = runsOf(records);
        m_learners.emplace(name, Learner{std::move(records), std::move(stats), std::move(runs)});
    }
    //: Over the lines and files of kept answers that could not be read, each said below.
    lblSkipped->setText(skipped.isEmpty()
            ? QString()
            : tr("Some answers could not be read:") + u'\n' + QStringList(skipped.mid(0, 10)).join(u'\n')
                + (skipped.size() > 10 ? tr("\n… and %n more.", nullptr, int(skipped.size() - 10))
                                            : QString()));
    const QString chosen = chosenLearner();
    const QSignalBlocker blocker(cboLearner);
    cboLearner->clear();
    //: The first item of the list of learners: everyone's answers together.
    cboLearner->addItem(tr("The whole class"), WholeClass);
    QStringList learners;
    for (const auto &[name, learner] : m_learners)
        learners << name;
    std::sort(learners.begin(), learners.end(),
        [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    for (const QString &learner : learners)
        cboLearner->addItem(isolated(learner), learner);
    const int index = cboLearner->findData(chosen);
    cboLearner->setCurrentIndex(index >= 0 ? index : (learners.size() == 1 ? 1 : 0));
    showChosen();
    m_loadMilliseconds = timer.elapsed();
}

QString ProgressPage::chosenLearner() const
{
    const QVariant data = cboLearner->currentData();
    return data.typeId() == QMetaType::QString ? data.toString() : QString();
}

QList<AnswerRecord> ProgressPage::chosenRecords() const
{
    const QString learner = chosenLearner();
    if (!learner.isEmpty()) {
        const auto found = m_learners.find(learner);
        return found == m_learners.end() ? QList<AnswerRecord>() : found->second.records;
    }
    qsizetype answers = 0;
    for (const auto &[name, learner] : m_learners)
        answers += learner.records.size();
    QList<AnswerRecord> records;
    records.reserve(answers);
    for (const auto &[name, learner] : m_learners)
        records += learner.records;
    return records;
}

void ProgressPage::showChosen()
{
    const auto type = ProblemType(cboType->currentData().toInt());
    const QString learner = chosenLearner();
    cmdDelete->setEnabled(!learner.isEmpty());
    tblClass->setVisible(learner.isEmpty());
    tblRuns->setVisible(!learner.isEmpty());
    chrRuns->setVisible(!learner.isEmpty());
    lblLegend->setText(factGridLegend(learner.isEmpty()));
    grdFacts->setAccessibleDescription(lblLegend->text());
    if (!learner.isEmpty()) {
        const auto found = m_learners.find(learner);
        const Learner chosen = found != m_learners.end() ? found->second : Learner{{}, FactStats({}, m_fastSeconds), {}};
        m_grid->showLearner(type, chosen.stats);
        QList<RunResult> runs;
        for (const RunResult &run : chosen.runs)
            if (run.type == type)
                runs << run;
        chrRuns->setRuns(runs);
        m_runs->setRuns(runs, false);
        tblRuns->resizeColumnsToContents();
        return;
    }
    // The whole class: the grid counts each fact's learners, and each learner has a line.
    QList<FactStats> stats;
    m_class->clear();
    m_class->setHorizontalHeaderLabels({
        //: A column of the class's table: the learner.
        tr("Learner"),
        //: A column of the class's table: how many runs of the problem type.
        tr("Runs"),
        //: A column of the class's table: how many answers of the problem type.
        tr("Answers"),
        //: A column of the class's table: percent right of all those answers.
        tr("Percent right"),
        //: A column of the class's table: right answers a minute in the learner's last run of the type.
        tr("Right a minute, last run"),
        //: A column of the class's table: how many facts of the type the learner knows by heart.
        tr("Known by heart"),
        //: A column of the class's table: when the learner last practised the type.
        tr("Last practised"),
    });
    for (const auto &[name, learner] : m_learners) {
        const FactStats &learnerStats = learner.stats;
        stats << learnerStats;
        QList<RunResult> runs;
        for (const RunResult &run : learner.runs)
            if (run.type == type)
                runs << run;
        int answered = 0, right = 0;
        for (const RunResult &run : runs)
            answered += run.answered, right += run.right;
        int known = 0;
        for (const GridCell &cell : learnerStats.answered(type))
            known += learnerStats.knowledge(type, cell) == Knowledge::KnownByHeart;
        const auto cell = [](const QString &text) {
            auto *item = new QStandardItem(withLanguagesDigits(text));
            item->setEditable(false);
            return item;
        };
        m_class->appendRow({cell(isolated(name)), cell(QString::number(runs.size())), cell(QString::number(answered)),
            cell(answered ? QString::number(qRound(100.0 * right / answered)) : QString()),
            cell(runs.isEmpty() ? QString() : QLocale().toString(runs.constLast().rightPerMinute(), 'f', 1)),
            cell(QString::number(known)),
            cell(runs.isEmpty()
                    ? QString()
                    : QLocale().toString(runs.constLast().started.date(), QLocale::ShortFormat))});
    }
    m_grid->showClass(type, stats);
    tblClass->resizeColumnsToContents();
}

void ProgressPage::cmdExport_Click()
{
    const QString learner = chosenLearner();
    //: The export's file name offered: everyone's answers, or one learner's.
    const QString offered = learner.isEmpty() ? tr("answers.csv") : tr("answers of %1.csv").arg(learner);
    //: The title of the window that asks where to write the CSV file.
    const QString file = QFileDialog::getSaveFileName(this, tr("Export the answers"), offered,
        //: The kind of file the export writes, in the file window's list of kinds.
        tr("CSV files (*.csv)"));
    if (file.isEmpty())
        return;
    if (const std::optional<QString> failed = exportAnswers(chosenRecords(), file))
        //: The export failed: the file, and why.
        showMessage(this, tr("The answers could not be written to %1: %2.").arg(isolated(file), *failed));
}

void ProgressPage::cmdDelete_Click()
{
    const QString learner = chosenLearner();
    if (learner.isEmpty())
        return;
    //: Asked before a learner's answers are deleted for good.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Vivaruv"),
        tr("Delete every kept answer of %1? This cannot be undone.").arg(isolated(learner)), QMessageBox::NoButton, this);
    //: The button that deletes a learner's answers, in the question before it.
    QPushButton *deleteThem = question.addButton(tr("Delete"), QMessageBox::DestructiveRole);
    //: The button that keeps a learner's answers, in the question before deleting them.
    question.setDefaultButton(question.addButton(tr("Keep them"), QMessageBox::RejectRole));
    question.exec();
    if (question.clickedButton() != deleteThem)
        return;
    if (!Records::deleteLearner(m_folder, learner))
        //: Some of a learner's files of answers could not be deleted: the learner, and the folder.
        showMessage(this, tr("Not all the answers of %1 could be deleted from %2.").arg(isolated(learner), isolated(m_folder)));
    load(m_folder, m_fastSeconds);
}
