/*
 * FloatToStrF here ignores its value and format and returns an empty string.
 */
#include "NumberOutput.h"

UnicodeString FloatToStrF(long double, TFloatFormat, int, int)
{
    return u"";
}
