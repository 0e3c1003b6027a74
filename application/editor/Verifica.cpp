// The verification run of the editor's current section: bending with the interaction domain and
// its plots, shear with stirrups, crack width, the four code checks; and the clearing of its
// displays when a field changes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <utility>
#include <string>

#include "editor/Messaggi.hpp"
#include "editor/PaginaCombinazioni.hpp"
#include "editor/PaginaDuttilita.hpp"
#include "editor/PaginaFessure.hpp"
#include "editor/PaginaFlessione.hpp"
#include "editor/PaginaRisultati.hpp"
#include "editor/PaginaTaglio.hpp"
#include "editor/VerdettoFlessione.hpp"
#include "editor/frmSezione.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/dominio_ned.hpp"
#include "model/verifica.hpp"

namespace sondrel
{

namespace
{

// A whole number as the 16-bit conversion makes it: rounded half to even; outside the 16-bit
// range the "Overflow" error.
std::int16_t intero16(double valore)
{
    const double r = std::nearbyint(valore);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw kalvora10::Errore(kalvora10::CodiceErrore::Overflow);
    return static_cast<std::int16_t>(r);
}

// Pending window events (repaints, the pages brought to the front); no user input, so the run
// is not started again while it runs.
void eventiInAttesa()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The error text the verification recorded for a value, or the description of an invalid argument.
std::string erroreDi(const EsitoVerifica& e, const char* nome)
{
    for (const auto& [valore, testo] : e.errors)
        if (valore == nome)
            return testo;
    return kalvora10::Errore::Descrizione(kalvora10::CodiceErrore::ArgomentoNonValido);
}

} // namespace

void frmSezione::Verifica(bool& Procedi)
{
    QElapsedTimer cronometro;
    cronometro.start();
    TempoDisegnoMs = 0;
    {
        PuntatoreOccupato occupato;
        Procedi = true;
        preparaVerifica(Procedi);
        if (Procedi)
            VerificaFlessione(Procedi);
        if (Procedi)
            VerificaTaglio(Procedi);
        if (Procedi)
            VerificaSLE(Procedi);
        if (Procedi)
            requisitiNorma(Procedi);
        if (Procedi)
            mostraCombinazioni();
        if (Procedi) {
            bool completo = true;
            Procedi = EseguiProtetto(this, QStringLiteral("Risultati Verifiche"),
                                     [&] { completo = scriviRisultati(); });
            // The all-sections table leaves the editor on a section that stopped it, modified.
            if (Procedi && completo)
                nessunaModifica();
        }
        m_esito.reset();
    }
    TempoVerificaMs = static_cast<double>(cronometro.nsecsElapsed()) / 1e6;
}

void frmSezione::preparaVerifica(bool& Procedi)
{
    m_esito.reset();
    m_erroreStaffe.clear();
    kalvora10::clsSezione* s = nullptr;
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Flessione"), [&] {
        s = &sezione();
        s->DeltaN(m_flessione->Dxn());
        s->DeltaX(m_flessione->DX());
    });
    if (!Procedi)
        return;
    // The stirrups of the fields go into the section before it is verified; a fault here is
    // reported by the shear step, after the bending results are shown.
    try {
        const PaginaTaglio::Staffe staffe = m_taglio->LeggiStaffe();
        s->fStaffe(staffe.diametro);
        s->nBracciaStaffe(intero16(staffe.braccia));
        s->passoStaffe(staffe.passo);
    } catch (const std::exception& e) {
        m_erroreStaffe = DescrizioneErrore(e);
    }
    // One verification of the section, the same as the tables' and the batch tool's; the steps
    // below show it and stop at the first failure.
    m_esito = verificaSezione(*s);
}

EsitoVerifica frmSezione::verificaSezione(kalvora10::clsSezione& s)
{
    m_esitoCombinazioni.reset();
    const CombinazioniSezione& dati = m_lavoro.Combinazioni(posizioneSezione());
    if (dati.combinazioni.empty())
        return VerificaSezione(s, m_fessure->Wlim());
    EsitoVerificaCombinazioni e = VerificaSezione(s, dati, m_fessure->Wlim());
    m_esitoCombinazioni = std::move(e.combinazioni);
    return std::move(e.sezione);
}

void frmSezione::mostraCombinazioni()
{
    m_combinazioni->AzzeraEsiti();
    QString nomi[4];
    if (m_esitoCombinazioni) {
        const EsitoCombinazioni& c = *m_esitoCombinazioni;
        m_combinazioni->MostraEsiti(c);
        const std::optional<std::size_t>* governanti[4] = {&c.governanteFlessione, &c.governanteTaglio,
                                                           &c.governanteTensioni, &c.governanteFessure};
        for (int k = 0; k < 4; ++k)
            if (*governanti[k] && **governanti[k] < c.combinazioni.size())
                nomi[k] = QString::fromStdString(c.combinazioni[**governanti[k]].combinazione.nome);
    }
    m_flessione->MostraGovernante(nomi[0]);
    m_taglio->MostraGovernante(nomi[1]);
    // The crack-width page names the governing frequent or quasi-permanent combination.
    m_fessure->MostraGovernante(nomi[3]);
}

const EsitoVerifica& frmSezione::esitoVerifica()
{
    if (m_esito)
        return *m_esito;
    // A step run on its own verifies the section as it stands now.
    m_esitoSingolo = verificaSezione(sezione());
    return *m_esitoSingolo;
}

void frmSezione::VerificaFlessione(bool& Procedi)
{
    Procedi = true;
    kalvora10::clsSezione* s = nullptr;
    const EsitoVerifica* e = nullptr;
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Flessione"), [&] {
        s = &sezione();
        e = &esitoVerifica();
    });
    if (!Procedi)
        return;

    m_flessione->MostraPiano("Y");
    if (!e->Y.Procedi) {
        Procedi = false;
        MessaggioCritico(this, QStringLiteral("Calcolo Dominio di Rottura"),
                         TestoErroreDll(QString::fromStdString(e->Y.msg)));
        return;
    }
    eventiInAttesa();
    disegnaDominio("Y");

    const bool deviata = e->Z.has_value();
    if (deviata) {
        m_flessione->MostraPiano("Z");
        if (!e->Z->Procedi) {
            Procedi = false;
            MessaggioCritico(this, QStringLiteral("Calcolo Dominio di Rottura Direzione Z"),
                             TestoErroreDll(QString::fromStdString(e->Z->msg)));
            return;
        }
        disegnaDominio("Z");
    }

    // The verdict, under the plots, measured in Courier New 12 on both surfaces. A failed
    // verdict is a result: the run goes on.
    m_flessione->CarattereVerdetto();
    QString verdetto;
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Flessione"), [&] {
        verdetto = TestoVerdettoFlessione(s->Ned_x(), s->Med_y(), s->MrdY(), s->Med_z(), s->MrdZ(),
                                          NedFuoriDominiVerificati(*s));
    });
    if (!Procedi)
        return;
    if (deviata)
        disegnaVerdetto(verdetto, "Z");
    disegnaVerdetto(verdetto, "Y");
}

void frmSezione::disegnaDominio(const std::string& Direz)
{
    QElapsedTimer cronometro;
    cronometro.start();
    try {
        if (const auto s = m_lavoro.SezioneCorrente(m_tipo))
            m_flessione->DisegnaDominio(Direz, *s);
    } catch (const std::exception&) {
        // A fault while drawing stops the drawing only: the plot keeps what it has.
    }
    TempoDisegnoMs += static_cast<double>(cronometro.nsecsElapsed()) / 1e6;
}

void frmSezione::disegnaVerdetto(const QString& verdetto, const std::string& Direz)
{
    UltimoVerdettoFlessione = verdetto;
    try {
        m_flessione->DisegnaVerdetto(verdetto, Direz);
    } catch (const std::exception&) {
        // As for the plot: the verdict is kept, its drawing is lost.
    }
}

void frmSezione::VerificaTaglio(bool& Procedi)
{
    if (!m_erroreStaffe.isEmpty()) {
        Procedi = false;
        MessaggioCritico(this, QStringLiteral("Verifica Taglio"), TestoErroreDll(m_erroreStaffe));
        return;
    }
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Taglio"), [this] {
        const EsitoVerifica& e = esitoVerifica();
        // A value that could not be computed stops the step with its error, in the order the
        // step reads them.
        for (const auto& [valore, nome] : {std::pair{&e.shear.Vrcd, "Vrcd"}, std::pair{&e.shear.Vrsd, "Vrsd"},
                                          std::pair{&e.shear.Ved, "Ved"}})
            if (!*valore)
                throw kalvora10::Errore(kalvora10::CodiceErrore::ArgomentoNonValido, erroreDi(e, nome));
        const double C = *e.shear.Vrcd;
        const double S = *e.shear.Vrsd;
        m_taglio->MostraTaglio(S, C, Vrd(C, S), *e.shear.Ved, *e.verdicts.shear);
    });
}

void frmSezione::VerificaSLE(bool& Procedi)
{
    m_fessure->AzzeraEsito();

    const EsitoVerifica* e = nullptr;
    Procedi = EseguiProtetto(this, QStringLiteral("Calcolo Ampiezza Fessure"), [&] { e = &esitoVerifica(); });
    if (!Procedi)
        return;

    const EsitoFessure& f = e->crack;
    if (f.erroreChiamata) {
        Procedi = false;
        MessaggioSemplice(this, QString::fromStdString(f.msg_err));
        return;
    }
    if (!f.Procedi || !f.Wd || !f.EPSsm || !f.DELTAsm || !e->verdicts.crack) {
        Procedi = false;
        const std::string testo = f.Procedi ? erroreDi(*e, "Wd") : f.msg_err;
        MessaggioCritico(this, QStringLiteral("Calcolo Ampiezza Fessure"),
                         TestoErroreDll(QString::fromStdString(testo)));
        return;
    }

    m_fessure->MostraEsito(*f.Wd, *e->verdicts.crack, *f.EPSsm, *f.DELTAsm);
    eventiInAttesa();
}

bool frmSezione::VerificaRequisitiNorma()
{
    bool Procedi = true;
    return requisitiNorma(Procedi);
}

bool frmSezione::requisitiNorma(bool& Procedi)
{
    RequisitiNorma q;
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Normativa"), [&] {
        kalvora10::clsSezione& s = sezione();
        // With load combinations a column's minimum steel is that of the governing axial force,
        // as in the reports and the batch tool.
        std::optional<double> AsMin;
        if (m_esitoCombinazioni && m_esitoCombinazioni->NedGovernante != s.Ned_x())
            AsMin = m_esitoCombinazioni->AsMin;
        q = sondrel::VerificaRequisitiNorma(s, AsMin);
    });
    if (!Procedi)
        return false;
    m_duttilita->MostraRequisiti(q);
    return q.tutti();
}

void frmSezione::PulisciVerifiche()
{
    if (m_flessione->Vuota())
        return; // no verification has filled the displays since they were last cleared
    m_flessione->Pulisci();
    m_taglio->PulisciVerdetto();
    m_risultati->Pulisci();
    m_esitoCombinazioni.reset();
    mostraCombinazioni();
}

void frmSezione::PulisciEsiti()
{
    m_flessione->Pulisci();
    m_taglio->PulisciEsiti();
    m_fessure->AzzeraEsito();
    m_duttilita->PulisciEsiti();
    m_risultati->Pulisci();
    m_esitoCombinazioni.reset();
    mostraCombinazioni();
}

} // namespace sondrel
