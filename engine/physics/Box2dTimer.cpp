// Box2D times every step and every island for a profile that nothing here reads; each of
// those clock reads costs more than a small island's solve. These definitions take the
// place of the shared library's own: its calls to them go through the dynamic linker,
// which finds the program's first. The profile then reads zero and a step reads no clock.
// The build links this file only with PLINKORA_QUIET_BOX2D_TIMER, and forces it into every
// program then, since nothing of the engine calls it directly.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.f; }
