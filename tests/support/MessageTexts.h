#pragma once
// The program's message texts as the user reads them. They are written out here,
// not taken from the program, so that a changed text in the program fails the tests.
#include <QString>

namespace MessageTexts {

// The count box.
inline const QString TooManyPublications = QStringLiteral("Nie więcej niż 5.");
inline const QString NoPublications = QStringLiteral("Nie może być 0.");

// The click on "OBLICZ".
inline const QString KWarning = QStringLiteral("Nieprawidłowa wartość k");
inline const QString PointsWarning = QStringLiteral("Zbyt duża liczba punktów");
inline const QString CatchAll = QStringLiteral("Podaj całkowitą wartość punktową publikacji.");

// The conversion's error for a text that is no number.
inline QString NotANumber(const QString& text)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

// The error box for it, with the text as the box shows it.
inline QString NotANumberBox(const QString& shown) { return NotANumber(shown) + u'.'; }

}  // namespace MessageTexts
