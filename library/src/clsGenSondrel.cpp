/*
 * Builds reinforced-concrete sections into a shared collection and fills in the current section's
 * materials. CreaSezRett and CreaSezT share one template that writes the common defaults, loads
 * and covers, and takes a lambda for the shape widths. Each of them then appends the section and
 * sets the current index to the collection's new count. CreaMateriale_Sezione writes into whatever
 * sezioneCorrente returns, so it must follow a Crea call.
 */
#include "kalvora10/clsGenSondrel.hpp"

#include <cmath>

#include "kalvora10/errore.hpp"

namespace kalvora10 {

// The value is 4·atan(1), computed once into a function-local static, which C++ initialises on the
// first call only.
double PiGreco() noexcept
{
    static const double pi = 4.0 * std::atan(1.0);
    return pi;
}

// Each builder owns a fresh empty collection and a shared const bar table; calling PiGreco here
// makes its cached constant initialise at construction rather than at first use.
clsGenSondrel::clsGenSondrel()
    : m_Sezioni(std::make_shared<Collezione>()), m_tabella(std::make_shared<const TabellaFerri>())
{
    (void)PiGreco();
}

namespace {

std::string tipoNormalizzato(const std::string& TipoSezione)
{
    // Only the exact strings "Trave" and "Pilastro" are kept; anything else, such as "trave" or
    // "Colonna", becomes "Trave".
    return (TipoSezione == "Trave" || TipoSezione == "Pilastro") ? TipoSezione : std::string("Trave");
}

// The factory's common writes, in the order in which the setter rules expect them; `geometria`
// writes `Base` and, for the T, `BaseInf` and `SpessoreT`.
template <class Sezione, class Geometria>
std::shared_ptr<Sezione> nuovaSezione(const std::string& TipoSezione, const std::string& DescrSez,
                                      double Altezza, Geometria geometria, double Coprif_Inf,
                                      double Coprif_Sup, double Med_y, double Med_z, double Ned_x,
                                      double Taglio_y, double Taglio_z, std::int16_t NferMin,
                                      std::int16_t DferMin, std::int16_t DferMax)
{
    auto s = std::make_shared<Sezione>();
    s->TipoSezione(tipoNormalizzato(TipoSezione));
    s->DescrSezione(DescrSez);
    s->NFerriMinimo(NferMin);
    s->dFerriMinimo(DferMin);
    s->dFerriMassimo(DferMax);
    s->Altezza(Altezza);
    s->As_inf(0);
    s->As_infY(0);
    s->As_sup(0);
    geometria(*s);
    s->Copriferro_Inf(Coprif_Inf);
    s->Copriferro_Sup(Coprif_Sup);
    s->DeltaN(1.0);
    s->DeltaX(1.0);
    s->fStaffe(8);
    s->Med_y(Med_y);
    s->Med_z(Med_z);
    s->nBracciaStaffe(2);
    s->Ned_x(Ned_x);
    s->passoStaffe(250.0);
    s->AlfaStaffe(90.0);
    s->tetaBielle(45.0);
    s->stringaAs_inf("");
    s->stringaAs_infY("");
    s->stringaAs_sup("");
    s->stringaAs_supY("");
    s->Taglio_y(Taglio_y);
    s->Taglio_z(Taglio_z);
    // Written last and unconditionally because the Altezza and Copriferro_Inf setters refresh
    // H_Utile only when the other value is nonzero, so with Altezza 0 the cover setter skips it;
    // Altezza 500 and cover 40 give 460.
    s->H_Utile(Altezza - Coprif_Inf);
    return s;
}

} // namespace

void clsGenSondrel::CreaSezRett(const std::string& TipoSezione, const std::string& DescrSez,
                                double Base, double Altezza, double Coprif_Inf, double Coprif_Sup,
                                double Med_y, double Med_z, double Ned_x, double Taglio_y,
                                double Taglio_z, std::int16_t NferMin, std::int16_t DferMin,
                                std::int16_t DferMax)
{
    auto s = nuovaSezione<clsSezRett>(
        TipoSezione, DescrSez, Altezza, [&](clsSezRett& r) { r.Base(Base); }, Coprif_Inf,
        Coprif_Sup, Med_y, Med_z, Ned_x, Taglio_y, Taglio_z, NferMin, DferMin, DferMax);
    m_Sezioni->Add(s);
    // The current index becomes the collection's count just after Add, and sezioneCorrente hands
    // that index to Item, so the next CreaMateriale_Sezione writes into the section at that
    // position.
    m_SezioneCorrente = static_cast<std::int16_t>(m_Sezioni->Count());
}

void clsGenSondrel::CreaSezT(const std::string& TipoSezione, const std::string& DescrSez,
                             double Base, double BaseInf, double Altezza, double SpessoreAla,
                             double Coprif_Inf, double Coprif_Sup, double Med_y, double Med_z,
                             double Ned_x, double Taglio_y, double Taglio_z, std::int16_t NferMin,
                             std::int16_t DferMin, std::int16_t DferMax)
{
    auto s = nuovaSezione<clsSezT>(
        TipoSezione, DescrSez, Altezza,
        [&](clsSezT& t) {
            t.Base(Base);
            t.BaseInf(BaseInf);
            t.SpessoreT(SpessoreAla);
        },
        Coprif_Inf, Coprif_Sup, Med_y, Med_z, Ned_x, Taglio_y, Taglio_z, NferMin, DferMin, DferMax);
    m_Sezioni->Add(s);
    m_SezioneCorrente = static_cast<std::int16_t>(m_Sezioni->Count());
}

std::shared_ptr<clsSezione> clsGenSondrel::sezioneCorrente() const
{
    // Only a missing collection becomes IndiceFuoriIntervallo here; an index with no section
    // behind it is left to Item.
    if (!m_Sezioni)
        throw Errore(CodiceErrore::IndiceFuoriIntervallo);
    return m_Sezioni->Item(m_SezioneCorrente);
}

void clsGenSondrel::CreaMateriale_Sezione(const std::string& ClasseCls, double Rck, double fck,
                                          double gammaC, double alfaCC, double fcm, double fctm,
                                          double fctk05, double fctk95, double Ec, double eps_c2,
                                          double eps_cu, double fcd, double fctd,
                                          const std::string& ClasseAcciaio, double fyk,
                                          double gammaS, double Es, double fyd, double eps_yd,
                                          double eps_ud)
{
    // Values are stored as passed, one setter each, with no check that fcd, fyd or the strains
    // agree with the strengths; the domain sweep reads them as they are.
    const auto s = sezioneCorrente();
    s->ClasseCls(ClasseCls);
    s->Rck(Rck);
    s->fck(fck);
    s->gammaC(gammaC);
    s->alfaCC(alfaCC);
    s->fcm(fcm);
    s->fctm(fctm);
    s->fctk05(fctk05);
    s->fctk95(fctk95);
    s->Ec(Ec);
    s->eps_c2(eps_c2);
    s->eps_cu(eps_cu);
    s->fcd(fcd);
    s->fctd(fctd);
    s->ClasseAcciaio(ClasseAcciaio);
    s->fyk(fyk);
    s->gammaS(gammaS);
    s->Es(Es);
    s->fyd(fyd);
    s->eps_yd(eps_yd);
    s->eps_ud(eps_ud);
}

// The three Estrai methods only forward to FminStringa, FmaxStringa and AsStringa.
double clsGenSondrel::EstraiFmin(const std::string& strAs) const { return FminStringa(strAs); }
double clsGenSondrel::EstraiFmax(const std::string& strAs) const { return FmaxStringa(strAs); }
double clsGenSondrel::EstraiAs(const std::string& strAs) const { return AsStringa(strAs); }

} // namespace kalvora10
