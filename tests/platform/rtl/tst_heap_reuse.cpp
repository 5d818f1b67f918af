// Memory a piece of work frees is kept for the next: the same work done
// again asks the system for no new pages. Counted in page faults, which
// stay flat where the pages are reused and grow by every page otherwise.
#include "HeapReuse.h"
#include "testmain.h"

#include <cstring>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

long minor_faults()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_minflt;
}

constexpr std::size_t kBlock = 1024 * 1024;
constexpr int kBlocks = 6;

// Like an open: a few large blocks (the file as text, its lines, the rows)
// and many small ones, all written, then all freed.
void transient_work()
{
    std::vector<std::unique_ptr<char[]>> large;
    for (int i = 0; i < kBlocks; ++i) {
        large.emplace_back(new char[kBlock]);
        std::memset(large.back().get(), i + 1, kBlock);
    }
    std::vector<std::unique_ptr<char[]>> small;
    for (int i = 0; i < 20000; ++i) {
        small.emplace_back(new char[64]);
        std::memset(small.back().get(), i, 64);
    }
}

}  // namespace

class TestHeapReuse : public QObject {
    Q_OBJECT
private slots:
    void the_same_work_again_takes_no_new_pages()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("a sanitizer's allocator keeps its own heap");
#endif
        keep_freed_memory_for_reuse();
        transient_work();
        transient_work();
        const long before = minor_faults();
        constexpr int kRounds = 10;
        for (int i = 0; i < kRounds; ++i)
            transient_work();
        const long faults = minor_faults() - before;
        // Every round writes over 1 500 pages; handed back and taken anew
        // they would fault each time. A handful is the test's own noise.
        const long pagesPerRound = long(kBlocks * kBlock / 4096);
        QVERIFY2(faults < pagesPerRound / 10,
                 qPrintable(QStringLiteral("%1 page faults in %2 rounds").arg(faults).arg(kRounds)));
    }
};

PONTIX_TEST_MAIN(TestHeapReuse)
#include "tst_heap_reuse.moc"
