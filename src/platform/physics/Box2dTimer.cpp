// Box2D's profiling timer, without the clock. Box2D 2.4 reads the clock (gettimeofday) around every step
// phase and every island, only to fill b2World::GetProfile and the time-of-impact statistics
// (b2_toiTime, b2_toiMaxTime); nothing of ours reads either, and no result of the step depends on
// them. The library offers no switch for it, and the shared library calls its timer through the
// dynamic symbol table, so these definitions in the executable replace its own: the same no-op that
// Box2D itself compiles on platforms without a clock.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
