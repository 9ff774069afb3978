#include "Scoring.h"

#include "BoxNumbers.h"
#include "Messages.h"
#include "NumberOutput.h"
#include "NumberText.h"
#include "PointsComputation.h"
#include "ScoringConstants.h"

using namespace BoxNumbers;

namespace {

// The five entries of a row in the order they are read, which is the order of
// their box numbers.
struct TEntry {
    TRowField box;
    double TRowState::*field;
};
constexpr TEntry Entries[] = {
    {TRowField::k, &TRowState::k}, {TRowField::m, &TRowState::m},   {TRowField::Koszt, &TRowState::Koszt},
    {TRowField::P, &TRowState::P}, {TRowField::Pc, &TRowState::Pc},
};

UnicodeString PointsText(long double value) { return FloatToStrF(value, TFloatFormat::ffNumber, 8, 2); }

}  // namespace

void TPublicationScoring::Calculate(TScoringWindow& window)
{
    const std::int32_t n = publicationCount_;
    if (n < 1 || n > RowCount)
        return;

    try {
        ReadRows(window, n);
        ShowEntryWarnings(window, n);
    } catch (...) {
        // Whatever failed, the user gets this one message and the results of what
        // the rows now hold. A failure of the message itself leaves the click.
        window.ShowMessage(Messages::CatchAll);
    }

    ComputeRows(n);
    WriteResults(window, n);
}

void TPublicationScoring::ReadRows(TScoringWindow& window, int n)
{
    // Each value is stored as soon as it is read, so a failure leaves this click's
    // values before it and the earlier ones from it on.
    for (int r = 1; r <= n; ++r) {
        TRowState& row = rows_[static_cast<std::size_t>(r - 1)];
        for (const TEntry& entry : Entries) {
            const UnicodeString text = window.BoxText(RowBox(r, entry.box));
            row.*entry.field = static_cast<double>(StrToFloat(text));
        }
    }
}

void TPublicationScoring::ShowEntryWarnings(TScoringWindow& window, int n)
{
    // k warning only when every shown row has k > m; one row with k <= m is enough
    // to make the entries plausible.
    bool everyKAboveM = true;
    for (int r = 1; r <= n && everyKAboveM; ++r) {
        const TRowState& row = rows_[static_cast<std::size_t>(r - 1)];
        everyKAboveM = static_cast<long double>(row.k) > static_cast<long double>(row.m);
    }
    if (everyKAboveM)
        window.ShowMessage(Messages::KWarning);

    // Only row 1's points are checked.
    if (static_cast<long double>(rows_[0].P) > static_cast<long double>(ScoringConstants::PointsLimit))
        window.ShowMessage(Messages::PointsWarning);
}

void TPublicationScoring::ComputeRows(int n)
{
    for (int r = 1; r <= n; ++r)
        ComputePoints(rows_[static_cast<std::size_t>(r - 1)]);
}

void TPublicationScoring::WriteResults(TScoringWindow& window, int n)
{
    for (int r = 1; r <= n; ++r) {
        const long double pp = rows_[static_cast<std::size_t>(r - 1)].Pp;
        window.SetBoxText(RowBox(r, TRowField::Pp), PointsText(pp));
    }

    // The sum stays in extended precision, row 1 first: rounding it to double
    // could move it across a half-cent.
    long double sum = rows_[0].Pp;
    for (int r = 2; r <= n; ++r)
        sum = sum + static_cast<long double>(rows_[static_cast<std::size_t>(r - 1)].Pp);
    window.SetBoxText(SumBox, PointsText(sum));
}
