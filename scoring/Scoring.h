#pragma once
// The publication count and the rows it shows, the five rows' state and the
// "OBLICZ" click, apart from the window. Free of Qt.
#include "BoxNumbers.h"
#include "SysUtils.h"

#include <array>
#include <cstdint>

// One publication row's numbers, as the program keeps them between clicks.
struct TRowState {
    double k = 0;
    double m = 0;
    double P = 0;
    double AuthorShare = 0;
    double Pp = 0;
    double CostPerPoint = 0;
    double Koszt = 0;
    double CostFactor = 0;
    double ShareFactor = 0;
    double Pc = 0;
};

// What the count box and the click need of the window. Boxes are numbered as on
// the form (BoxNumbers). Each call may throw.
class TScoringWindow {
public:
    virtual ~TScoringWindow() = default;
    virtual UnicodeString BoxText(int box) = 0;
    virtual void SetBoxText(int box, const UnicodeString& text) = 0;
    virtual void ShowBox(int box) = 0;
    virtual void HideBox(int box) = 0;
    virtual void ShowMessage(const UnicodeString& text) = 0;
};

// The program's scoring data: zero at start, never reset.
class TPublicationScoring {
public:
    std::int32_t PublicationCount() const { return publicationCount_; }
    void SetPublicationCount(std::int32_t count) { publicationCount_ = count; }

    // A change of the count box's text: the count, truncated toward zero, is stored
    // at once; a count of 0 or above 5 is warned about; a count of 1 to 5 shows the
    // boxes of rows 1 to the count and hides the others. A text that is no number
    // leaves the call with EConvertError and changes nothing.
    void CountBoxChanged(TScoringWindow& window);

    // The click on "OBLICZ": reads, warns, computes and writes rows 1 to the count;
    // a count outside 1 to 5 does nothing. A failure while reading or warning is
    // reported by one message and the results are still computed and written; a
    // failure while showing that message or while writing leaves the call.
    void Calculate(TScoringWindow& window);

    // Row r, 1 to 5.
    const TRowState& Row(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }

private:
    void WarnAboutCount(TScoringWindow& window) const;
    void ShowCountedRows(TScoringWindow& window) const;

    void ReadRows(TScoringWindow& window, int n);
    void ShowEntryWarnings(TScoringWindow& window, int n);
    void ComputeRows(int n);
    void WriteResults(TScoringWindow& window, int n);

    std::int32_t publicationCount_ = 0;
    std::array<TRowState, BoxNumbers::RowCount> rows_{};
};
