// Reinforcement design members of the manager: code-minimum bars and stirrups, bar increase.
#include "kalvora10/clsGenSondrel.hpp"

#include <cmath>
#include <string>

#include "kalvora10/formato.hpp"
#include "kalvora10/notifica.hpp"

namespace kalvora10 {

namespace {

// Numbers of the design messages: two decimals, decimal comma.
std::string due(double valore) { return FormatoNumero(valore, 2); }

// Area and bar string of one group; nullptr for a value outside the enumeration.
struct Gruppo {
    double (clsSezione::*leggiArea)() const noexcept = nullptr;
    void (clsSezione::*scriviArea)(double) noexcept = nullptr;
    const std::string& (clsSezione::*leggiStringa)() const noexcept = nullptr;
    void (clsSezione::*scriviStringa)(std::string) = nullptr;
};

Gruppo gruppo(PosizioneFerri PosFer)
{
    switch (PosFer) {
    case PosizioneFerri::As_inf:
        return {&clsSezione::As_inf, &clsSezione::As_inf, &clsSezione::stringaAs_inf,
                &clsSezione::stringaAs_inf};
    case PosizioneFerri::As_sup:
        return {&clsSezione::As_sup, &clsSezione::As_sup, &clsSezione::stringaAs_sup,
                &clsSezione::stringaAs_sup};
    case PosizioneFerri::As_infY:
        return {&clsSezione::As_infY, &clsSezione::As_infY, &clsSezione::stringaAs_infY,
                &clsSezione::stringaAs_infY};
    case PosizioneFerri::As_supY:
        return {&clsSezione::As_supY, &clsSezione::As_supY, &clsSezione::stringaAs_supY,
                &clsSezione::stringaAs_supY};
    }
    return {};
}

void scrivi(clsSezione& s, const Gruppo& g, double area, const std::string& stringa)
{
    if (g.scriviArea == nullptr)
        return;
    (s.*g.scriviArea)(area);
    (s.*g.scriviStringa)(stringa);
}

// Whether table row k lies within the design limits of bar count and diameter.
bool ammessa(const RigaFerri& riga, std::int16_t nMin, std::int16_t dMin, std::int16_t dMax)
{
    return dMin <= riga.lstDiam && riga.lstDiam <= dMax && riga.lstNferri >= nMin;
}

// The ending of the failure text when the last combination still has room in its row: the
// code minimum and the area of that combination.
std::string finaleAsMin(double AsMin, const std::string& stringa, double area)
{
    return "L'Armatura Minima da normativa: As,min= " + due(AsMin / 100) + "cm²\n"
           "Non si può inserire nella sezione:  Con (" + stringa + ") si avrebbe As= " +
           due(area / 100) + "cm² < As,min";
}

constexpr const char* OccorronoPiuDi = "Per verificare la sezione Occorrono più di ";

} // namespace

void clsGenSondrel::ImpostaFerriNorm(PosizioneFerri PosFer, bool& Procedi, std::string& msg)
{
    Procedi = true;
    const auto sez = sezioneCorrente();
    const double AsMin = sez->AsMin();
    const std::int16_t dMin = sez->dFerriMinimo();
    const std::int16_t dMax = sez->dFerriMassimo();
    const std::int16_t nMin = sez->NFerriMinimo();
    const TabellaFerri& tab = Tabella();

    // The last row taken and its combination.
    long i = -1;
    double A = 0;          // rounded area, mm²
    std::int16_t n = 0;    // number of bars
    std::int16_t d = 0;    // diameter, mm
    std::int16_t r = 0;    // bars of diameter d that fit in one row
    std::string stringa;   // n & "f" & d

    // Rows in ascending area: the first admissible row that reaches AsMin, provided every
    // admissible row met on the way fits in one row of bars.
    while (A < AsMin) {
        bool trovata = false;
        for (auto k = static_cast<std::size_t>(i + 1); k < tab.Righe(); ++k) {
            const RigaFerri& riga = tab.Riga(k);
            if (!ammessa(riga, nMin, dMin, dMax))
                continue;
            i = static_cast<long>(k);
            n = riga.lstNferri;
            d = riga.lstDiam;
            stringa = std::to_string(n) + "f" + std::to_string(d);
            A = tab.AreaArrotondata(k);
            trovata = true;
            break;
        }
        if (d > 0)
            r = sez->NFerriMassimo(PosFer, d);
        if (!trovata || n > r) {
            Procedi = false;
            msg = "Impossibile Procedere.\n\n" + sez->DescrSezione() + "\n" +
                  "Base:    B = " + due(sez->Base() / 1000) + " m.\n" +
                  "Altezza: H = " + due(sez->Altezza() / 1000) + " m.\n" +
                  (n < r ? finaleAsMin(AsMin, stringa, A) : std::string(OccorronoPiuDi) + stringa);
            NotificaCorrente().MessaggioCritico("Armatura Minima " + sez->DescrSezione(), msg);
            return;
        }
    }
    scrivi(*sez, gruppo(PosFer), A, stringa);
}

void clsGenSondrel::aumentaFerri(PosizioneFerri PosFer, bool& Procedi, std::string& msg)
{
    Procedi = true;
    const auto sez = sezioneCorrente();
    const Gruppo g = gruppo(PosFer);
    const bool direzioneY = PosFer == PosizioneFerri::As_inf || PosFer == PosizioneFerri::As_sup;
    const double Ac = g.leggiArea != nullptr ? ((*sez).*g.leggiArea)() : 0.0; // current area, mm²
    const std::int16_t dMin = sez->dFerriMinimo();
    const std::int16_t dMax = sez->dFerriMassimo();
    const std::int16_t nMin = sez->NFerriMinimo();
    const TabellaFerri& tab = Tabella();

    std::int16_t n = 0;  // number of bars of the last row taken
    std::int16_t d = 0;  // its diameter, mm
    double A = 0;        // its rounded area, mm²
    // Bars of diameter d in one row, always across `Base` (the flange of a T); kept as a double
    // so that no width can overflow it.
    double r = 0;
    std::string stringa = g.leggiStringa != nullptr ? ((*sez).*g.leggiStringa)() : std::string();

    // The first admissible row, in ascending area, whose rounded area exceeds the current one.
    // A row with more bars than fit in one row is passed over below the largest diameter and
    // stops the search at the largest diameter.
    bool trovata = false;
    for (std::size_t k = 0; k < tab.Righe(); ++k) {
        const RigaFerri& riga = tab.Riga(k);
        if (!ammessa(riga, nMin, dMin, dMax))
            continue;
        n = riga.lstNferri;
        d = riga.lstDiam;
        A = tab.AreaArrotondata(k);
        stringa = std::to_string(n) + "f" + std::to_string(d);
        if (d > 0)
            r = std::floor(sez->Base() / (2.0 * d)) - 1;
        if (!(n <= r || d < dMax))
            break; // too many bars of the largest diameter
        if (A > Ac) {
            trovata = true;
            break;
        }
    }

    if (!trovata) {
        Procedi = false;
        std::string finale;
        if (n < r) {
            finale = finaleAsMin(sez->AsMin(), stringa, A);
        } else {
            const double Mrd = direzioneY ? sez->MrdY() : sez->MrdZ();
            const double Med = direzioneY ? sez->Med_y() : sez->Med_z();
            finale = std::string(OccorronoPiuDi) + stringa + "\n\n" +
                     "Per (f=fmax=" + std::to_string(d) +
                     "mm.), il N° massimo di Ferri su una Fila è pari a " + FormatoBreve(r) + "\n" +
                     "e si avrebbe Mrd=" + due(Mrd) + "kNm < Med=" + due(Med) + "kNm\n";
        }
        msg = "Impossibile Procedere.\n\n" + sez->TipoSezione() + ":  " + sez->DescrSezione() + "\n" +
              "Base:     B = " + due(sez->Base() / 1000) + " m.\n" +
              "Altezza: H = " + due(sez->Altezza() / 1000) + " m.\n" + finale;
        NotificaCorrente().MessaggioCritico("Armatura Minima " + sez->DescrSezione(), msg);
        return;
    }
    scrivi(*sez, g, A, stringa);
}

void clsGenSondrel::ImpostaStaffeNorm()
{
    const auto sez = sezioneCorrente();
    double fmin = sez->fStaffeMinNorm();     // mm
    double pmin = sez->passoStaffeMinNorm(); // mm
    double pmax = sez->passoStaffeMaxNorm(); // mm
    if (fmin < 6)
        fmin = 6;
    if (pmin <= 0)
        pmin = 100;
    if (pmax <= 0)
        pmax = 333;

    const double f = sez->fStaffe();
    const double p = sez->passoStaffe();
    if (f < fmin)
        sez->fStaffe(fmin);
    if (p < pmin)
        sez->passoStaffe(pmin);
    if (p > pmax)
        sez->passoStaffe(pmax);

    // Closer stirrups first, one millimetre at a time down to the smallest spacing, then larger
    // bars, 2 mm at a time up to 30 mm.
    while (sez->Astaffe_ml() < sez->AstaffeMin()) {
        if (sez->passoStaffe() > pmin) {
            sez->passoStaffe(sez->passoStaffe() - 1);
        } else if (sez->fStaffe() >= 30) {
            NotificaCorrente().Beep();
            break;
        } else {
            sez->fStaffe(sez->fStaffe() + 2);
        }
    }
}

} // namespace kalvora10
