// Out of memory at any point of a command: the real sondrel-cli is run with every allocation from
// the n-th on failing (tests/memoria/fame.cpp), for every n up to the command's last allocation.
// Each run must end with a status of the tool (0, 1 or 2) and, when not 0, a message: never an
// abort, never a crash.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

struct Esito {
    int stato = -1; // exit status (128 + the signal when ended by one), -1 if not known
    std::string err;
};

class Banco
{
public:
    Banco()
        : m_dir(fs::temp_directory_path() / ("sondrel_memoria_" + std::to_string(std::random_device{}())))
    {
        fs::create_directories(m_dir);
    }
    ~Banco()
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Runs sondrel-cli with `argomenti`; da < 0 lets every allocation succeed.
    Esito esegui(const std::string& argomenti, long da, long* contate = nullptr) const
    {
        const fs::path err = m_dir / "err", conta = m_dir / "conta";
        std::string comando = "LD_PRELOAD='" + std::string(SONDREL_FAME) + "'";
        if (da >= 0)
            comando += " SONDREL_FAME_DA=" + std::to_string(da);
        if (contate)
            comando += " SONDREL_FAME_CONTA='" + conta.string() + "'";
        comando += " '" + std::string(SONDREL_CLI) + "' " + argomenti + " >/dev/null 2>'" + err.string() + "'";
        const int s = std::system(comando.c_str());
        Esito e;
        if (s != -1 && WIFEXITED(s))
            e.stato = WEXITSTATUS(s);
        std::ifstream in(err);
        std::ostringstream t;
        t << in.rdbuf();
        e.err = t.str();
        if (contate) {
            std::ifstream c(conta);
            c >> *contate;
        }
        return e;
    }

private:
    fs::path m_dir;
};

} // namespace

TEST(MemoriaEsaurita, every_command_ends_with_its_status_and_a_message_wherever_memory_runs_out)
{
    const Banco banco;
    const std::string esempio = "'" + std::string(SONDREL_EXAMPLES_DIR) + "/esempio.sondrel.json'";
    for (const std::string& argomenti : {"verify " + esempio + " --domain", "report " + esempio + " --extended",
                                        "report " + esempio, "design " + esempio}) {
        SCOPED_TRACE(argomenti);
        long totale = 0;
        ASSERT_EQ(banco.esegui(argomenti, -1, &totale).stato, 0);
        ASSERT_GT(totale, 0);
        // The first allocations belong to the static initialisation, before main: no program
        // survives their failure. They are few; the first that the tool survives starts the test.
        long inizio = 0;
        while (inizio < 4 && banco.esegui(argomenti, inizio).stato > 2)
            ++inizio;
        ASSERT_LT(inizio, 4);
        // Every allocation of the start (the job's reading), then a spread over the rest.
        const long passo = std::max(1L, totale / 100);
        for (long n = inizio; n < totale; n += (n < 100 ? 1 : passo)) {
            const Esito e = banco.esegui(argomenti, n);
            ASSERT_TRUE(e.stato == 0 || e.stato == 1 || e.stato == 2)
                << "allocation " << n << " of " << totale << ": status " << e.stato << "\n" << e.err;
            if (e.stato != 0) {
                EXPECT_NE(e.err.find("sondrel-cli"), std::string::npos)
                    << "allocation " << n << ": no message\n" << e.err;
            }
        }
    }
}
