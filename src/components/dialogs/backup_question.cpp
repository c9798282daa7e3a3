/*
 * Asks first, then passes the pending action to the exporter on Yes, runs it directly on No, and
 * drops it on Cancel or when the box is closed.
 */
#include "components/dialogs/backup_question.h"

#include "components/dialogs/message_box.h"
#include "core/language/texts.h"

void ProposerSauvegarde(const TExportBase& exporter, const std::function<void()>& suite)
{
    const TReponseDialogue copie = AfficherDialogue(Texte(Msg::QuestionSauvegardePrealable),
                                                    TGenreDialogue::Avertissement, TBoutonsDialogue::OuiNonAnnuler);
    if (copie == TReponseDialogue::Oui) exporter(suite);
    if (copie == TReponseDialogue::Non) suite();
}
