#include "content/conquest.h"

#include "content/values.h"

#include <climits>
#include <cmath>

namespace conquest {

namespace {

bool isWhole(double v) { return std::fabs(v) < 1e12 && v == std::floor(v); }

long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int clampToInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return int(v);
}

} // namespace

int percent(const QString &correct, const QString &count, const QString &score)
{
    const double c = values::lenientParse(correct);
    const double n = values::lenientParse(count);
    const double s = values::lenientParse(score);
    if (!(n > 0))
        return 0;
    if (isWhole(c) && isWhole(n) && isWhole(s) && std::fabs(c) < 1e6 && n < 1e6 && std::fabs(s) < 1e6) {
        // (c / n + s / 100) × 50 = (100 c + s n) / (2 n), in whole numbers.
        const long long num = 100LL * (long long)c + (long long)s * (long long)n;
        return clampToInt(double(floorDiv(num, 2LL * (long long)n)));
    }
    // Fractional texts: the same formula in floating point, with a tolerance so that a
    // result that is mathematically whole is not cut one below.
    const double x = (c / n + s / 100.0) * 50.0;
    return clampToInt(std::floor(x + 1e-9));
}

bool conquered(const QString &correct, const QString &count, const QString &score)
{
    const double n = values::lenientParse(count);
    return n > 0 && values::lenientParse(correct) == n && values::lenientParse(score) == 100.0;
}

} // namespace conquest
