#pragma once

// Making good what a kill left: a run or an undo of this journal that was
// killed at work is finished as far as it is safe to, before the journal is
// used again. Each file it was writing over is put back whole, names of its
// own are cleared away, and old files kept by a second name that the run
// never replaced lose that name.

namespace lw::journal {

// Every run that was killed at work, or whose undo was, and that no process
// holds now.
void RecoverRuns();

} // namespace lw::journal
