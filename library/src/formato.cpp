// Numbers in the Italian form: decimal comma, no grouping.
#include "kalvora10/formato.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace kalvora10 {

namespace {

// Text of a value that is not a finite number.
std::string nonFinito(double valore)
{
    if (std::isnan(valore))
        return "nan";
    return valore < 0 ? "-inf" : "inf";
}

// Significant digits to which a double is read before rounding: every decimal number of up to
// 15 significant digits survives a round trip through a double, so these digits are the value
// as written or computed, free of the binary noise in the 16th and 17th digits.
constexpr int CifreSignificative = 15;

} // namespace

std::string FormatoNumero(double valore, int decimali)
{
    if (!std::isfinite(valore))
        return nonFinito(valore);
    if (decimali < 0)
        decimali = 0;

    // |valore| as d.dddddddddddddde±X: 15 significant digits and a decimal exponent.
    std::array<char, 64> buf{};
    const auto fine = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(valore),
                                    std::chars_format::scientific, CifreSignificative - 1)
                          .ptr;
    const std::string_view testo(buf.data(), static_cast<std::size_t>(fine - buf.data()));
    const auto posE = testo.find('e');
    std::string cifre; // the significant digits, without the point
    for (char c : testo.substr(0, posE))
        if (c != '.')
            cifre.push_back(c);
    const int esponente = std::atoi(std::string(testo.substr(posE + 1)).c_str());

    // The value is 0.cifre × 10^(esponente + 1). Keep the digits down to the last decimal,
    // padding with zeros, and round half away from zero on the first digit dropped.
    const long intere = static_cast<long>(esponente) + 1; // digits before the point (may be ≤ 0)
    const long tenute = intere + decimali;                 // digits kept
    std::string kept;                                      // the kept digits, integer + decimals
    bool suAlto = false;
    if (tenute < 0) {
        kept.clear();
    } else {
        const auto n = static_cast<std::size_t>(tenute);
        if (n < cifre.size()) {
            kept = cifre.substr(0, n);
            suAlto = cifre[n] >= '5';
        } else {
            kept = cifre + std::string(n - cifre.size(), '0');
        }
    }
    // Leading zeros so that the integer part has at least one digit.
    const long mancanti = 1 + decimali - static_cast<long>(kept.size());
    if (mancanti > 0)
        kept.insert(0, static_cast<std::size_t>(mancanti), '0');
    if (suAlto) {
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
            if (i == 0)
                kept.insert(0, 1, '1');
        }
    }

    const auto nIntere = kept.size() - static_cast<std::size_t>(decimali);
    std::string risultato;
    if (valore < 0 && kept.find_first_not_of('0') != std::string::npos)
        risultato.push_back('-');
    risultato.append(kept, 0, nIntere);
    if (decimali > 0) {
        risultato.push_back(',');
        risultato.append(kept, nIntere, std::string::npos);
    }
    return risultato;
}

std::string FormatoBreve(double valore)
{
    if (!std::isfinite(valore))
        return nonFinito(valore);
    if (valore == 0)
        return "0";
    // The largest double in fixed notation takes 309 digits and a sign; the smallest subnormal
    // 2 + 323 + a few digits.
    std::array<char, 400> buf{};
    const auto fine =
        std::to_chars(buf.data(), buf.data() + buf.size(), valore, std::chars_format::fixed).ptr;
    std::string risultato(buf.data(), fine);
    const auto punto = risultato.find('.');
    if (punto != std::string::npos)
        risultato[punto] = ',';
    return risultato;
}

} // namespace kalvora10
