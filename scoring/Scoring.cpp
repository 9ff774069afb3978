#include "Scoring.h"

void TPublicationScoring::Calculate(TScoringWindow&)
{
}
