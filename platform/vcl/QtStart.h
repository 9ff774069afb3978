#pragma once
// Start-up of Qt's application object, with a one-line diagnostic instead of Qt's
// abort when no display can be opened.
#include <QApplication>

#include <memory>

// Constructs the QApplication. When Qt can start no platform (no display given, a
// display that does not answer, a platform plugin that is missing, fails or finds no
// screen), writes "<program>: no display could be opened..." with the cause as one
// line to standard error and ends the process with exit status 1; what Qt printed
// while trying is dropped. On success Qt's messages from that time are passed on.
std::unique_ptr<QApplication> StartQtOrExit(int& argc, char** argv);
