/*
 * Builds the shear-check page and keeps its outcomes in step with the stirrup fields. The page has
 * a locked Ved field, two outcome lines for the section without shear reinforcement, and a stirrup
 * panel. That panel holds three editable inputs (diameter, legs, spacing) and two locked results
 * (Vrsd, Vrcd). An edit to a stirrup field clears the with-stirrups verdict and emits modificato,
 * and Compila writes through the same path. The Mostra methods fill the outcomes, with a cyan
 * background when the check passes and yellow otherwise, and PulisciEsiti empties them. Valore and
 * Seleziona give the data checks access to fields 1 to 3 only.
 */
#include "editor/PaginaTaglio.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/Colori.hpp"
#include "editor/ElementiPagina.hpp"
#include "editor/Messaggi.hpp"
#include "editor/numeri.hpp"
#include "graphics/twips.hpp"
#include "kalvora10/kalvora10.hpp"

namespace sondrel {

namespace {

// The pattern handed to FormatoFigura for every two-decimal figure on this page.
const QString kDueDecimali = QStringLiteral("0.00");

// Compila's only writer; a field that is read-only at the time still skips the handling, since
// campoCambiato returns early for it.
void scrivi(QLineEdit* campo, const QString& testo)
{
    campo->setText(testo); // textChanged runs the change handling, as typing does
}

} // namespace

PaginaTaglio::PaginaTaglio(QWidget* parent) : QWidget(parent)
{
    // A single width, 1050 twips turned into pixels for this widget, shared by every field of the
    // page.
    const int wCampo = TwipsX(1050, this);
    // The labels α, θ and φ get a 9-point Arial face of their own, passed to FontArial with true.
    auto simbolo = [&](QWidget* genitore, const QString& testo) {
        QLabel* l = Etichetta(genitore, testo);
        l->setFont(FontArial(9, true));
        return l;
    };

    // The design shear.
    auto* frameVed = Riquadro(this, QString(), QStringLiteral("FrameVed"));
    QGridLayout* gv = Griglia(frameVed);
    // Display only: MostraVed fills it and PulisciEsiti empties it.
    Text8[2] = NuovoCampo(frameVed, QStringLiteral("Text8(2)"), StatoCampo::Disabilitato, wCampo);
    gv->addWidget(Etichetta(frameVed, QStringLiteral("Taglio di Calcolo : Ved = Tz =")), 0, 0);
    gv->addWidget(Text8[2], 0, 1);
    gv->addWidget(Etichetta(frameVed, QStringLiteral("kN")), 0, 2);
    gv->setColumnStretch(3, 1);

    // Without shear reinforcement.
    auto* frameSenza = Riquadro(this, QStringLiteral("Elementi senza armature trasversali resistenti a taglio"),
                                QStringLiteral("FrameSenzaStaffe"));
    QGridLayout* gs = Griglia(frameSenza, 8);
    gs->setVerticalSpacing(6);
    // The starting texts stay until MostraTaglioSenzaStaffe replaces them.
    Label19[1] = Esito(frameSenza, QStringLiteral("Label19(1)"), QStringLiteral("Vrd = 90,56 kN > Ved"));
    Label19[2] = Esito(frameSenza, QStringLiteral("Label19(2)"), QStringLiteral("Occorre Armatura a Taglio"));
    Label19[2]->setFont(FontArial(8.25, true));
    // A minimum height of 330 twips keeps each outcome line from collapsing when PulisciEsiti
    // empties it.
    for (int i : {1, 2})
        Label19[i]->setMinimumHeight(TwipsY(330, this));
    gs->addWidget(Label19[1], 0, 0);
    gs->addWidget(Label19[2], 1, 0);

    // With stirrups.
    auto* frameCon = Riquadro(this, QStringLiteral("Elementi con armature trasversali resistenti a taglio"),
                              QStringLiteral("FrameConStaffe"));
    QGridLayout* gc = Griglia(frameCon, 8);
    gc->setVerticalSpacing(6);
    Text8[0] = NuovoCampo(frameCon, QStringLiteral("Text8(0)"), StatoCampo::Disabilitato, wCampo);
    // α and θ are fixed at 90° and 45° in disabled fields, and no method in this file writes them
    // again.
    Text8[0]->setText(QStringLiteral("90"));
    Text8[1] = NuovoCampo(frameCon, QStringLiteral("Text8(1)"), StatoCampo::Disabilitato, wCampo);
    Text8[1]->setText(QStringLiteral("45"));
    // Fields 1 to 3 are the editable stirrup inputs and 4 to 5 are the disabled results; Text9[0]
    // stays null so each index matches its field name.
    for (int i = 1; i <= 5; ++i)
        Text9[i] = NuovoCampo(frameCon, QStringLiteral("Text9(%1)").arg(i),
                              i <= 3 ? StatoCampo::Modificabile : StatoCampo::Disabilitato, wCampo);

    // r is the current grid row, and the r++ on the last widget of a row moves to the next one.
    // For example, the angles use rows 0 and 1, the diameter row 2, and the labels of rows 3 to 6
    // span columns 0 and 1.
    int r = 0;
    gc->addWidget(Etichetta(frameCon, QStringLiteral("angolo inclinazione staffe: ")), r, 0);
    gc->addWidget(simbolo(frameCon, QStringLiteral("α =")), r, 1, Qt::AlignRight);
    gc->addWidget(Text8[0], r, 2);
    gc->addWidget(Etichetta(frameCon, QStringLiteral("°")), r++, 3);
    gc->addWidget(Etichetta(frameCon, QStringLiteral("angolo inclinazione bielle cls.: ")), r, 0);
    gc->addWidget(simbolo(frameCon, QStringLiteral("θ =")), r, 1, Qt::AlignRight);
    gc->addWidget(Text8[1], r, 2);
    gc->addWidget(Etichetta(frameCon, QStringLiteral("°")), r++, 3);
    gc->addWidget(Etichetta(frameCon, QStringLiteral("Diametro staffe        mm. ")), r, 0);
    gc->addWidget(simbolo(frameCon, QStringLiteral("φ =")), r, 1, Qt::AlignRight);
    gc->addWidget(Text9[1], r++, 2);
    gc->addWidget(Etichetta(frameCon, QStringLiteral("Numero Braccia     n =")), r, 0, 1, 2);
    gc->addWidget(Text9[2], r++, 2);
    gc->addWidget(Etichetta(frameCon, QStringLiteral("Passo Staffe      s = mm.")), r, 0, 1, 2);
    gc->addWidget(Text9[3], r++, 2);
    gc->addWidget(Etichetta(frameCon, QStringLiteral("Resistenza armatura a taglio  Vrsd = kN")), r, 0, 1, 2);
    gc->addWidget(Text9[4], r++, 2);
    gc->addWidget(Etichetta(frameCon, QStringLiteral("Resistenza a taglio bielle cls. Vrcd = kN")), r, 0, 1, 2);
    gc->addWidget(Text9[5], r++, 2);
    Label19[3] = Esito(frameCon, QStringLiteral("Label19(3)"), QStringLiteral("Vrd=min(Vrsd,Vrcd)= 100 KN < Ved = 120kN "));
    Label19[4] = Esito(frameCon, QStringLiteral("Label19(4)"), QStringLiteral("VERIFICA"));
    Label19[4]->setFont(FontArial(8.25, true));
    Label19[4]->setAlignment(Qt::AlignCenter);
    for (int i : {3, 4})
        Label19[i]->setMinimumHeight(TwipsY(330, this));
    // A 6-pixel gap separates the result fields from the two verdict lines, which span five
    // columns.
    gc->addItem(new QSpacerItem(1, 6), r++, 0);
    gc->addWidget(Label19[3], r++, 0, 1, 5);
    gc->addWidget(Label19[4], r++, 0, 1, 5);
    // Column 4 absorbs extra width and the row after the last absorbs extra height, so the fields
    // keep their size and stay at the top.
    gc->setColumnStretch(4, 1);
    gc->setRowStretch(r, 1);

    // Left: the design shear and the check without stirrups; right: the check with stirrups.
    auto* sinistra = new QVBoxLayout;
    sinistra->setSpacing(8);
    sinistra->addWidget(frameVed);
    sinistra->addWidget(frameSenza);
    // The governing-combination label sits under the no-stirrups check and is filled by
    // MostraGovernante.
    lblGovernante = EtichettaGovernante(this, QStringLiteral("lblGovernanteTaglio"));
    sinistra->addWidget(lblGovernante);
    sinistra->addStretch(1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(frameCon);
    destra->addStretch(1);

    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(8, 8, 8, 8);
    h->setSpacing(8);
    // Equal stretch factors split the page into two halves of the same width.
    h->addLayout(sinistra, 1);
    h->addLayout(destra, 1);

    // All five fields are connected, and i is captured by value; campoCambiato skips any that are
    // read-only.
    for (int i = 1; i <= 5; ++i)
        connect(Text9[i], &QLineEdit::textChanged, this, [this, i] { campoCambiato(i); });
}

// A user edit of a stirrup value makes the with-stirrups verdict stale. Only Label19[3] and
// Label19[4] are cleared, while the Vrsd and Vrcd fields keep their text.
void PaginaTaglio::campoCambiato(int i)
{
    if (Text9[i]->isReadOnly())
        return; // the shear check writes Vrsd and Vrcd while they are locked
    PulisciVerdetto();
    emit modificato();
}

PaginaTaglio::Staffe PaginaTaglio::LeggiStaffe() const
{
    // The values come in struct order: diameter, legs, spacing.
    return {ValoreRegionale(Text9[1]->text()), ValoreRegionale(Text9[2]->text()), ValoreRegionale(Text9[3]->text())};
}

void PaginaTaglio::Compila(const kalvora10::clsSezione* sezione)
{
    // Emptying first means a zero stored value leaves the field empty instead of keeping the
    // previous section's text. For example, fStaffe 8, 0 legs and spacing 200 fill fields 1 and 3
    // and leave field 2 empty.
    for (int i = 1; i <= 3; ++i)
        scrivi(Text9[i], QString());
    if (sezione == nullptr)
        return;
    if (sezione->fStaffe() != 0)
        scrivi(Text9[1], FormatoSemplice(sezione->fStaffe()));
    if (sezione->nBracciaStaffe() != 0)
        scrivi(Text9[2], QString::number(sezione->nBracciaStaffe()));
    if (sezione->passoStaffe() != 0)
        scrivi(Text9[3], FormatoSemplice(sezione->passoStaffe()));
}

void PaginaTaglio::ScriviStaffe(double fStaffe, double passo)
{
    // The legs field is not touched by a design run.
    ScriviBloccato(Text9[1], FormatoSemplice(fStaffe));
    ScriviBloccato(Text9[3], FormatoSemplice(passo));
}

void PaginaTaglio::MostraVed(double Ved)
{
    // Text8 has no textChanged connection, so this write sets nothing else off.
    Text8[2]->setText(FormatoSemplice(Ved));
}

void PaginaTaglio::MostraTaglioSenzaStaffe(double Vrd, double Ved)
{
    // A tie such as Vrd equal to Ved takes the passing branch, although its text shows ">". For
    // example, Vrd 85 and Ved 120 take the else branch, showing "Occorre Armatura a Taglio" on
    // yellow.
    if (Vrd >= Ved) {
        Label19[1]->setText(QStringLiteral("Vrd =") + FormatoFigura(Vrd, kDueDecimali) +
                            QStringLiteral("kN > Ved=") + FormatoFigura(Ved, kDueDecimali) +
                            QStringLiteral("kN"));
        Label19[2]->setText(QStringLiteral("Armatura a Taglio minima"));
        ColoraSfondo(Label19[2], ColoreCianoChiaro());
    } else {
        // Both branches show the resistance and the shear with two decimals.
        Label19[1]->setText(QStringLiteral("Vrd =") + FormatoFigura(Vrd, kDueDecimali) + QStringLiteral("kN < Ved=") +
                            FormatoFigura(Ved, kDueDecimali) + QStringLiteral("kN"));
        Label19[2]->setText(QStringLiteral("Occorre Armatura a Taglio"));
        ColoraSfondo(Label19[2], ColoreGialloChiaro());
    }
}

void PaginaTaglio::MostraTaglio(double Vrsd, double Vrcd, double Vrd, double Ved, bool verifica)
{
    // The fields are written before the labels, so any change handling they trigger cannot erase
    // the verdict set below. The pass or fail result follows the caller's flag, not a comparison
    // made here.
    ScriviBloccato(Text9[4], FormatoFigura(Vrsd, kDueDecimali));
    ScriviBloccato(Text9[5], FormatoFigura(Vrcd, kDueDecimali));
    const QString testa = QStringLiteral("Vrd = min(Vrcd,Vrsd) = ") + FormatoFigura(Vrd, kDueDecimali);
    const QString coda = FormatoFigura(Ved, kDueDecimali) + QStringLiteral("kN");
    if (verifica) {
        Label19[3]->setText(testa + QStringLiteral("kN > Ved=") + coda);
        Label19[4]->setText(QStringLiteral("VERIFICA"));
        ColoraSfondo(Label19[4], ColoreCianoChiaro());
    } else {
        Label19[3]->setText(testa + QStringLiteral("kN < Ved=") + coda);
        Label19[4]->setText(QStringLiteral("NON VERIFICA"));
        ColoraSfondo(Label19[4], ColoreGialloChiaro());
    }
}

void PaginaTaglio::PulisciVerdetto()
{
    // Only the text goes; the background colour stays until PulisciEsiti or the next MostraTaglio.
    Label19[3]->clear();
    Label19[4]->clear();
}

void PaginaTaglio::PulisciEsiti()
{
    // The three stirrup inputs (Text9[1] to Text9[3]) are left untouched; labels 1 to 4 lose both
    // their text and their colour.
    Text8[2]->clear();
    for (int i : {4, 5})
        ScriviBloccato(Text9[i], QString());
    for (int i = 1; i <= 4; ++i) {
        Label19[i]->clear();
        SfondoNeutro(Label19[i]);
    }
}

ValoreCampo PaginaTaglio::Valore(int i) const
{
    // An index outside 1 to 3 gives a default ValoreCampo; otherwise the result pairs the raw text
    // with its NumeroRegionale reading.
    if (i < 1 || i > 3)
        return {};
    return {Text9[i]->text().toStdString(), NumeroRegionale(Text9[i]->text())};
}

void PaginaTaglio::Seleziona(int i)
{
    // Out-of-range indices are ignored.
    if (i >= 1 && i <= 3)
        SelezionaTesto(Text9[i]);
}

} // namespace sondrel
