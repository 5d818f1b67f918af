#pragma once
// Entry point for our Qt Test programs: without a display they run on the
// offscreen platform, so no test ever needs a window system.
#include <QApplication>
#include <QtTest>

namespace pontix_test {
void prepare_environment();
}

#define PONTIX_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv)                      \
    {                                                    \
        pontix_test::prepare_environment();              \
        QApplication app(argc, argv);                    \
        TestClass tc;                                    \
        QTEST_SET_MAIN_SOURCE_PATH                       \
        return QTest::qExec(&tc, argc, argv);            \
    }
