#pragma once

#include "core/threads/worker.h"
#include "titling/rds/channel.h"

/// Where the reply to a command goes, besides the journal.
enum class CibleRDS { Aucune, TitreEmis, Essai };

struct TCommandeRDS
{
    QString Texte;
    std::chrono::milliseconds Retard{};
    std::chrono::milliseconds DelaiReponse{100};
    CibleRDS Cible = CibleRDS::Aucune;
};

/// The connection to one encoder, on a thread of its own. Requests never wait, and are carried out in order.
/// While it is wanted open and is not, it tries again with each command, and after ten idle seconds.
class TFilLiaison : public QObject
{
    Q_OBJECT

public:
    TFilLiaison();

    void Regler(const TReglagesLiaison& reglages);
    void Ouvrir();
    void Fermer();
    /// Dropped when the link is not wanted or cannot be opened.
    void Envoyer(const TCommandeRDS& commande);

signals:
    void Etat(bool connecte, const QString& erreur);
    /// The last line of the reply, which may be empty.
    void Reponse(CibleRDS cible, const QString& reponse);
    /// `sens` is '>' for a command, '<' for a reply and '!' for an error.
    void Journal(QChar sens, const QString& texte);

private:
    class TFile;
    class TOuvrier;

    std::shared_ptr<TFile> m_file;
    TFilReseau m_fil;
};
