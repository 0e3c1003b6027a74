#pragma once
// What every fuzz target asserts besides the sanitizers: a broken property stops the run with the
// reason, so that libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace sondrel::fuzz
{

[[noreturn]] inline void violato(const char* proprieta, std::string_view dettaglio = {})
{
    std::fprintf(stderr, "PROPRIETÀ VIOLATA: %s\n%.*s\n", proprieta, static_cast<int>(dettaglio.size()),
                 dettaglio.data());
    std::abort();
}

inline void verifica(bool condizione, const char* proprieta, std::string_view dettaglio = {})
{
    if (!condizione)
        violato(proprieta, dettaglio);
}

// True when a text holds a number that is not finite as printf or to_chars would write it
// ("inf", "-nan", "Infinity"): the word stands alone, not inside a name such as "As_inf" or "σinf".
inline bool NumeroNonFinito(std::string_view t)
{
    const auto lettera = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
    };
    const auto minuscola = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    for (std::size_t k = 0; k + 3 <= t.size(); ++k) {
        const std::string_view parola[] = {"inf", "nan"};
        for (const auto p : parola) {
            bool uguale = true;
            for (std::size_t i = 0; i < 3; ++i)
                uguale = uguale && minuscola(t[k + i]) == p[i];
            if (!uguale)
                continue;
            const bool primaLibera = k == 0 || !lettera(static_cast<unsigned char>(t[k - 1]));
            std::size_t fine = k + 3;
            if (p == "inf" && t.substr(k).size() >= 8) {
                bool infinity = true;
                for (std::size_t i = 0; i < 8; ++i)
                    infinity = infinity && minuscola(t[k + i]) == "infinity"[i];
                if (infinity)
                    fine = k + 8;
            }
            const bool dopoLibera = fine == t.size() || !lettera(static_cast<unsigned char>(t[fine]));
            if (primaLibera && dopoLibera)
                return true;
        }
    }
    return false;
}

} // namespace sondrel::fuzz
