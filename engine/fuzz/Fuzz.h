/*
 * Gives fuzz targets a check that prints the file, line and condition to stderr, then aborts.
 */
#pragma once
// What the fuzz targets share: a broken promise aborts, and libFuzzer saves the input.
#include <cstdio>
#include <cstdlib>

// The do-while makes the check one statement, so it can stand under an unbraced if; unlike assert,
// it still runs with NDEBUG defined.
#define KTVR_FUZZ_REQUIRE(condition)                                                                          \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition);            \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
