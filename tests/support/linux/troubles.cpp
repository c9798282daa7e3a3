/*
 * Puts the program under stress for tests: one helper kills it repeatedly while it records plays,
 * another points its network outputs at a single simulated server. Both prepare the database
 * through TProgrammeEssai before a start. The kill loop compares the plays read before each kill
 * with those found after the next start.
 */
#include "support/linux/troubles.h"

#include "core/files/files.h"
#include "support/support.h"

#include <QRandomGenerator>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;

QString BrancherStudio(TProgrammeEssai& programme)
{
    const QString studio = programme.Maison() + u"/studio.txt"_s;
    programme.Base().Execute(u"INSERT INTO titrage_sources VALUES (1, 'Studio', -1, 0, ?, '/', 1, '', 1)"_s, studio);
    return studio;
}

void TuerEnPleineEcriture(int fois)
{
    TProgrammeEssai programme;
    // Declared after `programme`, this thread is stopped and joined before the folder it writes to
    // is removed, also when an exception leaves the function.
    const std::jthread regie([studio = BrancherStudio(programme)](const std::stop_token& arret) {
        for (int numero = 0; !arret.stop_requested(); ++numero) {
            EcrireFichier(studio, "Artiste - Titre " + QByteArray::number(numero));
            QThread::msleep(5);
        }
    });
    programme.ReglerHorloge(Le("2030-01-07 10:00:00"), 100);

    const auto passages = [&] {
        return programme.Lignes(u"SELECT H.id, titre FROM diffusion_historique H "
                                "LEFT JOIN diffusion_playlist_titres T ON T.id = titre_id ORDER BY H.id"_s);
    };
    QStringList acquis;
    // The extra round checks what the last of the `fois` kills left behind; with 3, the program
    // starts four times.
    for (int tour = 0; tour <= fois; ++tour) {
        programme.Demarrer();
        const QStringList retrouves = passages();
        if (programme.Lignes(u"PRAGMA integrity_check"_s) != QStringList{u"ok"_s}) throw EErreur(u"Damaged database"_s);
        // The plays seen before the kill must open the new list. Further rows are accepted, as
        // they may have been committed after the last reading. If 5 were seen and 4 remain, the
        // lists differ in length and this throws.
        if (retrouves.first(std::min(acquis.size(), retrouves.size())) != acquis) throw EErreur(u"Plays were lost"_s);

        if (!Attendre([&] { return (acquis = passages()).size() > retrouves.size(); }))
            throw EErreur(u"No play is recorded"_s);
        // A random delay below 50 ms makes the kill fall at different points of a write.
        QThread::usleep(QRandomGenerator::global()->bounded(50'000));
        programme.Tuer();
        // A window left from this round would make the next Demarrer() return too early.
        if (!Attendre([&] { return !programme.FenetreVisible(); })) throw EErreur(u"The window stays"_s);
    }
}

void BrancherPartout(TProgrammeEssai& programme, const TServeurSimule& pair)
{
    TSqliteBase& base = programme.Base();
    base.Execute(u"INSERT INTO titrage_serveurs VALUES (1, ?, 1, 'admin', '', '/live', 0, -1)"_s, pair.Hote());
    base.Execute(
        u"INSERT INTO serveurs (pseudo, adresse, type, login, passe, montage) VALUES ('', ?, 1, 'admin', '', '/live')"_s,
        pair.Hote());
    const std::pair<QString, QString> reglages[] = {
        {u"Serveurs_Actif"_s, u"-1"_s},
        {u"URL Envoi"_s, pair.Url()},
        {u"URL Envoi Update"_s, u"2"_s},
        {u"URL Décalage"_s, u"0"_s},
        {u"Cron_Actif"_s, u"-1"_s},
        {u"Cron_URL"_s, pair.Url()},
        {u"RDS"_s,
         u"[General]\nNombre=1\n[Diffuseur 1]\nActif=1\nDelai=10000\nLiaison=1\nHote=127.0.0.1\nPortTcp=%1"_s.arg(
             pair.Port())},
    };
    for (const auto& [cle, valeur] : reglages)
        programme.Regler(cle, valeur);
    // This setting goes to the INI file, unlike those above, which go to the database.
    programme.ReglerIni(u"Général"_s, u"Délai envoi serveurs"_s, u"5"_s);
}
