// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Designs for the gore tests, computed by the envelope calculation so that the gore code
// meets the state exactly as the window hands it over.

#include <gtest/gtest.h>

#include <string>

#include "core/design_state.h"
#include "core/envelope.h"
#include "tests/core/test_locales.h"

namespace gore_designs {

// alpha 44, r 623, R 2300, E 378, N 12 unless a text is given.
inline core::OrvoPara Design(const core::Locale& locale, const std::string& topRadius = "378",
                             const std::string& goreCount = "12",
                             const std::string& sphereRadius = "2300") {
    core::OrvoPara state;
    const auto result =
        core::ComputeEnvelope({"44", "623", sphereRadius, topRadius, goreCount}, state, locale);
    EXPECT_TRUE(result.ok()) << "envelope of the test design failed";
    return state;
}

inline core::OrvoPara DefaultDesign() { return Design(testing_locales::GermanComma()); }

}  // namespace gore_designs
