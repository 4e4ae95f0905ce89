#pragma once
// What the benchmarks that run two programs or two paths in turn report: the median of a series.
#include <algorithm>
#include <vector>

namespace bench_stats {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench_stats
