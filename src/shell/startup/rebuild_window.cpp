#include "shell/startup/rebuild_window.h"

#include "components/dialogs/message_box.h"
#include "components/look/look.h"
#include "core/database/opening.h"
#include "core/language/texts.h"
#include "core/product.h"
#include "library/history/history_maintenance.h"

#include <QCloseEvent>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

void Regenerer(const QString& cheminBase)
{
    std::unique_ptr<TSqliteBase> base = OuvrirBase(cheminBase, NettoyerHistorique);
    base->Vacuum();
    FermerBase(std::move(base));
}

} // namespace

TFicheReconstruction::TFicheReconstruction(const QString& cheminBase)
{
    setObjectName(u"FicheReconstruction");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(Produit::Nom);
    setFixedSize(116, 54);
    move(screen()->availableGeometry().center() - rect().center());
    setPalette(QPalette(CouleurFenetreDefaut));
    setAlignment(Qt::AlignCenter);
    setPixmap(Icone(u"rebuild_clock").pixmap(48));

    m_regeneration.Lancer([cheminBase](const TContexteFil&) { Regenerer(cheminBase); },
                          [this](const TResultat<void>& resultat) {
                              if (!resultat) SignalerEchecEnregistrement(EErreur(resultat.Erreur));
                              emit Terminee();
                          });
}

void TFicheReconstruction::closeEvent(QCloseEvent* evenement)
{
    evenement->ignore();
}
