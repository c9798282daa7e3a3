#include "components/dialogs/message_box.h"

#include "core/error.h"
#include "core/language/texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

std::pair<QString, QMessageBox::Icon> TitreEtIcone(TGenreDialogue genre)
{
    switch (genre) {
    case TGenreDialogue::Avertissement: return {u"Avertissement"_s, QMessageBox::Warning};
    case TGenreDialogue::Erreur: return {u"Erreur"_s, QMessageBox::Critical};
    case TGenreDialogue::Confirmation: return {u"Confirmation"_s, QMessageBox::Question};
    case TGenreDialogue::Information: break;
    }
    return {u"Information"_s, QMessageBox::Information};
}

struct TChoix
{
    QMessageBox::StandardButton Bouton;
    QString Libelle;
    TReponseDialogue Reponse;
};

/// The first is the default; the last is what Escape and closing the box answer.
QList<TChoix> ChoixOfferts(TBoutonsDialogue boutons)
{
    const TChoix oui{QMessageBox::Yes, u"&Oui"_s, TReponseDialogue::Oui};
    const TChoix non{QMessageBox::No, u"&Non"_s, TReponseDialogue::Non};
    const TChoix ok{QMessageBox::Ok, u"OK"_s, TReponseDialogue::OK};
    const TChoix annuler{QMessageBox::Cancel, u"Annuler"_s, TReponseDialogue::Annuler};
    switch (boutons) {
    case TBoutonsDialogue::OKAnnuler: return {ok, annuler};
    case TBoutonsDialogue::OuiNon: return {oui, non};
    case TBoutonsDialogue::OuiNonAnnuler: return {oui, non, annuler};
    case TBoutonsDialogue::OK: break;
    }
    return {ok};
}

} // namespace

TReponseDialogue AfficherDialogue(const QString& texte, TGenreDialogue genre, TBoutonsDialogue boutons)
{
    const auto [titre, icone] = TitreEtIcone(genre);
    const QList<TChoix> offerts = ChoixOfferts(boutons);

    // The active window owns the box, and may be destroyed while it is open.
    const QPointer boite = new QMessageBox(icone, titre, texte, QMessageBox::NoButton, QApplication::activeWindow());
    boite->setTextFormat(Qt::PlainText);
    boite->setAttribute(Qt::WA_QuitOnClose, false);
    for (const TChoix& choix : offerts)
        boite->addButton(choix.Bouton)->setText(choix.Libelle);
    boite->setDefaultButton(offerts.first().Bouton);
    boite->setEscapeButton(offerts.last().Bouton);
    const int bouton = boite->exec();
    delete boite;

    const auto choisi = std::ranges::find(offerts, bouton, &TChoix::Bouton);
    return choisi != offerts.end() ? choisi->Reponse : offerts.last().Reponse;
}

bool Confirmer(const QString& question)
{
    return AfficherDialogue(question, TGenreDialogue::Confirmation, TBoutonsDialogue::OuiNon) == TReponseDialogue::Oui;
}

void SignalerEchecEnregistrement(const std::exception& erreur)
{
    AfficherDialogue(Texte(Msg::ErreurEnregistrement) + u"\n\n"_s + MessageDe(erreur), TGenreDialogue::Erreur);
}
