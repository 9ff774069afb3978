#pragma once
// What a GUI test program sets before its application starts, however it is run:
// no platform theme of the desktop and no native dialogs, so that no dialog of the
// desktop can open and block a test.
#include <QCoreApplication>

inline void UseGuiTestEnvironment()
{
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}
