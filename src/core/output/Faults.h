#pragma once

// The steps of the write path that a system can fail part-way, by name, so
// that tests can make one fail as a full disk, a failing device or an older
// system would, and reach the branches a healthy machine never takes.

namespace lw::output {

enum class Fault {
    NamelessFile, // making a file that has no name (file systems without it)
    ProcSelf,     // naming such a file through /proc (systems without /proc)
    KernelCopy,   // copying inside the system (across file systems, say)
    Write,        // writing the new file
    Overwrite,    // writing the new content over the listed file in place
    Restore,      // putting its old content back after that failed
};

// From now on the step fails with the system error `error` (an errno value,
// or the Windows error code), each time it is taken after the first `after`.
void InjectFault(Fault fault, int error, int after = 0);
void ClearFaults();
// True while any step is made to fail: the steps are then taken one file
// after the other, in the order of the list, so that "after" counts them
// the same from run to run.
bool AnyFaultInjected();

// For the platform's file code: the error the step fails with now, or 0.
int TakeFault(Fault fault);

// The moments at which a kill would leave the most behind, so that tests
// can end a process there as SIGKILL would: at once, with no clean-up.
enum class KillPoint {
    RowWritten,         // a row of the undo journal is on disk
    BackupMade,         // the old content is kept in the journal
    OverwriteHalfDone,  // half of the new content is written over the file
    NameTaken,          // the new file has taken its place
    DescriptionWritten, // the journal has what the new file is
    UndoBegun,          // undo noted that it begins on a file
    UndoHalfDone,       // half of the old content is written back over it
    UndoRowDone,        // the file is put back
};
// The process ends at `point`, the time it is reached after the first
// `after`.
void ArmKill(KillPoint point, int after = 0);
void KillPointReached(KillPoint point);

} // namespace lw::output
