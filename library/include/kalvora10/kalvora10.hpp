#pragma once
// Kalvora10: reinforced-concrete section calculations (limit-state method).
// See clsSezione.hpp for the property convention and the units.

#include "kalvora10/Collezione.hpp"
#include "kalvora10/aritmetica.hpp"
#include "kalvora10/barre.hpp"
#include "kalvora10/clsGenSondrel.hpp"
#include "kalvora10/clsSezRett.hpp"
#include "kalvora10/clsSezT.hpp"
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/enumerazioni.hpp"
#include "kalvora10/errore.hpp"
#include "kalvora10/formato.hpp"
#include "kalvora10/notifica.hpp"
