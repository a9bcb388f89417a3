#pragma once
// A broken invariant in a fuzz target: say which and abort, so libFuzzer keeps
// the input and the corpus replay in the test suite fails.

#include <cstdio>
#include <cstdlib>

#define PLUMORA_FUZZ_CHECK(condition, what)                                                     \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, what); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)
