/*
 * Builds the "Duttilità / Arm. Minima" page and writes the outcomes computed elsewhere into it.
 * The constructor lays out three ratio rows, four code-check rows (each a value label beside a
 * verdict label) and two rule panels, one for beams and one for columns. In the panels, Label14
 * holds captions and values side by side. The constructor also records the values' first texts so
 * that PulisciEsiti can put them back. The Mostra methods only set texts and colours, from plain
 * numbers or from a clsSezione. The two panel options share one exclusive button group. A user
 * click emits pannelloScelto; ScegliPannello only changes the check.
 */
#include "editor/PaginaDuttilita.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/Colori.hpp"
#include "editor/ElementiPagina.hpp"
#include "editor/FiltroTasti.hpp"
#include "editor/Simboli.hpp"
#include "editor/numeri.hpp"
#include "graphics/twips.hpp"
#include "kalvora10/aritmetica.hpp"
#include "kalvora10/kalvora10.hpp"

namespace sondrel {

namespace {

namespace aritmetica = kalvora10::aritmetica;

// The two-decimal pattern shared by the mm and mmq figures and by two of the code-check values.
const QString kDueDecimali = QStringLiteral("0.00");

// Passes the area through aritmetica::Finito first, then formats it with two decimals and appends
// the unit, e.g. a value of 1234.5 becomes the pattern "0.00" applied to it plus " mmq".
QString mmq(double valore)
{
    return FormatoFigura(aritmetica::Finito(valore), kDueDecimali) + QStringLiteral(" mmq");
}

// Same route as mmq, with the length unit " mm"; used for the stirrup spacing rules.
QString mm(double valore)
{
    return FormatoFigura(aritmetica::Finito(valore), kDueDecimali) + QStringLiteral(" mm");
}

// Verdict text of a code check and its colour.
void mostraRequisito(QLabel* valore, const QString& testoValore, QLabel* verdetto, const Requisito& r)
{
    // The value label gets the caller's text, and the verdict label gets the requirement's own
    // text, so the verdict wording comes entirely from the Requisito.
    valore->setText(testoValore);
    verdetto->setText(QString::fromStdString(r.testo));
    // A passing check gets the button-face colour and a failing one gets yellow; PulisciEsiti
    // later resets this with SfondoNeutro.
    ColoraSfondo(verdetto, r.verifica ? ColoreFacciaPulsante() : ColoreGiallo());
}

} // namespace

PaginaDuttilita::PaginaDuttilita(bool sezioneT, QWidget* parent) : QWidget(parent)
{
    // The gross-area symbol used in every caption that names it, e.g. the beam maximum reads "As <
    // 0,04·Ac = " in the T editor and "As < 0,04·B·H = " in the rectangular one.
    const QString Ac = sezioneT ? QStringLiteral("Ac") : QStringLiteral("B·H");

    // Ductility ratios.
    auto* frameRapporti = Riquadro(this, QString(), QStringLiteral("FrameRapporti"));
    QGridLayout* gr = Griglia(frameRapporti, 8);
    struct RigaRapporto {
        const char* simbolo;
        QString didascalia;
        EtichettaSimbolo::Trasformazione mostra;
    };
    // Entry 0 is an empty placeholder so that the indexes match Text4(1) to Text4(3); the loop
    // starts at 1. The ρmax caption is stored with a blank, and its transformation fills that
    // blank, turning "=     +3,5/fyk=" into "= ρcom +3,5/fyk=".
    const RigaRapporto rapporti[4] = {
        {"", {}, {}},
        {"ρmin", QStringLiteral("= 1,4/fyk     ="), {}},
        {"ρcom", sezioneT ? QStringLiteral("=A's/Ac=") : QStringLiteral("=A's/BH="), {}},
        {"ρmax", QStringLiteral("=     +3,5/fyk="),
         [](const QString& s) {
             QString r = s;
             return r.replace(QStringLiteral("=     +"), QStringLiteral("= ρcom +"));
         }},
    };
    for (int i = 1; i <= 3; ++i) {
        auto* s = Etichetta(frameRapporti, QString::fromUtf8(rapporti[i].simbolo));
        s->setFont(FontArial(9, true));
        auto* d = new EtichettaSimbolo(rapporti[i].didascalia, rapporti[i].mostra, frameRapporti);
        d->setFont(FontCourier(9));
        // The ratio fields are created disabled and 1500 twips wide; MostraRapporti fills them
        // with six-decimal figures.
        Text4[i] = NuovoCampo(frameRapporti, QStringLiteral("Text4(%1)").arg(i), StatoCampo::Disabilitato,
                              TwipsX(1500, this));
        Text4[i]->setFont(FontCourier(9));
        gr->addWidget(s, i - 1, 0);
        gr->addWidget(d, i - 1, 1);
        gr->addWidget(Text4[i], i - 1, 2);
    }
    // The empty fourth column takes the spare width, so symbol, caption and field keep their
    // natural sizes.
    gr->setColumnStretch(3, 1);

    // The four code checks: value and verdict.
    auto* frameVerifiche = Riquadro(this, QString(), QStringLiteral("FrameVerificheNorma"));
    QGridLayout* gv = Griglia(frameVerifiche, 8);
    struct RigaVerifica {
        QString didascalia;
        QLabel** valore;
        const char* nomeValore;
        const char* testoValore;
        QLabel** verdetto;
        const char* nomeVerdetto;
        const char* testoVerdetto;
    };
    // Each row carries the addresses of its two label members, so the loop below assigns the
    // member pointers themselves. The value and verdict texts here are placeholders until
    // MostraRequisiti runs.
    const RigaVerifica verifiche[4] = {
        {QStringLiteral("Percentuale Armatura Tesa . . . .  . . . . . . . . .     = As/%1 ").arg(Ac), &Label21, "Label21",
         "= 0,000000", &Label22, "Label22", "VERIFICA"},
        {QStringLiteral("Armatura Tesa . . . . . . . . . . . . . . . . . . . . . . .     As "), &Label25, "Label25",
         "= 000,00 mmq", &Label24, "Label24", "VERIFICA"},
        {QStringLiteral("Area Staffe al metro . . . . . . . . . . . . . . . . . . .    Ast "), &Label28, "Label28",
         "= 000,00 mmq/m", &Label27, "Label27", "VERIFICA"},
        {QStringLiteral("Passo Staffe . . . . . . . . . . . . . . . . . . . . . . . . .      s "), &Label29, "Label29",
         "= 000 mm", &Label31, "Label31", "NON VERIFICA"},
    };
    for (int i = 0; i < 4; ++i) {
        const RigaVerifica& r = verifiche[i];
        // Column 0 holds the dotted caption, column 1 the value at a minimum of 1500 twips, and
        // column 2 the verdict, which takes the spare width.
        gv->addWidget(Etichetta(frameVerifiche, r.didascalia), i, 0);
        *r.valore = Etichetta(frameVerifiche, QString::fromUtf8(r.testoValore));
        (*r.valore)->setObjectName(QString::fromUtf8(r.nomeValore));
        (*r.valore)->setFont(FontArial(8.25, true));
        (*r.valore)->setMinimumWidth(TwipsX(1500, this));
        *r.verdetto = Esito(frameVerifiche, QString::fromUtf8(r.nomeVerdetto), QString::fromUtf8(r.testoVerdetto));
        // One size below the captions: the longest advice ("NON VERIFICA - AUMENTARE ARMATURA
        // STAFFE / DIMINUIRE PASSO") fits whole in the width the captions and values leave.
        (*r.verdetto)->setFont(FontArial(7.5, true));
        gv->addWidget(*r.valore, i, 1);
        gv->addWidget(*r.verdetto, i, 2);
    }
    gv->setColumnStretch(2, 1);

    // Rule panels: beams and columns. Captions at even places, values at odd ones (the column
    // spacing rules 17 and 18 are whole texts).
    auto valore = [&](QWidget* genitore, int i, const QString& testo) {
        Label14[i] = Etichetta(genitore, testo);
        Label14[i]->setObjectName(QStringLiteral("Label14(%1)").arg(i));
        Label14[i]->setFont(FontArial(8.25, true));
        {
            QPalette pal = Label14[i]->palette();
            pal.setColor(QPalette::WindowText, kBluScuroPagina);
            Label14[i]->setPalette(pal);
        }
        return Label14[i];
    };
    auto didascalia = [&](QWidget* genitore, int i, const QString& testo) {
        Label14[i] = Etichetta(genitore, testo);
        Label14[i]->setObjectName(QStringLiteral("Label14(%1)").arg(i));
        return Label14[i];
    };

    FrameTravi = Riquadro(this, QString(), QStringLiteral("FrameTravi"));
    QGridLayout* gt = Griglia(FrameTravi, 8);
    gt->setVerticalSpacing(7);
    Option1 = new QRadioButton(QStringLiteral("Armatura Minima Travi c.a."), FrameTravi);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setFont(FontArial(8.25, true));
    gt->addWidget(Option1, 0, 0, 1, 2);
    gt->addWidget(didascalia(FrameTravi, 0, QStringLiteral("As >= 0,26·fctm·bt·d/fyk =")), 1, 0);
    gt->addWidget(valore(FrameTravi, 1, QStringLiteral("000,00 mmq")), 1, 1);
    gt->addWidget(didascalia(FrameTravi, 2, QStringLiteral("As >= 0,0013·bt·d =")), 2, 0);
    gt->addWidget(valore(FrameTravi, 3, QStringLiteral("000,00 mmq")), 2, 1);
    gt->addWidget(didascalia(FrameTravi, 4, QStringLiteral("As < 0,04·%1 = ").arg(Ac)), 3, 0);
    gt->addWidget(valore(FrameTravi, 5, QStringLiteral("000,00 mmq")), 3, 1);
    gt->addWidget(didascalia(FrameTravi, 6, QStringLiteral("Ast >= 1,5·bt =")), 4, 0);
    gt->addWidget(valore(FrameTravi, 7, QStringLiteral("000,00 mmq/m")), 4, 1);
    gt->addWidget(didascalia(FrameTravi, 8, QStringLiteral("Staffe: almeno 3 al metro")), 5, 0, 1, 2);
    gt->addWidget(didascalia(FrameTravi, 9, QStringLiteral("Passo staffe < 0,8·d =")), 6, 0);
    gt->addWidget(valore(FrameTravi, 10, QStringLiteral("000,00 mm")), 6, 1);
    gt->setColumnStretch(1, 1);
    gt->setRowStretch(7, 1);

    FramePilastri = Riquadro(this, QString(), QStringLiteral("FramePilastri"));
    QGridLayout* gp = Griglia(FramePilastri, 8);
    gp->setVerticalSpacing(7);
    Option2 = new QRadioButton(QStringLiteral("Armatura Minima Pilastri c.a."), FramePilastri);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setFont(FontArial(8.25, true));
    gp->addWidget(Option2, 0, 0, 1, 2);
    gp->addWidget(didascalia(FramePilastri, 11, QStringLiteral("As >= 0,10·Ned/fyd =")), 1, 0);
    gp->addWidget(valore(FramePilastri, 12, QStringLiteral("000,00 mmq")), 1, 1);
    gp->addWidget(didascalia(FramePilastri, 13, QStringLiteral("As >= 0,003·%1 = ").arg(Ac)), 2, 0);
    gp->addWidget(valore(FramePilastri, 14, QStringLiteral("000,00 mmq")), 2, 1);
    gp->addWidget(didascalia(FramePilastri, 15, QStringLiteral("As < 0,04·%1 = ").arg(Ac)), 3, 0);
    gp->addWidget(valore(FramePilastri, 16, QStringLiteral("000,00 mmq")), 3, 1);
    gp->addWidget(valore(FramePilastri, 17, QStringLiteral("Passo staffe < 12 Fmin = 000,00 mm")), 4, 0, 1, 2);
    gp->addWidget(valore(FramePilastri, 18, QStringLiteral("Passo staffe > Fmax/4 = 000,00 mm")), 5, 0, 1, 2);
    gp->setColumnStretch(1, 1);
    gp->setRowStretch(6, 1);

    // These ten indexes are the ones created through the value lambda. PulisciEsiti restores the
    // same list from here, so the two lists must stay the same when a rule is added.
    for (int i : {1, 3, 5, 7, 10, 12, 14, 16, 17, 18})
        m_valoriVuoti[i] = Label14[i]->text();

    // The group makes the two options exclusive, so checking one, by user or program, unchecks the
    // other. The beam option starts checked.
    m_regole = new QButtonGroup(this);
    m_regole->addButton(Option1);
    m_regole->addButton(Option2);
    Option1->setChecked(true);

    auto* pannelli = new QHBoxLayout;
    pannelli->setSpacing(6);
    pannelli->addWidget(FrameTravi, 1);
    pannelli->addWidget(FramePilastri, 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(6);
    v->addWidget(frameRapporti);
    v->addWidget(frameVerifiche);
    v->addLayout(pannelli, 1);

    // The numeric key rule is installed on the three ratio fields.
    m_tasti = new FiltroTasti(this);
    for (int i = 1; i <= 3; ++i)
        m_tasti->installa(Text4[i], FiltroTasti::Regola::Numero);
    // A user click on an option runs its panel even when the option is already the selected one.
    connect(Option1, &QRadioButton::clicked, this, [this] { emit pannelloScelto(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { emit pannelloScelto(false); });
}

void PaginaDuttilita::MostraRapporti(double percMin, double percCom, double percMax)
{
    // Ratios are shown with six decimals, the same precision as the first code-check value.
    const QString sei = QStringLiteral("0.000000");
    Text4[1]->setText(FormatoFigura(percMin, sei));
    Text4[2]->setText(FormatoFigura(percCom, sei));
    Text4[3]->setText(FormatoFigura(percMax, sei));
}

// The group unchecks the other option. The clicked signal is not emitted, so pannelloScelto does
// not fire.
void PaginaDuttilita::ScegliPannello(bool travi)
{
    (travi ? Option1 : Option2)->setChecked(true);
}

void PaginaDuttilita::AbilitaPannelli(bool trave)
{
    // Exactly one option is enabled at a time; the labels of the other panel keep whatever they
    // last showed.
    Option1->setEnabled(trave);
    Option2->setEnabled(!trave);
}

void PaginaDuttilita::MostraRegoleTravi(kalvora10::clsSezione& s)
{
    // The beam panel calls AsMinResistenza and AsMinGeometria with false and the column panel
    // calls them with true; AsMax is shared by both panels.
    Label14[1]->setText(mmq(s.AsMinResistenza(false)));
    Label14[3]->setText(mmq(s.AsMinGeometria(false)));
    Label14[5]->setText(mmq(s.AsMax()));
    // The stirrup area uses FormatoSemplice rather than the two-decimal pattern, so its digits
    // follow that formatter.
    Label14[7]->setText(FormatoSemplice(s.AstaffeMin()) + QStringLiteral(" mmq/m"));
}

void PaginaDuttilita::MostraRegolePilastri(kalvora10::clsSezione& s)
{
    // The minimum area from the axial force (kN → N), from the gross area, the maximum.
    Label14[12]->setText(mmq(s.AsMinResistenza(true)));
    Label14[14]->setText(mmq(s.AsMinGeometria(true)));
    Label14[16]->setText(mmq(s.AsMax()));
}

void PaginaDuttilita::MostraPassoTravi(double massimo)
{
    Label14[10]->setText(mm(massimo));
}

void PaginaDuttilita::MostraPassoMassimoPilastri(double massimo)
{
    // Label14(17) and Label14(18) are whole-sentence labels, so the caption is rewritten together
    // with the figure each time.
    Label14[17]->setText(QStringLiteral("Passo staffe < 12 Fmin = ") + mm(massimo));
}

void PaginaDuttilita::MostraPassoMinimoPilastri(double minimo)
{
    Label14[18]->setText(QStringLiteral("Passo staffe > Fmax/4 = ") + mm(minimo));
}

void PaginaDuttilita::MostraRequisiti(const RequisitiNorma& q)
{
    // Each value is prefixed with "= ". The ratio uses six decimals, the areas use two, and the
    // spacing uses the pattern "0" with no decimals, e.g. "= 150 mm".
    mostraRequisito(Label21, QStringLiteral("= ") + FormatoFigura(q.rapporto.valore, QStringLiteral("0.000000")),
                    Label22, q.rapporto);
    mostraRequisito(Label25,
                    QStringLiteral("= ") + FormatoFigura(q.armaturaTesa.valore, kDueDecimali) + QStringLiteral(" mmq"),
                    Label24, q.armaturaTesa);
    mostraRequisito(Label28,
                    QStringLiteral("= ") + FormatoFigura(q.areaStaffe.valore, kDueDecimali) +
                        QStringLiteral(" mmq/m"),
                    Label27, q.areaStaffe);
    mostraRequisito(Label29,
                    QStringLiteral("= ") + FormatoFigura(q.passoStaffe.valore, QStringLiteral("0")) +
                        QStringLiteral(" mm"),
                    Label31, q.passoStaffe);
}

void PaginaDuttilita::PulisciEsiti()
{
    // The ratio fields and the four values are emptied outright, not returned to their placeholder
    // texts.
    for (int i = 1; i <= 3; ++i)
        Text4[i]->clear();
    for (QLabel* valore : {Label21, Label25, Label28, Label29})
        valore->clear();
    // Clearing the text alone would leave the yellow or button-face background from the last
    // check, so the neutral background is restored as well.
    for (QLabel* verdetto : {Label22, Label24, Label27, Label31}) {
        verdetto->clear();
        SfondoNeutro(verdetto);
    }
    // Restores the blank figures recorded in the constructor, e.g. "000,00 mmq", rather than
    // emptying the rule values.
    for (int i : {1, 3, 5, 7, 10, 12, 14, 16, 17, 18})
        Label14[i]->setText(m_valoriVuoti[i]);
}

} // namespace sondrel
