#pragma once
// The texts of the click's message boxes.
#include "SysUtils.h"

namespace ScoringMessages {

// Every shown row has more institution authors than co-authors.
inline const UnicodeString KWarning = u"Nieprawidłowa wartość k";
// Row 1's points lie above the points limit.
inline const UnicodeString PointsWarning = u"Zbyt duża liczba punktów";
// Some entry could not be read; the results are still computed.
inline const UnicodeString CatchAll = u"Podaj całkowitą wartość punktową publikacji.";

}  // namespace ScoringMessages
