#pragma once
// The addresses the program opens through the desktop, kept in one place: the publisher's home
// page (the logo in the main window's side panel) and the reference document on the
// serviceability crack-width check (the formula picture of the editors' crack-width page).

namespace sondrel {

// Home page of the publisher.
inline constexpr const char* kIndirizzoEditore = "https://www.orsel.example/";
// Reference document (PDF) on the crack-width check at the serviceability limit state.
inline constexpr const char* kIndirizzoFessurazione =
    "https://www.orsel.example/documenti/fessurazione-sle.pdf";
// File name of the user manual, beside the program.
inline constexpr const char* kNomeGuida = "Sondrel.pdf";

} // namespace sondrel
