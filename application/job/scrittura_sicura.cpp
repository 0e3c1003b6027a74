/*
 * Replaces a file's contents without ever leaving a half-written file under its name.
 * ScriviFileSicuro resolves links with destinazione, then checks the target and its folder. It
 * lets a Provvisorio own a temporary file in that folder, which is given permissions, filled,
 * synced, closed and only then renamed over the target. Each failure goes through fallito, which
 * throws ErroreScrittura with MotivoErrore's reason. Provvisorio's destructor removes the
 * temporary file on any exit before the rename.
 */
#include "job/scrittura_sicura.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sondrel
{

namespace fs = std::filesystem;

std::string MotivoErrore(int codice)
{
    switch (codice) {
    case ENOSPC:
        return "disco pieno";
    case EDQUOT:
        return "spazio del disco concesso all'utente esaurito";
    case EACCES:
    case EPERM:
        return "permesso negato";
    case ENOENT:
        return "file o cartella inesistente";
    case ENOTDIR:
        return "un elemento del percorso non è una cartella";
    case EISDIR:
        return "è una cartella";
    case EROFS:
        return "disco in sola lettura";
    case EFBIG:
        return "file troppo grande per i limiti del sistema";
    case EIO:
        return "errore di lettura o scrittura del disco";
    case ELOOP:
        return "troppi collegamenti simbolici in catena";
    case ENAMETOOLONG:
        return "nome troppo lungo";
    case EMFILE:
    case ENFILE:
        return "troppi file aperti";
    case ENOMEM:
        return "memoria insufficiente";
    default:
        // Any other code keeps its number and the C library's text, so the message still
        // identifies it.
        return "errore di sistema " + std::to_string(codice) + " (" + std::strerror(codice) + ")";
    }
}

namespace
{

[[noreturn]] void fallito(const std::string& cosa, int codice)
{
    throw ErroreScrittura(cosa + ": " + MotivoErrore(codice) + ".");
}

// The file a path names once its symbolic links are followed; a link to nothing yet names the
// file it would point to.
fs::path destinazione(const fs::path& file)
{
    fs::path p = file;
    // At most 40 hops; a longer chain or a loop of links ends in ELOOP below.
    for (int k = 0; k < 40; ++k) {
        struct stat st;
        // A path that is missing or is not a link ends the walk. A dangling link therefore yields
        // the name it points to, where the new file will be created.
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::error_code ec;
        const fs::path t = fs::read_symlink(p, ec);
        if (ec)
            fallito("impossibile leggere il collegamento \"" + p.string() + "\"", ec.value());
        // A relative target is taken from the link's own folder, so dir/l pointing to f resolves
        // to dir/f.
        p = t.is_absolute() ? t : p.parent_path() / t;
    }
    fallito("impossibile seguire il collegamento", ELOOP);
}

// The temporary file: closed and removed unless it has been renamed into place.
class Provvisorio
{
public:
    // The temporary name is hidden and sits in the target's folder, so the final rename stays
    // within one file system. For job.json it is .job.json.XXXXXX, with the Xs filled in by
    // mkostemp.
    explicit Provvisorio(const fs::path& cartella, const fs::path& nome)
        : m_percorso((cartella / ("." + nome.string() + ".XXXXXX")).string())
    {
        // mkostemp creates the file with O_CREAT | O_EXCL and mode 0600: never an existing name.
        m_fd = ::mkostemp(m_percorso.data(), O_CLOEXEC);
        if (m_fd < 0)
            fallito("impossibile creare un file nella cartella \"" + cartella.string() + "\"", errno);
    }
    ~Provvisorio()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_rinominato)
            ::unlink(m_percorso.c_str());
    }
    Provvisorio(const Provvisorio&) = delete;
    Provvisorio& operator=(const Provvisorio&) = delete;

    int fd() const { return m_fd; }
    void chiudi()
    {
        // m_fd is cleared before close, so the destructor never closes the descriptor a second
        // time, even when close fails.
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fallito("errore di scrittura", errno);
    }
    void rinomina(const fs::path& destinazione)
    {
        if (::rename(m_percorso.c_str(), destinazione.c_str()) != 0)
            fallito("impossibile sostituire il file", errno);
        // Set only after rename succeeded; on failure the destructor still removes the temporary
        // file.
        m_rinominato = true;
    }

private:
    std::string m_percorso;
    int m_fd = -1;
    bool m_rinominato = false;
};

mode_t permessiNuovoFile()
{
    // umask can be read only by setting it, so it is set to 0 and restored at once. With a mask of
    // 022 the result is 0644.
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

} // namespace

void ScriviFileSicuro(const fs::path& file, std::string_view testo)
{
    const fs::path dest = destinazione(file);
    const fs::path cartella = dest.has_parent_path() ? dest.parent_path() : fs::path(".");

    struct stat vecchio;
    const bool esiste = ::stat(dest.c_str(), &vecchio) == 0;
    if (esiste && S_ISDIR(vecchio.st_mode))
        throw ErroreScrittura("è una cartella, non un file.");
    if (esiste && !S_ISREG(vecchio.st_mode))
        throw ErroreScrittura("non è un file ordinario (un dispositivo o una coda): il lavoro si salva in un file.");
    struct stat infoCartella;
    if (::stat(cartella.c_str(), &infoCartella) != 0) {
        if (errno == ENOENT)
            throw ErroreScrittura("la cartella \"" + cartella.string() + "\" non esiste.");
        fallito("impossibile raggiungere la cartella \"" + cartella.string() + "\"", errno);
    }

    Provvisorio p(cartella, dest.filename());
    if (esiste) {
        // The owner can be kept only with the rights to change it; the permissions always.
        (void)!::fchown(p.fd(), vecchio.st_uid, vecchio.st_gid);
        if (::fchmod(p.fd(), vecchio.st_mode & 07777) != 0)
            fallito("impossibile dare al file i permessi di quello vecchio", errno);
    } else if (::fchmod(p.fd(), permessiNuovoFile()) != 0) {
        fallito("impossibile dare al file i suoi permessi", errno);
    }

    // write may store fewer bytes than asked or be interrupted by a signal; the loop resumes at
    // the first unwritten byte until all of testo is out.
    for (std::size_t scritti = 0; scritti < testo.size();) {
        const ssize_t n = ::write(p.fd(), testo.data() + scritti, testo.size() - scritti);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fallito("errore di scrittura", errno);
        }
        scritti += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so the target's name never points at data not yet on disk.
    if (::fsync(p.fd()) != 0)
        fallito("errore di scrittura sul disco", errno);
    p.chiudi();
    p.rinomina(dest);

    // The rename itself reaches the disk with the folder. A file system that cannot sync a folder
    // has already kept the file; nothing is lost by going on.
    const int fdCartella = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdCartella >= 0) {
        (void)::fsync(fdCartella);
        ::close(fdCartella);
    }
}

} // namespace sondrel
