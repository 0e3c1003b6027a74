#pragma once
// Kalvora10: T section. The flange (width `Base`, thickness `SpessoreT`) lies at the top face;
// the web (width `BaseInf`) is centred on it.

#include <string>

#include "kalvora10/clsSezione.hpp"

namespace kalvora10 {

class clsSezT : public clsSezione {
public:
    clsSezT() = default;

    K10_PROPRIETA(double, BaseInf)   // web width, mm
    K10_PROPRIETA(double, SpessoreT) // flange thickness, mm

public:
    // Interaction domain; the same contract as clsSezRett::CalcolaNMDominioSezRett.
    void CalcolaNMDominioSezT(const std::string& Direz, bool& Procedi, std::string& msg);

    // Width of the section parallel to face Bordo at distance X (mm) from it; 0 for an unknown face.
    double bX(TipoBordo Bordo, double X) const noexcept;

protected:
    GeometriaDominio geometriaDominio(bool direzioneY, bool momentoPositivo) const override;
    GeometriaTaglio geometriaTaglio(bool pianoPrincipale) const override;
    double areaLorda() const override;
    double larghezzaRegole() const override;
    double lunghezzaFila(PosizioneFerri PosFer) const override;
    double larghezzaFessure() const override;
};

} // namespace kalvora10
