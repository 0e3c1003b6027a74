#pragma once
// Running sondrel-cli in-process on a job file written for the test.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "comandi/cli.hpp"
#include "prova/cartella_provvisoria.hpp"

namespace sondrel::cli::prova
{

inline const std::string kEsempio = std::string(SONDREL_EXAMPLES_DIR) + "/esempio.sondrel.json";

struct Uscita {
    int stato = -1;
    std::string out, err;
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

inline Uscita esegui(const std::vector<std::string>& argomenti)
{
    std::ostringstream out, err;
    Uscita u;
    u.stato = Esegui(argomenti, out, err);
    u.out = out.str();
    u.err = err.str();
    return u;
}

// A job file written in a folder of its own, removed at the end.
class FileLavoro
{
public:
    explicit FileLavoro(const std::string& sezioni) : m_percorso(m_cartella.lavoro(sezioni)) {}
    const std::string& percorso() const { return m_percorso; }

private:
    sondrel::prova::CartellaProvvisoria m_cartella{"sondrel_cli"};
    std::string m_percorso;
};


} // namespace sondrel::cli::prova
