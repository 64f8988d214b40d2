#include "printing/Impression.h"

void EnregistreImpression(Contexte&) {}
