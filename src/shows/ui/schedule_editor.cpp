/*
 * Edits a weekly schedule directly: each change of a day or a range goes to the planning at once,
 * and its verdict is shown under the week. The text of the name list drives the page: SuivreNom
 * looks it up in the planning, fills the days when it matches an item, and decides which buttons
 * can be used. m_index is an index in the planning, not a row of the list, whose order may differ.
 * After an item is added, renamed or deleted, the list is refilled before an item is displayed.
 */
#include "shows/ui/schedule_editor.h"

#include "components/forms/editing.h"
#include "core/text/text.h"
#include "shows/schedule/schedule.h"

using namespace Qt::StringLiterals;

namespace {

// Used only to name the controls; the visible text comes from NomJour. The order, with Monday at
// 0, is the one of m_jours, m_plages and the days of an item.
constexpr std::array NomsJours{"Lundi"_L1,    "Mardi"_L1,  "Mercredi"_L1, "Jeudi"_L1,
                               "Vendredi"_L1, "Samedi"_L1, "Dimanche"_L1};

} // namespace

TEditeurPlanning::TEditeurPlanning(TPlanning& planning, const TAspect& aspect, QWidget* options)
    : TFondPage(aspect.NomPage), m_planning(planning), m_aspect(aspect),
      m_noms(AvecBulle(CreerListe(aspect.NomListe), Msg::AideLimiteTitre)),
      m_ajouter(CreerBouton(aspect.Prefixe + u"Ajouter"_s, Msg::Ajouter, "add", [this] { Ajouter(); })),
      m_renommer(CreerBouton(aspect.Prefixe + u"Renommer"_s, Msg::Renommer, "rename", [this] { Renommer(); })),
      m_supprimer(CreerBouton(aspect.Prefixe + u"Supprimer"_s, Msg::Supprimer, "delete", [this] { Supprimer(); })),
      m_verdict(CreerNote(aspect.Prefixe + u"LabelInfo"_s))
{
    m_noms->setEditable(true);
    GarderSurUneLigne(m_noms->lineEdit());
    // Enter must not add the typed text to the list, whose entries come from the planning alone.
    m_noms->setInsertPolicy(QComboBox::NoInsert);
    m_noms->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Completion would turn a new name into an existing one that it begins.
    m_noms->setCompleter(nullptr);
    m_noms->lineEdit()->setMaxLength(255);
    // Two lines are reserved, so a verdict of that height does not push the page about as it comes
    // and goes.
    m_verdict->setMinimumHeight(2 * m_verdict->fontMetrics().lineSpacing());
    m_verdict->setAlignment(Qt::AlignRight | Qt::AlignTop);

    QLabel* minutes = CreerNote(aspect.Prefixe + u"LabelInfoMinutes"_s, Msg::InfoMinutesCompletes);
    minutes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_panneau = CreerGroupe(aspect.Prefixe + u"GroupeSemaine"_s, {},
                            {CreerSemaine(aspect.Prefixe), CoteACote({minutes, m_verdict})});
    if (options) m_panneau->layout()->addWidget(options);
    Disposer({EnLigne({Msg::LibelleNom, Etirer(m_noms), m_ajouter, m_renommer, m_supprimer}), m_panneau});

    connect(m_noms, &QComboBox::editTextChanged, this, &TEditeurPlanning::SuivreNom);
    SuivreLangue(this, [this] { m_verdict->clear(); });
    RemplirNoms();
    m_noms->setCurrentIndex(0);
    // Called directly because the list was filled with its signals blocked: its first name may
    // already be current, and then choosing it again signals nothing.
    SuivreNom();
}

QGridLayout* TEditeurPlanning::CreerSemaine(const QString& prefixe)
{
    auto* grille = new QGridLayout;
    grille->addWidget(CreerEtiquette(prefixe + u"LabelJoursActivites"_s, Msg::JoursActivite), 0, 0);
    grille->addWidget(CreerEtiquette(prefixe + u"LabelHoraires"_s, Msg::Horaires), 1, 0);
    for (int jour = 0; jour < 7; ++jour) {
        m_jours[jour] = CreerCase(prefixe + u"Check"_s + NomsJours[jour], [jour] { return NomJour(jour); });
        m_plages[jour] = CreerSaisie(prefixe + u"Edit"_s + NomsJours[jour], 15);
        m_plages[jour]->setAlignment(Qt::AlignCenter);
        m_plages[jour]->setMinimumWidth(fontMetrics().horizontalAdvance(u"  00:00 - 00:00  "_s));
        grille->addWidget(m_jours[jour], 0, jour + 1);
        grille->addWidget(m_plages[jour], 1, jour + 1);
        grille->setColumnStretch(jour + 1, 1);

        m_jours[jour]->installEventFilter(this);
        m_plages[jour]->installEventFilter(this);
        connect(m_jours[jour], &QCheckBox::toggled, this, [this, jour] { Programmer(jour); });
        connect(m_plages[jour], &QLineEdit::textChanged, this, [this, jour] { Programmer(jour); });
    }
    return grille;
}

bool TEditeurPlanning::eventFilter(QObject* objet, QEvent* evenement)
{
    // The verdict concerns the day being edited, so it goes when a box or a range loses the focus.
    // Entering a range submits it unchanged, which shows its verdict before anything is typed. The
    // position in m_plages is the day: the third edit gives 2, Wednesday.
    if (evenement->type() == QEvent::FocusOut) m_verdict->clear();
    if (const auto plage = std::ranges::find(m_plages, objet);
        plage != m_plages.end() && evenement->type() == QEvent::FocusIn)
        Programmer(static_cast<int>(plage - m_plages.begin()));
    return TFondPage::eventFilter(objet, evenement);
}

QString TEditeurPlanning::NomSaisi() const
{
    return Rogner(m_noms->currentText());
}

void TEditeurPlanning::RemplirNoms()
{
    QStringList noms;
    for (int index = 0; index < m_planning.Nombre(); ++index)
        noms << m_planning.Element(index).Titre;
    // Sorting breaks the match between rows and planning indexes: with "Soir" then "Matin" in the
    // planning, row 0 of the list is "Matin", whose index is 1. Items are therefore looked up by
    // title.
    if (m_aspect.Trie) noms.sort(Qt::CaseInsensitive);

    const QSignalBlocker silence(m_noms);
    m_noms->clear();
    m_noms->addItems(noms);
}

void TEditeurPlanning::SuivreNom()
{
    const std::optional<int> trouve = m_planning.IndexDuTitre(NomSaisi());
    const bool disponible = m_planning.TitreDisponible(NomSaisi());
    // When the name matches nothing, m_index keeps the last item displayed, which is the one that
    // Renommer will change. The days are disabled meanwhile, so that they are not edited under a
    // name that is not theirs.
    if (trouve) Remplir(trouve);
    m_panneau->setEnabled(trouve.has_value());
    m_supprimer->setEnabled(trouve.has_value());
    m_ajouter->setEnabled(disponible);
    m_renommer->setEnabled(disponible && m_index);
}

void TEditeurPlanning::Remplir(std::optional<int> index)
{
    m_index = index;
    for (int jour = 0; jour < 7; ++jour) {
        const TProgrammation plage = index ? m_planning.Element(*index).Jour[jour] : TProgrammation();
        // Without the blockers, setting the box would run Programmer and write the new item's box
        // with the range still displayed from the previous item.
        const QSignalBlocker silenceJour(m_jours[jour]);
        const QSignalBlocker silencePlage(m_plages[jour]);
        m_jours[jour]->setChecked(plage.Active);
        m_plages[jour]->setText(index ? FormaterPlage(plage.Debut, plage.Fin) : QString());
    }
    m_verdict->clear();
    emit ElementAffiche();
}

void TEditeurPlanning::Afficher(int index)
{
    const QString titre = m_planning.Element(index).Titre;
    {
        // Changing the row and then the text could each run SuivreNom; it runs once, when both are
        // in place.
        const QSignalBlocker silence(m_noms);
        m_noms->setCurrentIndex(m_noms->findText(titre));
        m_noms->setEditText(titre);
    }
    SuivreNom();
}

void TEditeurPlanning::AfficherEnCours()
{
    if (const std::optional<int> index = m_planning.IndexEnCours(Maintenant())) Afficher(*index);
}

void TEditeurPlanning::Verrouiller(std::optional<int> jour)
{
    // An empty `jour` equals no day, so it frees all the ranges. The boxes of the days are left as
    // they are.
    for (int autre = 0; autre < 7; ++autre)
        if (m_plages[autre]->isReadOnly() != (autre == jour)) m_plages[autre]->setReadOnly(autre == jour);
}

void TEditeurPlanning::Programmer(int jour)
{
    if (!m_index) return;
    // Runs at each keystroke, so the planning also receives half-typed ranges and answers for each
    // of them.
    const TVerdictPlage verdict =
        m_planning.Programmer(*m_index, jour, m_jours[jour]->isChecked(), m_plages[jour]->text());
    // A label would show the message's carriage return as a space.
    m_verdict->setText(QString(verdict.Message).replace(u'\r', u'\n'));
    Colorer(m_verdict, verdict.Acceptee ? TTon::Succes : TTon::Erreur);
}

void TEditeurPlanning::Ajouter()
{
    if (!TenterEnregistrement([this] { m_planning.Ajouter(NomSaisi()); })) return;
    RemplirNoms();
    // Counts on the planning adding at the end: the new item has the last index, even if sorting
    // puts its name elsewhere in the list.
    Afficher(m_planning.Nombre() - 1);
}

void TEditeurPlanning::Renommer()
{
    if (!TenterEnregistrement([this] { m_planning.Renommer(*m_index, NomSaisi()); })) return;
    RemplirNoms();
    Afficher(*m_index);
}

void TEditeurPlanning::Supprimer()
{
    // Taken now: the editor may turn to the item on air while the question is open.
    const int index = *m_index;
    if (!Confirmer(Texte(m_aspect.QuestionSuppression)) || !TenterEnregistrement([&] { m_planning.Supprimer(index); }))
        return;
    RemplirNoms();
    // The item that followed takes the place of the deleted one. After the last of three, min(2,
    // 1) displays index 1.
    if (m_planning.Nombre() > 0) return Afficher(std::min(index, m_planning.Nombre() - 1));
    // SuivreNom leaves m_index alone when no title matches, so it must be emptied here; otherwise
    // it would still point to the deleted item.
    Remplir(std::nullopt);
    SuivreNom();
    m_noms->setFocus();
}
