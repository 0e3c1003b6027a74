/*
 * Builds the text of a job of N sections from a fixed pseudo-random sequence, so every call with
 * the same N gives the same job. Every fourth section is a column; of the others, every third is a
 * T beam. Columns with k divisible by 8 and beams with k % 10 == 7 also get a moment about the
 * second axis. Each section is created, given materials and parameters, and paired with a job
 * entry, then TestoLavoro renders the whole job. When asked, it records beam or column per
 * section.
 */
#include "lavoro_generato.hpp"

#include <cmath>
#include <cstdint>

#include "job/job.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"

namespace sondrel::prova
{

namespace
{

// A fixed pseudo-random sequence in [a, b), the same on every run.
class Sequenza
{
public:
    double tra(double a, double b)
    {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence never overflows.
        m_seme = m_seme * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give a fraction in [0, 1), so b itself is never reached.
        return a + (b - a) * (static_cast<double>(m_seme >> 8) / 16777216.0);
    }

private:
    std::uint32_t m_seme = 2008;
};

double arrotonda(double x, double passo)
{
    return std::round(x / passo) * passo;
}

} // namespace

std::string LavoroGenerato(int sezioni, std::vector<bool>* travi)
{
    kalvora10::clsGenSondrel g;
    std::vector<VoceLavoro> voci;
    Sequenza c;
    for (int k = 1; k <= sezioni; ++k) {
        const bool pilastro = k % 4 == 0;
        const bool T = !pilastro && k % 3 == 0;
        const bool deviata = pilastro ? k % 8 == 0 : k % 10 == 7;
        const std::string tipo = pilastro ? "Pilastro" : "Trave";
        const std::string descr = tipo + (T ? " a T " : " ") + std::to_string(k);
        const double B = arrotonda(pilastro ? c.tra(300, 600) : c.tra(250, 500), 10);
        const double H = arrotonda(pilastro ? B + c.tra(0, 200) : c.tra(400, 800), 10);
        // The upper bound is at least 510 kN (B = H = 300), so it always exceeds the 200 kN lower
        // bound.
        const double Ned = pilastro ? arrotonda(c.tra(200, 0.4 * B * H * 14.17 / 1000), 1) : 0;
        const double My = arrotonda(c.tra(-0.35, 0.6) * B * H * H * 14.17 * 0.25 / 1e6, 0.01);
        const double Mz = deviata ? arrotonda(c.tra(-0.3, 0.3) * H * B * B * 14.17 * 0.2 / 1e6, 0.01) : 0;
        const double Tz = arrotonda(c.tra(0.1, 0.6) * (pilastro ? 0.3 : 1.0) * B * H * 1.2 / 1000, 1);
        if (T)
            g.CreaSezT(tipo, descr, arrotonda(B * c.tra(1.8, 3), 10), B, H, arrotonda(c.tra(120, 200), 10),
                       40, 40, My, Mz, Ned, 0, Tz, 2, 12, 24);
        else
            g.CreaSezRett(tipo, descr, B, H, 40, 40, My, Mz, Ned, 0, Tz, 2, 12, 24);
        const bool C28 = k % 2 == 0;
        AssegnaMateriali(g, RicalcolaMateriali(C28 ? "C28/35" : "C25/30", C28 ? 35 : 30, 0.83 * (C28 ? 35 : 30),
                                               1.5, 0.85, 0.002, 0.0035, "B450C", 450, 1.15, 210000, 0.01));
        // The section just created is read back at position k, which counts from 1.
        auto s = g.Sezioni()->Item(k);
        s->k2(0.4);
        s->k3(0.125);
        s->Beta1(1.0);
        s->Beta2(0.5);
        // voci stays parallel to the sections, one entry per k.
        voci.push_back({T ? kSezioneT : kSezioneRettangolare, 0.4});
        if (travi)
            travi->push_back(!pilastro);
    }
    return TestoLavoro(g, voci);
}

} // namespace sondrel::prova
