#pragma once

// What tests check of a file beyond its bytes, asked the same way on every
// system; each system's answer lives in FileFacts_<platform>.cpp.

#include <QString>
#include <QStringList>

struct FileFacts {
    bool exists = false;
    quint64 id = 0;    // the file itself, whatever its name
    quint64 links = 0; // how many names it has
    int mode = -1;     // permission bits; -1 where the system keeps none
    qint64 owner = -1; // the owning user; -1 where the system has no number for it
    bool folder = false;
    bool link = false;   // a symbolic link (or another reparse point)
    qint64 modified = 0; // the content's last change, in nanoseconds, as finely as kept
};

// Of a link itself, never of what it leads to.
FileFacts FactsOf(const QString& path);
// The user this process runs as, in FileFacts::owner's terms.
qint64 CurrentUser();
bool MakeHardLink(const QString& existing, const QString& newName);
// A symbolic link `name` holding `target` as given; false where the system
// refuses it to this user or makes one that leads nowhere.
bool MakeSymbolicLink(const QString& target, const QString& name);
// The content's last change of the entry itself (a link not followed), in
// whole seconds since 1970.
bool SetModifiedTime(const QString& path, qint64 seconds);
// Gives the entry to `user` as its owner and group; false where the system
// has no numbers for users or refuses.
bool SetOwner(const QString& path, qint64 user);
// Hides the entry as the folder scans of this system see it: on POSIX by the
// leading dot its name must have; on Windows by the hidden attribute, and
// the system one with `system`.
bool Hide(const QString& path, bool system = false);
// False where the system keeps no permission bits.
bool SetModeBits(const QString& path, int mode);
// Why this system keeps no permission bits; empty where it does.
QString NoModeBits();
// The system's own reason for a file that is not there, as the programs
// show it (no closing full stop).
QString NotFoundReason();
// True where this Windows is Wine.
bool UnderWine();
// Why a started program's language is not chosen by LANGUAGE here; empty
// where it is.
QString NoLanguageVariable();
// How a console program of this system ends its lines of output.
QString ConsoleLineEnd();
// Runs work(arguments) in a process of its own and answers how it ended:
// its exit status, 137 where a kill point ended it. Where the system cannot
// copy a running process, this program starts again for it, and its main
// must hand over to RunAsChild first.
int InChild(void (*work)(const QStringList&), const QStringList& arguments);
// In main, before anything else: does the work and answers true where this
// process was started by InChild.
bool RunAsChild(int argc, char** argv, void (*work)(const QStringList&));
// Why a program this test starts cannot be pointed at a data folder of the
// test's own (and keeps its undo journal in the user's own); empty where it can.
QString NoPrivateDataFolder();
// Points the programs this test starts at `folder` for their data.
void SetDataFolderOfStarted(const QString& folder);
// True where this runs in a Windows made for the tests alone (a Wine prefix
// of the test run), whose user data a test may clear.
bool ThrowawayUser();
// Ends this process at once, as a kill from outside would: nothing of it
// runs on.
[[noreturn]] void KillThisProcess();
