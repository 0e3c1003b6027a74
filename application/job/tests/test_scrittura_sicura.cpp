/*
 * Tests ScriviFileSicuro, which replaces a file's content. The tests check that it never follows a
 * link standing at a temporary-looking name and never writes over a file of that name. They also
 * check that it keeps an old file's permissions, gives a new file the umask, writes through a
 * chain of links to the target, and leaves the old content whole when the write fails. Targets it
 * cannot write must fail with a reason. Each test works in its own folder under the system
 * temporary directory, and counts the folder's entries to see that no temporary file remains.
 * MotivoErrore is checked for the Italian text of a few errno values.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "job/scrittura_sicura.hpp"

using namespace sondrel;
namespace fs = std::filesystem;

namespace
{

// Reads the file in binary mode, so the comparison sees exactly the bytes written.
std::string leggi(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void scrivi(const fs::path& p, const std::string& testo)
{
    std::ofstream(p, std::ios::binary) << testo;
}

// symlink_status reads the entry itself and does not follow a final link.
fs::perms permessi(const fs::path& p)
{
    return fs::symlink_status(p).permissions();
}

class Cartella
{
public:
    // The test name and a random number make the folder name distinct, so concurrent runs or a
    // leftover folder do not clash.
    Cartella()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                ("sondrel_scrittura_" + std::string(info->name()) + "_" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    ~Cartella()
    {
        std::error_code ec;
        // The error_code overloads keep the destructor from throwing; owner rights are added back
        // first so that removing the entries is not refused.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
    }
    fs::path operator/(const std::string& nome) const { return m_dir / nome; }
    const fs::path& percorso() const { return m_dir; }
    // Every name in the folder, to see that no temporary file stays behind.
    std::size_t voci() const
    {
        // Counts direct entries only; a link counts as one entry.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

private:
    fs::path m_dir;
};

// Returns the error text, or "(scritto)" on success, so a test can compare messages in one
// expression.
std::string messaggio(const fs::path& file, const std::string& testo)
{
    try {
        ScriviFileSicuro(file, testo);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "(scritto)";
}

} // namespace

TEST(ScritturaFile, a_link_named_like_the_temporary_file_is_never_followed)
{
    // A fixed temporary name (OUT.tmp) once let a planted link overwrite the file it points to.
    Cartella c;
    scrivi(c / "altrui.txt", "da non toccare");
    // A link at the name "uscita.json.tmp", pointing at another file, and below it a file named
    // like a backup copy; none of the three may change.
    fs::create_symlink(c / "altrui.txt", c / "uscita.json.tmp");
    scrivi(c / "uscita.json~", "copia dell'utente");
    ScriviFileSicuro(c / "uscita.json", "nuovo");
    EXPECT_EQ(leggi(c / "uscita.json"), "nuovo");
    EXPECT_EQ(leggi(c / "altrui.txt"), "da non toccare");
    // The link itself is left in place, not removed or replaced.
    EXPECT_TRUE(fs::is_symlink(c / "uscita.json.tmp"));
    EXPECT_EQ(leggi(c / "uscita.json~"), "copia dell'utente");
    // Nor is a user's own file of that name overwritten or deleted.
    scrivi(c / "dati.json.tmp", "mio");
    ScriviFileSicuro(c / "dati.json", "nuovo");
    EXPECT_EQ(leggi(c / "dati.json.tmp"), "mio");
    // Six entries: altrui.txt, the link, uscita.json~, uscita.json, dati.json.tmp and dati.json,
    // with nothing left by the two writes.
    EXPECT_EQ(c.voci(), 6u);
}

TEST(ScritturaFile, the_old_file_keeps_its_permissions_and_a_new_one_follows_the_umask)
{
    Cartella c;
    scrivi(c / "privato.json", "vecchio");
    // Mode 0600 on an existing file, which the rewrite must keep.
    fs::permissions(c / "privato.json", fs::perms::owner_read | fs::perms::owner_write);
    ScriviFileSicuro(c / "privato.json", "nuovo");
    EXPECT_EQ(leggi(c / "privato.json"), "nuovo");
    EXPECT_EQ(permessi(c / "privato.json"), fs::perms::owner_read | fs::perms::owner_write);

    // Umask 027 clears group write and every right of others, so the new file ends as owner read
    // and write plus group read.
    const mode_t vecchia = ::umask(027);
    ScriviFileSicuro(c / "nuovo.json", "testo");
    ::umask(vecchia);
    EXPECT_EQ(permessi(c / "nuovo.json"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ScritturaFile, a_link_is_written_through_to_its_target_and_stays_a_link)
{
    Cartella c;
    fs::create_directories(c / "vero");
    scrivi(c / "vero" / "lavoro.json", "vecchio");
    fs::permissions(c / "vero" / "lavoro.json", fs::perms::owner_read | fs::perms::owner_write);
    // Relative links resolve from the link's own folder, so secondo.json leads through
    // collegamento.json to vero/lavoro.json.
    fs::create_symlink("vero/lavoro.json", c / "collegamento.json");
    fs::create_symlink("collegamento.json", c / "secondo.json");
    ScriviFileSicuro(c / "secondo.json", "nuovo");
    EXPECT_TRUE(fs::is_symlink(c / "secondo.json"));
    EXPECT_TRUE(fs::is_symlink(c / "collegamento.json"));
    EXPECT_EQ(leggi(c / "vero" / "lavoro.json"), "nuovo");
    // The target keeps its 0600 mode after the write.
    EXPECT_EQ(permessi(c / "vero" / "lavoro.json"), fs::perms::owner_read | fs::perms::owner_write);

    // A link to a file not there yet creates that file.
    fs::create_symlink("vero/futuro.json", c / "pendente.json");
    ScriviFileSicuro(c / "pendente.json", "primo");
    EXPECT_TRUE(fs::is_symlink(c / "pendente.json"));
    EXPECT_EQ(leggi(c / "vero" / "futuro.json"), "primo");
}

TEST(ScritturaFile, a_failed_write_says_why_and_leaves_the_old_file_whole)
{
    Cartella c;
    scrivi(c / "lavoro.json", "vecchio");
    const std::size_t prima = c.voci();

    // A file size limit stands in for a full disk: the write fails in the middle.
    struct rlimit limite;
    // Keeps the current limit so it can be restored after the write.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process.
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit piccolo = limite;
    // A 4096-byte soft limit, far below the 100000 bytes written, so the write fails partway.
    piccolo.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    const std::string msg = messaggio(c / "lavoro.json", std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, segnale);

    // The message is "errore di scrittura: " followed by the reason for the size fault.
    EXPECT_EQ(msg, "errore di scrittura: file troppo grande per i limiti del sistema.");
    EXPECT_EQ(leggi(c / "lavoro.json"), "vecchio");
    // The same entry count shows that the partly written temporary file was removed.
    EXPECT_EQ(c.voci(), prima);
}

TEST(ScritturaFile, targets_that_cannot_be_written_are_refused_with_the_reason)
{
    Cartella c;
    fs::create_directories(c / "cartella");
    // A named pipe, which is not a regular file.
    ASSERT_EQ(::mkfifo((c / "coda").c_str(), 0600), 0);
    scrivi(c / "file", "x");
    struct Caso {
        fs::path file;
        std::string atteso;
    };
    // Each case pairs a target with a fragment its message must contain.
    const Caso casi[] = {
        {c / "manca" / "lavoro.json", "la cartella \"" + (c / "manca").string() + "\" non esiste."},
        {c / "file" / "lavoro.json", "un elemento del percorso non è una cartella"},
        {c / "cartella", "è una cartella"},
        {c / "coda", "non è un file ordinario"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.file.string());
        // The message is computed a second time only to print it when the check fails.
        EXPECT_NE(messaggio(k.file, "testo").find(k.atteso), std::string::npos) << messaggio(k.file, "testo");
    }
    EXPECT_TRUE(fs::is_fifo(c / "coda"));
    EXPECT_TRUE(fs::is_directory(c / "cartella"));
    // Three entries, cartella, coda and file, so no case left a file behind.
    EXPECT_EQ(c.voci(), 3u);

    // Without the right to write in the folder (root has it anyway).
    if (::geteuid() != 0) {
        fs::create_directories(c / "chiusa");
        // Read and execute without write: the folder can be entered, but nothing can be created in
        // it.
        fs::permissions(c / "chiusa", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_NE(messaggio(c / "chiusa" / "lavoro.json", "t").find("permesso negato"), std::string::npos);
    }
}

TEST(ScritturaFile, system_errors_have_italian_reasons)
{
    EXPECT_EQ(MotivoErrore(ENOSPC), "disco pieno");
    EXPECT_EQ(MotivoErrore(EACCES), "permesso negato");
    EXPECT_EQ(MotivoErrore(EROFS), "disco in sola lettura");
}
