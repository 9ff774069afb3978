#include "QtStart.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// A message Qt wrote while its platform started, kept with its context so that it
// can be passed on unchanged once the start has succeeded.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The message handler is a plain function: what it needs lives here. Qt may write
// from another thread (a platform theme's D-Bus thread), hence the lock.
std::mutex heldLock;
std::vector<HeldMessage> held;
QString programName;

constexpr const char* DisplayVariable = "DISPLAY";
constexpr const char* WaylandVariable = "WAYLAND_DISPLAY";

// The platforms Qt tried, in its order. Qt names each one it could not start
// ('Qt platform plugin "xcb"'); when those messages are filtered out
// (QT_LOGGING_RULES) or worded otherwise: QT_QPA_PLATFORM ("name:arguments;..."),
// else the default of Qt on Linux, xcb.
QStringList PlatformsTried()
{
    static const QRegularExpression named(QStringLiteral(R"(Qt platform plugin "([^"]+)\")"));
    QStringList names;
    for (const HeldMessage& message : held)
        if (const auto match = named.match(message.text); match.hasMatch())
            names.append(match.captured(1));
    if (names.isEmpty())
        for (const QString& entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts))
            names.append(entry.section(u':', 0, 0).toLower());
    if (names.isEmpty())
        names.append(QStringLiteral("xcb"));
    names.removeDuplicates();
    return names;
}

bool HeldTextContains(const QString& text)
{
    for (const HeldMessage& message : held)
        if (message.text.contains(text, Qt::CaseInsensitive))
            return true;
    return false;
}

bool PluginMissing(const QString& platform)
{
    return HeldTextContains(QStringLiteral("Could not find the Qt platform plugin \"%1\"").arg(platform));
}

bool IsX11(const QString& platform) { return platform == u"xcb"; }
bool NeedsDisplay(const QString& platform) { return IsX11(platform) || platform.startsWith(u"wayland"); }

// Why platform did not start: its plugin missing, the variable naming its display
// unset, the X display not answering, or, when Qt's words are not recognised, the
// plugin named with the display it was given.
QString CauseFor(const QString& platform)
{
    if (PluginMissing(platform))
        return QStringLiteral("Qt platform plugin \"%1\" is not installed").arg(platform);
    if (!NeedsDisplay(platform))
        return QStringLiteral("Qt platform plugin \"%1\" could not be started").arg(platform);
    const char* variable = IsX11(platform) ? DisplayVariable : WaylandVariable;
    const QString display = qEnvironmentVariable(variable);
    if (display.isEmpty())
        return QString::fromLatin1(variable) + QStringLiteral(" is not set");
    if (IsX11(platform) && HeldTextContains(QStringLiteral("could not connect to display")))
        return QStringLiteral("could not connect to display ") + display;
    return QStringLiteral("Qt platform plugin \"%1\" could not be started on display %2")
        .arg(platform, display);
}

// The cause for every platform tried; when the process was given no display at all
// and that is all that went wrong, just that.
QString CauseOfFailure()
{
    const QStringList platforms = PlatformsTried();
    const bool noDisplayGiven = qEnvironmentVariableIsEmpty(DisplayVariable)
                                && qEnvironmentVariableIsEmpty(WaylandVariable);
    if (noDisplayGiven && std::all_of(platforms.begin(), platforms.end(), [](const QString& platform) {
            return NeedsDisplay(platform) && !PluginMissing(platform);
        }))
        return QStringLiteral(" (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    QStringList causes;
    for (const QString& platform : platforms)
        causes.append(CauseFor(platform));
    return QStringLiteral(": ") + causes.join(QStringLiteral("; "));
}

[[noreturn]] void ExitWithoutDisplay(const QString& cause)
{
    const QByteArray line =
        (programName + QStringLiteral(": no display could be opened") + cause + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    // Now, before Qt's abort: no core dump, no further text.
    std::_Exit(1);
}

// Installed only while the QApplication is being constructed. Qt's fatal message
// there means that no platform could be started.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(heldLock);
    if (type == QtFatalMsg)
        ExitWithoutDisplay(CauseOfFailure());
    held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                    QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> StartQtOrExit(int& argc, char** argv)
{
    programName = QString::fromLocal8Bit(argv[0]).section(u'/', -1);
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    // A platform that starts without any screen (linuxfb with no frame buffer)
    // would end in Qt's abort as soon as the window is created.
    if (!QGuiApplication::primaryScreen())
        ExitWithoutDisplay(QStringLiteral(": Qt platform plugin \"%1\" found no screen")
                               .arg(QGuiApplication::platformName()));
    qInstallMessageHandler(previous);

    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(),
                                         message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}
