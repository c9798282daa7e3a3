/*
 * Shows the graphs of one or two days and lets the user recompute or export each. The panes hold
 * no graph themselves: buttons call the service, its GraphiquesChange signal comes back, and the
 * views repaint while the buttons adjust. Dates and options are bound to the shared settings
 * rather than passed along.
 */
#include "audience/ui/curves_page.h"

#include "audience/graphs/archives.h"

#include <QDir>
#include <QPainter>
#include <QShortcut>

using namespace Qt::StringLiterals;
using enum RangGraphique;

namespace {

// Asks the service for its graph at each painting and stores none, so the service must outlive the
// view.
class TVueGraphique : public QWidget
{
public:
    TVueGraphique(const QString& nom, const TServiceCourbes& courbes, RangGraphique rang)
        : m_courbes(courbes), m_rang(rang)
    {
        setObjectName(nom);
        setMinimumHeight(160);
        // update() has several overloads; qOverload<>() picks the one without arguments.
        connect(&courbes, &TServiceCourbes::GraphiquesChange, this, qOverload<>(&QWidget::update));
        SuivreLangue(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        // An error takes the place of the graph: only an empty error text lets the graph be drawn.
        if (m_courbes.Erreur(m_rang).isEmpty()) return m_courbes.Graphique(m_rang).Dessiner(peintre, rect());
        peintre.setPen(CouleurDuTon(TTon::Erreur));
        peintre.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_courbes.Erreur(m_rang));
    }

private:
    const TServiceCourbes& m_courbes;
    RangGraphique m_rang;
};

} // namespace

TPageCourbes::TPageCourbes(TServiceCourbes& courbes, TServiceArchivesAudience& archives)
    : TFondPage("PageCourbes"), m_courbes(courbes), m_archives(archives)
{
    TReglagesCourbes& reglages = courbes.Reglages;
    QDateEdit* date2 = CreerDate("Serveurs_GraphiqueDate2");
    // The second graph stands on the left and the first on the right. Only the left pane is ever
    // hidden, so a single graph is always the first.
    QWidget* gauche = CreerVolet(Second, reglages.Date2, date2,
                                 Lier(CreerCase("Serveurs_GraphiqueLies", Msg::DatesLiees), reglages.DatesLiees));
    QWidget* droite = CreerVolet(Premier, reglages.Date1, CreerDate("Serveurs_GraphiqueDate1"),
                                 Lier(CreerCase("Serveurs_GraphiqueActuel", Msg::SuiviTempsReel), reglages.Actuel));

    auto* comparer = CreerBoutonIcone("Serveurs_GraphiqueSwitch", "duplicate", Msg::AideDeuxGraphiques);
    auto* veille = CreerBoutonIcone("Serveurs_GraphiqueDateUp", "previous", Msg::JourPrecedent,
                                    [&courbes] { courbes.DecalerDates(std::chrono::days{-1}); });
    auto* lendemain = CreerBoutonIcone("Serveurs_GraphiqueDateDown", "next", Msg::JourSuivant,
                                       [&courbes] { courbes.DecalerDates(std::chrono::days{1}); });
    Disposer({Etirer(EnLigne(
        {Etirer(gauche), EnColonne({Lier(comparer, reglages.DeuxGraphiques), veille, lendemain}), Etirer(droite)}))});

    ActiverSi(comparer, {veille, lendemain});
    SuivreReglages(this, {&reglages.DeuxGraphiques, &reglages.DatesLiees}, [gauche, date2, &reglages] {
        gauche->setVisible(reglages.DeuxGraphiques.Valeur());
        // While the dates are linked, the second one cannot be edited by hand.
        date2->setEnabled(!reglages.DatesLiees.Valeur());
    });
    // Only a page in view has its shortcuts.
    new QShortcut(QKeySequence(Qt::Key_F5), this, [&courbes] { courbes.MiseAJourGraphiques(); });
}

QWidget* TPageCourbes::CreerVolet(RangGraphique rang, TReglageDate& reglage, QDateEdit* date, QCheckBox* option)
{
    // The name is the stem of the pane's object names: the first graph gives
    // Serveurs_Graphique1Update, Serveurs_Graphique1Save and Serveurs_Graphique1Panel, and the
    // view takes the bare stem.
    const QString nom = rang == Premier ? u"Serveurs_Graphique1"_s : u"Serveurs_Graphique2"_s;
    auto* recalculer = CreerBoutonIcone(nom + u"Update"_s, "refresh", Msg::Recalculer,
                                        [this, rang] { m_courbes.LancerGraphique(rang); });
    auto* exporter =
        CreerBoutonIcone(nom + u"Save"_s, "save", Msg::DialogueEnregistrerGraphique, [this, rang] { Exporter(rang); });
    // Recomputing is barred just while this graph is being made. Export also needs an empty error,
    // so after a failure the user can retry but not save.
    connect(&m_courbes, &TServiceCourbes::GraphiquesChange, this, [this, rang, recalculer, exporter] {
        recalculer->setEnabled(!m_courbes.EnCours(rang));
        exporter->setEnabled(!m_courbes.EnCours(rang) && m_courbes.Erreur(rang).isEmpty());
    });
    return CreerGroupe(nom + u"Panel"_s, {},
                       {EnLigne({Lier(date, reglage), option, Ressort, recalculer, exporter}),
                        Etirer(new TVueGraphique(nom, m_courbes, rang))});
}

void TPageCourbes::Exporter(RangGraphique rang)
{
    // The position of the chosen filter is cast to FormatAudience below, so the names must come in
    // the order of that enum. An entry for all files would add a position with no format.
    TDemandeFichier demande{.Titre = Msg::DialogueEnregistrerGraphique, .TousLesFichiers = false};
    // PNG would become *.png, while JPG gets two patterns to accept both usual endings.
    for (const QString& format : NomsFormatsAudience())
        demande.Filtres.append({format, format == u"JPG" ? u"*.jpg *.jpeg"_s : u"*."_s + format.toLower()});

    const QString propose = m_archives.OptionsFichier().NomFichier(m_courbes.Jour(rang));
    int filtre = 0;
    const QString fichier = ChoisirFichierAEnregistrer(
        this, demande, QDir(m_archives.Reglages.DossierExport.Valeur()).filePath(propose), &filtre);
    // An empty name means that no file was chosen, and nothing is exported.
    if (!fichier.isEmpty()) m_archives.ExporterGraphique(rang, fichier, static_cast<FormatAudience>(filtre));
}
