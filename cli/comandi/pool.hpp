#pragma once
// sondrel-cli: independent sections computed on several workers, their results written in job
// order as soon as each one and all before it are done. Only a bounded window of results waits
// to be written, so memory stays flat however long the job.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "reports/scrittore.hpp"
#include <vector>

namespace sondrel::cli
{

// What a section leaves for the writer: its text for standard output, its messages for standard
// error, and whether its calculation failed.
struct TestoSezione {
    std::string out;
    std::string err;
    bool fallita = false;
    std::string chiusura; // what follows on standard output when this is the last section written
    ScrittoreRegistrato pezzi; // the styled pieces of a report, for the report's destination
    ScrittoreRegistrato pezziChiusura; // the same for `chiusura`
};

// The number of workers: the value of "-j N" (a whole number from 1 up), or every core of the
// machine when absent.
unsigned LavoratoriPredefiniti();

// Reads "-j N" (or "-jN") out of the arguments, leaving the others in order. A missing or invalid
// count writes the reason to `err` (with the command's name) and returns nothing.
std::optional<unsigned> LeggiLavoratori(const std::string& comando, std::vector<std::string>& argomenti,
                                        std::ostream& err);

// Computes `calcola(k)` for k = 0 … n − 1 on `lavoratori` workers (on the calling thread alone for
// one worker) and hands each result to `scrivi(k, testo)` on the calling thread, in order of k.
// When `scrivi` returns false no further section is started and the results still running are
// dropped. An exception raised by `calcola` reaches the caller when its section's turn comes.
void InOrdine(std::size_t n, unsigned lavoratori, const std::function<TestoSezione(std::size_t)>& calcola,
              const std::function<bool(std::size_t, TestoSezione&)>& scrivi);

} // namespace sondrel::cli
