// Validation of the editor's fields before they are registered into the section: a fixed order
// of checks that stops at the first fault, brings the faulty field's page to the front and
// selects the field's text.

#include <QMessageBox>
#include <QScopeGuard>

#include "editor/PaginaMateriali.hpp"
#include "editor/Segnale.hpp"
#include "editor/Simboli.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"
#include "model/controlli_dati.hpp"
#include "editor/Messaggi.hpp"

namespace sondrel {

namespace {

const QString kFormato = QStringLiteral(" con Formato numerico corretto.");

bool vuoto(const QLineEdit* campo) { return campo->text().trimmed().isEmpty(); }

// The editor's fields as the checks read them; the captions are those of the page's labels.
class CampiEditor : public CampiSezione
{
public:
    explicit CampiEditor(const frmSezione& editor) : m_editor(editor) {}

    ValoreCampo Valore(CampoDati c) const override
    {
        const QLineEdit* f = m_editor.campo(c);
        if (!f)
            return {};
        return {f->text().toStdString(), NumeroRegionale(f->text())};
    }

    std::string Didascalia(CampoDati c) const override
    {
        const int i = c.indice;
        const QLabel* etichetta = nullptr;
        if (c.gruppo == GruppoCampo::Text2 && i >= 1 && i <= 13)
            etichetta = m_editor.Materiali->EtichettaCls[i];
        else if (c.gruppo == GruppoCampo::Text3 && i >= 1 && i <= 6)
            etichetta = m_editor.Materiali->EtichettaAcciaio[i];
        else if (c.gruppo == GruppoCampo::txtSLE && i >= 1 && i <= 5)
            etichetta = m_editor.lblSLE[i];
        return etichetta ? etichetta->text().toStdString() : CampiSezione::Didascalia(c);
    }

private:
    const frmSezione& m_editor;
};

} // namespace

void frmSezione::controlladati(bool& Procedi, QString& msg)
{
    Procedi = true;

    // 1. Empty fields of the three groups read "0"; the writes run the change handling. An empty
    // bar string becoming "0" does not rewrite the area beside it: an area typed without a bar
    // string is what the user gave, and stays.
    for (int i = 1; i <= ultimoText1(); ++i) {
        if (Text1[i] == nullptr || !vuoto(Text1[i]))
            continue;
        const bool stringaFerri = i == 8 || i == 10 || i == 18 || i == 20;
        m_riempimentoZero = stringaFerri;
        const auto ripristina = qScopeGuard([this] { m_riempimentoZero = false; });
        Text1[i]->setText(QStringLiteral("0"));
    }
    for (int i = 1; i <= 13; ++i)
        if (vuoto(Materiali->Text2[i]))
            Materiali->Text2[i]->setText(QStringLiteral("0"));
    for (int i = 1; i <= 6; ++i)
        if (vuoto(Materiali->Text3[i]))
            Materiali->Text3[i]->setText(QStringLiteral("0"));

    // 2. The checks of the data, in their order.
    const auto g = ControllaDati(CampiEditor(*this), m_tipo);
    m_ultimoGuasto = g;
    if (!g)
        return;
    Procedi = false;
    QLineEdit* campoGuasto = campo(g->campo);
    if (g->staffe) {
        // The validation reports a stirrup fault itself and leaves the page as it is.
        msg.clear(); // shown here already: callers show nothing for an empty message
        SegnaleAcustico();
        QMessageBox::critical(this, QString::fromUtf8(kTitoloControlloStaffe), QString::fromStdString(g->messaggio));
        SelezionaTesto(campoGuasto);
        return;
    }
    msg = QString::fromStdString(g->messaggio);
    evidenzia(PaginaCampo(g->campo), campoGuasto);
}

QLineEdit* frmSezione::campo(CampoDati c) const
{
    const int i = c.indice;
    switch (c.gruppo) {
    case GruppoCampo::Text1: return i >= 1 && i <= ultimoText1() ? Text1[i] : nullptr;
    case GruppoCampo::Text2: return i >= 1 && i <= 13 ? Materiali->Text2[i] : nullptr;
    case GruppoCampo::Text3: return i >= 1 && i <= 6 ? Materiali->Text3[i] : nullptr;
    case GruppoCampo::Text9: return i >= 1 && i <= 3 ? Text9[i] : nullptr;
    case GruppoCampo::txtSLE: return i >= 1 && i <= 5 ? txtSLE[i] : nullptr;
    }
    return nullptr;
}

} // namespace sondrel
