#pragma once

// How an occurrence of X is recognised, in every mode that searches for X:
// anywhere or as a whole word, in any letter case or exactly as typed.

#include <QChar>

namespace lw::engine {

struct XMatch {
    // An occurrence counts only where the characters just before and after it
    // are no word characters (IsWordCharacter), as "grep -w" has it; the
    // start and the end of the file count as such.
    bool wholeWords = false;
    // X is compared unit by unit as typed; without it, in either case.
    bool exactCase = false;

    friend bool operator==(const XMatch&, const XMatch&) = default;
};

// A letter, a digit or other number, a combining mark or "_", by the
// character's Unicode category: what a word is made of. A mark counts, as it
// belongs to the letter before it.
inline bool IsWordCharacter(char32_t c) {
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_';
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// The word scripts and the JSON report name the matching by: "text", "word",
// "case" or "word+case".
inline const char* MatchWord(const XMatch& match) {
    if (match.wholeWords)
        return match.exactCase ? "word+case" : "word";
    return match.exactCase ? "case" : "text";
}

} // namespace lw::engine
