#include "core/language/language_file.h"

#include "core/files/ini_file.h"
#include "core/language/catalog.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

const QString FichierLivre = u":/translations/traduction.lng"_s;

/// The program can always speak French, so a file that has become unreadable does not stop it.
TFichierIni ChargerOuVide(const QString& fichier)
{
    try {
        return TFichierIni::Charger(fichier);
    } catch (const EFichier& erreur) {
        qWarning().noquote() << MessageDe(erreur);
        return {};
    }
}

} // namespace

void ExtraireFichierLangue(const QString& fichier)
{
    CopierFichier(FichierLivre, fichier);
}

QStringList PreparerFichierLangue(const QString& fichier)
{
    TFichierIni contenu = TFichierIni::Charger(fichier);
    if (!contenu.ContientSection(LangueFrancaise)) {
        for (const auto& [cle, texte] : ClesFrancaises())
            contenu.Ecrire(LangueFrancaise, cle, texte);
        contenu.Enregistrer(fichier, EncodageIni::Utf16);
    }
    QStringList langues = contenu.Sections();
    langues.sort(Qt::CaseInsensitive);
    return langues;
}

QString ChoisirLangue(const QStringList& langues, const QString& langue)
{
    return langues.contains(langue, Qt::CaseInsensitive) ? langue : LangueFrancaise;
}

QString TexteEtAnglais(Msg message)
{
    const QString texte = Texte(message);
    const TFichierIni livre = ChargerOuVide(FichierLivre);
    const QString anglais = ConstruireCatalogue([&](const QString& cle) {
                                return livre.Lire(u"English", cle);
                            }).MessagesTraduits.value(message);
    return anglais.isEmpty() || anglais == texte ? texte : texte + u"\n\n"_s + anglais;
}

QString AppliquerLangue(const QString& fichier, const QString& langue)
{
    const TFichierIni contenu = ChargerOuVide(fichier);
    const QString choisie = ChoisirLangue(contenu.Sections(), langue);
    InstallerCatalogue(ConstruireCatalogue([&](const QString& cle) { return contenu.Lire(choisie, cle); }));
    return choisie;
}
