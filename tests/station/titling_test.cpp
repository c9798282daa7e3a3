#include "core/crypto/scrambling.h"
#include "core/files/files.h"
#include "core/text/encoding.h"
#include "core/xml/xml.h"
#include "support/linux/program.h"
#include "support/servers/icecast.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"
#include "support/support.h"

using namespace Qt::StringLiterals;

namespace {

TEST(TitlingStation, ATitleArrivesEverywhereUnchanged)
{
    TServeurSimule muet(TReponseSimulee::ResterEnLigne());
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    TServeurPhp site;

    TProgrammeEssai programme;
    const QString studio = programme.Maison() + "/studio.txt";
    programme.Regler("Source", studio);
    programme.Regler("Option cle scripts", BrouillerMotDePasse("clé"));
    programme.Regler("URL Envoi", site.Installer("phpenvoi.php", "clé"));
    programme.Regler("URL Envoi Update", "2");
    programme.Regler("URL Décalage", "0");
    programme.ReglerIni("Général", "Délai envoi serveurs", "5");
    for (const QString& hote : {muet.Hote(), icecast.Hote()})
        programme.Base().Execute(
            "INSERT INTO titrage_serveurs (adresse, type, login, passe, montage) VALUES (?, 1, ?, ?, ?)", hote,
            icecast.Login, BrouillerMotDePasse(icecast.Passe), icecast.MontageParDefaut);
    programme.Demarrer();

    const std::function<void(const QString&)> ecritures[] = {
        [&](const QString& titre) { Deposer(studio, VersAnsi(titre + "\r\n")); },
        [&](const QString& titre) { EcrireFichier(studio, titre.toUtf8()); },
        [&](const QString& titre) { Deposer(studio, VersUtf16(titre)); },
    };
    QStringList attendus;
    for (const auto& ecrire : ecritures) {
        const QString titre = u"Zoé & Cie - L'été + \"là\" %1"_s.arg(attendus.size());
        attendus << titre;
        ecrire(titre);
        const auto publie = [&] {
            const TGmXML document = TGmXML::DepuisTexte(QString::fromUtf8(ContenuDe(site.Fichier("onair.xml"))));
            return ValeurNoeud(ChercherNoeud(document.Racine(), u"displayed_title"));
        };
        EXPECT_TRUE(Attendre([&] { return ContenuDe(programme.Fichier(".txt")) == VersAnsi(titre + "\r\n"); }));
        EXPECT_TRUE(Attendre([&] { return publie() == titre; })) << publie().toStdString();
        EXPECT_TRUE(Attendre([&] { return icecast.Titre() == titre; })) << icecast.Titre().toStdString();
    }

    ASSERT_TRUE(programme.Terminer());
    EXPECT_EQ(programme.Lignes(
                  "SELECT artiste || ' - ' || titre FROM diffusion_historique H JOIN diffusion_playlist_titres T "
                  "ON T.id = titre_id JOIN diffusion_playlist_artistes A ON A.id = artiste_id ORDER BY H.id"),
              attendus);
    EXPECT_EQ(programme.Lignes("SELECT titre_id, auditeurs FROM diffusion_historique ORDER BY id DESC LIMIT 1"),
              QStringList{"-1|-1"});
    EXPECT_EQ(site.Avertissements(), "");
}

} // namespace
