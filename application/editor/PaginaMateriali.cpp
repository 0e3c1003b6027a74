/*
 * Builds the materials page: a concrete frame with a class list and 13 numeric rows, and a steel
 * frame with a class list and 6 rows, each row made of a dotted caption, a field and a formula
 * label, with drawings of the two stress-strain laws beside them. Every text change goes through
 * textChanged to campoClsCambiato or campoAcciaioCambiato, which recompute the dependent values
 * through the passo chain and write them back with scriviCls or scriviAcciaio. A write to an
 * enabled input field runs that field's handler again, while computed concrete fields are disabled
 * and their handler returns at once. compilaTextMateriali fills the page from a section,
 * AssegnaMateriali passes only the input fields on, and Valore, Didascalia and Seleziona address
 * fields by group and index for the data checks.
 */
#include "editor/PaginaMateriali.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <cmath>

#include "editor/FiltroTasti.hpp"
#include "editor/Messaggi.hpp"
#include "editor/numeri.hpp"
#include "model/formule_materiali.hpp"
#include "graphics/Disegni.hpp"
#include "kalvora10/clsSezione.hpp"
#include "model/materiali.hpp"

namespace sondrel
{

namespace
{

// Field indexes of the concrete group Text2.
enum CampoCls : int {
    kRck = 1,
    kFck = 2,
    kGammaC = 3,
    kAlfaCC = 4,
    kFcm = 5,
    kFctm = 6,
    kFctk05 = 7,
    kFctk95 = 8,
    kEc = 9,
    kEpsC2 = 10,
    kEpsCu = 11,
    kFcd = 12,
    kFctd = 13,
};

// Field indexes of the steel group Text3.
enum CampoAcciaio : int {
    kFyk = 1,
    kGammaS = 2,
    kEs = 3,
    kEpsYd = 4,
    kEpsUd = 5,
    kFyd = 6,
};

// One table row sets a field's caption, its formula label, whether it is disabled and whether its
// caption is bold.
struct Riga {
    const char* didascalia; // row caption, before its dotted leader
    const char* formula;    // label beside the field ("" for none)
    bool calcolato;         // computed: disabled and grey
    bool grassetto;         // bold caption (design values)
};

// Concrete rows 1 … 13 (index 0 is the class list).
const Riga kRigheCls[14] = {
    {"Classe di Resistenza", "", false, false},
    {"Resistenza Caratteristica Cubica", "N/mm²", false, false},
    {"Resistenza Caratteristica Cilindrica", "N/mm²", false, false},
    {"Coefficiente di sicurezza parziale per il calcestruzzo", "", false, false},
    {"Coefficiente che tiene conto degli effetti di lungo termine", "", false, false},
    {"Valore medio della resistenza a compressione cilindrica", "N/mm²   = fck+8", true, false},
    {"Valore medio della resistenza a trazione assiale del cls", "N/mm²   = 0.3·fck^2/3", true, false},
    {"Valore caratt. resistenza a trazione assiale (frattile 5%)", "N/mm²   = 0,7·fctm", true, false},
    {"Valore caratt. resistenza a trazione assiale (frattile 95%)", "N/mm²   = 1,3·fctm", true, false},
    {"Modulo di elasticità secante del calcestruzzo", "N/mm²   = 22000·[fcm/10]^0,3", true, false},
    {"Deformazione Limite comportamento Elasto-Plastico", "", false, false},
    {"Deformazione Ultima per il calcestruzzo", "", false, false},
    {"Resistenza di progetto a compressione del cls", "N/mm²   = αcc·fck/γc", true, true},
    {"Resistenza di progetto a trazione del cls", "N/mm²   = fctk,0.05/γc", true, true},
};

// Steel rows 1 … 6 (index 0 is the class list).
const Riga kRigheAcciaio[7] = {
    {"Classe dell'Acciaio", "", false, false},
    {"Resistenza a snervamento dell'Acciaio", "N/mm²", false, false},
    {"Coefficiente di sicurezza parziale per l'acciaio", "", false, false},
    {"Modulo di Elasticità secante dell'Acciaio", "N/mm²", false, false},
    {"Deformazione a snervamento dell'acciaio", "fyd / Es", true, false},
    {"Deformazione Ultima nell'Acciaio", "1%", false, false},
    {"Resistenza di progetto a trazione dell'acciaio", "N/mm²   = fyk/γs", true, true},
};

// The two captions of the fctm formula: the power law up to Rck 60, the logarithm above.
const QString kFormulaFctmPotenza = QStringLiteral("N/mm²   = 0.3·fck^2/3");
const QString kFormulaFctmLogaritmo = QStringLiteral("N/mm²   = 2,12·ln(1+ fcm/10)");

const QColor kBlu(0, 0, 255);
const QColor kTestoCalcolato(64, 64, 128);
// Computed fields are disabled, so these disabled-state colours make them grey with dark text.
const QColor kFondoCalcolato(224, 224, 224);

QFont fontCampi()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(8.25);
    return f;
}

QFont fontDidascalie(bool grassetto = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(grassetto);
    return f;
}

// A result that the arithmetic cannot give (the root of a negative strength, the logarithm of a
// non-positive number, an overflow) shows as 0, like a division by a zero factor.
template <class Formula> double sicuro(Formula formula)
{
    try {
        return formula();
    } catch (const std::exception&) {
        return 0.0;
    }
}

QString dueDecimali(double v)
{
    return FormatoFigura(v, QStringLiteral("0.00"));
}

// The caption followed by its dotted leader ". . . .", long enough to reach `larghezza` pixels.
QString conPuntini(const QString& didascalia, const QFontMetrics& fm, int larghezza)
{
    // At least one " ." is always added, even when the caption already exceeds the width; further
    // pairs are added only while the next pair still fits, so the leader ends within `larghezza`.
    QString t = didascalia + QStringLiteral(" .");
    while (fm.horizontalAdvance(t + QStringLiteral(" .")) <= larghezza)
        t += QStringLiteral(" .");
    return t;
}

// Focus and select the whole text; a field that cannot take the focus is left as it is.
void seleziona(QLineEdit* campo)
{
    // Computed fields are disabled, so moving onto one leaves the focus where it was.
    if (campo == nullptr || !campo->isEnabled())
        return;
    campo->setFocus(Qt::OtherFocusReason);
    campo->selectAll();
}

QLineEdit* nuovoCampo(QWidget* genitore, const QString& nome, bool calcolato)
{
    auto* campo = new QLineEdit(genitore);
    campo->setObjectName(nome);
    campo->setFont(fontCampi());
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette pal = campo->palette();
    pal.setColor(QPalette::Active, QPalette::Text, kBlu);
    pal.setColor(QPalette::Inactive, QPalette::Text, kBlu);
    pal.setColor(QPalette::Disabled, QPalette::Text, kTestoCalcolato);
    pal.setColor(QPalette::Disabled, QPalette::Base, kFondoCalcolato);
    campo->setPalette(pal);
    const QFontMetrics fm(campo->font());
    // Ten zero digits of the field font plus 14 pixels, the same for every field, so the combos
    // sized from field 1 line up too.
    campo->setFixedWidth(fm.horizontalAdvance(QStringLiteral("0000000000")) + 14);
    campo->setFixedHeight(fm.height() + 5);
    // A disabled field cannot be typed into, and campoClsCambiato ignores its changes.
    campo->setEnabled(!calcolato);
    return campo;
}

QLabel* nuovaEtichetta(QWidget* genitore, const QString& testo, bool grassetto = false)
{
    auto* l = new QLabel(testo, genitore);
    l->setFont(fontDidascalie(grassetto));
    return l;
}

} // namespace

PaginaMateriali::PaginaMateriali(QWidget* parent) : QWidget(parent)
{
    // Captions of both frames share one width, so that fields and leaders line up across them.
    int larghezzaDidascalie = 0;
    // Each caption is measured with " . . ." appended, so even the longest caption gets a short
    // leader.
    for (const Riga& r : kRigheCls)
        larghezzaDidascalie =
            std::max(larghezzaDidascalie,
                     QFontMetrics(fontDidascalie(r.grassetto))
                         .horizontalAdvance(QString::fromUtf8(r.didascalia) + QStringLiteral(" . . .")));
    for (const Riga& r : kRigheAcciaio)
        larghezzaDidascalie =
            std::max(larghezzaDidascalie,
                     QFontMetrics(fontDidascalie(r.grassetto))
                         .horizontalAdvance(QString::fromUtf8(r.didascalia) + QStringLiteral(" . . .")));

    // The formula column is sized from the concrete formulas and from the logarithmic fctm caption
    // that passoE can swap in, plus 8 pixels.
    int larghezzaFormule = 0;
    for (const Riga& r : kRigheCls)
        larghezzaFormule = std::max(
            larghezzaFormule, QFontMetrics(fontDidascalie()).horizontalAdvance(QString::fromUtf8(r.formula)));
    larghezzaFormule =
        std::max(larghezzaFormule, QFontMetrics(fontDidascalie()).horizontalAdvance(kFormulaFctmLogaritmo));
    larghezzaFormule += 8;

    auto didascalia = [&](QWidget* frame, const Riga& r) {
        const QFont f = fontDidascalie(r.grassetto);
        QLabel* l = nuovaEtichetta(
            frame, conPuntini(QString::fromUtf8(r.didascalia), QFontMetrics(f), larghezzaDidascalie),
            r.grassetto);
        l->setFixedWidth(larghezzaDidascalie);
        return l;
    };
    auto formula = [&](QWidget* frame, const Riga& r) {
        QLabel* l = nuovaEtichetta(frame, QString::fromUtf8(r.formula));
        l->setFixedWidth(larghezzaFormule);
        return l;
    };
    auto nuovaGriglia = [](QGroupBox* frame) {
        auto* g = new QGridLayout(frame);
        g->setContentsMargins(8, 4, 8, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(0);
        return g;
    };

    // Concrete.
    auto* frameCls = new QGroupBox(QStringLiteral("Calcestruzzo"), this);
    frameCls->setObjectName(QStringLiteral("FrameCalcestruzzo"));
    QGridLayout* gc = nuovaGriglia(frameCls);

    EtichettaCls[0] = didascalia(frameCls, kRigheCls[0]);
    Combo1 = new QComboBox(frameCls);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    for (const ClasseCalcestruzzo& c : ClassiCalcestruzzo())
        Combo1->addItem(QString::fromUtf8(c.nome));
    // No class is shown until the user picks one or posizionaCombo1 sets it.
    Combo1->setCurrentIndex(-1);
    // Shows the category of the chosen concrete class in dark red, in the formula column of row 0.
    Label30_7 = nuovaEtichetta(frameCls, QString(), true);
    Label30_7->setObjectName(QStringLiteral("Label30(7)"));
    {
        QPalette pal = Label30_7->palette();
        pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
        Label30_7->setPalette(pal);
    }
    Label30_7->setFixedWidth(larghezzaFormule);
    gc->addWidget(EtichettaCls[0], 0, 0);
    gc->addWidget(Combo1, 0, 1);
    gc->addWidget(Label30_7, 0, 2);

    // The grid row equals the field index, so kRigheCls, Text2 and the grid rows share the indexes
    // 1 … 13.
    for (int i = 1; i <= 13; ++i) {
        const Riga& r = kRigheCls[i];
        EtichettaCls[i] = didascalia(frameCls, r);
        EtichettaCls[i]->setObjectName(QStringLiteral("EtichettaCls(%1)").arg(i));
        Text2[i] = nuovoCampo(frameCls, QStringLiteral("Text2(%1)").arg(i), r.calcolato);
        QLabel* f = formula(frameCls, r);
        // Only the fctm label is kept, because passoE rewrites it when the law changes.
        if (i == kFctm) {
            EtichettaFctm = f;
            EtichettaFctm->setObjectName(QStringLiteral("EtichettaFctm"));
        }
        gc->addWidget(EtichettaCls[i], i, 0);
        gc->addWidget(Text2[i], i, 1);
        gc->addWidget(f, i, 2);
    }
    // Set after the fields exist: their fixed size is already known, so the combo matches field 1.
    Combo1->setFixedWidth(Text2[1]->width());
    Combo1->setFixedHeight(Text2[1]->height() + 2);

    DisegnoCls = new DisegnoLeggeCls(frameCls);
    DisegnoCls->setObjectName(QStringLiteral("DisegnoLeggeCls"));
    auto* didascaliaCls = nuovaEtichetta(frameCls, QStringLiteral("Modello Parabola Rettangolo"), true);
    didascaliaCls->setAlignment(Qt::AlignCenter);
    // The law drawing spans rows 0–11 of column 3 and its caption rows 12–13; column 3 takes the
    // spare width.
    gc->addWidget(DisegnoCls, 0, 3, 12, 1);
    gc->addWidget(didascaliaCls, 12, 3, 2, 1, Qt::AlignHCenter | Qt::AlignTop);
    gc->setColumnStretch(3, 1);

    // Steel.
    auto* frameAcc = new QGroupBox(QStringLiteral("Acciaio"), this);
    frameAcc->setObjectName(QStringLiteral("FrameAcciaio"));
    QGridLayout* ga = nuovaGriglia(frameAcc);

    EtichettaAcciaio[0] = didascalia(frameAcc, kRigheAcciaio[0]);
    Combo2 = new QComboBox(frameAcc);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(false);
    for (const char* c : ClassiAcciaio())
        Combo2->addItem(QString::fromUtf8(c));
    Combo2->setCurrentIndex(-1);
    ga->addWidget(EtichettaAcciaio[0], 0, 0);
    ga->addWidget(Combo2, 0, 1);
    // An empty widget the width of the formula column keeps steel column 2 as wide as the concrete
    // one, so both frames' fields line up.
    auto* vuota = new QWidget(frameAcc);
    vuota->setFixedWidth(larghezzaFormule);
    ga->addWidget(vuota, 0, 2);

    for (int i = 1; i <= 6; ++i) {
        const Riga& r = kRigheAcciaio[i];
        EtichettaAcciaio[i] = didascalia(frameAcc, r);
        EtichettaAcciaio[i]->setObjectName(QStringLiteral("EtichettaAcciaio(%1)").arg(i));
        Text3[i] = nuovoCampo(frameAcc, QStringLiteral("Text3(%1)").arg(i), r.calcolato);
        ga->addWidget(EtichettaAcciaio[i], i, 0);
        ga->addWidget(Text3[i], i, 1);
        ga->addWidget(formula(frameAcc, r), i, 2);
    }
    Combo2->setFixedWidth(Text3[1]->width());
    Combo2->setFixedHeight(Text3[1]->height() + 2);

    DisegnoAcciaio = new DisegnoLeggeAcciaio(frameAcc);
    DisegnoAcciaio->setObjectName(QStringLiteral("DisegnoLeggeAcciaio"));
    ga->addWidget(DisegnoAcciaio, 0, 3, 7, 1);
    ga->setColumnStretch(3, 1);

    auto* pagina = new QVBoxLayout(this);
    pagina->setContentsMargins(6, 4, 6, 4);
    pagina->setSpacing(4);
    pagina->addWidget(frameCls);
    pagina->addWidget(frameAcc);
    pagina->addStretch(1);

    // Change handling and keys: a typed "." becomes ",", Enter moves to the next field.
    m_tasti = new FiltroTasti(this);
    for (int i = 1; i <= 13; ++i) {
        // textChanged also fires on program writes, which is what lets scriviCls drive the chain.
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { campoClsCambiato(i); });
        m_tasti->installa(Text2[i], FiltroTasti::Regola::Numero);
    }
    for (int i = 1; i <= 6; ++i) {
        connect(Text3[i], &QLineEdit::textChanged, this, [this, i] { campoAcciaioCambiato(i); });
        m_tasti->installa(Text3[i], FiltroTasti::Regola::Numero);
    }
    connect(m_tasti, &FiltroTasti::invio, this, &PaginaMateriali::invioInCampo);
    // Every pick of the user runs its handling, the class already shown included; the fills of
    // the program run it themselves (posizionaCombo1, posizionaCombo2).
    connect(Combo1, &QComboBox::activated, this, &PaginaMateriali::classeClsScelta);
    connect(Combo2, &QComboBox::activated, this, &PaginaMateriali::classeAcciaioScelta);
    // Lets eventFilter turn Enter on either combo into a move to its first field.
    Combo1->installEventFilter(this);
    Combo2->installEventFilter(this);
}

// ---- Concrete ----------------------------------------------------------------------------------

void PaginaMateriali::classeClsScelta()
{
    const int indice = Combo1->currentIndex();
    // Index −1 (nothing chosen) or any index past the list does nothing and signals nothing.
    if (indice < 0 || indice >= static_cast<int>(ClassiCalcestruzzo().size()))
        return;
    const ClasseCalcestruzzo& classe = ClassiCalcestruzzo()[static_cast<std::size_t>(indice)];
    // Writing Rck runs its handler and the whole chain (directly when the text is unchanged), so
    // picking the class already shown still recomputes every value.
    scriviCls(kRck, FormatoSemplice(classe.Rck));
    Label30_7->setText(QString::fromUtf8(classe.categoria));
    seleziona(Text2[kRck]);
    emit modificato();
}

void PaginaMateriali::campoClsCambiato(int i)
{
    // Out-of-range indexes and disabled computed fields stop here, so the chain's own writes to
    // computed fields do not recurse.
    if (i < 1 || i > 13 || !Text2[i]->isEnabledTo(this))
        return;

    // A snapshot of all 13 fields, so each step combines the value just changed with the current
    // values of the other fields.
    ValoriCls w{};
    for (int k = 1; k <= 13; ++k)
        w[static_cast<std::size_t>(k)] = ValoreRegionale(Text2[k]->text());
    w[static_cast<std::size_t>(i)] = ValoreRegionale(Text2[i]->text());

    // Example, with the formulas stated on the steps: Rck 30 gives fck = 0.83·30 = 24.90, then fcm
    // = 24.90 + 8 = 32.90, and from these Ec, fctm, fctk, fcd and fctd.
    switch (i) {
    case kRck:
        passoA(w);
        break;
    case kFck:
        passoB(w);
        passoD(w);
        break;
    case kGammaC:
        passoD(w);
        passoG(w);
        break;
    case kAlfaCC:
        passoD(w);
        break;
    // εc2 and εcu only signal the change.
    default: // the two strains feed nothing on this page
        break;
    }
    emit modificato();
}

// fck = 0.83·Rck. Writing fck runs the handling of its own field first, then the chain goes on.
void PaginaMateriali::passoA(ValoriCls& w)
{
    w[kFck] = sicuro([&] { return formule::fck(w[kRck]); });
    // This write runs the fck handler, which rereads the fields and runs passoB and passoD itself.
    // The two calls below then repeat them, giving the same texts.
    scriviCls(kFck, dueDecimali(w[kFck]));
    passoB(w);
    passoD(w);
}

// fcm = fck + 8.
void PaginaMateriali::passoB(ValoriCls& w)
{
    w[kFcm] = sicuro([&] { return formule::fcm(w[kFck]); });
    // fcm is disabled, so the chain continues explicitly here instead of through the handler.
    scriviCls(kFcm, dueDecimali(w[kFcm]));
    passoC(w);
    passoE(w);
}

// Ec = 22000·(fcm/10)^0.3.
void PaginaMateriali::passoC(ValoriCls& w)
{
    w[kEc] = sicuro([&] { return formule::Ec(w[kFcm]); });
    scriviCls(kEc, dueDecimali(w[kEc]));
}

// fcd = αcc·fck/γc, 0 for a zero partial factor.
void PaginaMateriali::passoD(ValoriCls& w)
{
    // Rerun whenever fck, γc or αcc changes.
    w[kFcd] = sicuro([&] { return formule::fcd(w[kFck], w[kAlfaCC], w[kGammaC]); });
    scriviCls(kFcd, dueDecimali(w[kFcd]));
}

// fctm: the power law up to Rck 60 ("C50/60" included), the logarithmic law above.
void PaginaMateriali::passoE(ValoriCls& w)
{
    w[kFctm] = sicuro([&] { return formule::fctm(w[kRck], w[kFck], w[kFcm]); });
    // The formula label follows the same Rck test as the value, so the caption always names the
    // law that produced the figure.
    EtichettaFctm->setText(formule::fctmLogaritmica(w[kRck]) ? kFormulaFctmLogaritmo : kFormulaFctmPotenza);
    scriviCls(kFctm, dueDecimali(w[kFctm]));
    passoF(w);
    passoH(w);
}

// fctk,0.05 = 0.7·fctm.
void PaginaMateriali::passoF(ValoriCls& w)
{
    w[kFctk05] = sicuro([&] { return formule::fctk05(w[kFctm]); });
    scriviCls(kFctk05, dueDecimali(w[kFctk05]));
    // fctd depends on fctk,0.05, so it is refreshed after it; a γc change reaches it directly as
    // well.
    passoG(w);
}

// fctd = fctk,0.05/γc, 0 for a zero partial factor.
void PaginaMateriali::passoG(ValoriCls& w)
{
    w[kFctd] = sicuro([&] { return formule::fctd(w[kFctk05], w[kGammaC]); });
    scriviCls(kFctd, dueDecimali(w[kFctd]));
}

// fctk,0.95 = 1.3·fctm.
void PaginaMateriali::passoH(ValoriCls& w)
{
    w[kFctk95] = sicuro([&] { return formule::fctk95(w[kFctm]); });
    scriviCls(kFctk95, dueDecimali(w[kFctk95]));
}

// ---- Steel -------------------------------------------------------------------------------------

void PaginaMateriali::classeAcciaioScelta()
{
    // The steel class list is not consulted for values; only a missing choice is filtered out.
    if (Combo2->currentIndex() < 0)
        return;
    // The steel classes carry no values: the choice only moves the focus.
    seleziona(Text3[kFyk]);
    emit modificato();
}

void PaginaMateriali::campoAcciaioCambiato(int i)
{
    // Indexes outside 1 … 6 return without signalling; the two strains only signal.
    switch (i) {
    case kFyk:
    case kGammaS:
        passoS();
        break;
    case kEs:
    case kFyd:
        passoT();
        break;
    case kEpsYd:
    case kEpsUd:
        break;
    default:
        return;
    }
    emit modificato();
}

// fyd = fyk/γs from the fields, 0 for a zero partial factor; then εyd.
void PaginaMateriali::passoS()
{
    // Reads the fields directly instead of a snapshot, so each value is what the field shows at
    // this moment.
    const double fyk = ValoreRegionale(Text3[kFyk]->text());
    const double gammaS = ValoreRegionale(Text3[kGammaS]->text());
    const double fyd = sicuro([&] { return formule::fyd(fyk, gammaS); });
    // The write runs the fyd handler, which already calls passoT; the call below repeats it with
    // the same fields.
    scriviAcciaio(kFyd, dueDecimali(fyd));
    passoT();
}

// εyd = fyd/Es from the fields as shown, 0 for a zero modulus.
void PaginaMateriali::passoT()
{
    const double Es = ValoreRegionale(Text3[kEs]->text());
    const double fyd = ValoreRegionale(Text3[kFyd]->text());
    const double eps_yd = sicuro([&] { return formule::eps_yd(fyd, Es); });
    // Shown with six decimals: fyd 400 and Es 200000 give 0.002000.
    scriviAcciaio(kEpsYd, FormatoFigura(eps_yd, QStringLiteral("0.000000")));
}

// ---- Program writes ----------------------------------------------------------------------------

void PaginaMateriali::scriviCls(int i, const QString& testo)
{
    // QLineEdit signals only when the text actually changes, so an equal text runs the handler
    // directly and the chain always runs.
    if (Text2[i]->text() != testo)
        Text2[i]->setText(testo); // textChanged runs the handling
    else
        campoClsCambiato(i);
}

void PaginaMateriali::scriviAcciaio(int i, const QString& testo)
{
    if (Text3[i]->text() != testo)
        Text3[i]->setText(testo);
    else
        campoAcciaioCambiato(i);
}

void PaginaMateriali::posizionaCombo1(int indice)
{
    // setCurrentIndex does not emit activated, so the handling is called explicitly.
    Combo1->setCurrentIndex(indice);
    classeClsScelta();
}

void PaginaMateriali::posizionaCombo2(int indice)
{
    Combo2->setCurrentIndex(indice);
    classeAcciaioScelta();
}

// ---- Filling from the section ------------------------------------------------------------------

void PaginaMateriali::compilaTextMateriali(const kalvora10::clsSezione& s)
{
    // Blanking first makes every chain step below start from empty fields rather than the previous
    // section's values.
    for (int i = 1; i <= 13; ++i)
        scriviCls(i, QString());
    for (int i = 1; i <= 6; ++i)
        scriviAcciaio(i, QString());

    // Concrete class: "C25/30" unless the stored name is one of the list (exact comparison).
    posizionaCombo1(kClasseClsPredefinita);
    const auto& classi = ClassiCalcestruzzo();
    for (std::size_t k = 0; k < classi.size(); ++k)
        if (s.ClasseCls() == classi[k].nome) {
            posizionaCombo1(static_cast<int>(k));
            break;
        }

    // Stored values in field order; a stored 0 leaves the field as the steps above left it.
    enum Forma { Semplice, Due };
    // Inputs are written as plain numbers and computed values with two decimals, the same formats
    // the chain uses.
    const struct {
        double valore;
        Forma forma;
    } cls[14] = {{0, Semplice},          {s.Rck(), Semplice}, {s.fck(), Due},         {s.gammaC(), Semplice},
                 {s.alfaCC(), Semplice}, {s.fcm(), Due},      {s.fctm(), Due},        {s.fctk05(), Due},
                 {s.fctk95(), Due},      {s.Ec(), Due},       {s.eps_c2(), Semplice}, {s.eps_cu(), Semplice},
                 {s.fcd(), Due},         {s.fctd(), Due}};
    // Written in index order: writing a stored Rck reruns the chain, and the stored values that
    // follow overwrite what it computed.
    for (int i = 1; i <= 13; ++i)
        if (cls[i].valore != 0)
            scriviCls(i,
                      cls[i].forma == Semplice ? FormatoSemplice(cls[i].valore) : dueDecimali(cls[i].valore));

    // Steel class: "B450C" unless the stored name is one of the list.
    posizionaCombo2(kClasseAcciaioPredefinita);
    const auto& acciai = ClassiAcciaio();
    for (std::size_t k = 0; k < acciai.size(); ++k)
        if (s.ClasseAcciaio() == acciai[k]) {
            posizionaCombo2(static_cast<int>(k));
            break;
        }

    const QString acc[7] = {QString(),
                            FormatoSemplice(s.fyk()),
                            FormatoSemplice(s.gammaS()),
                            FormatoSemplice(s.Es()),
                            FormatoFigura(s.eps_yd(), QStringLiteral("0.0000")),
                            FormatoSemplice(s.eps_ud()),
                            dueDecimali(s.fyd())};
    // The zero test uses the stored numbers, not their texts, so a stored 0 leaves the field as
    // the earlier writes left it.
    const double valoriAcc[7] = {0, s.fyk(), s.gammaS(), s.Es(), s.eps_yd(), s.eps_ud(), s.fyd()};
    // Each write runs the steel chain. fyd, written last, reruns passoT, so εyd ends up computed
    // from Es and fyd whenever fyd is not 0.
    for (int i = 1; i <= 6; ++i)
        if (valoriAcc[i] != 0)
            scriviAcciaio(i, acc[i]);
}

// ---- Registration and validation ---------------------------------------------------------------

void PaginaMateriali::AssegnaMateriali(kalvora10::clsGenSondrel& gestore) const
{
    auto numero = [](const QLineEdit* campo) { return ValoreRegionale(campo->text()); };
    // Only the inputs go on: both class names, Rck, fck, γc, αcc, εc2, εcu, fyk, γs, Es and εud.
    // The computed fields are not passed.
    sondrel::AssegnaMateriali(gestore, RicalcolaMateriali(Combo1->currentText().toStdString(), numero(Text2[1]),
                                                          numero(Text2[2]), numero(Text2[3]), numero(Text2[4]),
                                                          numero(Text2[10]), numero(Text2[11]),
                                                          Combo2->currentText().toStdString(), numero(Text3[1]),
                                                          numero(Text3[2]), numero(Text3[3]), numero(Text3[5])));
}

void PaginaMateriali::RiempiVuoti()
{
    // Whitespace-only texts count as empty. Writing "0" runs the handlers, so computed fields may
    // be rewritten too.
    auto vuoto = [](const QLineEdit* campo) { return campo->text().trimmed().isEmpty(); };
    for (int i = 1; i <= 13; ++i)
        if (vuoto(Text2[i]))
            Text2[i]->setText(QStringLiteral("0"));
    for (int i = 1; i <= 6; ++i)
        if (vuoto(Text3[i]))
            Text3[i]->setText(QStringLiteral("0"));
}

void PaginaMateriali::FuocoClasse()
{
    Combo1->setFocus(Qt::OtherFocusReason);
}

QLineEdit* PaginaMateriali::campo(CampoDati c) const
{
    const int i = c.indice;
    // Any other group, or an index outside its range, gives nullptr.
    if (c.gruppo == GruppoCampo::Text2)
        return i >= 1 && i <= 13 ? Text2[i] : nullptr;
    if (c.gruppo == GruppoCampo::Text3)
        return i >= 1 && i <= 6 ? Text3[i] : nullptr;
    return nullptr;
}

ValoreCampo PaginaMateriali::Valore(CampoDati c) const
{
    const QLineEdit* f = campo(c);
    // An unknown field gives an empty ValoreCampo.
    if (f == nullptr)
        return {};
    return {f->text().toStdString(), NumeroRegionale(f->text())};
}

std::string PaginaMateriali::Didascalia(CampoDati c) const
{
    const int i = c.indice;
    const QLabel* etichetta = nullptr;
    if (c.gruppo == GruppoCampo::Text2 && i >= 1 && i <= 13)
        etichetta = EtichettaCls[i];
    else if (c.gruppo == GruppoCampo::Text3 && i >= 1 && i <= 6)
        etichetta = EtichettaAcciaio[i];
    // The caption is returned as shown, dotted leader included; unknown fields give an empty
    // string.
    return etichetta ? etichetta->text().toStdString() : std::string();
}

void PaginaMateriali::Seleziona(CampoDati c)
{
    SelezionaTesto(campo(c));
}

// ---- Keys --------------------------------------------------------------------------------------

void PaginaMateriali::invioInCampo(QLineEdit* campo)
{
    for (int i = 1; i <= 13; ++i)
        if (campo == Text2[i]) {
            // Enter on the last concrete field moves to the steel class list.
            if (i == 13)
                Combo2->setFocus(Qt::OtherFocusReason);
            else
                seleziona(Text2[i + 1]); // a computed field cannot take the focus: it stays
            return;
        }
    // The loop stops before 6, so Enter on the last steel field does nothing.
    for (int i = 1; i < 6; ++i)
        if (campo == Text3[i]) {
            seleziona(Text3[i + 1]);
            return;
        }
}

bool PaginaMateriali::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && (oggetto == Combo1 || oggetto == Combo2)) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            // Enter on a class list jumps to the first input of its frame and is consumed, so the
            // combo never sees it.
            seleziona(oggetto == Combo1 ? Text2[kRck] : Text3[kFyk]);
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace sondrel
