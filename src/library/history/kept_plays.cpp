#include "library/history/kept_plays.h"

#include "core/files/files.h"
#include "platform/permissions.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView Entete = "Tarvolen plays 1\n";
constexpr char Fin = '\0';

/// A field of a line: the separators of the file cannot be part of it.
QByteArray Champ(const QString& texte)
{
    QByteArray octets = texte.toUtf8();
    for (char& c : octets)
        if (c == '\t' || c == '\n' || c == '\r' || c == Fin) c = ' ';
    return octets;
}

QByteArray Ligne(const TPassageEnAttente& passage)
{
    QByteArrayList champs{passage.Titre ? "P" : "S", QByteArray::number(DateVersUnix(passage.Date)),
                          passage.Auditeurs ? QByteArray::number(*passage.Auditeurs) : QByteArray()};
    if (passage.Titre) champs << Champ(passage.Titre->Artiste) << Champ(passage.Titre->Titre);
    return champs.join('\t') + '\n';
}

std::optional<TPassageEnAttente> LirePassage(QByteArrayView ligne)
{
    const QList<QByteArray> champs = ligne.toByteArray().split('\t');
    const bool separateur = champs.size() == 3 && champs[0] == "S";
    if (!separateur && !(champs.size() == 5 && champs[0] == "P")) return std::nullopt;

    bool dateLue = false;
    TPassageEnAttente passage{.Date = UnixVersDate(champs[1].toLongLong(&dateLue))};
    if (!dateLue) return std::nullopt;
    if (bool lu = false; !champs[2].isEmpty()) {
        passage.Auditeurs = champs[2].toInt(&lu);
        if (!lu) return std::nullopt;
    }
    if (!separateur)
        passage.Titre = TDecoupeTitre{.Titre = QString::fromUtf8(champs[4]), .Artiste = QString::fromUtf8(champs[3])};
    return passage;
}

} // namespace

bool TReservePassages::Reserver()
{
    m_erreur.clear();
    QFile fichier(m_fichier);
    if (!fichier.open(QIODevice::ReadWrite)) {
        m_erreur = RaisonFichier(fichier);
        return false;
    }
    // What went on air, and when, is the station's own business, as in the database.
    ReserverAuProprietaire(m_fichier);
    const qint64 taille = fichier.size();
    if (taille >= Taille) return true;
    // Written out rather than sized: a file that is only given a size holds no room on most disks. Zeros after the
    // plays kept, if any, read as their end.
    const bool ecrit =
        fichier.seek(taille) && fichier.write(QByteArray(Taille - taille, Fin)) == Taille - taille && fichier.flush();
    if (!ecrit) m_erreur = RaisonFichier(fichier);
    return ecrit;
}

qsizetype TReservePassages::Garder(const std::deque<TPassageEnAttente>& passages)
{
    m_erreur.clear();
    QFile fichier(m_fichier);
    // Written over, never truncated: the room that it gives back may not be had again.
    if (!fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        m_erreur = RaisonFichier(fichier);
        return 0;
    }
    QByteArray contenu(Entete.data(), Entete.size());
    for (const TPassageEnAttente& passage : passages)
        contenu += Ligne(passage);
    contenu += Fin;
    if (fichier.write(contenu) == contenu.size()) return static_cast<qsizetype>(passages.size());

    // Only the lines that reached the disk whole count.
    m_erreur = RaisonFichier(fichier);
    fichier.close();
    return static_cast<qsizetype>(Lire().size());
}

std::deque<TPassageEnAttente> TReservePassages::Lire() const
{
    QFile fichier(m_fichier);
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    QByteArray contenu = fichier.readAll();
    if (const qsizetype fin = contenu.indexOf(Fin); fin >= 0) contenu.truncate(fin);
    if (!contenu.startsWith(Entete)) return {};

    std::deque<TPassageEnAttente> passages;
    for (qsizetype debut = Entete.size(), fin; (fin = contenu.indexOf('\n', debut)) >= 0; debut = fin + 1)
        if (std::optional<TPassageEnAttente> passage = LirePassage(QByteArrayView(contenu).sliced(debut, fin - debut)))
            passages.push_back(std::move(*passage));
    return passages;
}
