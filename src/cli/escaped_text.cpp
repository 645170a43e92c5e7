#include "cli/escaped_text.h"

#include <QChar>

namespace flange {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

void appendHex(QByteArray& out, std::string_view prefix, char32_t c, int digits)
{
    out.append(prefix.data(), qsizetype(prefix.size()));
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += hexDigits[(c >> shift) & 0xF];
}

bool isC1(char32_t c) { return c >= 0x80 && c <= 0x9F; }

// Whether the code point is written as an escape in `escaping`.
bool isEscaped(char32_t c, Escaping escaping)
{
    if (c < 0x20 || c == 0x7F || c == '\\' || isC1(c))
        return true;
    if (escaping == Escaping::Json)
        return c == '"';
    // They can make "rtl\u202Egpj.sou" look like "rtluos.jpg", "t\u200Bx.sou" like "tx.sou", or
    // start a line of their own.
    return c >= 0xA0 && (c == 0x2028 || c == 0x2029 || QChar::category(c) == QChar::Other_Format);
}

// The escape of a code point that isEscaped.
void appendEscape(QByteArray& out, char32_t c, Escaping escaping)
{
    if (c == '\\') {
        out += "\\\\";
        return;
    }
    if (escaping == Escaping::Json) {
        switch (c) {
        case '"': out += "\\\""; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: appendHex(out, "\\u", c, 4); return;
        }
    }
    if (c < 0x80)
        appendHex(out, "\\x", c, 2);
    else if (c > 0xFFFF)
        appendHex(out, "\\U", c, 8);
    else
        appendHex(out, "\\u", c, 4);
}

// The code point of the UTF-8 sequence at `i` and its length in bytes; length 0 for a byte that
// does not start a valid sequence (a stray continuation byte, an overlong form, a surrogate, a
// sequence cut short).
struct Decoded {
    char32_t c = 0;
    std::size_t length = 0;
};

Decoded decodeAt(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return uchar(s[i + k]); };
    const uchar lead = byte(0);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > s.size())
        return {};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (byte(k) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, length};
}

} // namespace

void appendEscaped(QByteArray& out, std::string_view utf8, Escaping escaping)
{
    std::size_t run = 0; // where the characters not yet written start
    const auto escapeAt = [&](std::size_t i, std::size_t length, auto write) {
        out.append(utf8.data() + run, qsizetype(i - run));
        write();
        run = i + length;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const uchar b = uchar(utf8[i]);
        const Decoded decoded = b < 0x80 ? Decoded{b, 1} : decodeAt(utf8, i);
        if (decoded.length == 0) {
            if (escaping == Escaping::Shown)
                escapeAt(i, 1, [&] { appendHex(out, "\\x", b, 2); });
            ++i;
        } else {
            if (isEscaped(decoded.c, escaping))
                escapeAt(i, decoded.length, [&] { appendEscape(out, decoded.c, escaping); });
            i += decoded.length;
        }
    }
    out.append(utf8.data() + run, qsizetype(utf8.size() - run));
}

} // namespace flange
