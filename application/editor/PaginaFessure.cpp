/*
 * Builds the crack-width page of the section editor: five coefficient fields, the serviceability
 * settings of the combinations, the outcome panel and a clickable formula picture. Section data
 * comes in through Compila and CompilaEsercizio and goes out through CopiaInSezione,
 * CopiaEsercizio, ValoriEsercizio and Wlim. MostraEsito and AzzeraEsito write the outcome.
 * m_compilazioni counts the program writes in progress, so that the environment and limit handlers
 * emit modificato only for user changes. A left click released on the formula picture opens the
 * reference document.
 */
#include "editor/PaginaFessure.hpp"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "editor/Colori.hpp"
#include "editor/Documenti.hpp"
#include "editor/ElementiPagina.hpp"
#include "editor/Indirizzi.hpp"
#include "editor/Messaggi.hpp"
#include "editor/Simboli.hpp"
#include "editor/numeri.hpp"
#include "graphics/Disegni.hpp"
#include "graphics/twips.hpp"
#include "kalvora10/kalvora10.hpp"

namespace sondrel {

PaginaFessure::PaginaFessure(QWidget* parent) : QWidget(parent)
{
    // davanti and simbolo are used only when simbolo is not null; SimboloPrima builds the caption
    // transformation from them.
    struct RigaSLE {
        const char* didascalia;
        const char* testo;
        const char* suggerimento;
        QChar simbolo;
        const char* davanti;
    };
    // Captions as the messages of the validation quote them; β1 and β2 show their letter in the
    // blank that the caption leaves before the index.
    const RigaSLE righe[6] = {
        {"", "", "", QChar(), ""},
        {"Coefficiente di aderenza cls. acciaio  . . . . . . . . . . . . . .  k2 =", "0,4",
         "0,4 Barre ad Aderenza Migliorata;    0,8 Barre Lisce", QChar(), ""},
        {"Coefficiente relativo a diagramma tensioni  . . . . . . . . . .  k3 =", "0,125", "", QChar(), ""},
        {"Coefficiente rappresentativo aderenza acciaio - cls  . . .   1 =", "1,0",
         "1,0 Barre ad Aderenza Migliorata;    0,5 Barre Lisce", QChar(u'β'), " 1 ="},
        {"Coefficiente relativo a condizioni sollecitazioni . . . . . . .    2 =", "0,5",
         "1,0 per prima apllicazione azione breve durata;   0,5 azioni lunga durata", QChar(u'β'), " 2 ="},
        {"W.lim. = mm.", "0,4", "0,4 Barre ad Aderenza Migliorata;    0,8 Barre Lisce", QChar(), ""},
    };

    auto* frameCoeff = Riquadro(this, QString(), QStringLiteral("FrameCoefficienti"));
    QGridLayout* g = Griglia(frameCoeff, 8);
    // Rows 1 to 5 fill lblSLE and txtSLE at the same index. lblSLE[0] is left for the outcome
    // label made below, so Valore, Didascalia and Seleziona accept only 1 to 5.
    for (int k = 1; k <= 5; ++k) {
        const RigaSLE& r = righe[k];
        EtichettaSimbolo::Trasformazione t;
        if (!r.simbolo.isNull())
            t = SimboloPrima(QString::fromUtf8(r.davanti), r.simbolo);
        lblSLE[k] = new EtichettaSimbolo(QString::fromUtf8(r.didascalia), t, frameCoeff);
        lblSLE[k]->setObjectName(QStringLiteral("lblSLE(%1)").arg(k));
        txtSLE[k] = NuovoCampo(frameCoeff, QStringLiteral("txtSLE(%1)").arg(k), StatoCampo::Modificabile,
                               TwipsX(900, this));
        txtSLE[k]->setText(QString::fromUtf8(r.testo));
        // Only rows with a non-empty suggestion get a tooltip; row 2 (k3) has none.
        if (*r.suggerimento != '\0')
            txtSLE[k]->setToolTip(QString::fromUtf8(r.suggerimento));
        // Only the W.lim. caption is right-aligned; it is short and sits against its field.
        if (k == 5)
            g->addWidget(lblSLE[k], k, 0, Qt::AlignRight);
        else
            g->addWidget(lblSLE[k], k, 0);
        g->addWidget(txtSLE[k], k, 1);
    }
    g->setColumnStretch(2, 1);

    // The serviceability settings of the combinations.
    auto* frameEsercizio = Riquadro(this, QStringLiteral("Combinazioni S.L.E. "), QStringLiteral("FrameEsercizio"));
    QGridLayout* gs = Griglia(frameEsercizio, 8);
    cmbAmbiente = new QComboBox(frameEsercizio);
    cmbAmbiente->setObjectName(QStringLiteral("cmbAmbiente"));
    // The items follow the Ambiente order. CompilaEsercizio and the handlers look items up by
    // text, so TestoAmbiente and AmbienteDaTesto must agree.
    for (Ambiente a : {Ambiente::Ordinarie, Ambiente::Aggressive, Ambiente::MoltoAggressive})
        cmbAmbiente->addItem(QString::fromUtf8(TestoAmbiente(a)));
    txtWlimFrequente = NuovoCampo(frameEsercizio, QStringLiteral("txtWlimFrequente"), StatoCampo::Modificabile,
                                  TwipsX(900, this));
    txtWlimQuasiPermanente = NuovoCampo(frameEsercizio, QStringLiteral("txtWlimQuasiPermanente"),
                                        StatoCampo::Modificabile, TwipsX(900, this));
    txtCoeffN = NuovoCampo(frameEsercizio, QStringLiteral("txtCoeffN"), StatoCampo::Modificabile, TwipsX(900, this));
    txtWlimFrequente->setToolTip(QStringLiteral("Limite dell'ampiezza delle fessure, combinazioni frequenti"));
    txtWlimQuasiPermanente->setToolTip(
        QStringLiteral("Limite dell'ampiezza delle fessure, combinazioni quasi permanenti"));
    txtCoeffN->setToolTip(QStringLiteral("Coefficiente di omogeneizzazione acciaio - calcestruzzo"));
    gs->addWidget(Etichetta(frameEsercizio, QStringLiteral("Condizioni ambientali:")), 0, 0);
    gs->addWidget(cmbAmbiente, 0, 1);
    gs->addWidget(Etichetta(frameEsercizio, QStringLiteral("W.lim. frequente = mm.")), 1, 0, Qt::AlignRight);
    gs->addWidget(txtWlimFrequente, 1, 1);
    gs->addWidget(Etichetta(frameEsercizio, QStringLiteral("W.lim. quasi permanente = mm.")), 2, 0, Qt::AlignRight);
    gs->addWidget(txtWlimQuasiPermanente, 2, 1);
    gs->addWidget(Etichetta(frameEsercizio, QStringLiteral("Coeff. di omogeneizzazione n =")), 3, 0, Qt::AlignRight);
    gs->addWidget(txtCoeffN, 3, 1);
    gs->setRowStretch(4, 1);
    // Runs before the handlers are connected, so the default settings fill the fields without
    // emitting modificato.
    CompilaEsercizio(CombinazioniSezione{});
    // A new environment brings its limits; the user may change them afterwards.
    connect(cmbAmbiente, &QComboBox::currentIndexChanged, this, [this] {
        // CompilaEsercizio sets the index under a raised counter. Returning here keeps limits
        // loaded from data from being replaced by the environment defaults.
        if (m_compilazioni != 0)
            return;
        // The counter is raised while this handler writes the limit fields and is restored when
        // the handler leaves.
        const QScopedValueRollback scrittura(m_compilazioni, m_compilazioni + 1);
        const LimitiFessure l =
            LimitiFessureAmbiente(AmbienteDaTesto(cmbAmbiente->currentText().toStdString()).value_or(Ambiente::Ordinarie));
        txtWlimFrequente->setText(FormatoSemplice(l.frequente));
        txtWlimQuasiPermanente->setText(FormatoSemplice(l.quasiPermanente));
        emit modificato();
    });
    for (QLineEdit* campo : {txtWlimFrequente, txtWlimQuasiPermanente, txtCoeffN})
        connect(campo, &QLineEdit::textEdited, this, [this] {
            // textEdited fires only on typing, not on setText; the counter check also skips any
            // edit made during a fill.
            if (m_compilazioni == 0)
                emit modificato();
        });

    // Outcome: verdict, mean steel strain, mean crack spacing.
    auto* frameEsito = Riquadro(this, QString(), QStringLiteral("FrameEsitoSLE"));
    QGridLayout* ge = Griglia(frameEsito, 8);
    // The same text that AzzeraEsito restores.
    lblSLE[0] = new EtichettaSimbolo(QStringLiteral("Verifica non eseguita"), {}, frameEsito);
    lblSLE[0]->setObjectName(QStringLiteral("lblSLE(0)"));
    lblSLE[0]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblSLE[0]->setAutoFillBackground(true);
    lblSLE[0]->setFont(FontArial(9, true));
    lblSLE[0]->setMargin(2);
    Label6 = new EtichettaSimbolo(QStringLiteral("e = 0,00"), TestoSimbolo, frameEsito);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label8 = new EtichettaSimbolo(QStringLiteral("D = 0,00"), TestoSimbolo, frameEsito);
    Label8->setObjectName(QStringLiteral("Label8"));
    // Both labels are cast to QLabel so the initializer list has one element type.
    for (QLabel* l : {static_cast<QLabel*>(Label6), static_cast<QLabel*>(Label8)}) {
        l->setFont(FontArial(9));
        l->setMinimumWidth(TwipsX(2200, this));
    }
    lblSLE[0]->setMinimumHeight(TwipsY(420, this));
    ge->setVerticalSpacing(8);
    ge->addWidget(lblSLE[0], 0, 0, 1, 3);
    ge->addWidget(Etichetta(frameEsito, QStringLiteral("Deformazione media armatura:")), 1, 0);
    ge->addWidget(Label6, 1, 1);
    ge->addWidget(Etichetta(frameEsito, QStringLiteral("Distanza media tra le fessure (mm):")), 2, 0);
    ge->addWidget(Label8, 2, 1);
    lblGovernante = EtichettaGovernante(frameEsito, QStringLiteral("lblGovernanteFessure"));
    ge->addWidget(lblGovernante, 3, 0, 1, 3);
    ge->setColumnStretch(2, 1);
    ge->setRowStretch(4, 1);

    // The formulas; a click opens the reference document.
    FrameFormule = Riquadro(this, QStringLiteral("Formule di Verifica "), QStringLiteral("FrameFormule"));
    auto* gf = Griglia(FrameFormule, 6);
    Picture12 = new DisegnoFormuleFessure(FrameFormule);
    Picture12->setObjectName(QStringLiteral("Picture12"));
    Picture12->setCursor(Qt::PointingHandCursor);
    Picture12->setMinimumSize(TwipsSize(5400, 2850, this));
    gf->addWidget(Picture12, 0, 0);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(6);
    auto* alto = new QHBoxLayout;
    alto->setSpacing(6);
    alto->addWidget(frameCoeff, 3);
    alto->addWidget(frameEsercizio, 2);
    v->addLayout(alto);
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    h->addWidget(frameEsito, 1);
    h->addWidget(FrameFormule, 1);
    v->addLayout(h, 1);

    // The tooltip shows the document's address; the event filter below turns a click into opening
    // it.
    Picture12->setToolTip(QString::fromUtf8(kIndirizzoFessurazione));
    Picture12->installEventFilter(this);
}

bool PaginaFessure::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The document opens only on a left-button release that is still inside the picture, and the
    // event is consumed. Any other event takes the default path.
    if (oggetto == Picture12 && evento->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton && Picture12->rect().contains(mouse->position().toPoint())) {
            ApriDocumento(QString::fromUtf8(kIndirizzoFessurazione));
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void PaginaFessure::Compila(const kalvora10::clsSezione& s)
{
    // Index 0 is unused, to match the field indexes. A coefficient equal to 0 is skipped, so the
    // field keeps its previous text, e.g. "0,4" for k2.
    const double coefficienti[5] = {0, s.k2(), s.k3(), s.Beta1(), s.Beta2()};
    for (int k = 1; k <= 4; ++k)
        if (coefficienti[k] != 0)
            txtSLE[k]->setText(FormatoSemplice(coefficienti[k]));
}

void PaginaFessure::CopiaInSezione(kalvora10::clsSezione& s) const
{
    // Each field is parsed with ValoreRegionale and stored; W.lim. (field 5) is not copied here.
    s.k2(ValoreRegionale(txtSLE[1]->text()));
    s.k3(ValoreRegionale(txtSLE[2]->text()));
    s.Beta1(ValoreRegionale(txtSLE[3]->text()));
    s.Beta2(ValoreRegionale(txtSLE[4]->text()));
}

// The W.lim. text exactly as typed, without parsing; Wlim gives the parsed number.
std::string PaginaFessure::LimiteFessure() const
{
    return txtSLE[5]->text().toStdString();
}

double PaginaFessure::Wlim() const
{
    return ValoreRegionale(txtSLE[5]->text());
}

void PaginaFessure::ImpostaWlim(double Wlim)
{
    txtSLE[5]->setText(FormatoSemplice(Wlim));
}

void PaginaFessure::CompilaEsercizio(const CombinazioniSezione& dati)
{
    const QScopedValueRollback scrittura(m_compilazioni, m_compilazioni + 1);
    // findText returns -1 for a text not in the list; std::max then selects the first environment.
    // The index change reaches the handler, which returns because of the counter.
    cmbAmbiente->setCurrentIndex(std::max(0, cmbAmbiente->findText(QString::fromUtf8(TestoAmbiente(dati.ambiente)))));
    txtWlimFrequente->setText(FormatoSemplice(dati.Wlim(TipoCombinazione::SLEFrequente)));
    txtWlimQuasiPermanente->setText(FormatoSemplice(dati.Wlim(TipoCombinazione::SLEQuasiPermanente)));
    txtCoeffN->setText(FormatoSemplice(dati.n));
}

void PaginaFessure::CopiaEsercizio(CombinazioniSezione& dati) const
{
    dati.ambiente = AmbienteDaTesto(cmbAmbiente->currentText().toStdString()).value_or(Ambiente::Ordinarie);
    const LimitiFessure l = LimitiFessureAmbiente(dati.ambiente);
    const double frequente = ValoreRegionale(txtWlimFrequente->text());
    const double quasiPermanente = ValoreRegionale(txtWlimQuasiPermanente->text());
    // A limit equal to the environment's default, compared exactly, is stored as nullopt, so only
    // limits that differ from the default are kept as overrides.
    dati.WlimFrequente = frequente == l.frequente ? std::nullopt : std::optional<double>(frequente);
    dati.WlimQuasiPermanente =
        quasiPermanente == l.quasiPermanente ? std::nullopt : std::optional<double>(quasiPermanente);
    dati.n = ValoreRegionale(txtCoeffN->text());
}

void PaginaFessure::ValoriEsercizio(CampiCombinazioni& campi) const
{
    auto valore = [](const QLineEdit* campo) {
        // Each entry pairs the raw text with NumeroRegionale's reading of it, for the combination
        // checks.
        return ValoreCampo{campo->text().toStdString(), NumeroRegionale(campo->text())};
    };
    campi.n = valore(txtCoeffN);
    campi.WlimFrequente = valore(txtWlimFrequente);
    campi.WlimQuasiPermanente = valore(txtWlimQuasiPermanente);
}

void PaginaFessure::SelezionaEsercizio(GuastoCombinazioni::Campo campo)
{
    using Campo = GuastoCombinazioni::Campo;
    // Any other campo value, including n, selects the coefficient field.
    SelezionaTesto(campo == Campo::WlimFrequente        ? txtWlimFrequente
                   : campo == Campo::WlimQuasiPermanente ? txtWlimQuasiPermanente
                                                         : txtCoeffN);
}

void PaginaFessure::AzzeraEsito()
{
    lblSLE[0]->setText(QStringLiteral("Verifica non eseguita"));
    Label6->setText(QStringLiteral("e = 0,00"));
    Label8->setText(QStringLiteral("D = 0,00"));
}

void PaginaFessure::MostraEsito(double Wd, bool verifica, double EPSsm, double DELTAsm)
{
    // A crack width equal to the limit verifies.
    const QString testo = QStringLiteral("Wd =") + FormatoFigura(Wd, QStringLiteral("0.000"));
    // Verifica comes from the caller. Text and colour follow it only, so a width equal to the
    // limit shows "<" and VERIFICA.
    if (!verifica) {
        lblSLE[0]->setText(testo + QStringLiteral(" mm. > W.lim.   - NON VERIFICA"));
        ColoraSfondo(lblSLE[0], ColoreGialloChiaro());
    } else {
        lblSLE[0]->setText(testo + QStringLiteral(" mm. < W.lim.   - VERIFICA"));
        ColoraSfondo(lblSLE[0], ColoreFacciaPulsante());
    }
    // The mean strain is shown with six decimals and the mean spacing with three.
    Label6->setText(QStringLiteral("e = ") + FormatoFigura(EPSsm, QStringLiteral("0.000000")));
    Label8->setText(QStringLiteral("D = ") + FormatoFigura(DELTAsm, QStringLiteral("0.000")));
}

ValoreCampo PaginaFessure::Valore(int i) const
{
    // An index outside 1 to 5 returns an empty ValoreCampo; index 0 is the outcome label, not a
    // field.
    if (i < 1 || i > 5)
        return {};
    return {txtSLE[i]->text().toStdString(), NumeroRegionale(txtSLE[i]->text())};
}

std::string PaginaFessure::Didascalia(int i) const
{
    // The label's text() for the same index range as Valore, and an empty string otherwise.
    return i >= 1 && i <= 5 ? lblSLE[i]->text().toStdString() : std::string();
}

void PaginaFessure::Seleziona(int i)
{
    if (i >= 1 && i <= 5)
        SelezionaTesto(txtSLE[i]);
}

} // namespace sondrel
