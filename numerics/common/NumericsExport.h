#pragma once

// The numerical libraries are built with hidden symbols; only what carries this mark is
// visible to the program that loads them.
#if defined(_WIN32)
#define NUMERICS_EXPORT __declspec(dllexport)
#else
#define NUMERICS_EXPORT __attribute__((visibility("default")))
#endif
