#pragma once
// sondrel-cli: standard output as a stream buffer over its file descriptor, which remembers why a
// write failed (a full disk, a closed pipe) so that the message can say it.

#include <array>
#include <streambuf>

namespace sondrel::cli
{

class UscitaDescrittore : public std::streambuf
{
public:
    explicit UscitaDescrittore(int fd) : m_fd(fd) { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }
    ~UscitaDescrittore() override { svuota(); }
    UscitaDescrittore(const UscitaDescrittore&) = delete;
    UscitaDescrittore& operator=(const UscitaDescrittore&) = delete;

    // The errno of the first failed write, 0 while every write has succeeded.
    int errore() const noexcept { return m_errore; }

protected:
    int_type overflow(int_type c) override;
    int sync() override { return svuota() ? 0 : -1; }

private:
    bool svuota();

    int m_fd;
    int m_errore = 0;
    std::array<char, 1 << 16> m_buffer{};
};

} // namespace sondrel::cli
