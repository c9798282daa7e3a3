#include "titling/ui/countdown/intro_timing_page.h"

#include "components/page.h"

using namespace Qt::StringLiterals;

namespace {

QList<QColor> CouleursDe(const TReglagesCompteur& reglages)
{
    QList<QColor> couleurs;
    for (const TReglageCouleur* reglage : {&reglages.CouleurTexte, &reglages.FondEmission, &reglages.CouleurFond,
                                           &reglages.TexteProchain, &reglages.FondTitre, &reglages.FondArtiste})
        couleurs << QColor::fromRgb(reglage->Valeur());
    return couleurs;
}

} // namespace

TPageIntroTiming::TPageIntroTiming(TServiceCompteur& compteur)
    : TFondPage(u"PageIntroTiming"), m_reglages(compteur.Reglages), m_fiche(compteur)
{
    auto* emissions = CreerGroupe(
        u"IntroTiming_EmissionsGroupe", Msg::OngletEmissions,
        {
            Lier(CreerCase(u"IntroTiming_Emissions_MontrerCheckbox", Msg::AfficherAutomatiquement),
                 m_reglages.AvecEmissions),
            EnFormulaire({{Msg::CouleurFond, CreerFond(u"IntroTiming_Emissions"_s, m_reglages.FondEmission)}}),
        });
    Disposer({
        Lier(CreerCase(u"IntroTiming_AfficherCheckbox", Msg::AfficherIntroTiming), m_reglages.Visible),
        CreerNote(u"LabelIntroTiming", Msg::InfoIntroTiming),
        CoteACote({CreerOptions(), EnColonne({CreerProchainTitre(), emissions})}),
        CoteACote({CreerAvertissement(u"IntroTiming_Titre"_s, Msg::PrevenirTitreRecent, m_reglages.PrevenirTitre,
                                      m_reglages.HeuresTitre, m_reglages.FondTitre),
                   CreerAvertissement(u"IntroTiming_Artiste"_s, Msg::PrevenirArtisteRecent, m_reglages.PrevenirArtiste,
                                      m_reglages.HeuresArtiste, m_reglages.FondArtiste)}),
    });
}

QWidget* TPageIntroTiming::CreerOptions()
{
    QSlider* transparence = Lier(CreerCurseur(u"IntroTiming_Options_TransparenteTrackBar"), m_reglages.Transparence);
    connect(transparence, &QSlider::valueChanged, this, [this] { m_reglages.Transparente.Definir(true); });

    return CreerGroupe(
        u"IntroTiming_Options", Msg::OptionsIntroTiming,
        {EnFormulaire({
            {Msg::CouleurFond, EnLigne({CreerCouleur(u"IntroTiming_Options_CouleurFond"_s, m_reglages.CouleurFond)})},
            {Msg::CouleurTexte,
             EnLigne({CreerCouleur(u"IntroTiming_Options_CouleurTexte"_s, m_reglages.CouleurTexte)})},
            {EnLigne({Lier(CreerCase(u"IntroTiming_Options_TransparenteCheckbox", Msg::Transparente),
                           m_reglages.Transparente),
                      Etirer(transparence)})},
            {Lier(CreerCase(u"IntroTiming_Options_PublicitesCheckbox", Msg::MontrerPublicites), m_reglages.Publicites)},
        })});
}

QWidget* TPageIntroTiming::CreerProchainTitre()
{
    // Cancelling the dialog is the way to remove the file.
    auto* choisir = CreerBouton(u"IntroTiming_ProchainTitre_FichierTest", u"..."_s, {}, [this] {
        const TDemandeFichier demande{Msg::DialogueFichierTitrage, {{Msg::FiltreFichierTexte, u"*.txt"_s}}};
        m_reglages.FichierProchain.Definir(ChoisirFichier(this, demande, m_reglages.FichierProchain.Valeur()));
    });
    choisir->setFixedWidth(32);
    QLineEdit* fichier = Lier(CreerAfficheur(u"IntroTiming_ProchainTitre_Fichier"), m_reglages.FichierProchain);

    return Lier(
        new TCheckGroupBox(u"IntroTiming_ProchainTitreCheckbox", Msg::TitreSuivant,
                           {EnFormulaire({
                               {AvecDeuxPoints(Msg::Fichier), EnLigne({Etirer(fichier), choisir})},
                               {Msg::CouleurTexte, EnLigne({CreerCouleur(u"IntroTiming_ProchainTitre_CouleurTexte"_s,
                                                                         m_reglages.TexteProchain)})},
                           })}),
        m_reglages.ProchainTitre);
}

QWidget* TPageIntroTiming::CreerAvertissement(const QString& prefixe, Msg titre, TReglageBooleen& actif,
                                              TReglageEntier& heures, TReglageCouleur& fond)
{
    return Lier(new TCheckGroupBox(prefixe + u"Checkbox"_s, titre,
                                   {EnFormulaire({
                                       {Msg::NombreMaximalHeures,
                                        EnLigne({Lier(CreerCompteur(prefixe + u"_HeuresUpDown"_s), heures)})},
                                       {Msg::CouleurFond, CreerFond(prefixe, fond)},
                                   })}),
                actif);
}

QWidget* TPageIntroTiming::CreerCouleur(const QString& nom, TReglageCouleur& reglage)
{
    TBoutonCouleur* bouton = Lier(new TBoutonCouleur(nom), reglage);
    connect(bouton, &QAbstractButton::pressed, this,
            [this, bouton] { bouton->Proposer(CouleursDe(m_reglages) + CouleursDe(TReglagesCompteur())); });
    return bouton;
}

QLayout* TPageIntroTiming::CreerFond(const QString& prefixe, TReglageCouleur& reglage)
{
    TSocleBouton* tester = CreerBoutonIcone(prefixe + u"_CouleurTester"_s, u"preview", Msg::AideTesterCouleur);
    connect(tester, &QAbstractButton::pressed, this, [this, &reglage] { m_fiche.Apercu(reglage.Valeur()); });
    connect(tester, &QAbstractButton::released, this, [this] { m_fiche.Apercu(std::nullopt); });
    SuivreReglages(tester, {&m_reglages.Visible}, [this, tester] { tester->setEnabled(m_reglages.Visible.Valeur()); });
    return EnLigne({CreerCouleur(prefixe + u"_CouleurFond"_s, reglage), tester});
}
