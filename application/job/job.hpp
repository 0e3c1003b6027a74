#pragma once
// Sondrel: job files. A job is the list of sections a user works on; a job file (UTF-8 JSON,
// conventionally *.sondrel.json) keeps it between runs:
//
//   { "format": "sondrel-job", "version": 1,
//     "sections": [ { "kind": "rettangolare", "Base": 300, …, "Wlim": 0.4 }, … ] }
//
// Every key of a section but `kind`, `Wlim` and the combination keys is a section property spelled
// as the section classes spell it; results are never read, they are recomputed. The combination
// keys, all optional (model/combinazioni.hpp):
//
//   "combinazioni": [ { "nome": "Comb. 2", "tipo": "SLU", "Ned_x": 300, "Med_y": 120,
//                       "Taglio_z": 80, "Med_z": 0, "Taglio_y": 0 }, … ]   after "Comb. 1"
//   "ambiente": "ordinarie" | "aggressive" | "molto aggressive"
//   "coeff_omogeneizzazione": 15            modular ratio n of the serviceability stresses
//   "wlim_frequente", "wlim_quasi_permanente": crack-width limits, mm (else the environment's)
//
// A key is written only when its value is not the default, so that a file without them is
// written back as it was read.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/combinazioni.hpp"
#include "model/tipi_sezione.hpp"

namespace kalvora10
{
class clsGenSondrel;
}

namespace sondrel
{

// Largest job file read, bytes (64 MB). A saved section takes about 1.5 kB, so even the 32767
// sections a job may hold fit within it; a larger file is refused while it is read.
inline constexpr std::size_t kDimensioneMassimaLavoro = std::size_t{64} * 1024 * 1024;

// What the program keeps beside each section of the manager's list.
struct VoceLavoro {
    // Written {tipo, Wlim} by most callers: a section without combinations.
    VoceLavoro(int tipo_ = kSezioneRettangolare, double Wlim_ = kWlimPredefinito, CombinazioniSezione combinazioni_ = {})
        : tipo(tipo_), Wlim(Wlim_), combinazioni(std::move(combinazioni_))
    {
    }
    int tipo = kSezioneRettangolare; // kSezioneRettangolare or kSezioneT
    double Wlim = kWlimPredefinito;  // crack-width limit W.lim, mm
    CombinazioniSezione combinazioni; // further combinations and serviceability settings
    bool operator==(const VoceLavoro&) const = default;
};

// A job file that cannot be read, is refused or cannot be written. what() is an Italian message
// that names the file and, for a section, its position and the key.
class ErroreLavoro : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads a job file into the manager: on success the manager's list holds exactly the file's
// sections in file order (the first current), and voci[k] belongs to position k + 1. A file that
// is refused raises ErroreLavoro and changes nothing: the sections are built in a fresh manager
// and handed over only when all of them have loaded. Refused besides the contents the job format
// rules out: a file above kDimensioneMassimaLavoro bytes, a NUL byte, text that is not UTF-8,
// nesting deeper than a job needs, a key repeated in one object; running out of memory while
// loading is a refusal too.
void ApriLavoro(const std::filesystem::path& file, kalvora10::clsGenSondrel& gestore,
                std::vector<VoceLavoro>& voci);

// The same from the text of a job file; nomeFile names it in the messages.
void LeggiLavoro(std::string_view testo, const std::string& nomeFile, kalvora10::clsGenSondrel& gestore,
                 std::vector<VoceLavoro>& voci);

// The job file text of every section of the manager (each stored input property at full double
// precision, plus W.lim from voci, 0.4 for a position voci does not reach), ending in a line feed.
// A property that is not a finite number raises ErroreLavoro.
std::string TestoLavoro(const kalvora10::clsGenSondrel& gestore, const std::vector<VoceLavoro>& voci);

// Writes the job file safely (job/scrittura_sicura.hpp): the old file stays as it was unless the new
// one was written completely; a failure raises ErroreLavoro saying why.
void SalvaLavoro(const std::filesystem::path& file, const kalvora10::clsGenSondrel& gestore,
                 const std::vector<VoceLavoro>& voci);

} // namespace sondrel
