#pragma once

// What tests check of a file beyond its bytes, asked the same way on every
// system; each system's answer lives in FileFacts_<platform>.cpp.

#include <QString>

struct FileFacts {
    bool exists = false;
    quint64 id = 0;    // the file itself, whatever its name
    quint64 links = 0; // how many names it has
    int mode = -1;     // permission bits; -1 where the system keeps none
    qint64 owner = -1; // the owning user; -1 where the system has no number for it
};

// Of a link itself, never of what it leads to.
FileFacts FactsOf(const QString& path);
// The user this process runs as, in FileFacts::owner's terms.
qint64 CurrentUser();
bool MakeHardLink(const QString& existing, const QString& newName);
// False where the system keeps no permission bits.
bool SetModeBits(const QString& path, int mode);
// Why this system keeps no permission bits; empty where it does.
QString NoModeBits();
// Why a test cannot end a copy of itself half-way; empty where it can.
QString NoForkedChild();
// Ends this process at once, as a kill from outside would: nothing of it
// runs on.
[[noreturn]] void KillThisProcess();
