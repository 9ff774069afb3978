#pragma once
// Regional symbols set for a test and put back after it, so that no test sees
// another's.
#include "FormatSettings.h"

class RegionalSymbols {
public:
    RegionalSymbols(char16_t decimal, char16_t thousand) : kept_(FormatSettings)
    {
        FormatSettings.DecimalSeparator = decimal;
        FormatSettings.ThousandSeparator = thousand;
    }
    ~RegionalSymbols() { FormatSettings = kept_; }
    RegionalSymbols(const RegionalSymbols&) = delete;
    RegionalSymbols& operator=(const RegionalSymbols&) = delete;

private:
    TFormatSettings kept_;
};
