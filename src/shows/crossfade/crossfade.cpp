#include "shows/crossfade/crossfade.h"

#include "core/audio/audio_folder.h"
#include "core/files/folders.h"
#include "shows/crossfade/overlap_name.h"

#include <QFileInfo>

namespace {

constexpr qsizetype LongueurMaxValeur = 5;

std::vector<TFichierChevauchement> ListerChevauchements(const QString& dossier, const std::stop_token& arret)
{
    std::vector<TFichierChevauchement> fichiers;
    for (const QString& chemin : ListerFichiersAudio(dossier, arret))
        fichiers.push_back({chemin, ValeurChevauchement(QFileInfo(chemin).completeBaseName())});
    return fichiers;
}

QString CheminAvecValeur(const QString& chemin, const QString& valeur)
{
    const QFileInfo fichier(chemin);
    return chemin.chopped(fichier.fileName().size()) + NomFichierChevauchement(fichier.completeBaseName(), valeur) +
           u'.' + fichier.suffix();
}

} // namespace

TReglagesChevauchement::TReglagesChevauchement() : Repertoire(*this, u"Overlap", DossierSpecial(GenreDossier::Bureau))
{
}

void TChevauchements::Charger()
{
    Reglages.Charger(m_station.Base);
    m_sorties = PeripheriquesLecture();
}

void TChevauchements::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TChevauchements::Actualiser()
{
    const QString dossier = Reglages.Repertoire.Valeur();
    m_analyse.Lancer([dossier](const TContexteFil& fil) { return ListerChevauchements(dossier, fil.Arret()); },
                     [this](TResultat<std::vector<TFichierChevauchement>> fichiers) {
                         if (fichiers) m_fichiers = std::move(*fichiers);
                         emit ListeChangee();
                     });
    m_fichiers.clear();
    emit ListeChangee();
}

bool TChevauchements::RenommerFichierChevauchement(int ligne, const QString& saisie)
{
    TFichierChevauchement& fichier = m_fichiers.at(ligne);
    const QString valeur = saisie.trimmed().size() > LongueurMaxValeur ? QString() : NormaliserDecimal(saisie);
    const QString chemin = CheminAvecValeur(fichier.Chemin, valeur);

    // QFile::rename never replaces an existing file.
    const bool renomme = chemin == fichier.Chemin ? QFile::exists(chemin) : QFile::rename(fichier.Chemin, chemin);
    fichier = renomme ? TFichierChevauchement{chemin, valeur} : TFichierChevauchement{fichier.Chemin, {}};
    emit LigneChangee(ligne);
    return renomme;
}
