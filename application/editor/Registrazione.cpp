// Registration of the editor's fields into its current section ("Registra Dati e Verifica", first
// half), and what the registration shows: the bending-page heading, the shear resistance without
// stirrups, the ductility ratios and the values of the two rule panels.

#include <QComboBox>
#include <cmath>
#include <limits>

#include "editor/Colori.hpp"
#include "editor/Messaggi.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"
#include "kalvora10/aritmetica.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"

namespace sondrel
{

namespace aritmetica = kalvora10::aritmetica;

namespace
{

const QString kDueDecimali = QStringLiteral("0.00");

double numero(const QLineEdit* campo)
{
    return ValoreRegionale(campo->text());
}

std::string testo(const QLineEdit* campo)
{
    return campo->text().toStdString();
}

QString mmq(double valore)
{
    return FormatoFigura(aritmetica::Finito(valore), kDueDecimali) + QStringLiteral(" mmq");
}

QString mm(double valore)
{
    return FormatoFigura(aritmetica::Finito(valore), kDueDecimali) + QStringLiteral(" mm");
}

} // namespace

kalvora10::clsSezione& frmSezione::sezione() const
{
    const auto s = m_lavoro.SezioneCorrente(m_tipo);
    if (!s)
        throw kalvora10::Errore(kalvora10::CodiceErrore::ArgomentoNonValido,
                                "Variabile oggetto non impostata: sezione corrente dell'editor");
    return *s;
}

std::int16_t frmSezione::posizioneSezione() const
{
    return m_lavoro.PosizioneCorrente(m_tipo);
}

void frmSezione::Command8_Click()
{
    bool Procedi = true;
    RegistraDati(Procedi);
    if (!Procedi)
        return;
    SSTab1->setCurrentIndex(kPaginaFlessione);
    Verifica(Procedi);
    if (Procedi)
        abilitaPannelliRegole();
}

void frmSezione::abilitaPannelliRegole()
{
    const bool trave = Text1[22]->text() == QStringLiteral("Trave");
    Option1->setEnabled(trave);
    Option2->setEnabled(!trave);
}

void frmSezione::RegistraDati(bool& Procedi)
{
    Procedi = true;
    QString msg;
    controlladati(Procedi, msg);
    if (!Procedi) {
        // After a stirrup fault the validation has shown its own box; nothing more then.
        if (!msg.isEmpty())
            MessaggioCritico(this, QStringLiteral("Controllo Dati Sezione e Materiali"), msg);
        return;
    }
    Procedi = EseguiProtetto(this, QStringLiteral("Registra Dati"), [this] {
        kalvora10::clsSezione& s = sezione();
        copiaCampiInSezione(s);
        mostraValoriRegistrati(s);
    });
}

void frmSezione::copiaCampiInSezione(kalvora10::clsSezione& s)
{
    s.Base(numero(Text1[1]));
    s.Altezza(numero(Text1[2]));
    if (auto* t = dynamic_cast<kalvora10::clsSezT*>(&s)) {
        t->BaseInf(numero(Text1[24]));
        t->SpessoreT(numero(Text1[25]));
    }
    s.stringaAs_sup(testo(Text1[8]));
    s.As_sup(numero(Text1[9]));
    s.stringaAs_inf(testo(Text1[10]));
    s.As_inf(numero(Text1[11]));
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

    // Materials: every derived value recomputed from the input fields, written through the
    // manager into this section.
    kalvora10::clsGenSondrel& gestore = m_lavoro.Gestore();
    gestore.SezioneCorrente(posizioneSezione());
    const PaginaMateriali& m = *Materiali;
    AssegnaMateriali(gestore, RicalcolaMateriali(m.Combo1->currentText().toStdString(), numero(m.Text2[1]),
                                                 numero(m.Text2[2]), numero(m.Text2[3]), numero(m.Text2[4]),
                                                 numero(m.Text2[10]), numero(m.Text2[11]),
                                                 m.Combo2->currentText().toStdString(), numero(m.Text3[1]),
                                                 numero(m.Text3[2]), numero(m.Text3[3]), numero(m.Text3[5])));

    // Crack-width coefficients; the limit W.lim stays in the editor, the stirrups are copied by
    // the shear check.
    s.k2(numero(txtSLE[1]));
    s.k3(numero(txtSLE[2]));
    s.Beta1(numero(txtSLE[3]));
    s.Beta2(numero(txtSLE[4]));
}

void frmSezione::mostraValoriRegistrati(kalvora10::clsSezione& s)
{
    // Bending page: one domain, or two for biaxial bending.
    if (s.Med_z() != 0) {
        SSTab2->setTabVisible(1, true);
        Text5_0->setText(QStringLiteral("Sforzo Normale e Flessione Deviata (Nx,My,Mz)"));
        SSTab2->setTabText(0, QStringLiteral("Dominio Nrd,Myrd"));
        SSTab2->setTabText(1, QStringLiteral("Dominio Nrd,Mzrd"));
    } else {
        SSTab2->setTabVisible(1, false);
        Text5_0->setText(QStringLiteral("Sforzo Normale e Flessione Semplice (Nx,My)"));
        SSTab2->setTabText(0, QStringLiteral("Dominio Nrd,Mrd"));
    }

    // Shear without stirrups, main plane.
    const double E = s.Ved("Z");
    Text8[2]->setText(FormatoSemplice(E));
    const double V = s.Vrd_cls("Z");
    if (V >= E) {
        Label19[1]->setText(QStringLiteral("Vrd =") + FormatoFigura(V, kDueDecimali) +
                            QStringLiteral("kN > Ved=") + FormatoFigura(E, kDueDecimali) +
                            QStringLiteral("kN"));
        Label19[2]->setText(QStringLiteral("Armatura a Taglio minima"));
        ColoraSfondo(Label19[2], ColoreCianoChiaro());
    } else {
        // Both branches show the resistance and the shear with two decimals.
        Label19[1]->setText(QStringLiteral("Vrd =") + FormatoFigura(V, kDueDecimali) + QStringLiteral("kN < Ved=") +
                            FormatoFigura(E, kDueDecimali) + QStringLiteral("kN"));
        Label19[2]->setText(QStringLiteral("Occorre Armatura a Taglio"));
        ColoraSfondo(Label19[2], ColoreGialloChiaro());
    }

    // Ductility ratios.
    const QString sei = QStringLiteral("0.000000");
    Text4[1]->setText(FormatoFigura(s.percMinAs(), sei));
    Text4[2]->setText(FormatoFigura(s.percA1s(), sei));
    Text4[3]->setText(FormatoFigura(s.percMaxAs(), sei));

    // The panel of the member kind (a selection by the program runs no panel click).
    (s.TipoSezione() == "Pilastro" ? Option2 : Option1)->setChecked(true);

    // Rule values of both panels.
    scriviRegoleTravi(s);
    Label14[10]->setText(mm(0.8 * s.H_Utile()));
    scriviRegolePilastri(s);
    const kalvora10::clsGenSondrel& gestore = m_lavoro.Gestore();
    Label14[17]->setText(QStringLiteral("Passo staffe < 12 Fmin = ") +
                         mm(12 * gestore.EstraiFmin(s.stringaAs_inf())));
    Label14[18]->setText(QStringLiteral("Passo staffe > Fmax/4 = ") +
                         mm(gestore.EstraiFmax(s.stringaAs_inf()) / 4));
}

// Beam panel: the two minimum areas, the maximum area, the minimum stirrup area per metre.
void frmSezione::scriviRegoleTravi(kalvora10::clsSezione& s)
{
    Label14[1]->setText(mmq(s.AsMinResistenza(false)));
    Label14[3]->setText(mmq(s.AsMinGeometria(false)));
    Label14[5]->setText(mmq(s.AsMax()));
    Label14[7]->setText(FormatoSemplice(s.AstaffeMin()) + QStringLiteral(" mmq/m"));
}

// Column panel: the minimum area from the axial force (kN → N), from the gross area, the maximum.
void frmSezione::scriviRegolePilastri(kalvora10::clsSezione& s)
{
    Label14[12]->setText(mmq(s.AsMinResistenza(true)));
    Label14[14]->setText(mmq(s.AsMinGeometria(true)));
    Label14[16]->setText(mmq(s.AsMax()));
}

void frmSezione::sceltaPannelloRegole(bool travi)
{
    if (DatiModificati == 1)
        return; // the panels show the values of the fields only once they are registered
    const bool riuscita = EseguiProtetto(this, QStringLiteral("Verifica Normativa"), [&] {
        kalvora10::clsSezione& s = sezione();
        s.TipoSezione(travi ? "Trave" : "Pilastro");
        if (travi) {
            scriviRegoleTravi(s);
            Label14[10]->setText(mm(s.passoStaffeMaxNorm()));
        } else {
            scriviRegolePilastri(s);
            Label14[17]->setText(QStringLiteral("Passo staffe < 12 Fmin = ") + mm(s.passoStaffeMaxNorm()));
            Label14[18]->setText(QStringLiteral("Passo staffe > Fmax/4 = ") + mm(s.passoStaffeMinNorm()));
        }
    });
    if (riuscita)
        VerificaRequisitiNorma();
}

} // namespace sondrel
