#include "editor/frmSezione.hpp"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <charconv>
#include <string>

#include "editor/AreaReport.hpp"
#include "editor/FiltroTasti.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/ProgettoEditor.hpp"
#include "editor/Simboli.hpp"
#include "editor/geometria.hpp"
#include "editor/numeri.hpp"
#include "graphics/Disegni.hpp"
#include "graphics/SuperficieDominio.hpp"
#include "graphics/twips.hpp"
#include "kalvora10/kalvora10.hpp"
#include "editor/Documenti.hpp"
#include "editor/Indirizzi.hpp"
#include "editor/Messaggi.hpp"

namespace sondrel {

namespace {

// The bar-string fields of the group Text1; the area of each string goes into the next field.
constexpr bool campoStringaFerri(int i) noexcept { return i == 8 || i == 10 || i == 18 || i == 20; }

// A single-precision result as the engineer reads it: the shortest decimal text of the single
// (259255.1, not the 259255.09375 of its binary value), then as a double for the picture format.
double comeSingola(double valore)
{
    const float f = static_cast<float>(valore);
    char testo[64];
    const auto fine = std::to_chars(testo, testo + sizeof testo, f);
    double d = valore;
    std::from_chars(testo, fine.ptr, d);
    return d;
}

} // namespace

frmSezione::frmSezione(StatoLavoro& lavoro, std::int32_t tipo, QWidget* parent)
    : QWidget(parent), m_lavoro(lavoro), m_tipo(tipo == 2 ? 2 : 1)
{
    setObjectName(SezioneT() ? QStringLiteral("frmSezT") : QStringLiteral("frmSezRett"));
    setWindowTitle(SezioneT() ? QStringLiteral("[Orsel srl] - Sezione a T")
                              : QStringLiteral("[Orsel srl] - Sezione Rettangolare"));
    if (parent == nullptr)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    setFixedSize(TwipsSize(11970, 8475, this));

    m_tasti = new FiltroTasti(this);
    costruisciIntestazione();
    costruisciPaginaDati(SSTab1->widget(kPaginaDati));
    Materiali = new PaginaMateriali(SSTab1->widget(kPaginaMateriali));
    Materiali->setObjectName(QStringLiteral("Materiali"));
    {
        auto* l = new QVBoxLayout(SSTab1->widget(kPaginaMateriali));
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Materiali);
    }
    costruisciPaginaFlessione(SSTab1->widget(kPaginaFlessione));
    costruisciPaginaTaglio(SSTab1->widget(kPaginaTaglio));
    costruisciPaginaFessure(SSTab1->widget(kPaginaFessure));
    costruisciPaginaDuttilita(SSTab1->widget(kPaginaDuttilita));
    costruisciPaginaRisultati(SSTab1->widget(kPaginaRisultati));
    costruisciPannelloProgetto(SSTab1->widget(kPaginaDati));
    m_area = std::make_unique<AreaReport>(RichTextBox1);
    collegaEventi();
    Form_Load();
    CollegaProgettoArmature(*this);
}

frmSezione::~frmSezione() = default;

void frmSezione::collegaEventi()
{
    for (int i = 1; i <= ultimoText1(); ++i) {
        if (Text1[i] == nullptr)
            continue;
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        FiltroTasti::Regola regola = FiltroTasti::Regola::Numero;
        if (campoStringaFerri(i))
            regola = FiltroTasti::Regola::StringaFerri;
        else if (i == 22 || i == 23)
            regola = FiltroTasti::Regola::Testo;
        m_tasti->installa(Text1[i], regola);
    }
    for (int i = 1; i <= 5; ++i)
        connect(Text9[i], &QLineEdit::textChanged, this, [this, i] { Text9_Change(i); });
    for (int i = 1; i <= 3; ++i)
        m_tasti->installa(Text4[i], FiltroTasti::Regola::Numero);
    m_tasti->installa(Text6, FiltroTasti::Regola::Numero);
    m_tasti->installa(Text7, FiltroTasti::Regola::Numero);
    connect(m_tasti, &FiltroTasti::invio, this, &frmSezione::invio);

    // The "Materiali" page handles its own keys and recomputations and reports its changes.
    connect(Materiali, &PaginaMateriali::modificato, this, &frmSezione::passoModificato);

    connect(Command7, &QPushButton::clicked, this, &frmSezione::Command7_Click);
    connect(Command9, &QPushButton::clicked, this, &frmSezione::Command9_Click);

    // Verification run and rule panels: a user click on an option runs its panel even when the
    // option is already the selected one.
    connect(Command8, &QPushButton::clicked, this, &frmSezione::Command8_Click);
    connect(Option1, &QRadioButton::clicked, this, [this] { sceltaPannelloRegole(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { sceltaPannelloRegole(false); });

    // Navigation.
    lblSezCorrente->QuandoScritta([this] { PosizioneCambiata(); });
    connect(Command3, &QPushButton::clicked, this, &frmSezione::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSezione::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmSezione::Command5_Click);

    // Results page: the selections run their handlers also when the program makes them.
    connect(Option3, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            Option3_Click();
    });
    connect(Option4, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            Option4_Click();
    });
    connect(Check1, &QPushButton::toggled, this, &frmSezione::Check1_Click);
    connect(Check2, &QPushButton::toggled, this, &frmSezione::Check2_Click);
    Picture12->setToolTip(QString::fromUtf8(kIndirizzoFessurazione));
    Picture12->installEventFilter(this);
    PictureSezione->installEventFilter(this);
}

// ---- Loading, activation, closing ----------------------------------------------------------------

void frmSezione::Form_Load()
{
    passoStaffeMinProgetto = 50;
    fStaffeMaxProgetto = 30;
    posizionaPannelloProgetto();
}

// The progress panel of the design run lies at the top-left corner of the section picture,
// 2.381 mm above and 0.265 mm left of its origin.
void frmSezione::posizionaPannelloProgetto()
{
    if (PannelloProgetto == nullptr || PictureSezione == nullptr)
        return;
    const double pxPerMmX = PictureSezione->logicalDpiX() / 25.4;
    const double pxPerMmY = PictureSezione->logicalDpiY() / 25.4;
    const QPoint origine = PictureSezione->pos();
    const QPoint angolo(std::max(0, origine.x() - static_cast<int>(std::lround(0.265 * pxPerMmX))),
                        std::max(0, origine.y() - static_cast<int>(std::lround(2.381 * pxPerMmY))));
    // From there it reaches the page's right edge, and down over the picture.
    const QWidget* pagina = PannelloProgetto->parentWidget();
    const int margine = 4;
    PannelloProgetto->setGeometry(angolo.x(), angolo.y(), std::max(1, pagina->width() - angolo.x() - margine),
                                  std::max(1, std::min(TwipsY(4800, this), pagina->height() - angolo.y() - margine)));
    PannelloProgetto->raise();
}

void frmSezione::AggiornaNumeroSezioni(std::int16_t n)
{
    lblSezTot->setText(QString::number(n));
}

void frmSezione::Attivazione()
{
    AggiornaNumeroSezioni(m_lavoro.NumeroSezioni());
    // The count may have changed since the position was written (sections added elsewhere).
    PosizioneCambiata();
}

QSize frmSezione::sizeHint() const
{
    return QWidget::sizeHint().expandedTo(minimumSize()).boundedTo(maximumSize());
}

bool frmSezione::event(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::WindowActivate:
        Attivazione();
        break;
    case QEvent::ParentChange:
        // Inside the main window's multi-document area the editor is activated with its frame.
        if (auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(cornice, &QMdiSubWindow::aboutToActivate, this, &frmSezione::Attivazione, Qt::UniqueConnection);
        break;
    default:
        break;
    }
    return QWidget::event(evento);
}

void frmSezione::closeEvent(QCloseEvent* evento)
{
    // Unregistered changes are dropped without a question; the sections stay in Sezioni.
    m_lavoro.Rilascia(m_tipo);
    evento->accept();
    emit chiuso(m_tipo);
}

void frmSezione::Command9_Click()
{
    if (auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cornice->close(); // the frame closes its editor first
    else
        close();
}

void frmSezione::Command7_Click() { ApriDocumento(PercorsoGuida()); }

void frmSezione::Picture12_Click() { ApriDocumento(QString::fromUtf8(kIndirizzoFessurazione)); }

bool frmSezione::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == Picture12 && evento->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton && Picture12->rect().contains(mouse->position().toPoint())) {
            Picture12_Click();
            return true;
        }
    }
    if (oggetto == PictureSezione && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize))
        posizionaPannelloProgetto();
    return QWidget::eventFilter(oggetto, evento);
}

// ---- Filling from the section --------------------------------------------------------------------

void frmSezione::scrivi(QLineEdit* campo, const QString& testo)
{
    if (campo != nullptr)
        campo->setText(testo); // textChanged runs the change handling, as typing does
}

void frmSezione::compilaTextDatiSezione()
{
    for (int i = 1; i <= ultimoText1(); ++i)
        scrivi(Text1[i], QString());

    const std::shared_ptr<kalvora10::clsSezione> sezione = m_lavoro.SezioneCorrente(m_tipo);
    if (!sezione)
        return;
    const kalvora10::clsSezione& s = *sezione;

    // A number equal to 0 and an empty text are not written: their field stays empty.
    auto numero = [this](int i, double valore, const char* figura) {
        if (valore != 0)
            scrivi(Text1[i], figura ? FormatoFigura(valore, QString::fromUtf8(figura)) : FormatoSemplice(valore));
    };
    auto testo = [this](int i, const std::string& valore) {
        if (!valore.empty())
            scrivi(Text1[i], QString::fromStdString(valore));
    };

    numero(1, s.Base(), "0");
    numero(2, s.Altezza(), "0");
    if (SezioneT()) {
        if (const auto* t = dynamic_cast<const kalvora10::clsSezT*>(&s)) {
            numero(24, t->BaseInf(), "0");
            numero(25, t->SpessoreT(), "0");
        }
    }
    testo(8, s.stringaAs_sup());
    numero(9, s.As_sup(), "0");
    testo(10, s.stringaAs_inf());
    numero(11, s.As_inf(), "0");
    numero(12, s.Copriferro_Inf(), nullptr); // one cover for both faces
    numero(13, s.Ned_x(), "0.00");
    numero(14, s.Med_y(), "0.00");
    numero(15, s.Taglio_z(), "0.00");
    numero(16, s.Med_z(), "0.00");
    numero(17, s.Taglio_y(), "0.00");
    testo(18, s.stringaAs_supY());
    numero(19, s.As_supY(), "0");
    testo(20, s.stringaAs_infY());
    numero(21, s.As_infY(), "0");
    testo(22, s.TipoSezione());
    testo(23, s.DescrSezione());

    // Crack-width coefficients: a stored 0 leaves the field as it was; W.lim is the editor's own.
    const double coefficienti[5] = {0, s.k2(), s.k3(), s.Beta1(), s.Beta2()};
    for (int k = 1; k <= 4; ++k)
        if (coefficienti[k] != 0)
            txtSLE[k]->setText(FormatoSemplice(coefficienti[k]));
}

void frmSezione::compilaTextMateriali()
{
    if (const auto sezione = m_lavoro.SezioneCorrente(m_tipo))
        Materiali->compilaTextMateriali(*sezione);
}

void frmSezione::compilaTextStaffe()
{
    for (int i = 1; i <= 3; ++i)
        scrivi(Text9[i], QString());
    const auto sezione = m_lavoro.SezioneCorrente(m_tipo);
    if (!sezione)
        return;
    if (sezione->fStaffe() != 0)
        scrivi(Text9[1], FormatoSemplice(sezione->fStaffe()));
    if (sezione->nBracciaStaffe() != 0)
        scrivi(Text9[2], QString::number(sezione->nBracciaStaffe()));
    if (sezione->passoStaffe() != 0)
        scrivi(Text9[3], FormatoSemplice(sezione->passoStaffe()));
}

// ---- Geometric properties ------------------------------------------------------------------------

void frmSezione::CalcolaAreaSez()
{
    for (int i = 3; i <= 7; ++i)
        scrivi(Text1[i], QString());
    const QString figura = QStringLiteral("##0.00");

    if (!SezioneT()) {
        if (Text1[1]->text().trimmed().isEmpty() || Text1[2]->text().trimmed().isEmpty())
            return;
        const auto B = DimensioneCampo(Text1[1]->text());
        const auto H = DimensioneCampo(Text1[2]->text());
        if (!B || !H)
            return;
        const auto p = ProprietaSezRett(*B, *H);
        if (!p)
            return; // beyond the range of the numbers: the properties stay empty
        scrivi(Text1[3], FormatoFigura(comeSingola(p->A), figura));
        scrivi(Text1[4], FormatoFigura(p->Iy, figura));
        scrivi(Text1[5], FormatoFigura(p->Wy, figura));
        scrivi(Text1[6], FormatoFigura(p->Iz, figura));
        scrivi(Text1[7], FormatoFigura(p->Wz, figura));
        return;
    }

    // T section: only the area; an empty or non-numeric dimension counts 0.
    const auto B = DimensioneCampo(Text1[1]->text());
    const auto H = DimensioneCampo(Text1[2]->text());
    const auto b = DimensioneCampo(Text1[24]->text());
    const auto t = DimensioneCampo(Text1[25]->text());
    if (!B || !H || !b || !t)
        return;
    if (const auto A = AreaSezT(*B, *H, *b, *t))
        scrivi(Text1[3], FormatoFigura(comeSingola(*A), figura));
}

// ---- Change handling -----------------------------------------------------------------------------

void frmSezione::passoModificato()
{
    DatiModificati = 1;
    Command8->setEnabled(true);
    PulisciVerifiche();
}

double frmSezione::areaStringa(const QString& stringa) const
{
    const std::string s = stringa.toStdString();
    return m_lavoro.Gestore().EstraiAs(s);
}

void frmSezione::Text1_Change(int i)
{
    QLineEdit* campo = Text1[i];
    if (campo == nullptr || campo->isReadOnly())
        return; // a locked field shows a result or is being written by the program
    // The "0" that the validation writes into an empty bar string leaves the area beside it as
    // the user typed it (an area given without a bar string).
    if (campoStringaFerri(i) && !m_riempimentoZero)
        scrivi(Text1[i + 1], FormatoSemplice(areaStringa(campo->text())));
    if (i == 1 || i == 2 || (SezioneT() && (i == 24 || i == 25)))
        CalcolaAreaSez();
    passoModificato();
}

void frmSezione::Text9_Change(int i)
{
    if (Text9[i]->isReadOnly())
        return; // the shear check writes Vrsd and Vrcd while they are locked
    Label19[3]->clear();
    Label19[4]->clear();
    passoModificato();
}

// ---- Keys ----------------------------------------------------------------------------------------

void frmSezione::invio(QLineEdit* campo)
{
    int i = 0;
    for (int k = 1; k <= ultimoText1(); ++k)
        if (Text1[k] == campo)
            i = k;
    if (i == 0)
        return; // Enter moves nothing in the other groups of this window

    if (i == 23) {
        if (SSTab1->isTabVisible(kPaginaMateriali)) {
            SSTab1->setCurrentIndex(kPaginaMateriali);
            Materiali->Combo1->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (const int prossimo = ProssimoCampoText1(SezioneT(), i))
        SelezionaTesto(Text1[prossimo]);
}

void frmSezione::evidenzia(int pagina, QLineEdit* campo)
{
    SSTab1->setCurrentIndex(pagina);
    SelezionaTesto(campo);
}

} // namespace sondrel
