/*
 * Builds the floating progress panel for a reinforcement design run. It has a header with the
 * section position and count, a disabled frame of three phase labels, a read-only log and one
 * button. The panel starts hidden. A run calls Avviato to reset the button and the log, Scrivi and
 * Fase to report, Mostra to bring the panel forward, and Concluso to relabel the button "Chiudi".
 * Whatever its label, the button emits sospendi, and Esc clicks it through Esc().
 */
#include "editor/PannelloProgetto.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "editor/ElementiPagina.hpp"
#include "editor/Simboli.hpp"
#include "graphics/twips.hpp"

namespace sondrel {

namespace {

// The face of the log: Arial 8, plain.
QTextCharFormat formatoLog()
{
    // A fresh format on each call. Scrivi passes it to every insertion, so no line takes on the
    // face of the text before the caret.
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(8);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    return f;
}

} // namespace

PannelloProgetto::PannelloProgetto(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PannelloProgetto"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    // Sets the object name and returns the label, so creation and naming fit on one line.
    auto nome = [](QLabel* l, const char* n) {
        l->setObjectName(QString::fromUtf8(n));
        return l;
    };
    Label45 = nome(Etichetta(this, QStringLiteral("Dimensionamento Armature Sezione N.")), "Label45");
    Label42 = nome(Etichetta(this, QString()), "Label42");
    Label43 = nome(Etichetta(this, QStringLiteral("/")), "Label43");
    Label44 = nome(Etichetta(this, QString()), "Label44");
    Label45->setFont(FontArial(8.25, true));

    FrameFasi = new QFrame(this);
    FrameFasi->setObjectName(QStringLiteral("FrameFasi"));
    FrameFasi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FrameFasi->setEnabled(false);
    Label5 = nome(Etichetta(FrameFasi, QStringLiteral("Verifica Dominio di Rottura N,M")), "Label5");
    Label7 = nome(Etichetta(FrameFasi, QStringLiteral("Verifica a Taglio")), "Label7");
    Label9 = nome(Etichetta(FrameFasi, QStringLiteral("Verifica Normativa e Duttilità")), "Label9");
    auto* vf = new QVBoxLayout(FrameFasi);
    vf->setContentsMargins(4, 2, 4, 2);
    vf->setSpacing(1);
    vf->addWidget(Label5);
    vf->addWidget(Label7);
    vf->addWidget(Label9);
    // The phase labels lie in a disabled frame, so that they take no input; they read in the
    // normal text colour all the same.
    for (QLabel* fase : {Label5, Label7, Label9}) {
        // The Active colours are copied into the Disabled group for WindowText and Text.
        QPalette tavolozza = fase->palette();
        for (auto ruolo : {QPalette::WindowText, QPalette::Text})
            tavolozza.setColor(QPalette::Disabled, ruolo, tavolozza.color(QPalette::Active, ruolo));
        fase->setPalette(tavolozza);
    }

    RichTextBox2 = new QTextEdit(this);
    RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    RichTextBox2->setFont(FontArial(8));
    RichTextBox2->setReadOnly(true);

    Command2 = new QPushButton(QStringLiteral("Sospendi"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // With autoDefault off, the button does not become the default button when it takes focus.
    Command2->setAutoDefault(false);

    auto* intestazione = new QHBoxLayout;
    intestazione->setSpacing(3);
    intestazione->addWidget(Label45);
    intestazione->addWidget(Label42);
    intestazione->addWidget(Label43);
    intestazione->addWidget(Label44);
    intestazione->addStretch(1);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 4, 6, 6);
    v->setSpacing(4);
    v->addLayout(intestazione);
    v->addWidget(FrameFasi);
    // The log takes all the extra height.
    v->addWidget(RichTextBox2, 1);
    v->addWidget(Command2, 0, Qt::AlignRight);

    // Stays hidden until Mostra.
    hide();

    connect(Command2, &QPushButton::clicked, this, &PannelloProgetto::sospendi);
}

void PannelloProgetto::Posiziona(const QRect& figura)
{
    // Pixels per millimetre come from the logical DPI at 25.4 mm per inch. At 96 dpi that is about
    // 3.78 px/mm, so the offsets are 9 px up and 1 px left: an origin of (100, 50) gives (99, 41),
    // clamped at 0.
    const double pxPerMmX = logicalDpiX() / 25.4;
    const double pxPerMmY = logicalDpiY() / 25.4;
    const QPoint origine = figura.topLeft();
    const QPoint angolo(std::max(0, origine.x() - static_cast<int>(std::lround(0.265 * pxPerMmX))),
                        std::max(0, origine.y() - static_cast<int>(std::lround(2.381 * pxPerMmY))));
    // From there it reaches the page's right edge, and down over the picture.
    const QWidget* pagina = parentWidget();
    const int margine = 4;
    // The width reaches the parent's right edge less a 4-pixel margin. The height is the smaller
    // of 4800 twips and the room left to the bottom, and both are at least 1.
    setGeometry(angolo.x(), angolo.y(), std::max(1, pagina->width() - angolo.x() - margine),
                std::max(1, std::min(TwipsY(4800, this), pagina->height() - angolo.y() - margine)));
    raise();
}

void PannelloProgetto::Intestazione(const QString& posizione, const QString& totale)
{
    Label42->setText(posizione);
    Label44->setText(totale);
}

void PannelloProgetto::Avviato()
{
    Command2->setText(QStringLiteral("Sospendi"));
    RichTextBox2->clear();
    RichTextBox2->setCurrentCharFormat(formatoLog());
}

void PannelloProgetto::Scrivi(const RigaLog& riga)
{
    // clearSelection only deselects the copy, so no selected text is replaced. Setting the cursor
    // back afterwards leaves the caret after the new line, ready for the next Scrivi.
    QTextCursor c = RichTextBox2->textCursor();
    c.clearSelection();
    const QTextCharFormat arial = formatoLog();
    c.insertText(QString::fromStdString(riga.testo), arial);
    if (!riga.ferri.empty()) {
        if (riga.aCapo)
            c.insertText(QStringLiteral("\n"), arial);
        c.insertText(TestoSimbolo(QString::fromStdString(riga.ferri)), arial);
    }
    c.insertText(QStringLiteral("\n"), arial);
    RichTextBox2->setTextCursor(c);
    RichTextBox2->setCurrentCharFormat(arial);
    RichTextBox2->ensureCursorVisible();
}

void PannelloProgetto::Fase(FaseProgetto fase, const std::string& testo)
{
    // Any phase other than Flessione and Taglio goes to Label9.
    QLabel* etichetta = fase == FaseProgetto::Flessione ? Label5 : fase == FaseProgetto::Taglio ? Label7 : Label9;
    etichetta->setText(QString::fromStdString(testo));
}

void PannelloProgetto::Mostra()
{
    show();
    raise();
    Command2->setFocus(Qt::OtherFocusReason);
}

void PannelloProgetto::Concluso()
{
    // Only the label changes; the button still emits sospendi.
    Command2->setText(QStringLiteral("Chiudi"));
}

void PannelloProgetto::Esc()
{
    // click() emits clicked, and through the constructor's connection that emits sospendi.
    if (isVisible() && Command2->isEnabled())
        Command2->click();
}

} // namespace sondrel
