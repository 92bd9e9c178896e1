#pragma once

// How a row's result takes its place, decided from what is known about the
// row and nothing else, so that every way can be asked for on its own.

#include "output/OutputFolder.h"
#include "report/ErrorReport.h"

namespace lw::output {

struct WriteFacts {
    // What stands at the output name, looked at without following a link.
    OutputEntry::Kind standing = OutputEntry::Kind::Missing;
    // That file's owner-write bit is set and the system lets this user write
    // it.
    bool mayReplace = true;
    // The output name is the listed file itself, in its own folder.
    bool inPlace = false;
    // The result differs from the listed file. Before the file is read it is
    // taken to: a row that would be refused in any case is refused early.
    bool changed = true;
    // The listed file has one name (no other hard link).
    bool sourceHasOneName = true;
    // The new file could be given the listed file's owner and group.
    bool ownerKept = true;
    // The output folder's file system makes files without a name.
    bool namelessFiles = true;
};

enum class WriteWay {
    Refused,             // see Refusal
    LeaveAsItIs,         // the listed file in place, with nothing changed
    NewName,             // nothing stands at the name: the new file takes it
    ReplaceByRename,     // the new file takes the name of what stands there
    OverwriteWithBackup, // the listed file keeps its links and owner
};

enum class Refusal { None, IsFolder, NotRegular, ReadOnly };

struct WritePlan {
    WriteWay way = WriteWay::Refused;
    Refusal refusal = Refusal::None;
    // The new file is made with a short temporary name rather than none.
    bool temporaryName = false;
    bool operator==(const WritePlan&) const = default;
};

WritePlan PlanWrite(const WriteFacts& facts);

// The failure that a refused row reports, naming `shownPath`.
report::Failure RefusalFailure(Refusal refusal, const QString& shownPath);

} // namespace lw::output
