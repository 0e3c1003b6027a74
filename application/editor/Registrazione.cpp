// Registration of the editor's fields into its current section ("Registra Dati e Verifica", first
// half), and what the registration shows: the bending-page heading, the shear resistance without
// stirrups, the ductility ratios and the values of the two rule panels.

#include "editor/Messaggi.hpp"
#include "editor/PaginaCombinazioni.hpp"
#include "editor/PaginaDati.hpp"
#include "editor/PaginaDuttilita.hpp"
#include "editor/PaginaFessure.hpp"
#include "editor/PaginaFlessione.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/PaginaTaglio.hpp"
#include "editor/frmSezione.hpp"
#include "kalvora10/kalvora10.hpp"

namespace sondrel
{

kalvora10::clsSezione& frmSezione::sezione() const
{
    const auto s = m_lavoro.SezioneCorrente(m_tipo);
    if (!s)
        throw kalvora10::Errore(kalvora10::CodiceErrore::ArgomentoNonValido,
                                "Variabile oggetto non impostata: sezione corrente dell'editor");
    return *s;
}

std::int16_t frmSezione::posizioneSezione() const
{
    return m_lavoro.PosizioneCorrente(m_tipo);
}

void frmSezione::Command8_Click()
{
    bool Procedi = true;
    RegistraDati(Procedi);
    if (!Procedi)
        return;
    MostraPagina(kPaginaFlessione);
    Verifica(Procedi);
    if (Procedi)
        abilitaPannelliRegole();
}

void frmSezione::abilitaPannelliRegole()
{
    m_duttilita->AbilitaPannelli(m_dati->TipoSezione() == QStringLiteral("Trave"));
}

void frmSezione::RegistraDati(bool& Procedi)
{
    Procedi = true;
    QString msg;
    controlladati(Procedi, msg);
    if (!Procedi) {
        // After a stirrup fault the validation has shown its own box; nothing more then.
        if (!msg.isEmpty())
            MessaggioCritico(this, QStringLiteral("Controllo Dati Sezione e Materiali"), msg);
        return;
    }
    Procedi = EseguiProtetto(this, QStringLiteral("Registra Dati"), [this] {
        kalvora10::clsSezione& s = sezione();
        copiaCampiInSezione(s);
        mostraValoriRegistrati(s);
    });
    // What the user typed is in the section now, whatever the verification makes of it; the job
    // keeps the section as registered, with the W.lim its checks compare with.
    if (Procedi) {
        m_modificheUtente = false;
        m_lavoro.Registrata(posizioneSezione(), m_fessure->Wlim(), combinazioniCampi());
    }
}

void frmSezione::copiaCampiInSezione(kalvora10::clsSezione& s)
{
    m_dati->CopiaInSezione(s);

    // Materials: every derived value recomputed from the input fields, written through the
    // manager into this section.
    kalvora10::clsGenSondrel& gestore = m_lavoro.Gestore();
    gestore.SezioneCorrente(posizioneSezione());
    m_materiali->AssegnaMateriali(gestore);

    // Crack-width coefficients; the limit W.lim stays in the editor, the stirrups are copied by
    // the shear check.
    m_fessure->CopiaInSezione(s);
}

CombinazioniSezione frmSezione::combinazioniCampi() const
{
    CombinazioniSezione dati;
    dati.combinazioni = m_combinazioni->Combinazioni();
    m_fessure->CopiaEsercizio(dati);
    return dati;
}

void frmSezione::mostraValoriRegistrati(kalvora10::clsSezione& s)
{
    // "Comb. 1" is the section's own actions as registered.
    m_combinazioni->MostraAzioniSezione(s);

    // Bending page: one domain, or two for biaxial bending.
    m_flessione->MostraPiani(s.Med_z() != 0);

    // Shear without stirrups, main plane.
    const double E = s.Ved("Z");
    m_taglio->MostraVed(E);
    const double V = s.Vrd_cls("Z");
    m_taglio->MostraTaglioSenzaStaffe(V, E);

    // Ductility ratios.
    m_duttilita->MostraRapporti(s.percMinAs(), s.percA1s(), s.percMaxAs());

    // The panel of the member kind (a selection by the program runs no panel click).
    m_duttilita->ScegliPannello(s.TipoSezione() != "Pilastro");

    // Rule values of both panels.
    m_duttilita->MostraRegoleTravi(s);
    m_duttilita->MostraPassoTravi(0.8 * s.H_Utile());
    m_duttilita->MostraRegolePilastri(s);
    const kalvora10::clsGenSondrel& gestore = m_lavoro.Gestore();
    m_duttilita->MostraPassoMassimoPilastri(12 * gestore.EstraiFmin(s.stringaAs_inf()));
    m_duttilita->MostraPassoMinimoPilastri(gestore.EstraiFmax(s.stringaAs_inf()) / 4);
}

void frmSezione::sceltaPannelloRegole(bool travi)
{
    if (DatiModificati == 1)
        return; // the panels show the values of the fields only once they are registered
    const bool riuscita = EseguiProtetto(this, QStringLiteral("Verifica Normativa"), [&] {
        kalvora10::clsSezione& s = sezione();
        s.TipoSezione(travi ? "Trave" : "Pilastro");
        if (travi) {
            m_duttilita->MostraRegoleTravi(s);
            m_duttilita->MostraPassoTravi(s.passoStaffeMaxNorm());
        } else {
            m_duttilita->MostraRegolePilastri(s);
            m_duttilita->MostraPassoMassimoPilastri(s.passoStaffeMaxNorm());
            m_duttilita->MostraPassoMinimoPilastri(s.passoStaffeMinNorm());
        }
    });
    if (riuscita)
        VerificaRequisitiNorma();
}

} // namespace sondrel
