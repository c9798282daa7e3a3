/*
 * Compares file transfers with curl on the same local servers: an HTTP download and an FTP upload,
 * each judged by its best time out of three. Every run must leave a complete file, which is then
 * deleted so that the next run starts afresh. The download is also watched for memory, to show
 * that the file is not held whole. The upload is then repeated with speed limits, where the
 * measured time must match the one the limit implies.
 */
#include "frame/bench.h"

#include "core/downloads/download.h"
#include "core/files/files.h"
#include "support/servers/ftp.h"
#include "support/servers/php.h"

using namespace Qt::StringLiterals;

namespace {

qint64 Taille()
{
    return Selon<qint64>(1 << 30, 1 << 20);
}

QString NomTaille()
{
    return Selon(u"1 GiB"_s, u"1 MiB"_s);
}
/// 90 % of the reference's speed.
constexpr double Marge = 1 / 0.9;

// Sets the size without writing the content, which reads as zeros, so even a large file is made
// quickly.
void CreerFichier(const QString& chemin, qint64 taille)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || !fichier.resize(taille)) throw EFichier(chemin, fichier.errorString());
}

/// Takes turns, so that a change in the machine's load falls on both; each run writes `cible` anew.
void ComparerACurl(TBanc& banc, const QString& nom, const std::function<void()>& transfert,
                   const QStringList& arguments, const QString& cible)
{
    const auto mesurer = [&](const std::function<void()>& travail) {
        const TDureeBanc duree = Chronometrer(travail);
        // Outside the timed part. Deleting the file ensures that a later run cannot pass on the
        // copy left by an earlier one.
        if (TailleFichier(cible) != Taille() || !SupprimerFichier(cible)) throw EFichier(cible, u"incomplete"_s);
        return duree;
    };
    TDureeBanc mesure = TDureeBanc::max();
    TDureeBanc reference = TDureeBanc::max();
    for (int essai = 0; essai < 3; ++essai) {
        reference = std::min(reference, mesurer([&] {
                                 // `-f` turns a server error into a failure instead of a saved
                                 // error page, and `--noproxy` keeps a configured proxy from
                                 // distorting the reference.
                                 SortieDe(u"curl"_s, QStringList{"-sSf", "--noproxy", "*"} + arguments);
                             }));
        mesure = std::min(mesure, mesurer(transfert));
    }
    // With this margin, 9 s for curl allow 10 s here.
    banc.Comparer(nom, mesure, u"curl"_s, reference, Marge);
}

void MesurerTelechargement(TBanc& banc)
{
    const TServeurPhp serveur;
    CreerFichier(serveur.Fichier("big.mp3"), Taille());
    const TDemandeTelechargement demande{{serveur.Url("big.mp3")}, serveur.Fichier("copy.mp3")};

    const double depart = LireRessources().MemoireMo;
    // Starts at the initial level, so the gain is never negative; each progress report may raise
    // it, over all three downloads.
    double pic = depart;
    const auto suivi = [&](TAvancement) { pic = std::max(pic, LireRessources().MemoireMo); };
    ComparerACurl(
        banc, u"Download of "_s + NomTaille(), [&] { Telecharger(demande, false, suivi, {}); },
        {"-o", demande.Filename, demande.Source.URL}, demande.Filename);
    banc.AuPlus(u"Download of %1, memory gained"_s.arg(NomTaille()), pic - depart, 16, u"MB"_s);
}

void MesurerEnvoi(TBanc& banc)
{
    const TServeurVsftpd serveur;
    const QString local = serveur.Fichier("local.mp3");
    TFichierDistant cible{serveur.Url("show.mp3"), serveur.Login, serveur.Passe, 0, true};
    // Refers to `cible` itself, so the limits set in the loop below apply to the later calls.
    const auto envoyer = [&] { TEnvoiFtp(local, cible).Envoyer(1, {}, {}); };

    CreerFichier(local, Taille());
    ComparerACurl(banc, u"Upload of "_s + NomTaille(), envoyer,
                  {"-u", serveur.Login + ':' + serveur.Passe, "-T", local, "ftp://" + serveur.Hote() + "/show.mp3"},
                  serveur.Fichier("show.mp3"));

    for (const int limite : {50, 16384}) {
        const int Secondes = Selon(4, 1);
        cible.Vitesse = limite;
        // Sized to last `Secondes` at the limit: 50 KiB/s for 4 s make 204,800 bytes.
        CreerFichier(local, qint64{limite} * 1024 * Secondes);
        // Expected time over measured time: 4 s done in 5 s give 0.8, a gap of 20 %. Being too
        // fast counts as much as being too slow.
        const double part = std::chrono::seconds{Secondes} / Chronometrer(envoyer);
        banc.AuPlus(u"Upload limited to %1 KiB/s, gap to the limit"_s.arg(limite), std::abs(part - 1) * 100, 10,
                    u"%"_s);
    }
}

const TSujetBanc SujetTelechargement("core", MesurerTelechargement);
const TSujetBanc SujetEnvoi("shows", MesurerEnvoi);

} // namespace
