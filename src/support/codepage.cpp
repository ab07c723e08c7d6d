// Windows-1251 through iconv.
#include "support/codepage.h"

#include "support/errors.h"

#include <QList>

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

// Both public functions convert through one loop over iconv, each giving its own replacement and
// the width of the input unit to skip. iconv stops at a character it can't convert; the loop then
// writes the replacement, steps over that unit and goes on behind it. Such a character raises no
// error, but a converter that can't be opened does.
QByteArray convert(const char* to, const char* from, const QByteArray& input,
                   const QByteArray& replacement, int replacementWidth) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        RaiseError(ErrInvalidCall);
    QByteArray output;
    output.resize(input.size() * std::max<qsizetype>(4, replacement.size()) + 16);
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    char* out = output.data();
    size_t outLeft = static_cast<size_t>(output.size());
    while (inLeft > 0) {
        // Even when it fails, iconv has moved the pointers and counts past what it converted, so
        // the next round starts at the offending character.
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == EILSEQ || errno == EINVAL) {
            // An unconvertible character: put the replacement and skip it.
            if (outLeft < static_cast<size_t>(replacement.size()))
                break;
            out = std::copy(replacement.begin(), replacement.end(), out);
            outLeft -= static_cast<size_t>(replacement.size());
            // A character cut off at the end may be shorter than the unit; without the limit
            // inLeft would wrap round below zero.
            const size_t skip = std::min<size_t>(inLeft, static_cast<size_t>(replacementWidth));
            in += skip;
            inLeft -= skip;
        } else {
            break;
        }
    }
    iconv_close(cd);
    // Cuts the unused tail: for 0x41 0x98 the buffer has 2 * 4 + 16 = 24 bytes, "A" takes 1 and
    // the replacement 3, so 4 stay.
    output.resize(output.size() - static_cast<qsizetype>(outLeft));
    return output;
}

} // namespace

QString FromCp1251(const QByteArray& bytes) {
    // 0x98 is the code page's one byte without a character.
    return QString::fromUtf8(convert("UTF-8", "WINDOWS-1251", bytes, "\xEF\xBF\xBD", 1));
}

QByteArray ToCp1251(const QString& text) {
    // Converted from UTF-32 so that an unconvertible character is one fixed-width unit.
    const QList<uint> units = text.toUcs4();
    QByteArray utf32(reinterpret_cast<const char*>(units.constData()),
                     units.size() * qsizetype(sizeof(uint)));
    // An emoji, two UTF-16 units in the QString, is one 4-byte unit here and gives one "?", not
    // two.
    return convert("WINDOWS-1251", "UTF-32LE", utf32, "?", 4);
}
