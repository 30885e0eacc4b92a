// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A problem written out as text, in the signs the learner's school writes: "7 × 8 = 56".
#pragma once

#include "problemtype.h"

#include <optional>
#include <QString>

// The problem with its answer, "7 × 8 = 56", or without, "7 × 8 =": the two numbers as shown.
QString problemText(ProblemType type, int left, int right, std::optional<int> answer = std::nullopt);

// The two numbers with the operation alone, "7 × 8", as a fact is named.
QString factText(ProblemType type, int left, int right);

// A name or a path as a part of a text that may run from right to left: kept whole in its own
// direction, as "Émile "E"" or "/srv/4b" would not be by themselves.
QString isolated(const QString &text);
