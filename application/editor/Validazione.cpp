// Validation of the editor's fields before they are registered into the section: a fixed order
// of checks that stops at the first fault, brings the faulty field's page to the front and
// selects the field's text.

#include <QMessageBox>
#include <functional>
#include <utility>

#include "editor/PaginaCombinazioni.hpp"
#include "editor/PaginaDati.hpp"
#include "editor/PaginaFessure.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/PaginaTaglio.hpp"
#include "editor/Segnale.hpp"
#include "editor/Simboli.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"
#include "model/controlli_dati.hpp"
#include "editor/Messaggi.hpp"

namespace sondrel {

namespace {

const QString kFormato = QStringLiteral(" con Formato numerico corretto.");

// The editor's fields as the checks read them; the captions are those of the page's labels.
class CampiEditor : public CampiSezione
{
public:
    using Valori = std::function<ValoreCampo(CampoDati)>;
    using Didascalie = std::function<std::string(CampoDati)>;
    CampiEditor(Valori valori, Didascalie didascalie) : m_valori(std::move(valori)), m_didascalie(std::move(didascalie)) {}

    ValoreCampo Valore(CampoDati c) const override { return m_valori(c); }

    std::string Didascalia(CampoDati c) const override
    {
        const std::string d = m_didascalie(c);
        return d.empty() ? CampiSezione::Didascalia(c) : d;
    }

private:
    Valori m_valori;
    Didascalie m_didascalie;
};

} // namespace

void frmSezione::controlladati(bool& Procedi, QString& msg)
{
    Procedi = true;

    // 1. Empty fields of the three groups read "0"; the writes run the change handling. An empty
    // bar string becoming "0" does not rewrite the area beside it: an area typed without a bar
    // string is what the user gave, and stays.
    m_dati->RiempiVuoti();
    m_materiali->RiempiVuoti();

    // 2. The checks of the data, in their order.
    const CampiEditor campi([this](CampoDati c) { return valoreCampo(c); },
                            [this](CampoDati c) { return didascaliaCampo(c); });
    const auto g = ControllaDati(campi, m_tipo);
    m_ultimoGuasto = g;
    if (!g) {
        controllaCombinazioni(Procedi, msg);
        return;
    }
    Procedi = false;
    if (g->staffe) {
        // The validation reports a stirrup fault itself and leaves the page as it is.
        msg.clear(); // shown here already: callers show nothing for an empty message
        SegnaleAcustico();
        QMessageBox::critical(this, QString::fromUtf8(kTitoloControlloStaffe), QString::fromStdString(g->messaggio));
        selezionaCampo(g->campo, false);
        return;
    }
    msg = QString::fromStdString(g->messaggio);
    selezionaCampo(g->campo, true);
}

ValoreCampo frmSezione::valoreCampo(CampoDati c) const
{
    const int i = c.indice;
    switch (c.gruppo) {
    case GruppoCampo::Text1: return m_dati->Valore(i);
    case GruppoCampo::Text2:
    case GruppoCampo::Text3: return m_materiali->Valore(c);
    case GruppoCampo::Text9: return m_taglio->Valore(i);
    case GruppoCampo::txtSLE: return m_fessure->Valore(i);
    }
    return {};
}

std::string frmSezione::didascaliaCampo(CampoDati c) const
{
    switch (c.gruppo) {
    case GruppoCampo::Text2:
    case GruppoCampo::Text3: return m_materiali->Didascalia(c);
    case GruppoCampo::txtSLE: return m_fessure->Didascalia(c.indice);
    default: return {};
    }
}

void frmSezione::selezionaCampo(CampoDati c, bool pagina)
{
    if (pagina)
        SSTab1->setCurrentIndex(PaginaCampo(c));
    const int i = c.indice;
    switch (c.gruppo) {
    case GruppoCampo::Text1: m_dati->Seleziona(i); break;
    case GruppoCampo::Text2:
    case GruppoCampo::Text3: m_materiali->Seleziona(c); break;
    case GruppoCampo::Text9: m_taglio->Seleziona(i); break;
    case GruppoCampo::txtSLE: m_fessure->Seleziona(i); break;
    }
}

void frmSezione::controllaCombinazioni(bool& Procedi, QString& msg)
{
    CampiCombinazioni campi;
    campi.righe = m_combinazioni->Righe();
    m_fessure->ValoriEsercizio(campi);
    const auto g = ControllaCombinazioni(campi);
    if (!g)
        return;
    Procedi = false;
    msg = QString::fromStdString(g->messaggio);
    m_ultimoGuasto = GuastoDati{{GruppoCampo::txtSLE, 0}, g->messaggio};
    if (g->campo == GuastoCombinazioni::Campo::Tabella) {
        SSTab1->setCurrentIndex(kPaginaCombinazioni);
        m_combinazioni->Seleziona(g->riga, g->colonna);
    } else {
        SSTab1->setCurrentIndex(kPaginaFessure);
        m_fessure->SelezionaEsercizio(g->campo);
    }
}

} // namespace sondrel
