/*
 * Defines the process-wide FormatSettings with its defaults; loading from the locale does nothing
 * here.
 */
#include "FormatSettings.h"

TFormatSettings FormatSettings;

void LoadFormatSettingsFromLocale() {}
