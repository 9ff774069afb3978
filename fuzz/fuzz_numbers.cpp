// libFuzzer target for the number text and the number output.
//
// Byte 0 picks the regional symbols; the rest is read as Latin-1 text and as
// UTF-16LE text and handed to StrToFloat, and its first ten bytes as an extended
// value handed to FloatToStrF. Checked beyond what the sanitizers catch:
// - StrToFloat accepts exactly what a separate grammar check accepts, except
//   numbers beyond the range; its value is the C library's strtold in the "C"
//   locale, bit for bit; a rejection carries the exact message;
// - neither call leaves a changed control word or (StrToFloat) an exception flag;
// - FloatToStrF writes one of its forms, and reading that text back gives a
//   number within the rounding of the value.
#include "FloatingPoint.h"
#include "FormatSettings.h"
#include "NumberOutput.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <set>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The grammar, checked a different way: classify each character, fold runs of
// digits and of spaces into one symbol, and look the result up among all the
// shapes the grammar allows.
const std::set<std::string>& AllowedShapes()
{
    static const std::set<std::string> shapes = [] {
        std::set<std::string> s;
        for (const char* lead : {"", "s"})
            for (const char* sign : {"", "g"})
                for (const char* mantissa : {"d", "dp", "dpd", "pd", "p"})
                    for (const char* exponent : {"", "xd", "xgd"})
                        for (const char* trail : {"", "s"})
                            s.insert(std::string(lead) + sign + mantissa + exponent + trail);
        return s;
    }();
    return shapes;
}

bool GrammarAccepts(const std::u16string& text, char16_t decimalSymbol)
{
    std::string shape;
    for (char16_t c : text) {
        char k;
        if (c >= u'0' && c <= u'9')
            k = 'd';
        else if (c == decimalSymbol)
            k = 'p';
        else if (c == u' ')
            k = 's';
        else if (c == u'+' || c == u'-')
            k = 'g';
        else if (c == u'e' || c == u'E')
            k = 'x';
        else
            return false;
        if ((k == 'd' || k == 's') && !shape.empty() && shape.back() == k)
            continue;
        shape += k;
    }
    return AllowedShapes().count(shape) != 0;
}

// The accepted text as strtold spells it.
std::string Normalised(const std::u16string& text, char16_t decimalSymbol)
{
    std::string out;
    bool mantissaDigit = false, inExponent = false;
    for (char16_t c : text) {
        if (c == u' ')
            continue;
        if (c == u'e' || c == u'E') {
            if (!mantissaDigit)
                out += '0';
            inExponent = true;
        }
        if (c >= u'0' && c <= u'9' && !inExponent)
            mantissaDigit = true;
        out += c == decimalSymbol ? '.' : static_cast<char>(c);
    }
    if (!mantissaDigit)
        out += '0';
    return out;
}

locale_t CLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

void CheckText(const std::u16string& text)
{
    const char16_t decimalSymbol = FormatSettings.DecimalSeparator;
    const bool grammar = GrammarAccepts(text, decimalSymbol);
    const std::uint16_t cw = CurrentControlWord();
    bool accepted = true;
    long double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError& e) {
        accepted = false;
        if (e.Message != u"'" + text + u"' is not a valid floating point value")
            Fail("message");
        if (!e.Quoted || e.Quoted->Start != 1 || e.Message.compare(1, e.Quoted->Length, text) != 0)
            Fail("quoted text not where the message quotes it");
    }
    if (CurrentControlWord() != cw)
        Fail("control word changed");
    if (CurrentExceptionFlags() != 0)
        Fail("exception flag left set");
    if (accepted && !grammar)
        Fail("accepted a text outside the grammar");
    if (!grammar)
        return;
    const std::string normal = Normalised(text, decimalSymbol);
    char* end = nullptr;
    const long double expected = strtold_l(normal.c_str(), &end, CLocale());
    if (*end != '\0')
        Fail("reference did not read the whole number");
    if (!accepted) {
        if (!std::isinf(expected))
            Fail("rejected a number inside the range");
        return;
    }
    if (std::memcmp(&value, &expected, 10) != 0)
        Fail("value differs from strtold");
}

// Fixed form: [-]d{1,3}(G ddd)* S dd with at most 8 integer digits, no "-0,00";
// exponent form: [-]D[S d*D]E dd+ (exponent at least 08).
bool OutputShapeIsValid(const std::u16string& s, char16_t decimalSymbol, char16_t group)
{
    if (s == u"NAN" || s == u"INF" || s == u"-INF")
        return true;
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == u'-';
    if (negative)
        ++i;
    auto digit = [&](std::size_t k) { return k < s.size() && s[k] >= u'0' && s[k] <= u'9'; };
    const std::size_t e = s.find(u'E');
    if (e != std::u16string::npos) {
        if (!digit(i) || s[i] == u'0')
            return false;
        std::size_t k = i + 1;
        if (k < e) {
            if (s[k] != decimalSymbol || e - k < 2 || e - k > 8 || s[e - 1] == u'0')
                return false;
            for (++k; k < e; ++k)
                if (!digit(k))
                    return false;
        }
        if (e + 3 > s.size())
            return false;
        for (k = e + 1; k < s.size(); ++k)
            if (!digit(k))
                return false;
        return std::stoi(std::string(s.begin() + e + 1, s.end())) >= 8;
    }
    if (s.size() < i + 4 || s[s.size() - 3] != decimalSymbol || !digit(s.size() - 2) || !digit(s.size() - 1))
        return false;
    const std::u16string integer = s.substr(i, s.size() - 3 - i);
    std::string digits;
    for (std::size_t k = 0; k < integer.size(); ++k) {
        const std::size_t fromRight = integer.size() - k;
        if (group != 0 && fromRight % 4 == 0) {
            if (integer[k] != group || k == 0)
                return false;
            continue;
        }
        if (integer[k] < u'0' || integer[k] > u'9')
            return false;
        digits += static_cast<char>(integer[k]);
    }
    if (digits.empty() || digits.size() > 8 || (digits.size() > 1 && digits[0] == '0'))
        return false;
    if (negative && digits == "0" && s.substr(s.size() - 2) == u"00")
        return false;
    return true;
}

void CheckOutput(long double value)
{
    const std::uint16_t cw = CurrentControlWord();
    const std::uint16_t flags = CurrentExceptionFlags();
    const std::u16string text = FloatToStrF(value, TFloatFormat::ffNumber, 8, 2);
    if (CurrentControlWord() != cw || CurrentExceptionFlags() != flags)
        Fail("output changed the floating-point state");
    const char16_t decimalSymbol = FormatSettings.DecimalSeparator;
    const char16_t group = FormatSettings.ThousandSeparator;
    if (!OutputShapeIsValid(text, decimalSymbol, group))
        Fail("output shape");

    unsigned char bytes[10];
    std::memcpy(bytes, &value, 10);
    const unsigned exponentField = (bytes[9] & 0x7F) << 8 | bytes[8];
    const bool integerBit = (bytes[7] & 0x80) != 0;
    if (exponentField == 0x7FFF || integerBit != (exponentField != 0))
        return;  // INF/NAN, and encodings the unit itself does not produce
    std::u16string plain;
    for (char16_t c : text)
        if (c != group || group == decimalSymbol)
            plain += c;
    long double back;
    try {
        back = StrToFloat(plain);
    } catch (const EConvertError&) {
        // Only the top of the range rounds up past the largest value at 8 digits.
        if (std::fabs(value) < 1.1897e4932L)
            Fail("output text does not read back");
        asm volatile("fnclex");
        return;
    }
    const long double error = std::fabs(back - value);
    const long double allowed = std::fmax(0.00500001L, std::fabs(value) * 5.0000001e-8L);
    if (!(error <= allowed))
        Fail("output text is not the value rounded");
    asm volatile("fnclex");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char16_t decimalSymbols[] = {u',', u'.', u'\u066b', u'\u00b7'};
    static const char16_t groupSymbols[] = {0, u' ', u'.', u'\u202f'};
    FormatSettings.DecimalSeparator = decimalSymbols[data[0] & 3];
    FormatSettings.ThousandSeparator = groupSymbols[(data[0] >> 2) & 3];
    if (FormatSettings.ThousandSeparator == FormatSettings.DecimalSeparator)
        FormatSettings.ThousandSeparator = 0;
    ++data;
    --size;

    std::u16string latin1(data, data + size);
    CheckText(latin1);
    std::u16string utf16;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        utf16.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    CheckText(utf16);

    if (size >= 10) {
        long double value = 0;
        std::memcpy(&value, data, 10);
        CheckOutput(value);
    }
    return 0;
}
