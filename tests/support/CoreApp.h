#pragma once

#include <QCoreApplication>

// The application object that timers and queued deliveries need, made once
// for a test executable that has no window.
inline void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "velor_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
