/*
 * Turns a list of plays into two publications, both returned as bytes: an XML document built as a
 * tree of nodes, and an XHTML page filled in from text templates. The plays and the current time
 * come from the caller, and the entries follow the order of the list.
 */
#include "library/history/history_documents.h"

#include "core/language/texts.h"
#include "core/product.h"
#include "core/time/dates.h"
#include "core/xml/escaping.h"
#include "core/xml/xml.h"
#include "library/history/history_table.h"
#include "library/history/song_element.h"

using namespace Qt::StringLiterals;

namespace {

// %1 is the window title, %2 the heading, %3 the header cells and %4 the rows; the last two bring
// their own line breaks. The refresh makes a browser reload the page every 90 seconds.
const QString ModelePage =
    uR"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="fr" lang="fr">
  <head>
    <meta http-equiv="Content-Type" content="text/html; charset=UTF-8" />
    <meta http-equiv="refresh" content="90" />
    <title>%1</title>
  </head>
  <body bgcolor="black">
    <div align="center" style="color: #FFFF00;">
      <font size="5"><b>%2</b></font><br /><br />
      <table border="1">
        <tr>
%3        </tr>
%4      </table>
    </div>
  </body>
</html>
)"_s;

const QString ModeleEntete =
    uR"(          <td align="center"%1><div style="width: 250px;"><font size="4">%2</font></div></td>
)"_s;

// The cells are fixed at three, while the header follows NombreColonnes: a change of columns has
// to reach both.
const QString ModeleLigne =
    uR"(        <tr style="color: #FFFFFF;"><td align="center">%1</td><td align="center">%2</td><td align="center">%3</td></tr>
)"_s;

QString Horaire(TDateTime date, bool avecJour = true)
{
    return FormaterDate(date, {.Heure = u"- hh:mm"_s, .Court = true, .AvecJour = avecJour});
}

} // namespace

QByteArray DocumentHistoriqueXml(const std::vector<TPassage>& passages, const TCarteRadio& radio, TDateTime maintenant)
{
    TGmXML document;
    TGmXmlNode* racine = document.OuvrirRacine(u"Tarvolen"_s);
    racine->AddAttribute(u"version", Produit::Version);

    TGmXmlNode* carte = AjouterFeuille(racine, u"radio"_s);
    AjouterFeuille(carte, u"name"_s, radio.Nom);
    AjouterFeuille(carte, u"url"_s, radio.URL);
    AjouterFeuille(carte, u"contact"_s, radio.Responsable);
    AjouterFeuille(carte, u"mail"_s, radio.Mail);
    AjouterFeuille(carte, u"phone"_s, radio.Telephone);
    // A clock reading can name two instants when the clock is put back, so the true instant of the
    // list's first play goes along with it. An empty list has no front() to read.
    AjouterFeuille(
        racine, u"timestamp"_s,
        InstantDeMaintenant(maintenant, passages.empty() ? std::nullopt : std::optional(passages.front().Instant)));

    TGmXmlNode* playlist = AjouterFeuille(racine, u"playlist"_s);
    for (const TPassage& passage : passages) {
        TGmXmlNode* entree = AjouterFeuille(playlist, u"entry"_s);
        entree->AddAttribute(u"start", QString::number(passage.Instant));
        // An unknown duration gives an empty value, and an unknown audience -1 below, so that
        // neither passes for a real 0.
        entree->AddAttribute(u"duration", passage.Duree ? QString::number(passage.Duree->count()) : QString());
        AjouterChanson(entree, passage.Titre);
        AjouterFeuille(entree, u"listeners"_s, passage.Auditeurs.value_or(-1));
    }
    return document.VersOctets();
}

QByteArray PageHistoriqueXhtml(const std::vector<TPassage>& passages, TDateTime maintenant)
{
    QString entetes;
    // The height on the first cell is enough for the whole header row.
    for (int colonne = 0; colonne < TTableHistorique::NombreColonnes; ++colonne)
        entetes += ModeleEntete.arg(colonne == 0 ? uR"( height="30")"_s : QString(),
                                    EchapperXml(TTableHistorique::TitreDe(colonne)));

    QString lignes;
    // Given all its arguments in one call, arg() fills the markers in a single pass: an artist
    // named "Top %2" keeps those characters instead of receiving the title.
    for (const TPassage& passage : passages)
        lignes += ModeleLigne.arg(EchapperXml(passage.Titre.Artiste), EchapperXml(passage.Titre.Titre),
                                  EchapperXml(Horaire(passage.Date)));

    const QString playlist = Texte(Msg::Playlist) + u' ';
    // The title and the heading are escaped here, once joined. The header cells and rows are
    // markup whose texts have been escaped already, and a second pass would show their tags as
    // text.
    return ModelePage
        .arg(EchapperXml(playlist + Horaire(maintenant, false)),
             EchapperXml(playlist + DansLaPhrase(Horaire(maintenant))), entetes, lignes)
        .toUtf8();
}
