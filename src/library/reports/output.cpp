/*
 * Writes a report through a QSaveFile, whose contents reach the target name only on commit;
 * destroyed without Valider, it leaves the target untouched.
 */
#include "library/reports/output.h"

#include "core/files/files.h"
#include "core/language/texts.h"

#include <QDir>

using namespace Qt::StringLiterals;

TSortieRapport::TSortieRapport(const QString& fichier) : m_fichier(fichier)
{
    Controler(m_fichier.open(QIODevice::WriteOnly));
}

void TSortieRapport::Ecrire(const QByteArray& octets)
{
    // A short write counts as a failure, as does the -1 of an error.
    Controler(m_fichier.write(octets) == octets.size());
}

void TSortieRapport::Valider()
{
    Controler(m_fichier.commit());
}

void TSortieRapport::Controler(bool reussi) const
{
    if (!reussi) throw EFichier(m_fichier);
}

void EffacerAncienRapport(const QString& fichier)
{
    if (!SupprimerFichier(fichier)) throw EFichier(fichier, Texte(Msg::FichierNonRemplacable));
}

bool DestinationRapportValide(const QString& fichier)
{
    return !fichier.isEmpty() && QFileInfo{fichier}.dir().exists();
}
