#include "PointsComputation.h"

#include "ScoringConstants.h"

using namespace ScoringConstants;

// Every operation below is written out in long double (the x87 extended format) and
// every store is an explicit conversion to double, so that no step is left to the
// compiler's choice of double arithmetic.
namespace {

using Ext = long double;

// Divides in extended precision and rounds the quotient once to double.
double StoredQuotient(double dividend, double divisor)
{
    const Ext quotient = static_cast<Ext>(dividend) / static_cast<Ext>(divisor);
    return static_cast<double>(quotient);
}

// Stores the factor of t's cost band; no band for t < 0, -inf or NaN: factor kept.
void ApplyCostBand(double stored, double& factor)
{
    const Ext t = stored;
    if (t == 0.0L) {  // +0 and -0 alike
        factor = static_cast<double>(CostFactorFree);
    } else if (t > 0.0L && t <= static_cast<Ext>(CostBound30)) {
        factor = static_cast<double>(CostFactorLow);
    } else if (t > static_cast<Ext>(CostBound30) && t <= static_cast<Ext>(CostBound60)) {
        factor = 1.0;
    } else if (t > static_cast<Ext>(CostBound60)) {  // +inf included
        factor = static_cast<double>(CostFactorHigh);
    }
}

// Stores the factor of u's share band; no band for u <= 0, u > 1 or NaN: factor kept.
void ApplyShareBand(double stored, double& factor)
{
    const Ext u = stored;
    if (u > static_cast<Ext>(ShareBound075) && u <= 1.0L) {
        factor = 1.0;
    } else if (u > static_cast<Ext>(ShareBound050) && u <= static_cast<Ext>(ShareBound075)) {
        factor = ShareFactor090;
    } else if (u > static_cast<Ext>(ShareBound025) && u <= static_cast<Ext>(ShareBound050)) {
        factor = ShareFactor080;
    } else if (u > 0.0L && u <= static_cast<Ext>(ShareBound025)) {
        factor = ShareFactorTwoThirds;
    }
}

}  // namespace

void ComputePoints(TRowState& row)
{
    // The bands test the stored doubles, not the extended quotients.
    row.CostPerPoint = StoredQuotient(row.Koszt, row.Pc);
    ApplyCostBand(row.CostPerPoint, row.CostFactor);

    row.AuthorShare = StoredQuotient(row.k, row.m);
    ApplyShareBand(row.AuthorShare, row.ShareFactor);

    // P x A is exact in extended (A has at most three significant bits); the
    // product with B is rounded to 64 bits, then once more to double on the store.
    const Ext pa = static_cast<Ext>(row.P) * static_cast<Ext>(row.CostFactor);
    const Ext pp = pa * static_cast<Ext>(row.ShareFactor);
    row.Pp = static_cast<double>(pp);
}
