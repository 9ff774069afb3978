/*
 * Builds the main form: both handlers are published by name before the form description loads, so
 * the description can bind to them, and then the row boxes are hidden. EditBox maps box numbers 1
 * to BoxCount onto Edit1 to Edit32.
 */
#include "Unit1.h"

#include <QString>

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
{
    Publish(QStringLiteral("Button1Click"), [this](TObject* Sender) { Button1Click(Sender); });
    Publish(QStringLiteral("Edit31Change"), [this](TObject* Sender) { Edit31Change(Sender); });
    LoadDescription(static_cast<Ui::TForm1&>(*this));

    // The window opens with no publication row shown.
    for (int number = 1; number <= BoxNumbers::RowBoxCount; ++number)
        EditBox(number)->Hide();
}

// The array is rebuilt on each call in box-number order, so box number n sits at index n minus 1.
std::array<TEdit*, BoxNumbers::BoxCount> TForm1::editBoxes() const
{
    return {Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,  Edit8,  Edit9,  Edit10, Edit11,
            Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22,
            Edit23, Edit24, Edit25, Edit26, Edit27, Edit28, Edit29, Edit30, Edit31, Edit32};
}

TEdit* TForm1::EditBox(int number) const
{
    if (number < 1 || number > BoxNumbers::BoxCount)
        throw Exception(ToUnicodeString(QStringLiteral("The form has no edit box Edit%1").arg(number)));
    return editBoxes()[static_cast<std::size_t>(number - 1)];
}
