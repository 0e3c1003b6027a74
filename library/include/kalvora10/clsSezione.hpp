#pragma once
// Kalvora10: the section core shared by `clsSezRett` and `clsSezT`.
//
// Property convention (the same in every class of the library): a property `X` is read with
// `X()` and written with `X(value)`. Plain properties store exactly what is written; the few
// setter rules (`dFerriMassimo`, `Altezza`, `Copriferro_Inf`, `fStaffe`) are spelled out below.
// A new object reads 0 for every number and "" for every string.
//
// Axes: the member axis is x; the height (`Altezza`) lies along z and the width (`Base`) along y.
// Units: lengths mm, areas mm², forces kN (axial force positive in compression), moments kN·m,
// stresses and moduli N/mm², angles degrees, strains pure ratios.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kalvora10/enumerazioni.hpp"
#include "kalvora10/tensioni.hpp"

#define K10_PROPRIETA(Tipo, Nome)                                                                  \
public:                                                                                            \
    Tipo Nome() const noexcept { return m_##Nome; }                                                \
    void Nome(Tipo valore) noexcept { m_##Nome = valore; }                                         \
                                                                                                   \
private:                                                                                           \
    Tipo m_##Nome{};

#define K10_TESTO(Nome)                                                                            \
public:                                                                                            \
    const std::string& Nome() const noexcept { return m_##Nome; }                                  \
    void Nome(std::string valore) { m_##Nome = std::move(valore); }                               \
                                                                                                   \
private:                                                                                           \
    std::string m_##Nome;

namespace kalvora10 {

// Geometry that the domain sweep needs for one direction and one sign of the moment.
struct GeometriaDominio {
    double H = 0;            // depth in the direction of bending, mm
    double B = 0;            // rectangle: width of the compressed strips, mm
    double yG = 0;           // distance of the moment pole from the compressed face, mm
    bool sezioneT = false;   // strips take their width from the T rule `bX`
    TipoBordo bordo = TipoBordo::Superiore; // compressed face, for the T rule
    double Bf = 0, bw = 0, t = 0, Ht = 0;   // T: flange width, web width, flange thickness, height
};

// Width of a T section measured parallel to face Bordo at distance X from it (mm): flange width
// Bf, web width bw, flange thickness t (flange at the top face), height Ht. Applied as written
// for any X, also beyond the section.
inline double LarghezzaT(TipoBordo Bordo, double X, double Bf, double bw, double t, double Ht) noexcept
{
    switch (Bordo) {
    case TipoBordo::Superiore: return X <= t ? Bf : bw;
    case TipoBordo::Inferiore: return X > Ht - t ? Bf : bw;
    case TipoBordo::Sinistro:
    case TipoBordo::Destro: return ((Bf - bw) / 2 <= X && X <= (Bf + bw) / 2) ? Ht : t;
    }
    return 0;
}

// The resisting point of a domain at one design axial force, as the domain member leaves it.
struct PuntoResistente {
    double Mrd = 0;       // resisting moment, kN·m (0 when Ned lies outside the points)
    double xn = 0;        // neutral-axis depth, mm
    double SigmaInf = 0;  // tension-face bar stress, N/mm²
    double SigmaSup = 0;  // compressed-face bar stress, N/mm²
    bool NedFuori = false; // Ned below the first point's N or above the largest N (or no points)
};

// Geometry of one shear plane (rectangle and T differ in which dimensions they take).
struct GeometriaTaglio {
    double bw_cls = 0;  // web width for the resistance without shear reinforcement, mm
    double d_cls = 0;   // depth for the resistance without shear reinforcement, mm
    double d_rsd = 0;   // depth for the stirrup resistance, mm
    double bw_rcd = 0;  // web width for the strut resistance, mm
    double d_rcd = 0;   // depth for the strut resistance, mm
    double Ac_rcd = 0;  // area for the axial stress of the strut resistance, mm²
};

class clsSezione {
public:
    virtual ~clsSezione();

    // --- Identity and design limits ---------------------------------------------------------
    K10_TESTO(TipoSezione)                 // "Trave" (beam) or "Pilastro" (column)
    K10_TESTO(DescrSezione)                // free description
    K10_PROPRIETA(std::int16_t, NFerriMinimo) // least number of bars in a group (design)
    K10_PROPRIETA(std::int16_t, dFerriMinimo) // smallest bar diameter the design may use, mm
public:
    // Largest bar diameter the design may use, mm; a value above 30 is stored as 30.
    std::int16_t dFerriMassimo() const noexcept { return m_dFerriMassimo; }
    void dFerriMassimo(std::int16_t valore) noexcept;

    // --- Geometry ---------------------------------------------------------------------------
    K10_PROPRIETA(double, Base)            // rectangle: width; T: flange width, mm
public:
    // Total height, mm; writing it sets `H_Utile` = `Altezza` − `Copriferro_Inf` when the
    // bottom cover is not 0.
    double Altezza() const noexcept { return m_Altezza; }
    void Altezza(double valore) noexcept;
    // Bottom face to centre of the bottom bars (also the right face for "Z"), mm; writing it
    // sets `H_Utile` = `Altezza` − `Copriferro_Inf` when the height is not 0.
    double Copriferro_Inf() const noexcept { return m_Copriferro_Inf; }
    void Copriferro_Inf(double valore) noexcept;
    K10_PROPRIETA(double, Copriferro_Sup)  // top face to centre of the top bars (left face for "Z"), mm
    K10_PROPRIETA(double, H_Utile)         // effective depth, mm

    // --- Longitudinal bars ------------------------------------------------------------------
    K10_PROPRIETA(double, As_sup)          // top bars, mm²
    K10_PROPRIETA(double, As_inf)          // bottom bars, mm²
    K10_PROPRIETA(double, As_supY)         // left-face bars, mm²
    K10_PROPRIETA(double, As_infY)         // right-face bars, mm²
    K10_TESTO(stringaAs_sup)               // bar strings ("3f16+2f14"); writing one leaves the area
    K10_TESTO(stringaAs_inf)
    K10_TESTO(stringaAs_supY)
    K10_TESTO(stringaAs_infY)

    // --- Stirrups ---------------------------------------------------------------------------
public:
    // Stirrup diameter, mm, stored as a 16-bit whole number: the value is rounded half to even;
    // outside the 16-bit range the write fails with Overflow and the old value stays.
    double fStaffe() const noexcept { return m_fStaffe; }
    void fStaffe(double valore);
    K10_PROPRIETA(std::int16_t, nBracciaStaffe) // number of stirrup legs
    K10_PROPRIETA(double, passoStaffe)     // stirrup spacing, mm
    K10_PROPRIETA(double, AlfaStaffe)      // stirrup inclination to the member axis, degrees
    K10_PROPRIETA(double, tetaBielle)      // concrete strut inclination, degrees

    // --- Design actions ---------------------------------------------------------------------
    K10_PROPRIETA(double, Ned_x)           // axial force, kN, compression positive
    K10_PROPRIETA(double, Med_y)           // moment about y (bends over the height), kN·m
    K10_PROPRIETA(double, Taglio_z)        // shear along z, kN
    K10_PROPRIETA(double, Med_z)           // moment about z (bends over the width), kN·m
    K10_PROPRIETA(double, Taglio_y)        // shear along y, kN

    // --- Domain settings and results --------------------------------------------------------
    K10_PROPRIETA(double, DeltaN)          // neutral-axis step of the domain sweep, mm (≤ 0: 1 mm)
    K10_PROPRIETA(double, DeltaX)          // strip thickness of the domain sweep, mm (≤ 0: 1 mm)
    K10_PROPRIETA(double, MrdY)            // resisting moment at `Ned_x`, "Y", kN·m
    K10_PROPRIETA(double, MrdZ)            // resisting moment at `Ned_x`, "Z", kN·m

    // --- Materials --------------------------------------------------------------------------
    K10_TESTO(ClasseCls)                   // concrete class, "C25/30"
    K10_TESTO(ClasseAcciaio)               // steel class, "B450A" or "B450C"
    K10_PROPRIETA(double, Rck)             // characteristic cube strength, N/mm²
    K10_PROPRIETA(double, fck)             // characteristic cylinder strength, N/mm²
    K10_PROPRIETA(double, gammaC)          // partial factor of concrete
    K10_PROPRIETA(double, alfaCC)          // long-term coefficient
    K10_PROPRIETA(double, fcm)             // mean cylinder strength, N/mm²
    K10_PROPRIETA(double, fctm)            // mean axial tensile strength, N/mm²
    K10_PROPRIETA(double, fctk05)          // characteristic tensile strength, 5 % fractile, N/mm²
    K10_PROPRIETA(double, fctk95)          // characteristic tensile strength, 95 % fractile, N/mm²
    K10_PROPRIETA(double, Ec)              // secant modulus of concrete, N/mm²
    K10_PROPRIETA(double, eps_c2)          // strain at the end of the parabolic branch
    K10_PROPRIETA(double, eps_cu)          // ultimate strain of concrete
    K10_PROPRIETA(double, fcd)             // design compressive strength, N/mm²
    K10_PROPRIETA(double, fctd)            // design tensile strength, N/mm²
    K10_PROPRIETA(double, fyk)             // characteristic yield strength of steel, N/mm²
    K10_PROPRIETA(double, gammaS)          // partial factor of steel
    K10_PROPRIETA(double, Es)              // modulus of steel, N/mm²
    K10_PROPRIETA(double, eps_yd)          // design yield strain of steel
    K10_PROPRIETA(double, eps_ud)          // ultimate strain of steel
    K10_PROPRIETA(double, fyd)             // design yield strength of steel, N/mm²

    // --- Shear (direction of the shear force: "Z" main plane, anything else secondary) ------
public:
    // Magnitude of the design shear, kN: |`Taglio_y`| for "Y", |`Taglio_z`| for "Z", else 0.
    double Ved(const std::string& Dir) const;
    // Bars of diameter dFer (mm) that fit in one row of the group PosFer.
    std::int16_t NFerriMassimo(PosizioneFerri PosFer, std::int16_t dFer) const;
    double Vrd_cls(const std::string& Direz) const; // resistance without shear reinforcement, kN
    double Vrsd(const std::string& Direz) const;    // resistance of the stirrups, kN
    double Vrcd(const std::string& Direz) const;    // resistance of the concrete struts, kN

    // --- Code minimums and ductility limits -------------------------------------------------
    double percMinAs() const;          // 1.4/fyk
    double percA1s() const;            // As_sup / Ac
    double percMaxAs() const;          // percA1s + 3.5/fyk
    double percAs() const;             // As_inf / Ac
    double AsMin() const;              // minimum tension steel, mm²: the larger of its two terms
    // The two terms of the minimum tension steel under the beam rules (pilastro false:
    // 0.26·fctm·bt·d/fyk and 0.0013·bt·d) or the column rules (pilastro true: 0.10·Ned/fyd with
    // Ned in N, and 0.003·Ac), mm².
    double AsMinResistenza(bool pilastro) const;
    double AsMinGeometria(bool pilastro) const;
    double AsMax() const;              // 0.04·Ac, mm²
    double AstaffeMin() const;         // minimum stirrup area per metre, mm²/m
    double fStaffeMinNorm() const;     // minimum stirrup diameter, mm
    double passoStaffeMinNorm() const; // smallest admissible stirrup spacing, mm
    double passoStaffeMaxNorm() const; // largest admissible stirrup spacing, mm
    // Stirrup area per metre provided, mm²/m; a spacing of 0 is first replaced by 333 mm.
    double Astaffe_ml();
    double Astaffa() const;            // area of one stirrup set, mm²

    // --- Domain queries ---------------------------------------------------------------------
    // Each resizes Matr to positions 0 … n (position 0 holding 0) and copies the stored list.
    // Before the domain of that direction has run: Errore(IndiceFuoriIntervallo), Matr unchanged.
    void Ny_Dominio(std::vector<double>& Matr) const;
    void My_Dominio(std::vector<double>& Matr) const;
    void Nz_Dominio(std::vector<double>& Matr) const;
    void Mz_Dominio(std::vector<double>& Matr) const;
    // Frees the stored lists of both directions: the queries then fail as before any domain ran.
    // The results (Mrd, xn, the bar stresses) stay. For a caller that keeps many sections and
    // no longer needs their points.
    void LiberaDomini() noexcept;
    // The domain of direction Direz ("Y", else "Z") for a moment of sign momentoPositivo (true:
    // ≥ 0, the compressed face of the domain member), swept once and read at every axial force
    // of Ned (kN): punti[i] is what the domain member leaves on this section with `Ned_x` =
    // Ned[i] and a moment of that sign, `NedFuori` as the stored points would tell. Stores
    // nothing. A failure of the sweep: Procedi false, msg as the domain member's, punti empty.
    void PuntiResistenti(const std::string& Direz, bool momentoPositivo, const std::vector<double>& Ned,
                         std::vector<PuntoResistente>& punti, bool& Procedi, std::string& msg) const;
    // The domain member of direction Direz (the lists and results it leaves, exactly) and, from the
    // same sweep, the resisting points at the further axial forces NedAltre for the sign of the
    // section's own moment, as PuntiResistenti gives them. A failure of the sweep: Procedi false
    // and msg, as the domain member's. Should reading a further force fail, punti is left empty
    // and the section's own results stand.
    void CalcolaDominioConPunti(const std::string& Direz, const std::vector<double>& NedAltre,
                                std::vector<PuntoResistente>& punti, bool& Procedi, std::string& msg);

    K10_PROPRIETA(double, SigmaInfY)       // tension-face bar stress at the resisting point, N/mm²
    K10_PROPRIETA(double, SigmaSupY)       // compressed-face bar stress at the resisting point, N/mm²
    K10_PROPRIETA(double, xnY)             // neutral-axis depth at the resisting point, mm
    K10_PROPRIETA(double, SigmaInfZ)
    K10_PROPRIETA(double, SigmaSupZ)
    K10_PROPRIETA(double, xnZ)

    // --- Crack width ------------------------------------------------------------------------
public:
    void CalcolaWdFessure(bool& Procedi, std::string& msg_err);
    K10_PROPRIETA(double, EPSsm)           // mean steel strain
    K10_PROPRIETA(double, DELTAsm)         // mean crack spacing, mm
    K10_PROPRIETA(double, k2)
    K10_PROPRIETA(double, k3)
    K10_PROPRIETA(double, Beta1)
    K10_PROPRIETA(double, Beta2)
    K10_PROPRIETA(double, Wd)              // design crack width, mm

    // --- Serviceability stresses ------------------------------------------------------------
public:
    // Stresses of the cracked section bent over the height (tensioni.hpp) under the axial force
    // N (kN, compression positive, at the moment pole) and the moment M about y (kN·m), with the
    // modular ratio n. Reads the geometry, the bars and the covers; stores nothing. Raises
    // Errore(ArgomentoNonValido) when no state of the section carries the actions (no bars under
    // a tension, n ≤ 0) and Errore(Overflow) for a result that is not finite.
    TensioniEsercizio TensioniSLE(double N, double M, double n) const;

protected:
    clsSezione() = default;
    clsSezione(const clsSezione&) = default;
    clsSezione& operator=(const clsSezione&) = default;

    // The interaction domain of one direction (shared by both domain members).
    void CalcolaDominio(const std::string& Direz, bool& Procedi, std::string& msg);

    // Kind-specific geometry.
    virtual GeometriaDominio geometriaDominio(bool direzioneY, bool momentoPositivo) const = 0;
    virtual GeometriaTaglio geometriaTaglio(bool pianoPrincipale) const = 0;
    virtual double areaLorda() const = 0;                         // Ac of the code rules, mm²
    virtual double larghezzaRegole() const = 0;                   // bt of the beam rules, mm
    virtual double lunghezzaFila(PosizioneFerri PosFer) const = 0; // row length for NFerriMassimo, mm
    virtual double larghezzaFessure() const = 0;                  // b of the crack-width analysis, mm

private:
    void CalcolaDominio(const std::string& Direz, const std::vector<double>* NedAltre,
                        std::vector<PuntoResistente>* punti, bool& Procedi, std::string& msg);

    std::int16_t m_dFerriMassimo{};
    double m_Altezza{};
    double m_Copriferro_Inf{};
    double m_fStaffe{};

    // Domain lists, positions 0 … n; absent until the direction has run.
    std::optional<std::vector<double>> m_NY, m_MY, m_NZ, m_MZ;
};

} // namespace kalvora10
