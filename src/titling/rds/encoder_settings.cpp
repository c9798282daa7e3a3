/*
 * Moves one encoder's settings between TReglagesDiffuseur and INI text. LireSection and
 * EcrireSection walk the list from Tous() and choose the stored form by each setting's dynamic
 * type, so both must agree on keys, quotes and numbering. ReprendreAncien maps the older plug-in's
 * sections and keys one by one, and expects settings that still hold their defaults.
 * ReglagesLiaison and FichierSource derive what the link and the title source need.
 */
#include "titling/rds/encoder_settings.h"

#include "core/files/ini_file.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;

namespace {

// The quotes keep the blanks at both ends, which the INI format would drop.
QString Citer(const QString& texte)
{
    return u'"' + texte + u'"';
}

// Strips one pair of quotes only when both are there, so a value stored bare comes back as it is.
// The default is quoted first to survive the same stripping.
QString LireCite(const TFichierIni& ini, QStringView section, const QString& cle, const QString& defaut = {})
{
    const QString texte = ini.Lire(section, cle, Citer(defaut));
    return texte.size() >= 2 && texte.startsWith(u'"') && texte.endsWith(u'"') ? texte.mid(1, texte.size() - 2) : texte;
}

QString Numerotee(const QString& cle, qsizetype numero)
{
    return cle + u' ' + QString::number(numero);
}

/// The rank of the first row that has a beginning of the text, counted from 1; 0 when none has.
int RangDuDebut(const QString& texte, std::initializer_list<QStringList> debuts)
{
    int rang = 0;
    for (const QStringList& synonymes : debuts) {
        ++rang;
        for (const QString& debut : synonymes)
            if (texte.startsWith(debut, Qt::CaseInsensitive)) return rang;
    }
    return 0;
}

} // namespace

void TReglagesDiffuseur::LireSection(const TFichierIni& ini, const QString& section)
{
    for (TReglage* reglage : Tous()) {
        const QString& cle = reglage->Cle();
        // TReglageLignes derives from TReglageTexte and must be tested first, or several lines
        // would be read as one value.
        if (auto* lignes = dynamic_cast<TReglageLignes*>(reglage)) {
            QStringList lues;
            // The stored count is capped by the number of keys in the section, so a damaged count
            // cannot make the loop run on.
            const qsizetype nombre = std::min<qsizetype>(ini.LireEntier(section, cle, 0), ini.Cles(section).size());
            while (lues.size() < nombre)
                lues << LireCite(ini, section, Numerotee(cle, lues.size() + 1));
            // With a count of 0 the setting keeps the value it had.
            if (!lues.isEmpty()) lignes->Definir(lues.join(u'\n'));
        } else if (auto* texte = dynamic_cast<TReglageTexte*>(reglage)) {
            texte->Definir(LireCite(ini, section, cle, texte->Valeur()));
        } else if (auto* entier = dynamic_cast<TReglageEntier*>(reglage)) {
            entier->Definir(ini.LireEntier(section, cle, entier->Valeur()));
        } else if (auto* booleen = dynamic_cast<TReglageBooleen*>(reglage)) {
            booleen->Definir(ini.LireBooleen(section, cle, booleen->Valeur()));
        }
    }
    // Without a path there is no file to follow, so the program's title becomes the source again.
    if (Fichier.Valeur().isEmpty()) Source.Definir(0);
}

void TReglagesDiffuseur::EcrireSection(TFichierIni& ini, const QString& section) const
{
    for (const TReglage* reglage : Tous()) {
        const QString& cle = reglage->Cle();
        if (const auto* lignes = dynamic_cast<const TReglageLignes*>(reglage)) {
            // Counts only the lines written, so blank ones leave no gap in the numbering: "A", a
            // blank and "B" become numbers 1 and 2, with a count of 2.
            int nombre = 0;
            for (const QString& ligne : lignes->Valeur().split(u'\n'))
                if (!VueRognee(ligne).isEmpty()) ini.Ecrire(section, Numerotee(cle, ++nombre), Citer(ligne));
            ini.EcrireEntier(section, cle, nombre);
        } else if (reglage == &Port) {
            // Stored without quotes, which LireCite accepts. This branch has to precede the one
            // for texts, which would add them.
            ini.Ecrire(section, cle, Port.Valeur());
        } else if (const auto* texte = dynamic_cast<const TReglageTexte*>(reglage)) {
            ini.Ecrire(section, cle, Citer(texte == &Hote ? Hote.ValeurRognee() : texte->Valeur()));
        } else if (const auto* entier = dynamic_cast<const TReglageEntier*>(reglage)) {
            ini.EcrireEntier(section, cle, entier->Valeur());
        } else if (const auto* booleen = dynamic_cast<const TReglageBooleen*>(reglage)) {
            ini.EcrireBooleen(section, cle, booleen->Valeur());
        }
    }
}

void TReglagesDiffuseur::ReprendreAncien(const TFichierIni& ini)
{
    const auto texte = [&](QStringView section, const char* cle, const char* defaut = "") {
        return LireCite(ini, section, QString::fromUtf8(cle), QString::fromUtf8(defaut));
    };
    const auto mot = [&](QStringView section, const char* cle, const char* defaut = "") {
        return Rogner(texte(section, cle, defaut));
    };
    // The old file is read without a count: the lines end at the first number that is missing or
    // empty.
    const auto lignes = [&](QStringView section, const QString& cle) {
        QStringList lues;
        for (QString ligne; !(ligne = LireCite(ini, section, Numerotee(cle, lues.size() + 1))).isEmpty();)
            lues << ligne;
        return lues.join(u'\n');
    };

    if (!mot(u"Flux", "Nom").isEmpty()) Nom.Definir(mot(u"Flux", "Nom"));
    Actif.Definir(ini.LireBooleen(u"COM", u"Etat", false));

    // Only the last part of the path is compared, with either slash and in any case. On a match
    // Fichier stays as it was, empty in new settings, and Source becomes 0.
    const QString source = mot(u"Titrage", "Source");
    if (!EgalSansCasse(QString(source).replace(u'\\', u'/').section(u'/', -1), u"Tarvolen.txt"))
        Fichier.Definir(source);
    Source.Definir(Fichier.Valeur().isEmpty() ? 0 : 1);
    Prefixe.Definir(texte(u"Titrage", "Prefixe").remove(u'þ'));
    Majuscules.Definir(ini.LireBooleen(u"Titrage", u"Majuscules", true));
    SansAccents.Definir(ini.LireBooleen(u"Titrage", u"Accents", true));
    Nettoyer.Definir(ini.LireBooleen(u"Titrage", u"Nettoyer", true));
    Tronquer.Definir(ini.LireBooleen(u"Titrage", u"Tronquer", true));
    CommandeTitrage.Definir(Rogner(texte(u"COM", "Commande", "PS_TEXT").remove(u'þ')));

    if (const QString port = mot(u"COM", "Port", "COM1"); !port.isEmpty()) Port.Definir(port);
    Vitesse.Definir(LireEntier(mot(u"COM", "Vitesse"), 9600));
    Bits.Definir(LireEntier(mot(u"COM", "Bits"), 8));
    // The rank becomes the enumerator directly, so the rows must keep the enum's order. "Pair"
    // begins with "Pai" and gives 2; a text that matches no row gives 0.
    Parite.Definir(
        PariteSerie{RangDuDebut(mot(u"COM", "Parité"), {{"Imp", "Odd"}, {"Pai", "Even"}, {"Mar"}, {"Esp", "Spa"}})});
    const QString arret = mot(u"COM", "Bits d'arrêt");
    // "2" has to match whole, "1.5" and "1,5" give rank 1, and a plain "1" matches no row and
    // gives 0.
    BitsArret.Definir(arret == u"2" ? BitsArretSerie::Deux : BitsArretSerie{RangDuDebut(arret, {{"1.", "1,"}})});
    Flux.Definir(FluxSerie{RangDuDebut(mot(u"COM", "Contrôle flux"), {{"Mat", "Hard"}, {"Log", "Soft"}})});
    Retard.Definir(ini.LireEntier(u"COM", u"Retard", 0));
    Delai.Definir(ini.LireEntier(u"COM", u"Délai", 100));
    SansReponse.Definir(ini.LireBooleen(u"COM", u"Délai OFF", false));

    Declencheur.Definir(texte(u"Evénement", "Texte déclencheur"));
    // The old key and the setting have opposite senses, hence the negation.
    PasTitrer.Definir(!ini.LireBooleen(u"Evénement", u"Titrer", true));
    Ouverture.Definir(lignes(u"Evénement", u"Ligne ouverture"_s));
    Fermeture.Definir(lignes(u"Evénement", u"Ligne fermeture"_s));
    Commande.Definir(lignes(u"Commandes", u"Ligne"_s));

    AnnonceFichier.Definir(texte(u"Annonce", "Fichier"));
    AnnonceDepart.Definir(texte(u"Annonce", "Ouverture"));
    AnnonceArret.Definir(texte(u"Annonce", "Fermeture"));
}

TReglagesLiaison TReglagesDiffuseur::ReglagesLiaison() const
{
    // Filled by position, so the order must follow the members of TReglagesLiaison. TCP and serial
    // values both go along, whichever link is chosen.
    return {Liaison.Valeur() == 1,
            Hote.ValeurRognee(),
            PortTcp.Valeur(),
            {Port.Valeur(), Vitesse.Valeur(), Bits.Valeur(), Parite.Valeur(), BitsArret.Valeur(), Flux.Valeur()}};
}

QString TReglagesDiffuseur::FichierSource() const
{
    return Source.Valeur() == 1 ? Fichier.Valeur() : QString();
}
