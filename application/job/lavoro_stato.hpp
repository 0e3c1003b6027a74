#pragma once
// Sondrel: the program's job state and its job file. Opening puts the file's sections in place of
// the job's only once all of them have loaded; saving writes the sections as they are registered,
// each with its W.lim, through the one safe writer.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "job/job.hpp"
#include "model/stato_lavoro.hpp"

namespace sondrel
{

// A job file read whole, not yet the program's job.
struct LavoroLetto {
    std::filesystem::path file;
    std::shared_ptr<kalvora10::clsGenSondrel> gestore; // the file's sections in file order
    std::vector<std::int32_t> forme;                   // kind by position, entry 0 unused
    std::vector<double> limiti;                        // W.lim by position, entry 0 unused
    std::vector<CombinazioniSezione> combinazioni;     // by position, entry 0 unused
};

// Reads a job file; a refused one raises ErroreLavoro naming the file, the section's position and
// the key.
LavoroLetto LeggiFileLavoro(const std::filesystem::path& file);

// The job read becomes the program's job: no section shown, `File` set, nothing changed since.
void InstallaLavoro(StatoLavoro& lavoro, LavoroLetto letto);

// Reads `file` into the job (the two steps above): on success the job holds the file's sections in file order
// with their kinds and W.lim, no section shown, `File` set to `file` and nothing changed since. A file that
// is refused raises ErroreLavoro (naming the file, the section's position and the key) and leaves the job
// exactly as it was.
void ApriLavoro(const std::filesystem::path& file, StatoLavoro& lavoro);

// The kind, W.lim and combinations of every position of the job, as the job writer takes them.
std::vector<VoceLavoro> VociLavoro(const StatoLavoro& lavoro);

// Writes the job to `file` safely; on success `File` is `file` and the job counts as saved. A
// failure raises ErroreLavoro saying why; the old file and the job are as they were.
void SalvaLavoro(const std::filesystem::path& file, StatoLavoro& lavoro);

} // namespace sondrel
