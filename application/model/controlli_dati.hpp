#pragma once
// Sondrel: the field checks that a section's data must pass before it is registered and verified,
// as one ordered list. The editor runs them on its fields, the design run and the batch tool on a
// section's values; all of them refuse the same data with the same message.
//
// The checks stop at the first fault. Each fault names its field (by the editor's field map:
// group and index) and its Italian message.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kalvora10
{
class clsSezione;
}

namespace sondrel
{

// The groups of the editor's input fields.
enum class GruppoCampo {
    Text1,  // page "Dati Sezione": dimensions, bars, actions, kind, description
    Text2,  // page "Materiali": concrete 1 … 13
    Text3,  // page "Materiali": steel 1 … 6
    Text9,  // page "S.L.U. Taglio": stirrups 1 diameter, 2 legs, 3 spacing
    txtSLE, // page "S.L.E. Fessurazione": 1 k2, 2 k3, 3 β1, 4 β2, 5 W.lim
};

struct CampoDati {
    GruppoCampo gruppo = GruppoCampo::Text1;
    int indice = 0;
    bool operator==(const CampoDati&) const = default;
};

// Pages of the editor that hold the fields.
inline constexpr int kPaginaCampiDati = 0;
inline constexpr int kPaginaCampiMateriali = 1;
inline constexpr int kPaginaCampiTaglio = 3;
inline constexpr int kPaginaCampiFessure = 4;

// The page that holds a field.
int PaginaCampo(CampoDati campo) noexcept;

// What a field holds: its text, and its number when the text is one (read with the Italian
// convention by whoever fills the value).
struct ValoreCampo {
    std::string testo;
    std::optional<double> numero;
};

// The values the checks read, one per field, and the captions that some messages quote.
class CampiSezione
{
public:
    virtual ~CampiSezione() = default;
    virtual ValoreCampo Valore(CampoDati campo) const = 0;
    // The caption of a material or crack-width row as its label shows it (a material caption
    // carries its dotted leader). By default the crack-width captions of the page and the plain
    // names of the material rows.
    virtual std::string Didascalia(CampoDati campo) const;
    // The cover of the face opposite to the one in the cover field `Text1(12)`. By default the
    // number of that field: the editor has one cover field for both faces.
    virtual std::optional<double> CopriferroOpposto() const;
    // An effective depth given apart from the height and the cover, mm. By default none: the
    // editor's registration derives it as height − cover.
    virtual std::optional<double> AltezzaUtile() const { return std::nullopt; }
};

// Largest dimension (B, H, b, t) that the checks accept, mm: far beyond any real member.
inline constexpr double kDimensioneMassima = 100000;

// The first fault of the checks.
struct GuastoDati {
    CampoDati campo;
    std::string messaggio;
    // A stirrup fault: the editor shows it in a box of its own ("Controllo Dati") and leaves the
    // page in front as it is.
    bool staffe = false;
};

// Title of the box of the stirrup faults.
inline constexpr const char* kTitoloControlloStaffe = "Controllo Dati";
// Title of the box that shows every other fault.
inline constexpr const char* kTitoloControlloDati = "Controllo Dati Sezione e Materiali";

// Runs the checks in their order on a section of kind `tipo` (kSezioneRettangolare or kSezioneT;
// a T section has two more dimension fields). Nothing when every check passes.
std::optional<GuastoDati> ControllaDati(const CampiSezione& campi, int tipo);

// The checks on a section's stored values, as the editor would check them once it shows the
// section (its fields filled from the section, W.lim from `Wlim`). The editor has one cover field
// for both faces: each cover of the section is checked in it, and the two together against the
// height. The stored `H_Utile` is checked against the height. A stirrup value of 0 leaves its field
// empty, as the editor's fill does, and fails as a field that holds no number.
std::optional<GuastoDati> ControllaDatiSezione(const kalvora10::clsSezione& sezione, double Wlim);

// ---- The combinations page and the serviceability settings ---------------------------------------

// Captions of the action columns of a combination, in the order of the table.
inline constexpr std::array<const char*, 5> kColonneAzioni = {"Ned_x", "Med_y", "Taglio_z", "Med_z", "Taglio_y"};

// The listed combinations (after "Comb. 1") and the serviceability settings as the editor shows
// them, each number with its text.
struct CampiCombinazioni {
    struct Riga {
        std::string nome;
        std::array<ValoreCampo, 5> azioni; // in the order of kColonneAzioni
    };
    std::vector<Riga> righe;
    ValoreCampo n, WlimFrequente, WlimQuasiPermanente;
};

// Where a fault of the combinations lies: a cell of the table (riga from 0 for the first listed
// combination, colonna 0 the name, 1 … 5 the actions) or a setting of the S.L.E. page.
struct GuastoCombinazioni {
    enum class Campo { Tabella, CoeffOmogeneizzazione, WlimFrequente, WlimQuasiPermanente };
    Campo campo = Campo::Tabella;
    int riga = 0;
    int colonna = 0;
    std::string messaggio;
};

// The checks of the combinations, after those of the section: every name given, every action a
// number, n and the two crack-width limits numbers > 0. Nothing when all pass.
std::optional<GuastoCombinazioni> ControllaCombinazioni(const CampiCombinazioni& campi);

} // namespace sondrel
