/*
 * Builders that create or restyle the page widgets so that every page shares the same faces,
 * colours, alignment and spacing. CampoTesto does the work for fields: NuovoCampo only wraps it
 * around a new QLineEdit. It sets the name, right alignment, palette, read-only, focus and enabled
 * flags and a fixed width by state. Esito and EtichettaGovernante build on Etichetta.
 * ScriviBloccato and MostraGovernante change widgets that already exist.
 */
#include "editor/ElementiPagina.hpp"

#include <QPalette>

namespace sondrel {

namespace {

const QColor kFondoBloccato(224, 224, 224);
const QColor kTestoBloccato(64, 64, 64);

} // namespace

QFont FontArial(double punti, bool grassetto, bool corsivo)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

QFont FontCourier(double punti)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(punti);
    return f;
}

QLineEdit* CampoTesto(QLineEdit* campo, const QString& nome, StatoCampo stato, int larghezza)
{
    campo->setObjectName(nome);
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A field the caller already set to Courier New keeps that face; every other field gets Arial
    // 8.25 bold.
    if (campo->font().family() != QStringLiteral("Courier New"))
        campo->setFont(FontArial(8.25, true));
    QPalette pal = campo->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive})
        pal.setColor(gruppo, QPalette::Text, kBluPagina);
    // A Disabilitato field is disabled by setEnabled below, so Qt draws it from the Disabled
    // group: dark blue text on the locked grey.
    pal.setColor(QPalette::Disabled, QPalette::Text, kBluScuroPagina);
    pal.setColor(QPalette::Disabled, QPalette::Base, kFondoBloccato);
    // A Bloccato field stays enabled and so never draws from the Disabled group; its grey must be
    // set in the Active and Inactive groups too.
    if (stato == StatoCampo::Bloccato) {
        for (auto gruppo : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(gruppo, QPalette::Base, kFondoBloccato);
            pal.setColor(gruppo, QPalette::Text, kTestoBloccato);
        }
        campo->setReadOnly(true);
        // Tab passes it by; a click still reaches it, to select and copy the value.
        campo->setFocusPolicy(Qt::ClickFocus);
    }
    campo->setPalette(pal);
    campo->setEnabled(stato != StatoCampo::Disabilitato);
    campo->setFixedWidth(larghezza);
    return campo;
}

QLineEdit* NuovoCampo(QWidget* genitore, const QString& nome, StatoCampo stato, int larghezza)
{
    return CampoTesto(new QLineEdit(genitore), nome, stato, larghezza);
}

QLabel* Etichetta(QWidget* genitore, const QString& testo)
{
    auto* l = new QLabel(testo, genitore);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* Esito(QWidget* genitore, const QString& nome, const QString& testo)
{
    auto* l = Etichetta(genitore, testo);
    l->setObjectName(nome);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    l->setMargin(1);
    return l;
}

QGroupBox* Riquadro(QWidget* genitore, const QString& titolo, const QString& nome)
{
    auto* g = new QGroupBox(titolo, genitore);
    if (!nome.isEmpty())
        g->setObjectName(nome);
    return g;
}

QGridLayout* Griglia(QWidget* w, int margine)
{
    auto* g = new QGridLayout(w);
    g->setContentsMargins(margine, margine, margine, margine);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    return g;
}

void ScriviBloccato(QLineEdit* campo, const QString& testo)
{
    if (campo == nullptr)
        return;
    // The field's own read-only flag is restored after the write. A field that was already
    // Bloccato stays read-only, and an editable one becomes editable again.
    const bool bloccato = campo->isReadOnly();
    campo->setReadOnly(true);
    campo->setText(testo);
    campo->setReadOnly(bloccato);
}

QLabel* EtichettaGovernante(QWidget* genitore, const QString& nome)
{
    auto* l = Etichetta(genitore, QString());
    l->setObjectName(nome);
    l->setFont(FontArial(9, true));
    l->setTextFormat(Qt::PlainText);
    // Starts hidden and empty; only MostraGovernante with a non-empty combination shows it.
    l->hide();
    return l;
}

void MostraGovernante(QLabel* etichetta, const QString& combinazione)
{
    if (combinazione.isEmpty()) {
        etichetta->clear();
        etichetta->hide();
        return;
    }
    etichetta->setText(QStringLiteral("la combinazione più gravosa: ") + combinazione);
    etichetta->show();
}

} // namespace sondrel
