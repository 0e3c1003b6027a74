#pragma once
// sondrel-cli: the last line of defence. Some code cannot report a failure by an exception (a
// destructor that needs memory to free a JSON tree, for one); the C++ runtime then calls
// std::terminate, which would abort with a core dump. Installed, the tool writes a message on
// standard error and exits with status 1 instead: the results are lost, and the status says so.

namespace sondrel::cli
{

void InstallaTerminazioneOrdinata();

} // namespace sondrel::cli
