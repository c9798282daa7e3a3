#include "library/history/kept_plays.h"

#include "core/database/database.h"
#include "core/files/files.h"
#include "platform/permissions.h"

#include <QFile>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView Entete = "Tarvolen plays 1\n";
constexpr char Fin = '\0';
constexpr QByteArrayView MarqueLot = "L\t";
/// The history's dates run from the first second of 1970 to the last of 9999.
constexpr qint64 PremiereDate = 1;
constexpr qint64 DerniereDate = 253'402'300'799;
const QString CleRepris = u"Réserve passages repris"_s;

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

enum class Refus { Aucun, Illisible, Date };

std::optional<TPassageEnAttente> LirePassage(QByteArrayView ligne, Refus& refus)
{
    refus = Refus::Illisible;
    const QList<QByteArray> champs = ligne.toByteArray().split('\t');
    const bool separateur = champs.size() == 3 && champs[0] == "S";
    if (!separateur && !(champs.size() == 5 && champs[0] == "P")) return std::nullopt;

    bool dateLue = false;
    const qint64 date = champs[1].toLongLong(&dateLue);
    if (!dateLue) return std::nullopt;
    TPassageEnAttente passage{.Date = UnixVersDate(date)};
    if (bool lu = false; !champs[2].isEmpty()) {
        passage.Auditeurs = champs[2].toInt(&lu);
        if (!lu) return std::nullopt;
    }
    if (date < PremiereDate || date > DerniereDate) {
        refus = Refus::Date;
        return std::nullopt;
    }
    if (!separateur)
        passage.Titre = TDecoupeTitre{.Titre = QString::fromUtf8(champs[4]), .Artiste = QString::fromUtf8(champs[3])};
    refus = Refus::Aucun;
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
        // What it holds, if anything, is still named by its content.
        Lire();
        return 0;
    }
    const quint64 lot = QRandomGenerator::global()->generate64() | 1;
    QByteArray contenu(Entete.data(), Entete.size());
    contenu += MarqueLot.toByteArray() + QByteArray::number(lot) + '\n';
    for (const TPassageEnAttente& passage : passages)
        contenu += Ligne(passage);
    contenu += Fin;
    if (fichier.write(contenu) == contenu.size()) {
        m_lot = lot;
        return static_cast<qsizetype>(passages.size());
    }

    // Only the lines that reached the disk whole count.
    m_erreur = RaisonFichier(fichier);
    fichier.close();
    return static_cast<qsizetype>(Lire().Passages.size());
}

TContenuReserve TReservePassages::Lire()
{
    m_lot = 0;
    QFile fichier(m_fichier);
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    QByteArray contenu = fichier.readAll();
    if (const qsizetype fin = contenu.indexOf(Fin); fin >= 0) contenu.truncate(fin);
    if (!contenu.startsWith(Entete)) return {};

    TContenuReserve lu;
    for (qsizetype debut = Entete.size(), fin; (fin = contenu.indexOf('\n', debut)) >= 0; debut = fin + 1) {
        const QByteArrayView ligne = QByteArrayView(contenu).sliced(debut, fin - debut);
        // The content is named before its first play; a name further down was not written with them.
        if (ligne.startsWith(MarqueLot)) {
            if (debut == Entete.size()) lu.Lot = ligne.sliced(MarqueLot.size()).toULongLong();
            continue;
        }
        Refus refus = Refus::Aucun;
        if (std::optional<TPassageEnAttente> passage = LirePassage(ligne, refus))
            lu.Passages.push_back(std::move(*passage));
        else if (refus == Refus::Date)
            ++lu.HorsDates;
    }
    m_lot = lu.Lot;
    return lu;
}

void NoterPassagesRepris(TSqliteBase& base, quint64 lot, qsizetype nombre)
{
    base.Execute(u"INSERT OR REPLACE INTO configuration (Cle, Valeur) VALUES (?, ?)"_s, CleRepris,
                 u"%1 %2"_s.arg(lot).arg(nombre));
}

qsizetype PassagesRepris(TSqliteBase& base, quint64 lot)
{
    if (lot == 0) return 0;
    auto ligne = base.Prepare(u"SELECT Valeur FROM configuration WHERE Cle = ?"_s, CleRepris);
    if (!ligne.Step()) return 0;
    const QStringList champs = ligne.Column_Str(0).split(u' ');
    if (champs.size() != 2 || champs[0].toULongLong() != lot) return 0;
    return std::max<qsizetype>(champs[1].toLongLong(), 0);
}
