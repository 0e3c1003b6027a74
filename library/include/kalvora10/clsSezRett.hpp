#pragma once
// Kalvora10: rectangular section.

#include <string>

#include "kalvora10/clsSezione.hpp"

namespace kalvora10 {

class clsSezRett : public clsSezione {
public:
    clsSezRett() = default;

    // Interaction domain about "Y" (Med_y, bending over the height) or, for any other text, "Z".
    // On success the direction's lists, Mrd, xn and bar stresses are filled; on failure Procedi is
    // false, msg holds "Errore nel calcolo dei Valori di Nrd , Mrd" + LF + the fault, and the
    // direction's lists are empty and its results 0.
    void CalcolaNMDominioSezRett(const std::string& Direz, bool& Procedi, std::string& msg);

protected:
    GeometriaDominio geometriaDominio(bool direzioneY, bool momentoPositivo) const override;
    GeometriaTaglio geometriaTaglio(bool pianoPrincipale) const override;
    double areaLorda() const override;
    double larghezzaRegole() const override;
    double lunghezzaFila(PosizioneFerri PosFer) const override;
    double larghezzaFessure() const override;
};

} // namespace kalvora10
