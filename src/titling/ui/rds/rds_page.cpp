/*
 * Keeps one tab per encoder in step with TGestionRDS. AjouterCadre serves both the encoders
 * present at the start and those added by a frame's signal, and SupprimerCadre undoes it. Both end
 * with ConfigurerCadres, which keeps the last encoder from being removed.
 */
#include "titling/ui/rds/rds_page.h"

#include "components/page.h"
#include "titling/rds/encoders.h"
#include "titling/ui/rds/encoder_frame.h"

using namespace Qt::StringLiterals;

TPageRDS::TPageRDS(TGestionRDS& gestion)
    : TFondPage(u"PageRDS"), m_gestion(gestion), m_classeur(new TClasseur(u"ClasseurRDS"))
{
    Disposer({m_classeur});
    for (const auto& diffuseur : gestion.Diffuseurs())
        AjouterCadre(*diffuseur);
}

QWidget* TPageRDS::AjouterCadre(TDiffuseurRDS& diffuseur)
{
    const TReglageTexte& nom = diffuseur.Reglages.Nom;
    // Tab texts treat "&" as a shortcut mark, so "Rock & Pop" is passed as "Rock && Pop" to appear
    // as typed.
    const auto onglet = [&nom] { return QString(nom.Valeur()).replace(u'&', u"&&"_s); };
    TCadreDiffuseurRDS* cadre = m_classeur->AjouterPage(new TCadreDiffuseurRDS(diffuseur), onglet);
    // The index is looked up at each change, because removing a tab shifts those after it.
    connect(&nom, &TReglage::Change, cadre,
            [this, cadre, onglet] { m_classeur->setTabText(m_classeur->indexOf(cadre), onglet()); });

    connect(cadre, &TCadreDiffuseurRDS::AjoutDemande, this,
            [this] { m_classeur->setCurrentWidget(AjouterCadre(m_gestion.Ajouter())); });
    connect(cadre, &TCadreDiffuseurRDS::SuppressionDemandee, this, [this, cadre, &nom] {
        // Later, so that the frame is not destroyed inside its own button's click.
        if (Confirmer(TexteRDS(Msg::RdsQuestionSupprimer, nom.Valeur())))
            QMetaObject::invokeMethod(
                this, [this, cadre] { SupprimerCadre(cadre); }, Qt::QueuedConnection);
    });
    ConfigurerCadres();
    return cadre;
}

// The frame goes first, since its widgets refer to the encoder. The reference is taken beforehand
// because the frame can no longer be asked afterwards.
void TPageRDS::SupprimerCadre(TCadreDiffuseurRDS* cadre)
{
    const TDiffuseurRDS& diffuseur = cadre->Diffuseur();
    delete cadre;
    m_gestion.Supprimer(diffuseur);
    ConfigurerCadres();
}

void TPageRDS::ConfigurerCadres()
{
    for (TCadreDiffuseurRDS* cadre : findChildren<TCadreDiffuseurRDS*>())
        cadre->AutoriserSuppression(m_classeur->count() > 1);
}
