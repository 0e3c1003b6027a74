#pragma once
// The editor's controls as the tests reach them: by their field-map object names ("Text1(11)",
// "Label19(3)", "Command8" …), as a user's script would, never through the page classes' members.
// Each helper takes the editor (or a page, or any widget holding the control) and gives the one
// control of that name and type; a missing or repeated name stops the test program with its name.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtGlobal>
#include <memory>

#include "editor/EtichettaPosizione.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/Simboli.hpp"
#include "graphics/Disegni.hpp"
#include "graphics/SuperficieDominio.hpp"

namespace sondrel::prova {

inline const QObject* contenitore(const QObject* o) { return o; }
template <class T> const QObject* contenitore(const std::unique_ptr<T>& o) { return o.get(); }

// The one child of `dove` named `nome`, of type T.
template <class T> T* Controllo(const QObject* dove, const QString& nome)
{
    const QList<T*> trovati = dove->findChildren<T*>(nome);
    if (trovati.size() != 1)
        qFatal("controllo %s: %d trovati", qPrintable(nome), static_cast<int>(trovati.size()));
    return trovati.front();
}

// One control, by name, of type T.
#define SONDREL_CONTROLLO(nome, T)                                                                 \
    template <class P> T* nome(const P& dove)                                                      \
    {                                                                                              \
        return Controllo<T>(contenitore(dove), QStringLiteral(#nome));                             \
    }
// One control of a group, "nome(i)", of type T.
#define SONDREL_GRUPPO(nome, T)                                                                    \
    template <class P> T* nome(const P& dove, int i)                                               \
    {                                                                                              \
        return Controllo<T>(contenitore(dove), QStringLiteral(#nome "(%1)").arg(i));               \
    }

// Window-level controls.
SONDREL_CONTROLLO(lblTitolo, QLabel)
SONDREL_CONTROLLO(lblSezCorrente, EtichettaPosizione)
SONDREL_CONTROLLO(lblSezTot, QLabel)
SONDREL_CONTROLLO(Command1, QPushButton)
SONDREL_CONTROLLO(Command3, QPushButton)
SONDREL_CONTROLLO(Command4, QPushButton)
SONDREL_CONTROLLO(Command5, QPushButton)
SONDREL_CONTROLLO(Command7, QPushButton)
SONDREL_CONTROLLO(Command8, QPushButton)
SONDREL_CONTROLLO(Command9, QPushButton)
SONDREL_CONTROLLO(SSTab1, QTabWidget)

// "Dati Sezione".
SONDREL_GRUPPO(Text1, QLineEdit)
SONDREL_CONTROLLO(PictureSezione, DisegnoSezione)
SONDREL_CONTROLLO(PictureLeggeCls, DisegnoLeggeCls)
SONDREL_CONTROLLO(PictureLeggeAcciaio, DisegnoLeggeAcciaio)

// "Materiali".
SONDREL_CONTROLLO(Materiali, PaginaMateriali)
SONDREL_CONTROLLO(Combo1, QComboBox)
SONDREL_CONTROLLO(Combo2, QComboBox)
SONDREL_GRUPPO(Text2, QLineEdit)
SONDREL_GRUPPO(Text3, QLineEdit)
SONDREL_GRUPPO(EtichettaCls, QLabel)
SONDREL_GRUPPO(EtichettaAcciaio, QLabel)
SONDREL_CONTROLLO(EtichettaFctm, QLabel)
SONDREL_CONTROLLO(DisegnoLeggeCls, DisegnoLeggeCls)
SONDREL_CONTROLLO(DisegnoLeggeAcciaio, DisegnoLeggeAcciaio)

// "S.L.U. Normale + Flessione".
SONDREL_CONTROLLO(FrameSLU, QGroupBox)
SONDREL_CONTROLLO(Text6, QLineEdit)
SONDREL_CONTROLLO(Text7, QLineEdit)
SONDREL_CONTROLLO(SSTab2, QTabWidget)
SONDREL_CONTROLLO(Picture6, SuperficieDominio)
SONDREL_CONTROLLO(Picture7, SuperficieDominio)
SONDREL_CONTROLLO(ListView1, QTreeWidget)
SONDREL_CONTROLLO(ListView2, QTreeWidget)
template <class P> QLineEdit* Text5_0(const P& dove)
{
    return Controllo<QLineEdit>(contenitore(dove), QStringLiteral("Text5(0)"));
}

// "S.L.U. Taglio".
SONDREL_GRUPPO(Text8, QLineEdit)
SONDREL_GRUPPO(Text9, QLineEdit)
SONDREL_GRUPPO(Label19, QLabel)

// "S.L.E. Fessurazione".
SONDREL_GRUPPO(txtSLE, QLineEdit)
SONDREL_GRUPPO(lblSLE, EtichettaSimbolo)
SONDREL_CONTROLLO(Label6, EtichettaSimbolo)
SONDREL_CONTROLLO(Label8, EtichettaSimbolo)
SONDREL_CONTROLLO(FrameFormule, QGroupBox)
SONDREL_CONTROLLO(Picture12, DisegnoFormuleFessure)
SONDREL_CONTROLLO(cmbAmbiente, QComboBox)
SONDREL_CONTROLLO(txtWlimFrequente, QLineEdit)
SONDREL_CONTROLLO(txtWlimQuasiPermanente, QLineEdit)
SONDREL_CONTROLLO(txtCoeffN, QLineEdit)
SONDREL_CONTROLLO(lblGovernanteFessure, QLabel)

// "Combinazioni", and the governing combination on the ultimate checks' pages.
SONDREL_CONTROLLO(tblCombinazioni, QTableWidget)
SONDREL_CONTROLLO(cmdAggiungiCombinazione, QPushButton)
SONDREL_CONTROLLO(cmdDuplicaCombinazione, QPushButton)
SONDREL_CONTROLLO(cmdEliminaCombinazione, QPushButton)
SONDREL_CONTROLLO(lblGovernanti, QLabel)
SONDREL_CONTROLLO(lblGovernanteFlessione, QLabel)
SONDREL_CONTROLLO(lblGovernanteTaglio, QLabel)

// "Duttilità / Arm. Minima".
SONDREL_GRUPPO(Text4, QLineEdit)
SONDREL_GRUPPO(Label14, QLabel)
SONDREL_CONTROLLO(Option1, QRadioButton)
SONDREL_CONTROLLO(Option2, QRadioButton)
SONDREL_CONTROLLO(FrameTravi, QGroupBox)
SONDREL_CONTROLLO(FramePilastri, QGroupBox)
SONDREL_CONTROLLO(Label21, QLabel)
SONDREL_CONTROLLO(Label22, QLabel)
SONDREL_CONTROLLO(Label24, QLabel)
SONDREL_CONTROLLO(Label25, QLabel)
SONDREL_CONTROLLO(Label27, QLabel)
SONDREL_CONTROLLO(Label28, QLabel)
SONDREL_CONTROLLO(Label29, QLabel)
SONDREL_CONTROLLO(Label31, QLabel)

// "Risultati Verifiche".
SONDREL_CONTROLLO(RichTextBox1, QTextEdit)
SONDREL_CONTROLLO(Option3, QRadioButton)
SONDREL_CONTROLLO(Option4, QRadioButton)
SONDREL_CONTROLLO(Check1, QPushButton)
SONDREL_CONTROLLO(Check2, QPushButton)

// The progress panel of the design run.
template <class P> QFrame* Pannello(const P& dove)
{
    return Controllo<QFrame>(contenitore(dove), QStringLiteral("PannelloProgetto"));
}
SONDREL_CONTROLLO(Label42, QLabel)
SONDREL_CONTROLLO(Label44, QLabel)
SONDREL_CONTROLLO(Label45, QLabel)
SONDREL_CONTROLLO(FrameFasi, QFrame)
SONDREL_CONTROLLO(Label5, QLabel)
SONDREL_CONTROLLO(Label7, QLabel)
SONDREL_CONTROLLO(Label9, QLabel)
SONDREL_CONTROLLO(Command2, QPushButton)
SONDREL_CONTROLLO(RichTextBox2, QTextEdit)

#undef SONDREL_CONTROLLO
#undef SONDREL_GRUPPO

} // namespace sondrel::prova
