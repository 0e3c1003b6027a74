#include "job/testo_json.hpp"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace sondrel
{

namespace
{

using Json = nlohmann::ordered_json;

// Length of the UTF-8 character that starts at byte k, 0 when the bytes there are not one
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t lunghezzaUtf8(std::string_view t, std::size_t k)
{
    const auto b = [&](std::size_t i) { return k + i < t.size() ? static_cast<unsigned char>(t[k + i]) : 0u; };
    const auto seguito = [&](std::size_t i) { return (b(i) & 0xC0u) == 0x80u; };
    const unsigned c = b(0);
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return seguito(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned minimo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned massimo = c == 0xED ? 0x9F : 0xBF;
        return b(1) >= minimo && b(1) <= massimo && seguito(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned minimo = c == 0xF0 ? 0x90 : 0x80;
        const unsigned massimo = c == 0xF4 ? 0x8F : 0xBF;
        return b(1) >= minimo && b(1) <= massimo && seguito(2) && seguito(3) ? 4 : 0;
    }
    return 0;
}

std::string dove(std::string_view testo, std::size_t byte)
{
    const PuntoTesto p = PuntoDelByte(testo, byte);
    return "riga " + std::to_string(p.riga) + ", colonna " + std::to_string(p.colonna);
}

// One pass over the raw text: no NUL byte, UTF-8 throughout, nesting within the limit (brackets
// inside strings do not count). The parser runs only on a text that passed.
void controllaTesto(std::string_view testo)
{
    bool inStringa = false, escape = false;
    int profondita = 0;
    for (std::size_t k = 0; k < testo.size();) {
        const auto c = static_cast<unsigned char>(testo[k]);
        if (c == 0)
            throw ErroreTestoJson("il file contiene un byte nullo alla " + dove(testo, k) +
                                  ": non è un file di testo.");
        if (c >= 0x80) {
            const std::size_t n = lunghezzaUtf8(testo, k);
            if (n == 0)
                throw ErroreTestoJson("il file non è testo UTF-8 valido (" + dove(testo, k) + ").");
            k += n;
            escape = false;
            continue;
        }
        if (inStringa) {
            if (escape)
                escape = false;
            else if (c == '\\')
                escape = true;
            else if (c == '"')
                inStringa = false;
        } else if (c == '"') {
            inStringa = true;
        } else if (c == '[' || c == '{') {
            if (++profondita > kAnnidamentoMassimo)
                throw ErroreTestoJson("annidamento troppo profondo alla " + dove(testo, k) + " (al massimo " +
                                      std::to_string(kAnnidamentoMassimo) + " livelli di elenchi e oggetti).");
        } else if ((c == ']' || c == '}') && profondita > 0) {
            --profondita;
        }
        ++k;
    }
}

// A text for a message made of valid UTF-8 only: a byte that does not start a whole character
// becomes "?" (the parser's own description may quote a token cut inside a character).
std::string soloUtf8(std::string_view t)
{
    std::string r;
    for (std::size_t k = 0; k < t.size();) {
        const std::size_t n = lunghezzaUtf8(t, k);
        if (n == 0 || t[k] == '\0') {
            r += '?';
            ++k;
        } else {
            r.append(t.substr(k, n));
            k += n;
        }
    }
    return r;
}

// Builds the value from the parser's events, refusing a key repeated in one object. Each open
// object keeps the set of its keys, so that a file with many keys is read in linear time.
class Costruttore : public nlohmann::json_sax<Json>
{
public:
    Json risultato;
    std::size_t byteErrore = 0;
    std::string descrizioneErrore;
    int codiceErrore = 0;

    bool null() override { return valore(nullptr); }
    bool boolean(bool v) override { return valore(v); }
    bool number_integer(number_integer_t v) override { return valore(v); }
    bool number_unsigned(number_unsigned_t v) override { return valore(v); }
    bool number_float(number_float_t v, const string_t&) override { return valore(v); }
    bool string(string_t& v) override { return valore(std::move(v)); }
    bool binary(binary_t& v) override { return valore(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return apri(Json::object()); }
    bool start_array(std::size_t) override { return apri(Json::array()); }
    bool end_object() override { return chiudi(); }
    bool end_array() override { return chiudi(); }

    bool key(string_t& k) override
    {
        Livello& l = m_pila.back();
        if (!l.chiavi.insert(k).second)
            throw ErroreTestoJson("chiave " + Json(k).dump(-1, ' ', false, Json::error_handler_t::replace) +
                                      " ripetuta: ogni chiave compare una sola volta.",
                                  sezioneAperta(), k);
        l.chiave = std::move(k);
        return true;
    }

    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) override
    {
        byteErrore = byte;
        descrizioneErrore = e.what();
        codiceErrore = e.id;
        return false;
    }

private:
    struct Livello {
        Json* valore;
        std::unordered_set<std::string> chiavi;
        std::string chiave;       // the key whose value comes next (objects)
        std::size_t elementi = 0; // values begun so far (arrays)
    };
    std::vector<Livello> m_pila;

    // Where the next value goes: the open array or the key just read.
    Json* posto(Json&& v)
    {
        if (m_pila.empty()) {
            risultato = std::move(v);
            return &risultato;
        }
        Livello& l = m_pila.back();
        if (l.valore->is_array()) {
            ++l.elementi;
            auto& a = *l.valore->get_ptr<Json::array_t*>();
            a.push_back(std::move(v));
            return &a.back();
        }
        // The key is new in this object (key() saw to it): append without the map's own search.
        auto& o = *l.valore->get_ptr<Json::object_t*>();
        o.Container::emplace_back(l.chiave, std::move(v));
        return &o.back().second;
    }
    bool valore(Json&& v)
    {
        posto(std::move(v));
        return true;
    }
    bool apri(Json&& contenitore)
    {
        Json* p = posto(std::move(contenitore));
        m_pila.push_back({p, {}, {}, 0});
        return true;
    }
    bool chiudi()
    {
        m_pila.pop_back();
        return true;
    }
    // The position in "sections" of the section being read, 0 outside the sections.
    std::size_t sezioneAperta() const
    {
        if (m_pila.size() >= 3 && m_pila[0].valore->is_object() && m_pila[0].chiave == "sections" &&
            m_pila[1].valore->is_array())
            return m_pila[1].elementi;
        return 0;
    }
};

} // namespace

PuntoTesto PuntoDelByte(std::string_view testo, std::size_t byte)
{
    const std::size_t fine = std::min(byte, testo.size());
    PuntoTesto p;
    std::size_t caratteri = 0;
    for (std::size_t k = 0; k < fine; ++k) {
        const auto c = static_cast<unsigned char>(testo[k]);
        if (c == '\n') {
            ++p.riga;
            caratteri = 0;
        } else if ((c & 0xC0u) != 0x80u) {
            ++caratteri; // a continuation byte belongs to the character before it
        }
    }
    p.colonna = caratteri + 1;
    return p;
}

Json LeggiTestoJson(std::string_view testo)
{
    controllaTesto(testo);
    Costruttore c;
    if (Json::sax_parse(testo, &c))
        return std::move(c.risultato);

    // The parser's own description, without its code and its position.
    std::string dettaglio = soloUtf8(c.descrizioneErrore);
    if (const auto k = dettaglio.find("] "); dettaglio.rfind("[json.exception.", 0) == 0 && k != std::string::npos)
        dettaglio.erase(0, k + 2);
    // A number too large for a double would be infinite: say so.
    if (c.codiceErrore == 406)
        dettaglio = "numero non finito, " + dettaglio;
    if (dettaglio.rfind("parse error at line ", 0) == 0)
        if (const auto k = dettaglio.find(": "); k != std::string::npos)
            dettaglio.erase(0, k + 2);
    // The parser counts the byte it stopped on; the column is that of the character before it.
    const std::size_t byte = std::min(c.byteErrore, testo.size());
    PuntoTesto p = PuntoDelByte(testo, byte == 0 ? 0 : byte - 1);
    if (byte > 0 && testo[byte - 1] == '\n')
        p = PuntoDelByte(testo, byte); // stopped right after a line feed: the start of that line
    throw ErroreTestoJson("JSON non valido alla riga " + std::to_string(p.riga) + ", colonna " +
                          std::to_string(p.colonna) + " (" + dettaglio + ").");
}

} // namespace sondrel
