#include "engine/AlreadyThere.h"

#include "engine/Codec.h"
#include "report/ErrorReport.h"

#include <algorithm>

namespace lw::engine {

namespace {

// The units of a body's bytes: a byte each in the one-byte forms, a UTF-16
// unit of two bytes in UTF-16; a byte that begins a unit cut off is left out.
// `lines`, when given: no more than that many lines and the unit after the
// last (which tells CR LF from CR), unless the body opens with "<".
std::vector<char16_t> RawUnits(const QByteArray& bytes, TextEncoding encoding, int lines = 0) {
    const Codec& codec = CodecOf(encoding);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    std::vector<char16_t> units;
    int breaks = 0;
    for (qsizetype i = 0; i + codec.unitBytes <= bytes.size(); i += codec.unitBytes) {
        const char16_t unit = codec.unitBytes == 1 ? char16_t(p[i]) : codec.unitAt(p + i);
        units.push_back(unit);
        if (lines > 0 && units.front() != u'<' && breaks == lines)
            break;
        // A CR counts once the unit after it is seen; it ends a line
        // unless that unit is the LF of CR LF.
        const bool crBefore = units.size() > 1 && units[units.size() - 2] == u'\r';
        if (crBefore && unit != u'\n')
            ++breaks;
        if (unit == u'\n')
            ++breaks;
    }
    return units;
}

// Python's own rule for the line that names a source file's encoding,
// `^[ \t\f]*#.*?coding[:=][ \t]*[-_.a-zA-Z0-9]+`, as plain code: this runs
// on the run's threads, and in the Windows build a thread that has matched a
// QRegularExpression crashes as it ends (MinGW frees its thread-local storage
// before the pattern engine's per-thread stack is let go).
bool IsEncodingLine(QStringView line) {
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\f'; };
    const auto isNameChar = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'_' || c == u'.';
    };
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (i == line.size() || line[i] != u'#')
        return false;
    // What lies between "#" and "coding" may be anything but a line break.
    const qsizetype lineBreak = line.indexOf(u'\n', i);
    const QStringView comment = lineBreak < 0 ? line : line.first(lineBreak);
    for (qsizetype at = comment.indexOf(u"coding", i + 1); at >= 0;
         at = comment.indexOf(u"coding", at + 1)) {
        qsizetype j = at + 6;
        if (j >= line.size() || (line[j] != u':' && line[j] != u'='))
            continue;
        ++j;
        while (j < line.size() && (line[j] == u' ' || line[j] == u'\t'))
            ++j;
        if (j < line.size() && isNameChar(line[j]))
            return true;
    }
    return false;
}

} // namespace

template <typename Unit>
std::optional<LookedFor<Unit>> LookedFor<Unit>::Of(QStringView text, TextEncoding encoding) {
    LookedFor looked;
    QString run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        Piece piece;
        if constexpr (sizeof(Unit) == 1) {
            const QByteArray bytes = EncodeText(run, encoding);
            piece.units.assign(bytes.begin(), bytes.end());
        } else {
            piece.units.assign(run.utf16(), run.utf16() + run.size());
        }
        looked.max_ += qsizetype(piece.units.size());
        looked.pieces_.push_back(std::move(piece));
        run.clear();
    };
    try {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c != u'\r' && c != u'\n') {
                run += c;
                continue;
            }
            flush();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            looked.pieces_.push_back({true, {}});
            looked.max_ += 2;
        }
        flush();
    } catch (const lw::report::Failure&) {
        // Text the file cannot hold is in no file of that form.
        return std::nullopt;
    }
    return looked;
}

template <typename Unit>
qsizetype LookedFor<Unit>::matchForward(const Unit* t, qsizetype len, qsizetype at) const {
    qsizetype i = at;
    for (const Piece& piece : pieces_) {
        if (piece.lineBreak) {
            if (i < len && t[i] == Unit('\r')) {
                ++i;
                if (i < len && t[i] == Unit('\n'))
                    ++i;
            } else if (i < len && t[i] == Unit('\n')) {
                ++i;
            } else {
                return -1;
            }
            continue;
        }
        const qsizetype n = qsizetype(piece.units.size());
        if (len - i < n || !std::equal(piece.units.begin(), piece.units.end(), t + i))
            return -1;
        i += n;
    }
    return i;
}

template <typename Unit>
qsizetype LookedFor<Unit>::matchBackward(const Unit* t, qsizetype from, qsizetype end) const {
    qsizetype i = end;
    for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
        if (it->lineBreak) {
            if (i > from && t[i - 1] == Unit('\n')) {
                --i;
                if (i > from && t[i - 1] == Unit('\r'))
                    --i;
            } else if (i > from && t[i - 1] == Unit('\r')) {
                --i;
            } else {
                return -1;
            }
            continue;
        }
        const qsizetype n = qsizetype(it->units.size());
        if (i - from < n || !std::equal(it->units.begin(), it->units.end(), t + i - n))
            return -1;
        i -= n;
    }
    return i;
}

template class LookedFor<char>;
template class LookedFor<char16_t>;

bool BodyStartsWith(const QByteArray& body, QStringView text, TextEncoding encoding) {
    if (CodecOf(encoding).unitBytes == 1) {
        const auto looked = LookedFor<char>::Of(text, encoding);
        return looked && looked->matchForward(body.constData(), body.size(), 0) >= 0;
    }
    const auto looked = LookedFor<char16_t>::Of(text, encoding);
    const std::vector<char16_t> units = RawUnits(body, encoding);
    return looked && looked->matchForward(units.data(), qsizetype(units.size()), 0) >= 0;
}

bool BodyEndsWith(const QByteArray& tail, QStringView text, TextEncoding encoding) {
    if (CodecOf(encoding).unitBytes == 1) {
        const auto looked = LookedFor<char>::Of(text, encoding);
        return looked && looked->matchBackward(tail.constData(), 0, tail.size()) >= 0;
    }
    const auto looked = LookedFor<char16_t>::Of(text, encoding);
    const std::vector<char16_t> units = RawUnits(tail, encoding);
    return looked && looked->matchBackward(units.data(), 0, qsizetype(units.size())) >= 0;
}

qsizetype MaxMatchBytes(QStringView text, TextEncoding encoding) {
    const int unitBytes = CodecOf(encoding).unitBytes;
    if (unitBytes == 1) {
        const auto looked = LookedFor<char>::Of(text, encoding);
        return looked ? looked->maxUnits() : 0;
    }
    const auto looked = LookedFor<char16_t>::Of(text, encoding);
    return looked ? looked->maxUnits() * unitBytes : 0;
}

KeptOnTop LinesKeptOnTop(const QByteArray& body, bool whole, TextEncoding encoding) {
    // Two lines are all that is looked at, but for an XML declaration,
    // which may go on over more. Cut short, both lines end within the units.
    const std::vector<char16_t> units = RawUnits(body, encoding, 2);
    const qsizetype n = qsizetype(units.size());
    const char16_t* const u = units.data();
    const int unitBytes = CodecOf(encoding).unitBytes;
    // A line from `from`: where its text ends and where the next line
    // begins; none when its end was not seen.
    struct Line {
        qsizetype end;
        qsizetype next;
    };
    const auto lineAt = [&](qsizetype from) -> std::optional<Line> {
        for (qsizetype i = from; i < n; ++i) {
            if (u[i] == u'\n')
                return Line{i, i + 1};
            if (u[i] == u'\r')
                return Line{i, i + 1 < n && u[i + 1] == u'\n' ? i + 2 : i + 1};
        }
        if (!whole)
            return std::nullopt;
        return Line{n, n};
    };
    const auto startsWith = [&](qsizetype at, QLatin1StringView ascii) {
        if (n - at < ascii.size())
            return false;
        for (qsizetype k = 0; k < ascii.size(); ++k)
            if (u[at + k] != ascii[k].unicode())
                return false;
        return true;
    };
    const auto text = [&](qsizetype from, qsizetype end) {
        return QString(reinterpret_cast<const QChar*>(u + from), end - from);
    };
    const auto kept = [&](qsizetype textEnd, qsizetype next) {
        return KeptOnTop{next * unitBytes, next > textEnd};
    };

    // The XML declaration ends at "?>", wherever its line ends.
    if (startsWith(0, QLatin1StringView("<?xml")) && n > 5 &&
        (u[5] == u' ' || u[5] == u'\t' || u[5] == u'\r' || u[5] == u'\n')) {
        for (qsizetype i = 5; i + 1 < n; ++i) {
            if (u[i] != u'?' || u[i + 1] != u'>')
                continue;
            const qsizetype end = i + 2;
            qsizetype next = end;
            if (next < n && u[next] == u'\r')
                ++next;
            if (next < n && u[next] == u'\n' && (next == end || u[next - 1] == u'\r'))
                ++next;
            return kept(end, next);
        }
    }
    const std::optional<Line> first = lineAt(0);
    if (!first || n == 0)
        return {};
    KeptOnTop found;
    if (startsWith(0, QLatin1StringView("#!")) || IsEncodingLine(text(0, first->end)))
        found = kept(first->end, first->next);
    // The encoding may be named on line 2 as well, below any line 1.
    if (first->next > first->end && first->next < n) {
        const std::optional<Line> second = lineAt(first->next);
        if (second && IsEncodingLine(text(first->next, second->end))) {
            found = kept(second->end, second->next);
            found.secondLine = first->next * unitBytes;
        }
    }
    return found;
}

} // namespace lw::engine
