#pragma once

// How many rounds a benchmark runs: its default, a count given as its first
// argument, or its short mode (`--short`), which CI runs so that no
// benchmark breaks unseen; and the figure it prints of them, their median.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

struct BenchRounds {
    int normal;
    int quick;

    int Of(int argc, char* argv[]) const {
        if (argc < 2) return normal;
        if (std::strcmp(argv[1], "--short") == 0) return quick;
        return std::max(1, std::atoi(argv[1]));
    }
};

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
