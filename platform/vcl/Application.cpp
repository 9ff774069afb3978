#include "Application.h"

#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>

#include <algorithm>
#include <clocale>
#include <cstring>

#include "Classes.h"
#include "Dialogs.h"
#include "FloatingPoint.h"
#include "FormatSettings.h"
#include "Forms.h"
#include "QtStart.h"

TApplication* Application = nullptr;

namespace {
// Debian's fonts-wine installs Tahoma outside fontconfig's folders.
const char* const TahomaPaths[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
};

// Disabled text, in every control and menu, in the grey-text colour, as Windows
// draws it: Qt's own light grey can hardly be read on the coloured boxes. Only
// these roles are set, so the rest still follows the desktop.
void UseGrayTextForDisabledText()
{
    QPalette palette;
    const QColor grayText = ColourFromIdentifier(QStringLiteral("clGrayText"));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grayText);
    QApplication::setPalette(palette);
}

// Whether the user's messages are in the C locale, as the C library decides it on
// Unix: by the first of LC_ALL, LC_MESSAGES and LANG that is set, C when none is.
// LANGUAGE, which Qt reads first, changes nothing then.
bool MessagesInTheCLocale()
{
#ifdef Q_OS_UNIX
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value == u"C" || value == u"POSIX" || value.startsWith(u"C.");
    }
    return true;
#else
    return false;
#endif
}

// Qt's own texts, such as an edit box's context menu, in the user's language, as
// Windows gives them; under the C locale, and where Qt's translations are not
// installed, they stay as Qt has them. A right-to-left language's translation
// would also turn Qt's layout right to left; the form's layout is fixed, so it
// stays left to right, as it is without translations.
void LoadQtTranslations(QGuiApplication& qt)
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (MessagesInTheCLocale())
        return;
    auto* translator = new QTranslator(&qt);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.installTranslator(translator);
    else
        delete translator;
}

// Adds Tahoma to the fonts the form can use, when the system has the file.
void RegisterFormFonts()
{
    for (const char* path : TahomaPaths)
        if (QFile::exists(QString::fromLocal8Bit(path)))
            QFontDatabase::addApplicationFont(QString::fromLocal8Bit(path));
}
}  // namespace

UnicodeString ApplicationTitleFromPath(const QString& programPath)
{
    QString name = programPath;
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return ToUnicodeString(name);
}

TApplication::TApplication(const char* programName)
{
    const char* name = programName ? programName : "Varnomet";
    programName_.assign(name, name + std::strlen(name) + 1);
    argv_[0] = programName_.data();
    qt_ = StartQtOrExit(argc_, argv_);
    qt_->setQuitOnLastWindowClosed(false);
    Application = this;

    std::setlocale(LC_ALL, "");
    LoadFormatSettingsFromLocale();
    InitFloatingPoint();
    UseGrayTextForDisabledText();
    LoadQtTranslations(*qt_);
    RegisterFormFonts();
    title_ = ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
}

TApplication::~TApplication()
{
    forms_.clear();
    qt_.reset();
    if (Application == this)
        Application = nullptr;
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

QWidget* TApplication::MainFormWidget() const { return mainForm_; }

void TApplication::Run()
{
    if (!mainForm_)
        return;
    // Closing the main form ends the loop.
    const auto connection =
        QObject::connect(mainForm_, &TForm::Closed, qt_.get(), [] { QCoreApplication::quit(); });
    mainForm_->Show();
    qt_->exec();
    QObject::disconnect(connection);
}

void TApplication::ShowException(const Exception& E) { ShowErrorBox(E.Message, E.Quoted); }

void TApplication::CallGuarded(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ShowCurrentException();
    }
}

void TApplication::ShowCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const Exception& E) {
            ShowException(E);
        } catch (...) {
            // The stand-in is thrown and caught like any Exception, so that a failure
            // to build it is shown in its place.
            try {
                throw Exception(u"");
            } catch (const Exception& E) {
                ShowException(E);
            }
        }
    } catch (...) {
        // The error box itself failed (out of memory): nothing more can be shown,
        // and nothing may reach Qt's code.
    }
}
