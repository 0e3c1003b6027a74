#include "reports/scrittore.hpp"

namespace sondrel
{

Stile StileTitolo()
{
    return {"Times New Roman", 12, true, Colore::Predefinito};
}
Stile StileGruppo()
{
    return {"Courier New", 8, true, Colore::Predefinito};
}
Stile StileCorpo()
{
    return {"Courier New", 8, false, Colore::Predefinito};
}
Stile StileIntestazione()
{
    return {"Courier New", 8, true, Colore::Nero};
}
Stile StileValori()
{
    return {"Courier New", 8, false, Colore::Blu};
}
Stile StileEtichetta()
{
    return {"Courier New", 8, false, Colore::Nero};
}

void ScrittoreTesto::Scrivi(const std::string& testo, const Stile& /*stile*/)
{
    m_testo += testo;
}

void ScrittoreTesto::MargineDestro(int twips)
{
    m_margine = twips;
}

void ScrittoreTesto::Svuota()
{
    m_testo.clear();
}

} // namespace sondrel
