#pragma once
// Sondrel: the text of a job file read into JSON with the care that a file from anywhere needs.
// Before the parser sees it, the text must be UTF-8 without NUL bytes and nest no deeper than a
// job does; the parser then refuses a key that appears twice in one object. Positions in the
// messages are lines and characters (not bytes), as an editor shows them.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sondrel
{

// Deepest nesting of arrays and objects accepted. A job nests three deep (the job, its list of
// sections, a section); the rest is room for a wrong value to be reported as such.
inline constexpr int kAnnidamentoMassimo = 16;

// Line and column (in characters, from 1) of a byte of a text.
struct PuntoTesto {
    std::size_t riga = 1;
    std::size_t colonna = 1;
};

// The line and column of the byte at `byte` (the end of the text if beyond it).
PuntoTesto PuntoDelByte(std::string_view testo, std::size_t byte);

// Why a text is not a job's JSON. `sezione` is the position (from 1) in "sections" of the section
// the fault lies in, 0 when it lies outside any section; `chiave` the key repeated, if any.
class ErroreTestoJson : public std::runtime_error
{
public:
    ErroreTestoJson(const std::string& descrizione, std::size_t sezione = 0, std::string chiave = {})
        : std::runtime_error(descrizione), m_sezione(sezione), m_chiave(std::move(chiave))
    {
    }
    std::size_t sezione() const noexcept { return m_sezione; }
    const std::string& chiave() const noexcept { return m_chiave; }

private:
    std::size_t m_sezione;
    std::string m_chiave;
};

// The JSON value of `testo`, keys in file order. Raises ErroreTestoJson with an Italian
// description (no file name) for a NUL byte, a text that is not UTF-8, nesting deeper than
// kAnnidamentoMassimo, invalid JSON (with line and column) or a key repeated in one object.
nlohmann::ordered_json LeggiTestoJson(std::string_view testo);

} // namespace sondrel
