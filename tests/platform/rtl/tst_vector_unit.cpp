// clear_upper_vector_state() must really clear the upper state of the AVX
// registers where the processor has them (a guard that turned it into
// nothing would go unnoticed: it changes no value, only the speed of the
// floating-point loops after it), and leave the numbers in the lower halves
// as they are.
#include "VectorUnit.h"
#include "testmain.h"

#include <array>
#include <bit>
#include <cstdint>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__AVX__)
#include <cpuid.h>
#define VECTOR_UNIT_TESTABLE 1
#endif

namespace {

#ifdef VECTOR_UNIT_TESTABLE
// Whether the processor reports which state components are in use
// (XGETBV with ECX = 1).
bool vector_unit_reports_use()
{
    if (!__builtin_cpu_supports("avx"))
        return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d))
        return false;
    return (a & 4u) != 0;
}

// The AVX upper halves are in use.
bool vector_unit_upper_in_use()
{
    unsigned lo = 0, hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & 4u) != 0;
}

// Puts a 256-bit value into ymm15, as AVX code would leave it.
void vector_unit_dirty_upper()
{
    static const double values[4] = {1.5, -2.25, 3.125, 4.0625};
    __asm__ volatile("vmovupd %0, %%ymm15" : : "m"(values) : "xmm15");
}
#endif

}   // namespace

class TestVectorUnit : public QObject {
    Q_OBJECT

private slots:
    void clearsTheUpperState()
    {
#ifdef VECTOR_UNIT_TESTABLE
        if (!vector_unit_reports_use())
            QSKIP("The processor does not report the state of its AVX registers");
        vector_unit_dirty_upper();
        QVERIFY(vector_unit_upper_in_use());
        clear_upper_vector_state();
        QVERIFY(!vector_unit_upper_in_use());
        // Clearing a clear state keeps it clear.
        clear_upper_vector_state();
        QVERIFY(!vector_unit_upper_in_use());
#else
        QSKIP("Not an SSE build on x86");
#endif
    }

    void keepsTheNumbersInRegisters()
    {
        // Sums the compiler keeps in registers over the clearing come out
        // as without it, bit for bit.
        auto sums = [](bool clearing) {
            double a = 0.1, b = -0.2, c = 0.3, d = 1e-300;
            for (int i = 0; i < 64; ++i) {
                a = a * 1.0001 + i / 7.0;
                b = b / 1.0003 - i;
                c = c * c / (c + 1.0) + 0.5;
                d = d * 0.75;
                if (clearing)
                    clear_upper_vector_state();
            }
            return std::array<double, 4>{a, b, c, d};
        };
        const std::array<double, 4> plain = sums(false), cleared = sums(true);
        for (std::size_t k = 0; k < plain.size(); ++k)
            QCOMPARE(std::bit_cast<std::uint64_t>(cleared[k]), std::bit_cast<std::uint64_t>(plain[k]));
    }
};

PONTIX_TEST_MAIN(TestVectorUnit)
#include "tst_vector_unit.moc"
