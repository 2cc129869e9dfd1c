// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the core, a step that cannot complete throws CalcFailure; every entry point catches
// it with Capture and hands back a Result. Only the core's own sources include this header.

#include <exception>
#include <string_view>
#include <utility>

#include "core/errors.h"

namespace core::detail {

class CalcFailure : public std::exception {
  public:
    explicit CalcFailure(CalcError error) : error_(std::move(error)) {}
    const CalcError& error() const noexcept { return error_; }
    const char* what() const noexcept override { return "calculation failed"; }

  private:
    CalcError error_;
};

// Runs a computation that may throw CalcFailure and returns its outcome as a Result.
template <class F>
auto Capture(F&& compute) -> Result<decltype(compute())> {
    try {
        return compute();
    } catch (const CalcFailure& failure) {
        return failure.error();
    }
}

[[noreturn]] void Fail(ErrorKind kind);
// The same, naming the text and the input it came from.
[[noreturn]] void Fail(ErrorKind kind, std::string_view text, InputField field);

// An OutOfRange failure for the value `value`, read from `text` of the input `field`.
[[noreturn]] void FailOutOfRange(std::string_view text, InputField field, double value,
                                 RangeBound bound, double limit);
// The same where other inputs' values set `limit`.
[[noreturn]] void FailOutOfRange(std::string_view text, InputField field, double value,
                                 RangeBound bound, double limit,
                                 std::array<InputField, 3> limitFrom);

// a / b, or a DivisionByZero failure when b is exactly 0.
double Divide(double a, double b);

// The value itself, or an Overflow failure where it is not finite.
double Finite(double value);

}  // namespace core::detail
