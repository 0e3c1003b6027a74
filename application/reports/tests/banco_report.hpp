#pragma once
// Sections for the report and table tests, built through the manager as the program builds them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"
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

// The example job's section: beam 300 × 500, covers 40, 3f16 top and bottom, My 90, Tz 80,
// C25/30 and B450C with the registration's derived values (Es 210000, fcd 14.11).
class BancoReport : public ::testing::Test
{
protected:
    std::shared_ptr<kalvora10::clsSezione> rettangolo(const std::string& descr, double B, double H,
                                                      double Ned, double My, double Tz, double Mz = 0,
                                                      double Ty = 0)
    {
        g.CreaSezRett("Trave", descr, B, H, 40, 40, My, Mz, Ned, Ty, Tz, 2, 16, 16);
        auto s = g.Sezioni()->Item(g.Sezioni()->Count());
        s->stringaAs_inf("3f16");
        s->stringaAs_sup("3f16");
        s->As_inf(603.19);
        s->As_sup(603.19);
        AssegnaMateriali(g, RicalcolaMateriali("C25/30", 30, 0.83 * 30, 1.5, 0.85, 0.002, 0.0035, "B450C",
                                               450, 1.15, 210000, 0.01));
        s->k2(0.4);
        s->k3(0.125);
        s->Beta1(1.0);
        s->Beta2(0.5);
        return s;
    }
    std::shared_ptr<kalvora10::clsSezione> esempio()
    {
        return rettangolo("Trave 1 - campata", 300, 500, 0, 90, 80);
    }

    kalvora10::clsGenSondrel g;
};

} // namespace sondrel::prova
