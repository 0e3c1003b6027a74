#pragma once
// Sondrel: writing a file so that the old one survives anything short of complete success.
//
// The text goes into a new temporary file, created exclusively in the target's folder (an
// existing file or link of that name is never opened, so nothing it points to is touched),
// given the old file's permissions (and owner, where allowed), synced to the disk, and only then
// renamed over the target; the folder is synced after the rename. A target that is a symbolic
// link is written through to the file it points to, and the link stays.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sondrel
{

// A file that could not be written. what() says why in Italian ("disco pieno", "permesso
// negato", "la cartella … non esiste"), without the target's name.
class ErroreScrittura : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes `testo` to `file` as described above. On failure raises ErroreScrittura; the old file,
// if any, is as it was and no temporary file is left behind. A target that exists but is not a
// regular file (a folder, a device, a pipe) is refused, never replaced.
void ScriviFileSicuro(const std::filesystem::path& file, std::string_view testo);

// The reason for a system error code (errno), in Italian, without a final full stop.
std::string MotivoErrore(int codice);

} // namespace sondrel
