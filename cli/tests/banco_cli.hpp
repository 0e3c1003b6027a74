#pragma once
// Running sondrel-cli in-process on a job file written for the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "comandi/cli.hpp"

namespace sondrel::cli::prova
{

namespace fs = std::filesystem;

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
    explicit FileLavoro(const std::string& sezioni)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                ("sondrel_cli_" + std::string(info->name()) + "_" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
        std::ofstream(percorso()) << R"({"format": "sondrel-job", "version": 1, "sections": [)" << sezioni
                                  << "]}";
    }
    ~FileLavoro()
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string percorso() const { return (m_dir / "lavoro.sondrel.json").string(); }

private:
    fs::path m_dir;
};


} // namespace sondrel::cli::prova
