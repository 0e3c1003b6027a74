// Navigation among the sections of the editor's kind: the position label and the step buttons,
// "Aggiungi Sezione", "Indietro", "Avanti", and the question that protects unregistered edits.

#include <algorithm>
#include <cmath>

#include "editor/Messaggi.hpp"
#include "editor/PaginaDati.hpp"
#include "editor/PaginaFessure.hpp"
#include "editor/PaginaRisultati.hpp"
#include "editor/Segnale.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"

namespace sondrel
{

namespace
{

const QString kDomandaNuova = QStringLiteral("Registrare Modifiche prima di creare nuova Sezione?");
const QString kDomandaPrecedente =
    QStringLiteral("Registrare Modifiche prima di spostarsi alla Sezione Precedente?");
const QString kDomandaSuccessiva =
    QStringLiteral("Registrare Modifiche prima di spostarsi alla Sezione Successiva?");
const QString kDomandaSalvataggio = QStringLiteral("Registrare Modifiche prima di salvare il lavoro?");

} // namespace

void frmSezione::MostraSezione(std::int32_t posizione)
{
    compilaTextDatiSezione();
    compilaTextMateriali();
    compilaTextStaffe();
    lblSezCorrente->setText(QString::number(posizione));
}

void frmSezione::PosizioneCambiata()
{
    const int i = posizioneSezione();
    const int n = m_lavoro.NumeroSezioni();
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    const bool piuSezioni = n >= 2;
    if (piuSezioni) {
        if (i > 1 && m_lavoro.Cerca(i - 1, -1, m_tipo) != 0)
            Command4->setEnabled(true);
        if (i < n && m_lavoro.Cerca(i + 1, +1, m_tipo) != 0)
            Command5->setEnabled(true);
    }
    // The extended report is of the current section only: its scope stays hidden.
    m_risultati->MostraAmbito(piuSezioni && !m_risultati->Relazione());
}

bool frmSezione::domandaModifiche(const QString& chiusura, bool verifica)
{
    if (DatiModificati != 1)
        return true;
    const QString a = QStringLiteral("\n\n");
    const QString testo = QStringLiteral("Attenzione!") + a +
                          QStringLiteral("Le modifiche apportate alla Sezione non sono state registrate") +
                          a + chiusura;
    switch (DomandaSiNoAnnulla(this, testo)) {
    case Risposta::Annulla:
        return false;
    case Risposta::No:
        return true;
    case Risposta::Si:
        break;
    }
    bool Procedi = true;
    RegistraDati(Procedi);
    if (Procedi && verifica)
        Verifica(Procedi);
    return Procedi;
}

void frmSezione::rendiCorrente(std::int16_t p)
{
    m_lavoro.RendiCorrente(m_tipo, p);
}

void frmSezione::Command3_Click()
{
    if (!domandaModifiche(kDomandaNuova, false))
        return;
    EseguiProtetto(this, QStringLiteral("Aggiungi Sezione"), [this] {
        m_lavoro.CreaSezioneEsempio(m_tipo);
        const int N = m_lavoro.NumeroSezioni();
        AggiornaNumeroSezioni(static_cast<std::int16_t>(N));
        MostraSezione(N);
        // The new section has not been verified: nothing of the previous one stays on show.
        PulisciEsiti();
        SSTab1->setCurrentIndex(kPaginaDati);
        m_dati->Seleziona(1);
        nessunaModifica();
    });
}

void frmSezione::Command4_Click()
{
    spostaSezione(-1);
}

void frmSezione::Command5_Click()
{
    spostaSezione(+1);
}

void frmSezione::spostaSezione(int passo)
{
    if (!domandaModifiche(passo < 0 ? kDomandaPrecedente : kDomandaSuccessiva, true))
        return;
    const int p = m_lavoro.Cerca(posizioneSezione() + passo, passo, m_tipo);
    if (p == 0) {
        SegnaleAcustico();
        return;
    }
    MostraSezioneVerificata(static_cast<std::int16_t>(p),
                            passo < 0 ? QStringLiteral("Indietro") : QStringLiteral("Avanti"));
}

void frmSezione::MostraSezioneVerificata(std::int16_t p, const QString& titolo)
{
    const bool mostrata = EseguiProtetto(this, titolo, [&] {
        rendiCorrente(p);
        MostraSezione(p);
        // Outcomes of the section left behind go; the verification below shows this one's.
        PulisciEsiti();
    });
    if (!mostrata)
        return;
    nessunaModifica();

    // The section reached is verified when its data pass the checks (no message otherwise: the
    // faulty field is already in front). Its registration values are shown as well, so every
    // display belongs to the section shown.
    bool Procedi = true;
    QString msg;
    controlladati(Procedi, msg);
    if (!Procedi)
        return;
    Procedi =
        EseguiProtetto(this, QStringLiteral("Registra Dati"), [this] { mostraValoriRegistrati(sezione()); });
    if (Procedi)
        Verifica(Procedi);
    if (Procedi)
        abilitaPannelliRegole();
}

bool frmSezione::RegistraPrimaDiSalvare()
{
    // As when leaving the editor: only what the user typed is asked about.
    if (!m_modificheUtente)
        return true;
    return domandaModifiche(kDomandaSalvataggio, false);
}

void frmSezione::ApriSezioneLavoro(std::int16_t p)
{
    m_fessure->ImpostaWlim(m_lavoro.Wlim(p));
    MostraSezioneVerificata(p, QStringLiteral("Apri lavoro"));
}

} // namespace sondrel
