#pragma once
// The class library's basic types, mapped onto Qt's.
#include <QObject>
#include <QString>

#include <functional>

#include "SysUtils.h"

using TObject = QObject;
using TComponent = QObject;

// An event handler: called with the control that fired the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

inline QString ToQString(const UnicodeString& s) { return QString::fromStdU16String(s); }
inline UnicodeString ToUnicodeString(const QString& s) { return s.toStdU16String(); }
