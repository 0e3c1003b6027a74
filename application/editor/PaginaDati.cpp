/*
 * Builds the section data page, whose fields live in the array Text1 by index: dimensions 1, 2
 * and, on a T page, 24 and 25; locked properties 3–7; bar strings 8, 10, 18 and 20, each followed
 * by its area; cover 12; actions 13–17; kind 22; description 23. Each field's textChanged runs
 * campoCambiato, so program writes through scrivi act like typing: a bar string refreshes its
 * area, a dimension recomputes the properties, and modificato is emitted. Compila fills the fields
 * from a section and CopiaInSezione writes them back. RiempiVuoti zeroes empty fields under the
 * flag m_riempimentoZero, and the design run writes bar groups through the methods at the end.
 */
#include "editor/PaginaDati.hpp"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <charconv>

#include "editor/ElementiPagina.hpp"
#include "editor/FiltroTasti.hpp"
#include "editor/Messaggi.hpp"
#include "editor/Simboli.hpp"
#include "editor/geometria.hpp"
#include "editor/numeri.hpp"
#include "graphics/Disegni.hpp"
#include "graphics/twips.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/stato_lavoro.hpp"

namespace sondrel {

namespace {

// The bar-string fields of the group Text1; the area of each string goes into the next field.
constexpr bool campoStringaFerri(int i) noexcept { return i == 8 || i == 10 || i == 18 || i == 20; }

// A single-precision result as the engineer reads it: the shortest decimal text of the single
// (259255.1, not the 259255.09375 of its binary value), then as a double for the picture format.
double comeSingola(double valore)
{
    // If from_chars fails, d keeps the value as given.
    const float f = static_cast<float>(valore);
    char testo[64];
    const auto fine = std::to_chars(testo, testo + sizeof testo, f);
    double d = valore;
    std::from_chars(testo, fine.ptr, d);
    return d;
}

// Writes a program value into a field; the change handling runs as for typing.
void scrivi(QLineEdit* campo, const QString& testo)
{
    // A field not created, such as 24 or 25 on a rectangular page, is skipped.
    if (campo != nullptr)
        campo->setText(testo); // textChanged runs the change handling, as typing does
}

// Whitespace alone counts as empty.
bool vuoto(const QLineEdit* campo) { return campo->text().trimmed().isEmpty(); }

double numero(const QLineEdit* campo) { return ValoreRegionale(campo->text()); }

std::string testo(const QLineEdit* campo) { return campo->text().toStdString(); }

// The leading number of a field's text under the regional convention ("12,5 mm" reads 12,5);
// 0 when the text does not start with a number.
double numeroIniziale(const QString& testo)
{
    const QString t = testo.trimmed();
    // Longest prefix first, one character shorter each step, so the whole number is taken: for
    // "12,5 mm" the prefix "12,5" is reached before "1" is ever tried.
    for (qsizetype n = t.size(); n > 0; --n)
        if (const auto v = NumeroRegionale(t.left(n)))
            return *v;
    return 0;
}

} // namespace

PaginaDati::PaginaDati(StatoLavoro& lavoro, bool sezioneT, QWidget* parent)
    : QWidget(parent), m_lavoro(lavoro), m_sezioneT(sezioneT)
{
    const int wNumero = TwipsX(975, this);
    const int wProprieta = TwipsX(1350, this);
    const int wStringa = TwipsX(1500, this);
    const int wArea = TwipsX(810, this);

    // Creates field i, stores it in Text1[i] and returns it, so each field's index is fixed by the
    // call that creates it.
    auto campo1 = [&](int i, StatoCampo stato, int larghezza, QWidget* genitore) {
        Text1[i] = NuovoCampo(genitore, QStringLiteral("Text1(%1)").arg(i), stato, larghezza);
        return Text1[i];
    };
    // Bar-string fields use the CampoFerri widget instead, always editable, with a tooltip showing
    // an example string.
    auto campoFerri = [&](int i, QWidget* genitore, const QString& suggerimento) {
        Text1[i] = CampoTesto(new CampoFerri(genitore), QStringLiteral("Text1(%1)").arg(i), StatoCampo::Modificabile,
                              wStringa);
        Text1[i]->setToolTip(suggerimento);
        return Text1[i];
    };

    // Dimensions and geometric properties.
    auto* frameGeometria = Riquadro(this, QString(), QStringLiteral("FrameGeometria"));
    QGridLayout* gg = Griglia(frameGeometria);
    int riga = 0;
    gg->addWidget(Etichetta(frameGeometria, QStringLiteral("B (mm) =")), riga, 0);
    gg->addWidget(campo1(1, StatoCampo::Modificabile, wNumero, frameGeometria), riga++, 1);
    gg->addWidget(Etichetta(frameGeometria, QStringLiteral("H (mm) =")), riga, 0);
    gg->addWidget(campo1(2, StatoCampo::Modificabile, wNumero, frameGeometria), riga++, 1);
    // Fields 24 and 25 are created only on a T page.
    if (m_sezioneT) {
        gg->addWidget(Etichetta(frameGeometria, QStringLiteral("b (mm) =")), riga, 0);
        gg->addWidget(campo1(24, StatoCampo::Modificabile, wNumero, frameGeometria), riga++, 1);
        gg->addWidget(Etichetta(frameGeometria, QStringLiteral("t (mm) =")), riga, 0);
        gg->addWidget(campo1(25, StatoCampo::Modificabile, wNumero, frameGeometria), riga++, 1);
    }
    const QString didascalieProprieta[5] = {QStringLiteral("A (mm²) ="), QStringLiteral("Iy       ="),
                                            QStringLiteral("Wy     ="), QStringLiteral("Iz       ="),
                                            QStringLiteral("Wz     =")};
    // Property k sits in row k, in columns 3–4 beside the dimensions: A is field 3, Iy 4, Wy 5, Iz
    // 6 and Wz 7, all locked.
    for (int k = 0; k < 5; ++k) {
        gg->addWidget(Etichetta(frameGeometria, didascalieProprieta[k]), k, 3);
        gg->addWidget(campo1(3 + k, StatoCampo::Bloccato, wProprieta, frameGeometria), k, 4);
    }
    // Column 2 is an empty spacer between dimensions and properties that takes the spare width.
    gg->setColumnMinimumWidth(2, TwipsX(150, this));
    gg->setColumnStretch(2, 1);
    // Row 5 takes the spare height, keeping the cover row 6 at the bottom of the frame.
    gg->setRowStretch(5, 1);
    auto* rigaCopriferro = new QHBoxLayout;
    rigaCopriferro->setSpacing(6);
    rigaCopriferro->addWidget(Etichetta(frameGeometria, QStringLiteral("Copriferro d'=d'' (mm.) =")));
    rigaCopriferro->addWidget(campo1(12, StatoCampo::Modificabile, wNumero, frameGeometria));
    rigaCopriferro->addStretch(1);
    gg->addLayout(rigaCopriferro, 6, 0, 1, 5);

    // Bars of the main plane.
    auto* frameArmature = Riquadro(this, QStringLiteral("Armature"), QStringLiteral("FrameArmature"));
    QGridLayout* ga = Griglia(frameArmature);
    ga->addWidget(Etichetta(frameArmature, QStringLiteral("N° e Diametro")), 0, 1, Qt::AlignHCenter);
    ga->addWidget(Etichetta(frameArmature, QStringLiteral("A(mmq)")), 0, 2, Qt::AlignHCenter);
    ga->addWidget(Etichetta(frameArmature, QStringLiteral("A's =")), 1, 0);
    ga->addWidget(campoFerri(8, frameArmature, QStringLiteral("ARMATURA SUPERIORE:  Stringa A's  (Es. 4 f14)")), 1, 1);
    ga->addWidget(campo1(9, StatoCampo::Modificabile, wArea, frameArmature), 1, 2);
    ga->addWidget(Etichetta(frameArmature, QStringLiteral("As =")), 2, 0);
    ga->addWidget(campoFerri(10, frameArmature, QStringLiteral("ARMATURA INFERIORE:  Stringa As  (Es. 3 f14)")), 2, 1);
    ga->addWidget(campo1(11, StatoCampo::Modificabile, wArea, frameArmature), 2, 2);
    ga->setColumnStretch(3, 1);

    // Kind and description.
    auto* frameTipo = Riquadro(this, QString(), QStringLiteral("FrameTipo"));
    QGridLayout* gt = Griglia(frameTipo);
    gt->addWidget(Etichetta(frameTipo, QStringLiteral("Tipo Sezione:")), 0, 0);
    campo1(22, StatoCampo::Modificabile, wNumero + TwipsX(300, this), frameTipo)
        ->setToolTip(QStringLiteral("Tipo Sezione: 'Trave' o 'Pilastro'"));
    gt->addWidget(Text1[22], 0, 1, Qt::AlignLeft);
    gt->addWidget(Etichetta(frameTipo, QStringLiteral("Descriz.:")), 1, 0);
    campo1(23, StatoCampo::Modificabile, TwipsX(3600, this), frameTipo)
        ->setToolTip(QStringLiteral("Descrizione Sezione Es. Trave1 Piano 1, Pilastro1 - Testa, etc."));
    gt->addWidget(Text1[23], 1, 1, Qt::AlignLeft);
    gt->setColumnStretch(2, 1);

    // Actions of the main plane.
    auto* frameSoll = Riquadro(this, QStringLiteral("Sollecitazioni"), QStringLiteral("FrameSollecitazioni"));
    QGridLayout* gs = Griglia(frameSoll);
    gs->addWidget(Etichetta(frameSoll, QStringLiteral("Sforzo Assiale Nx (kN)")), 0, 0);
    gs->addWidget(campo1(13, StatoCampo::Modificabile, wNumero, frameSoll), 0, 1);
    gs->addWidget(Etichetta(frameSoll, QStringLiteral("Momento My   (kN·m)")), 1, 0);
    gs->addWidget(campo1(14, StatoCampo::Modificabile, wNumero, frameSoll), 1, 1);
    gs->addWidget(Etichetta(frameSoll, QStringLiteral("Taglio Tz . . . . . . (kN)")), 2, 0);
    gs->addWidget(campo1(15, StatoCampo::Modificabile, wNumero, frameSoll), 2, 1);
    gs->setColumnStretch(2, 1);

    // Actions and bars of the secondary plane (biaxial bending).
    auto* framePianoY = Riquadro(this, QStringLiteral("Sollecitazioni piano y (eventuale Flessione Deviata)"),
                                 QStringLiteral("FramePianoY"));
    QGridLayout* gy = Griglia(framePianoY);
    gy->addWidget(Etichetta(framePianoY, QStringLiteral("Momento Mz   (kN·m)")), 0, 0, 1, 2);
    gy->addWidget(campo1(16, StatoCampo::Modificabile, wNumero, framePianoY), 0, 2, Qt::AlignRight);
    gy->addWidget(Etichetta(framePianoY, QStringLiteral("Taglio Ty . . . . . .  (kN)")), 1, 0, 1, 2);
    gy->addWidget(campo1(17, StatoCampo::Modificabile, wNumero, framePianoY), 1, 2, Qt::AlignRight);
    gy->addWidget(Etichetta(framePianoY, QStringLiteral("N° e Diametro")), 2, 1, Qt::AlignHCenter);
    gy->addWidget(Etichetta(framePianoY, QStringLiteral("A(mmq)")), 2, 2, Qt::AlignHCenter);
    gy->addWidget(Etichetta(framePianoY, QStringLiteral("A's =")), 3, 0);
    gy->addWidget(campoFerri(18, framePianoY, QStringLiteral("ARMATURA LATO SX:  Stringa A's  (Es. 4 f14)")), 3, 1);
    gy->addWidget(campo1(19, StatoCampo::Modificabile, wArea, framePianoY), 3, 2, Qt::AlignRight);
    gy->addWidget(Etichetta(framePianoY, QStringLiteral("As =")), 4, 0);
    gy->addWidget(campoFerri(20, framePianoY, QStringLiteral("ARMATURA LATO DX:  Stringa As  (Es. 3 f14)")), 4, 1);
    gy->addWidget(campo1(21, StatoCampo::Modificabile, wArea, framePianoY), 4, 2, Qt::AlignRight);
    gy->setColumnStretch(3, 1);

    // The section with its dimension names.
    PictureSezione = new DisegnoSezione(m_sezioneT, this);
    PictureSezione->setObjectName(QStringLiteral("PictureSezione"));
    PictureSezione->setMinimumSize(TwipsSize(2700, 2700, this));

    // Material laws.
    auto* frameLeggi = Riquadro(this, QStringLiteral("Modelli Costitutivi Materiali"), QStringLiteral("FrameLeggi"));
    QGridLayout* gl = Griglia(frameLeggi, 4);
    PictureLeggeCls = new DisegnoLeggeCls(frameLeggi);
    PictureLeggeCls->setObjectName(QStringLiteral("PictureLeggeCls"));
    PictureLeggeAcciaio = new DisegnoLeggeAcciaio(frameLeggi);
    PictureLeggeAcciaio->setObjectName(QStringLiteral("PictureLeggeAcciaio"));
    for (QWidget* w : {static_cast<QWidget*>(PictureLeggeCls), static_cast<QWidget*>(PictureLeggeAcciaio)}) {
        w->setMinimumSize(TwipsSize(2400, 1500, this));
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    auto* didascaliaLeggi =
        Etichetta(frameLeggi, QStringLiteral("CLS.: Parabola Rettangolo    Acciaio:  Elastico perfettamente Plastico"));
    didascaliaLeggi->setObjectName(QStringLiteral("lblLeggi"));
    didascaliaLeggi->setAlignment(Qt::AlignCenter);
    didascaliaLeggi->setFont(FontArial(8, true));
    gl->addWidget(PictureLeggeCls, 0, 0);
    gl->addWidget(PictureLeggeAcciaio, 0, 1);
    gl->addWidget(didascaliaLeggi, 1, 0, 1, 2);

    // Left column: dimensions, bars, kind; right: the section picture and the actions above the
    // material laws.
    auto* sinistra = new QVBoxLayout;
    sinistra->setSpacing(4);
    sinistra->addWidget(frameGeometria);
    sinistra->addWidget(frameArmature);
    sinistra->addWidget(frameTipo);
    sinistra->addStretch(1);

    auto* azioni = new QVBoxLayout;
    azioni->setSpacing(4);
    azioni->addWidget(frameSoll);
    azioni->addWidget(framePianoY);
    azioni->addStretch(1);

    auto* alto = new QHBoxLayout;
    alto->setSpacing(4);
    // Room above the picture for the design-run panel, which starts 2.381 mm higher and covers
    // the picture and the actions beside it while the design runs.
    auto* colonnaFigura = new QVBoxLayout;
    colonnaFigura->setContentsMargins(0, TwipsY(180, this), 0, 0);
    colonnaFigura->addWidget(PictureSezione, 1);
    alto->addLayout(colonnaFigura, 1);
    alto->addLayout(azioni);

    auto* destra = new QVBoxLayout;
    destra->setSpacing(4);
    destra->addLayout(alto);
    destra->addWidget(frameLeggi, 1);

    // The left column keeps its natural width; the right side takes all the spare width.
    auto* p = new QHBoxLayout(this);
    p->setContentsMargins(4, 4, 4, 4);
    p->setSpacing(4);
    p->addLayout(sinistra);
    p->addLayout(destra, 1);

    m_tasti = new FiltroTasti(this);
    // Every field present gets a key rule: bar strings their own, kind and description free text,
    // and every other field numbers.
    for (int i = 1; i <= ultimoText1(); ++i) {
        if (Text1[i] == nullptr)
            continue;
        // i is captured by value, so each field reports its own index.
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { campoCambiato(i); });
        FiltroTasti::Regola regola = FiltroTasti::Regola::Numero;
        if (campoStringaFerri(i))
            regola = FiltroTasti::Regola::StringaFerri;
        else if (i == 22 || i == 23)
            regola = FiltroTasti::Regola::Testo;
        m_tasti->installa(Text1[i], regola);
    }
    // Enter in any filtered field goes through invio.
    connect(m_tasti, &FiltroTasti::invio, this, &PaginaDati::invio);
    // The picture's moves and resizes are watched so figuraSpostata can tell listeners to follow
    // Figura().
    PictureSezione->installEventFilter(this);
}

bool PaginaDati::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == PictureSezione && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize))
        emit figuraSpostata();
    // The event is not consumed; the picture still handles it.
    return QWidget::eventFilter(oggetto, evento);
}

QRect PaginaDati::Figura() const
{
    // Relative to this page, the picture's parent.
    return PictureSezione->geometry();
}

// ---- Filling from the section --------------------------------------------------------------------

void PaginaDati::Compila(const kalvora10::clsSezione* sezione)
{
    // Every field is cleared first, and each clear runs campoCambiato as typing does; a null
    // section leaves the page empty.
    for (int i = 1; i <= ultimoText1(); ++i)
        scrivi(Text1[i], QString());
    if (sezione == nullptr)
        return;
    const kalvora10::clsSezione& s = *sezione;

    // A number equal to 0 and an empty text are not written: their field stays empty.
    auto numero = [this](int i, double valore, const char* figura) {
        // Zero writes nothing, so a section with Mz = 0 leaves field 16 empty; the figure "0"
        // gives whole numbers, "0.00" two decimals, and a null figure the plain format.
        if (valore != 0)
            scrivi(Text1[i], figura ? FormatoFigura(valore, QString::fromUtf8(figura)) : FormatoSemplice(valore));
    };
    auto testo = [this](int i, const std::string& valore) {
        if (!valore.empty())
            scrivi(Text1[i], QString::fromStdString(valore));
    };

    numero(1, s.Base(), "0");
    numero(2, s.Altezza(), "0");
    if (m_sezioneT) {
        // The two T measures are read only when the section really is a clsSezT.
        if (const auto* t = dynamic_cast<const kalvora10::clsSezT*>(&s)) {
            numero(24, t->BaseInf(), "0");
            numero(25, t->SpessoreT(), "0");
        }
    }
    // Each string is written before its area: the string's write makes campoCambiato put the
    // extracted area into the next field, and a stored area other than 0 then overwrites it.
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
}

// ---- Geometric properties ------------------------------------------------------------------------

void PaginaDati::CalcolaAreaSez()
{
    // Results are cleared first, so an unreadable dimension leaves no stale properties behind.
    for (int i = 3; i <= 7; ++i)
        scrivi(Text1[i], QString());
    const QString figura = QStringLiteral("##0.00");

    if (!m_sezioneT) {
        // Both dimensions must be typed; a rectangle gets all five properties.
        if (Text1[1]->text().trimmed().isEmpty() || Text1[2]->text().trimmed().isEmpty())
            return;
        const auto B = DimensioneCampo(Text1[1]->text());
        const auto H = DimensioneCampo(Text1[2]->text());
        if (!B || !H)
            return;
        const auto p = ProprietaSezRett(*B, *H);
        if (!p)
            return; // beyond the range of the numbers: the properties stay empty
        // Only the area passes through comeSingola; the inertias and moduli keep full double
        // precision.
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
    // When AreaSezT yields no value the area field stays empty.
    if (const auto A = AreaSezT(*B, *H, *b, *t))
        scrivi(Text1[3], FormatoFigura(comeSingola(*A), figura));
}

// ---- Change handling and keys --------------------------------------------------------------------

void PaginaDati::campoCambiato(int i)
{
    QLineEdit* campo = Text1[i];
    // isReadOnly covers the locked property fields 3–7, so writing results into them never runs
    // this handler's work or emits modificato.
    if (campo == nullptr || campo->isReadOnly())
        return; // a locked field shows a result or is being written by the program
    // The "0" that the validation writes into an empty bar string leaves the area beside it as
    // the user typed it (an area given without a bar string).
    if (campoStringaFerri(i) && !m_riempimentoZero)
        scrivi(Text1[i + 1], FormatoSemplice(m_lavoro.Gestore().EstraiAs(campo->text().toStdString())));
    // Only B, H and, on a T page, fields 24 and 25 affect the properties.
    if (i == 1 || i == 2 || (m_sezioneT && (i == 24 || i == 25)))
        CalcolaAreaSez();
    emit modificato();
}

void PaginaDati::invio(QLineEdit* campo)
{
    int i = 0;
    // A linear search for the field's index; a field not in Text1 leaves i at 0 and is ignored.
    for (int k = 1; k <= ultimoText1(); ++k)
        if (Text1[k] == campo)
            i = k;
    if (i == 0)
        return;
    // Enter on the description emits invioDescrizione instead of moving to another field.
    if (i == 23) {
        emit invioDescrizione();
        return;
    }
    // ProssimoCampoText1 gives 0 when there is no next field, and focus then stays where it is.
    if (const int prossimo = ProssimoCampoText1(m_sezioneT, i))
        SelezionaTesto(Text1[prossimo]);
}

// ---- Registration and validation -----------------------------------------------------------------

void PaginaDati::CopiaInSezione(kalvora10::clsSezione& s) const
{
    // Every number field is read through ValoreRegionale, with its decimal comma.
    s.Base(numero(Text1[1]));
    s.Altezza(numero(Text1[2]));
    // The T measures are copied only into a clsSezT.
    if (auto* t = dynamic_cast<kalvora10::clsSezT*>(&s)) {
        t->BaseInf(numero(Text1[24]));
        t->SpessoreT(numero(Text1[25]));
    }
    s.stringaAs_sup(testo(Text1[8]));
    s.As_sup(numero(Text1[9]));
    s.stringaAs_inf(testo(Text1[10]));
    s.As_inf(numero(Text1[11]));
    // One cover field sets both faces.
    s.Copriferro_Sup(numero(Text1[12]));
    s.Copriferro_Inf(numero(Text1[12]));
    s.Ned_x(numero(Text1[13]));
    s.Med_y(numero(Text1[14]));
    s.Taglio_z(numero(Text1[15]));
    s.Med_z(numero(Text1[16]));
    s.Taglio_y(numero(Text1[17]));
    s.stringaAs_supY(testo(Text1[18]));
    s.As_supY(numero(Text1[19]));
    s.stringaAs_infY(testo(Text1[20]));
    s.As_infY(numero(Text1[21]));
    s.TipoSezione(testo(Text1[22]));
    s.DescrSezione(testo(Text1[23]));
}

void PaginaDati::RiempiVuoti()
{
    for (int i = 1; i <= ultimoText1(); ++i) {
        if (Text1[i] == nullptr || !vuoto(Text1[i]))
            continue;
        // True only while a bar-string field is zeroed, which tells campoCambiato to leave its
        // area alone: an empty string beside an area of 300 gets "0" and the 300 stays.
        m_riempimentoZero = campoStringaFerri(i);
        // Reset after each field, since setText runs the change handling before returning.
        const auto ripristina = qScopeGuard([this] { m_riempimentoZero = false; });
        Text1[i]->setText(QStringLiteral("0"));
    }
}

QString PaginaDati::TipoSezione() const
{
    // The raw text, untrimmed.
    return Text1[22]->text();
}

ValoreCampo PaginaDati::Valore(int i) const
{
    // An index out of range, or a field not created, gives an empty ValoreCampo.
    if (i < 1 || i > ultimoText1() || Text1[i] == nullptr)
        return {};
    // Both the text and its optional parsed number, so a caller can tell text that is not a number
    // from a number.
    return {Text1[i]->text().toStdString(), NumeroRegionale(Text1[i]->text())};
}

void PaginaDati::Seleziona(int i)
{
    // Out-of-range indexes are ignored.
    if (i >= 1 && i <= ultimoText1())
        SelezionaTesto(Text1[i]);
}

// ---- The design run ------------------------------------------------------------------------------

double PaginaDati::MomentoMz() const
{
    // Only the leading number counts, so trailing text is tolerated; no number reads 0.
    return numeroIniziale(Text1[16]->text());
}

double PaginaDati::AreaGruppo(GruppoFerri gruppo) const
{
    // gruppo is the index of a bar-string field and gruppo + 1 that of its area, the same pairs
    // campoStringaFerri marks.
    return numeroIniziale(Text1[gruppo + 1]->text());
}

void PaginaDati::scriviGruppo(GruppoFerri gruppo, const QString& stringa, const QString& area)
{
    // The string and its area are always written together.
    ScriviBloccato(Text1[gruppo], stringa);
    ScriviBloccato(Text1[gruppo + 1], area);
}

void PaginaDati::ScriviGruppoFerri(GruppoFerri gruppo, double As, const std::string& stringa)
{
    // The area is shown in the plain number format beside the given string.
    scriviGruppo(gruppo, QString::fromStdString(stringa), FormatoSemplice(As));
}

void PaginaDati::ScriviSegnaposto(GruppoFerri gruppo)
{
    // A placeholder pair: "-" as the string and 0.01 as the area.
    scriviGruppo(gruppo, QStringLiteral("-"), FormatoSemplice(0.01));
}

void PaginaDati::TogliSegnaposto(GruppoFerri gruppo)
{
    // "0" in both fields, the same text RiempiVuoti writes into an empty field.
    scriviGruppo(gruppo, QStringLiteral("0"), QStringLiteral("0"));
}

} // namespace sondrel
