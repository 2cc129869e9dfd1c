#pragma once
// Errors are values with a kind. Inside the core a step that cannot complete throws
// CalcFailure; every public entry point catches it and hands back a Result, so callers
// never see an exception, an inf or a NaN.

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace core {

enum class ErrorKind {
    Conversion,      // a text that is not a number
    Overflow,        // a value outside the 16-bit range (or beyond any finite value)
    DivisionByZero,  // a divisor of exactly 0
    OutOfRange,      // a number that reads fine but lies outside what can be built
};

// Which user input a conversion error came from, so the window can name the box.
enum class InputField {
    None,
    Alpha,
    OpeningRadius,
    SphereRadius,
    TopRadius,
    GoreCount,
    Steps,
    OutsideTemperature,
    InsideTemperature,
    // The full-size pattern's own settings.
    AllowanceLeft,
    AllowanceRight,
    AllowanceBottom,
    AllowanceTop,
    SheetWidth,
    SheetHeight,
    RollWidth,
    Overlap,
    MassPerSquareMetre,
};

struct CalcError {
    ErrorKind kind = ErrorKind::Conversion;
    std::string text;                     // the text that could not be converted
    InputField field = InputField::None;  // the input it was read from, where known
};

class CalcFailure : public std::exception {
  public:
    explicit CalcFailure(CalcError error) : error_(std::move(error)) {}
    const CalcError& error() const noexcept { return error_; }
    const char* what() const noexcept override { return "calculation failed"; }

  private:
    CalcError error_;
};

template <class T>
class Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(CalcError error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(state_); }
    T& value() { return std::get<0>(state_); }
    const CalcError& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, CalcError> state_;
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

// a / b, or a DivisionByZero failure when b is exactly 0.
double Divide(double a, double b);

// The value itself, or an Overflow failure where it is not finite.
double Finite(double value);

}  // namespace core
