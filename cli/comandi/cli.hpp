#pragma once
// sondrel-cli: the batch tool's commands, run on injectable streams so that tests run them
// in-process. Results go to `out`, messages to `err`.

#include <iosfwd>
#include <string>
#include <vector>

namespace sondrel::cli
{

// Exit statuses.
inline constexpr int kEsitoOk = 0;      // the command ran (failed checks are results)
inline constexpr int kEsitoCalcolo = 1; // a check's calculation failed for some section
inline constexpr int kEsitoUso = 2;     // usage error or refused job file

// The whole tool: argomenti are the command-line arguments after the program name.
int Esegui(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

// `verify JOB [--domain]`: argomenti are those after the command name.
int Verify(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

// `report JOB [--extended | --table]`.
int Report(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

// The usage text.
void Uso(std::ostream& flusso);

} // namespace sondrel::cli
