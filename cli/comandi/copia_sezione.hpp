#pragma once
// sondrel-cli: a worker's own copy of a section, so that what a check leaves on the section (its
// domain lists, a spacing of 0 made 333) stays with the worker and is dropped with the copy.

#include <memory>

#include "kalvora10/clsSezione.hpp"

namespace sondrel::cli
{

// A copy of the section with its kind (rectangular or T); nullptr for any other kind.
std::shared_ptr<kalvora10::clsSezione> CopiaSezione(const kalvora10::clsSezione& sezione);

} // namespace sondrel::cli
