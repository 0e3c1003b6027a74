// The verification run of the editor's current section: bending with the interaction domain and
// its plots, shear with stirrups, crack width, the four code checks; and the clearing of its
// displays when a field changes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <new>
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

// The domain member of the section's kind; an error raised by the call becomes Procedi false
// with its description.
void calcolaDominio(kalvora10::clsSezione& s, const std::string& Direz, bool& Procedi, std::string& msg)
{
    Procedi = true;
    try {
        if (auto* r = dynamic_cast<kalvora10::clsSezRett*>(&s))
            r->CalcolaNMDominioSezRett(Direz, Procedi, msg);
        else if (auto* t = dynamic_cast<kalvora10::clsSezT*>(&s))
            t->CalcolaNMDominioSezT(Direz, Procedi, msg);
    } catch (const std::bad_alloc&) {
        Procedi = false;
        msg = kalvora10::Errore::Descrizione(kalvora10::CodiceErrore::MemoriaInsufficiente);
    } catch (const std::exception& e) {
        Procedi = false;
        msg = e.what();
    }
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

} // namespace

void frmSezione::Verifica(bool& Procedi)
{
    QElapsedTimer cronometro;
    cronometro.start();
    TempoDisegnoMs = 0;
    {
        PuntatoreOccupato occupato;
        Procedi = true;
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
    }
    TempoVerificaMs = static_cast<double>(cronometro.nsecsElapsed()) / 1e6;
}

void frmSezione::VerificaFlessione(bool& Procedi)
{
    Procedi = true;
    kalvora10::clsSezione* s = nullptr;
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Flessione"), [&] {
        s = &sezione();
        s->DeltaN(numero(Text6));
        s->DeltaX(numero(Text7));
    });
    if (!Procedi)
        return;

    std::string msg;
    SSTab2->setCurrentIndex(0);
    calcolaDominio(*s, "Y", Procedi, msg);
    if (!Procedi) {
        MessaggioCritico(this, QStringLiteral("Calcolo Dominio di Rottura"),
                         TestoErroreDll(QString::fromStdString(msg)));
        return;
    }
    eventiInAttesa();
    disegnaDominio("Y", *Picture6, *ListView1);

    const bool deviata = s->Med_z() != 0;
    if (deviata) {
        SSTab2->setCurrentIndex(1);
        calcolaDominio(*s, "Z", Procedi, msg);
        if (!Procedi) {
            MessaggioCritico(this, QStringLiteral("Calcolo Dominio di Rottura Direzione Z"),
                             TestoErroreDll(QString::fromStdString(msg)));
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
        // The editor's current section, read again after the pending events that ran since the
        // domain was computed; without one, sezione() raises and nothing is drawn.
        const kalvora10::clsSezione& s = sezione();
        if (SezioneT())
            DisegnaDominioSezT(Direz, s, superficie, lista);
        else
            DisegnaDominioSezRett(Direz, s, superficie, lista);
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
    Procedi = EseguiProtetto(this, QStringLiteral("Verifica Taglio"), [this] {
        kalvora10::clsSezione& s = sezione();
        s.fStaffe(numero(Text9[1]));
        s.nBracciaStaffe(intero16(numero(Text9[2])));
        s.passoStaffe(numero(Text9[3]));

        const double C = s.Vrcd("Z");
        const double S = s.Vrsd("Z");
        scriviBloccato(Text9[4], FormatoFigura(S, kDueDecimali));
        scriviBloccato(Text9[5], FormatoFigura(C, kDueDecimali));

        const double Vrd = C >= S ? S : C;
        const double E = s.Ved("Z");
        const QString testa = QStringLiteral("Vrd = min(Vrcd,Vrsd) = ") + FormatoFigura(Vrd, kDueDecimali);
        const QString coda = FormatoFigura(E, kDueDecimali) + QStringLiteral("kN");
        if (Vrd >= E) {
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

    kalvora10::clsSezione* s = nullptr;
    Procedi = EseguiProtetto(this, QStringLiteral("Calcolo Ampiezza Fessure"), [&] { s = &sezione(); });
    if (!Procedi)
        return;

    std::string msg_err;
    QString errore;
    try {
        s->CalcolaWdFessure(Procedi, msg_err);
    } catch (const std::bad_alloc&) {
        errore = QString::fromStdString(
            kalvora10::Errore::Descrizione(kalvora10::CodiceErrore::MemoriaInsufficiente));
    } catch (const std::exception& e) {
        errore = DescrizioneErrore(e);
    }
    if (!errore.isEmpty()) {
        Procedi = false;
        MessaggioSemplice(this, errore);
        return;
    }
    if (!Procedi) {
        MessaggioCritico(this, QStringLiteral("Calcolo Ampiezza Fessure"),
                         TestoErroreDll(QString::fromStdString(msg_err)));
        return;
    }

    // A crack width equal to the limit verifies.
    const double Wlim = numero(txtSLE[5]);
    const QString Wd = QStringLiteral("Wd =") + FormatoFigura(s->Wd(), QStringLiteral("0.000"));
    if (s->Wd() > Wlim) {
        lblSLE[0]->setText(Wd + QStringLiteral(" mm. > W.lim.   - NON VERIFICA"));
        ColoraSfondo(lblSLE[0], ColoreGialloChiaro());
    } else {
        lblSLE[0]->setText(Wd + QStringLiteral(" mm. < W.lim.   - VERIFICA"));
        ColoraSfondo(lblSLE[0], ColoreFacciaPulsante());
    }
    Label6->setText(QStringLiteral("e = ") + FormatoFigura(s->EPSsm(), QStringLiteral("0.000000")));
    Label8->setText(QStringLiteral("D = ") + FormatoFigura(s->DELTAsm(), QStringLiteral("0.000")));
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
