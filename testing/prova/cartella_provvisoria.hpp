#pragma once
// A folder of its own for the running GoogleTest test, removed with its contents at the end, and
// job files written into it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace sondrel::prova
{

class CartellaProvvisoria
{
public:
    // <temporary folder>/<prefisso>_<test name>_<random number>, created empty.
    explicit CartellaProvvisoria(const std::string& prefisso = "sondrel")
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string test = info != nullptr ? info->name() : "";
        m_percorso = std::filesystem::temp_directory_path() /
                     (prefisso + "_" + test + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_percorso);
    }
    ~CartellaProvvisoria()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_percorso, ec);
    }
    CartellaProvvisoria(const CartellaProvvisoria&) = delete;
    CartellaProvvisoria& operator=(const CartellaProvvisoria&) = delete;

    std::filesystem::path operator/(const std::string& nome) const { return m_percorso / nome; }
    std::string percorso(const std::string& nome) const { return (m_percorso / nome).string(); }

    // Writes a job file holding these sections (JSON objects separated by commas); returns its path.
    std::string lavoro(const std::string& sezioni, const std::string& nome = "lavoro.sondrel.json") const
    {
        const std::string p = percorso(nome);
        std::ofstream(p) << R"({"format": "sondrel-job", "version": 1, "sections": [)" << sezioni << "]}";
        return p;
    }

private:
    std::filesystem::path m_percorso;
};

} // namespace sondrel::prova
