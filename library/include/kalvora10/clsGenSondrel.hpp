#pragma once
// Kalvora10: the manager. It owns the ordered list of sections, remembers the current one, creates
// sections, assigns materials and hosts the reinforcement-design members.

#include <cstdint>
#include <memory>
#include <string>

#include "kalvora10/Collezione.hpp"
#include "kalvora10/barre.hpp"
#include "kalvora10/clsSezRett.hpp"
#include "kalvora10/clsSezT.hpp"
#include "kalvora10/enumerazioni.hpp"

namespace kalvora10 {

// π = 4·atan(1) in full double precision.
double PiGreco() noexcept;

class clsGenSondrel {
public:
    clsGenSondrel();

    // The list of sections (1-based); set by reference replaces it.
    const std::shared_ptr<Collezione>& Sezioni() const noexcept { return m_Sezioni; }
    void Sezioni(std::shared_ptr<Collezione> collezione) noexcept { m_Sezioni = std::move(collezione); }

    // Creates a rectangular section, appends it and makes it current. A kind other than "Trave"
    // or "Pilastro" (exact) becomes "Trave".
    void CreaSezRett(const std::string& TipoSezione, const std::string& DescrSez, double Base,
                     double Altezza, double Coprif_Inf, double Coprif_Sup, double Med_y,
                     double Med_z, double Ned_x, double Taglio_y, double Taglio_z,
                     std::int16_t NferMin, std::int16_t DferMin, std::int16_t DferMax);
    // Creates a T section (Base: flange width, BaseInf: web width), appends it and makes it current.
    void CreaSezT(const std::string& TipoSezione, const std::string& DescrSez, double Base,
                  double BaseInf, double Altezza, double SpessoreAla, double Coprif_Inf,
                  double Coprif_Sup, double Med_y, double Med_z, double Ned_x, double Taglio_y,
                  double Taglio_z, std::int16_t NferMin, std::int16_t DferMin, std::int16_t DferMax);

    // Copies a full set of material values into the current section. A current position outside
    // the list fails with Errore(IndiceFuoriIntervallo) before anything changes.
    void CreaMateriale_Sezione(const std::string& ClasseCls, double Rck, double fck, double gammaC,
                               double alfaCC, double fcm, double fctm, double fctk05,
                               double fctk95, double Ec, double eps_c2, double eps_cu, double fcd,
                               double fctd, const std::string& ClasseAcciaio, double fyk,
                               double gammaS, double Es, double fyd, double eps_yd, double eps_ud);

    // Lays the code-minimum bars of one group on the current section.
    void ImpostaFerriNorm(PosizioneFerri PosFer, bool& Procedi, std::string& msg);
    // Steps the bars of one group of the current section to the next larger combination.
    void aumentaFerri(PosizioneFerri PosFer, bool& Procedi, std::string& msg);
    // Lays the code-minimum stirrups on the current section.
    void ImpostaStaffeNorm();

    // Position (1-based) of the current section; 0 means none.
    std::int16_t SezioneCorrente() const noexcept { return m_SezioneCorrente; }
    void SezioneCorrente(std::int16_t posizione) noexcept { m_SezioneCorrente = posizione; }

    double EstraiFmin(const std::string& strAs) const; // FminStringa
    double EstraiFmax(const std::string& strAs) const; // FmaxStringa
    double EstraiAs(const std::string& strAs) const;   // AsStringa

    // The bar table, built once per manager.
    const TabellaFerri& Tabella() const noexcept { return *m_tabella; }

private:
    std::shared_ptr<clsSezione> sezioneCorrente() const;

    std::shared_ptr<Collezione> m_Sezioni;
    std::int16_t m_SezioneCorrente = 0;
    std::shared_ptr<const TabellaFerri> m_tabella;
};

} // namespace kalvora10
