// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gore_drawing.h"

#include "core/detail/failure.h"
#include "core/detail/gore_profile.h"
#include "core/detail/number_parse.h"
#include "core/detail/phrase_layout.h"
#include "core/detail/step_layout.h"
#include "core/number_format.h"

namespace core {

using namespace detail;

namespace {

GoreSegment Segment(double x1, double y1, double x2, double y2) {
    return GoreSegment{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                       static_cast<float>(y2)};
}

GoreDrawing Draw(double width, double height, const OrvoPara& state, std::string_view stepText,
                 const Locale& locale, const GoreDrawingPhrases& words) {
    const double centerX = width / 2;
    const double topY = height / 18;
    const double bottomY = height - height / 18;
    const double drawingHeight = bottomY - topY;
    const double goreSpan = GoreSpan(state, locale);
    const double drawingScale = Divide(drawingHeight, goreSpan);

    GoreDrawing drawing;
    auto& segments = drawing.segments;
    segments.push_back(Segment(centerX, bottomY, centerX, topY));

    double leftX = centerX;
    double rightX = centerX;
    double edgeY = topY;

    const StepLayout layout = LayoutFromText(stepText, goreSpan);
    const GoreProfile profile = ReadGoreProfile(state, locale);

    // Moves the edge points to a width of w whole millimetres at `y` and draws the left then
    // the right edge from the previous points.
    auto edgeTo = [&](std::int16_t w, double y) {
        const double previousLeft = leftX;
        const double previousRight = rightX;
        const double previousY = edgeY;
        leftX = centerX - drawingScale * (w / 2.0);
        rightX = centerX + drawingScale * (w / 2.0);
        edgeY = y;
        segments.push_back(Segment(previousLeft, previousY, leftX, edgeY));
        segments.push_back(Segment(previousRight, previousY, rightX, edgeY));
    };

    // The top edge: two horizontal halves drawn outward from the axis.
    const std::int16_t topEdgeWidth = RoundInt(TopEdgeProfile(profile).GoreWidth);
    edgeTo(topEdgeWidth, edgeY);
    drawing.MaxGoreWidth = topEdgeWidth;

    double stepIndex = 1;
    for (const ProfilePoint& point : SampleSteps(profile, layout)) {
        const std::int16_t w = RoundInt(point.GoreWidth);
        edgeTo(w, topY + stepIndex * (drawingHeight / layout.Steps));
        if (drawing.MaxGoreWidth < w) drawing.MaxGoreWidth = w;
        stepIndex += 1;
    }

    // With a whole step count the last edge already lies at the lower end and this line is
    // the horizontal lower end of the gore; otherwise it slants down to it.
    segments.push_back(Segment(rightX, edgeY, leftX, bottomY));

    drawing.captions.push_back(GoreCaption{"     " + words.topEdge + " ", 1.0f, 200.0f});
    drawing.captions.push_back(GoreCaption{
        "       " + Filled(words.fabricWidth, {DisplayText(drawing.MaxGoreWidth / 1000.0, locale)}),
        static_cast<float>(width / 4 + 100), static_cast<float>(drawingHeight / 2)});
    drawing.captions.push_back(GoreCaption{"       " + words.noSeamAllowance + " ", 0.0f,
                                           static_cast<float>(drawingHeight + 400)});
    return drawing;
}

}  // namespace

Result<GoreDrawing> DrawGore(double innerWidthTwips, double innerHeightTwips, const OrvoPara& state,
                             std::string_view stepText, const Locale& locale,
                             const DesignedPhrases& phrases) {
    return Capture([&] {
        return Draw(innerWidthTwips, innerHeightTwips, state, stepText, locale, phrases.drawing);
    });
}

}  // namespace core
