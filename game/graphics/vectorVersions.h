#pragma once
// Marks a function whose loops the compiler turns into vector code: on
// x86-64 it is also compiled for processors with AVX2 (vectors twice as
// wide, gathers), and the version the processor can run is picked when the
// program starts.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VECTOR_VERSIONS __attribute__((target_clones("avx2", "default")))
#else
#define VECTOR_VERSIONS
#endif
