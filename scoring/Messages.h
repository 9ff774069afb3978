#pragma once
// The texts of the program's message boxes.
#include "SysUtils.h"

namespace Messages {

// The count box holds a count of 6 or more.
inline const UnicodeString TooManyPublications = u"Nie więcej niż 5.";
// The count box holds a count of 0.
inline const UnicodeString NoPublications = u"Nie może być 0.";

// Every shown row has more institution authors than co-authors.
inline const UnicodeString KWarning = u"Nieprawidłowa wartość k";
// Row 1's points lie above the points limit.
inline const UnicodeString PointsWarning = u"Zbyt duża liczba punktów";
// Some entry could not be read; the results are still computed.
inline const UnicodeString CatchAll = u"Podaj całkowitą wartość punktową publikacji.";

}  // namespace Messages
