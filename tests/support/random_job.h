// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A legal pattern job drawn at random over every row of the settings table: each number
// anywhere in its range, its two ends included and the low end drawn often (where small
// sheets and narrow rolls make hundreds of pieces), every choice and flag, every shape, and
// always a sheet or a roll to lay out on.
// The same draws give the same job, so a seed or a fuzzer's bytes repeat a finding.
#include <cstdint>
#include <functional>
#include <string>

#include "job/pattern_job.h"

namespace testing_layout {

// A source of 64-bit draws: a seeded generator, or a fuzzer's bytes.
using Draw = std::function<std::uint64_t()>;

job::PatternJob RandomJob(const Draw& draw);

// The job as command-line options, to repeat a finding by hand.
std::string Describe(const job::PatternJob& job);

}  // namespace testing_layout
