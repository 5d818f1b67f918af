#pragma once
// The state of the processor's vector unit around long floating-point loops.
//
// Qt's string hashing (a QHash lookup with a short QString or QByteArray
// key, as every prepared-statement cache here does) can return with the
// upper halves of the AVX registers still in use. On processors that track
// that state, every later SSE instruction then waits for the whole previous
// value of the register it writes: loops whose iterations could overlap run
// one after the other, a chain of divisions at a third of its speed. The
// state stays until something clears it.
//
// clear_upper_vector_state() clears it (vzeroupper) where the processor has
// AVX. Code built for SSE keeps its numbers in the lower halves, which the
// instruction leaves as they are: no value changes, only the waiting goes.
// A build for AVX itself manages the state and needs nothing here.

inline void clear_upper_vector_state() noexcept
{
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__AVX__)
    if (__builtin_cpu_supports("avx"))
        __asm__ volatile("vzeroupper");
#endif
}
