// Validation of the editor's fields before they are registered into the section: a fixed order
// of checks that stops at the first fault, brings the faulty field's page to the front and
// selects the field's text.

#include <QMessageBox>
#include <QScopeGuard>
#include <vector>

#include "editor/PaginaMateriali.hpp"
#include "editor/Segnale.hpp"
#include "editor/Simboli.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"
#include "shell/ModSondrel.hpp"

namespace sondrel {

namespace {

const QString kFormato = QStringLiteral(" con Formato numerico corretto.");

bool vuoto(const QLineEdit* campo) { return campo->text().trimmed().isEmpty(); }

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

    auto guasto = [&](QLineEdit* campo, int pagina, const QString& testo) {
        Procedi = false;
        msg = testo;
        evidenzia(pagina, campo);
    };
    auto numero = [](const QLineEdit* campo) { return NumeroRegionale(campo->text()); };

    // 2. Page 0, in the order of the checks. Each comparison follows the numeric check of the
    // fields it reads.
    struct Dimensione {
        int i;
        const char* nome;
    };
    std::vector<Dimensione> dimensioni = {{1, "Base Sezione"}, {2, "Altezza Sezione"}};
    if (SezioneT()) {
        dimensioni.push_back({24, "Base Inferiore Sezione"});
        dimensioni.push_back({25, "Spessore Ala Sezione"});
    }
    for (const Dimensione& d : dimensioni) {
        QLineEdit* campo = Text1[d.i];
        const QString nome = QString::fromUtf8(d.nome);
        const auto v = numero(campo);
        if (!v)
            return guasto(campo, kPaginaDati, QStringLiteral("Inserire ") + nome + kFormato);
        if (*v <= 0)
            return guasto(campo, kPaginaDati, QStringLiteral("Inserire ") + nome + QStringLiteral(" > 0."));
    }
    const double B = *numero(Text1[1]);
    const double H = *numero(Text1[2]);

    auto areaArmatura = [&](int i, const QString& nome) {
        const auto v = numero(Text1[i]);
        if (!v) {
            guasto(Text1[i], kPaginaDati, QStringLiteral("Inserire ") + nome + kFormato);
            return false;
        }
        if (*v < 0) {
            guasto(Text1[i], kPaginaDati, QStringLiteral("Inserire ") + nome + QStringLiteral(" >= 0."));
            return false;
        }
        return true;
    };
    if (!areaArmatura(9, QStringLiteral("Area Armatura superiore")))
        return;
    if (!areaArmatura(11, QStringLiteral("Area Armatura inferiore")))
        return;

    const auto copriferro = numero(Text1[12]);
    if (!copriferro)
        return guasto(Text1[12], kPaginaDati, QStringLiteral("Inserire Copriferro") + kFormato);
    if (*copriferro <= 0)
        return guasto(Text1[12], kPaginaDati, QStringLiteral("Inserire Copriferro > 0."));
    if (*copriferro >= B)
        return guasto(Text1[12], kPaginaDati,
                      QStringLiteral("La Base della Sezione deve essere Maggiore del Copriferro."));
    if (*copriferro >= H)
        return guasto(
            Text1[12], kPaginaDati,
            QStringLiteral("Credi Possibile che il Copriferro sia Maggiore dell'Altezza della Sezione????"));

    if (!numero(Text1[13]))
        return guasto(Text1[13], kPaginaDati, QStringLiteral("Inserire Sforzo Assiale Nx") + kFormato);
    const auto My = numero(Text1[14]);
    if (!My)
        return guasto(Text1[14], kPaginaDati, QStringLiteral("Inserire Momento Flettente My") + kFormato);
    // Only a positive moment demands tension bars.
    if (*My > 0 && *numero(Text1[11]) == 0)
        return guasto(Text1[11], kPaginaDati, QStringLiteral("Inserire Area Armatura inferiore."));
    if (!numero(Text1[15]))
        return guasto(Text1[15], kPaginaDati, QStringLiteral("Inserire Taglio Tz") + kFormato);
    const auto Mz = numero(Text1[16]);
    if (!Mz)
        return guasto(Text1[16], kPaginaDati, QStringLiteral("Inserire Momento Flettente Mz") + kFormato);
    // The right-side area is checked for its format only further on: a text that is not a number
    // is not 0 here, and gets its own message there.
    if (*Mz > 0) {
        const auto AsY = numero(Text1[21]);
        if (AsY && *AsY == 0)
            return guasto(Text1[21], kPaginaDati, QStringLiteral("Inserire Area Armatura inferiore (Piano y)."));
    }
    if (!numero(Text1[17]))
        return guasto(Text1[17], kPaginaDati, QStringLiteral("Inserire Taglio Ty") + kFormato);
    if (!areaArmatura(19, QStringLiteral("Area Armatura superiore (Piano y)")))
        return;
    if (!areaArmatura(21, QStringLiteral("Area Armatura inferiore (Piano y)")))
        return;

    const QString tipo = Text1[22]->text().trimmed();
    if (tipo != QStringLiteral("Trave") && tipo != QStringLiteral("Pilastro"))
        return guasto(Text1[22], kPaginaDati, QStringLiteral("Specificare Tipo Sezione: 'Trave' o 'Pilastro'"));

    // 3. Materials: the message names the row by its caption, dotted leader included.
    for (int i = 1; i <= 13; ++i)
        if (!numero(Materiali->Text2[i]))
            return guasto(Materiali->Text2[i], kPaginaMateriali,
                          QStringLiteral("Inserire ") + Materiali->EtichettaCls[i]->text() + kFormato);
    for (int i = 1; i <= 6; ++i)
        if (!numero(Materiali->Text3[i]))
            return guasto(Materiali->Text3[i], kPaginaMateriali,
                          QStringLiteral("Inserire ") + Materiali->EtichettaAcciaio[i]->text() + kFormato);

    // 4. Stirrups: the validation reports the fault itself and leaves the page as it is.
    const char* staffe[4] = {nullptr, "Inserire Diametro Staffe con formato numerico corretto",
                             "Inserire N°Braccia Staffe con formato numerico corretto",
                             "Inserire Passo Staffe con formato numerico corretto"};
    for (int i = 1; i <= 3; ++i)
        if (!numero(Text9[i])) {
            Procedi = false;
            msg.clear(); // shown here already: callers show nothing for an empty message
            SegnaleAcustico();
            QMessageBox::critical(this, QStringLiteral("Controllo Dati"), QString::fromUtf8(staffe[i]));
            ModSondrel::SelezionaTesto(Text9[i]);
            return;
        }

    // 5. Crack width: every coefficient and the limit must be numbers greater than 0.
    for (int k = 1; k <= 5; ++k) {
        const auto v = numero(txtSLE[k]);
        if (!v || *v <= 0) {
            const QString coda = !v ? QStringLiteral("con Formato numerico corretto.") : QStringLiteral("maggiore di Zero.");
            return guasto(txtSLE[k], kPaginaFessure,
                          QStringLiteral("Inserire ") + lblSLE[k]->text() + QChar(u'\n') + coda);
        }
    }
}

} // namespace sondrel
