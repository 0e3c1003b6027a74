#pragma once
// sondrel-cli: the arguments common to the commands: one job file, the command's flags, and for
// some commands an output file after "-o".

#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sondrel::cli
{

struct Argomenti {
    std::string file;                  // the job file
    std::set<std::string> opzioni;     // the flags given, among those the command accepts
    std::optional<std::string> uscita; // the file after the output option
};

// Reads the arguments of `comando`. `flag` lists the flags it accepts; `opzioneUscita` names the
// option followed by an output file ("-o", "--pdf"), empty when the command takes none. On a usage
// error writes the reason and the usage text to `err` and returns nothing.
std::optional<Argomenti> LeggiArgomenti(const std::string& comando, const std::vector<std::string>& argomenti,
                                        const std::vector<std::string>& flag, const std::string& opzioneUscita,
                                        std::ostream& err);

} // namespace sondrel::cli
