// The start-up sequence seen from outside: the exit code, the error box for a
// failing start, the error box for a failing handler while the loop runs.
#include <QProcess>
#include <QtTest>

// Each test starts startup_probe as its own process and compares the lines it printed; most
// compare from the second line on, skipping the arguments line.
class StartupTest : public QObject {
    Q_OBJECT

    struct Run {
        // -1 when the probe was killed after the time limit, -2 when it did not exit normally,
        // else the probe's own exit code.
        int exitCode;
        // Standard output split at line ends with empty pieces dropped, so the final newline adds
        // no entry.
        QStringList lines;
    };

    static Run runProbe(const QStringList& arguments)
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Offscreen, so the probe needs no display to show its form and boxes.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(STARTUP_PROBE), arguments);
        // A probe still running after 30 seconds, such as one blocked by a box nobody closed, is
        // killed and gives no lines.
        if (!probe.waitForFinished(30000)) {
            probe.kill();
            return {-1, {}};
        }
        if (probe.exitStatus() != QProcess::NormalExit)
            return {-2, {}};
        return {probe.exitCode(),
                QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)};
    }

private slots:
    void normalRunEndsWithExitCodeZero()
    {
        const Run run = runProbe({QStringLiteral("normal")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.lines.contains(QStringLiteral("shown")));
        // Joined into one text so a single search covers every line for a reported box.
        QVERIFY(!run.lines.join(u'\n').contains(QStringLiteral("box|")));
        QCOMPARE(run.lines.last(), QStringLiteral("returned 0"));
    }

    void commandLineArgumentsChangeNothing()
    {
        // -reverse would turn the layout right to left if Qt saw it.
        const Run run = runProbe({QStringLiteral("normal"), QStringLiteral("-reverse"),
                                  QStringLiteral("-platform"), QStringLiteral("none")});
        QCOMPARE(run.exitCode, 0);
        // arguments=1 means the application saw only the program name, so neither -reverse nor
        // -platform none reached Qt; value(0) gives an empty text if nothing was printed.
        QCOMPARE(run.lines.value(0), QStringLiteral("arguments=1 direction=%1").arg(int(Qt::LeftToRight)));
        QVERIFY(run.lines.contains(QStringLiteral("shown")));
    }

    void aFormThatFailsWithAnExceptionShowsItsMessage()
    {
        const Run run = runProbe({QStringLiteral("exception")});
        // The failed start still returns 0; the error box is the only sign of it.
        QCOMPARE(run.exitCode, 0);
        // Title from the probe's file name (first letter as it stands); critical icon (3); one button; no main window.
        QCOMPARE(run.lines.mid(1), QStringList({
            QStringLiteral("box|startup_probe|Nie można zbudować okna.|3|1|forms=0|owner=none"),
            QStringLiteral("form=null"),
            QStringLiteral("returned 0")}));
    }

    void anythingElseThrownShowsAnEmptyErrorBox()
    {
        const Run run = runProbe({QStringLiteral("other")});
        QCOMPARE(run.exitCode, 0);
        // The empty field between the title and the icon is the box's text: a thrown value that is
        // not an exception carries no message.
        QCOMPARE(run.lines.mid(1), QStringList({
            QStringLiteral("box|startup_probe||3|1|forms=0|owner=none"),
            QStringLiteral("form=null"),
            QStringLiteral("returned 0")}));
    }

    void aFailingHandlerIsShownAndTheLoopGoesOn()
    {
        const Run run = runProbe({QStringLiteral("handler")});
        QCOMPARE(run.exitCode, 0);
        // The second "shown" is the watching timer finding the form still open after the handler's
        // box, just before it closes the form.
        QCOMPARE(run.lines.mid(1), QStringList({
            QStringLiteral("shown"),
            QStringLiteral("box|startup_probe|Błąd w obsłudze.|3|1|forms=1|owner=main"),
            QStringLiteral("after handler"),
            QStringLiteral("shown"),
            QStringLiteral("returned 0")}));
    }

    void aMessageBoxBelongsToTheMainForm()
    {
        const Run run = runProbe({QStringLiteral("message")});
        QCOMPARE(run.exitCode, 0);
        // No icon (0), one button, owned by the main window.
        QCOMPARE(run.lines.mid(1), QStringList({
            QStringLiteral("shown"),
            QStringLiteral("box|startup_probe|Nie może być 0.|0|1|forms=1|owner=main"),
            QStringLiteral("after message"),
            QStringLiteral("shown"),
            QStringLiteral("returned 0")}));
    }
};

// The test itself needs no widgets; only the probe it starts shows any.
QTEST_GUILESS_MAIN(StartupTest)
#include "test_startup.moc"
