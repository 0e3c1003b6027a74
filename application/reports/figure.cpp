/*
 * Text helpers for fixed-width report columns that count UTF-8 characters rather than bytes, plus
 * a reader for Italian-style numbers. Allinea, RiempiADestra, NumeroInColonna and PrimiCaratteri
 * all measure text by skipping continuation bytes. NumeroItaliano rewrites its input into the form
 * std::from_chars accepts, and Arrotondato feeds kalvora10::FormatoNumero output back through it
 * to get the value a printed figure shows.
 */
#include "reports/figure.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kalvora10/formato.hpp"

namespace sondrel
{

namespace
{

bool continuazione(char c)
{
    // A UTF-8 continuation byte has the pattern 10xxxxxx, and in valid UTF-8 each character has
    // exactly one byte that is not one, so counting the others counts characters.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::size_t Caratteri(std::string_view testo)
{
    std::size_t n = 0;
    for (char c : testo)
        if (!continuazione(c))
            ++n;
    return n;
}

std::string Allinea(std::string_view testo, int larghezza)
{
    const std::size_t n = Caratteri(testo);
    std::string r;
    if (larghezza > 0 && n < static_cast<std::size_t>(larghezza))
        r.assign(static_cast<std::size_t>(larghezza) - n, ' ');
    r += testo;
    return r;
}

std::string NumeroInColonna(double v, int decimali, int larghezza)
{
    if (std::isnan(v))
        return kNonDisponibile;
    if (std::isfinite(v)) {
        // Tries fewer decimals one at a time down to zero; e.g. 12.3456 with 4 decimals in width
        // 5: "12,3456" (7) and "12,346" (6) are too wide, so "12,35" is returned.
        for (int d = std::max(decimali, 0); d >= 0; --d) {
            std::string t = kalvora10::FormatoNumero(v, d);
            if (Caratteri(t) <= static_cast<std::size_t>(std::max(larghezza, 1)))
                return t;
        }
    }
    // Beyond the column: its bound, as many nines as fit after the sign.
    const std::string segno = v < 0 ? "<-" : ">";
    const int nove = std::max(larghezza - static_cast<int>(segno.size()), 1);
    return segno + std::string(static_cast<std::size_t>(nove), '9');
}

std::string RiempiADestra(std::string_view testo, int larghezza)
{
    std::string r(testo);
    const std::size_t n = Caratteri(testo);
    if (larghezza > 0 && n < static_cast<std::size_t>(larghezza))
        r.append(static_cast<std::size_t>(larghezza) - n, ' ');
    return r;
}

std::string PrimiCaratteri(std::string_view testo, int n)
{
    if (n <= 0)
        return {};
    std::size_t contati = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (!continuazione(testo[i])) {
            // Stops at the lead byte of character n+1, so a multi-byte character is never cut in
            // half.
            if (contati == static_cast<std::size_t>(n))
                return std::string(testo.substr(0, i));
            ++contati;
        }
    }
    return std::string(testo);
}

std::string SenzaSpazi(std::string_view testo)
{
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos)
        return {};
    const auto fine = testo.find_last_not_of(' ');
    return std::string(testo.substr(inizio, fine - inizio + 1));
}

std::string SostituisciTutti(std::string_view testo, std::string_view da, std::string_view a)
{
    if (da.empty())
        return std::string(testo);
    std::string r;
    std::size_t pos = 0;
    for (;;) {
        const auto trovato = testo.find(da, pos);
        if (trovato == std::string_view::npos) {
            r += testo.substr(pos);
            return r;
        }
        r += testo.substr(pos, trovato - pos);
        r += a;
        // Searching resumes after the inserted text, so a replacement that contains da is not
        // scanned again.
        pos = trovato + da.size();
    }
}

std::optional<double> NumeroItaliano(std::string_view testo)
{
    // Blanks around the number.
    const auto inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos)
        return std::nullopt;
    const auto fine = testo.find_last_not_of(" \t");
    const std::string_view t = testo.substr(inizio, fine - inizio + 1);

    // Rebuilt in the form from_chars reads: sign, digits, point, digits, exponent.
    std::string c;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-')
            c.push_back('-');
        ++i;
    }

    // Whole part: digits, grouped in threes by "." when grouped at all.
    std::size_t gruppo = 0; // digits of the current group
    bool raggruppato = false;
    std::size_t intere = 0;
    while (i < t.size() && (cifra(t[i]) || t[i] == '.')) {
        if (t[i] == '.') {
            // A dot needs digits before it; the first group may hold one to three digits and each
            // later one exactly three, e.g. "1234.567" fails here and "12.5" fails at the final
            // group check.
            if (gruppo == 0 || (raggruppato && gruppo != 3) || (!raggruppato && gruppo > 3))
                return std::nullopt;
            raggruppato = true;
            gruppo = 0;
        } else {
            c.push_back(t[i]);
            ++gruppo;
            ++intere;
        }
        ++i;
    }
    // The last group before the comma must also hold three digits.
    if (raggruppato && gruppo != 3)
        return std::nullopt;

    // Decimals after the comma.
    std::size_t decimali = 0;
    if (i < t.size() && t[i] == ',') {
        if (intere == 0)
            c.push_back('0'); // ",5" is 0,5
        c.push_back('.');
        ++i;
        while (i < t.size() && cifra(t[i])) {
            c.push_back(t[i]);
            ++decimali;
            ++i;
        }
    }
    // A sign alone, or a bare comma, is no number.
    if (intere == 0 && decimali == 0)
        return std::nullopt;

    // Exponent.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        c.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            c.push_back(t[i++]);
        std::size_t cifreEsponente = 0;
        while (i < t.size() && cifra(t[i])) {
            c.push_back(t[i++]);
            ++cifreEsponente;
        }
        if (cifreEsponente == 0)
            return std::nullopt;
    }
    // Any leftover character, such as a letter after the digits, rejects the whole text.
    if (i != t.size())
        return std::nullopt;

    double v = 0;
    const auto r = std::from_chars(c.data(), c.data() + c.size(), v);
    // Out-of-range results, which from_chars reports as errors, and non-finite values give
    // nothing.
    if (r.ec != std::errc() || r.ptr != c.data() + c.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double Arrotondato(double v, int decimali)
{
    // Falls back to v itself when the printed figure cannot be read back.
    return NumeroItaliano(kalvora10::FormatoNumero(v, decimali)).value_or(v);
}

} // namespace sondrel
