#pragma once

#include "support/ExitCode.h"

#include <QApplication>
#include <QTest>

// A Qt Test executable says by its exit code that a case skipped itself
// because it could not decide what it checks: 77, which ctest shows as
// skipped, and only when nothing failed. Any other exit fails in ctest, also
// one that a sanitizer or a crash made after Qt Test printed its totals.
namespace velor_qtest {

// Set by VELOR_QSKIP: Qt Test does not tell its caller that a case skipped.
inline bool caseSkipped = false;

} // namespace velor_qtest

// QSKIP, noted for the exit code.
#define VELOR_QSKIP(reason)                       \
    do {                                          \
        velor_qtest::caseSkipped = true;          \
        QSKIP(reason);                            \
    } while (false)

// QTEST_MAIN of a Widgets test, ending with the exit code above. qExec
// gives the number of failures, failing cleanup() calls among them, which may
// be 77 itself.
#define VELOR_QTEST_MAIN(TestObject)                                          \
    int main(int argc, char* argv[])                                          \
    {                                                                         \
        QApplication app(argc, argv);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                              \
        TestObject test;                                                      \
        const bool failed = QTest::qExec(&test, argc, argv) != 0;             \
        return velor_test::ExitCode(failed, velor_qtest::caseSkipped);        \
    }
