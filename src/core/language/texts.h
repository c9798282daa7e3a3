#pragma once

#include "core/language/msg.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>

class QObject;

// The texts are declared in resources/translations/texts.tsv. Any thread may read them; they are French until a
// language is applied.

/// The text in the current language, with real line breaks. Its placeholders are the caller's to fill, except
/// those that stand for the product, its download page or another text of a message. `DureeApproximative` and
/// `NombreDeDiffusions` keep their "|"; `ModelePlanningGenere` is a pattern for `FormaterTexteDate`.
QString Texte(Msg message);

/// 0 for Monday to 6 for Sunday.
QString NomJour(int jour);
/// 1 for January to 12 for December.
QString NomMois(int mois);
/// A day or a month named inside a sentence, or a date that names one: in lower case in a language that writes them
/// so, such as French and Spanish, and with the capital that the text gives in one that does not, such as English.
QString DansLaPhrase(const QString& texte);

/// The locale that speaks the interface's language; the system's for a language that the user added.
QLocale LocaleDeLaLangue();

/// A caption without its "&" mnemonic, for a tool tip, a heading or a sentence.
QString SansRaccourci(const QString& texte);

/// Runs `traduire` now, then after every change of language for as long as `contexte` lives.
void SuivreLangue(QObject* contexte, std::function<void()> traduire);

/// A genre or a medium: the code that the declarations carry, and its label in the current language.
struct TGenre
{
    QString Code;
    QString Libelle;
};

QList<TGenre> ListeGenres();
QList<TGenre> ListeSupports();

// Texts made of other texts.

/// "(Aucun)"
QString TexteAucun();
/// "-- Erreur --"
QString TexteErreurEncadre();
/// "Etat :"
QString TexteEtat();
/// "Serveur :"
QString TexteServeur();
/// "Audience du" and the long date, as a pattern for `FormaterTexteDate`.
QString ModeleAudienceDu();
/// "Généré par" and the product's name.
QString TexteGenerePar();
QString QuestionSuppressionParTitre();
QString QuestionSuppressionParArtiste();
/// "* Autopromotion *", shown where an advertiser's name would be.
QString TexteAutopromotion();
