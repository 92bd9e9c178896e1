/*
 * PlanWrite picks, from the facts alone, how a row's result takes its place: an in-place row by
 * whether it changed, whether it may be written and whether it keeps its links and owner, and any
 * other row by what stands at the output name. Way and Refuse build the plan, and RefusalFailure
 * turns a refusal into the failure that is reported.
 */
#include "output/WritePlan.h"

#include "output/FileFailures.h"

#include <cerrno>

namespace lw::output {

namespace {

WritePlan Way(WriteWay way, const WriteFacts& facts) {
    const bool makesFile = way != WriteWay::Refused && way != WriteWay::LeaveAsItIs;
    // A temporary name is used only where a file is made and its file system cannot make nameless
    // files: NewName with namelessFiles false gives {NewName, None, true}.
    return {way, Refusal::None, makesFile && !facts.namelessFiles};
}

WritePlan Refuse(Refusal refusal) {
    return {WriteWay::Refused, refusal, false};
}

} // namespace

WritePlan PlanWrite(const WriteFacts& facts) {
    if (facts.inPlace) {
        // The listed file itself: left alone when nothing changes.
        if (!facts.changed)
            return Way(WriteWay::LeaveAsItIs, facts);
        if (!facts.mayReplace)
            return Refuse(Refusal::ReadOnly);
        // A rename would split its hard links from it, or give it this
        // user as its owner.
        if (facts.sourceHasOneName && facts.ownerKept)
            return Way(WriteWay::ReplaceByRename, facts);
        // Reached when the file has more than one name or could not keep its owner; writing over
        // it keeps both.
        return Way(WriteWay::OverwriteWithBackup, facts);
    }
    switch (facts.standing) {
    case OutputEntry::Kind::Missing:
        return Way(WriteWay::NewName, facts);
    case OutputEntry::Kind::Link:
        return Way(WriteWay::ReplaceByRename, facts);
    case OutputEntry::Kind::File:
        if (!facts.mayReplace)
            return Refuse(Refusal::ReadOnly);
        return Way(WriteWay::ReplaceByRename, facts);
    case OutputEntry::Kind::Folder:
        return Refuse(Refusal::IsFolder);
    case OutputEntry::Kind::Other:
        return Refuse(Refusal::NotRegular);
    }
    return Refuse(Refusal::NotRegular);
}

report::Failure RefusalFailure(Refusal refusal, const QString& shownPath) {
    switch (refusal) {
    case Refusal::IsFolder:
        return SystemFailure(shownPath, EISDIR);
    case Refusal::ReadOnly:
        return ReadOnlyFailure(shownPath);
    case Refusal::NotRegular:
    case Refusal::None:
        break;
    }
    return NotRegularFailure(shownPath);
}

} // namespace lw::output
