#pragma once
// The companion computation library: the sequence algorithms of the program.
#include "companion/Alignement.h"
#include "companion/Cartes.h"
#include "companion/Comparaison.h"
#include "companion/Composition.h"
#include "companion/Conversions.h"
#include "companion/Enzymes.h"
#include "companion/Processus.h"
#include "companion/Traduction.h"
