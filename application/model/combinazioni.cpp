/*
 * Maps combination kinds and environments to and from their fixed Italian texts. It also gives
 * each environment's crack-width limits, chooses a section's limit for a combination kind, and
 * builds a section's full list of combinations. The from-text functions try each enumerator and
 * compare with the to-text function, so both directions share one set of texts.
 */
#include "model/combinazioni.hpp"

#include "kalvora10/clsSezione.hpp"

namespace sondrel
{

const char* TestoTipoCombinazione(TipoCombinazione tipo) noexcept
{
    switch (tipo) {
    case TipoCombinazione::SLU: return "SLU";
    case TipoCombinazione::SLERara: return "SLE rara";
    case TipoCombinazione::SLEFrequente: return "SLE frequente";
    case TipoCombinazione::SLEQuasiPermanente: return "SLE quasi permanente";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::optional<TipoCombinazione> TipoCombinazioneDaTesto(const std::string& testo)
{
    // The match is exact and case-sensitive, so "slu" or " SLU" gives nullopt.
    for (const auto t : {TipoCombinazione::SLU, TipoCombinazione::SLERara, TipoCombinazione::SLEFrequente,
                         TipoCombinazione::SLEQuasiPermanente})
        if (testo == TestoTipoCombinazione(t))
            return t;
    return std::nullopt;
}

const char* TestoAmbiente(Ambiente ambiente) noexcept
{
    switch (ambiente) {
    case Ambiente::Ordinarie: return "ordinarie";
    case Ambiente::Aggressive: return "aggressive";
    case Ambiente::MoltoAggressive: return "molto aggressive";
    }
    return "";
}

std::optional<Ambiente> AmbienteDaTesto(const std::string& testo)
{
    for (const auto a : {Ambiente::Ordinarie, Ambiente::Aggressive, Ambiente::MoltoAggressive})
        if (testo == TestoAmbiente(a))
            return a;
    return std::nullopt;
}

LimitiFessure LimitiFessureAmbiente(Ambiente ambiente) noexcept
{
    switch (ambiente) {
    // The pairs are {frequente, quasiPermanente} in mm.
    case Ambiente::Ordinarie: return {0.4, 0.3};
    case Ambiente::Aggressive: return {0.3, 0.2};
    case Ambiente::MoltoAggressive: return {0.2, 0.2};
    }
    return {};
}

double CombinazioniSezione::Wlim(TipoCombinazione tipo) const noexcept
{
    // A typed limit overrides the environment's: with Aggressive and WlimQuasiPermanente 0.15, a
    // quasi-permanent combination gets 0.15 and a frequent one 0.3.
    const LimitiFessure l = LimitiFessureAmbiente(ambiente);
    if (tipo == TipoCombinazione::SLEFrequente)
        return WlimFrequente.value_or(l.frequente);
    if (tipo == TipoCombinazione::SLEQuasiPermanente)
        return WlimQuasiPermanente.value_or(l.quasiPermanente);
    // SLU and SLE rara have no crack-width limit here.
    return 0;
}

std::vector<Combinazione> ElencoCombinazioni(const kalvora10::clsSezione& s, const CombinazioniSezione& dati)
{
    std::vector<Combinazione> elenco;
    // One extra slot for the section's own combination, which always comes first.
    elenco.reserve(dati.combinazioni.size() + 1);
    // The actions follow Combinazione's field order: Ned_x, Med_y, Taglio_z, Med_z, Taglio_y.
    elenco.push_back({kNomePrimaCombinazione, TipoCombinazione::SLU, s.Ned_x(), s.Med_y(), s.Taglio_z(), s.Med_z(),
                      s.Taglio_y()});
    elenco.insert(elenco.end(), dati.combinazioni.begin(), dati.combinazioni.end());
    return elenco;
}

} // namespace sondrel
