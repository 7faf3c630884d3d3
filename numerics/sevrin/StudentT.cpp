#include "numerics/sevrin/StudentT.h"

#include "numerics/common/NormalTail.h"

#include <array>
#include <cmath>

namespace sevrin {

namespace {

constexpr double kPi = 3.141592653589793;
const double kRootTwoPi = std::sqrt(2.0 * kPi);

constexpr double kWalkStart = 1.0;
constexpr double kWalkStep = 2.0;

// The expansion of Owen's T for small h and large a uses single-precision constants.
constexpr double kSmallH = static_cast<double>(0.3f);
constexpr double kLargeA = 7.0;
constexpr double kTwoPiSingle = static_cast<double>(6.2831853f);

}  // namespace

double normaldensity(double x)
{
    if (std::fabs(x) >= 100.0)
        return 0.0;
    return std::exp(-x * x / 2.0) / kRootTwoPi;
}

double owentquad(double hIn, double aIn)
{
    // AS 76 (Young and Minder, 1974): ten-point Gauss-Legendre over [0, 1] with an upper
    // limit cut back where the integrand is negligible.
    static constexpr std::array<float, 5> U{0.0744372f, 0.2166977f, 0.3397048f, 0.4325317f, 0.4869533f};
    static constexpr std::array<float, 5> R{0.1477621f, 0.1346334f, 0.1095432f, 0.0747257f, 0.0333357f};
    constexpr float TP = 0.159155f, TV1 = 1e-35f, TV2 = 15.0f, TV3 = 15.0f, TV4 = 1e-5f;

    const float h = static_cast<float>(hIn);
    const float a = static_cast<float>(aIn);
    if (std::fabs(h) < TV1)
        return TP * std::atan(a);
    if (std::fabs(h) > TV2 || std::fabs(a) < TV1)
        return 0.0;

    const float xs = -h * h / 2.0f;
    float x2 = a;
    float fxs = a * a;
    if (std::log(1.0f + fxs) - xs * fxs >= TV3) {
        float x1 = 0.5f * a;
        fxs = 0.25f * fxs;
        for (;;) {
            const float rt = fxs + 1.0f;
            x2 = x1 + (xs * fxs + TV3 - std::log(rt)) / (2.0f * x1 * (1.0f / rt - xs));
            fxs = x2 * x2;
            if (std::fabs(x2 - x1) < TV4)
                break;
            x1 = x2;
        }
    }
    float rt = 0.0f;
    for (std::size_t i = 0; i < U.size(); ++i) {
        const float r1 = 1.0f + fxs * (0.5f + U[i]) * (0.5f + U[i]);
        const float r2 = 1.0f + fxs * (0.5f - U[i]) * (0.5f - U[i]);
        rt += R[i] * (std::exp(xs * r1) / r1 + std::exp(xs * r2) / r2);
    }
    return rt * x2 * TP;
}

std::optional<double> owent(double h1, double h2, double a1, double a2)
{
    if (h2 == 0.0)
        return 0.0;
    const double h = h1 / h2;
    if (a2 == 0.0) {
        const double lower = numerics::normaltail(h, false);
        const double half = (h < 0.0 ? lower : 1.0 - lower) / 2.0;
        return a1 < 0.0 ? -half : half;
    }
    const double a = a1 / a2;

    if (std::fabs(h) < kSmallH && std::fabs(a) > kLargeA) {
        const double s = std::fabs(a * h);
        if (s == 0.0)
            return std::nullopt;
        const double e = std::exp(-s * s / 2.0);
        const double x = std::sqrt(kTwoPiSingle) * (numerics::normaltail(s, false) - 0.5);
        const double c1 = (e / s + x) / kTwoPiSingle;
        const double c2 = (x + e * (2.0 + s * s) / (s * s * s)) / (6.0 * kTwoPiSingle);
        const double magnitude = std::fabs(0.25 + std::fabs(h) * (c2 * h * h - c1));
        return a < 0.0 ? -magnitude : magnitude;
    }
    if (std::fabs(a) <= 1.0)
        return owentquad(h, a);

    const double absA = std::fabs(a);
    const double phiH = numerics::normaltail(h, false);
    const double phiHA = numerics::normaltail(h * absA, false);
    const double value = (phiHA + phiH) / 2.0 - owentquad(h * absA, 1.0 / absA) - phiHA * phiH;
    return a < 0.0 ? -value : value;
}

std::optional<double> tcdf(double t, double delta, std::int32_t n)
{
    if (n < 1 || n > kMaxDegreesOfFreedom)
        return std::nullopt;
    const double f = n;
    const double A = t / std::sqrt(f);
    const double B = f / (f + t * t);
    const double rb = std::sqrt(B);
    const auto T = [](double h, double a) { return owent(h, 1.0, a, 1.0); };

    if (n == 1) {
        const auto tOwen = T(delta * rb, A);
        if (!tOwen)
            return std::nullopt;
        return numerics::normalcdf(-delta * rb) + 2.0 * *tOwen;
    }

    std::array<double, kMaxDegreesOfFreedom - 1> m{};
    m[0] = A * rb * normaldensity(delta * rb) * numerics::normalcdf(A * delta * rb);
    m[1] = A * B * (delta * m[0] + normaldensity(delta) / kRootTwoPi);
    m[2] = B * (delta * A * m[1] + m[0]) / 2.0;
    double ck = 1.0;  // c2
    for (int k = 3; k <= n - 2; ++k) {
        ck = 1.0 / ((k - 2) * ck);
        m[k] = (static_cast<double>(k - 1) / k) * B * (ck * delta * A * m[k - 1] + m[k - 2]);
    }

    double sum = 0.0;
    if (n % 2 == 1) {
        for (int k = 1; k <= n - 2; k += 2)
            sum += m[k];
        const auto tOwen = T(delta * rb, A);
        if (!tOwen)
            return std::nullopt;
        return numerics::normalcdf(-delta * rb) + 2.0 * *tOwen + 2.0 * sum;
    }
    for (int k = 0; k <= n - 2; k += 2)
        sum += m[k];
    return numerics::normalcdf(-delta) + kRootTwoPi * sum;
}

double tquantile(double q, double delta, std::int32_t df, double tolerance, std::int32_t limit)
{
    if (q <= 0.0 || q >= 1.0 || df < 1 || df > kMaxDegreesOfFreedom)
        return kOutOfRange;
    bool undefined = false;
    const auto g = [&](double x) {
        const auto value = tcdf(x, delta, df);
        if (!value) {
            undefined = true;
            return 0.0;
        }
        return *value - q;
    };

    double a = kWalkStart;
    double ga = g(a);
    while (!undefined && ga >= 0.0) {
        a -= kWalkStep;
        ga = g(a);
    }
    double b = kWalkStart;
    double gb = g(b);
    while (!undefined && gb <= 0.0) {
        b += kWalkStep;
        gb = g(b);
    }
    if (undefined)
        return kOutOfRange;

    // False position: every pass keeps g(a) < 0 < g(b). A point that rounding puts
    // outside the bracket is replaced by the midpoint, whose own distance from the target
    // is not tested in that pass.
    for (std::int32_t k = 2; k <= limit; ++k) {
        if (gb == ga)
            return b;
        double c = b - (b - a) * gb / (gb - ga);
        double gc = g(c);
        if (undefined)
            return kOutOfRange;
        if (std::fabs(gc) <= tolerance)
            return c;
        if (!(a <= c && c <= b)) {
            c = (a + b) / 2.0;
            gc = g(c);
            if (undefined)
                return kOutOfRange;
        }
        if (gc > 0.0) {
            b = c;
            gb = gc;
        } else {
            a = c;
            ga = gc;
        }
    }
    return b;
}

}  // namespace sevrin
