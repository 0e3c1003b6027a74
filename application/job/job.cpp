/*
 * Reads and writes job files: a JSON object with "format", "version" and a "sections" list, where
 * each section is an object whose keys map to the inputs of a kalvora10 section. Reading runs
 * ApriLavoro, then LeggiLavoro, then leggi, which checks the document as a whole. For each
 * section, leggiSezione validates the keys into a DatiSezione and costruisciSezione builds the
 * section in a fresh manager; only when every section has been built are the list and the entries
 * handed to the caller. The kProprieta table drives both directions: its setters fill properties
 * on reading, and its getters produce the keys in TestoLavoro. Every refusal is an ErroreLavoro
 * built by Rifiuto, naming the file, the section's 1-based position and the key.
 */
#include "job/job.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "job/json_testo.hpp"
#include "job/scrittura_sicura.hpp"
#include "job/testo_json.hpp"
#include "kalvora10/clsGenSondrel.hpp"
#include "kalvora10/errore.hpp"
#include "model/materiali.hpp"

namespace sondrel
{

namespace
{

using Json = nlohmann::ordered_json;
using kalvora10::clsSezione;
using kalvora10::clsSezT;

// Checked by leggi on reading and written by TestoLavoro, so a saved job always passes the header
// checks when it is read back.
constexpr const char* kFormato = "sondrel-job";
constexpr int kVersione = 1;
// The two accepted values of a section's "kind" key, mapped to kSezioneRettangolare and kSezioneT
// in leggiSezione.
constexpr const char* kTipoRett = "rettangolare";
constexpr const char* kTipoT = "T";

// A property value as a file holds it: a number (16-bit integers included) or a text.
using Valore = std::variant<double, std::string>;

// Picks the check applied on reading and the JSON form used on writing; Intero16 values are held
// as double inside Valore but are written as JSON integers.
enum class Tipo { Testo, Numero, Intero16 };

// How a property reaches the section when a file is read.
enum class Ruolo {
    // Fabbrica and Materiale values are read by name in costruisciSezione; only Coefficiente and
    // Proprieta entries are written through scrivi in step 4.
    Fabbrica,     // an argument of CreaSezRett / CreaSezT
    Materiale,    // one of the 21 values of CreaMateriale_Sezione
    Coefficiente, // crack-width coefficient with a default of its own
    Proprieta,    // written through its setter when the file gives it
};

// One row of the table: leggi and scrivi are captureless lambdas stored as function pointers, and
// soloT marks keys that exist only on clsSezT. The T accessors dynamic_cast a reference, which
// throws std::bad_cast on any other section, so soloT must be tested before either pointer is
// called.
struct Proprieta {
    const char* nome;
    Tipo tipo;
    Ruolo ruolo;
    bool soloT;
    Valore (*leggi)(const clsSezione&);
    void (*scrivi)(clsSezione&, const Valore&);
};

// clang-format off
#define K_NUM(N, R)                                                                                \
    Proprieta{#N, Tipo::Numero, Ruolo::R, false, [](const clsSezione& s) -> Valore { return s.N(); }, \
              [](clsSezione& s, const Valore& v) { s.N(std::get<double>(v)); }}
// The getter widens the 16-bit value to double, and the setter narrows it back; intero16 has
// already limited the value to -32768..32767, so the cast cannot wrap.
#define K_I16(N, R)                                                                                \
    Proprieta{#N, Tipo::Intero16, Ruolo::R, false,                                                 \
              [](const clsSezione& s) -> Valore { return static_cast<double>(s.N()); },             \
              [](clsSezione& s, const Valore& v) { s.N(static_cast<std::int16_t>(std::get<double>(v))); }}
// Text properties go through std::get<std::string>, so the Valore must hold the string
// alternative, as leggiSezione guarantees for Tipo::Testo.
#define K_TXT(N, R)                                                                                \
    Proprieta{#N, Tipo::Testo, Ruolo::R, false, [](const clsSezione& s) -> Valore { return s.N(); }, \
              [](clsSezione& s, const Valore& v) { s.N(std::get<std::string>(v)); }}
// Always a factory number for T sections: BaseInf and SpessoreT, which CreaSezT takes as
// arguments.
#define K_T(N)                                                                                     \
    Proprieta{#N, Tipo::Numero, Ruolo::Fabbrica, true,                                             \
              [](const clsSezione& s) -> Valore { return dynamic_cast<const clsSezT&>(s).N(); },   \
              [](clsSezione& s, const Valore& v) { dynamic_cast<clsSezT&>(s).N(std::get<double>(v)); }}

// Every stored input property, in the order of the section's interface.
const Proprieta kProprieta[] = {
    K_TXT(TipoSezione, Fabbrica),     K_TXT(DescrSezione, Fabbrica),    K_I16(NFerriMinimo, Fabbrica),
    K_I16(dFerriMinimo, Fabbrica),    K_I16(dFerriMassimo, Fabbrica),   K_NUM(Base, Fabbrica),
    K_T(BaseInf),                     K_T(SpessoreT),                   K_NUM(Altezza, Fabbrica),
    K_NUM(Copriferro_Inf, Fabbrica),  K_NUM(Copriferro_Sup, Fabbrica),  K_NUM(H_Utile, Proprieta),
    K_NUM(As_sup, Proprieta),         K_NUM(As_inf, Proprieta),         K_NUM(As_supY, Proprieta),
    K_NUM(As_infY, Proprieta),        K_TXT(stringaAs_sup, Proprieta),  K_TXT(stringaAs_inf, Proprieta),
    K_TXT(stringaAs_supY, Proprieta), K_TXT(stringaAs_infY, Proprieta), K_NUM(fStaffe, Proprieta),
    K_I16(nBracciaStaffe, Proprieta), K_NUM(passoStaffe, Proprieta),    K_NUM(AlfaStaffe, Proprieta),
    K_NUM(tetaBielle, Proprieta),     K_NUM(Ned_x, Fabbrica),           K_NUM(Med_y, Fabbrica),
    K_NUM(Taglio_z, Fabbrica),        K_NUM(Med_z, Fabbrica),           K_NUM(Taglio_y, Fabbrica),
    K_NUM(DeltaN, Proprieta),         K_NUM(DeltaX, Proprieta),         K_TXT(ClasseCls, Materiale),
    K_TXT(ClasseAcciaio, Materiale),  K_NUM(Rck, Materiale),            K_NUM(fck, Materiale),
    K_NUM(gammaC, Materiale),         K_NUM(alfaCC, Materiale),         K_NUM(fcm, Materiale),
    K_NUM(fctm, Materiale),           K_NUM(fctk05, Materiale),         K_NUM(fctk95, Materiale),
    K_NUM(Ec, Materiale),             K_NUM(eps_c2, Materiale),         K_NUM(eps_cu, Materiale),
    K_NUM(fcd, Materiale),            K_NUM(fctd, Materiale),           K_NUM(fyk, Materiale),
    K_NUM(gammaS, Materiale),         K_NUM(Es, Materiale),             K_NUM(eps_yd, Materiale),
    K_NUM(eps_ud, Materiale),         K_NUM(fyd, Materiale),            K_NUM(k2, Coefficiente),
    K_NUM(k3, Coefficiente),          K_NUM(Beta1, Coefficiente),       K_NUM(Beta2, Coefficiente),
};

#undef K_NUM
#undef K_I16
#undef K_TXT
#undef K_T
// clang-format on

const Proprieta* trovaProprieta(const std::string& nome)
{
    // Linear search by exact name over the whole table; nullptr means the key is neither special
    // nor a property, and leggiSezione turns that into "chiave sconosciuta".
    for (const auto& p : kProprieta)
        if (nome == p.nome)
            return &p;
    return nullptr;
}

// "un numero", "un testo", … for the messages about a value of the wrong JSON type.
std::string descriviTipo(const Json& v)
{
    // nlohmann has three number kinds (integer, unsigned, float), and the default branch covers
    // all of them.
    switch (v.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "un oggetto";
    case Json::value_t::array:
        return "un elenco";
    case Json::value_t::string:
        return "un testo";
    case Json::value_t::boolean:
        return "un valore logico";
    case Json::value_t::binary:
        return "dati binari";
    case Json::value_t::discarded:
        return "nulla";
    default:
        return "un numero";
    }
}

// A short rendering of a value found in a file, for the messages.
std::string trovato(const Json& v)
{
    // A rendering longer than 60 bytes is cut to 57 bytes plus "...", so at most 60 bytes reach
    // the message; for example, a 100-byte value becomes 57 + 3 = 60.
    std::string t = TestoJson(v, -1);
    if (t.size() > 60)
        t = t.substr(0, 57) + "...";
    return t;
}

// Adds quotes without escaping anything; it is used only for the file name and for key names that
// come from the program itself.
std::string virgolette(const std::string& t)
{
    return "\"" + t + "\"";
}

// A text from the file, quoted as JSON writes it: a control character in a key or a class is
// shown escaped, never sent as such to the terminal.
std::string citato(const std::string& t)
{
    // A dump with indent -1 stays on one line and escapes control characters, and
    // error_handler_t::replace substitutes invalid UTF-8 instead of throwing while the message is
    // being built.
    return Json(t).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string troppoGrande()
{
    // The limit is shown in whole megabytes by integer division, so any fraction of a megabyte is
    // dropped from the message.
    return "il file supera " + std::to_string(kDimensioneMassimaLavoro / (1024 * 1024)) +
           " MB: non è un file di lavoro.";
}

// Refusals of one file.
class Rifiuto
{
public:
    // Holds only the file name; every method throws, so code after a call is reached only when no
    // refusal happened.
    explicit Rifiuto(std::string nomeFile) : m_file(std::move(nomeFile)) {}

    // Every refusal ends here or passes through here, with the prefix File "name": .
    [[noreturn]] void file(const std::string& testo) const
    {
        throw ErroreLavoro("File " + virgolette(m_file) + ": " + testo);
    }
    // The position is the 1-based index of the section in "sections", so a message reads, for
    // example, File "a.json", sezione 2: ... .
    [[noreturn]] void sezione(std::size_t posizione, const std::string& testo) const
    {
        throw ErroreLavoro("File " + virgolette(m_file) + ", sezione " + std::to_string(posizione) + ": " +
                           testo);
    }
    // Adds the key, escaped by citato, before the text: File "a.json", sezione 2: chiave "Base":
    // ... .
    [[noreturn]] void chiave(std::size_t posizione, const std::string& nome, const std::string& testo) const
    {
        sezione(posizione, "chiave " + citato(nome) + ": " + testo);
    }

private:
    std::string m_file;
};

// --- Reading ---------------------------------------------------------------------------------

struct DatiSezione {
    // Holds what one section of the file says, already type-checked; valori contains only keys
    // present in the file, so a null from trova means the key was absent and the caller's default
    // applies. The accessors use std::get, which requires the alternative stored by leggiSezione
    // to be the one asked for.
    int tipo = kSezioneRettangolare;
    // The default applies when the file gives no "Wlim"; the value is kept outside the section and
    // returned in VoceLavoro.
    double Wlim = kWlimPredefinito;
    CombinazioniSezione combinazioni;
    // An ordered map from key name to value, so lookups are independent of the order of keys in
    // the file.
    std::map<std::string, Valore> valori;

    const Valore* trova(const std::string& nome) const
    {
        const auto it = valori.find(nome);
        return it == valori.end() ? nullptr : &it->second;
    }
    double numero(const std::string& nome, double predefinito) const
    {
        const Valore* v = trova(nome);
        return v ? std::get<double>(*v) : predefinito;
    }
    std::optional<double> numeroSe(const std::string& nome) const
    {
        const Valore* v = trova(nome);
        return v ? std::optional<double>(std::get<double>(*v)) : std::nullopt;
    }
    std::string testo(const std::string& nome, const std::string& predefinito) const
    {
        const Valore* v = trova(nome);
        return v ? std::get<std::string>(*v) : predefinito;
    }
};

// A finite number, or a refusal naming the key.
double numeroFinito(const Rifiuto& rifiuto, std::size_t pos, const std::string& nome, const Json& v)
{
    // Integer and unsigned JSON numbers convert to double here as well; NaN and infinity are
    // refused, whatever parsed them.
    if (!v.is_number())
        rifiuto.chiave(pos, nome, "atteso un numero, trovato " + descriviTipo(v) + ".");
    const double x = v.get<double>();
    if (!std::isfinite(x))
        rifiuto.chiave(pos, nome, "il numero " + trovato(v) + " non è finito.");
    return x;
}

// A whole number from −32768 to 32767, or a refusal naming the key.
double intero16(const Rifiuto& rifiuto, std::size_t pos, const std::string& nome, const Json& v)
{
    // The first test works on the double: 1000.0 passes, while 3.5 and 40000 fail.
    const double x = numeroFinito(rifiuto, pos, nome, v);
    bool valido = std::trunc(x) == x && x >= -32768.0 && x <= 32767.0;
    // For JSON integers, the exact 64-bit value replaces the double test, so a huge integer that
    // rounds to an in-range double is still refused; an unsigned value needs only the upper bound.
    if (v.is_number_integer() && !v.is_number_unsigned())
        valido = v.get<std::int64_t>() >= -32768 && v.get<std::int64_t>() <= 32767;
    else if (v.is_number_unsigned())
        valido = v.get<std::uint64_t>() <= 32767;
    // The value returned is the double, which costruisciSezione later narrows with i16.
    if (!valido)
        rifiuto.chiave(pos, nome,
                       "deve essere un numero intero da -32768 a 32767, trovato " + trovato(v) + ".");
    return x;
}

// A number above 0, or a refusal naming the key.
double positivo(const Rifiuto& rifiuto, std::size_t pos, const std::string& nome, const Json& v)
{
    const double x = numeroFinito(rifiuto, pos, nome, v);
    // Written as !(x > 0) so that zero and negative values are both refused.
    if (!(x > 0))
        rifiuto.chiave(pos, nome, "deve essere maggiore di zero, trovato " + trovato(v) + ".");
    return x;
}

// The accepted combination types, appended to the messages about a missing or unknown "tipo".
constexpr const char* kTipiCombinazione = "(\"SLU\", \"SLE rara\", \"SLE frequente\" o \"SLE quasi permanente\")";

// The list of combinations after "Comb. 1"; a refusal names the key "combinazioni", the
// combination's number in the list and its own key.
std::vector<Combinazione> leggiCombinazioni(const Rifiuto& rifiuto, std::size_t pos, const Json& v)
{
    // Errors inside the list are reported under the key "combinazioni", with the 1-based index of
    // the combination in the text.
    const std::string chiave = "combinazioni";
    if (!v.is_array())
        rifiuto.chiave(pos, chiave, "atteso un elenco di combinazioni, trovato " + descriviTipo(v) + ".");
    std::vector<Combinazione> elenco;
    std::size_t k = 0;
    for (const Json& c : v) {
        ++k;
        const std::string dove = "combinazione " + std::to_string(k);
        if (!c.is_object())
            rifiuto.chiave(pos, chiave, dove + ": atteso un oggetto, trovato " + descriviTipo(c) + ".");
        auto motivo = [&](const std::string& nome, const std::string& testo) {
            rifiuto.chiave(pos, chiave, dove + ", chiave " + citato(nome) + ": " + testo);
        };
        Combinazione comb;
        // The default name is one ahead of the list index because "Comb. 1" is the section's own
        // forces; for example, the first list element is named "Comb. 2" unless it has a "nome".
        comb.nome = "Comb. " + std::to_string(k + 1);
        // "nome" is optional, but a combination without "tipo" is refused after its keys have been
        // scanned.
        bool conTipo = false;
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& nome = it.key();
            const Json& x = it.value();
            if (nome == "nome" || nome == "tipo") {
                if (!x.is_string())
                    motivo(nome, "atteso un testo, trovato " + descriviTipo(x) + ".");
                if (nome == "nome") {
                    comb.nome = x.get<std::string>();
                    continue;
                }
                const auto tipo = TipoCombinazioneDaTesto(x.get<std::string>());
                if (!tipo)
                    motivo(nome, "tipo " + trovato(x) + " non ammesso " + kTipiCombinazione + ".");
                comb.tipo = *tipo;
                conTipo = true;
                continue;
            }
            // Only the five actions are accepted; an action the object omits keeps the value
            // Combinazione already has.
            double* azione = nome == "Ned_x"      ? &comb.Ned_x
                             : nome == "Med_y"    ? &comb.Med_y
                             : nome == "Taglio_z" ? &comb.Taglio_z
                             : nome == "Med_z"    ? &comb.Med_z
                             : nome == "Taglio_y" ? &comb.Taglio_y
                                                  : nullptr;
            // motivo throws, so a null azione is never dereferenced and a wrong type never reaches
            // get<double>.
            if (!azione)
                motivo(nome, "chiave sconosciuta.");
            if (!x.is_number())
                motivo(nome, "atteso un numero, trovato " + descriviTipo(x) + ".");
            *azione = x.get<double>();
            // The check comes after the assignment, but a refusal discards comb, so the bad value
            // is never kept.
            if (!std::isfinite(*azione))
                motivo(nome, "il numero " + trovato(x) + " non è finito.");
        }
        if (!conTipo)
            motivo("tipo", std::string("chiave mancante ") + kTipiCombinazione + ".");
        // Combinations keep the order of the file, so names and numbers in messages stay stable
        // across a save.
        elenco.push_back(std::move(comb));
    }
    return elenco;
}

DatiSezione leggiSezione(const Rifiuto& rifiuto, std::size_t pos, const Json& j)
{
    // Anything but an object is refused before any key is looked at.
    if (!j.is_object())
        rifiuto.sezione(pos, "attesa una sezione (un oggetto JSON), trovato " + descriviTipo(j) + ".");

    DatiSezione d;
    // "kind" is read before the loop so that the soloT check sees the section type whatever the
    // order of the keys.
    const auto kind = j.find("kind");
    if (kind == j.end())
        rifiuto.chiave(pos, "kind", "chiave mancante (\"rettangolare\" o \"T\").");
    // Reached only when the key exists, because chiave throws on a missing key.
    if (!kind->is_string())
        rifiuto.chiave(pos, "kind", "atteso un testo, trovato " + descriviTipo(*kind) + ".");
    const std::string tipo = kind->get<std::string>();
    if (tipo == kTipoRett)
        d.tipo = kSezioneRettangolare;
    else if (tipo == kTipoT)
        d.tipo = kSezioneT;
    else
        rifiuto.chiave(pos, "kind",
                       "tipo di sezione " + trovato(*kind) + " non ammesso (\"rettangolare\" o \"T\").");

    // The loop skips "kind"; the six section-level keys that follow are handled before the table
    // lookup, so none of them can clash with a property name.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& nome = it.key();
        const Json& v = it.value();
        if (nome == "kind")
            continue;
        if (nome == "Wlim") {
            d.Wlim = numeroFinito(rifiuto, pos, nome, v);
            continue;
        }
        if (nome == "combinazioni") {
            d.combinazioni.combinazioni = leggiCombinazioni(rifiuto, pos, v);
            continue;
        }
        if (nome == "ambiente") {
            if (!v.is_string())
                rifiuto.chiave(pos, nome, "atteso un testo, trovato " + descriviTipo(v) + ".");
            // Only the three environment texts named in the message are accepted, and the parsed
            // value is stored in the combination data.
            const auto ambiente = AmbienteDaTesto(v.get<std::string>());
            if (!ambiente)
                rifiuto.chiave(pos, nome,
                               "ambiente " + trovato(v) +
                                   " non ammesso (\"ordinarie\", \"aggressive\" o \"molto aggressive\").");
            d.combinazioni.ambiente = *ambiente;
            continue;
        }
        if (nome == "coeff_omogeneizzazione") {
            // These three values must be strictly positive, unlike "Wlim", which only has to be
            // finite.
            d.combinazioni.n = positivo(rifiuto, pos, nome, v);
            continue;
        }
        if (nome == "wlim_frequente") {
            d.combinazioni.WlimFrequente = positivo(rifiuto, pos, nome, v);
            continue;
        }
        if (nome == "wlim_quasi_permanente") {
            d.combinazioni.WlimQuasiPermanente = positivo(rifiuto, pos, nome, v);
            continue;
        }
        // Anything else must be a property of the table, and T-only keys are refused on a
        // rectangular section.
        const Proprieta* p = trovaProprieta(nome);
        if (!p)
            rifiuto.chiave(pos, nome, "chiave sconosciuta.");
        if (p->soloT && d.tipo != kSezioneT)
            rifiuto.chiave(pos, nome, "ammessa solo nelle sezioni a T.");

        // The switch stores the value in the alternative that the table's scrivi and the
        // DatiSezione accessors expect: a string for Testo, a double otherwise.
        switch (p->tipo) {
        case Tipo::Testo:
            if (!v.is_string())
                rifiuto.chiave(pos, nome, "atteso un testo, trovato " + descriviTipo(v) + ".");
            d.valori[nome] = v.get<std::string>();
            break;
        case Tipo::Numero:
            d.valori[nome] = numeroFinito(rifiuto, pos, nome, v);
            break;
        case Tipo::Intero16:
            d.valori[nome] = intero16(rifiuto, pos, nome, v);
            break;
        }
    }

    // Class names are checked once all keys are read, so the refusal names the class key even when
    // other keys come after it.
    if (const Valore* c = d.trova("ClasseCls"); c && !TrovaClasseCalcestruzzo(std::get<std::string>(*c)))
        rifiuto.chiave(pos, "ClasseCls",
                       "classe di calcestruzzo " + citato(std::get<std::string>(*c)) + " non ammessa.");
    if (const Valore* c = d.trova("ClasseAcciaio"); c && !ClasseAcciaioValida(std::get<std::string>(*c)))
        rifiuto.chiave(pos, "ClasseAcciaio",
                       "classe di acciaio " + citato(std::get<std::string>(*c)) +
                           " non ammessa (\"B450A\" o \"B450C\").");
    // The domain sweep would take millions of steps: a step below 0.01 mm is a typing error.
    for (const char* nome : {"DeltaN", "DeltaX"}) {
        // An absent step counts as 1.0 and passes; for example, 0.005 is refused, while 0 and
        // negative values pass, as the message explains.
        const double x = d.numero(nome, 1.0);
        if (x > 0 && x < 0.01)
            rifiuto.chiave(pos, nome, "un passo positivo deve essere almeno 0,01 mm (0 o meno vale 1 mm).");
    }
    return d;
}

// Safe to narrow because intero16 kept file values in range; the defaults passed in are small
// constants.
std::int16_t i16(const DatiSezione& d, const char* nome, std::int16_t predefinito)
{
    return static_cast<std::int16_t>(d.numero(nome, predefinito));
}

// Builds one section at the end of the manager's list, as the job-file rules say.
void costruisciSezione(const Rifiuto& rifiuto, std::size_t pos, const DatiSezione& d,
                       kalvora10::clsGenSondrel& gestore)
{
    // 1. The factory, with the limits of every section that the program creates.
    const std::string tipoSezione = d.testo("TipoSezione", "");
    // A missing dimension or action defaults to 0, and missing rebar limits default to 2, 16 and
    // 16; CreaSezT takes BaseInf after Base and SpessoreT after Altezza, in its own argument
    // order.
    const std::string descr = d.testo("DescrSezione", "");
    if (d.tipo == kSezioneT)
        gestore.CreaSezT(tipoSezione, descr, d.numero("Base", 0), d.numero("BaseInf", 0),
                         d.numero("Altezza", 0), d.numero("SpessoreT", 0), d.numero("Copriferro_Inf", 0),
                         d.numero("Copriferro_Sup", 0), d.numero("Med_y", 0), d.numero("Med_z", 0),
                         d.numero("Ned_x", 0), d.numero("Taglio_y", 0), d.numero("Taglio_z", 0),
                         i16(d, "NFerriMinimo", 2), i16(d, "dFerriMinimo", 16), i16(d, "dFerriMassimo", 16));
    else
        gestore.CreaSezRett(tipoSezione, descr, d.numero("Base", 0), d.numero("Altezza", 0),
                            d.numero("Copriferro_Inf", 0), d.numero("Copriferro_Sup", 0),
                            d.numero("Med_y", 0), d.numero("Med_z", 0), d.numero("Ned_x", 0),
                            d.numero("Taglio_y", 0), d.numero("Taglio_z", 0), i16(d, "NFerriMinimo", 2),
                            i16(d, "dFerriMinimo", 16), i16(d, "dFerriMassimo", 16));
    // The list is 1-based, so Item(Count()) is the section that the factory has just appended.
    const auto sezione = gestore.Sezioni()->Item(gestore.Sezioni()->Count());

    // 2. Materials: the example section's inputs where the file is silent, the derived values
    //    that it leaves out computed from the values kept.
    const MaterialiNoti esempio = InputMaterialiEsempio();
    // Inputs read with numero fall back to the example section's values; derived values read with
    // numeroSe stay empty when absent, so CompletaMateriali can compute them from the rest.
    MaterialiNoti m;
    m.ClasseCls = d.testo("ClasseCls", esempio.ClasseCls);
    m.Rck = d.numeroSe("Rck");
    m.fck = d.numeroSe("fck");
    m.gammaC = d.numero("gammaC", *esempio.gammaC);
    m.alfaCC = d.numero("alfaCC", *esempio.alfaCC);
    m.fcm = d.numeroSe("fcm");
    m.fctm = d.numeroSe("fctm");
    m.fctk05 = d.numeroSe("fctk05");
    m.fctk95 = d.numeroSe("fctk95");
    m.Ec = d.numeroSe("Ec");
    m.eps_c2 = d.numero("eps_c2", *esempio.eps_c2);
    m.eps_cu = d.numero("eps_cu", *esempio.eps_cu);
    m.fcd = d.numeroSe("fcd");
    m.fctd = d.numeroSe("fctd");
    m.ClasseAcciaio = d.testo("ClasseAcciaio", esempio.ClasseAcciaio);
    m.fyk = d.numero("fyk", *esempio.fyk);
    m.gammaS = d.numero("gammaS", *esempio.gammaS);
    m.Es = d.numero("Es", *esempio.Es);
    m.fyd = d.numeroSe("fyd");
    m.eps_yd = d.numeroSe("eps_yd");
    m.eps_ud = d.numero("eps_ud", *esempio.eps_ud);
    // Set by CompletaMateriali to the name of the value it was deriving when it failed.
    std::string derivato;
    try {
        // Materials are assigned through the manager after the factory call, so they reach the
        // section just built.
        AssegnaMateriali(gestore, CompletaMateriali(m, &derivato));
    } catch (const kalvora10::Errore& e) {
        // The value that cannot be derived is not in the file: the message names the key of the
        // file it comes from, the first given among its sources.
        static const std::map<std::string, std::vector<const char*>> fonti = {
            {"fck", {"Rck", "ClasseCls"}},
            {"fcm", {"fck", "Rck", "ClasseCls"}},
            {"fctm", {"Rck", "fck", "fcm", "ClasseCls"}},
            {"fctk05", {"fctm", "Rck", "fck", "fcm", "ClasseCls"}},
            {"fctk95", {"fctm", "Rck", "fck", "fcm", "ClasseCls"}},
            {"Ec", {"fcm", "fck", "Rck", "ClasseCls"}},
            {"fcd", {"fck", "alfaCC", "gammaC", "Rck", "ClasseCls"}},
            {"fctd", {"fctk05", "gammaC", "fctm", "Rck", "fck", "fcm", "ClasseCls"}},
            {"fyd", {"fyk", "gammaS"}},
            {"eps_yd", {"fyd", "Es", "fyk", "gammaS"}},
        };
        // The refusal blames the first source listed for the failed value that the file actually
        // gives; for example, if fck cannot be derived and the file gives Rck, the message names
        // "Rck".
        std::string chiave = derivato;
        if (const auto f = fonti.find(derivato); f != fonti.end())
            for (const char* fonte : f->second)
                if (d.trova(fonte) != nullptr) {
                    chiave = fonte;
                    break;
                }
        // No listed source is in the file, or the value has no entry in fonti, so the message
        // names the derived value itself.
        if (chiave == derivato)
            rifiuto.chiave(pos, derivato,
                           std::string("valore non calcolabile dai dati del file (") + e.what() + ").");
        rifiuto.chiave(pos, chiave, "da questo valore non si può ricavare " + derivato + " (" + e.what() + ").");
    }

    // 3. Crack-width coefficients, with the defaults of the serviceability page.
    sezione->k2(0.4);
    sezione->k3(0.125);
    sezione->Beta1(1.0);
    sezione->Beta2(0.5);

    // 4. Every other property the file gives, through its setter, in interface order.
    for (const auto& p : kProprieta) {
        // Factory and material values were already used in steps 1 and 2 and are not written
        // again.
        if (p.ruolo != Ruolo::Proprieta && p.ruolo != Ruolo::Coefficiente)
            continue;
        const Valore* v = d.trova(p.nome);
        if (!v)
            continue;
        try {
            // A setter that rejects its value throws kalvora10::Errore, which becomes a refusal
            // naming the key.
            p.scrivi(*sezione, *v);
        } catch (const kalvora10::Errore& e) {
            rifiuto.chiave(pos, p.nome, std::string("valore rifiutato (") + e.what() + ").");
        }
    }
}

// --- Writing ---------------------------------------------------------------------------------

Json numeroJson(double x, std::size_t pos, const char* nome)
{
    // JSON has no form for NaN or infinity, so such a value stops the save instead of being
    // written.
    if (!std::isfinite(x))
        throw ErroreLavoro("Sezione " + std::to_string(pos) + ", chiave " + virgolette(nome) +
                           ": il valore " + TestoNumero(x) +
                           " non è un numero finito e non può essere salvato.");
    return Json(x);
}

} // namespace

namespace
{

void leggi(std::string_view testo, const Rifiuto& rifiuto, kalvora10::clsGenSondrel& gestore,
           std::vector<VoceLavoro>& voci)
{
    // The size limit is checked before parsing, so an oversized text is never parsed.
    if (testo.size() > kDimensioneMassimaLavoro)
        rifiuto.file(troppoGrande());
    Json j;
    try {
        j = LeggiTestoJson(testo);
    } catch (const ErroreTestoJson& e) {
        // A parse error that the parser places inside a section is reported against that section's
        // position; any other error is reported against the file.
        if (e.sezione() > 0)
            rifiuto.sezione(e.sezione(), e.what());
        rifiuto.file(e.what());
    }

    if (!j.is_object())
        rifiuto.file("atteso un lavoro (un oggetto JSON), trovato " + descriviTipo(j) + ".");
    const auto formato = j.find("format");
    if (formato == j.end())
        rifiuto.file("chiave \"format\" mancante: non è un file di lavoro (atteso \"sondrel-job\").");
    // The format must be the exact string; a missing key, another type or another text are all
    // refused.
    if (!formato->is_string() || formato->get<std::string>() != kFormato)
        rifiuto.file("formato " + trovato(*formato) + " non riconosciuto (atteso \"sondrel-job\").");
    const auto versione = j.find("version");
    if (versione == j.end())
        rifiuto.file("chiave \"version\" mancante (attesa 1).");
    // The version is compared as a double, so 1 and 1.0 are both accepted.
    if (!versione->is_number() || versione->get<double>() != kVersione)
        rifiuto.file("versione " + trovato(*versione) + " non supportata (attesa 1).");
    // Top-level keys other than the three known ones are refused before any section is read.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "format" && it.key() != "version" && it.key() != "sections")
            rifiuto.file("chiave " + citato(it.key()) + " sconosciuta.");
    const auto sezioni = j.find("sections");
    if (sezioni == j.end())
        rifiuto.file("chiave \"sections\" mancante.");
    if (!sezioni->is_array())
        rifiuto.file("chiave \"sections\": atteso un elenco di sezioni, trovato " + descriviTipo(*sezioni) +
                     ".");
    // Positions in the list are 16-bit numbers.
    if (sezioni->size() > 32767)
        rifiuto.file("troppe sezioni (" + std::to_string(sezioni->size()) + ", al massimo 32767).");

    // Everything is built in a fresh manager and handed over only at the end.
    kalvora10::clsGenSondrel nuovo;
    std::vector<VoceLavoro> nuoveVoci;
    std::size_t pos = 0;
    for (const Json& s : *sezioni) {
        ++pos;
        const DatiSezione d = leggiSezione(rifiuto, pos, s);
        // ErroreLavoro already names the file and section, so it passes through unchanged; any
        // other std::exception from building is wrapped with the section position.
        try {
            costruisciSezione(rifiuto, pos, d, nuovo);
        } catch (const ErroreLavoro&) {
            throw;
        } catch (const std::exception& e) {
            rifiuto.sezione(pos, std::string("sezione non costruita (") + e.what() + ").");
        }
        // The entries run parallel to the sections: entry k-1 holds the kind, Wlim and
        // combinations of section k.
        nuoveVoci.push_back({d.tipo, d.Wlim, d.combinazioni});
    }

    // The handover happens only after every section has been built.
    gestore.Sezioni(nuovo.Sezioni());
    // Section 1 becomes current, or 0 when the list is empty.
    gestore.SezioneCorrente(static_cast<std::int16_t>(nuoveVoci.empty() ? 0 : 1));
    voci = std::move(nuoveVoci);
}

} // namespace

// Running out of memory anywhere in reading becomes an ordinary refusal naming the file.
void LeggiLavoro(std::string_view testo, const std::string& nomeFile, kalvora10::clsGenSondrel& gestore,
                 std::vector<VoceLavoro>& voci)
{
    const Rifiuto rifiuto(nomeFile);
    try {
        leggi(testo, rifiuto, gestore, voci);
    } catch (const std::bad_alloc&) {
        rifiuto.file(kalvora10::Errore::Descrizione(kalvora10::CodiceErrore::MemoriaInsufficiente) +
                     " per leggere il file.");
    }
}

void ApriLavoro(const std::filesystem::path& file, kalvora10::clsGenSondrel& gestore,
                std::vector<VoceLavoro>& voci)
{
    // The path as text names the file in every message.
    const std::string nome = file.string();
    const Rifiuto rifiuto(nome);
    std::error_code ec;
    // The error_code overloads do not throw; if exists cannot tell, it returns false and the file
    // is reported missing.
    if (!std::filesystem::exists(file, ec))
        rifiuto.file("il file non esiste.");
    if (std::filesystem::is_directory(file, ec))
        rifiuto.file("è una cartella, non un file di lavoro.");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        rifiuto.file("impossibile aprire il file.");
    // Read in pieces and never past the limit: a device or a pipe may never end.
    std::string testo;
    try {
        // A 64 KiB buffer on the stack, refilled on each pass.
        char pezzo[1 << 16];
        // The loop stops once the text passes the limit, so at most the limit plus one chunk is
        // ever held in memory.
        while (in && testo.size() <= kDimensioneMassimaLavoro) {
            in.read(pezzo, sizeof pezzo);
            testo.append(pezzo, static_cast<std::size_t>(in.gcount()));
        }
    } catch (const std::bad_alloc&) {
        rifiuto.file(kalvora10::Errore::Descrizione(kalvora10::CodiceErrore::MemoriaInsufficiente) +
                     " per leggere il file.");
    }
    // End of file and the failed read that ends the loop are normal; only badbit means a read
    // error.
    if (in.bad())
        rifiuto.file("errore di lettura del file.");
    // A text over the limit is refused here, and LeggiLavoro checks the size again.
    if (testo.size() > kDimensioneMassimaLavoro)
        rifiuto.file(troppoGrande());
    LeggiLavoro(testo, nome, gestore, voci);
}

namespace
{

// The combination keys of a section that has them, each only when it is not the default.
void scriviCombinazioni(Json& j, const CombinazioniSezione& c, std::size_t pos)
{
    // Only the section-level combination keys that differ from their defaults are written, and
    // reading fills the omitted ones back in with the same defaults.
    if (c.ambiente != Ambiente::Ordinarie)
        j["ambiente"] = TestoAmbiente(c.ambiente);
    if (c.n != kCoeffOmogeneizzazionePredefinito)
        j["coeff_omogeneizzazione"] = numeroJson(c.n, pos, "coeff_omogeneizzazione");
    if (c.WlimFrequente)
        j["wlim_frequente"] = numeroJson(*c.WlimFrequente, pos, "wlim_frequente");
    if (c.WlimQuasiPermanente)
        j["wlim_quasi_permanente"] = numeroJson(*c.WlimQuasiPermanente, pos, "wlim_quasi_permanente");
    // With no combinations, no "combinazioni" key is written and reading leaves the list empty.
    if (c.combinazioni.empty())
        return;
    Json elenco = Json::array();
    // Each combination always gets its name, its type and all five actions; a non-finite action is
    // reported under the key "combinazioni".
    for (const Combinazione& k : c.combinazioni) {
        Json o = Json::object();
        o["nome"] = k.nome;
        o["tipo"] = TestoTipoCombinazione(k.tipo);
        o["Ned_x"] = numeroJson(k.Ned_x, pos, "combinazioni");
        o["Med_y"] = numeroJson(k.Med_y, pos, "combinazioni");
        o["Taglio_z"] = numeroJson(k.Taglio_z, pos, "combinazioni");
        o["Med_z"] = numeroJson(k.Med_z, pos, "combinazioni");
        o["Taglio_y"] = numeroJson(k.Taglio_y, pos, "combinazioni");
        elenco.push_back(std::move(o));
    }
    j["combinazioni"] = std::move(elenco);
}

} // namespace

// Builds the whole job text in memory, so a refusal leaves nothing half written.
std::string TestoLavoro(const kalvora10::clsGenSondrel& gestore, const std::vector<VoceLavoro>& voci)
{
    Json sezioni = Json::array();
    const auto& lista = gestore.Sezioni();
    // A null list is saved as a job with an empty "sections" list.
    const int n = lista ? lista->Count() : 0;
    // Sections are numbered from 1, as in the list and in the reading messages.
    for (int k = 1; k <= n; ++k) {
        const auto pos = static_cast<std::size_t>(k);
        const auto s = lista->Item(k);
        // Only the two section types can be saved; any other type is refused with its position.
        const bool sezT = dynamic_cast<const clsSezT*>(s.get()) != nullptr;
        if (!sezT && !dynamic_cast<const kalvora10::clsSezRett*>(s.get()))
            throw ErroreLavoro("Sezione " + std::to_string(k) + ": tipo di sezione sconosciuto.");
        Json j = Json::object();
        j["kind"] = sezT ? kTipoT : kTipoRett;
        // T-only keys are skipped for rectangular sections, so leggi never performs the failing
        // dynamic_cast.
        for (const auto& p : kProprieta) {
            if (p.soloT && !sezT)
                continue;
            const Valore v = p.leggi(*s);
            // Texts are written as JSON strings, 16-bit values as JSON integers without a decimal
            // point, and other numbers only when finite.
            if (p.tipo == Tipo::Testo)
                j[p.nome] = std::get<std::string>(v);
            else if (p.tipo == Tipo::Intero16)
                j[p.nome] = static_cast<std::int64_t>(std::get<double>(v));
            else
                j[p.nome] = numeroJson(std::get<double>(v), pos, p.nome);
        }
        // A section without a matching entry in voci gets the default Wlim and no combination
        // keys.
        j["Wlim"] = numeroJson(pos <= voci.size() ? voci[pos - 1].Wlim : kWlimPredefinito, pos, "Wlim");
        if (pos <= voci.size())
            scriviCombinazioni(j, voci[pos - 1].combinazioni, pos);
        sezioni.push_back(std::move(j));
    }
    Json lavoro = Json::object();
    lavoro["format"] = kFormato;
    lavoro["version"] = kVersione;
    lavoro["sections"] = std::move(sezioni);
    // The text ends with a newline.
    return TestoJson(lavoro) + "\n";
}

void SalvaLavoro(const std::filesystem::path& file, const kalvora10::clsGenSondrel& gestore,
                 const std::vector<VoceLavoro>& voci)
{
    const Rifiuto rifiuto(file.string());
    std::string testo;
    try {
        // The text is complete before the file is touched, so a refusal in TestoLavoro leaves the
        // file as it was.
        testo = TestoLavoro(gestore, voci);
    } catch (const ErroreLavoro& e) {
        rifiuto.file(e.what());
    }

    try {
        // A write failure becomes a refusal naming the file, like every other error in this file.
        ScriviFileSicuro(file, testo);
    } catch (const ErroreScrittura& e) {
        rifiuto.file(e.what());
    }
}

} // namespace sondrel
