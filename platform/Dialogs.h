#pragma once
// The simple message box and the error box.
#include "SysUtils.h"

// Modal, owned by the main window, captioned with the application title; the
// message is its only text; no icon; one default "OK" button.
void ShowMessage(const UnicodeString& Msg);

// The error box's text: a full stop is appended when the last character's code is
// above that of "."; an empty message stays empty.
UnicodeString ErrorBoxText(const UnicodeString& Message);

// The critical icon, one OK button, the application title as caption.
void ShowErrorBox(const UnicodeString& Message);
