// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A class's year of kept answers, 30 learners of 200 runs of 100 answers (600,000 answers), made by the
// classfolder tool: how long reading them takes, opening the teacher's class view (read and shown),
// one learner's view, and the export of the whole class.
#include "progress/export.h"
#include "progress/progresspage.h"
#include "progress/records.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString classFolder()
{
    static QTemporaryDir folder;
    static const bool made = [] {
        const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/classfolder");
        return QProcess::execute(tool, {folder.path(), QStringLiteral("30"), QStringLiteral("200"), QStringLiteral("100")}) == 0;
    }();
    if (!made)
        qFatal("the classfolder tool did not make the folder");
    return folder.path();
}

void readClassFolder(benchmark::State &state)
{
    const QString folder = classFolder();
    qsizetype answers = 0;
    for (auto _ : state)
        answers = Records::readFolder(folder).records.size();
    state.counters["answers"] = double(answers);
}

void openClassView(benchmark::State &state)
{
    const QString folder = classFolder();
    ProgressPage page;
    page.show();
    for (auto _ : state) {
        page.load(folder, 3);
        QCoreApplication::processEvents();
    }
}

void openLearnersView(benchmark::State &state)
{
    const QString folder = classFolder();
    ProgressPage page;
    page.show();
    page.load(folder, 3);
    auto *learners = page.findChild<QComboBox *>(QStringLiteral("cboLearner"));
    int which = 0;
    for (auto _ : state) {
        learners->setCurrentIndex(1 + which++ % 30);
        QCoreApplication::processEvents();
    }
}

void exportWholeClass(benchmark::State &state)
{
    const QString folder = classFolder();
    QTemporaryDir out;
    for (auto _ : state) {
        const Records::Read read = Records::readFolder(folder);
        if (exportAnswers(read.records, out.filePath(QStringLiteral("class.csv"))))
            state.SkipWithError("the export failed");
    }
}

} // namespace

BENCHMARK(readClassFolder)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(openClassView)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(openLearnersView)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(exportWholeClass)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
