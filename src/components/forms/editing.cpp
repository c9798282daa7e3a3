#include "components/forms/editing.h"

#include "components/controls/fields.h"
#include "components/dialogs/message_box.h"
#include "core/error.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;

bool TenterEnregistrement(const std::function<void()>& enregistrement)
{
    try {
        enregistrement();
        return true;
    } catch (const EErreur& erreur) {
        SignalerEchecEnregistrement(erreur);
        return false;
    }
}

bool ExigerSaisie(const QString& texte)
{
    if (!VueRognee(texte).isEmpty()) return true;
    AfficherDialogue(Texte(Msg::DonneesVides), TGenreDialogue::Avertissement);
    return false;
}

void AfficherValeur(QLineEdit* afficheur, const QString& valeur)
{
    if (afficheur->text() == valeur) return;
    afficheur->setText(valeur);
    afficheur->setCursorPosition(0);
}

void OuvrableSi(TChampAdresse* champ, std::function<bool(const QString&)> test)
{
    auto* bouton = champ->findChild<QAbstractButton*>(champ->Saisie()->objectName() + u"Test"_s);
    QObject::connect(champ, &TChampSaisie::Change, bouton,
                     [champ, bouton, test = std::move(test)] { bouton->setEnabled(test(champ->Valeur().trimmed())); });
}
