#include "engine/SystemCodePage.h"

#include <windows.h>

namespace lw::engine {

// The ANSI code page, when it is a single-byte one.
void LoadSystemCodePage(std::array<char16_t, 256>& toUnicode, QString& name) {
    CPINFOEXW info{};
    if (!GetCPInfoExW(CP_ACP, 0, &info) || info.MaxCharSize != 1)
        return;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        wchar_t wide = 0;
        if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &byte, 1, &wide, 1) == 1)
            toUnicode[b] = char16_t(wide);
    }
    // Named as Linux names the stand-in, Windows-1252: the ANSI code pages
    // are Windows-874 and Windows-1250 to Windows-1258.
    name = QStringLiteral("Windows-%1").arg(GetACP());
}

} // namespace lw::engine
