// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A problem written out as text, in the signs the learner's school writes: "7 × 8 = 56".
#pragma once

#include "facts.h"

#include <QString>

// The problem with its answer, "7 × 8 = 56", or without, "7 × 8 =".
QString problemText(ProblemType type, Fact fact, bool withAnswer);
