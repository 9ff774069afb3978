// The start-up sequence seen from outside: the exit code, the error box for a
// failing start, the error box for a failing handler while the loop runs, and the
// one-line diagnostic of the real program when no display can be opened.
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <initializer_list>

#include "MessageTexts.h"

class StartupTest : public QObject {
    Q_OBJECT

    struct Finished {
        bool normalExit = false;  // false too when it had to be killed
        int exitCode = -1;
        QByteArray out, err;
    };

    static Finished runProgram(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& env)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        // A crash should fail the test, not leave a core file behind.
        process.setChildProcessModifier([] {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
        });
        process.start(program, arguments);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit, process.exitCode(),
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    struct Run {
        int exitCode;
        QStringList lines;
    };

    // The probe on offscreen, in this environment or in the one given.
    static Run runProbe(const QStringList& arguments,
                        QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const Finished probe = runProgram(QStringLiteral(STARTUP_PROBE), arguments, env);
        if (!probe.normalExit)
            return {-2, {}};
        return {probe.exitCode, QString::fromUtf8(probe.out).split(u'\n', Qt::SkipEmptyParts)};
    }

    // A session's private runtime folder (a desktop session always has one; the
    // Wayland client library complains in a line of its own without it).
    QTemporaryDir sessionRuntimeDir;

    // This environment without the variables named, then with the "NAME=value"
    // settings given.
    static QProcessEnvironment thisEnvironment(std::initializer_list<const char*> removed,
                                               const QStringList& settings)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : removed)
            env.remove(QString::fromLatin1(name));
        for (const QString& setting : settings)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        return env;
    }

    // This environment with no display of any kind and nothing that steers Qt's
    // choice of platform or its messages, but the runtime folder of a session; then
    // the row's own settings.
    QProcessEnvironment withoutDisplay(const QStringList& settings) const
    {
        return thisEnvironment({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                                "XDG_SESSION_TYPE", "QT_LOGGING_RULES", "QT_MESSAGE_PATTERN"},
                               QStringList{QStringLiteral("XDG_RUNTIME_DIR=") + sessionRuntimeDir.path()}
                                   + settings);
    }

    // An X display number that no server on this machine holds.
    static QString unusedDisplay()
    {
        int number = 90;
        while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
               || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            ++number;
        return QStringLiteral(":%1").arg(number);
    }

    // Whether this Qt has a Wayland platform plugin (Debian's qt6-wayland).
    static bool waylandPluginInstalled()
    {
        const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
        return !platforms.entryList({QStringLiteral("libqwayland*")}).isEmpty();
    }

private slots:
    void initTestCase()
    {
        // Made private to its owner (0700), as a session's is.
        QVERIFY2(sessionRuntimeDir.isValid(), qPrintable(sessionRuntimeDir.errorString()));
    }

    void normalRunEndsWithExitCodeZero()
    {
        const Run run = runProbe({QStringLiteral("normal")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.lines.contains(QStringLiteral("shown")));
        QVERIFY(!run.lines.join(u'\n').contains(QStringLiteral("box|")));
        QCOMPARE(run.lines.last(), QStringLiteral("returned 0"));
    }

    void commandLineArgumentsChangeNothing()
    {
        // -reverse would turn the layout right to left if Qt saw it.
        const Run run = runProbe({QStringLiteral("normal"), QStringLiteral("-reverse"),
                                  QStringLiteral("-platform"), QStringLiteral("none")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.value(0), QStringLiteral("arguments=1 direction=%1").arg(int(Qt::LeftToRight)));
        QVERIFY(run.lines.contains(QStringLiteral("shown")));
    }

    void aFormThatFailsWithAnExceptionShowsItsMessage()
    {
        const Run run = runProbe({QStringLiteral("exception")});
        QCOMPARE(run.exitCode, 0);
        // Title from the probe's file name (first letter as it stands); critical icon (3); one button, OK; no
        // main window.
        QCOMPARE(
            run.lines.mid(1),
            QStringList({QStringLiteral("box|startup_probe|Nie można zbudować okna.|3|OK|forms=0|owner=none"),
                         QStringLiteral("form=null"), QStringLiteral("returned 0")}));
    }

    void anythingElseThrownShowsAnEmptyErrorBox()
    {
        const Run run = runProbe({QStringLiteral("other")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.mid(1), QStringList({QStringLiteral("box|startup_probe||3|OK|forms=0|owner=none"),
                                                QStringLiteral("form=null"), QStringLiteral("returned 0")}));
    }

    void aFailingHandlerIsShownAndTheLoopGoesOn()
    {
        const Run run = runProbe({QStringLiteral("handler")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.mid(1),
                 QStringList({QStringLiteral("shown"),
                              QStringLiteral("box|startup_probe|Błąd w obsłudze.|3|OK|forms=1|owner=main"),
                              QStringLiteral("after handler"), QStringLiteral("shown"),
                              QStringLiteral("returned 0")}));
    }

    void aMessageBoxBelongsToTheMainForm()
    {
        const Run run = runProbe({QStringLiteral("message")});
        QCOMPARE(run.exitCode, 0);
        // No icon (0), one button, OK, owned by the main window.
        QCOMPARE(run.lines.mid(1), QStringList({QStringLiteral("shown"),
                                                QStringLiteral("box|startup_probe|%1|0|OK|forms=1|owner=main")
                                                    .arg(MessageTexts::NoPublications),
                                                QStringLiteral("after message"), QStringLiteral("shown"),
                                                QStringLiteral("returned 0")}));
    }

    // Qt's own texts follow the user's language, as Qt reads it from the
    // environment, whichever glibc locales the machine has; the boxes' button reads
    // "OK" and the layout stays left to right in every language.
    void qtsOwnTextsAreInTheUsersLanguage_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("menu");
        const QString english = QStringLiteral("menu|Undo|Redo|Cut|Copy|Paste|Delete|Select All");
        QTest::newRow("Polish") << QStringList({QStringLiteral("LANG=pl_PL.UTF-8")})
                                << QStringLiteral(
                                       "menu|Cofnij|Przywróć|Wytnij|Skopiuj|Wklej|Usuń|Zaznacz wszystko");
        QTest::newRow("C") << QStringList({QStringLiteral("LANG=C")}) << english;
        QTest::newRow("LC_ALL=C over a Polish LANG")
            << QStringList({QStringLiteral("LANG=pl_PL.UTF-8"), QStringLiteral("LC_ALL=C")}) << english;
        QTest::newRow("LANGUAGE=pl under LC_ALL=C")
            << QStringList({QStringLiteral("LANGUAGE=pl"), QStringLiteral("LC_ALL=C")}) << english;
        QTest::newRow("English") << QStringList({QStringLiteral("LANG=en_US.UTF-8")}) << english;
        QTest::newRow("Hebrew, written right to left") << QStringList({QStringLiteral("LANG=he_IL.UTF-8")})
                                                       << QString::fromUtf16(u"menu|בטל|בצע שוב|גזור|"
                                                                             u"העתק|הדבק|מחק|"
                                                                             u"בחר הכל");
        // Qt has no translation of its own for Icelandic: its texts as they are.
        QTest::newRow("a language without Qt's translation")
            << QStringList({QStringLiteral("LANG=is_IS.UTF-8")}) << english;
    }

    void qtsOwnTextsAreInTheUsersLanguage()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, menu);
        QVERIFY2(QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                   + QStringLiteral("/qtbase_pl.qm")),
                 "Qt's translations are not installed (package qt6-translations-l10n)");
        QVERIFY2(!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                    + QStringLiteral("/qtbase_is.qm")),
                 "Qt now has an Icelandic translation: the row without one needs another language");
        const Run run = runProbe({QStringLiteral("texts")},
                                 thisEnvironment({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}, settings));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines,
                 QStringList({QStringLiteral("arguments=1 direction=%1").arg(int(Qt::LeftToRight)),
                              QStringLiteral("shown"), menu,
                              QStringLiteral("box|startup_probe|%1|0|OK|forms=1|owner=main")
                                  .arg(MessageTexts::NoPublications),
                              QStringLiteral("box|startup_probe|%1|3|OK|forms=1|owner=main")
                                  .arg(MessageTexts::NotANumberBox(QString::fromUtf16(u"⁨x⁩"))),
                              QStringLiteral("after texts"), QStringLiteral("shown"),
                              QStringLiteral("returned 0")}));
    }

    // Every row is a setup in which no window can open, so the program never shows one.
    void withoutADisplayTheProgramSaysSoInOneLineAndExitsWithOne_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("line");
        const QString display = unusedDisplay();
        const QString prefix = QStringLiteral("Varnomet: no display could be opened");
        const QString notSet = prefix + QStringLiteral(" (neither DISPLAY nor WAYLAND_DISPLAY is set)");

        QTest::newRow("no display, Qt's default platform") << QStringList() << notSet;
        QTest::newRow("no display, xcb") << QStringList({QStringLiteral("QT_QPA_PLATFORM=xcb")}) << notSet;
        QTest::newRow("a display that does not answer")
            << QStringList({QStringLiteral("DISPLAY=") + display, QStringLiteral("QT_QPA_PLATFORM=xcb")})
            << prefix + QStringLiteral(": could not connect to display ") + display;
        // Qt's own account filtered out: the cause still names platform and display.
        QTest::newRow("a display that does not answer, Qt silent")
            << QStringList({QStringLiteral("DISPLAY=") + display, QStringLiteral("QT_QPA_PLATFORM=xcb"),
                            QStringLiteral("QT_LOGGING_RULES=qt.qpa.*=false")})
            << prefix + QStringLiteral(": Qt platform plugin \"xcb\" could not be started on display ")
                   + display;
        // A Wayland socket named (one that is not there) and no X display: Qt tries
        // Wayland first, then X.
        const QString socket = QStringLiteral("no-such-wayland-socket");
        const QString waylandCause =
            waylandPluginInstalled()
                ? QStringLiteral("Qt platform plugin \"wayland\" could not be started on display ") + socket
                : QStringLiteral("Qt platform plugin \"wayland\" is not installed");
        QTest::newRow("only WAYLAND_DISPLAY set")
            << QStringList({QStringLiteral("WAYLAND_DISPLAY=") + socket})
            << prefix + QStringLiteral(": ") + waylandCause + QStringLiteral("; DISPLAY is not set");
        // Only Wayland named, but X asked for: the cause is the missing X display,
        // whether the Wayland plugin is installed or not.
        QTest::newRow("WAYLAND_DISPLAY set, xcb asked for")
            << QStringList(
                   {QStringLiteral("WAYLAND_DISPLAY=") + socket, QStringLiteral("QT_QPA_PLATFORM=xcb")})
            << prefix + QStringLiteral(": DISPLAY is not set");
        // A platform that starts without a screen: a frame buffer that is not there.
        QTest::newRow("no screen")
            << QStringList({QStringLiteral("QT_QPA_PLATFORM=linuxfb:fb=/dev/no-such-fb")})
            << prefix + QStringLiteral(": Qt platform plugin \"linuxfb\" found no screen");
        QTest::newRow("a platform that does not exist")
            << QStringList({QStringLiteral("QT_QPA_PLATFORM=none")})
            << prefix + QStringLiteral(": Qt platform plugin \"none\" is not installed");
        QTest::newRow("every platform tried has its cause")
            << QStringList({QStringLiteral("DISPLAY=") + display, QStringLiteral("QT_QPA_PLATFORM=none;xcb")})
            << prefix
                   + QStringLiteral(
                       ": Qt platform plugin \"none\" is not installed; could not connect to display ")
                   + display;
    }

    void withoutADisplayTheProgramSaysSoInOneLineAndExitsWithOne()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, line);
        const Finished run = runProgram(QStringLiteral(VARNOMET_PROGRAM), {}, withoutDisplay(settings));
        QVERIFY2(run.normalExit, "crashed or did not end");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(run.err), line + u'\n');
    }

    // Qt's messages are held while it starts its platform: when it then succeeds
    // (here on offscreen, after xcb failed) they appear as Qt wrote them.
    void qtMessagesFromAStartThatSucceedsAreKept()
    {
        const QString display = unusedDisplay();
        const Finished run = runProgram(QStringLiteral(STARTUP_PROBE), {QStringLiteral("normal")},
                                        withoutDisplay({QStringLiteral("DISPLAY=") + display,
                                                        QStringLiteral("QT_QPA_PLATFORM=xcb;offscreen")}));
        QVERIFY(run.normalExit);
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromLocal8Bit(run.err).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.contains(QStringLiteral("qt.qpa.xcb: could not connect to display ") + display),
                 run.err.constData());
        QVERIFY(!run.err.contains("no display could be opened"));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
