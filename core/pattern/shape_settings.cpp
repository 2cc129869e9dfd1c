// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pattern/shape_settings.h"

namespace core::pattern {

namespace {

// Renames a design input to the shape settings' own field, e.g. GoreCount becomes ShapeGores; any
// other field passes through unchanged.
InputField OwnField(InputField field) {
    switch (field) {
        case InputField::SphereRadius:
            return InputField::ShapeSphereRadius;
        case InputField::OpeningRadius:
            return InputField::ShapeOpeningRadius;
        case InputField::TopRadius:
            return InputField::ShapeTopRadius;
        case InputField::GoreCount:
            return InputField::ShapeGores;
        default:
            return field;
    }
}

// The shapes name the design's inputs; here they are the shape's own settings.
Result<ShapePtr> OwnFields(Result<ShapePtr> made) {
    // A success passes through untouched. On failure, both the failing field and each field in
    // limitFrom are renamed, so a limit set by another input also points at the shape settings.
    if (made.ok()) return made;
    CalcError error = made.error();
    error.field = OwnField(error.field);
    for (InputField& from : error.limitFrom) from = OwnField(from);
    return error;
}

Result<ShapePtr> Make(const ShapeSettings& settings, const std::vector<MeridianPoint>& profile,
                      const Locale& locale) {
    // Every kind gets one cut built from the same settings; only the sphere and the natural shape
    // also read a size of their own.
    const EnvelopeCut cut{settings.openingRadius, settings.topRadius, settings.goreCount};
    switch (settings.kind) {
        case ShapeKind::Sphere:
            return MakeSphere(settings.sphereRadius, cut, locale);
        case ShapeKind::Natural: {
            // sizeKind picks the size field: Volume reads volume, Height reads height, and
            // Diameter falls through to diameter.
            const double size = settings.sizeKind == NaturalSize::Volume   ? settings.volume
                                : settings.sizeKind == NaturalSize::Height ? settings.height
                                                                           : settings.diameter;
            return MakeNaturalShape(settings.sizeKind, size, cut, locale);
        }
        case ShapeKind::Profile:
            return MakeProfileShape(profile, cut, locale);
        case ShapeKind::Design:
            // The design is not built here. It leaves the switch and, like any value outside the
            // enum, ends in an OutOfRange error on ShapeKind.
            break;
    }
    return CalcError{ErrorKind::OutOfRange, {}, InputField::ShapeKind};
}

}  // namespace

Result<ShapePtr> MakeChosenShape(const ShapeSettings& settings,
                                 const std::vector<MeridianPoint>& profile, const Locale& locale) {
    // Renaming comes last, so errors from every builder reach the caller under the settings'
    // fields.
    return OwnFields(Make(settings, profile, locale));
}

}  // namespace core::pattern
