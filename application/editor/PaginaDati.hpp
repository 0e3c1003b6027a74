#pragma once
// The "Dati Sezione" page of the section editor: dimensions and geometric properties, the bar
// groups of both planes, the member kind and description, the actions, the section picture and
// the material laws. The T editor has two more dimension fields, web width b and flange
// thickness t.

#include <QRect>
#include <QWidget>
#include <string>

#include "model/controlli_dati.hpp"

class QLineEdit;

namespace kalvora10 {
class clsSezione;
}

namespace sondrel {

class DisegnoLeggeAcciaio;
class DisegnoLeggeCls;
class DisegnoSezione;
class FiltroTasti;
class StatoLavoro;

class PaginaDati : public QWidget {
    Q_OBJECT
public:
    // The bar groups, by the field of their bar string (the area is the next field).
    enum GruppoFerri : int {
        kFerriSuperiori = 8,
        kFerriInferiori = 10,
        kFerriSinistriY = 18,
        kFerriDestriY = 20,
    };

    // `lavoro`: the job whose manager reads the bar strings.
    PaginaDati(StatoLavoro& lavoro, bool sezioneT, QWidget* parent = nullptr);

    // The fields from a section, emptied first; a number equal to 0 and an empty text are not
    // written. Every write runs the change handling, as typing would. No section: all empty.
    void Compila(const kalvora10::clsSezione* sezione);
    // Geometric properties Text1(3) … Text1(7) from the dimension fields.
    void CalcolaAreaSez();
    // The fields into the section (dimensions, bars, cover for both faces, actions, kind,
    // description).
    void CopiaInSezione(kalvora10::clsSezione& sezione) const;
    // Empty fields read "0" (the change handling runs; an empty bar string becoming "0" leaves
    // the area beside it as it was).
    void RiempiVuoti();
    // The member kind as the field shows it ("Trave", "Pilastro").
    QString TipoSezione() const;

    // Field i as the data checks read it, and its text selected in front of the user.
    ValoreCampo Valore(int i) const;
    void Seleziona(int i);

    // ---- The design run ----------------------------------------------------------------------
    // The leading numbers of the fields (0 when a field does not start with a number): the
    // moment Mz and the area of a bar group.
    double MomentoMz() const;
    double AreaGruppo(GruppoFerri gruppo) const;
    // Writes locked, so that the editor is not marked modified: the bars a run lays, the
    // placeholders "-" / 0,01 of an empty group, and their removal ("0" / "0").
    void ScriviGruppoFerri(GruppoFerri gruppo, double As, const std::string& stringa);
    void ScriviSegnaposto(GruppoFerri gruppo);
    void TogliSegnaposto(GruppoFerri gruppo);

    // Geometry of the section picture in this page (the progress panel of the design run, a
    // child of the page, lies over it).
    QRect Figura() const;

signals:
    // A user change (or a program write): the editor's modified step.
    void modificato();
    // Enter in the description, the last field: the "Materiali" page is next.
    void invioDescrizione();
    // The section picture moved or changed size.
    void figuraSpostata();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void campoCambiato(int i);
    void invio(QLineEdit* campo);
    void scriviGruppo(GruppoFerri gruppo, const QString& stringa, const QString& area);
    // Last index of the group Text1 in this editor (23, or 25 for T).
    int ultimoText1() const noexcept { return m_sezioneT ? 25 : 23; }

    StatoLavoro& m_lavoro;
    bool m_sezioneT;
    FiltroTasti* m_tasti = nullptr;
    // The "0" fill of the validation is writing an empty bar-string field: its area stays.
    bool m_riempimentoZero = false;

    // 1 B, 2 H, 3 … 7 A, Iy, Wy, Iz, Wz (locked), 8/9 A's string/area, 10/11 As string/area,
    // 12 cover, 13 Nx, 14 My, 15 Tz, 16 Mz, 17 Ty, 18/19 A's (left side), 20/21 As (right side),
    // 22 kind, 23 description, 24 b and 25 t (T only; null in the rectangular editor).
    QLineEdit* Text1[26] = {};
    DisegnoSezione* PictureSezione = nullptr;
    DisegnoLeggeCls* PictureLeggeCls = nullptr;
    DisegnoLeggeAcciaio* PictureLeggeAcciaio = nullptr;
};

} // namespace sondrel
