#pragma once
// Sections for the report and table tests, built through the manager as the program builds them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kalvora10/kalvora10.hpp"
#include "prova/sezione_lavoro.hpp"
#include "reports/scrittore.hpp"

namespace sondrel::prova
{

// The lines of a text, each without its line feed; a text ending with a line feed gives no empty
// last element.
inline std::vector<std::string> Righe(const std::string& testo)
{
    std::vector<std::string> r;
    std::string::size_type pos = 0;
    while (pos < testo.size()) {
        const auto fine = testo.find('\n', pos);
        if (fine == std::string::npos) {
            r.push_back(testo.substr(pos));
            break;
        }
        r.push_back(testo.substr(pos, fine - pos));
        pos = fine + 1;
    }
    return r;
}

// A writer that keeps every piece with its style.
class ScrittoreRegistro : public ScrittoreReport
{
public:
    struct Pezzo {
        std::string testo;
        Stile stile;
    };
    void Scrivi(const std::string& testo, const Stile& stile) override { pezzi.push_back({testo, stile}); }
    void MargineDestro(int twips) override { margini.push_back(twips); }
    void Svuota() override
    {
        pezzi.clear();
        ++svuotamenti;
    }
    std::vector<Pezzo> pezzi;
    std::vector<int> margini;
    int svuotamenti = 0;
};

// The example job's section (see prova/sezione_lavoro.hpp) with the description of its report,
// and rectangles like it.
class BancoReport : public ::testing::Test
{
protected:
    std::shared_ptr<kalvora10::clsSezione> rettangolo(const std::string& descr, double B, double H,
                                                      double Ned, double My, double Tz, double Mz = 0,
                                                      double Ty = 0)
    {
        return RettangoloLavoro(g, {.descrizione = descr, .B = B, .H = H, .Ned = Ned, .My = My, .Mz = Mz,
                                    .Ty = Ty, .Tz = Tz});
    }
    std::shared_ptr<kalvora10::clsSezione> esempio()
    {
        return RettangoloLavoro(g, {.descrizione = "Trave 1 - campata"});
    }

    kalvora10::clsGenSondrel g;
};

} // namespace sondrel::prova
