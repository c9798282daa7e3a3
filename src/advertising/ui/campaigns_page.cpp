/*
 * Edits one campaign at a time, the one chosen in the name picker. AfficherCampagne copies the
 * campaign into the controls; in the other direction, each control's signal reaches Modifier,
 * which changes a copy and hands it to the service. The flag m_remplissage separates the two
 * directions: while it is set, signals from the controls store nothing. The hours travel as a bit
 * mask in the campaign and as a list of numbers in the control.
 */
#include "advertising/ui/campaigns_page.h"

#include "advertising/campaigns/campaigns.h"
#include "advertising/ui/advertiser_group.h"
#include "advertising/ui/name_picker.h"
#include "advertising/ui/number_list.h"

#include <QScopedValueRollback>

namespace {

// One bit for each of the 24 hours, 0 to 23.
constexpr int ToutesLesHeures = 0xFFFFFF;

// Bit n stands for hour n, so a mask of 5 (bits 0 and 2) gives the hours 0 and 2, in rising order.
// The shift binds tighter than the &, hence no brackets.
QList<int> HeuresDe(int masque)
{
    QList<int> heures;
    for (int heure = 0; heure < 24; ++heure) {
        if (masque & 1 << heure) heures << heure;
    }
    return heures;
}

// The inverse of HeuresDe: hours 0 and 2 give 1 | 4 = 5, and an empty list gives 0.
int MasqueDe(const QList<int>& heures)
{
    int masque = 0;
    for (const int heure : heures)
        masque |= 1 << heure;
    return masque;
}

// The period counts first: outside it even an active campaign gets the error tone. Both ends
// belong to the period.
QColor CouleurDe(const TCampagne& campagne, TDateTime maintenant)
{
    if (maintenant < campagne.Periode_Debut || maintenant > campagne.Periode_Fin) return CouleurDuTon(TTon::Erreur);
    return CouleurDuTon(campagne.Actif ? TTon::Succes : TTon::Discret);
}

} // namespace

// Members are initialised in the order of their declaration, so m_service is ready when CreerChoix
// uses it. In the body, the hours must be in their list before AfficherCampagne can select some of
// them.
TPageCampagnes::TPageCampagnes(TServiceCampagnes& service)
    : TFondPage("PagePubCampagnes"), m_service(service), m_choix(CreerChoix()),
      m_annonceur(new TEditeurAnnonceur(service)), m_heures(new TListeNombres("PubCampagnesDiffusions_Heures", 8, 3))
{
    m_heures->setSelectionMode(QAbstractItemView::MultiSelection);
    m_heures->Remplir(HeuresDe(ToutesLesHeures));
    DisposerChamps();
    SuivreChamps();
    AfficherCampagne();
}

void TPageCampagnes::MontrerCampagne(int id)
{
    // An unknown id leaves the page and the front tab as they are.
    if (!ChercherParID(m_service.Campagnes(), id)) return;
    m_choix->Montrer(id);
    // Montrer silences the picker's list and emits no Change, so the fields have to be refreshed
    // by hand.
    AfficherCampagne();
    AfficherOnglets(this);
}

TChoixNomme* TPageCampagnes::CreerChoix()
{
    const auto elements = [this] {
        QList<TChoixNomme::TElement> liste;
        for (const TCampagne& campagne : m_service.Campagnes())
            liste.append({campagne.IDBase, campagne.Nom, CouleurDe(campagne, Maintenant())});
        return liste;
    };
    // A new campaign is requested together with the one on show, or with null if there is none.
    // The actions run later, on a click, when m_choix is set.
    return new TChoixNomme(
        "ListeCampagnes", "PubCampagnes",
        {
            .Ajouter = [this](const QString& nom) { return m_service.AjouterCampagne(nom, Campagne()); },
            .Renommer = std::bind_front(&TServiceCampagnes::RenommerCampagne, &m_service),
            .Supprimer = std::bind_front(&TServiceCampagnes::SupprimerCampagne, &m_service),
            .Elements = elements,
            .QuestionSupprimer = Msg::QuestionSupprimerCampagne,
        });
}

void TPageCampagnes::DisposerChamps()
{
    auto* diffusions = CreerGroupe(
        "PubCampagnes_GroupeDiffusions", Msg::Diffusions,
        {EnFormulaire({
             {AvecDeuxPoints(Msg::SourceAudio), m_sources},
             {Msg::JoursCampagne, m_jours},
             {Msg::HorairesCampagne,
              EnColonne({m_heures, CreerNote("PubCampagnesDiffusions_JoursHeures_Label", Msg::InfoJoursHoraires)})},
             {Msg::DiffusionsParJour, EnLigne({m_quantite})},
             {AvecDeuxPoints(Msg::Degre),
              EnLigne({m_degre, Etirer(CreerNote("PubCampagnes_DegreLabel", Msg::InfoDegre))})},
             {Msg::CommentaireCampagne, m_commentaire},
         }),
         Ressort});
    auto* periode =
        CreerGroupe("PubCampagnes_GroupePeriode", Msg::PeriodeConcernee, {EnLigne({m_periode, Ressort, m_suspendre})});
    // One panel holds all the fields, so they are enabled and disabled together. The picker stays
    // outside it: a first campaign can be added while the fields are off.
    m_champs = CreerPanneau("PubCampagnes_Champs", {CoteACote({diffusions, EnColonne({periode, m_annonceur})})});
    Disposer({EnLigne({AvecDeuxPoints(Msg::CampagnePublicitaire), Etirer(m_choix)}), m_champs});
}

void TPageCampagnes::SuivreChamps()
{
    // Whatever the signal carries is dropped; the change reads its control itself when Modifier
    // runs it.
    const auto suivre = [this](auto* controle, auto signal, std::function<void(TCampagne&)> changement) {
        connect(controle, signal, this, [this, changement = std::move(changement)] { Modifier(changement); });
    };
    suivre(m_sources, &TChampSaisie::Change, [this](TCampagne& c) { c.Repertoire_Source = m_sources->Valeur(); });
    suivre(m_jours, &TChoixJours::Change, [this](TCampagne& c) { c.Diffusion_Jours = m_jours->Masque(); });
    suivre(m_heures, &QListWidget::itemSelectionChanged,
           [this](TCampagne& c) { c.Diffusion_Heures = MasqueDe(m_heures->Choisis()); });
    suivre(m_quantite, &QSpinBox::valueChanged, [this](TCampagne& c) { c.Diffusion_Quantite = m_quantite->value(); });
    suivre(m_degre, &QSpinBox::valueChanged, [this](TCampagne& c) { c.Degre = m_degre->value(); });
    suivre(m_suspendre, &QCheckBox::toggled, [this](TCampagne& c) { c.Actif = !m_suspendre->isChecked(); });
    suivre(m_commentaire, &QPlainTextEdit::textChanged,
           [this](TCampagne& c) { c.Commentaire = m_commentaire->toPlainText(); });
    // The new advertiser goes in before EstAutopromotion is asked. Self-promotion has no daily
    // quantity, so it is set to 0 and its counter disabled. Modifier is still running, so the
    // setValue below does not start a second change.
    suivre(m_annonceur, &TEditeurAnnonceur::Choisi, [this](TCampagne& c) {
        c.IDAnnonceur = m_annonceur->IDAnnonceur();
        if (c.EstAutopromotion()) c.Diffusion_Quantite = 0;
        m_quantite->setEnabled(!c.EstAutopromotion());
        m_quantite->setValue(c.Diffusion_Quantite);
    });
    suivre(m_periode, &TChoixPeriode::Change, [this](TCampagne& c) {
        // The end that did not change gives way.
        const bool debutChange = m_periode->Debut() != c.Periode_Debut;
        // With a period from the 10th to the 20th, moving the end to the 5th pulls the start back
        // to the 5th; moving the start to the 25th pushes the end to the 25th. The start is
        // settled first because the end is compared with it.
        c.Periode_Debut = debutChange ? m_periode->Debut() : std::min(c.Periode_Debut, m_periode->Fin());
        c.Periode_Fin = std::max(m_periode->Fin(), c.Periode_Debut);
        m_periode->Definir(c.Periode_Debut, c.Periode_Fin);
    });
    // A date typed halfway would otherwise count as a change and drag the other end of the period
    // along.
    for (QDateTimeEdit* saisie : m_periode->findChildren<QDateTimeEdit*>())
        saisie->setKeyboardTracking(false);
    connect(m_choix, &TChoixNomme::Change, this, &TPageCampagnes::AfficherCampagne);
}

// Null when no campaign has the picker's id, so test the result before reading it.
const TCampagne* TPageCampagnes::Campagne() const
{
    return ChercherParID(m_service.Campagnes(), m_choix->ID().value_or(0));
}

void TPageCampagnes::AfficherCampagne()
{
    // Each setter below may fire its control's signal; without the flag, Modifier would store a
    // half-filled campaign. The previous value comes back on leaving the function.
    const QScopedValueRollback remplissage{m_remplissage, true};
    // With no campaign, a blank one whose period starts and ends now clears the fields.
    const TCampagne campagne =
        Campagne() ? *Campagne() : TCampagne{.Periode_Debut = Maintenant(), .Periode_Fin = Maintenant()};
    m_champs->setEnabled(m_choix->EstChoisi());
    m_sources->Definir(campagne.Repertoire_Source);
    m_jours->Definir(campagne.Diffusion_Jours);
    m_heures->Choisir(HeuresDe(campagne.Diffusion_Heures));
    m_quantite->setEnabled(!campagne.EstAutopromotion());
    m_quantite->setValue(campagne.Diffusion_Quantite);
    m_degre->setValue(campagne.Degre);
    m_periode->Definir(campagne.Periode_Debut, campagne.Periode_Fin);
    m_suspendre->setChecked(!campagne.Actif);
    m_commentaire->setPlainText(campagne.Commentaire);
    m_annonceur->AfficherAnnonceur(campagne.IDAnnonceur);
}

// Ignores signals caused by filling the controls, and does nothing without a campaign. The flag is
// also raised around the change itself, since some changes write back to the controls and would
// otherwise come in here again.
void TPageCampagnes::Modifier(const std::function<void(TCampagne&)>& changement)
{
    if (m_remplissage || !Campagne()) return;
    const QScopedValueRollback remplissage{m_remplissage, true};
    TCampagne campagne = *Campagne();
    changement(campagne);
    m_service.ModifierCampagne(campagne);
}
