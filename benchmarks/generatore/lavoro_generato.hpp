#pragma once
// A job of varied sections for the benchmarks and for timing the batch tool: beams and columns,
// rectangular and T, sagging and hogging, some biaxial, two concrete classes. The sequence is fixed,
// so a given size always gives the same job.

#include <string>
#include <vector>

namespace sondrel::prova
{

// The job file text of `sezioni` sections. `travi`, when given, receives for each section whether
// it is a beam.
std::string LavoroGenerato(int sezioni, std::vector<bool>* travi = nullptr);

} // namespace sondrel::prova
