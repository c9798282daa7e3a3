/*
 * Drives the presenter window against a live Icecast server. After the password is corrected
 * nothing more is clicked, so each later state has to come from the window's own repeated
 * readings.
 */
#include "desk/window_fixture.h"
#include "support/servers/icecast.h"

using namespace Qt::StringLiterals;

TEST_F(PresenterWindow, FollowsARealIcecastAsListenersSourceAndServerStop)
{
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    icecast.FixerAuditeurs(3);
    const auto passePar = [&](const QString& etat, const QString& capture) {
        EXPECT_TRUE(Affiche(etat)) << capture.toStdString();
        Capturer(fiche, u"tarvodesk-"_s + capture, fiche.sizeHint());
    };

    // Saved as the preferred server before Demarrer, so the window opens on it. The wrong password
    // shows the same text as a stopped server.
    liste.Enregistrer(
        {icecast.Hote(), TGenreServeur::Icecast, u"live"_s, icecast.Login, u"wrong"_s, std::chrono::seconds{2}}, true);
    fiche.Demarrer();
    EXPECT_TRUE(Affiche(u"Serveur inaccessible"_s));

    Saisir(fiche, "MotDePasse", icecast.Passe);
    Cliquer(fiche, "Valider");
    passePar(u"ON AIR (3)"_s, u"on-air"_s);
    icecast.FixerAuditeurs(0);
    passePar(u"STAND BY"_s, u"stand-by"_s);
    icecast.ArreterSource();
    passePar(u"OFFLINE"_s, u"offline"_s);
    icecast.Arreter();
    passePar(u"Serveur inaccessible"_s, u"unreachable"_s);
}
