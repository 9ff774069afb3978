/*
 * Forwards each box call to the form's edit box of that number, so a number outside 1 to BoxCount
 * raises Exception; messages go to the library's message box.
 */
#include "FormScoringWindow.h"

#include "Dialogs.h"
#include "Unit1.h"

UnicodeString TFormScoringWindow::BoxText(int box) { return form_.EditBox(box)->Text(); }

void TFormScoringWindow::SetBoxText(int box, const UnicodeString& text) { form_.EditBox(box)->SetText(text); }

void TFormScoringWindow::ShowBox(int box) { form_.EditBox(box)->Show(); }

void TFormScoringWindow::HideBox(int box) { form_.EditBox(box)->Hide(); }

// The global qualifier reaches the free function; an unqualified call here would find this
// override and recurse.
void TFormScoringWindow::ShowMessage(const UnicodeString& text) { ::ShowMessage(text); }
