#include "numerics/common/NormalTail.h"

#include <cmath>

namespace numerics {

namespace {
// Algorithm AS 66 (Hill, 1973) with its published coefficients.
constexpr double kLowerTailOne = 7.0;   // beyond this the lower tail is taken as exactly 1
constexpr double kUpperTailZero = 18.66; // beyond this the upper tail is taken as exactly 0
constexpr double kSwitch = 1.28;         // between the series and the continued fraction

constexpr double P = 0.398942280444, Q = 0.39990348504, R = 0.398942280385;
constexpr double A1 = 5.75885480458, A2 = 2.62433121679, A3 = 5.92885724438;
constexpr double B1 = -29.8213557807, B2 = 48.6959930692;
constexpr double C1 = -3.8052e-8, C2 = 3.98064794e-4, C3 = -0.151679116635;
constexpr double C4 = 4.8385912808, C5 = 0.742380924027, C6 = 3.99019417011;
constexpr double D1 = 1.00000615302, D2 = 1.98615381364, D3 = 5.29330324926;
constexpr double D4 = -15.1508972451, D5 = 30.789933034;
}  // namespace

double normaltail(double x, bool upper)
{
    bool up = upper;
    double z = x;
    if (z < 0.0) {
        up = !up;
        z = -z;
    }
    double tail = 0.0;
    if (!(z > kLowerTailOne && (!up || z > kUpperTailZero))) {
        const double y = z * z / 2.0;
        if (z <= kSwitch) {
            tail = 0.5 - z * (P - Q * y / (y + A1 + B1 / (y + A2 + B2 / (y + A3))));
        } else {
            tail = R * std::exp(-y)
                   / (z + C1
                      + D1 / (z + C2 + D2 / (z + C3 + D3 / (z + C4 + D4 / (z + C5 + D5 / (z + C6))))));
        }
    }
    return up ? tail : 1.0 - tail;
}

double normalcdf(double x)
{
    if (x <= -100.0)
        return 0.0;
    if (x >= 100.0)
        return 1.0;
    return normaltail(x, false);
}

}  // namespace numerics
