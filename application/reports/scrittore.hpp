#pragma once
// Sondrel: the destination of the report and table text. The writers below append styled pieces
// of text; the results page implements the destination over its rich-text area, the batch tool
// and the tests over a plain string.

#include <string>
#include <vector>

namespace sondrel
{

// Text colour of a piece.
enum class Colore {
    Predefinito, // the area's own colour (the extended report sets none)
    Nero,        // RGB 0, 0, 0: captions and labels of the tables
    Blu,         // RGB 0, 0, 255: values of the tables
};

// Style of a piece: face name, size in points, weight, colour.
struct Stile {
    std::string faccia;
    int punti = 8;
    bool grassetto = false;
    Colore colore = Colore::Predefinito;
};

// The styles of the report and of the tables. Greek letters (σ, ε, Δ) are written as Unicode
// characters in the monospaced face, so no symbol face is needed.
Stile StileTitolo();       // "Times New Roman" 12 bold: chapter headings of the report
Stile StileGruppo();       // "Courier New" 8 bold: group titles of the report's data chapter
Stile StileCorpo();        // "Courier New" 8: every other line of the report
Stile StileIntestazione(); // "Courier New" 8 bold black: caption rows and header hyphen line
Stile StileValori();       // "Courier New" 8 blue: values of the tables
Stile StileEtichetta();    // "Courier New" 8 black: labels inside the value lines

// Destination of the text.
class ScrittoreReport
{
public:
    virtual ~ScrittoreReport() = default;
    // Appends `testo` (UTF-8; line ends are "\n") at the end, in `stile`.
    virtual void Scrivi(const std::string& testo, const Stile& stile) = 0;
    // Line length after which the text would wrap, twips (1440 to the inch).
    virtual void MargineDestro(int twips) = 0;
    // Empties the destination.
    virtual void Svuota() = 0;
};

// Plain text: styles are dropped, the text is appended to a string.
class ScrittoreTesto : public ScrittoreReport
{
public:
    void Scrivi(const std::string& testo, const Stile& stile) override;
    void MargineDestro(int twips) override;
    void Svuota() override;

    const std::string& Testo() const noexcept { return m_testo; }
    int Margine() const noexcept { return m_margine; } // last right margin set, twips; 0 if none

private:
    std::string m_testo;
    int m_margine = 0;
};

// Keeps the pieces as they come, to be written later into another destination (in the order
// of a job, after a worker wrote them).
class ScrittoreRegistrato : public ScrittoreReport
{
public:
    struct Pezzo {
        std::string testo;
        Stile stile;
    };

    void Scrivi(const std::string& testo, const Stile& stile) override;
    void MargineDestro(int twips) override;
    void Svuota() override;

    // The text with the styles dropped, as ScrittoreTesto would hold it.
    std::string Testo() const;
    // The widest right margin set, twips; 0 if none.
    int MargineMassimo() const noexcept { return m_margine; }
    // Writes the pieces (and the widest margin) into `area`, without emptying it first.
    void Riproduci(ScrittoreReport& area) const;

private:
    std::vector<Pezzo> m_pezzi;
    int m_margine = 0;
};

} // namespace sondrel
