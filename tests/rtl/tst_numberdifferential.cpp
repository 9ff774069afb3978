// Randomised checks against the C library's exact conversions in the "C" locale:
// StrToFloat against strtold_l on the same number in normalised form, near-halfway
// texts against their known rounding, and the output's 18 digits against
// snprintf("%.17Le"). The seed can be varied with VARNOMET_SEED.
#include "FormatSettings.h"
#include "NumberDigits.h"
#include "NumberTestSupport.h"
#include "NumberText.h"
#include "RegionalSymbols.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <random>

using namespace NumberInternals;

namespace {

std::uint64_t Seed()
{
    // The seed is read in base 10. strtoull yields 0 for text without digits, so such a value
    // seeds with 0, not with the default.
    const char* s = std::getenv("VARNOMET_SEED");
    return s != nullptr ? std::strtoull(s, nullptr, 10) : 20240601u;
}

// The same number as the C library spells it: no spaces, a full stop.
std::string Normalised(const std::string& text)
{
    // Spaces are dropped anywhere and commas become full stops. A mantissa with no digit gets a
    // '0', so ",e5" becomes ".0e5" and "-" becomes "-0".
    std::string out;
    bool digitSeen = false;
    for (char c : text) {
        if (c == ' ')
            continue;
        if (c == 'e' || c == 'E') {
            if (!digitSeen)
                out += '0';
            // Setting the flag here also keeps the final check from appending a '0' after the
            // exponent.
            digitSeen = true;  // only the mantissa counts
        }
        if (c >= '0' && c <= '9')
            digitSeen = true;
        out += c == ',' ? '.' : c;
    }
    if (!digitSeen)
        out += '0';
    return out;
}

// Reference owns a "C" locale_t from newlocale and frees it in the destructor. Copying is deleted
// so the handle is freed once.
class Reference {
public:
    Reference() : c_(newlocale(LC_ALL_MASK, "C", nullptr)) {}
    ~Reference() { freelocale(c_); }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    long double Read(const std::string& text) const
    {
        char* end = nullptr;
        const long double v = strtold_l(text.c_str(), &end, c_);
        // Leftover text means Normalised produced something strtold_l does not fully accept. That
        // aborts the whole run through qFatal rather than counting as a failure.
        if (*end != '\0')
            qFatal("reference did not read all of %s", text.c_str());
        return v;
    }
    locale_t Locale() const { return c_; }

private:
    locale_t c_;
};

// Compares one text with the reference; returns an error description or empty.
QString Check(const Reference& ref, const std::string& text)
{
    // A reference that overflows to infinity means StrToFloat must throw EConvertError. Any finite
    // reference, including zero from underflow and denormals, must match bit for bit.
    const long double expected = ref.Read(Normalised(text));
    try {
        const long double got = StrToFloat(U(text));
        if (std::isinf(expected))
            return QStringLiteral("accepted beyond range: %1").arg(Describe(got));
        if (!SameBits(got, expected))
            return QStringLiteral("got %1, expected %2").arg(Describe(got), Describe(expected));
    } catch (const EConvertError&) {
        if (!std::isinf(expected))
            return QStringLiteral("rejected, expected %1").arg(Describe(expected));
    }
    return {};
}

std::string Digits(std::mt19937_64& rng, std::size_t count)
{
    // Runs of zeros and nines make carries and near-ties frequent.
    std::string s;
    // Styles 0 and 3 give uniform digits. Style 1 makes each digit a zero three times in four, and
    // style 2 a nine.
    const int style = static_cast<int>(rng() % 4);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned r = static_cast<unsigned>(rng() % 10);
        if (style == 1 && rng() % 4 != 0)
            s += '0';
        else if (style == 2 && rng() % 4 != 0)
            s += '9';
        else
            s += static_cast<char>('0' + r);
    }
    return s;
}

std::int64_t Exponent(std::mt19937_64& rng)
{
    // The exponent comes from eight equally likely bands, from small exponents through the
    // denormal and overflow edges to huge ones. The default band returns 0.
    switch (rng() % 8) {
    case 0:
        return static_cast<std::int64_t>(rng() % 61) - 30;
    case 1:
        return static_cast<std::int64_t>(rng() % 10001) - 5000;
    case 2:
        return -4970 + static_cast<std::int64_t>(rng() % 60);  // denormals and below
    case 3:
        return 4900 + static_cast<std::int64_t>(rng() % 60);  // near the top
    case 4:
        return -310 - static_cast<std::int64_t>(rng() % 20);
    case 5:
        return static_cast<std::int64_t>(rng() % 2001) - 1000;
    case 6:
        // One draw in three is positive. A nonzero mantissa then lies far outside the extended
        // range either way.
        return static_cast<std::int64_t>(rng() % 3) == 0 ? 99999999999999LL : -99999999999999LL;
    default:
        return 0;
    }
}

std::string RandomText(std::mt19937_64& rng, std::size_t maxDigits)
{
    // The text is built from up to two leading spaces, then a sign. The sign is a minus one time
    // in three, a plus one in three, and absent otherwise.
    std::string s(rng() % 3, ' ');
    s += std::string(rng() % 3 == 0 ? "-" : rng() % 2 == 0 ? "+" : "");
    // Between 0 and maxDigits digits are split at a random place into an integer and a fractional
    // part.
    const std::size_t total = rng() % (maxDigits + 1);
    const std::size_t before = total == 0 ? 0 : rng() % (total + 1);
    s += Digits(rng, before);
    // The comma is written when fraction digits follow, when there are no digits at all, and one
    // time in four otherwise. This yields texts such as "12," or a bare ",".
    if (before < total || rng() % 4 == 0 || total == 0)
        s += ',' + Digits(rng, total - before);
    if (rng() % 3 != 0) {
        const std::int64_t e = Exponent(rng);
        s += rng() % 2 == 0 ? 'e' : 'E';
        // A '+' appears only on a nonnegative exponent, and then half the time.
        if (e >= 0 && rng() % 2 == 0)
            s += '+';
        s += std::to_string(e);
    }
    s += std::string(rng() % 3, ' ');
    return s;
}

// A random finite extended value's bits: mostly normal, some denormal.
void RandomExtended(std::mt19937_64& rng, unsigned& biased, std::uint64_t& significand)
{
    significand = rng();
    // Case 0 gives a denormal: biased 0, top bit cleared, shifted right 0 to 62 places and never
    // zero. Case 1 takes any normal exponent, case 2 one of the eight highest, and the rest lie
    // within 300 of the bias.
    switch (rng() % 6) {
    case 0:
        biased = 0;
        significand &= ~(std::uint64_t{1} << 63);
        significand >>= rng() % 63;
        if (significand == 0)
            significand = 1;
        return;
    case 1:
        biased = 1 + static_cast<unsigned>(rng() % 0x7FFE);
        break;
    case 2:
        biased = 0x7FFE - static_cast<unsigned>(rng() % 8);
        break;
    default:
        biased = 16383 - 300 + static_cast<unsigned>(rng() % 600);
        break;
    }
    // Normal extended values carry their integer bit explicitly as bit 63.
    significand |= std::uint64_t{1} << 63;
}

// Puts a decimal symbol into digits * 10^exponent10 at a random place.
std::string Spell(std::mt19937_64& rng, const std::string& digits, std::int64_t exponent10)
{
    // The comma goes after `point` digits, and the exponent grows by the digits after it, so the
    // value is unchanged. For example, "125" with exponent10 -3 and point 1 gives "1,25e-1".
    const std::size_t point = rng() % (digits.size() + 1);
    const std::int64_t e = exponent10 + static_cast<std::int64_t>(digits.size() - point);
    return digits.substr(0, point) + "," + digits.substr(point) + "e" + std::to_string(e);
}

}  // namespace

class NumberDifferentialTest : public QObject {
    Q_OBJECT

    std::optional<RegionalSymbols> symbols_;

private slots:
    // init and cleanup run around each test function. Each one gets a new RegionalSymbols built
    // from a comma and a space, destroyed when the function ends.
    void init() { symbols_.emplace(u',', u' '); }
    void cleanup() { symbols_.reset(); }

    void randomTextsMatchTheCLibrary()
    {
        Reference ref;
        std::mt19937_64 rng(Seed());
        int failures = 0;
        // failures is shared by the three runs, and each run stops drawing once ten failures are
        // logged. The rng continues from run to run.
        auto run = [&](int count, std::size_t maxDigits) {
            for (int i = 0; i < count && failures < 10; ++i) {
                const std::string text = RandomText(rng, maxDigits);
                const QString error = Check(ref, text);
                if (!error.isEmpty()) {
                    ++failures;
                    // Only the first 200 characters of a text are logged, since texts reach 25000
                    // digits.
                    qWarning("%s: %s", text.substr(0, 200).c_str(), qPrintable(error));
                }
            }
        };
        run(40000, 25);
        run(3000, 400);
        run(100, 25000);
        QCOMPARE(failures, 0);
    }

    // Exactly halfway between two neighbours, and a hair either side of it, the
    // hair sometimes far beyond the digits kept in full.
    void nearHalfwayTexts()
    {
        Reference ref;
        std::mt19937_64 rng(Seed() + 1);
        int failures = 0;
        for (int i = 0; i < 3000 && failures < 10; ++i) {
            unsigned biased;
            std::uint64_t significand;
            RandomExtended(rng, biased, significand);
            const bool negative = rng() % 2 == 0;
            if (biased == 0x7FFE && significand == UINT64_MAX)
                continue;  // the tie above the largest value is out of range
            // The value is significand × 2^exponent2, with the integer bit as bit 63. Denormals
            // use the exponent of biased 1. For example, 1.0 has biased 16383 and significand
            // 2^63, so exponent2 is -63.
            const int exponent2 = (biased == 0 ? 1 : static_cast<int>(biased)) - 16383 - 63;
            const long double low = MakeExtended(negative, biased, significand);
            // high is the next magnitude up. A wrapped significand becomes 2^63 at the next
            // exponent, and a denormal reaching 2^63 becomes the smallest normal, with biased 1.
            std::uint64_t upSignificand = significand + 1;
            unsigned upBiased = biased;
            if (upSignificand == 0) {
                upSignificand = std::uint64_t{1} << 63;
                ++upBiased;
            } else if (biased == 0 && upSignificand == std::uint64_t{1} << 63) {
                upBiased = 1;
            }
            const long double high = MakeExtended(negative, upBiased, upSignificand);
            // A tie goes to the neighbour with an even significand. When low's is odd, high's is
            // even.
            const long double even = (significand & 1) == 0 ? low : high;

            // The midpoint is (2s+1) × 2^(exponent2-1), which fits in 128 bits and is exact in
            // decimal. For 1.0 this is 1 + 2^-64, returned with exponent10 -64.
            const ExactDecimalText mid =
                ExactDecimal(2 * static_cast<unsigned __int128>(significand) + 1, exponent2 - 1);
            // pad is 1 to 30 three times in four, otherwise 20000 to 21999.
            const std::size_t pad = rng() % 4 == 0 ? 20000 + rng() % 2000 : 1 + rng() % 30;
            const std::string sign = negative ? "-" : "";
            // Three cases are built. The exact tie must round to even. The tie followed by pad
            // zeros and a 1 lies just above it and must round to high. The tie less one unit in
            // its last digit, followed by pad nines, lies just below and rounds to low. Each
            // exponent drops by the digits added.
            const struct {
                std::string text;
                long double expected;
            } cases[] = {
                {sign + Spell(rng, mid.digits, mid.exponent10), even},
                {sign
                     + Spell(rng, mid.digits + std::string(pad, '0') + "1",
                             mid.exponent10 - static_cast<std::int64_t>(pad) - 1),
                 high},
                {sign
                     + Spell(rng, DecrementDigits(mid.digits) + std::string(pad, '9'),
                             mid.exponent10 - static_cast<std::int64_t>(pad)),
                 low},
            };
            for (const auto& c : cases) {
                QString error;
                try {
                    const long double got = StrToFloat(U(c.text));
                    if (!SameBits(got, c.expected))
                        error =
                            QStringLiteral("got %1, expected %2").arg(Describe(got), Describe(c.expected));
                } catch (const EConvertError&) {
                    error = QStringLiteral("rejected");
                }
                // The reference is consulted only when StrToFloat already matched and the text is
                // under 12000 characters.
                if (error.isEmpty() && c.text.size() < 12000)
                    error = Check(ref, c.text);
                if (!error.isEmpty()) {
                    ++failures;
                    qWarning("%s...: %s", c.text.substr(0, 80).c_str(), qPrintable(error));
                }
            }
        }
        QCOMPARE(failures, 0);
    }

    void eighteenDigitsMatchPrintf()
    {
        Reference ref;
        std::mt19937_64 rng(Seed() + 2);
        // uselocale sets "C" for this thread only, so snprintf writes a full stop. The previous
        // locale is restored before the final QCOMPARE.
        const locale_t previous = uselocale(ref.Locale());
        int failures = 0;
        for (int i = 0; i < 20000 && failures < 10; ++i) {
            unsigned biased;
            std::uint64_t significand;
            RandomExtended(rng, biased, significand);
            const long double v = MakeExtended(rng() % 2 == 0, biased, significand);
            char text[64];
            // "%.17Le" gives 18 significant digits, rounded by the C library, then an exponent
            // with sign and at least two digits.
            std::snprintf(text, sizeof text, "%.17Le", v);
            const DecimalDigits18 d = RoundTo18Digits(v);
            char mine[64];
            // This builds the same shape from RoundTo18Digits: the first digit is digits / 10^17
            // and the other 17 are the remainder, zero-padded. For example, digits
            // 123456789012345678 with exponent 5 gives "1.23456789012345678e+05".
            std::snprintf(mine, sizeof mine, "%s%c.%017llue%+03d", d.negative ? "-" : "",
                          static_cast<char>('0' + d.digits / 100000000000000000ull),
                          static_cast<unsigned long long>(d.digits % 100000000000000000ull), d.exponent);
            if (std::strcmp(text, mine) != 0) {
                ++failures;
                qWarning("%s: got %s", text, mine);
            }
        }
        uselocale(previous);
        QCOMPARE(failures, 0);
    }
};

QTEST_APPLESS_MAIN(NumberDifferentialTest)
#include "tst_numberdifferential.moc"
