// The verification run of the editor's current section: bending with the interaction domain and
// its plots, shear with stirrups, crack width, the four code checks; and the clearing of its
// displays when a field changes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <utility>
#include <string>

#include "editor/Colori.hpp"
#include "editor/Messaggi.hpp"
#include "editor/Simboli.hpp"
#include "editor/VerdettoFlessione.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"
#include "graphics/DisegnaDominio.hpp"
#include "graphics/SuperficieDominio.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/dominio_ned.hpp"
#include "model/verifica.hpp"

namespace sondrel
{

namespace
{

const QString kDueDecimali = QStringLiteral("0.00");

double numero(const QLineEdit* campo)
{
    return ValoreRegionale(campo->text());
}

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

// Writes a result into a field locked for the time of the write: not an edit of the user.
void scriviBloccato(QLineEdit* campo, const QString& testo)
{
    const bool bloccato = campo->isReadOnly();
    campo->setReadOnly(true);
    campo->setText(testo);
    campo->setReadOnly(bloccato);
}

// Verdict text of a code check and its colour.
void mostraRequisito(QLabel* valore, const QString& testoValore, QLabel* verdetto, const Requisito& r)
{
    valore->setText(testoValore);
    verdetto->setText(QString::fromStdString(r.testo));
    ColoraSfondo(verdetto, r.verifica ? ColoreFacciaPulsante() : ColoreGiallo());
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
        if (Procedi) {
            bool completo = true;
            Procedi = EseguiProtetto(this, QStringLiteral("Risultati Verifiche"),
                                     [&] { completo = scriviRisultati(); });
            // The all-sections table leaves the editor on a section that stopped it, modified.
            if (Procedi && completo) {
                DatiModificati = 0;
                Command8->setEnabled(false);
            }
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
        s->DeltaN(numero(Text6));
        s->DeltaX(numero(Text7));
    });
    if (!Procedi)
        return;
    // The stirrups of the fields go into the section before it is verified; a fault here is
    // reported by the shear step, after the bending results are shown.
    try {
        s->fStaffe(numero(Text9[1]));
        s->nBracciaStaffe(intero16(numero(Text9[2])));
        s->passoStaffe(numero(Text9[3]));
    } catch (const std::exception& e) {
        m_erroreStaffe = DescrizioneErrore(e);
    }
    // One verification of the section, the same as the tables' and the batch tool's; the steps
    // below show it and stop at the first failure.
    m_esito = VerificaSezione(*s, numero(txtSLE[5]));
}

const EsitoVerifica& frmSezione::esitoVerifica()
{
    if (m_esito)
        return *m_esito;
    // A step run on its own verifies the section as it stands now.
    m_esitoSingolo = VerificaSezione(sezione(), numero(txtSLE[5]));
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

    SSTab2->setCurrentIndex(0);
    if (!e->Y.Procedi) {
        Procedi = false;
        MessaggioCritico(this, QStringLiteral("Calcolo Dominio di Rottura"),
                         TestoErroreDll(QString::fromStdString(e->Y.msg)));
        return;
    }
    eventiInAttesa();
    disegnaDominio("Y", *Picture6, *ListView1);

    const bool deviata = e->Z.has_value();
    if (deviata) {
        SSTab2->setCurrentIndex(1);
        if (!e->Z->Procedi) {
            Procedi = false;
            MessaggioCritico(this, QStringLiteral("Calcolo Dominio di Rottura Direzione Z"),
                             TestoErroreDll(QString::fromStdString(e->Z->msg)));
            return;
        }
        disegnaDominio("Z", *Picture7, *ListView2);
    }

    // The verdict, under the plots, measured in Courier New 12 on both surfaces. A failed
    // verdict is a result: the run goes on.
    for (SuperficieDominio* superficie : {Picture6, Picture7}) {
        QFont f = superficie->Carattere();
        f.setFamily(QStringLiteral("Courier New"));
        f.setPointSize(12);
        superficie->Carattere(f);
    }
    QString verdetto;
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Flessione"), [&] {
        verdetto = TestoVerdettoFlessione(s->Ned_x(), s->Med_y(), s->MrdY(), s->Med_z(), s->MrdZ(),
                                          NedFuoriDominiVerificati(*s));
    });
    if (!Procedi)
        return;
    if (deviata)
        disegnaVerdetto(verdetto, *Picture7);
    disegnaVerdetto(verdetto, *Picture6);
}

void frmSezione::disegnaDominio(const std::string& Direz, SuperficieDominio& superficie, QTreeWidget& lista)
{
    QElapsedTimer cronometro;
    cronometro.start();
    try {
        if (const auto s = m_lavoro.SezioneCorrente(m_tipo))
            DisegnaDominio(Direz, *s, superficie, lista);
    } catch (const std::exception&) {
        // A fault while drawing stops the drawing only: the plot keeps what it has.
    }
    TempoDisegnoMs += static_cast<double>(cronometro.nsecsElapsed()) / 1e6;
}

void frmSezione::disegnaVerdetto(const QString& verdetto, SuperficieDominio& superficie)
{
    UltimoVerdettoFlessione = verdetto;
    try {
        ScriviVerdettoFlessione(verdetto, superficie);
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
        scriviBloccato(Text9[4], FormatoFigura(S, kDueDecimali));
        scriviBloccato(Text9[5], FormatoFigura(C, kDueDecimali));

        const double V = Vrd(C, S);
        const double E = *e.shear.Ved;
        const QString testa = QStringLiteral("Vrd = min(Vrcd,Vrsd) = ") + FormatoFigura(V, kDueDecimali);
        const QString coda = FormatoFigura(E, kDueDecimali) + QStringLiteral("kN");
        if (*e.verdicts.shear) {
            Label19[3]->setText(testa + QStringLiteral("kN > Ved=") + coda);
            Label19[4]->setText(QStringLiteral("VERIFICA"));
            ColoraSfondo(Label19[4], ColoreCianoChiaro());
        } else {
            Label19[3]->setText(testa + QStringLiteral("kN < Ved=") + coda);
            Label19[4]->setText(QStringLiteral("NON VERIFICA"));
            ColoraSfondo(Label19[4], ColoreGialloChiaro());
        }
    });
}

void frmSezione::VerificaSLE(bool& Procedi)
{
    lblSLE[0]->setText(QStringLiteral("Verifica non eseguita"));
    Label6->setText(QStringLiteral("e = 0,00"));
    Label8->setText(QStringLiteral("D = 0,00"));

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

    // A crack width equal to the limit verifies.
    const QString Wd = QStringLiteral("Wd =") + FormatoFigura(*f.Wd, QStringLiteral("0.000"));
    if (!*e->verdicts.crack) {
        lblSLE[0]->setText(Wd + QStringLiteral(" mm. > W.lim.   - NON VERIFICA"));
        ColoraSfondo(lblSLE[0], ColoreGialloChiaro());
    } else {
        lblSLE[0]->setText(Wd + QStringLiteral(" mm. < W.lim.   - VERIFICA"));
        ColoraSfondo(lblSLE[0], ColoreFacciaPulsante());
    }
    Label6->setText(QStringLiteral("e = ") + FormatoFigura(*f.EPSsm, QStringLiteral("0.000000")));
    Label8->setText(QStringLiteral("D = ") + FormatoFigura(*f.DELTAsm, QStringLiteral("0.000")));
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
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Normativa"),
                             [&] { q = sondrel::VerificaRequisitiNorma(sezione()); });
    if (!Procedi)
        return false;
    mostraRequisito(Label21,
                    QStringLiteral("= ") + FormatoFigura(q.rapporto.valore, QStringLiteral("0.000000")),
                    Label22, q.rapporto);
    mostraRequisito(Label25,
                    QStringLiteral("= ") + FormatoFigura(q.armaturaTesa.valore, kDueDecimali) +
                        QStringLiteral(" mmq"),
                    Label24, q.armaturaTesa);
    mostraRequisito(Label28,
                    QStringLiteral("= ") + FormatoFigura(q.areaStaffe.valore, kDueDecimali) +
                        QStringLiteral(" mmq/m"),
                    Label27, q.areaStaffe);
    mostraRequisito(Label29,
                    QStringLiteral("= ") + FormatoFigura(q.passoStaffe.valore, QStringLiteral("0")) +
                        QStringLiteral(" mm"),
                    Label31, q.passoStaffe);
    return q.tutti();
}

void frmSezione::PulisciVerifiche()
{
    if (ListView1->topLevelItemCount() == 0)
        return; // no verification has filled the displays since they were last cleared
    Picture6->Pulisci();
    Picture7->Pulisci();
    ListView1->clear();
    ListView2->clear();
    Label19[3]->clear();
    Label19[4]->clear();
    RichTextBox1->clear();
}

} // namespace sondrel
