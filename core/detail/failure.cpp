// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/detail/failure.h"

#include <cmath>

namespace core::detail {

// No text, and the field None, so this failure names no input box.
void Fail(ErrorKind kind) { throw CalcFailure(CalcError{kind, {}, InputField::None}); }

void Fail(ErrorKind kind, std::string_view text, InputField field) {
    throw CalcFailure(CalcError{kind, std::string(text), field});
}

void FailOutOfRange(std::string_view text, InputField field, double value, RangeBound bound,
                    double limit) {
    throw CalcFailure(
        CalcError{ErrorKind::OutOfRange, std::string(text), field, value, bound, limit});
}

void FailOutOfRange(std::string_view text, InputField field, double value, RangeBound bound,
                    double limit, std::array<InputField, 3> limitFrom) {
    // limitFrom is set outside the brace initialiser; the error is then moved into the exception.
    CalcError error{ErrorKind::OutOfRange, std::string(text), field, value, bound, limit};
    error.limitFrom = limitFrom;
    throw CalcFailure(std::move(error));
}

double Divide(double a, double b) {
    // Only an exact zero fails here; a tiny divisor such as 1e-320 gives an infinite quotient,
    // which Finite turns into Overflow.
    if (b == 0.0) Fail(ErrorKind::DivisionByZero);
    return Finite(a / b);
}

double Finite(double value) {
    // isfinite rejects NaN as well as both infinities.
    if (!std::isfinite(value)) Fail(ErrorKind::Overflow);
    return value;
}

}  // namespace core::detail
