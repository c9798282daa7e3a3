/*
 * Lists the audio files of a folder with the overlap read from each name, and changes that overlap
 * by renaming the file. Reading and renaming run on two separate workers, whose results update
 * m_fichiers and emit the signals. A rename is tied to its old path and not to its row, since the
 * list can change before the result comes.
 */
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
    // Cutting off the file name keeps the folder with its separator. Only the last extension is
    // split off: "a.b.mp3" gives "a.b" and "mp3".
    return chemin.chopped(fichier.fileName().size()) + NomFichierChevauchement(fichier.completeBaseName(), valeur) +
           u'.' + fichier.suffix();
}

bool Renommer(const QString& ancien, const QString& nouveau, const TContexteFil& fil)
{
    // An unchanged name counts as done if the file exists; the loop below would refuse it because
    // the target is already there.
    if (nouveau == ancien) return QFile::exists(ancien);
    // Windows renames no open file, and the preview lets go of its own a moment after it has stopped.
    for (int essai = 0; essai < 5 && QFile::exists(ancien) && !QFile::exists(nouveau); ++essai) {
        if (QFile::rename(ancien, nouveau)) return true;
        // Five tries with 100 ms between them allow about half a second for the file to be
        // released.
        fil.Patienter(std::chrono::milliseconds{100});
    }
    return false;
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
                         // After a failed reading the list stays empty, and the signal still goes
                         // out so that the display can leave its waiting state.
                         if (fichiers) m_fichiers = std::move(*fichiers);
                         emit ListeChangee();
                     });
    m_fichiers.clear();
    emit ListeChangee();
}

void TChevauchements::RenommerFichierChevauchement(int ligne, const QString& saisie)
{
    TFichierChevauchement& fichier = m_fichiers.at(ligne);
    // Tests and sets the mark in one step, so a second entry for the same row is ignored while the
    // first is under way.
    if (std::exchange(fichier.EnRenommage, true)) return;
    // "12.345" has six characters and so gives an empty value. The row takes the new value at
    // once, before the file has been renamed.
    fichier.Valeur = saisie.trimmed().size() > LongueurMaxValeur ? QString() : NormaliserDecimal(saisie);

    const QString ancien = fichier.Chemin;
    const TFichierChevauchement nouveau{CheminAvecValeur(ancien, fichier.Valeur), fichier.Valeur};
    m_renommages.Enfiler([=](const TContexteFil& fil) { return Renommer(ancien, nouveau.Chemin, fil); },
                         [=, this](const TResultat<bool>& renomme) {
                             ConclureRenommage(ancien, renomme && *renomme ? std::optional(nouveau) : std::nullopt);
                         });
    emit LigneChangee(ligne);
}

void TChevauchements::ConclureRenommage(const QString& ancien, const std::optional<TFichierChevauchement>& nouveau)
{
    if (!nouveau) emit RenommageRefuse(ancien);

    // The folder may have been read again meanwhile.
    const auto fichier = std::ranges::find(m_fichiers, ancien, &TFichierChevauchement::Chemin);
    if (fichier == m_fichiers.end()) return;
    *fichier = nouveau.value_or(TFichierChevauchement{ancien, {}});
    // The row is worked out afresh from where the file was found, and the replaced entry has
    // EnRenommage at false, which opens it to another rename.
    const auto ligne = static_cast<int>(fichier - m_fichiers.begin());
    emit LigneChangee(ligne);
    if (nouveau) emit Renomme(ligne);
}
