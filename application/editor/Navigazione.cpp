// Navigation among the sections of the editor's kind: the position label and the step buttons,
// "Aggiungi Sezione", "Indietro", "Avanti", and the question that protects unregistered edits.

#include <algorithm>
#include <cmath>

#include "editor/Messaggi.hpp"
#include "editor/Segnale.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"
#include "shell/ModSondrel.hpp"

namespace sondrel
{

namespace
{

const QString kDomandaNuova = QStringLiteral("Registrare Modifiche prima di creare nuova Sezione?");
const QString kDomandaPrecedente =
    QStringLiteral("Registrare Modifiche prima di spostarsi alla Sezione Precedente?");
const QString kDomandaSuccessiva =
    QStringLiteral("Registrare Modifiche prima di spostarsi alla Sezione Successiva?");

// Count of Sezioni, 0 without a manager.
int numeroSezioni()
{
    if (!ModSondrel::Gestore || !ModSondrel::Gestore->Sezioni())
        return 0;
    return ModSondrel::Gestore->Sezioni()->Count();
}

// True when position j of Sezioni holds a section of kind `tipo`.
bool delTipo(int j, std::int32_t tipo)
{
    return j >= 1 && static_cast<std::size_t>(j) < ModSondrel::FormaSez.size() &&
           ModSondrel::FormaSez[static_cast<std::size_t>(j)] == tipo;
}

// The nearest position of kind `tipo` from `da` (included) walking by `passo` while within
// 1 … n; 0 when there is none.
int cerca(int da, int passo, int n, std::int32_t tipo)
{
    const int limite = std::min(n, static_cast<int>(ModSondrel::FormaSez.size()) - 1);
    for (int j = passo < 0 ? std::min(da, limite) : std::max(da, 1); j >= 1 && j <= limite; j += passo)
        if (delTipo(j, tipo))
            return j;
    return 0;
}

} // namespace

int frmSezione::numeroEtichetta(const QLabel* etichetta)
{
    const double v = ValoreRegionale(etichetta->text());
    if (!(std::fabs(v) < 2147483647.0))
        return 0;
    return static_cast<int>(std::lround(v));
}

void frmSezione::MostraSezione(std::int32_t posizione)
{
    compilaTextDatiSezione();
    compilaTextMateriali();
    compilaTextStaffe();
    lblSezCorrente->setText(QString::number(posizione));
}

void frmSezione::PosizioneCambiata()
{
    const int i = numeroEtichetta(lblSezCorrente);
    const int n = numeroEtichetta(lblSezTot);
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    const bool piuSezioni = n >= 2;
    if (piuSezioni) {
        if (i > 1 && cerca(i - 1, -1, n, m_tipo) != 0)
            Command4->setEnabled(true);
        if (i < n && cerca(i + 1, +1, n, m_tipo) != 0)
            Command5->setEnabled(true);
    }
    Check1->setVisible(piuSezioni);
    Check2->setVisible(piuSezioni);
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
    const auto voce = ModSondrel::Gestore->Sezioni()->Item(p);
    if (SezioneT())
        ModSondrel::SezTCorrente = std::dynamic_pointer_cast<kalvora10::clsSezT>(voce);
    else
        ModSondrel::SezRettCorrente = std::dynamic_pointer_cast<kalvora10::clsSezRett>(voce);
    ModSondrel::Gestore->SezioneCorrente(p);
}

void frmSezione::Command3_Click()
{
    if (!domandaModifiche(kDomandaNuova, false))
        return;
    EseguiProtetto(this, QStringLiteral("Aggiungi Sezione"), [this] {
        ModSondrel::CreaSezioneEsempio(m_tipo);
        const int N = numeroSezioni();
        lblSezTot->setText(QString::number(N));
        MostraSezione(N);
        SSTab1->setCurrentIndex(kPaginaDati);
        ModSondrel::SelezionaTesto(Text1[1]);
        DatiModificati = 0;
        Command8->setEnabled(false);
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
    const int p = cerca(numeroEtichetta(lblSezCorrente) + passo, passo, numeroSezioni(), m_tipo);
    if (p == 0) {
        SegnaleAcustico();
        return;
    }
    const bool mostrata =
        EseguiProtetto(this, passo < 0 ? QStringLiteral("Indietro") : QStringLiteral("Avanti"), [&] {
            rendiCorrente(static_cast<std::int16_t>(p));
            MostraSezione(p);
        });
    if (!mostrata)
        return;
    DatiModificati = 0;
    Command8->setEnabled(false);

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

} // namespace sondrel
