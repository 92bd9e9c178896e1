#pragma once

// Windows' file times and the nanoseconds the write path and the journal
// keep and compare; for the Windows files alone (Files_win.cpp,
// Journal_win.cpp).

#include <QtGlobal>

#include <windows.h>

namespace lw::output {

// Windows counts 100-nanosecond steps from 1601; they are kept as
// nanoseconds from 1970, as on Linux, which a qint64 holds (from 1601 it
// would not: today is past 2^63 nanoseconds from then).
inline constexpr qint64 kStepsBefore1970 = 116444736000000000;

inline qint64 Ticks(const FILETIME& time) {
    return (qint64((quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime) - kStepsBefore1970) *
           100;
}

inline FILETIME FileTime(qint64 nanoseconds) {
    const quint64 ticks = quint64(nanoseconds / 100 + kStepsBefore1970);
    FILETIME time{};
    time.dwLowDateTime = DWORD(ticks & 0xFFFFFFFFu);
    time.dwHighDateTime = DWORD(ticks >> 32);
    return time;
}

} // namespace lw::output
