/*
 * Runs the rebuild on a worker thread while a small window with a clock icon stays up: the
 * database is opened, with any upgrade that needs, compacted and closed. The worker's end then
 * emits Terminee with the losses noted on the way, after a failure as after a success.
 */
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

TFicheReconstruction::TFicheReconstruction(const QString& cheminBase, const TPreparationBase& preparer)
{
    setObjectName(u"FicheReconstruction");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(Produit::Nom);
    setFixedSize(116, 54);
    move(screen()->availableGeometry().center() - rect().center());
    setPalette(QPalette(CouleurFenetreDefaut));
    setAlignment(Qt::AlignCenter);
    setPixmap(Icone(u"rebuild_clock").pixmap(48));

    // The path and the preparation are captured by value, since the references given to the
    // constructor may be gone before the worker uses them.
    m_regeneration.Lancer(
        [this, cheminBase, preparer](const TContexteFil& fil) {
            TBaseOuverte ouverte = OuvrirBase(cheminBase, NettoyerHistorique, preparer);
            // Handed over ahead of the compaction, which may still fail: the next start finds the layout
            // current, and has nothing left to tell.
            fil.Synchroniser([this, pertes = ouverte.Pertes] { m_pertes = pertes; });
            ouverte.Base->Vacuum();
            // Closed here on the worker, so that the file is released before the end is announced.
            FermerBase(std::move(ouverte.Base));
        },
        [this](const TResultat<void>& resultat) {
            if (!resultat) SignalerEchecEnregistrement(EErreur(resultat.Erreur));
            emit Terminee(m_pertes);
        });
}

void TFicheReconstruction::closeEvent(QCloseEvent* evenement)
{
    // An ignored close event leaves the window open, so the user cannot dismiss it while the
    // worker runs.
    evenement->ignore();
}
