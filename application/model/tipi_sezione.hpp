#pragma once
// Sondrel: the kinds of section, as the program records them by position in the manager's list.

namespace sondrel
{

inline constexpr int kSezioneRettangolare = 1; // clsSezRett, "rettangolare" in a job file
inline constexpr int kSezioneT = 2;            // clsSezT, "T" in a job file

// Crack-width limit W.lim of a new section, mm (the editor's field starts at it).
inline constexpr double kWlimPredefinito = 0.4;

} // namespace sondrel
