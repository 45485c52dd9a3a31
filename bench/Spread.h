#pragma once

#include <algorithm>
#include <vector>

// The least and the middle of repeated measurements: on a shared machine the least is the cost
// itself, the middle what a person meets.
namespace Spread
{
inline double Min(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// What a costs beyond b, measured in pairs (a[i] with b[i]): the least of a beyond the least of
// b (each least is its cost undisturbed), and the middle of the pairs' differences.
struct Beyond
{
    double min;
    double median;
};

inline Beyond Difference(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> pairs;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        pairs.push_back(a[i] - b[i]);
    return {Min(a) - Min(b), Median(pairs)};
}
}
