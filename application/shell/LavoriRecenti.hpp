#pragma once
// The jobs opened last, newest first, kept in the user's settings between runs.

#include <QString>
#include <QStringList>

namespace sondrel
{

class LavoriRecenti
{
public:
    // How many jobs the list keeps.
    static constexpr int kMassimo = 5;

    // The jobs, newest first (at most kMassimo).
    static QStringList Elenco();
    // The job opened or saved now goes to the top (once).
    static void Aggiungi(const QString& file);
};

} // namespace sondrel
