#pragma once

// How many rounds a benchmark runs: its default, a count given as its first
// argument, or its short mode (`--short`), which CI runs so that no
// benchmark breaks unseen.

#include <algorithm>
#include <cstdlib>
#include <cstring>

struct BenchRounds {
    int normal;
    int quick;

    int Of(int argc, char* argv[]) const {
        if (argc < 2) return normal;
        if (std::strcmp(argv[1], "--short") == 0) return quick;
        return std::max(1, std::atoi(argv[1]));
    }
};
