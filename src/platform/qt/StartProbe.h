#pragma once

class QWidget;

namespace platform {

// For the start benchmark (tests/bench/StartBench.cpp). When $VELOR_START_PROBE
// names a file, the moment the window's first frame is complete is appended
// to it as "frame <ns>", then the window is closed $VELOR_START_PROBE_HOLD_MS
// milliseconds later (default 0), noted as "close <ns>"; nanoseconds of the
// steady clock. Without the variable nothing is watched.
void WatchStart(QWidget* window);

} // namespace platform
