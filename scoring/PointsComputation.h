#pragma once
// One row's cost per point, cost factor, author share, share factor and Pp.
#include "Scoring.h"

// Computes the row from its k, m, Koszt, P and Pc, all in extended precision,
// rounding to double only where a result is stored. A ratio outside its bands
// (negative, too large, infinite or not a number) keeps the row's earlier factor.
// Zero divisors and overflow give their IEEE values: the caller runs with every
// floating-point exception masked.
void ComputePoints(TRowState& row);
