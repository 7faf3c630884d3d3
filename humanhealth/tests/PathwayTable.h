#pragma once

// Table-driven checks of a pathway object: each row changes a freshly made object, asks one
// member and compares the answer's kind and value.

#include "humanhealth/pathways/VariantResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace humanhealth::testing {

template <class T>
struct PathwayRow {
    const char* label;
    std::function<void(T&)> change;
    std::function<VariantResult(const T&)> ask;
    double expected;
    VariantResult::Kind kind = VariantResult::Kind::Number;
    // Relative tolerance: the worked values are given to a few significant digits.
    double tolerance = 1E-6;
};

inline void ExpectAnswer(const VariantResult& answer, double expected, VariantResult::Kind kind, double tolerance)
{
    EXPECT_EQ(int(answer.kind()), int(kind)) << "answer " << answer.Value();
    EXPECT_NEAR(answer.Value(), expected, std::abs(expected) * tolerance + 1E-300);
}

template <class T>
void RunPathwayTable(const std::function<T()>& make, const std::vector<PathwayRow<T>>& rows)
{
    for (const PathwayRow<T>& row : rows) {
        SCOPED_TRACE(row.label);
        T object = make();
        if (row.change)
            row.change(object);
        ExpectAnswer(row.ask(object), row.expected, row.kind, row.tolerance);
    }
}

inline constexpr VariantResult::Kind kNumber = VariantResult::Kind::Number;
inline constexpr VariantResult::Kind kFailure = VariantResult::Kind::Failure;
inline constexpr VariantResult::Kind kNotAvailable = VariantResult::Kind::NotAvailable;

} // namespace humanhealth::testing
