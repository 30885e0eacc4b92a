// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomsource.h"

#include <chrono>
#include <cstdint>

void ClockRandomSource::reseed()
{
    const auto now
        = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto drawn = [this] { return static_cast<std::uint32_t>(m_generator()); };
    std::seed_seq seeds{
        drawn(), drawn(), static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    m_generator.seed(seeds);
}

float ClockRandomSource::next()
{
    // 24 random bits fill a float's significand exactly, so the value can never round up to 1.
    return static_cast<float>(m_generator() >> 8) / 16777216.0f;
}
