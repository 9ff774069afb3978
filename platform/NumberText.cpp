/*
 * StrToFloat here throws EConvertError for every text, quoting it in the message.
 */
#include "NumberText.h"

long double StrToFloat(const UnicodeString& S)
{
    throw EConvertError(u"'" + S + u"' is not a valid floating point value");
}
