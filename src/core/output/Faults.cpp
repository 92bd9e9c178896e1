/*
 * Keeps the test-set failures of write steps and one armed kill point in process-wide atomics:
 * InjectFault and ArmKill set them, and the file code asks TakeFault and KillPointReached at each
 * step whether to fail or to end there.
 */
#include "output/Faults.h"

#include <atomic>
#include <cstdlib>

namespace lw::output {

namespace {

struct Injected {
    std::atomic<int> error{0};
    std::atomic<int> after{0};
};

// One slot per Fault, Restore being the last of them.
constexpr int kFaults = int(Fault::Restore) + 1;
Injected g_faults[kFaults];

} // namespace

void InjectFault(Fault fault, int error, int after) {
    Injected& injected = g_faults[int(fault)];
    injected.after.store(after);
    injected.error.store(error);
}

void ClearFaults() {
    for (Injected& injected : g_faults) {
        injected.error.store(0);
        injected.after.store(0);
    }
}

bool AnyFaultInjected() {
    for (const Injected& injected : g_faults)
        if (injected.error.load() != 0)
            return true;
    return false;
}

// With after = 2 the first two takes pass and count the number down; every later take fails with
// the error until ClearFaults.
int TakeFault(Fault fault) {
    Injected& injected = g_faults[int(fault)];
    const int error = injected.error.load(std::memory_order_relaxed);
    if (error == 0)
        return 0;
    if (injected.after.load() > 0) {
        injected.after.fetch_sub(1);
        return 0;
    }
    return error;
}

namespace {

std::atomic<int> g_killAt{-1};
std::atomic<int> g_killAfter{0};

} // namespace

void ArmKill(KillPoint point, int after) {
    g_killAfter.store(after);
    g_killAt.store(int(point));
}

void KillPointReached(KillPoint point) {
    if (g_killAt.load(std::memory_order_relaxed) != int(point))
        return;
    // The count before the decrement decides: with after = 1 the first reach passes and the second
    // ends the process.
    if (g_killAfter.fetch_sub(1) > 0)
        return;
    // As a kill: no destructor, no buffer flushed, no file removed.
    std::_Exit(137);
}

} // namespace lw::output
