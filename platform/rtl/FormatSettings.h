#pragma once
// Process-wide regional symbols for number text and number output.
#include <clocale>

struct TFormatSettings {
    char16_t DecimalSeparator = u'.';
    char16_t ThousandSeparator = 0;  // 0: no grouping
};

extern TFormatSettings FormatSettings;

// Reads DecimalSeparator and ThousandSeparator from the C library's numeric locale
// (call after setlocale(LC_ALL, "")). Called once at start-up.
void LoadFormatSettingsFromLocale();

// The symbols that a locale's numeric figures (decimal_point, thousands_sep and
// grouping) give: '.' when the decimal point is empty, no thousands separator
// unless digits are grouped.
TFormatSettings FormatSettingsFromLocale(const std::lconv& locale);

// The first character of a locale string, decoded from the locale's multibyte
// encoding (falling back to UTF-8, then to the byte itself); 0 for an empty string.
char16_t FirstLocaleCharacter(const char* text);
