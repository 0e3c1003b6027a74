// Bar notation and bar table.
#include "kalvora10/barre.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "kalvora10/clsGenSondrel.hpp"
#include "kalvora10/errore.hpp"

namespace kalvora10 {

namespace {

// A text read as a 16-bit whole number: an optional sign and decimal digits, within
// −32768 … 32767. Empty text, any other character or a value out of range is a conversion
// failure (no value).
std::optional<std::int16_t> interoCorto(std::string_view testo)
{
    bool negativo = false;
    if (!testo.empty() && (testo.front() == '+' || testo.front() == '-')) {
        negativo = testo.front() == '-';
        testo.remove_prefix(1);
    }
    if (testo.empty())
        return std::nullopt;
    long valore = 0;
    for (char c : testo) {
        if (c < '0' || c > '9')
            return std::nullopt;
        valore = valore * 10 + (c - '0');
        if (valore > 32768) // stops the accumulation long before it could overflow
            return std::nullopt;
    }
    if (negativo)
        valore = -valore;
    if (valore < -32768 || valore > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(valore);
}

// The string as the notation reads it: spaces dropped, "F", "φ", "Ø" and "ø" turned into "f".
std::string normalizzata(const std::string& strAs)
{
    // UTF-8 of the diameter signs: φ U+03C6, Ø U+00D8, ø U+00F8.
    static constexpr std::string_view segni[] = {"\xCF\x86", "\xC3\x98", "\xC3\xB8"};
    std::string s;
    s.reserve(strAs.size());
    const std::string_view testo(strAs);
    for (std::size_t i = 0; i < testo.size();) {
        const char c = testo[i];
        if (c == ' ') {
            ++i;
            continue;
        }
        bool segno = false;
        for (std::string_view sg : segni)
            if (testo.substr(i, sg.size()) == sg) {
                segno = true;
                i += sg.size();
                break;
            }
        if (segno) {
            s.push_back('f');
            continue;
        }
        s.push_back(c == 'F' ? 'f' : c);
        ++i;
    }
    return s;
}

// Walks a bar string group by group and folds each group (count n, diameter d, both not 0)
// into the result with `piega(risultato, n, d)`. Any conversion failure makes the whole result
// 0; a group with no diameter after its "f" counts as diameter 0 and is skipped.
template <class Piega>
double leggiStringa(const std::string& strAs, Piega piega)
{
    const std::string s = normalizzata(strAs);

    double risultato = 0;
    auto unisci = [&](std::optional<std::int16_t> n, std::optional<std::int16_t> d) {
        if (!n || !d)
            return false;
        if (*n != 0 && *d != 0)
            piega(risultato, *n, *d);
        return true;
    };

    std::string_view resto(s);
    for (;;) {
        const auto pf = resto.find('f');
        const auto pp = resto.find('+');
        if (pf == std::string_view::npos)
            break; // no group left
        const auto conta = interoCorto(resto.substr(0, pf));
        if (pp == std::string_view::npos) {
            // Last group: the diameter is everything after the "f".
            const auto testoD = resto.substr(pf + 1);
            const auto diam = testoD.empty() ? std::optional<std::int16_t>(0) : interoCorto(testoD);
            if (!unisci(conta, diam))
                return 0;
            break;
        }
        // A group followed by "+": the diameter lies between the "f" and the "+"; a "+" before
        // the "f" leaves the group without a diameter.
        const auto diam = pp > pf ? interoCorto(resto.substr(pf + 1, pp - pf - 1))
                                  : std::optional<std::int16_t>(0);
        if (!unisci(conta, diam))
            return 0;
        if (pp == resto.size() - 1)
            break; // a trailing "+" ends the string
        resto.remove_prefix(pp + 1);
    }
    return risultato;
}

// Area of n bars of diameter d, mm², rounded to a whole mm² (half away from zero).
double areaGruppo(std::int16_t n, std::int16_t d)
{
    return std::round(static_cast<double>(n) * PiGreco() * (static_cast<double>(d) * d) / 4.0);
}

constexpr std::int16_t DiametroMinimo = 8;  // mm
constexpr std::int16_t DiametroMassimo = 30; // mm
constexpr std::int16_t PassoDiametro = 2;   // mm
constexpr std::int16_t NumeroMassimo = 100; // bars in one combination

} // namespace

double FmaxStringa(const std::string& strAs)
{
    return leggiStringa(strAs, [](double& r, std::int16_t, std::int16_t d) {
        if (r == 0 || d >= r)
            r = d;
    });
}

double FminStringa(const std::string& strAs)
{
    return leggiStringa(strAs, [](double& r, std::int16_t, std::int16_t d) {
        if (r == 0 || d <= r)
            r = d;
    });
}

double AsStringa(const std::string& strAs)
{
    return leggiStringa(strAs, [](double& r, std::int16_t n, std::int16_t d) { r += areaGruppo(n, d); });
}

bool StringaFerriValida(const std::string& strAs)
{
    const std::string s = normalizzata(strAs);
    auto soloCifre = [](std::string_view t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string_view resto(s);
    for (;;) {
        const auto pp = resto.find('+');
        const std::string_view gruppo = resto.substr(0, pp);
        const auto pf = gruppo.find('f');
        if (pf == std::string_view::npos)
            return false;
        const std::string_view testoN = gruppo.substr(0, pf);
        const std::string_view testoD = gruppo.substr(pf + 1);
        // Digits only: no sign, no decimal separator, no second "f".
        if (!soloCifre(testoN) || !soloCifre(testoD))
            return false;
        const auto n = interoCorto(testoN);
        const auto d = interoCorto(testoD);
        if (!n || *n < 1 || !d || *d < DiametroStringaMinimo || *d > DiametroStringaMassimo)
            return false;
        if (pp == std::string_view::npos)
            return true;
        resto.remove_prefix(pp + 1);
    }
}

TabellaFerri::TabellaFerri()
{
    const double pi = PiGreco();
    m_righe.reserve(static_cast<std::size_t>((DiametroMassimo - DiametroMinimo) / PassoDiametro + 1) *
                    NumeroMassimo);
    for (std::int16_t d = DiametroMinimo; d <= DiametroMassimo; d += PassoDiametro) {
        const double raggio = d / 2.0;
        for (std::int16_t n = 1; n <= NumeroMassimo; ++n) {
            // (n × π) × (d/2)², in this order: the order decides which of two combinations
            // with the same exact area comes first.
            const double area = (n * pi) * (raggio * raggio);
            m_righe.push_back(RigaFerri{n, d, area});
        }
    }
    std::stable_sort(m_righe.begin(), m_righe.end(),
                     [](const RigaFerri& a, const RigaFerri& b) { return a.lstAs < b.lstAs; });
}

const RigaFerri& TabellaFerri::Riga(std::size_t k) const
{
    if (k >= m_righe.size())
        throw Errore(CodiceErrore::IndiceFuoriIntervallo);
    return m_righe[k];
}

double TabellaFerri::AreaArrotondata(std::size_t k) const { return std::round(Riga(k).lstAs); }

} // namespace kalvora10
