/*
 * Feeds artists, titles and plays into the station's database, runs a general report on it and
 * reads PDF pages back as text. Titre returns the id that Diffuser writes in the history, and
 * Generer then reads the same base, so a test calls them in that order. Horloge carries the time
 * from one play to the next.
 */
#include "fixture.h"

#include "support/servers/server.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

qint64 TEssaiRapports::Titre(const QString& artiste, const QString& titre, const QVariantMap& colonnes)
{
    auto idArtiste = Base.Entier(u"SELECT id FROM diffusion_playlist_artistes WHERE artiste = ?"_s, artiste);
    if (!idArtiste)
        idArtiste = Base.Inserer(u"INSERT INTO diffusion_playlist_artistes (artiste) VALUES (?)"_s, artiste);
    const qint64 id =
        Base.Inserer(u"INSERT INTO diffusion_playlist_titres (titre, artiste_id) VALUES (?, ?)"_s, titre, idArtiste);

    for (const auto& [colonne, valeur] : colonnes.asKeyValueRange()) {
        const bool deLArtiste = colonne == u"nom" || colonne == u"prenom";
        // A column name cannot be bound as a parameter, so it goes into the SQL text; an invalid
        // QVariant is written as NULL.
        Base.Execute(u"UPDATE diffusion_playlist_%1 SET %2 = ? WHERE id = ?"_s.arg(
                         deLArtiste ? u"artistes"_s : u"titres"_s, colonne),
                     valeur.isValid() ? std::optional{valeur.toString()} : std::nullopt, deLArtiste ? *idArtiste : id);
    }
    return id;
}

void TEssaiRapports::Diffuser(qint64 titre, int secondes, int auditeurs)
{
    Base.Execute(u"INSERT INTO diffusion_historique (date, titre_id, auditeurs) VALUES (?, ?, ?)"_s, Horloge, titre,
                 auditeurs);
    // Moved after the insert: 100 seconds from 10:00:00 put the next play at 10:01:40.
    Horloge += std::chrono::seconds{secondes};
}

TBilanRapport TEssaiRapports::Generer(TTypeRapportGlobal type, const QString& code)
{
    Demande.TypeRapport = type;
    Demande.CodeRadio = code;
    Remarques.clear();
    Progression.clear();
    TSuiviRapport suivi{{},
                        [this](TGenreSignalement, const QString& texte) { Remarques << texte; },
                        [this](int position) { Progression.push_back(position); }};
    return GenererRapportGlobal(Base, Demande, suivi);
}

QStringList PagesPdf(const QString& fichier)
{
    SortieDe(u"qpdf"_s, {u"--check"_s, fichier});
    QString texte = QString::fromUtf8(SortieDe(u"pdftotext"_s, {u"-layout"_s, fichier, u"-"_s}));
    // Runs are cut to one space first, so one optional space before a line end is enough to drop
    // trailing ones.
    texte.replace(QRegularExpression{u" +"_s}, u" "_s).replace(QRegularExpression{u" ?\n[\n ]*"_s}, u"\n"_s);
    return texte.split(u'\f', Qt::SkipEmptyParts);
}
