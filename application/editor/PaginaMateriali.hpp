#pragma once
// The "Materiali" page of the section editor: concrete class and values, steel class and values,
// recomputed as they are typed.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <string>

#include "model/controlli_dati.hpp"

namespace kalvora10
{
class clsSezione;
class clsGenSondrel;
}

namespace sondrel
{

class DisegnoLeggeCls;
class DisegnoLeggeAcciaio;
class FiltroTasti;

class PaginaMateriali : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaMateriali(QWidget* parent = nullptr);

    // Fills the page from a section; every write runs the same handling as typing.
    void compilaTextMateriali(const kalvora10::clsSezione& sezione);
    // Every derived value recomputed from the input fields and written through the manager into
    // its current section.
    void AssegnaMateriali(kalvora10::clsGenSondrel& gestore) const;
    // Empty fields read "0" (the change handling runs).
    void RiempiVuoti();
    // The concrete class list focused.
    void FuocoClasse();

    // A field of the groups Text2 (concrete) and Text3 (steel) as the data checks read it, its
    // row caption (empty for an index the page does not have), and its text selected.
    ValoreCampo Valore(CampoDati c) const;
    std::string Didascalia(CampoDati c) const;
    void Seleziona(CampoDati c);

signals:
    // A user change (or a program write) on this page: the editor's modified step.
    void modificato();

protected:
    // Enter in either list moves to its first field.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Controls, named as in the field map (object names "Combo1", "Text2(1)", "Label30(7)" …).
    QComboBox* Combo1 = nullptr;           // concrete class
    QComboBox* Combo2 = nullptr;           // steel class
    QLineEdit* Text2[14] = {};             // concrete fields 1 … 13 (index 0 unused)
    QLineEdit* Text3[7] = {};              // steel fields 1 … 6 (index 0 unused)
    QLabel* Label30_7 = nullptr;           // category word of the concrete class
    QLabel* EtichettaFctm = nullptr;       // formula label beside fctm (switches above Rck 60)
    QLabel* EtichettaCls[14] = {};         // row captions of the concrete fields (with their dotted leaders)
    QLabel* EtichettaAcciaio[7] = {};      // row captions of the steel fields
    DisegnoLeggeCls* DisegnoCls = nullptr; // parabola-rectangle law beside the concrete
    DisegnoLeggeAcciaio* DisegnoAcciaio = nullptr; // elastic-perfectly plastic law beside the steel

    // The field of a check, or null.
    QLineEdit* campo(CampoDati c) const;

    // Working values of the thirteen concrete fields, index as Text2 (0 unused).
    using ValoriCls = std::array<double, 14>;

    void classeClsScelta();
    void classeAcciaioScelta();
    void campoClsCambiato(int i);
    void campoAcciaioCambiato(int i);
    // Enter in a field: the next field of its group (Text2(13) hands over to the steel list).
    void invioInCampo(QLineEdit* campo);

    // Recomputation steps of the concrete fields.
    void passoA(ValoriCls& w);
    void passoB(ValoriCls& w);
    void passoC(ValoriCls& w);
    void passoD(ValoriCls& w);
    void passoE(ValoriCls& w);
    void passoF(ValoriCls& w);
    void passoG(ValoriCls& w);
    void passoH(ValoriCls& w);
    // Recomputation steps of the steel fields.
    void passoS();
    void passoT();

    // Program writes: each raises the field's change handling, as typing would, even when the
    // text written equals the one shown.
    void scriviCls(int i, const QString& testo);
    void scriviAcciaio(int i, const QString& testo);
    // Program positioning of the lists: each raises the list's choice handling.
    void posizionaCombo1(int indice);
    void posizionaCombo2(int indice);

    FiltroTasti* m_tasti = nullptr; // key rules of the numeric fields
};

} // namespace sondrel
