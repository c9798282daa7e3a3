#include "core/files/files.h"
#include "core/language/texts.h"
#include "core/network/transfer_tools.h"

#include <QFile>

using namespace Qt::StringLiterals;

TEnvoiFtp::TEnvoiFtp(QString local, TFichierDistant cible) : m_local(std::move(local)), m_cible(std::move(cible)) {}

void TEnvoiFtp::Envoyer(int tentatives, const TSuiviTransfert& suivi, const std::stop_token& arret)
{
    Insister(tentatives, [&] {
        ReprendreOuRecommencer(PointDeReprise(arret), [&](qint64 position) { EnvoyerDepuis(position, suivi, arret); });
    });
}

void TEnvoiFtp::Retirer() const
{
    if (m_envoyes > 0) TSessionFtp(m_cible, {}).Supprimer();
}

qint64 TEnvoiFtp::PointDeReprise(const std::stop_token& arret) const
{
    if (m_envoyes == 0) return 0;
    TSessionFtp session(m_cible, arret);
    session.Regler(CURLOPT_NOBODY, 1L);
    try {
        session.Executer();
    } catch (const EReseau&) {
        return 0;
    }
    // More than was sent can only be somebody else's bytes.
    return session.Taille() <= m_envoyes ? AvantRecouvrement(session.Taille()) : 0;
}

void TEnvoiFtp::EnvoyerDepuis(qint64 position, const TSuiviTransfert& suivi, const std::stop_token& arret)
{
    QFile fichier(m_local);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !fichier.seek(position)) throw EFichier(fichier);
    const qint64 taille = fichier.size();
    if (taille <= position) throw EFichier(m_local, Texte(Msg::FichierVide));

    TSessionFtp session(m_cible, arret);
    session.Regler(CURLOPT_UPLOAD, 1L);
    session.Regler(CURLOPT_INFILESIZE_LARGE, curl_off_t{taille - position});
    // libcurl's own resume appends, and so cannot write over the tail.
    if (position > 0) session.ReglerListe(CURLOPT_PREQUOTE, {"REST " + QByteArray::number(position)});

    std::optional<TCadence> cadence;
    session.SurLecture = [&](char* tampon, qint64 place) {
        if (!cadence) cadence.emplace(TAvancement{position, taille}, m_cible.Vitesse, suivi, arret);
        const qint64 voulus = cadence->Tranche(std::min(place, taille - fichier.pos()));
        if (fichier.read(tampon, voulus) != voulus) throw EFichier(fichier);
        m_envoyes = fichier.pos();
        cadence->Compter(voulus);
        return voulus;
    };
    session.Executer();
}
