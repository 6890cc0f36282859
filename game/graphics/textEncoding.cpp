/*
 * Returns text as UTF-8: valid UTF-8 passes through unchanged, and anything else is converted from
 * GBK. Bytes that are valid in both encodings therefore count as UTF-8.
 */
#include "textEncoding.h"

#include <cerrno>
#include <iconv.h>

bool IsValidUtf8(const std::string& text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        size_t length;
        unsigned int codePoint;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            codePoint = c & 0x07;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end is
        // refused.
        if (n - i < length)
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E4 B8 AD builds up 0x4, 0x138, then 0x4E2D.
            codePoint = codePoint << 6 | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not UTF-8.
        static const unsigned int smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        // For example, C0 80 decodes to 0, below the 0x80 that two bytes must reach.
        if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string TextAsUtf8(const std::string& text)
{
    if (IsValidUtf8(text))
        return text;
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::string(text.size(), '?');
    std::string result;
    char buffer[256];
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        // Output made before an error is kept, so this comes ahead of the error check.
        result.append(buffer, out - buffer);
        // E2BIG only means the buffer is full; the next pass continues with it emptied.
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            // A byte that starts no GBK character (or a cut-off one at the
            // end): show it as '?' and go on after it.
            result.push_back('?');
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return result;
}
