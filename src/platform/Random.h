#pragma once

namespace platform {

// A number in 0..range-1 from the program's pseudo-random generator. The
// generator is seeded once per run, at its first use, from the system's
// entropy source, so no two runs (and no two PCs) draw the same keys.
int Random(int range);

} // namespace platform
