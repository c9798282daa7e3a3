/*
 * Works out where a podcast goes on the server, how its state reads, and the time and name that
 * new ones start with.
 */
#include "shows/podcasts/podcast.h"

#include "core/files/folders.h"
#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/dates.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString TPodcast::NomCourt() const
{
    return QFileInfo(Nom).fileName();
}

QString TPodcast::CheminDistant() const
{
    QString dossier = QString(Repertoire_FTP).replace(u'\\', u'/');
    if (!dossier.startsWith(u'/')) dossier.prepend(u'/');
    // A "/" in the name would add a folder. With "shows\news" and no remote name, "C:/audio/a.mp3"
    // goes to "/shows/news/a.mp3".
    const QString nom = QString(Nom_FTP).remove(u'/');
    return AvecBarreFinale(dossier) + (nom.isEmpty() ? NomCourt() : nom);
}

QString TPodcast::Statut() const
{
    if (Etat == EtatPodcast::Echec) return Texte(Msg::Echec);
    if (Etat == EtatPodcast::EnCours) return Texte(Msg::EnCours);
    return FormaterDate(Date, {.Heure = u"- HH:mm"_s, .Court = true, .AvecJour = true});
}

TDefautsPodcast::TDefautsPodcast(TGroupeReglages& groupe, const QString& prefixe)
    : CompatibleWeb(groupe, prefixe + u" webcompatible"_s), HeureFixe(groupe, prefixe + u" heure fixe"_s),
      Heure(groupe, prefixe + u" heure"_s), Repertoire(groupe, prefixe + u" répertoire"_s, {}, TReglageTexte::Rogne)
{
}

QString TDefautsPodcast::NomDistant(const QString& nom) const
{
    return CompatibleWeb.Valeur() ? NomCompatibleWeb(nom) : nom;
}

TDateTime TDefautsPodcast::HeureFixeApres(TDateTime date) const
{
    const int minute = MinuteDuJour(Heure.Valeur());
    // With a fixed hour of 06:00, minute 360, a date at 05:59 gives the same day, and one at 06:00
    // already gives the next.
    return DebutJour(date) + std::chrono::days{MinuteDuJour(date) < minute ? 0 : 1} + std::chrono::minutes{minute};
}

QString NomCompatibleWeb(const QString& nom)
{
    // The two strings are read in parallel: a letter and its replacement must hold the same rank.
    constexpr QStringView Accentues = u"ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÇçÌÍÎÏìíîïÙÚÛÜùúûüÿÑñ€";
    constexpr QStringView Simples = u"aaaaaaaaaaaaooooooooooooeeeeeeeecciiiiiiiiuuuuuuuuynne";
    static_assert(Accentues.size() == Simples.size());

    QString resultat;
    for (QChar lettre : nom) {
        if (const qsizetype rang = Accentues.indexOf(lettre); rang >= 0) lettre = Simples[rang];
        // Characters that sort before "0", such as blanks, quotes, "-" and "/", become "_", and a
        // run of them leaves one: "L'été - 2.mp3" gives "l_ete_2.mp3".
        if (lettre < u'0' && lettre != u'.') lettre = u'_';
        if (lettre != u'_' || !resultat.endsWith(u'_')) resultat += lettre;
    }
    return Minuscules(resultat.replace(u"œ"_s, u"oe"_s));
}
