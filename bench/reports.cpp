/*
 * Measures the reports: a long PDF, the cleaning of the play history, a year's declaration for
 * three societies, and a flood of error lines in the log. The PDF needs no station; the others
 * share one, which each step may leave altered for the next. The cleaning and the declarations run
 * on their own threads while the interface thread is watched for lost ticks. A declaration is held
 * to the cost of its unavoidable work, one read of the history and one compression of its text,
 * timed on the same machine.
 */
#include "frame/bench.h"
#include "frame/large_station.h"

#include "library/history/history_maintenance.h"
#include "library/reports/reports.h"
#include "library/ui/reports/general_page.h"
#include "library/ui/reports/report_log.h"
#include "support/servers/server.h"
#include "support/ui/pages.h"

#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Fetches the three columns of every play and keeps nothing, as the floor for any report that has
// to go through the whole history.
void LireHistorique(TSqliteBase& base)
{
    for (auto ligne = base.Prepare(u"SELECT id, date, titre_id FROM diffusion_historique"_s); ligne.Step();) {
        for (int colonne = 0; colonne < 3; ++colonne)
            ligne.Column_Int64(colonne);
    }
}

/// The generated history has a few repeats. Closing their gaps moves nearly every row, once, and is no part of what a
/// declaration costs; a save by the user must get through meanwhile.
void MesurerNettoyage(TBanc& banc, TSqliteBase& base)
{
    QTimer enregistrement;
    // An empty batch, opened and committed on the interface thread every two seconds, stands for
    // the user's save. If the cleaning held it up, this thread would stall and ticks would be
    // lost.
    enregistrement.callOnTimeout([&] { TLot{base}.Valider(); });
    enregistrement.start(std::chrono::seconds{2});

    TFil fil;
    const TReactivite nettoyage = SurveillerInterface(
        [&] {
            fil.Lancer([&](const TContexteFil& contexte) { NettoyerHistoriqueParTranches(base, contexte); },
                       [](const TResultat<void>&) {});
        },
        [&] { return !fil.EnCours(); });
    // The duration is in milliseconds and is only shown: 12,600 appears as 13 s. The limit bears
    // on the ticks, and not one may be lost.
    banc.AuPlus(u"closing a gap at the start (%1 s), ticks lost"_s.arg(qRound(nettoyage.Duree.count() / 1000)),
                nettoyage.TopsPerdus, 0);
}

/// Through the service, so that the interface thread is watched meanwhile.
void MesurerDeclaration(TBanc& banc, TGrandeStation& station, const QString& societe, TTypeRapportGlobal type)
{
    // Declared before the thread object, hence destroyed after it, so the folder outlives the work
    // that writes into it.
    const QTemporaryDir dossier;
    const TDemandeRapportGlobal demande{
        type, JourDe(station.Debut()), JourDe(station.Fin()), dossier.filePath(u"annee.zip"_s), u"Radio"_s, u"ABC"_s,
    };
    TThreadRapportGlobal fil{station.Base()};
    const TReactivite declaration = SurveillerInterface([&] { fil.Lancer(demande); }, [&] { return !fil.EnCours(); });

    // `-p` sends the content of the archive to standard output, so this is the declaration before
    // compression.
    const QByteArray texte = SortieDe(u"unzip"_s, {u"-p"_s, demande.Fichier});
    // Deflating is linear and takes most of the run, so a part stands for the whole.
    constexpr int Parts = 8;
    // One eighth, taken from the middle: for 80 MB, the 10 MB that start at 40 MB. Its time is
    // multiplied by 8 below.
    const QByteArray part = texte.sliced(texte.size() / 2, texte.size() / Parts);
    const TDureeBanc reference = Chronometrer([&] { LireHistorique(station.Base()); }) +
                                 Parts * Chronometrer([&] { std::ignore = qCompress(part); });
    banc.Comparer(u"%1, a year (%2 MB)"_s.arg(societe).arg(texte.size() / 1'000'000), declaration.Duree,
                  u"one read and deflate"_s, reference, 3);
    banc.Reactif(societe + u", meanwhile"_s, declaration);
}

void MesurerErreurs(TBanc& banc, TGrandeStation& station)
{
    const int Erreurs = Selon(20'000, 100);
    // Blanks the genre of at most `Erreurs` titles, chosen among those that have been played. The
    // wait at the end counts on getting one log line for each.
    station.Base().Execute(
        u"UPDATE diffusion_playlist_titres SET genre = '' WHERE id IN (SELECT id FROM "
        "diffusion_playlist_titres WHERE id IN (SELECT titre_id FROM diffusion_historique) LIMIT ?)"_s,
        Erreurs);
    const QTemporaryDir dossier;
    TContexteStation contexte{station.Base()};
    contexte.Radio.Nom.Definir(u"Radio"_s);
    TServiceRapports rapports{contexte};
    rapports.Reglages.Debut.Definir(station.Debut());
    rapports.Reglages.DeclarantSACEM.Definir(u"ABC"_s);
    rapports.Reglages.RepertoireSACEM.Definir(dossier.path());

    TPageRapportGlobal page{rapports};
    page.resize(1160, 560);
    page.show();
    // Lets the page finish showing itself, so that this work is not counted in the measure.
    QCoreApplication::processEvents();
    TUtilisateur utilisateur;
    const QTextDocument* journal = Trouver<TJournalRapport>(page, u"RapportGlobal_Log"_s)->document();
    // An empty QTextDocument already has one block, so the end comes at `Erreurs` + 1 blocks:
    // 20,001 for 20,000 errors.
    banc.Reactif(u"%1 error lines reach the log"_s.arg(EnClair(Erreurs)),
                 SurveillerInterface([&] { Cliquer(page, u"RapportGlobal_Generer"_s); },
                                     [&] { return journal->blockCount() > Erreurs; }));
}

void MesurerPdf(TBanc& banc)
{
    constexpr int LignesParPage = 39;
    const QTemporaryDir dossier;
    // Holds no data: it only serves to turn the two bound dates into the statement that
    // `LireDatesDiffusion` reads.
    TSqliteBase vide{dossier.filePath(u"vide.db"_s), TSqliteBase::Ouverture::Creer};
    const int pages = Selon(500, 8);
    banc.Lineaire(u"a PDF of %1 pages"_s.arg(pages), pages * LignesParPage, [&](int nombre) {
        const TDateTime debut = ComposerDate({2026, 1, 1});
        std::vector<TLigneDetail> lignes;
        for (int i = 0; i < nombre; ++i)
            lignes.push_back({u"Un été à la campagne, titre %1"_s.arg(i), debut + std::chrono::minutes{7 * i}, i});
        return Chronometrer(
            [&] {
                TRapportDiffusion rapport{u"Rapport"_s, {.Fichier = dossier.filePath(u"long.pdf"_s)}};
                rapport.LireDatesDiffusion(vide.Prepare(u"SELECT ?, ?"_s, debut, lignes.back().Date));
                rapport.EcrireListeDiffusions(lignes, {}, TRapportDiffusion::TModeListe::Passees, {}, {}, false);
                rapport.Enregistrer();
            },
            3);
    });
}

const TSujetBanc Sujet("reports", [](TBanc& banc) {
    MesurerPdf(banc);
    TGrandeStation station;
    // A missing label would block two of the three declarations.
    station.Base().Execute(u"UPDATE diffusion_playlist_titres SET marque = 'Autoproduit' WHERE marque IS NULL"_s);
    MesurerNettoyage(banc, station.Base());
    MesurerDeclaration(banc, station, u"SACEM"_s, TTypeRapportGlobal::rgSACEM);
    MesurerDeclaration(banc, station, u"SCPP"_s, TTypeRapportGlobal::rgSCPP);
    MesurerDeclaration(banc, station, u"SPPF"_s, TTypeRapportGlobal::rgSPPF);
    // Last, because it blanks genres in the station that the declarations above also use.
    MesurerErreurs(banc, station);
});

} // namespace
