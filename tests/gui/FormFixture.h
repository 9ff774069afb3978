#pragma once
// A fresh main form for each test, shown, with a comma as decimal symbol and a
// no-break space as grouping symbol, as on a Polish desktop; the regional symbols
// are put back when the form closes. Any message box the test does not expect
// fails it.
#include <memory>
#include <optional>

#include "GuiTest.h"
#include "RegionalSymbols.h"
#include "Unit1.h"

class FormFixture : public QObject {
protected:
    std::unique_ptr<TForm1> form;

    void openForm()
    {
        MessageBoxWatcher::failOnUnexpectedBoxes();
        symbols_.emplace(u',', u'\u00a0');
        form = std::make_unique<TForm1>(Application);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void closeForm()
    {
        form->close();
        form.reset();
        symbols_.reset();
        MessageBoxWatcher::verifyNoUnexpectedBoxes();
    }

private:
    std::optional<RegionalSymbols> symbols_;
};
