/*
 * Runs per-section work on a bounded number of threads while the calling thread writes the results
 * strictly in index order. Workers claim indices from a shared counter and leave their results in
 * a ring of slots. The writer waits on the slot of the next index, so a slow section holds back
 * writing but never reorders it. One mutex and one condition variable guard the counters, the
 * slots and the stop flag.
 */
#include "comandi/pool.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <ostream>
#include <thread>

#include "comandi/cli.hpp"

namespace sondrel::cli
{

namespace
{

// More workers than this would only queue on the cores.
constexpr unsigned kLavoratoriMassimi = 256;

std::optional<unsigned> numero(const std::string& testo)
{
    // Allowing at most nine digits keeps stoul in range, so it cannot throw. For example, "08" is
    // accepted as 8, while "+3" and "0" are refused.
    if (testo.empty() || testo.size() > 9 || !std::all_of(testo.begin(), testo.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return std::nullopt;
    const unsigned long v = std::stoul(testo);
    if (v < 1)
        return std::nullopt;
    // Counts above the cap are clamped rather than refused: "-j 1000" gives 256.
    return static_cast<unsigned>(std::min<unsigned long>(v, kLavoratoriMassimi));
}

} // namespace

unsigned LavoratoriPredefiniti()
{
    // hardware_concurrency returns 0 when the count is unknown, and the clamp turns that into one
    // worker.
    return std::clamp(std::thread::hardware_concurrency(), 1u, kLavoratoriMassimi);
}

std::optional<unsigned> LeggiLavoratori(const std::string& comando, std::vector<std::string>& argomenti,
                                        std::ostream& err)
{
    unsigned lavoratori = LavoratoriPredefiniti();
    std::vector<std::string> resto;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        // Every argument starting with -j is taken as a count, so "-jx" is reported as an invalid
        // count, not as an unknown option.
        if (a != "-j" && a.rfind("-j", 0) != 0) {
            resto.push_back(a);
            continue;
        }
        const bool separato = a == "-j";
        if (separato && i + 1 >= argomenti.size()) {
            err << "sondrel-cli " << comando << ": manca il numero di core dopo -j.\n";
            Uso(err);
            return std::nullopt;
        }
        const std::string valore = separato ? argomenti[++i] : a.substr(2);
        const auto n = numero(valore);
        if (!n) {
            err << "sondrel-cli " << comando << ": numero di core non valido \"" << valore
                << "\" (un intero da 1 in su).\n";
            Uso(err);
            return std::nullopt;
        }
        // A later -j overrides an earlier one.
        lavoratori = *n;
    }
    argomenti = std::move(resto);
    return lavoratori;
}

void InOrdine(std::size_t n, unsigned lavoratori, const std::function<TestoSezione(std::size_t)>& calcola,
              const std::function<bool(std::size_t, TestoSezione&)>& scrivi)
{
    // There are never more threads than sections. With zero or one, the work runs inline and an
    // exception from calcola propagates at once.
    const std::size_t quanti = std::min<std::size_t>(lavoratori, n);
    if (quanti <= 1) {
        for (std::size_t k = 0; k < n; ++k) {
            TestoSezione t = calcola(k);
            if (!scrivi(k, t))
                return;
        }
        return;
    }

    // Section k waits in slot k % finestra; a worker starts k only once k − finestra is written.
    struct Posto {
        std::optional<TestoSezione> testo;
        std::exception_ptr errore;
    };
    // With 3 threads the window is 12, so section 15 starts only after section 3 has been written
    // (daScrivere reaches 4), which frees slot 15 % 12 = 3.
    const std::size_t finestra = 4 * quanti;
    std::vector<Posto> posti(finestra);
    std::mutex mutex;
    std::condition_variable cambio;
    std::size_t prossimo = 0;   // next section to start
    std::size_t daScrivere = 0; // next section to write
    bool fermo = false;

    auto lavoratore = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // A worker sleeps while the window is full and wakes on each write or on stop.
            cambio.wait(lock, [&] { return fermo || prossimo >= n || prossimo < daScrivere + finestra; });
            if (fermo || prossimo >= n)
                return;
            const std::size_t k = prossimo++;
            // calcola runs outside the lock so that workers compute concurrently. Its exception is
            // kept in the slot instead of escaping the thread.
            lock.unlock();
            Posto esito;
            try {
                esito.testo = calcola(k);
            } catch (...) {
                esito.errore = std::current_exception();
            }
            lock.lock();
            posti[k % finestra] = std::move(esito);
            cambio.notify_all();
        }
    };

    std::vector<std::thread> thread;
    thread.reserve(quanti);
    std::exception_ptr errore;
    try {
        for (std::size_t i = 0; i < quanti; ++i)
            thread.emplace_back(lavoratore);
        while (daScrivere < n) {
            Posto p;
            {
                std::unique_lock<std::mutex> lock(mutex);
                Posto& posto = posti[daScrivere % finestra];
                // The writer waits only on the next section's slot; later results may already be
                // waiting.
                cambio.wait(lock, [&] { return posto.testo || posto.errore; });
                p = std::move(posto);
                // Emptying the slot frees it for the section finestra positions ahead.
                posto = Posto{};
            }
            if (p.errore)
                std::rethrow_exception(p.errore);
            const bool avanti = scrivi(daScrivere, *p.testo);
            std::lock_guard<std::mutex> lock(mutex);
            ++daScrivere;
            // fermo makes idle workers exit; sections already running finish but are never
            // written.
            fermo = !avanti;
            cambio.notify_all();
            if (!avanti)
                break;
        }
    } catch (...) {
        errore = std::current_exception();
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Stop is set on every exit path, including an exception from scrivi or calcola. This lets
        // every worker leave its wait and be joined before the error is rethrown.
        fermo = true;
        cambio.notify_all();
    }
    for (std::thread& t : thread)
        t.join();
    if (errore)
        std::rethrow_exception(errore);
}

} // namespace sondrel::cli
