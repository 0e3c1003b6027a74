#include "editor/PaginaRisultati.hpp"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "editor/AreaReport.hpp"
#include "editor/ElementiPagina.hpp"
#include "graphics/twips.hpp"

namespace sondrel {

PaginaRisultati::PaginaRisultati(QWidget* parent) : QWidget(parent)
{
    Option3 = new QRadioButton(QStringLiteral("Relazione Estesa"), this);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option4 = new QRadioButton(QStringLiteral("Tabella"), this);
    Option4->setObjectName(QStringLiteral("Option4"));
    m_relazione = new QButtonGroup(this);
    m_relazione->addButton(Option3);
    m_relazione->addButton(Option4);
    Option4->setChecked(true);

    auto interruttore = [&](const QString& nome, const QString& testo, bool premuto) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        b->setCheckable(true);
        b->setChecked(premuto);
        b->setAutoDefault(false);
        b->setMinimumWidth(TwipsX(1500, this));
        b->setVisible(false);
        return b;
    };
    Check1 = interruttore(QStringLiteral("Check1"), QStringLiteral("Sezione Corrente"), true);
    Check2 = interruttore(QStringLiteral("Check2"), QStringLiteral("Tutte le Sezioni"), false);

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setFont(FontCourier(8));
    // The report is the program's own writing: it can be selected and copied, not typed into.
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* scelta = new QHBoxLayout;
    scelta->setSpacing(10);
    scelta->addWidget(Option3);
    scelta->addWidget(Option4);
    scelta->addSpacing(20);
    scelta->addWidget(Check1);
    scelta->addWidget(Check2);
    scelta->addStretch(1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    v->addLayout(scelta);
    v->addWidget(RichTextBox1, 1);

    m_area = std::make_unique<AreaReport>(RichTextBox1);

    // The selections run their handlers also when the program makes them.
    connect(Option3, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            emit relazioneScelta();
    });
    connect(Option4, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            emit tabellaScelta();
    });
    connect(Check1, &QPushButton::toggled, this, &PaginaRisultati::correntePremuto);
    connect(Check2, &QPushButton::toggled, this, &PaginaRisultati::tuttePremuto);
}

PaginaRisultati::~PaginaRisultati() = default;

void PaginaRisultati::Pulisci()
{
    RichTextBox1->clear();
}

void PaginaRisultati::FuocoArea()
{
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

bool PaginaRisultati::Relazione() const
{
    return Option3->isChecked();
}

bool PaginaRisultati::Tabella() const
{
    return Option4->isChecked();
}

bool PaginaRisultati::AmbitoCorrente() const
{
    return Check1->isChecked();
}

void PaginaRisultati::MostraAmbito(bool visibile)
{
    Check1->setVisible(visibile);
    Check2->setVisible(visibile);
}

void PaginaRisultati::PremiCorrente(bool premuto)
{
    Check1->setChecked(premuto);
}

void PaginaRisultati::PremiTutte(bool premuto)
{
    Check2->setChecked(premuto);
}

} // namespace sondrel
