/*
 * Sends the advertisers, their campaigns and their spots to the station's script as a zipped XML
 * document, and records which spots arrived. EnvoyerDonneesAnnonceurs drives it: it collects the
 * row ids, marks them as under way, builds the document, posts it, reads the answer and marks the
 * confirmed rows as done. The column "transmis" ties these steps together, since a row that
 * changes during the post loses its mark and so is not taken for sent. The database phases end
 * before the post and begin again after it, so the wait for the script lies outside them.
 */
#include "advertising/web/upload.h"

#include "advertising/campaigns/campaign_store.h"
#include "core/crypto/digests.h"
#include "core/files/zip.h"
#include "core/language/punctuation.h"
#include "core/language/texts.h"
#include "core/network/http.h"
#include "core/product.h"
#include "core/text/text.h"
#include "core/time/clock_changes.h"
#include "core/time/dates.h"
#include "core/xml/xml.h"

using namespace Qt::StringLiterals;

namespace {

/// The column "transmis". Any change to a spot puts it back to 0, so that a change made meanwhile is sent next time.
enum class TTransmission { EnCours = -1, Faite = 1 };

/// Row ids by advertiser.
using TLignesEnvoyees = QHash<int, QList<qint64>>;

// What must outlive the preparation: the advertisers, to recognise the ids in the answer, the rows
// to mark once these are confirmed, and the document to post.
struct TEnvoi
{
    std::vector<TAnnonceur> Annonceurs;
    TLignesEnvoyees Lignes;
    QByteArray Document;
};

// One refusal in the answer is enough to make Reussite false, and then no row is marked as sent,
// even for the ids in Confirmes.
struct TBilan
{
    QStringList Journal;
    QList<int> Confirmes;
    bool Reussite = true;
};

QString VersionComplete()
{
    QStringList parties = Produit::Version.split(u'.');
    while (parties.size() < 4)
        parties << u"0"_s;
    return parties.join(u'.');
}

TGmXmlNode* AjouterElement(TGmXmlNode* parent, const QString& genre, int id, const QString& nom)
{
    TGmXmlNode* element = AjouterFeuille(parent, genre);
    element->AddAttribute(u"id", QString::number(id));
    AjouterFeuille(element, u"name"_s, nom);
    return element;
}

// `spots` must come bound to this campaign, with date, rank and listeners as columns 0, 1 and 2.
// Its rows are consumed here.
void AjouterCampagne(TGmXmlNode* annonceur, const TCampagne& campagne, TSqliteRequete& spots)
{
    TGmXmlNode* element = AjouterElement(annonceur, u"campaign"_s, campagne.IDBase, campagne.Nom);
    const auto [debut, fin] = PeriodeReelle(campagne.Periode_Debut, campagne.Periode_Fin);
    AjouterFeuille(element, u"start"_s, debut);
    AjouterFeuille(element, u"end"_s, fin);
    AjouterFeuille(element, u"state"_s, qint64{campagne.Actif});
    // The playlist element is created with the first row, so a campaign without spots gets none.
    for (TGmXmlNode* playlist = nullptr; spots.Step();) {
        if (!playlist) playlist = AjouterFeuille(element, u"playlist"_s);
        TGmXmlNode* entree = AjouterFeuille(playlist, u"entry"_s);
        AjouterFeuille(entree, u"timestamp"_s, LocalVersUTC(spots.Column_Date(0)));
        AjouterFeuille(entree, u"position"_s, spots.Column_Int64(1));
        AjouterFeuille(entree, u"listeners"_s, spots.Column_Int64(2));
    }
}

// EnCours is written whatever the row held, but Faite only where the row is still at -1. If a spot
// goes from -1 back to 0 while the document travels, the second call passes over it and the next
// sending carries it again.
void Marquer(TSqliteBase& base, const QList<qint64>& lignes, TTransmission etat, const TContexteFil& fil)
{
    constexpr qsizetype Tranche = 1000;

    auto marquer =
        base.Prepare(u"UPDATE pub_diffusions SET transmis = ?1 WHERE id = ?2 AND (?1 = -1 OR transmis = -1)"_s);
    // A stop is noticed between batches: 2500 ids are written as 1000, 1000 and 500, with a check
    // before each batch.
    for (qsizetype debut = 0; debut < lignes.size(); debut += Tranche) {
        fil.ControlerArret();
        TLot lot{base};
        for (const qint64 id : lignes.mid(debut, Tranche))
            marquer.Executer(etat, id);
        lot.Valider();
    }
}

/// The spots of advertisers that this sending carries and that are not yet confirmed: every one when it sends all.
TLignesEnvoyees LignesAConfirmer(TSqliteBase& base, TDonneesPubEnvoyees type, TDateTime maintenant)
{
    // A row left at -1 by a sending that failed also satisfies "transmis <> 1", so it is taken
    // again without any repair step. Planned rows that are already at 1 are left out here although
    // the document repeats them, since they need no new confirmation.
    auto ligne = base.Prepare(u"SELECT id_annonceur, D.id FROM pub_diffusions AS D CROSS JOIN pub_campagnes AS C "
                              "ON C.id = id_campagne WHERE id_annonceur > 0 "
                              "AND (? OR (transmis <> 1 AND (auditeurs <> -2 OR date >= ?)))"_s,
                              type == TDonneesPubEnvoyees::tpeAll, maintenant);
    TLignesEnvoyees lignes;
    while (ligne.Step())
        lignes[ligne.Column_Int(0)] << ligne.Column_Int64(1);
    return lignes;
}

// The order is ids, marks, document. A spot added after the ids were read may appear in the
// document, but it is not in Lignes, so it stays unconfirmed and is simply sent once more.
TEnvoi PreparerEnvoi(TSqliteBase& base, const TDemandeEnvoiPublicites& demande, const TContexteFil& fil)
{
    const auto phase = fil.EntrerPhaseBase();
    const auto lecture = base.OuvrirLecture(fil.Arret());
    TEnvoi envoi{LireAnnonceurs(*lecture), LignesAConfirmer(*lecture, demande.TypeDonnees, demande.Moment)};
    // Marked before they are read: a row that changes after this loses its mark.
    for (const QList<qint64>& lignes : std::as_const(envoi.Lignes))
        Marquer(base, lignes, TTransmission::EnCours, fil);
    envoi.Document = ConstruireDocumentAnnonceurs(*lecture, demande.TypeDonnees, demande.Moment);
    return envoi;
}

// The whole exchange may last six times the read timeout, that is 30 seconds for a timeout of 5.
QString Poster(const QByteArray& document, const TDemandeEnvoiPublicites& demande, const TContexteFil& fil)
{
    TFormulaire formulaire;
    formulaire.AjouterChamp(u"key"_s, Rogner(demande.Cle));
    formulaire.AjouterChamp(u"complete"_s, demande.TypeDonnees == TDonneesPubEnvoyees::tpeAll ? u"1"_s : u"0"_s);
    formulaire.AjouterFichier(u"advertisers"_s, u"advertisers.zip"_s, AjouterAuZip(document, u"advertisers.xml"_s),
                              u"application/zip"_s);
    return TIDHttp({.DelaiLecture = DelaiReponseScriptPublicites, .DureeMax = 6 * DelaiReponseScriptPublicites},
                   fil.Arret())
        .PosterTexte(demande.URLEnvoi, formulaire);
}

// The default case also takes 0, which is what a part that is not a number gives, such as an error
// page. Its first 512 characters are kept and its line breaks removed, "\r\n" becoming one space,
// so that it fits on one journal line.
QString TexteRefus(int code, const QString& partie, const QString& url)
{
    switch (code) {
    case -1: return Texte(Msg::CleInvalide) + u'.';
    case -2: return Texte(Msg::ErreurTraitementDistant);
    case -3: return RemplacerTout(u"%", url, Texte(Msg::BaseInaccessible));
    default: return SujetEtCause(Texte(Msg::ErreurInconnue), partie.left(512).remove(u'\n').replace(u'\r', u' '));
    }
}

// The answer is a list separated by "|", where a positive number is the id of an updated
// advertiser and anything else a refusal. "12|-2|7" confirms 12 and 7 if both are known, adds the
// text for -2 and makes the whole a failure. A positive id that is not among `annonceurs` is
// ignored.
TBilan LireReponse(const QString& reponse, const std::vector<TAnnonceur>& annonceurs, const QString& url)
{
    const QStringList parties = DecouperTexte(Rogner(reponse), u'|');
    // An answer without parts is acceptable when there was no advertiser to confirm, and a failure
    // otherwise.
    if (parties.isEmpty() && !annonceurs.empty()) return {{Texte(Msg::ErreurInconnue) + u'.'}, {}, false};

    TBilan bilan;
    for (const QString& partie : parties) {
        const int code = LireEntier(partie, 0);
        if (code <= 0) {
            bilan.Journal << TexteRefus(code, partie, url);
            bilan.Reussite = false;
        } else if (const TAnnonceur* annonceur = ChercherParID(annonceurs, code)) {
            bilan.Journal << FormaterSansErreur(Texte(Msg::AnnonceurMisAJour), annonceur->Nom);
            bilan.Confirmes << code;
        }
    }
    return bilan;
}

} // namespace

// Lists the advertisers with their campaigns nested inside; an advertiser without campaigns is
// still written. The spots query is prepared once and bound again for each campaign, its three
// values following the order of the question marks. In SQLite the plus before "date" keeps the
// sort from steering the choice of an index.
QByteArray ConstruireDocumentAnnonceurs(TSqliteBase& base, TDonneesPubEnvoyees type, TDateTime maintenant)
{
    const std::vector<TCampagne> campagnes = LireCampagnes(base);
    // New data is the plan from now on and every broadcast not yet confirmed. The script drops all planned rows before
    // it imports, so a past break that never aired would only grow every document.
    auto spots = base.Prepare(u"SELECT date, rang, auditeurs FROM pub_diffusions WHERE id_campagne = ? "
                              "AND (? OR date >= ? OR (transmis <> 1 AND auditeurs <> -2)) ORDER BY +date"_s);

    TGmXML xml;
    TGmXmlNode* racine = xml.OuvrirRacine(Produit::Nom);
    racine->AddAttribute(u"version", VersionComplete());
    AjouterFeuille(racine, u"timestamp"_s, LocalVersUTC(maintenant));
    for (const TAnnonceur& annonceur : LireAnnonceurs(base)) {
        TGmXmlNode* element = AjouterElement(racine, u"advertiser"_s, annonceur.IDBase, annonceur.Nom);
        AjouterFeuille(element, u"login"_s, annonceur.Login);
        // The script receives the MD5 of the password's UTF-8 bytes in lowercase hexadecimal;
        // another encoding or case would give it a different value.
        AjouterFeuille(element, u"passwd"_s, HashMD5Hex(annonceur.Passe.toUtf8()).toLower());
        AjouterFeuille(element, u"state"_s, qint64{annonceur.Actif});
        for (const TCampagne& campagne : campagnes) {
            if (campagne.IDAnnonceur != annonceur.IDBase) continue;
            AjouterCampagne(element, campagne,
                            spots.Lier(campagne.IDBase, type == TDonneesPubEnvoyees::tpeAll, maintenant));
        }
    }
    return xml.VersOctets();
}

// If the post throws, the rows stay at -1, which still counts as unconfirmed. A confirmed
// advertiser that had no row to confirm gives an empty list, and nothing is written for it.
QStringList EnvoyerDonneesAnnonceurs(TSqliteBase& base, const TDemandeEnvoiPublicites& demande, const TContexteFil& fil)
{
    const TEnvoi envoi = PreparerEnvoi(base, demande, fil);
    const TBilan bilan = LireReponse(Poster(envoi.Document, demande, fil), envoi.Annonceurs, demande.URLEnvoi);
    if (bilan.Reussite) {
        const auto phase = fil.EntrerPhaseBase();
        for (const int annonceur : bilan.Confirmes)
            Marquer(base, envoi.Lignes.value(annonceur), TTransmission::Faite, fil);
    }
    return bilan.Journal;
}
