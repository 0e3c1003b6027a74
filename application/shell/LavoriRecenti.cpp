/*
 * Keeps the recent jobs as one string list under a single key of an ini settings file. Every call
 * opens its own QSettings, so each read and write goes through the stored settings. Aggiungi
 * starts from Elenco, so the empty entries are dropped and the list is trimmed before the new path
 * goes in.
 */
#include "shell/LavoriRecenti.hpp"

#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace sondrel
{

namespace
{

const QString kChiave = QStringLiteral("LavoriRecenti");

// The program's settings: an ini file in the user's configuration folder.
std::unique_ptr<QSettings> impostazioni()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sondrel"),
                                       QStringLiteral("Sondrel"));
}

} // namespace

QStringList LavoriRecenti::Elenco()
{
    QStringList elenco = impostazioni()->value(kChiave).toStringList();
    // Blank entries left in the file never reach the menu.
    elenco.removeAll(QString());
    while (elenco.size() > kMassimo)
        elenco.removeLast();
    return elenco;
}

void LavoriRecenti::Aggiungi(const QString& file)
{
    // The path is made absolute so the same file reached through different relative names is kept
    // only once.
    const QString assoluto = QFileInfo(file).absoluteFilePath();
    QStringList elenco = Elenco();
    // An existing entry is removed first, so the file moves to the top instead of appearing twice.
    elenco.removeAll(assoluto);
    elenco.prepend(assoluto);
    while (elenco.size() > kMassimo)
        elenco.removeLast();
    impostazioni()->setValue(kChiave, elenco);
}

} // namespace sondrel
