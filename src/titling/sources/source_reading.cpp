/*
 * Fetches a source's text and extracts the title from it, with one method for each kind of source.
 * LireSource reads a local file or downloads a page, then ExtraireTitre picks the parser by type.
 * For a long Icecast status page, TesterOffset fetches the page once and works out an offset,
 * which later lets Telecharger ask for only a window around the mount.
 */
#include "titling/sources/source_reading.h"

#include "core/files/text_file.h"
#include "core/network/http.h"
#include "core/text/encoding.h"
#include "core/text/html.h"
#include "core/text/text.h"
#include "core/xml/xml.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 TailleMaxPage = 131'072;
constexpr qint64 TaillePlage = 30'720;
// How far ahead of the mount the window starts. It must stay below TaillePlage, or the window
// would end before the mount.
constexpr int MargeOffset = 10'240;

QString AvecDocument(const QString& lien, const QString& document)
{
    const QString url = Rogner(lien);
    if (url.isEmpty() || url.contains(document, Qt::CaseInsensitive)) return url;
    return url.endsWith(u'/') ? url + document : url + u'/' + document;
}

QString AdresseDe(const TTitreSource& source)
{
    switch (source.Typ) {
    case TypeSource::Icecast: return AvecDocument(source.Lien, u"status.xsl"_s);
    case TypeSource::Steamcast: return AvecDocument(source.Lien, u"status.xml"_s);
    default: return source.Lien;
    }
}

/// A range may begin and end inside a UTF-8 character, which would make all of it read as ANSI.
QByteArrayView SansBordsCoupes(QByteArrayView extrait)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so at the front they belong to one
    // whose start was cut off.
    while (!extrait.isEmpty() && (extrait.front() & 0xC0) == 0x80)
        extrait = extrait.sliced(1);
    // Ending at the last '>' drops a cut tag or character. Without any '>', lastIndexOf gives -1
    // and the result is empty.
    return extrait.first(extrait.lastIndexOf('>') + 1);
}

QString Telecharger(const TTitreSource& source, std::chrono::seconds delai, std::stop_token arret)
{
    TOptionsHttp options{.DelaiConnexion = delai,
                         .DelaiLecture = delai,
                         .DureeMax = 2 * delai,
                         .RedirectionsMax = 2,
                         .TailleMax = TailleMaxPage};
    if (source.OffSet <= 1) return TIDHttp(options, std::move(arret)).LireTexte(AdresseDe(source));

    // An offset of 10260 asks for the bytes from 10260 to 40980.
    options.Plage = TPlageOctets{source.OffSet, source.OffSet + TaillePlage};
    const TReponseHttp reponse = TIDHttp(options, std::move(arret)).Lire(AdresseDe(source));
    // The status is checked by hand: outside the 2xx codes the page counts as empty, hence without
    // a title.
    return reponse.Statut / 100 == 2 ? DecoderOctets(SansBordsCoupes(reponse.Corps)) : QString();
}

QString TitreDistant(const QString& texte)
{
    // Only the first line counts: the text stops at the first character up to code 30, which
    // includes tab, CR and LF.
    const auto fin = std::ranges::find_if(texte, [](QChar c) { return c.unicode() <= 30; });
    return Rogner(QStringView(texte.begin(), fin));
}

QString TitreShoutcast(const QString& page, const QString& tag)
{
    const QString texte = RetirerBalises(page);
    const qsizetype place = texte.indexOf(tag);
    if (place < 0) return {};
    const qsizetype debut = place + tag.size();
    // The title ends at the next tab. If none follows, nothing is returned, even though the tag
    // was found.
    const qsizetype fin = texte.indexOf(u'\t', debut);
    return fin < 0 ? QString() : texte.sliced(debut, fin - debut);
}

/// An empty cell counts as a blank text, or the text after it would pass for its content.
QStringList TextesEtCellulesVides(QString page)
{
    // Matches a self-closed cell, or one holding only blanks and tags other than td, so that it
    // cannot run into the next cell. The possessive quantifiers avoid long backtracking on large
    // pages.
    static const QRegularExpression celluleVide(uR"(<td\b[^<>]*/>|<td\b[^<>]*+>(?:\s|<(?!/?td)[^<>]*+>)*+</td>)"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    return ExtraireTextesEntreBalises(page.replace(celluleVide, u"<td>&#32;</td>"_s));
}

QStringList::const_iterator BlocDuMontage(const QStringList& textes, const QString& montage)
{
    const QString cherche = Minuscules(montage);
    // "/radio" must not open the block of "/radio2". The bare "/" means the first mount, whatever its name.
    if (montage != MontageParDefaut) {
        // Comparing the end lets a label precede the mount: "Mount Point /radio" matches "/radio",
        // and "Mount Point /radio2" does not.
        const auto exact =
            std::ranges::find_if(textes, [&](const QString& texte) { return Minuscules(texte).endsWith(cherche); });
        if (exact != textes.end()) return exact;
    }
    return std::ranges::find_if(textes, [&](const QString& texte) { return Minuscules(texte).contains(cherche); });
}

QString TitreIcecast(const QString& page, const QString& montage, const QString& tag)
{
    const QStringList textes = TextesEtCellulesVides(page);
    const auto bloc = BlocDuMontage(textes, montage);
    if (bloc == textes.end()) return {};
    // Starts after the mount's own text, so the tags of the mounts listed above it are not seen.
    const auto place =
        std::find_if(bloc + 1, textes.end(), [&](const QString& texte) { return EgalSansCasse(texte, tag); });
    // The title is the text after the tag. If the tag is missing or comes last, the index is past
    // the end and value() gives an empty string.
    return textes.value(place - textes.begin() + 1);
}

QString TitreSteamcast(const QString& page, const QString& montage)
{
    const TGmXML document = TGmXML::DepuisTexte(page);
    const TGmXmlNode* sources = EnfantParNom(ChercherNoeud(document.Racine(), u"steamcast"), u"sources");
    for (int rang = 0; rang < NombreEnfants(sources); ++rang) {
        const TGmXmlNode* flux = EnfantParIndex(sources, rang);
        // The whole mount must match here, unlike in BlocDuMontage.
        if (EgalSansCasse(ValeurNoeud(EnfantParNom(flux, u"mount")), montage))
            return ValeurNoeud(EnfantParNom(flux, u"meta_song"));
    }
    return {};
}

} // namespace

QString ExtraireTitre(const TTitreSource& source, const QString& reponse)
{
    // Trimming comes after decoding, so that the "&#32;" put into an empty cell ends up as an
    // empty title.
    const auto decoder = [](const QString& titre) { return Rogner(DecoderEntitesHTML(titre)); };
    switch (source.Typ) {
    case TypeSource::FichierLocal: return decoder(reponse);
    case TypeSource::FichierDistant: return TitreDistant(reponse);
    case TypeSource::Shoutcast: return decoder(TitreShoutcast(reponse, source.Tag));
    case TypeSource::Icecast: return decoder(TitreIcecast(reponse, source.Montage, source.Tag));
    case TypeSource::Steamcast: return decoder(TitreSteamcast(reponse, source.Montage));
    }
    return {};
}

QString LireSource(const TTitreSource& source, std::stop_token arret)
{
    return ExtraireTitre(source, source.Typ == TypeSource::FichierLocal ? LireTitreFichier(source.Lien)
                                                                        : Telecharger(source, 5s, std::move(arret)));
}

int CalculerOffset(const QString& page, const QString& montage)
{
    const auto position = static_cast<int>(Minuscules(page).indexOf(Minuscules(montage)) + 1);
    // Position 20550 is rounded down to 20500 and gives 10260. Near the top, 5000 would give a
    // negative number and is raised to 2, since 1 means that the mount was not found and makes
    // Telecharger read the whole page.
    return position == 0 ? 1 : std::max(position / 100 * 100 - MargeOffset, 2);
}

int TesterOffset(const QString& url, const QString& montage, std::stop_token arret)
{
    try {
        // OffSet keeps its default of 1 here, so the whole page is fetched, up to TailleMaxPage.
        return CalculerOffset(Telecharger({.Typ = TypeSource::Icecast, .Lien = url}, 10s, std::move(arret)), montage);
    } catch (const EReseau&) {
        return 1;
    }
}
