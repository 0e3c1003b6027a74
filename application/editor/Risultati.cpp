// The results page: the extended report or the table of the current section or of every section
// of the editor's kind, written into the report area through the report writers.

#include "editor/AreaReport.hpp"
#include "editor/Messaggi.hpp"
#include "editor/PaginaFessure.hpp"
#include "editor/PaginaRisultati.hpp"
#include "editor/Segnale.hpp"
#include "editor/frmSezione.hpp"
#include "reports/figure.hpp"
#include "reports/relazione.hpp"

namespace sondrel
{

std::string frmSezione::limiteFessure() const
{
    return m_fessure->LimiteFessure();
}

bool frmSezione::sezioneNonVerificata()
{
    if (DatiModificati == 0)
        return false;
    SegnaleAcustico();
    MessaggioSemplice(this, QStringLiteral("Sezione non Verificata"));
    return true;
}

bool frmSezione::scriviRisultati()
{
    if (m_risultati->Relazione()) {
        scriviRelazione();
        return true;
    }
    m_risultati->Area().Svuota();
    if (m_risultati->AmbitoCorrente()) {
        scriviTabellaCorrente();
        return true;
    }
    return ScriviTabelle();
}

void frmSezione::scriviRelazione()
{
    m_risultati->Area().MargineFinestra(); // a table's wide margin would leave the report a scroll bar
    kalvora10::clsSezione& s = sezione();
    const CombinazioniSezione& dati = m_lavoro.Combinazioni(posizioneSezione());
    if (dati.combinazioni.empty()) {
        ScriviRelazione(m_risultati->Area(), s, limiteFessure());
        return;
    }
    const EsitoCombinazioni combinazioni = VerificaCombinazioni(s, dati);
    ScriviRelazione(m_risultati->Area(), s, limiteFessure(), &combinazioni);
}

void frmSezione::scriviTabellaCorrente()
{
    kalvora10::clsSezione& s = sezione();
    ScriviIntest_Tabella(m_risultati->Area(), s, m_stringhe);
    const bool requisiti = VerificaRequisitiNorma();
    const CombinazioniSezione& dati = m_lavoro.Combinazioni(posizioneSezione());
    if (dati.combinazioni.empty()) {
        ScriviTabellaSezione(m_risultati->Area(), s, posizioneSezione(), limiteFessure(), requisiti, m_stringhe);
    } else {
        const EsitoCombinazioni combinazioni = VerificaCombinazioni(s, dati);
        ScriviTabellaSezione(m_risultati->Area(), s, posizioneSezione(), limiteFessure(), requisiti, m_stringhe,
                             &combinazioni);
    }
    ScriviChiusuraTabella(m_risultati->Area(), m_stringhe);
}

void frmSezione::Option3_Click()
{
    if (sezioneNonVerificata())
        return;
    if (m_lavoro.NumeroSezioni() > 1) {
        m_risultati->MostraAmbito(false);
        m_risultati->PremiCorrente(true);
    }
    EseguiProtetto(this, QStringLiteral("Relazione Estesa"), [this] { scriviRelazione(); });
}

void frmSezione::Option4_Click()
{
    if (sezioneNonVerificata())
        return;
    m_risultati->Area().Svuota();
    if (m_lavoro.NumeroSezioni() > 1) {
        m_risultati->MostraAmbito(true);
        // Only the scope is set here: the table follows below.
        m_sceltaAmbito = true;
        m_risultati->PremiCorrente(true);
        m_risultati->PremiTutte(false);
        m_sceltaAmbito = false;
    }
    EseguiProtetto(this, QStringLiteral("Tabella"), [this] { scriviTabellaCorrente(); });
}

void frmSezione::Check1_Click(bool premuto)
{
    if (m_sceltaAmbito)
        return; // switched by the other scope button, which does the work
    m_sceltaAmbito = true;
    if (sezioneNonVerificata()) {
        m_risultati->PremiCorrente(!premuto); // nothing changes, not even the scope
        m_sceltaAmbito = false;
        return;
    }
    m_risultati->PremiTutte(!premuto);
    m_sceltaAmbito = false;
    if (m_risultati->Tabella()) {
        if (premuto)
            EseguiProtetto(this, QStringLiteral("Tabella"), [this] {
                m_risultati->Area().Svuota();
                scriviTabellaCorrente();
            });
        else
            ScriviTabelle();
    }
    m_risultati->FuocoArea();
}

void frmSezione::Check2_Click(bool premuto)
{
    if (m_sceltaAmbito)
        return;
    m_sceltaAmbito = true;
    if (sezioneNonVerificata()) {
        m_risultati->PremiTutte(!premuto);
        m_sceltaAmbito = false;
        return;
    }
    m_risultati->PremiCorrente(!premuto);
    m_sceltaAmbito = false;
    if (m_risultati->Tabella()) {
        if (premuto)
            ScriviTabelle();
        else
            EseguiProtetto(this, QStringLiteral("Tabella"), [this] {
                m_risultati->Area().Svuota();
                scriviTabellaCorrente();
            });
    }
    m_risultati->FuocoArea();
}

bool frmSezione::ScriviTabelle()
{
    PuntatoreOccupato occupato;
    const int C = posizioneSezione();
    m_risultati->Area().Svuota();
    // The plots of the section shown go now rather than when the first section is filled in
    // (the area's first header would go with them).
    PulisciVerifiche();
    bool completa = false;
    EseguiProtetto(this, QStringLiteral("Tabella Sezioni"), [&] { completa = tabellaTutteLeSezioni(C); });
    return completa;
}

bool frmSezione::tabellaTutteLeSezioni(int C)
{
    const std::string limite = limiteFessure();
    const double Wlim = NumeroItaliano(limite).value_or(0.0);
    const int n = m_lavoro.NumeroSezioni();
    for (int k = 1; k <= n; ++k) {
        if (!m_lavoro.DelTipo(k, m_tipo))
            continue;
        const std::shared_ptr<kalvora10::clsSezione> s = m_lavoro.Gestore().Sezioni()->Item(k);
        if (SezioneT()) {
            // The T editor writes the header as soon as its section reference is set.
            m_lavoro.SezTCorrente = std::dynamic_pointer_cast<kalvora10::clsSezT>(s);
            ScriviIntest_Tabella(m_risultati->Area(), *s, m_stringhe);
        }
        rendiCorrente(static_cast<std::int16_t>(k));
        MostraSezione(k);

        bool Procedi = true;
        QString msg;
        controlladati(Procedi, msg);
        if (!Procedi) {
            // The check's message, a stirrup fault's included (its own box has shown it too).
            ScriviInterruzione(m_risultati->Area(), CodiceInterruzione::E1, k, m_ultimoGuasto ? m_ultimoGuasto->messaggio : msg.toStdString());
            return false;
        }
        // Verified again, crack width included, so each block shows the values of its data.
        if (SezioneT()) {
            const RiverificaTabella r = RiverificaSezione(*s, Wlim, true, m_lavoro.Combinazioni(k));
            if (!r.riuscita) {
                ScriviInterruzione(m_risultati->Area(), CodiceInterruzione::E2, k, r.testoErrore);
                return false;
            }
            ScriviTabellaSezione(m_risultati->Area(), *s, k, limite, r.requisitiNorma, m_stringhe,
                                 r.combinazioni ? &*r.combinazioni : nullptr);
        } else if (!ScriviSezioneVerificata(m_risultati->Area(), *s, k, limite, m_stringhe, true,
                                            m_lavoro.Combinazioni(k))) {
            return false;
        }
    }
    ScriviChiusuraTabella(m_risultati->Area(), m_stringhe);
    if (C > 0) {
        rendiCorrente(static_cast<std::int16_t>(C));
        MostraSezione(C);
        nessunaModifica();
    }
    return true;
}

} // namespace sondrel
