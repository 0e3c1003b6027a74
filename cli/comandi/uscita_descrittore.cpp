/*
 * Both flush paths end in svuota, which sends the put area to the descriptor with raw write calls,
 * retrying on EINTR and carrying on after short writes. The first errno is kept. The buffer is
 * emptied even after a failure, so bytes not yet written are dropped, and from then on every flush
 * reports failure.
 */
#include "comandi/uscita_descrittore.hpp"

#include <cerrno>

#include <unistd.h>

namespace sondrel::cli
{

UscitaDescrittore::int_type UscitaDescrittore::overflow(int_type c)
{
    if (!svuota())
        return traits_type::eof();
    // An eof argument asks only for the flush, with no character to store.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

bool UscitaDescrittore::svuota()
{
    const char* p = pbase();
    while (p < pptr()) {
        const ssize_t n = ::write(m_fd, p, static_cast<std::size_t>(pptr() - p));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (m_errore == 0)
                m_errore = errno;
            setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
            return false;
        }
        p += n;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_errore == 0;
}

} // namespace sondrel::cli
