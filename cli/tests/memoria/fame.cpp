// Loaded before the C++ runtime (LD_PRELOAD) into a run of sondrel-cli: memory runs out at a
// chosen point. SONDREL_FAME_DA=n makes every allocation by operator new from the n-th on (counted
// from 0) fail; SONDREL_FAME_CONTA=FILE writes the number of allocations made to FILE at exit.
#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{

long g_da = -1;
long g_contate = 0;
const char* g_conta = nullptr;

__attribute__((constructor)) void inizio()
{
    if (const char* da = std::getenv("SONDREL_FAME_DA"))
        g_da = std::atol(da);
    g_conta = std::getenv("SONDREL_FAME_CONTA");
}

__attribute__((destructor)) void fine()
{
    if (g_conta)
        if (std::FILE* f = std::fopen(g_conta, "w")) {
            std::fprintf(f, "%ld\n", g_contate);
            std::fclose(f);
        }
}

void* assegna(std::size_t n)
{
    if (g_da >= 0 && g_contate >= g_da)
        throw std::bad_alloc();
    ++g_contate;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t n)
{
    return assegna(n);
}
void* operator new[](std::size_t n)
{
    return assegna(n);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
