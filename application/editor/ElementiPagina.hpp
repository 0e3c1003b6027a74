#pragma once
// The building blocks of the editor's pages: faces, fields in their three states, captions,
// outcome displays, frames and grids, as every page of the window draws them.

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace sondrel {

inline const QColor kBluPagina(0, 0, 255);
inline const QColor kBluScuroPagina(0, 0, 128);

// Faces of the window: captions Arial 8, fields Arial 8 bold, the ductility fields Courier New.
QFont FontArial(double punti, bool grassetto = false, bool corsivo = false);
QFont FontCourier(double punti);

enum class StatoCampo {
    Modificabile, // editable: blue text on the field colour
    Bloccato,     // locked: shows a result, takes no typing, grey; Tab passes it by
    Disabilitato, // disabled: fixed or written by the program only, grey
};

// A field of the page named as in the field map, right-aligned, coloured for its state.
QLineEdit* CampoTesto(QLineEdit* campo, const QString& nome, StatoCampo stato, int larghezza);
QLineEdit* NuovoCampo(QWidget* genitore, const QString& nome, StatoCampo stato, int larghezza);
// A plain-text caption.
QLabel* Etichetta(QWidget* genitore, const QString& testo);
// An outcome display: a sunken label whose background the verification run colours.
QLabel* Esito(QWidget* genitore, const QString& nome, const QString& testo);
QGroupBox* Riquadro(QWidget* genitore, const QString& titolo, const QString& nome = {});
QGridLayout* Griglia(QWidget* w, int margine = 6);

// The line of a check's page that names its governing combination; hidden until a verification
// of a section with combinations names one.
QLabel* EtichettaGovernante(QWidget* genitore, const QString& nome);
// "la combinazione più gravosa: <nome>" shown, or the line hidden when `combinazione` is empty.
void MostraGovernante(QLabel* etichetta, const QString& combinazione);

// Writes a program value into a field locked for the time of the write, so that its change
// handling does nothing: the editor is not marked modified, the area beside a bar string is not
// recomputed.
void ScriviBloccato(QLineEdit* campo, const QString& testo);

} // namespace sondrel
