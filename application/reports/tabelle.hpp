#pragma once
// Sondrel: the summary tables of the results page: a fixed-width header and a five-line block per
// section, the closing hyphen line, and the stop message of the all-sections table. The loop over
// the sections belongs to the caller (the editor fills and checks its fields first; the batch tool
// works on the job's sections); the re-verification of a section for the table is here.

#include <optional>
#include <string>

#include "model/verifica.hpp"
#include "model/verifica_combinazioni.hpp"
#include "reports/scrittore.hpp"

namespace kalvora10
{
class clsSezione;
}

namespace sondrel
{

// The three strings of the last header written, each ending with a line feed; the block and the
// closing line reuse them.
struct StringheTabella {
    std::string LineaTabella;      // six blanks and the hyphens (98 narrow, 145 wide)
    std::string IntestazioneRiga1; // first caption row
    std::string IntestazioneRiga2; // second caption row, written inside every block
};

inline constexpr int kMargineTabellaStretta = 14000; // twips
inline constexpr int kMargineTabellaLarga = 20000;   // twips

// True when the section needs the wide layout (a moment about z or a shear along y).
bool TabellaLarga(const kalvora10::clsSezione& sezione);

// Chooses the layout of `sezione`, stores its strings in `stringhe`, sets the right margin and
// appends the hyphen line and the first caption row (bold, black).
void ScriviIntest_Tabella(ScrittoreReport& area, const kalvora10::clsSezione& sezione,
                          StringheTabella& stringhe);

// Appends the five lines of `sezione`, numbered `N`. `Wlim` is the crack-width limit as the
// editor's field shows it ("0,4"); `requisitiNorma` says whether the four code checks pass.
// `stringhe` must hold the header of the same layout. A piece whose value cannot be computed (a
// zero resisting moment, a zero shear resistance, a member that raises) is left out; the line
// still ends where it should. When `Ned_x` lies outside a domain checked the ratio cell reads
// "fuori" and the bending does not verify.
void ScriviTabellaSezione(ScrittoreReport& area, const kalvora10::clsSezione& sezione, int N,
                          const std::string& Wlim, bool requisitiNorma, const StringheTabella& stringhe);

// The same for a section that lists combinations: the actions and the bending cells are those of
// the governing combination of bending, the shear cells those of the governing one of shear, the
// cracking line that of the governing frequent or quasi-permanent one (today's line when there is
// none), and a sixth line names them. With combinazioni null the block is exactly the one above.
void ScriviTabellaSezione(ScrittoreReport& area, const kalvora10::clsSezione& sezione, int N,
                          const std::string& Wlim, bool requisitiNorma, const StringheTabella& stringhe,
                          const EsitoCombinazioni* combinazioni);

// Appends `LineaTabella` (blue, regular), closing a table.
void ScriviChiusuraTabella(ScrittoreReport& area, const StringheTabella& stringhe);

// The stop of the all-sections table.
enum class CodiceInterruzione {
    E1, // the field check of a section failed
    E2, // the verification of a section failed
};

// "Impossibile Procedere, Errore nel Controllo dati della Sezione N." (E1) or
// "Impossibile Procedere, Errore nella Verifica della Sezione N." (E2).
std::string MessaggioInterruzione(CodiceInterruzione codice);

// Appends a line feed, the message, a blank and the section number, two line feeds and the
// failure text.
void ScriviInterruzione(ScrittoreReport& area, CodiceInterruzione codice, int sezione,
                        const std::string& testoErrore);

// Outcome of verifying a section again before its block is written.
struct RiverificaTabella {
    bool riuscita = false;       // every calculation needed by the block succeeded
    std::string testoErrore;     // text of the first failure, in the order of the checks
    bool requisitiNorma = false; // the four code checks pass
    EsitoVerifica esito;         // everything the verification computed
    std::optional<EsitoCombinazioni> combinazioni; // for a section that lists combinations
};

// Verifies `sezione` again (VerificaSezione) and judges it as the all-sections table does: the
// first failure, in the order domain "Y", domain "Z" (when `Med_z` is not 0), shear (Vrcd, Vrsd,
// Ved), crack width (only when `fessureComprese`) and the code checks, stops the table with E2 and
// its text. The crack width is always recomputed, so the block shows the values of the section's
// current data. `Wlim` is the crack-width limit, mm. A section that lists combinations (`dati`) is
// verified under all of them (model/verifica_combinazioni.hpp); without, exactly as above.
RiverificaTabella RiverificaSezione(kalvora10::clsSezione& sezione, double Wlim, bool fessureComprese = true,
                                    const CombinazioniSezione& dati = CombinazioniSezione{});

// One section of the all-sections table after its field check: header, re-verification, block.
// On a failed re-verification it appends the E2 stop for `N` instead of the block and returns
// false. `Wlim` as for ScriviTabellaSezione.
bool ScriviSezioneVerificata(ScrittoreReport& area, kalvora10::clsSezione& sezione, int N,
                             const std::string& Wlim, StringheTabella& stringhe, bool fessureComprese = true,
                             const CombinazioniSezione& dati = CombinazioniSezione{});

} // namespace sondrel
