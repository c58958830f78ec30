#pragma once

// How the list benchmarks time a return to a list on top of the stack: leaving it for a screen
// above (which destroys the list's screen) is done untimed, and the pop that re-creates the list
// from its database and draws it is timed.
#include "BenchSupport.h"
#include "platform/view/View.h"
#include "support/Fixture.h"

namespace Bench {
inline void leaveList(Fixture& f) {
    f.navigator().push<View>();
    Fixture::settle();
}

inline void returnToList(Fixture& f) {
    f.navigator().pop();
    Fixture::settle();
}

// The median time of `runs` returns to the list, in milliseconds.
inline double listReturnMs(Fixture& f, int runs) {
    return medianMs(
        runs, [&] { returnToList(f); }, [&] { leaveList(f); });
}
} // namespace Bench
