#pragma once
// The form's edit boxes by number, as the form and the scoring both count them:
// five publication rows of six boxes (Edit1 to Edit30), then the count box and the
// sum box.
namespace BoxNumbers {

inline constexpr int RowCount = 5;
inline constexpr int BoxesPerRow = 6;
inline constexpr int RowBoxCount = RowCount * BoxesPerRow;
inline constexpr int CountBox = RowBoxCount + 1;
inline constexpr int SumBox = RowBoxCount + 2;
inline constexpr int BoxCount = SumBox;

// A row's fields in the order of their box numbers; on screen Pc stands left of P,
// and Pp comes last.
enum class TRowField { k = 1, m, Koszt, P, Pp, Pc };
inline constexpr TRowField FirstRowField = TRowField::k;
inline constexpr TRowField LastRowField = TRowField::Pc;

// The box of row r's field, r from 1 to RowCount: 6r-5 for k up to 6r for Pc.
constexpr int RowBox(int r, TRowField field) { return BoxesPerRow * (r - 1) + static_cast<int>(field); }

}  // namespace BoxNumbers
