// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a class's folder of kept answers, as a school year of practice leaves it: for each learner
// a file of runs of answers, every learner a little quicker and surer over the year. For the
// benchmarks of the class view and the export, and to look at the progress windows.
//
//   classfolder FOLDER [learners [runs [answers]]]     (30 learners, 200 runs of 100 answers)
#include "progress/answerrecord.h"
#include "progress/records.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <random>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: classfolder FOLDER [learners [runs [answers]]]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int learners = argc > 2 ? std::atoi(argv[2]) : 30;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 200;
    const int answers = argc > 4 ? std::atoi(argv[4]) : 100;
    QDir().mkpath(folder);
    std::mt19937 random(20261213);
    const QStringList names{QStringLiteral("Ada"), QStringLiteral("Ben"), QStringLiteral("Chloé"),
        QStringLiteral("Smith, Dan"), QStringLiteral("Émile \"E\""), QStringLiteral("Fatima")};
    const QDateTime yearStart(QDate(2026, 9, 1), QTime(9, 0), Qt::OffsetFromUTC, 3600);
    for (int learner = 0; learner < learners; ++learner) {
        const QString name
            = learner < names.size() ? names[learner] : QStringLiteral("Learner %1").arg(learner + 1);
        QByteArray contents = QByteArray(Records::FileHeader) + '\n';
        for (int run = 0; run < runs; ++run) {
            AnswerRecord record;
            record.learner = name;
            record.runStarted
                = yearStart.addSecs(qint64(run) * 86400 * 300 / std::max(runs, 1) + learner * 600);
            record.type = AllProblemTypes[(run + learner) % 4];
            record.minutes = 2 + run % 7;
            // Over the year, fewer wrong answers and quicker ones.
            const double year = double(run) / std::max(runs - 1, 1);
            for (int answer = 0; answer < answers; ++answer) {
                std::uniform_int_distribution<int> operand(1, 10);
                const int a = operand(random), b = operand(random);
                switch (record.type) {
                case ProblemType::Addition:
                    record.number1 = a, record.number2 = b, record.expected = a + b;
                    break;
                case ProblemType::Subtraction:
                    record.number1 = std::max(a, b), record.number2 = std::min(a, b),
                    record.expected = std::abs(a - b);
                    break;
                case ProblemType::Multiplication:
                    record.number1 = a, record.number2 = b, record.expected = a * b;
                    break;
                case ProblemType::Division:
                    record.number1 = a * b, record.number2 = b, record.expected = a;
                    break;
                }
                record.correct = std::uniform_real_distribution<>(0, 1)(random) > 0.3 - 0.25 * year;
                record.answer = QString::number(record.correct ? record.expected : record.expected + 1);
                record.tenths = int(std::uniform_int_distribution<int>(10, 80)(random) * (1.2 - 0.7 * year));
                contents += answerLine(record) + '\n';
            }
        }
        QFile file(
            QDir(folder).filePath(Records::fileName(name, QStringLiteral("pc-4b-%1").arg(learner % 3 + 1))));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(contents) != contents.size()) {
            std::fprintf(stderr, "classfolder: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
