/*
 * Turns the C library's numeric locale into the process-wide FormatSettings:
 * LoadFormatSettingsFromLocale reads localeconv() and hands it to FormatSettingsFromLocale, which
 * takes the first character of the decimal point and, only when the grouping says digits are
 * grouped, of the thousands separator, both through FirstLocaleCharacter.
 */
#include "FormatSettings.h"

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>

TFormatSettings FormatSettings;

char16_t FirstLocaleCharacter(const char* text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    // The locale's own multibyte encoding first, then UTF-8, then the byte itself.
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t length = std::strlen(text);
    // mbrtowc decodes under the current LC_CTYPE; its results -1 (invalid) and -2 (incomplete) are
    // rejected, as are a zero character and anything above 0xFFFF, which one char16_t cannot hold.
    const std::size_t used = std::mbrtowc(&wide, text, length, &state);
    if (used != static_cast<std::size_t>(-1) && used != static_cast<std::size_t>(-2) && wide != 0
        && static_cast<unsigned long>(wide) <= 0xFFFF)
        return static_cast<char16_t>(wide);

    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    unsigned long code = bytes[0];
    int continuation = 0;
    // Only two- and three-byte UTF-8 leads are decoded; for instance bytes C2 A0 give (0x02 << 6)
    // | 0x20 = 0xA0, while a four-byte lead or a plain byte falls through to the raw byte.
    if (code >= 0xC2 && code <= 0xDF) {
        code &= 0x1F;
        continuation = 1;
    } else if (code >= 0xE0 && code <= 0xEF) {
        code &= 0x0F;
        continuation = 2;
    }
    unsigned long decoded = code;
    bool valid = continuation > 0;
    // The terminating NUL is no continuation byte, so a cut-short sequence stops here without
    // reading past the string.
    for (int i = 1; valid && i <= continuation; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            valid = false;
        else
            decoded = (decoded << 6) | (bytes[i] & 0x3F);
    }
    // The lower bound rejects overlong three-byte forms such as E0 80 80, which decode to 0;
    // UTF-16 surrogate codes are rejected too.
    if (valid && decoded >= 0x80 && !(decoded >= 0xD800 && decoded <= 0xDFFF))
        return static_cast<char16_t>(decoded);
    return static_cast<char16_t>(bytes[0]);
}

TFormatSettings FormatSettingsFromLocale(const std::lconv& locale)
{
    TFormatSettings settings;
    const char16_t decimalSymbol = FirstLocaleCharacter(locale.decimal_point);
    settings.DecimalSeparator = decimalSymbol != 0 ? decimalSymbol : u'.';
    // An empty grouping, or CHAR_MAX first, means the locale does not group digits.
    const char* grouping = locale.grouping;
    const bool grouped = grouping != nullptr && grouping[0] != '\0' && grouping[0] != CHAR_MAX;
    settings.ThousandSeparator = grouped ? FirstLocaleCharacter(locale.thousands_sep) : 0;
    return settings;
}

void LoadFormatSettingsFromLocale() { FormatSettings = FormatSettingsFromLocale(*std::localeconv()); }
