/*
 * Lays out a broadcast report on a TRapportPdf, from top to bottom. Each block draws at the
 * writer's current height, then advances it by its own height, so the order of calls is the order
 * on the page. LireDatesDiffusion comes before the banner and the lists, which depend on the two
 * dates it stores. DefinirColonnes comes before any header or row, since these draw from the
 * widths and positions it sets. Enregistrer comes last and writes the file.
 */
#include "library/reports/pdf/broadcast_report.h"

#include "core/database/database.h"
#include "core/language/texts.h"
#include "core/product.h"
#include "core/settings/station_settings.h"
#include "core/text/text.h"
#include "core/time/clock_changes.h"
#include "core/time/dates.h"

#include <QDebug>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr int Largeur = TRapportPdf::Largeur;
constexpr int Retrait = 10;
constexpr int HauteurLigne = 25;
constexpr int TailleTexte = 15;
constexpr int TailleSection = 16;
constexpr int LargeurNumero = 50;
constexpr int LargeurCentreeMaximum = 200;
constexpr QSizeF BoiteBanniere{693, 65};
constexpr TDateTime AucuneDate;

QString TexteAuditeurs(const TLigneDetail& ligne, bool aVenir)
{
    if (aVenir) return Texte(Msg::NonApplicable);
    return ligne.Auditeurs < 0 ? Texte(Msg::NonCommunique) : QString::number(ligne.Auditeurs);
}

QString TextePied(const QString& titre, TDateTime moment)
{
    return u"%1 - %2 - %3"_s.arg(titre, TexteGenerePar(), FormaterDate(moment, {.Heure = u"@ hh:mm"_s}));
}

} // namespace

bool TCoordonneesRadio::Completes() const
{
    // A text made of blanks counts as missing. The banner is not required.
    return std::ranges::none_of(std::array{Nom, URL, Responsable, Mail, Telephone},
                                [](const QString& texte) { return VueRognee(texte).isEmpty(); });
}

TCoordonneesRadio CoordonneesDe(const TIdentiteRadio& radio)
{
    return {radio.Nom.Valeur(),  radio.URL.Valeur(),       radio.Responsable.Valeur(),
            radio.Mail.Valeur(), radio.Telephone.Valeur(), radio.CheminBanniere.Valeur()};
}

std::vector<TLigneDetail> LireLignesDetail(TSqliteRequete requete)
{
    std::vector<TLigneDetail> lignes;
    while (requete.Step())
        lignes.push_back({requete.Column_Str(0), requete.Column_Date(1), requete.Column_Int(2)});
    return lignes;
}

// The members are initialised in the order of their declaration: the title reads the station's
// name before `demande` is moved, and the footer then reads m_demande.
TRapportDiffusion::TRapportDiffusion(const QString& titre, TDemandeRapportPdf demande)
    : m_titre(Rogner(titre + u' ' + Rogner(demande.Radio.Nom))), m_demande(std::move(demande)),
      m_pdf(TextePied(m_titre, m_demande.Moment), Texte(Msg::Page))
{
}

bool TRapportDiffusion::HistoriqueComplet() const
{
    // Covers a start that was never set as well as reversed bounds; equal bounds are a valid
    // period.
    return m_demande.Debut <= AucuneDate || m_demande.Debut > m_demande.Fin;
}

TDateTime TRapportDiffusion::Debut() const
{
    return HistoriqueComplet() ? TDateTime::min() : m_demande.Debut;
}

TDateTime TRapportDiffusion::Fin() const
{
    return HistoriqueComplet() ? TDateTime::max() : m_demande.Fin;
}

bool TRapportDiffusion::LireDatesDiffusion(TSqliteRequete requete)
{
    requete.Step();
    m_premiereDiffusion = requete.Column_Date(0);
    m_derniereDiffusion = requete.Column_Date(1);
    return m_premiereDiffusion != AucuneDate && m_derniereDiffusion != AucuneDate;
}

// Returns the height the banner takes, 0 without one, by which EcrireBandeau shifts the rest.
int TRapportDiffusion::EcrireBanniere()
{
    if (m_demande.Radio.Banniere.isEmpty()) return 0;
    const QImage banniere{m_demande.Radio.Banniere};
    if (banniere.isNull()) return 0;

    // The larger ratio makes both sides fit the box and keeps the proportions. A picture of 1386 x
    // 65 has the ratios 2 and 1, so it is drawn at 693 x 32. A ratio below 1 enlarges a small
    // picture.
    const double reduction =
        std::max(banniere.width() / BoiteBanniere.width(), banniere.height() / BoiteBanniere.height());
    const int l = static_cast<int>(banniere.width() / reduction);
    const int h = static_cast<int>(banniere.height() / reduction);
    try {
        m_pdf.Image(banniere, (Largeur - l) / 2, 0, l, h);
        return h;
    } catch (const EErreur& erreur) {
        qWarning() << "The report goes without its banner:" << MessageDe(erreur);
        return 0;
    }
}

QString TRapportDiffusion::TextePeriode() const
{
    const auto jour = [](TDateTime date) { return DansLaPhrase(FormaterDate(date, {.AvecJour = true})); };
    // For the whole history the request has no usable bounds, so the dates of the first and last
    // broadcasts stand in.
    return FormaterSansErreur(Texte(Msg::PeriodeDuAu),
                              jour(HistoriqueComplet() ? m_premiereDiffusion : m_demande.Debut),
                              jour(HistoriqueComplet() ? m_derniereDiffusion : m_demande.Fin));
}

void TRapportDiffusion::EcrireBandeau(const QString& ligne)
{
    const int h = EcrireBanniere();
    m_pdf.Ecrire(0, h + 5, Largeur, 30, m_titre, 24, true, Qt::AlignHCenter);
    m_pdf.Ecrire(0, h + 45, Largeur, 34, m_demande.Sujet, 27, true, Qt::AlignHCenter);
    // Without both dates there is no period to name, but the space for it stays.
    if (m_premiereDiffusion != AucuneDate && m_derniereDiffusion != AucuneDate) {
        m_pdf.Ecrire(0, h + 95, Largeur, 20, Texte(Msg::PeriodeConcernee), TailleSection, false, Qt::AlignHCenter);
        m_pdf.Ecrire(0, h + 120, Largeur, 20, TextePeriode(), TailleSection, false, Qt::AlignHCenter);
    }
    m_pdf.Ecrire(0, h + 160, Largeur, 20, ligne, TailleSection, true);
    // Without an introduction the next block moves up by 40.
    m_pdf.Avancer(h + (ligne.isEmpty() ? 145 : 185));
}

void TRapportDiffusion::DefinirColonnes(std::vector<int> largeurs)
{
    m_l = std::move(largeurs);
    // Exactly one width should be 0, as each zero would receive the whole remainder. {100, 100, 0,
    // 130} gives the third column Largeur - 330.
    std::ranges::replace(m_l, 0, Largeur - std::reduce(m_l.begin(), m_l.end()));
    m_x.resize(m_l.size());
    // Each column starts where the widths before it end: 0, 100, 200 and Largeur - 130 in the same
    // example.
    std::exclusive_scan(m_l.begin(), m_l.end(), m_x.begin(), 0);
}

void TRapportDiffusion::EcrireEnTetes(const QStringList& titres)
{
    constexpr int Hauteur = 71;
    constexpr int Interligne = 17;

    const int y = m_pdf.Y();
    for (int i = 1; i < std::ssize(m_l); ++i) {
        // The first title's frame starts at the left edge, so it also covers the number column,
        // which has no title.
        const int gauche = i == 1 ? m_x[0] : m_x[i];
        m_pdf.Cadre(gauche, y, m_x[i] + m_l[i] - gauche, Hauteur);

        // Three slots, filled symmetrically.
        QStringList lignes = DecouperTexte(titres.value(i - 1), u'|');
        // One line goes to the middle slot, as an empty one is put before it. Two lines go to the
        // top and bottom slots, with the empty one between them.
        if (lignes.size() == 1 || lignes.size() == 2) lignes.insert(lignes.size() - 1, QString{});
        for (int j = 0; j < 3; ++j) {
            m_pdf.Ecrire(m_x[i] + Retrait, y + Interligne * j + 10, m_l[i] - 2 * Retrait, Interligne, lignes.value(j),
                         TailleTexte, true, Qt::AlignHCenter);
        }
    }
    m_pdf.Avancer(Hauteur);
}

void TRapportDiffusion::EcrireLigne(const QStringList& valeurs, bool gras, bool fusion)
{
    // The test comes before the height is read, so that a row is drawn whole on the new page.
    if (!m_pdf.Tient(HauteurLigne)) m_pdf.SautPage();

    const int y = m_pdf.Y();
    // The columns drive the loop: missing values leave empty cells, and values beyond the last
    // column are not drawn. With `fusion` the first value is skipped.
    for (int i = fusion ? 1 : 0; i < std::ssize(m_l); ++i) {
        const int gauche = fusion && i == 1 ? m_x[0] : m_x[i];
        m_pdf.Cadre(gauche, y, m_x[i] + m_l[i] - gauche, HauteurLigne);
        // The width alone decides the style: a column of 50 is bold, and those up to 200 are
        // centred.
        m_pdf.Ecrire(m_x[i] + Retrait, y, m_l[i] - 2 * Retrait, HauteurLigne, valeurs.value(i), TailleTexte,
                     gras || m_l[i] == LargeurNumero,
                     m_l[i] <= LargeurCentreeMaximum ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    m_pdf.Avancer(HauteurLigne);
}

void TRapportDiffusion::EcrireTitreSection(const QString& texte)
{
    // A heading keeps two rows with it.
    constexpr int Hauteur = 40;
    // Asks for 40 + 2 x 25 = 90 before it writes.
    if (!m_pdf.Tient(Hauteur + 2 * HauteurLigne)) m_pdf.SautPage();
    m_pdf.Ecrire(0, m_pdf.Y() + 15, Largeur, 20, texte, TailleSection, true);
    m_pdf.Avancer(Hauteur);
}

void TRapportDiffusion::EcrireListeDiffusions(const std::vector<TLigneDetail>& lignes, const QString& titreColonne,
                                              TModeListe mode, const QString& titre, const QString& titreVide,
                                              bool sautPage)
{
    if (sautPage && !lignes.empty()) m_pdf.SautPage();
    if (lignes.empty() || m_premiereDiffusion == AucuneDate) {
        EcrireTitreSection(titreVide);
        return;
    }

    EcrireTitreSection(titre);
    // The list of planned broadcasts has three columns, so the listeners' title and figures passed
    // to EcrireLigne below are left out.
    DefinirColonnes(mode == TModeListe::Programmees ? std::vector{100, 100, 0} : std::vector{100, 100, 0, 130});
    const QStringList enTete{Texte(Msg::Date), Texte(Msg::Heure), titreColonne, Texte(Msg::Auditeurs)};
    EcrireLigne(enTete, true);

    // Needed for the hour that the autumn clock change repeats, where the local time alone does
    // not tell which broadcasts have had their turn.
    const TDateTime venu = DerniereLectureVenue(m_demande.Moment, m_demande.InstantMoment);
    TDateTime jourEcrit = AucuneDate;
    for (const TLigneDetail& ligne : lignes) {
        // EcrireLigne would turn the page by itself, but without repeating the column titles.
        // Forgetting the day makes the first row of the page show its date again.
        if (!m_pdf.Tient(HauteurLigne)) {
            EcrireLigne(enTete, true);
            jourEcrit = AucuneDate;
        }
        const TDateTime jour = DebutJour(ligne.Date);
        const bool aVenir = mode == TModeListe::PasseesEtProgrammees && ligne.Date > venu;
        // The date is written only on the first row of a day; the time is what has passed on the
        // clock since the day began.
        EcrireLigne({jour == jourEcrit ? QString{} : FormaterDate(jour),
                     FormaterDuree(ligne.Date - jour, FormeDuree::Horloge), ligne.Nom, TexteAuditeurs(ligne, aVenir)});
        jourEcrit = jour;
    }
}

void TRapportDiffusion::EcrireCoordonnees()
{
    constexpr int Interligne = 19;
    constexpr int LargeurTexte = Largeur - 2 * Retrait;

    const QString commentaire = Rogner(m_demande.Commentaire);
    // Called with false to measure the comment, and below with true to draw it. The 10 added is
    // the gap under the comment.
    const int hauteurCommentaire =
        commentaire.isEmpty() ? 0 : m_pdf.Paragraphe(Retrait, 0, LargeurTexte, commentaire, TailleTexte, false) + 10;
    // The 120 are the 15 above the comment, the 10 below it and five contact lines of 19. Changing
    // any of these spacings means changing this sum.
    if (!m_pdf.Tient(hauteurCommentaire + 120)) m_pdf.SautPage();

    m_pdf.Avancer(15);
    m_pdf.Paragraphe(Retrait, m_pdf.Y(), LargeurTexte, commentaire, TailleTexte, true);
    m_pdf.Avancer(hauteurCommentaire + 10);

    const auto ecrire = [&](const QString& texte, QColor couleur) {
        // A blank detail takes no line, so the next one moves up.
        if (VueRognee(texte).isEmpty()) return;
        m_pdf.Ecrire(Retrait, m_pdf.Y(), LargeurTexte, Interligne, Rogner(texte), TailleTexte, true, Qt::AlignLeft,
                     couleur);
        m_pdf.Avancer(Interligne);
    };
    const TCoordonneesRadio& radio = m_demande.Radio;
    ecrire(radio.Responsable, Qt::black);
    ecrire(radio.Mail, Qt::blue);
    ecrire(radio.Telephone, Qt::black);
    ecrire(radio.Nom, Qt::black);
    ecrire(radio.URL, Qt::blue);
}

void TRapportDiffusion::Enregistrer() const
{
    m_pdf.Enregistrer(m_demande.Fichier,
                      {m_titre, Rogner(m_demande.Radio.Responsable), m_demande.Sujet, Produit::Nom, m_demande.Moment});
}
