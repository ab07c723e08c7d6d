#include "ui/displayText.h"

#include <algorithm>

QByteArray DisplayPlatformFor(bool platformChosen, bool waylandSession, bool x11Display) {
    if (platformChosen || !waylandSession || !x11Display)
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

LegacyTitle LegacyTitleOf(const QString& title) {
    // Compound text starts with ASCII on the left half and the right half of
    // Latin-1 on the right; the right half of ISO 8859-5 is designated by
    // ESC - L, Latin-1's again by ESC - A.
    static constexpr char CyrillicRight[] = "\x1b-L";
    static constexpr char LatinRight[] = "\x1b-A";
    const auto cyrillic = [](char32_t c) -> int {
        if (c >= 0x0401 && c <= 0x040C)
            return static_cast<int>(c - 0x0401 + 0xA1);
        if (c >= 0x040E && c <= 0x044F)
            return static_cast<int>(c - 0x040E + 0xAE);
        if (c >= 0x0451 && c <= 0x045C)
            return static_cast<int>(c - 0x0451 + 0xF1);
        if (c == 0x045E || c == 0x045F)
            return static_cast<int>(c - 0x045E + 0xFE);
        if (c == 0x2116)
            return 0xF0;
        return -1;
    };
    // Neither type carries control characters but the tab and the line feed.
    const auto plain = [](char32_t c) {
        return (c >= 0x20 && c < 0x7F) || c == u'\t' || c == u'\n';
    };
    const auto latinRight = [](char32_t c) { return c >= 0xA0 && c <= 0xFF; };
    const QList<uint> text = title.toUcs4();
    const bool latin = std::all_of(text.begin(), text.end(), [&](uint c) {
        return plain(char32_t(c)) || latinRight(char32_t(c));
    });
    LegacyTitle result{latin ? QByteArrayLiteral("STRING") : QByteArrayLiteral("COMPOUND_TEXT"),
                       {}};
    bool rightIsCyrillic = false;
    for (const uint code : text) {
        const auto c = char32_t(code);
        if (plain(c)) {
            result.bytes += char(c);
        } else if (latinRight(c)) {
            if (rightIsCyrillic)
                result.bytes += LatinRight;
            rightIsCyrillic = false;
            result.bytes += char(c);
        } else if (const int byte = cyrillic(c); byte >= 0) {
            if (!rightIsCyrillic)
                result.bytes += CyrillicRight;
            rightIsCyrillic = true;
            result.bytes += char(byte);
        } else {
            result.bytes += '?';
        }
    }
    return result;
}
