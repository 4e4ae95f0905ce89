#include "util/random_util.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numeric>
#include <vector>

namespace random_util {

RandomSource systemSource()
{
    return [](quint32 bound) { return QRandomGenerator::global()->bounded(bound); };
}

QList<int> pickDistinct(int n, int k, const RandomSource& random)
{
    const int count = std::min(n, k);
    if (count <= 0)
        return {};
    // The first `count` steps of a Fisher-Yates shuffle: each step takes one of the positions not
    // taken yet, uniformly.
    std::vector<int> positions(std::size_t(n), 0);
    std::iota(positions.begin(), positions.end(), 0);
    QList<int> picks;
    picks.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto left = quint32(n - i);
        const int j = i + int(random(left) % left);
        std::swap(positions[std::size_t(i)], positions[std::size_t(j)]);
        picks.append(positions[std::size_t(i)]);
    }
    return picks;
}

}  // namespace random_util
