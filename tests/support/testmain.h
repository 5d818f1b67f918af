#pragma once
// Test programs: every tst_*.cpp of a test folder is one Qt Test class, and
// the folder's files build into one program (one compile of the shared
// set-up, one link). Each class registers itself under its file's name;
// `program NAME [Qt Test options]` runs one class in a process of its own,
// which is how CTest calls it, so every class still starts from a fresh
// program state. Without a display they run on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
// Single headers rather than the whole test module: moc reads every header a
// test file pulls in, and the module (all of QtCore) made that the largest
// cost of a build.

namespace pontix_test {
void prepare_environment();

using TestFactory = QObject* (*)();
// Registers the test class built by `make` under the base name of `file`
// without its "tst_" prefix ("…/tst_paint_body.cpp" → "paint_body").
int register_test(const char* file, TestFactory make);
// The program's entry: runs the class named by the first argument.
int run_registered_test(int argc, char** argv);
}

// The registration's name is made unique per use, so that several test
// files can be compiled as one unit.
#define PONTIX_TEST_CONCAT_(a, b) a##b
#define PONTIX_TEST_NAME_(n) PONTIX_TEST_CONCAT_(pontix_test_registration_, n)
#define PONTIX_TEST_MAIN(TestClass)                                           \
    namespace {                                                               \
    const int PONTIX_TEST_NAME_(__COUNTER__) = pontix_test::register_test(    \
        __FILE__, []() -> QObject* { return new TestClass; });                \
    }
