/*
 * Turns a period of plays into the zip archive for one society. EcrireDeclaration reads the
 * period, checks it, and returns early on errors or when nothing is to be declared. Otherwise
 * Archiver streams the society's text through a temporary file, and the requested file is written
 * only once the whole archive is in memory, so an earlier failure or stop leaves it untouched.
 */
#include "library/reports/declarations/declaration.h"

#include "core/files/file_names.h"
#include "core/files/files.h"
#include "core/files/zip.h"
#include "core/language/texts.h"
#include "library/reports/declarations/normalisation.h"
#include "library/reports/declarations/remarks.h"
#include "library/reports/declarations/societies.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using enum TTypeRapportGlobal;

constexpr qsizetype TailleTampon = 256 * 1024;

// Signals every fault rather than the first, so the user can correct them in one go. SACEM needs a
// genre, but only for titles with an artist; the others need the label field on every title.
void Controler(TTypeRapportGlobal societe, const TPeriodeDeclaree& periode, TSuiviRapport& suivi)
{
    const QString champ = TitreColonne(societe == rgSACEM ? TTypeColumn::tcGenre : TTypeColumn::tcMarque);
    for (const TTitreDeclare& titre : periode.Titres) {
        if (societe == rgSACEM ? titre.AvecArtiste && titre.Genre.isEmpty() : titre.Marque.isEmpty()) {
            suivi.Signaler(TGenreSignalement::Erreur,
                           FormaterSansErreur(Texte(Msg::ChampDoitEtreRenseigne), champ, titre.Titre));
        }
    }
    for (const TDiffusionDeclaree& diffusion : periode.Diffusions) {
        // The limit is included: 24:00:00 is signalled, 23:59:59 is not. Titre is never null here,
        // since LirePeriodeDeclaree keeps only plays with a title.
        if (diffusion.Duree >= 24h && diffusion.Titre->Genre == u"CHT")
            suivi.Signaler(TGenreSignalement::Erreur, TexteDureeAnormale(diffusion));
    }
}

// The entry takes the archive's base name, "AB_1402a.zip" holding "AB_1402a.txt"; SPPF prefers the
// station's name unless it normalises to nothing.
QString NomEntree(const TDemandeRapportGlobal& demande)
{
    const bool sppf = demande.TypeRapport == rgSPPF;
    const QString nom =
        sppf && !EstVideNormalise(demande.NomRadio) ? NettoyerNomFichier(demande.NomRadio) : demande.Fichier;
    return QFileInfo{nom}.completeBaseName() + (sppf ? u".csv"_s : u".txt"_s);
}

/// Years of plays make hundreds of megabytes of text, so it waits in a private file rather than in memory.
QByteArray Archiver(const TDemandeRapportGlobal& demande, const TPeriodeDeclaree& periode, TSuiviRapport& suivi)
{
    // Declared before the file so that it is destroyed after it; the folder is then removed with
    // its content, even when an exception leaves.
    const QTemporaryDir dossier;
    if (!dossier.isValid()) throw EFichier(QDir::tempPath(), dossier.errorString());
    QFile texte{dossier.filePath(u"declaration"_s)};
    const auto controler = [&texte](bool reussi) {
        if (!reussi) throw EFichier(texte);
    };
    controler(texte.open(QIODevice::WriteOnly | QIODevice::Unbuffered));

    const auto ecrire = demande.TypeRapport == rgSACEM  ? EcrireSACEM
                        : demande.TypeRapport == rgSCPP ? EcrireSCPP
                                                        : EcrireSPPF;
    QByteArray tampon;
    const auto vider = [&] {
        // A short write, as on a full disk, counts as a failure.
        controler(texte.write(tampon) == tampon.size());
        tampon.resize(0);
    };
    ecrire(demande, periode, suivi, [&](QByteArrayView octets) {
        if (tampon.append(octets).size() >= TailleTampon) vider();
    });
    // Writes what remains below the 256 KiB threshold; without it the end of the text would be
    // lost.
    vider();
    texte.close();
    suivi.Fil().ControlerArret();
    return AjouterFichierAuZip(texte.fileName(), NomEntree(demande));
}

} // namespace

TBilanRapport::TIssue EcrireDeclaration(TSqliteBase& base, const TDemandeRapportGlobal& demande, TSuiviRapport& suivi)
{
    TPeriodeDeclaree periode = LirePeriodeDeclaree(base, demande.Debut(), demande.Fin());
    Controler(demande.TypeRapport, periode, suivi);
    if (!suivi.Bilan().Erreurs.isEmpty()) return TBilanRapport::TIssue::DonneesManquantes;

    const auto emission = [](const auto& diffusion) { return diffusion.Emission; };
    // SCPP gets no programme items. Once they are erased, all_of below holds only for an empty
    // list, which means nothing to declare.
    if (demande.TypeRapport == rgSCPP) std::erase_if(periode.Diffusions, emission);
    // SPPF lists the programme items beside the songs, but they alone are nothing to declare to it.
    const bool rien =
        demande.TypeRapport == rgSACEM ? periode.Diffusions.empty() : std::ranges::all_of(periode.Diffusions, emission);
    if (rien) return TBilanRapport::TIssue::RienADeclarer;

    const QByteArray archive = Archiver(demande, periode, suivi);
    EcrireFichier(demande.Fichier, archive);
    return TBilanRapport::TIssue::Ecrit;
}

// Short codes are padded to three characters and longer ones are not cut: with month 1402 and
// letter 1, "ab" gives "AB_1402b.zip" and "ABCD" gives "ABCD1402b.zip". `lettre` must stay within
// 0 to 25 to give a letter.
QString NomFichierSACEM(const QString& code, QDate premierJour, int lettre)
{
    return Majuscules(NettoyerNomFichier(code)).leftJustified(3, u'_') + premierJour.toString(u"yyMM") +
           QChar{u'a' + lettre} + u".zip"_s;
}
