#pragma once
// Opening the help document and the web addresses: the target is handed to the desktop, which
// starts the program associated with it (PDF viewer, web browser, mail program); every failure
// becomes a plain message for the user.

#include <QString>
#include <functional>

namespace sondrel {

// Title of the program's plain message boxes.
inline constexpr const char* kTitoloApplicazione = "Sondrel";

// Outcome of an open operation as a number of the shell's value table: above 32 the target was
// handed to its program; 0 … 32 a failure (2 file not found, 31 no program for the file type, the
// other values have their own message or fall to "Errore non individuabile …").
namespace CodiceApertura {
inline constexpr int Riuscita = 33;
inline constexpr int Sconosciuto = 0;
inline constexpr int FileNonTrovato = 2;
inline constexpr int NessunProgramma = 31;
} // namespace CodiceApertura

// The open operation: target in, value-table code out. It may throw; ApriDocumento treats an
// exception as a failed call.
using Apritore = std::function<int(const QString& target)>;

// The desktop's open operation (QDesktopServices::openUrl, no shell and no command string):
// a file path that names no ordinary file gives 2, a file the desktop cannot hand to any program
// 31, a web or mail address the desktop refuses 0, success 33.
int ApriConDesktop(const QString& target);

// Replace the open operation and the beep (tests); an empty function restores the desktop's.
// The beep is the program's one beep hook, ImpostaSegnaleAcustico of editor/Segnale.hpp.
void ImpostaApritore(Apritore apritore);
void ImpostaBeep(std::function<void()> beep);

// True for a web address ("http…") or a mail address ("mailto…"); letter case counts, so
// "HTTP://x" is a file path.
bool IndirizzoWeb(const QString& target);

// The file a file-path target names: a relative path counts from the program's folder.
QString PercorsoFile(const QString& target);

// The message of a failed open (code 0 … 32) for a target.
QString MessaggioApertura(int codice, const QString& target);

// The user manual: Sondrel.pdf in the program's folder.
QString PercorsoGuida();

// Opens a document or an address. A file path that names no existing file: beep and the
// three-line "Il file specificato:" message, the desktop is not asked. A call that throws: the
// "Impossibile aprire il file associato." message, then the message of code 0. A code of 32 or
// less: its message. Each of these messages ends naming the file ("File: " and its full path) or
// the address ("Indirizzo: " and the address). Success: no message. Shows the busy pointer
// meanwhile.
void ApriDocumento(const QString& target);

} // namespace sondrel
