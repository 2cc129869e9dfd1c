// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design's five inputs, one row each, in the order of the geometry window's boxes: the
// field, the key in a design file, the command-line option, the text the envelope calculation
// takes, the default, and the row of the other shapes that the same option sets. The design
// files, the command line, the geometry window and the pattern job all read this table.

#include <array>
#include <string>
#include <string_view>

#include "core/envelope.h"
#include "core/errors.h"

namespace core {

struct DesignInput {
    InputField field;
    std::string_view key;               // in a design file: "opening_radius"
    std::string_view option;            // without its dashes: "opening-radius"
    std::string EnvelopeInputs::*text;  // where the envelope calculation takes it
    std::string_view fallbackText;      // the default as the box shows it: "623"
    double fallback;                    // the same as a number
    InputField shapeField;              // the other shapes' row with the same option, or None
};

inline constexpr std::array<DesignInput, 5> kDesignInputs{{
    {InputField::Alpha, "alpha", "alpha", &EnvelopeInputs::alpha, "44", 44.0, InputField::None},
    {InputField::OpeningRadius, "opening_radius", "opening-radius", &EnvelopeInputs::openingRadius,
     "623", 623.0, InputField::ShapeOpeningRadius},
    {InputField::SphereRadius, "sphere_radius", "sphere-radius", &EnvelopeInputs::sphereRadius,
     "2300", 2300.0, InputField::ShapeSphereRadius},
    {InputField::TopRadius, "top_radius", "top-radius", &EnvelopeInputs::topRadius, "378", 378.0,
     InputField::ShapeTopRadius},
    {InputField::GoreCount, "gores", "gores", &EnvelopeInputs::goreCount, "12", 12.0,
     InputField::ShapeGores},
}};

// The row of `field`; nullptr for any field but the five.
constexpr const DesignInput* DesignInputOf(InputField field) {
    for (const DesignInput& input : kDesignInputs) {
        if (input.field == field) return &input;
    }
    return nullptr;
}

// The five defaults as texts, as a new geometry window shows them.
inline EnvelopeInputs DefaultEnvelopeInputs() {
    EnvelopeInputs inputs;
    for (const DesignInput& input : kDesignInputs) inputs.*input.text = input.fallbackText;
    return inputs;
}

}  // namespace core
