// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenproblem.h"

#include <QCoreApplication>

namespace {

QString operationInWords(std::optional<ProblemType> type)
{
    if (!type)
        return QString();
    switch (*type) {
    case ProblemType::Addition:
        //: The operation of an addition problem, as in "7 plus 8".
        return QCoreApplication::translate("DrillSpeech", "plus");
    case ProblemType::Subtraction:
        //: The operation of a subtraction problem, as in "8 minus 7".
        return QCoreApplication::translate("DrillSpeech", "minus");
    case ProblemType::Multiplication:
        //: The operation of a multiplication problem, as in "7 times 8".
        return QCoreApplication::translate("DrillSpeech", "times");
    case ProblemType::Division:
        //: The operation of a division problem, as in "56 divided by 7".
        return QCoreApplication::translate("DrillSpeech", "divided by");
    }
    return QString();
}

} // namespace

QString spokenProblem(std::optional<ProblemType> type, const QString &first, const QString &second)
{
    //: A problem as a screen reader says it: the first number, the operation, the second number
    //: ("7 times 8").
    return QCoreApplication::translate("DrillSpeech", "%1 %2 %3").arg(first, operationInWords(type), second);
}

QString spokenFact(const QString &problem, const QString &answer)
{
    //: A problem with its right answer, as a screen reader says it after a wrong answer: "7 times 8 is
    //: 56". %1 is the problem, %2 its answer.
    return QCoreApplication::translate("DrillSpeech", "%1 is %2").arg(problem, answer);
}
