#pragma once
// sondrel-cli: the batch tool's commands, run on injectable streams so that tests run them
// in-process. Results go to `out`, messages to `err`.

#include <iosfwd>
#include <string>
#include <vector>

namespace sondrel::cli
{

// Exit statuses.
inline constexpr int kEsitoOk = 0;        // the command ran (failed checks are results)
inline constexpr int kEsitoCalcolo = 1;   // a check's calculation failed for some section
inline constexpr int kEsitoScrittura = 1; // the results could not be written (a full disk, …)
                                          // or the tool ran out of memory
inline constexpr int kEsitoUso = 2;       // usage error or refused job file

// The whole tool: argomenti are the command-line arguments after the program name. Results that
// `out` fails to take (a write or the final flush fails) make the status kEsitoScrittura, never a
// success; running out of memory anywhere ends the command with a message, not an abort.
int Esegui(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

// `verify JOB [--domain]`: argomenti are those after the command name.
int Verify(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

// `report JOB [--extended | --table]`.
int Report(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

// The usage text.
void Uso(std::ostream& flusso);

} // namespace sondrel::cli
