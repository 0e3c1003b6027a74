/*
 * Checks the values of a section's editor fields and the rows of its combinations table, and
 * returns the first fault with the field to focus and an Italian message, or nothing. Controllo
 * runs four groups in a fixed order: data page, materials, stirrups, crack width. It reads each
 * field's number or text through a CampiSezione. Each check records the fault in m_guasto and
 * returns false, and Esegui stops at the first record. CampiDaSezione supplies the same fields
 * from a stored clsSezione, so ControllaDatiSezione checks a saved section with the editor's
 * rules. ControllaCombinazioni checks the table rows first, then n and the two W.lim settings.
 */
#include "model/controlli_dati.hpp"

#include <utility>
#include <vector>

#include "kalvora10/barre.hpp"
#include "kalvora10/clsSezT.hpp"
#include "kalvora10/clsSezione.hpp"
#include "model/tipi_sezione.hpp"

namespace sondrel
{

namespace
{

// Appended after "Inserire <name>" when a field holds no number.
constexpr const char* kFormato = " con Formato numerico corretto.";

// Messages of the checks on the size and the shape of the section.
std::string oltreMassimo()
{
    // Built on each call from kDimensioneMassima; the cast to long drops decimals, so the message
    // shows a whole number.
    return " <= " + std::to_string(static_cast<long>(kDimensioneMassima)) + " mm.";
}
const char* const kBaseInfOltreB = "Inserire Base Inferiore Sezione <= Base Sezione.";
const char* const kAlaOltreH = "Inserire Spessore Ala Sezione < Altezza Sezione.";
const char* const kCopriferriOltreH =
    "Inserire Copriferro superiore + Copriferro inferiore < Altezza Sezione.";
const char* const kAltezzaUtileOltreH = "Inserire Altezza Utile <= Altezza Sezione.";
// Tail of the message of a bar string that is not the notation, after the field's name.
std::string formatoFerri()
{
    // The diameter range in the message follows the library's bar-string limits.
    return " nel formato nφd+nφd (es. 3φ16+2φ14), n >= 1, d da " +
           std::to_string(kalvora10::DiametroStringaMinimo) + " a " +
           std::to_string(kalvora10::DiametroStringaMassimo) + " mm.";
}
// Messages of the stirrup values.
const char* const kDiametroStaffeNullo = "Inserire Diametro Staffe > 0.";
const char* const kBracciaStaffeNulle = "Inserire N°Braccia Staffe >= 1.";
const char* const kPassoStaffeNullo = "Inserire Passo Staffe > 0.";

// Captions of the crack-width rows, as the page's labels show them.
const char* const kDidascalieFessure[6] = {
    "",
    "Coefficiente di aderenza cls. acciaio  . . . . . . . . . . . . . .  k2 =",
    "Coefficiente relativo a diagramma tensioni  . . . . . . . . . .  k3 =",
    "Coefficiente rappresentativo aderenza acciaio - cls  . . .   1 =",
    "Coefficiente relativo a condizioni sollecitazioni . . . . . . .    2 =",
    "W.lim. = mm.",
};

// Plain names of the material rows, for a caller without the page's labels.
const char* const kNomiCls[14] = {"",       "Rck",    "fck", "gammaC", "alfaCC", "fcm", "fctm",
                                  "fctk05", "fctk95", "Ec",  "eps_c2", "eps_cu", "fcd", "fctd"};
const char* const kNomiAcciaio[7] = {"", "fyk", "gammaS", "Es", "eps_yd", "eps_ud", "fyd"};

constexpr CampoDati text1(int i)
{
    return {GruppoCampo::Text1, i};
}

// The checks in their order; the first fault ends them.
class Controllo
{
public:
    // Holds a reference to campi, which must outlive the object; ControllaDati builds and runs it
    // in one expression.
    Controllo(const CampiSezione& campi, int tipo) : m_campi(campi), m_tipo(tipo) {}

    // Each group runs only when no earlier group found a fault; inside a group, the first failing
    // check returns at once.
    std::optional<GuastoDati> Esegui()
    {
        paginaDati();
        if (!m_guasto)
            materiali();
        if (!m_guasto)
            staffe();
        if (!m_guasto)
            fessure();
        return m_guasto;
    }

private:
    // No number means the field's text is not numeric.
    std::optional<double> numero(CampoDati c) const { return m_campi.Valore(c).numero; }

    // Always returns false, so a bool check can end with `return guasto(...)`; staffe marks a
    // fault on the stirrup page.
    bool guasto(CampoDati campo, std::string messaggio, bool staffe = false)
    {
        m_guasto = GuastoDati{campo, std::move(messaggio), staffe};
        return false;
    }

    // A number greater than 0 ("> 0."), or not negative (">= 0.").
    bool positivo(CampoDati c, const std::string& nome, bool zeroAmmesso)
    {
        // The number comes first: with a value, zeroAmmesso chooses between < 0 and <= 0. An area
        // of 0 passes with zero allowed, a cover of 0 fails with " > 0.".
        const auto v = numero(c);
        if (!v)
            return guasto(c, "Inserire " + nome + kFormato);
        if (zeroAmmesso ? *v < 0 : *v <= 0)
            return guasto(c, "Inserire " + nome + (zeroAmmesso ? " >= 0." : " > 0."));
        return true;
    }

    bool numerico(CampoDati c, const std::string& nome)
    {
        if (!numero(c))
            return guasto(c, "Inserire " + nome + kFormato);
        return true;
    }

    // A dimension: a number greater than 0 and not beyond any real member.
    bool dimensione(CampoDati c, const std::string& nome)
    {
        if (!positivo(c, nome, false))
            return false;
        // positivo returned true, so the field holds a number here.
        if (*numero(c) > kDimensioneMassima)
            return guasto(c, "Inserire " + nome + oltreMassimo());
        return true;
    }

    // A bar string: the notation, or no bars (empty, the "0" of the validation's fill, or the
    // design run's "-" of an empty group).
    bool stringaFerri(CampoDati c, const std::string& nome)
    {
        // Only spaces are dropped, so "3φ16 + 2φ14" is checked as "3φ16+2φ14", while a tab still
        // fails.
        std::string testo;
        for (char ch : m_campi.Valore(c).testo)
            if (ch != ' ')
                testo.push_back(ch);
        if (testo.empty() || testo == "0" || testo == "-" || kalvora10::StringaFerriValida(testo))
            return true;
        return guasto(c, "Inserire " + nome + formatoFerri());
    }

    void paginaDati()
    {
        // Data-page field indices: 1 base, 2 height, and for a T section 24 bottom base and 25
        // flange thickness.
        std::vector<std::pair<int, const char*>> dimensioni = {{1, "Base Sezione"}, {2, "Altezza Sezione"}};
        if (m_tipo == kSezioneT) {
            dimensioni.emplace_back(24, "Base Inferiore Sezione");
            dimensioni.emplace_back(25, "Spessore Ala Sezione");
        }
        for (const auto& [i, nome] : dimensioni)
            if (!dimensione(text1(i), nome))
                return;
        // Both values exist, because the dimension loop returned on any missing one.
        const double B = *numero(text1(1));
        const double H = *numero(text1(2));
        if (m_tipo == kSezioneT) {
            // The bottom base may equal B, but the flange must be strictly thinner than H.
            if (*numero(text1(24)) > B)
                return void(guasto(text1(24), kBaseInfOltreB));
            if (*numero(text1(25)) >= H)
                return void(guasto(text1(25), kAlaOltreH));
        }

        // The || chain stops at the first false, so only the first faulty field is recorded.
        if (!stringaFerri(text1(8), "Armatura superiore") ||
            !positivo(text1(9), "Area Armatura superiore", true) ||
            !stringaFerri(text1(10), "Armatura inferiore") ||
            !positivo(text1(11), "Area Armatura inferiore", true) ||
            !positivo(text1(12), "Copriferro", false))
            return;
        // Each cover in the cover field, then the two together: they must leave concrete between
        // the bars.
        const double copriferro = *numero(text1(12));
        // Without a known opposite cover the field's own value stands in, so the sum check becomes
        // twice the cover against H.
        const double opposto = m_campi.CopriferroOpposto().value_or(copriferro);
        // Each cover must be > 0 and below both B and H; a stored top cover of 0 fails here even
        // when the shown bottom cover is positive, and the fault still lands on field 12.
        for (const double c : {copriferro, opposto}) {
            if (c <= 0)
                return void(guasto(text1(12), "Inserire Copriferro > 0."));
            if (c >= B)
                return void(guasto(text1(12), "La Base della Sezione deve essere Maggiore del Copriferro."));
            if (c >= H)
                return void(
                    guasto(text1(12),
                           "Credi Possibile che il Copriferro sia Maggiore dell'Altezza della Sezione????"));
        }
        // With H = 500 and covers of 260 and 250, each passes alone, but 510 >= 500 fails.
        if (copriferro + opposto >= H)
            return void(guasto(text1(12), kCopriferriOltreH));
        // The useful height may equal H; the fault is placed on the height field.
        if (const auto d = m_campi.AltezzaUtile(); d && *d > H)
            return void(guasto(text1(2), kAltezzaUtileOltreH));

        if (!numerico(text1(13), "Sforzo Assiale Nx") || !numerico(text1(14), "Momento Flettente My"))
            return;
        // Only a positive moment demands tension bars.
        if (*numero(text1(14)) > 0 && *numero(text1(11)) == 0)
            return void(guasto(text1(11), "Inserire Area Armatura inferiore."));
        if (!numerico(text1(15), "Taglio Tz") || !numerico(text1(16), "Momento Flettente Mz"))
            return;
        // The right-side area is checked for its format only further on: a text that is not a
        // number is not 0 here, and gets its own message there.
        if (*numero(text1(16)) > 0) {
            const auto AsY = numero(text1(21));
            // A missing number is not treated as 0 here and falls to the format check below.
            if (AsY && *AsY == 0)
                return void(guasto(text1(21), "Inserire Area Armatura inferiore (Piano y)."));
        }
        if (!numerico(text1(17), "Taglio Ty") || !stringaFerri(text1(18), "Armatura superiore (Piano y)") ||
            !positivo(text1(19), "Area Armatura superiore (Piano y)", true) ||
            !stringaFerri(text1(20), "Armatura inferiore (Piano y)") ||
            !positivo(text1(21), "Area Armatura inferiore (Piano y)", true))
            return;

        // Blanks are trimmed from both ends, and the comparison is case-sensitive, so "trave"
        // fails.
        std::string tipo = m_campi.Valore(text1(22)).testo;
        const auto primo = tipo.find_first_not_of(" \t\r\n");
        const auto ultimo = tipo.find_last_not_of(" \t\r\n");
        // An all-blank type becomes empty and then fails the check.
        tipo = primo == std::string::npos ? std::string() : tipo.substr(primo, ultimo - primo + 1);
        if (tipo != "Trave" && tipo != "Pilastro")
            guasto(text1(22), "Specificare Tipo Sezione: 'Trave' o 'Pilastro'");
    }

    // Material rows: a number each, the strengths Rck, fck and fyk greater than 0; the message
    // names the row by its caption.
    void materiali()
    {
        // The row is named by Didascalia, which a subclass may override with the page's labels;
        // the base gives plain names.
        auto riga = [this](GruppoCampo gruppo, int i, bool resistenza) {
            const CampoDati c{gruppo, i};
            const std::string nome = m_campi.Didascalia(c);
            return resistenza ? positivo(c, nome, false) : numerico(c, nome);
        };
        // Among the concrete rows only Rck and fck (1 and 2) must be > 0; among the steel rows
        // only fyk (1).
        for (int i = 1; i <= 13; ++i)
            if (!riga(GruppoCampo::Text2, i, i == 1 || i == 2))
                return;
        for (int i = 1; i <= 6; ++i)
            if (!riga(GruppoCampo::Text3, i, i == 1))
                return;
    }

    // Stirrups: a number each, then a diameter and a spacing greater than 0 and at least one leg.
    void staffe()
    {
        // Index 0 is unused, so i runs from 1 to 3 like the field indices.
        const char* formato[4] = {nullptr, "Inserire Diametro Staffe con formato numerico corretto",
                                  "Inserire N°Braccia Staffe con formato numerico corretto",
                                  "Inserire Passo Staffe con formato numerico corretto"};
        const char* valore[4] = {nullptr, kDiametroStaffeNullo, kBracciaStaffeNulle, kPassoStaffeNullo};
        for (int i = 1; i <= 3; ++i) {
            const CampoDati c{GruppoCampo::Text9, i};
            const auto v = numero(c);
            if (!v)
                return void(guasto(c, formato[i], true));
            // Legs need at least 1, so 0.5 fails, while diameter and spacing need only be > 0.
            if (i == 2 ? *v < 1 : *v <= 0)
                return void(guasto(c, valore[i], true));
        }
    }

    // Crack width: every coefficient and the limit are numbers greater than 0.
    void fessure()
    {
        // Five fields, k2, k3, the two coefficients and W.lim; zero fails as well as a negative
        // value, and the reason follows the caption on a new line.
        for (int k = 1; k <= 5; ++k) {
            const CampoDati c{GruppoCampo::txtSLE, k};
            const auto v = numero(c);
            if (!v || *v <= 0)
                return void(guasto(c, "Inserire " + m_campi.Didascalia(c) + "\n" +
                                          (!v ? "con Formato numerico corretto." : "maggiore di Zero.")));
        }
    }

    const CampiSezione& m_campi;
    int m_tipo;
    std::optional<GuastoDati> m_guasto;
};

// The fields of a section as the editor shows them, each with its exact stored value.
class CampiDaSezione : public CampiSezione
{
public:
    // Keeps a reference to s, which must outlive the object; the W.lim and the two covers are
    // copied.
    CampiDaSezione(const kalvora10::clsSezione& s, double Wlim, double copriferro, double opposto)
        : m_s(s), m_Wlim(Wlim), m_copriferro(copriferro), m_opposto(opposto)
    {
    }

    std::optional<double> CopriferroOpposto() const override { return m_opposto; }
    // The stored useful height, which paginaDati checks against H.
    std::optional<double> AltezzaUtile() const override { return m_s.H_Utile(); }

    ValoreCampo Valore(CampoDati c) const override
    {
        const kalvora10::clsSezione& s = m_s;
        // Null for a rectangular section, so the T-only fields 24 and 25 read 0.
        const auto* t = dynamic_cast<const kalvora10::clsSezT*>(&s);
        switch (c.gruppo) {
        case GruppoCampo::Text1:
            switch (c.indice) {
            case 1:
                return numero(s.Base());
            case 2:
                return numero(s.Altezza());
            case 8:
                return testo(s.stringaAs_sup());
            case 9:
                return numero(s.As_sup());
            case 10:
                return testo(s.stringaAs_inf());
            case 11:
                return numero(s.As_inf());
            case 12:
                return numero(m_copriferro);
            case 13:
                return numero(s.Ned_x());
            case 14:
                return numero(s.Med_y());
            case 15:
                return numero(s.Taglio_z());
            case 16:
                return numero(s.Med_z());
            case 17:
                return numero(s.Taglio_y());
            case 18:
                return testo(s.stringaAs_supY());
            case 19:
                return numero(s.As_supY());
            case 20:
                return testo(s.stringaAs_infY());
            case 21:
                return numero(s.As_infY());
            case 22:
                return testo(s.TipoSezione());
            case 23:
                return testo(s.DescrSezione());
            case 24:
                return numero(t ? t->BaseInf() : 0.0);
            case 25:
                return numero(t ? t->SpessoreT() : 0.0);
            // Text1 indices not listed read 0.
            default:
                return numero(0);
            }
        case GruppoCampo::Text2: {
            const double v[14] = {0,          s.Rck(),    s.fck(), s.gammaC(), s.alfaCC(), s.fcm(), s.fctm(),
                                  s.fctk05(), s.fctk95(), s.Ec(),  s.eps_c2(), s.eps_cu(), s.fcd(), s.fctd()};
            // An index outside 1 to 13 reads 0 instead of leaving the table.
            return numero(c.indice >= 1 && c.indice <= 13 ? v[c.indice] : 0.0);
        }
        case GruppoCampo::Text3: {
            const double v[7] = {0, s.fyk(), s.gammaS(), s.Es(), s.eps_yd(), s.eps_ud(), s.fyd()};
            return numero(c.indice >= 1 && c.indice <= 6 ? v[c.indice] : 0.0);
        }
        case GruppoCampo::Text9:
            // The editor leaves a stirrup field empty for a stored 0, and an empty stirrup field
            // is not a number.
            switch (c.indice) {
            case 1:
                return staffa(s.fStaffe());
            case 2:
                return staffa(s.nBracciaStaffe());
            default:
                // Any index other than 1 or 2 reads the spacing.
                return staffa(s.passoStaffe());
            }
        case GruppoCampo::txtSLE: {
            const double v[6] = {0, s.k2(), s.k3(), s.Beta1(), s.Beta2(), m_Wlim};
            return numero(c.indice >= 1 && c.indice <= 5 ? v[c.indice] : 0.0);
        }
        }
        return numero(0);
    }

private:
    // A text value carries no number, so a text field never passes a numeric check.
    static ValoreCampo numero(double v) { return {std::string(), v}; }
    static ValoreCampo testo(const std::string& t) { return {t, std::nullopt}; }
    // A stored 0 therefore gets the format message rather than the " > 0." one, the same as an
    // empty editor field.
    static ValoreCampo staffa(double v) { return v != 0 ? numero(v) : ValoreCampo{}; }

    const kalvora10::clsSezione& m_s;
    double m_Wlim;
    double m_copriferro;
    double m_opposto;
};

} // namespace

// Gives the editor page holding a field; a value outside the four groups falls back to the data
// page.
int PaginaCampo(CampoDati campo) noexcept
{
    switch (campo.gruppo) {
    case GruppoCampo::Text1:
        return kPaginaCampiDati;
    case GruppoCampo::Text2:
    case GruppoCampo::Text3:
        return kPaginaCampiMateriali;
    case GruppoCampo::Text9:
        return kPaginaCampiTaglio;
    case GruppoCampo::txtSLE:
        return kPaginaCampiFessure;
    }
    return kPaginaCampiDati;
}

std::string CampiSezione::Didascalia(CampoDati campo) const
{
    // Out-of-range indices and the Text1 and Text9 groups give an empty caption.
    const int i = campo.indice;
    switch (campo.gruppo) {
    case GruppoCampo::txtSLE:
        return i >= 1 && i <= 5 ? kDidascalieFessure[i] : "";
    case GruppoCampo::Text2:
        return i >= 1 && i <= 13 ? kNomiCls[i] : "";
    case GruppoCampo::Text3:
        return i >= 1 && i <= 6 ? kNomiAcciaio[i] : "";
    default:
        return "";
    }
}

std::optional<double> CampiSezione::CopriferroOpposto() const
{
    // By default the opposite cover is the field's own, so the cover is compared with itself.
    return Valore(text1(12)).numero;
}

std::optional<GuastoDati> ControllaDati(const CampiSezione& campi, int tipo)
{
    return Controllo(campi, tipo).Esegui();
}

std::optional<GuastoDati> ControllaDatiSezione(const kalvora10::clsSezione& sezione, double Wlim)
{
    // Any clsSezT counts as a T section; every other section is checked as a rectangle.
    const int tipo = dynamic_cast<const kalvora10::clsSezT*>(&sezione) ? kSezioneT : kSezioneRettangolare;
    // The bottom cover is the one the editor shows; the top one is checked beside it.
    return ControllaDati(CampiDaSezione(sezione, Wlim, sezione.Copriferro_Inf(), sezione.Copriferro_Sup()),
                         tipo);
}

std::optional<GuastoCombinazioni> ControllaCombinazioni(const CampiCombinazioni& campi)
{
    using Campo = GuastoCombinazioni::Campo;
    // Rows are checked in order, each name before its action columns; a fault in row r is reported
    // at index r.
    for (std::size_t r = 0; r < campi.righe.size(); ++r) {
        const CampiCombinazioni::Riga& riga = campi.righe[r];
        const int k = static_cast<int>(r);
        // "Comb. 1" is the section's own: the listed ones are numbered from 2.
        const std::string numero = std::to_string(r + 2);
        // A name made only of spaces and tabs counts as empty.
        if (riga.nome.find_first_not_of(" \t") == std::string::npos)
            return GuastoCombinazioni{Campo::Tabella, k, 0, "Inserire Nome della Combinazione N. " + numero + "."};
        for (std::size_t c = 0; c < riga.azioni.size(); ++c)
            if (!riga.azioni[c].numero)
                return GuastoCombinazioni{Campo::Tabella, k, static_cast<int>(c) + 1,
                                          "Inserire " + std::string(kColonneAzioni[c]) + " della Combinazione \"" +
                                              riga.nome + "\"" + kFormato};
    }
    // Checked only after every row passes; each setting names its field and the text used in its
    // message.
    const std::pair<const ValoreCampo*, std::pair<Campo, const char*>> impostazioni[] = {
        {&campi.n, {Campo::CoeffOmogeneizzazione, "Coefficiente di omogeneizzazione n"}},
        {&campi.WlimFrequente, {Campo::WlimFrequente, "W.lim. frequente"}},
        {&campi.WlimQuasiPermanente, {Campo::WlimQuasiPermanente, "W.lim. quasi permanente"}},
    };
    for (const auto& [valore, dove] : impostazioni) {
        if (!valore->numero)
            return GuastoCombinazioni{dove.first, 0, 0, "Inserire " + std::string(dove.second) + kFormato};
        // Written as !(x > 0), so a NaN fails as well as 0 and negative values.
        if (!(*valore->numero > 0))
            return GuastoCombinazioni{dove.first, 0, 0, "Inserire " + std::string(dove.second) + " > 0."};
    }
    return std::nullopt;
}

} // namespace sondrel
