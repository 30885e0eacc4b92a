// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the drill window takes on the real window (offscreen) from a press to what it shows:
// Start to the first problem, a typed answer and Check to the next problem, one tick of the clock.
// Each step is timed from the press until the window has repainted; the median and 99th percentile
// of the steps are reported as counters.
#include "drill/form1.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

namespace {

template <class Control> Control *control(QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromLatin1(name));
}

// A shown drill window with its choices made, with the teacher's settings given or none.
std::unique_ptr<Form1> readyWindow(const TeacherSettings &settings = TeacherSettings())
{
    auto window = std::make_unique<Form1>(nullptr, settings);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    control<QComboBox>(window.get(), "cboProblem")->setCurrentText(QStringLiteral("Multiplication"));
    control<QComboBox>(window.get(), "cboTimer")->setCurrentText(QStringLiteral("Eight Minutes"));
    return window;
}

// Stops the run and starts another, before a message that would wait for a user can open.
void restartRun(QWidget *window)
{
    control<QPushButton>(window, "cmdStop")->click();
    control<QPushButton>(window, "cmdStart")->click();
}

void reportPercentiles(benchmark::State &state, std::vector<double> &microseconds)
{
    std::sort(microseconds.begin(), microseconds.end());
    const auto at = [&](double fraction) {
        return microseconds[std::min(microseconds.size() - 1, std::size_t(fraction * microseconds.size()))];
    };
    state.counters["median_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = microseconds.back();
}

// Runs one timed step per iteration, with the repaint it causes; the untimed step before it sets the
// window up for the next.
template <class Prepare, class Step> void timeSteps(benchmark::State &state, Prepare prepare, Step step)
{
    std::vector<double> microseconds;
    QElapsedTimer clock;
    for (auto _ : state) {
        prepare();
        clock.start();
        step();
        QCoreApplication::processEvents();
        const double elapsed = clock.nsecsElapsed() / 1000.0;
        state.SetIterationTime(elapsed / 1e6);
        microseconds.push_back(elapsed);
    }
    reportPercentiles(state, microseconds);
}

void startToFirstProblem(benchmark::State &state)
{
    const auto window = readyWindow();
    auto *start = control<QPushButton>(window.get(), "cmdStart");
    auto *stop = control<QPushButton>(window.get(), "cmdStop");
    timeSteps(
        state,
        [&] {
            if (stop->isEnabled())
                stop->click();
        },
        [&] { start->click(); });
}

// Typed answers and Check, one after another, in a run that starts afresh well before its hundredth.
void timeChecks(benchmark::State &state, QWidget *window)
{
    auto *answer = control<QLineEdit>(window, "txtAnsw");
    auto *check = control<QPushButton>(window, "cmdCheck");
    control<QPushButton>(window, "cmdStart")->click();
    int answered = 0;
    timeSteps(
        state,
        [&] {
            if (++answered % 90 == 0) {
                restartRun(window);
                // What the new run repaints, and a review window closed, are not the Check's time.
                QCoreApplication::processEvents();
            }
            answer->setText(QStringLiteral("42"));
        },
        [&] { check->click(); });
}

void checkToNextProblem(benchmark::State &state)
{
    timeChecks(state, readyWindow().get());
}

// Closes each window that opens over the drill, such as the review of the misses that a Stop opens.
class WindowsOverTheDrillClosed : public QObject
{
public:
    WindowsOverTheDrillClosed() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            QTimer::singleShot(0, watched, [dialog = static_cast<QDialog *>(watched)] { dialog->reject(); });
        return false;
    }
};

// Every option on: the teacher's facts dealt, the right answer shown after a wrong one, the misses
// kept for the review, weak facts first, and each answer kept on disk by the writer's thread.
void checkWithEveryOptionOn(benchmark::State &state)
{
    const WindowsOverTheDrillClosed closed;
    QTemporaryDir folder;
    TeacherSettings settings;
    settings.factsOf(ProblemType::Multiplication) = FactLists{{2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    settings.showRightAnswer = true;
    settings.reviewMisses = true;
    settings.keepRecords = true;
    settings.weakFirst = true;
    settings.recordsFolder = folder.path();
    timeChecks(state, readyWindow(settings).get());
}

void oneTick(benchmark::State &state)
{
    const auto window = readyWindow();
    control<QPushButton>(window.get(), "cmdStart")->click();
    int ticks = 0;
    timeSteps(
        state,
        [&] {
            // Well before the clock of an eight-minute run runs out.
            if (++ticks % 400 == 0)
                restartRun(window.get());
        },
        [&] { QMetaObject::invokeMethod(window.get(), "tmrFinish_Timer", Qt::DirectConnection); });
}

} // namespace

BENCHMARK(startToFirstProblem)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(checkToNextProblem)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(checkWithEveryOptionOn)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneTick)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
