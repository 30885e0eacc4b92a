// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded generator of user actions over the whole program, from start-up to its end and again, that
// checks after every action what must always hold of the windows.
#pragma once

#include <atomic>
#include <mutex>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <random>
#include <string>

class QMessageBox;
class QWidget;

struct MonkeyFigures
{
    qint64 actions = 0;
    qint64 programStarts = 0;
    qint64 runsBegun = 0;
    qint64 runsFinished = 0;
    qint64 timeUps = 0;
    qint64 messagesAnswered = 0;
    qint64 ticks = 0;
    int longestAnswer = 0;
};

class Monkey : public QObject
{
public:
    Monkey(quint64 seed, qint64 actions);
    ~Monkey() override;

    // Starts the program as main.cpp does and acts on it until the actions are done or something breaks;
    // when the program ends the monkey starts it afresh. Returns the failure, empty when none.
    QString run();

    const MonkeyFigures &figures() const { return m_figures; }

private:
    void scheduleStep(int delay);
    void step();
    void act();
    void actOnMessage(QMessageBox *box);
    void actOnWindow(QWidget *window);
    void pressButton(QWidget *window);
    void pressAccessKey(QWidget *window);
    void chooseListItem(QWidget *window);
    void typeAnswer(QWidget *window);
    void editAnswer(QWidget *window);
    void tick(QWidget *window, int times);
    void closeWindow(QWidget *window);

    QString randomAnswer(QWidget *drill);
    QString correctAnswer(QWidget *drill) const;

    bool atTopLevel() const;
    void checkAlways();
    void checkBetweenEvents();
    void checkDrillWindow(QWidget *drill);
    void fail(const QString &what);
    void finish();
    void note(const QString &action);

    int pick(int count);
    bool chance(double probability);

    std::mt19937_64 m_random;
    quint64 m_seed;
    qint64 m_target;
    // VIVARUV_MONKEY_TRACE prints every action as it happens.
    bool m_trace;
    MonkeyFigures m_figures;
    QString m_failure;
    QStringList m_recent;
    bool m_stepPending = false;
    bool m_done = false;
    int m_depth = 0;
    // The event loop level at which each action that is still running began.
    QList<int> m_actionLoopLevels;
    int m_ticking = 0;
    int m_windowlessSteps = 0;
    QPointer<QWidget> m_lastDrill;
    bool m_wasRunning = false;
    // How readily this start of the program is ended or stopped: some starts are long runs.
    double m_impatience = 1;

    // A watchdog thread reports a hang: no action completed for a long time.
    std::atomic<qint64> m_progress{0};
    std::atomic<bool> m_stopWatchdog{false};
    std::mutex m_lastActionMutex;
    std::string m_lastAction;
};
