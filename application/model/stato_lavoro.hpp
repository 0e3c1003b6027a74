#pragma once
// Sondrel: the state of the job the program works on: the manager with its sections, the kind of
// every section, and the section each editor shows. The program owns one instance and hands it
// to the windows; the design run and the batch tool work on the same pieces.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "kalvora10/kalvora10.hpp"
#include "model/combinazioni.hpp"
#include "model/tipi_sezione.hpp"

namespace sondrel
{

class StatoLavoro
{
public:
    // A new job: a manager with an empty list.
    StatoLavoro();

    // The manager of the job's sections.
    kalvora10::clsGenSondrel& Gestore() const { return *m_gestore; }
    const std::shared_ptr<kalvora10::clsGenSondrel>& GestoreCondiviso() const noexcept { return m_gestore; }

    // Kind (kSezioneRettangolare or kSezioneT) of the section at each position of Sezioni; entry
    // 0 unused.
    std::vector<std::int32_t> FormaSez;
    // The section shown by the rectangular / T editor, or none.
    std::shared_ptr<kalvora10::clsSezRett> SezRettCorrente;
    std::shared_ptr<kalvora10::clsSezT> SezTCorrente;

    // The section shown by the editor of a kind, or null.
    std::shared_ptr<kalvora10::clsSezione> SezioneCorrente(std::int32_t tipo) const;
    // Makes position p of Sezioni the section of the editor of its kind and the manager's current
    // one. Raises kalvora10::Errore for a position outside the list.
    void RendiCorrente(std::int32_t tipo, std::int16_t p);
    // The editor of that kind shows no section any more.
    void Rilascia(std::int32_t tipo);

    // Count of Sezioni (at most the 16-bit range the positions use).
    std::int16_t NumeroSezioni() const;
    // Position of the section in Sezioni (by identity), 0 when it is not there.
    std::int16_t Posizione(const kalvora10::clsSezione* sezione) const;
    // The position of the section shown by the editor of a kind, 0 when none.
    std::int16_t PosizioneCorrente(std::int32_t tipo) const;
    // True when position j holds a section of kind `tipo`.
    bool DelTipo(int j, std::int32_t tipo) const;
    // The nearest position of kind `tipo` from `da` (included) walking by `passo` (±1) within
    // 1 … NumeroSezioni(); 0 when there is none.
    int Cerca(int da, int passo, std::int32_t tipo) const;

    // Adds the example section of a kind (materials of the example, kind recorded) and makes it
    // the section of that kind's editor. Returns its position. Raises kalvora10::Errore when the
    // list is full.
    std::int16_t CreaSezioneEsempio(std::int32_t tipo);

    // Empties the job: every section released, no section shown, no file, nothing changed.
    void Svuota();

    // Puts a whole job in place of this one (a job file read): the manager, the kind, the W.lim
    // and the combinations of every position (entry 0 unused; a shorter list of combinations
    // leaves the positions after it without any); no section shown, nothing changed since.
    void Sostituisci(std::shared_ptr<kalvora10::clsGenSondrel> gestore, std::vector<std::int32_t> forme,
                     std::vector<double> limiti, std::vector<CombinazioniSezione> combinazioni = {});

    // ---- The job's file and its changes ----------------------------------------------------
    // The job file the job was opened from or last saved to; empty for a job never saved.
    std::filesystem::path File;

    // W.lim of the section at position p, mm: the job file's value, or the editor's field when
    // the section was last registered; 0.4 for a section never registered.
    double Wlim(int p) const;
    // The section at position p was registered with the editor's W.lim: a change of the job.
    void Registrata(int p, double Wlim);
    // The same with the combinations and serviceability settings the editor shows for it.
    void Registrata(int p, double Wlim, CombinazioniSezione combinazioni);

    // The further combinations and serviceability settings of the section at position p: the
    // job file's, or the editor's when the section was last registered; none for a section
    // never registered.
    const CombinazioniSezione& Combinazioni(int p) const;

    // A change of the job since it was opened or saved: a registration, an added section, a
    // design run. Calls AllaModifica.
    void SegnaModifica();
    // True when the job changed since it was opened or saved (a new job: since it was made).
    bool Modificato() const noexcept { return m_modificato; }
    // The job as it stands is the one its file holds.
    void SegnaSalvato();
    // Told of every change and of every save (the main window's caption follows it).
    std::function<void()> AllaModifica;

private:
    void avvisa() const;

    std::shared_ptr<kalvora10::clsGenSondrel> m_gestore;
    std::vector<double> m_limiti; // W.lim by position, entry 0 unused
    std::vector<CombinazioniSezione> m_combinazioni; // by position, entry 0 unused
    bool m_modificato = false;
};

} // namespace sondrel
