#pragma once
// The simple message box and the error box.
#include "SysUtils.h"

// Modal, owned by the main window, captioned with the application title; the
// message is its only text; no icon; one default "OK" button.
void ShowMessage(const UnicodeString& Msg);

// What a box shows of a text: all of it, unless it is so long that the box would
// outgrow the screen (more than 600 characters or 15 lines). Long runs without
// spaces get invisible break opportunities so that the box can wrap them.
// The Quoted part is a text the user gave (a huge paste quoted in an error). It is
// what is cut when the box is too small for it: to the room that the words around
// it leave, ended with "…"; those words, the full stop with them, are always shown
// whole. It is shown as typed, but isolated paragraph by paragraph: a first-strong
// isolate mark before it, a pop-directional isolate after it (the "…" of a cut
// inside), and one more of each for every isolate mark of its own left unmatched;
// so whatever direction marks or right-to-left letters it holds, the words around
// it keep their order.
// Lines are counted as the box breaks them: at a line feed, a carriage return (the
// two together are one break), a line or paragraph separator.
// A text without a Quoted part, or one whose own words alone are too long, is cut
// as a whole and ended with "…" (inside the isolate when the cut falls in the
// user's text).
UnicodeString ShownText(const UnicodeString& text, std::optional<TextRun> Quoted = std::nullopt);

// The error box's text: a full stop is appended when the last character's code is
// above that of "."; an empty message stays empty.
UnicodeString ErrorBoxText(const UnicodeString& Message);

// The critical icon, one OK button, the application title as caption; Quoted as
// in ShownText.
void ShowErrorBox(const UnicodeString& Message, std::optional<TextRun> Quoted = std::nullopt);
