#pragma once

#include <QtGlobal>

namespace humanhealth {

// What a computing member of a pathway object answers: a number; the failure value, which
// callers read as 0 like every other failed result; or "not available" when the object's class
// has no such member (the external-exposure pathway has no noncarcinogenic model), which a
// caller must not take for a computed 0.
//
// Members whose result is a plain number (the terms of most classes) never give the failure
// value: a failed term is the number 0 (`Term`). The risks and goals give the failure value.
class VariantResult {
public:
    enum class Kind { Number, Failure, NotAvailable };

    // The failure value.
    constexpr VariantResult() = default;

    // The number when it is finite, else the failure value: an infinite or not-a-number
    // outcome counts as a failed calculation, a result that underflowed to 0 does not.
    static VariantResult Of(double value);
    // A plain-number result: the number when it is finite, else the number 0.
    static VariantResult Term(double value);
    static constexpr VariantResult Failed() { return VariantResult(); }
    static constexpr VariantResult NotAvailable() { return VariantResult(Kind::NotAvailable, 0.0); }

    constexpr Kind kind() const { return kind_; }
    constexpr bool IsNumber() const { return kind_ == Kind::Number; }
    constexpr bool IsFailure() const { return kind_ == Kind::Failure; }
    constexpr bool IsAvailable() const { return kind_ != Kind::NotAvailable; }
    // The value as callers read it: the number, or 0 for the failure value and "not available".
    constexpr double Value() const { return kind_ == Kind::Number ? value_ : 0.0; }

    friend constexpr bool operator==(const VariantResult& a, const VariantResult& b)
    {
        return a.kind_ == b.kind_ && a.Value() == b.Value();
    }

private:
    constexpr VariantResult(Kind kind, double value) : kind_(kind), value_(value) {}

    Kind kind_ = Kind::Failure;
    double value_ = 0.0;
};

} // namespace humanhealth
