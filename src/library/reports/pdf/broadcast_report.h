#pragma once

#include "library/reports/pdf/pdf_writer.h"

#include <QStringList>

class TSqliteRequete;
struct TIdentiteRadio;

/// How the station signs its reports.
struct TCoordonneesRadio
{
    QString Nom;
    QString URL;
    QString Responsable;
    QString Mail;
    QString Telephone;
    /// A picture file. A report goes without it when it cannot be read.
    QString Banniere;

    /// All five texts are filled in.
    bool Completes() const;
};

TCoordonneesRadio CoordonneesDe(const TIdentiteRadio& radio);

/// Which lists a report holds when its subject also has broadcasts to come.
struct TDonneesPeriodes
{
    bool Historique = false;
    bool Programmation = false;
    /// Past and planned broadcasts in one list.
    bool Lineaire = true;
};

struct TDemandeRapportPdf
{
    QString Fichier;
    /// Whom the report is about.
    QString Sujet;
    /// Both ends included. Left alone, or in the wrong order, they stand for the whole history.
    TDateTime Debut;
    TDateTime Fin;
    /// The table with one row per item.
    bool Global = true;
    /// The chronological list.
    bool Detail = true;
    /// Between the table and the list.
    bool SautPage = false;
    QString Commentaire;
    TCoordonneesRadio Radio;
    TDonneesPeriodes DonneesPeriodes;
    /// When the report is made...
    TDateTime Moment;
    /// ... and the system clock's true time then (Unix time), which tells the passes of the hour repeated in autumn
    /// apart: on its second pass, every spot of that hour has had its time.
    qint64 InstantMoment = 0;
};

struct TLigneDetail
{
    QString Nom;
    TDateTime Date;
    /// Negative when no figure was recorded.
    int Auditeurs = 0;
};

/// The rows of a query that selects a name, a date and the listeners.
std::vector<TLigneDetail> LireLignesDetail(TSqliteRequete requete);

/// Lays out a report that tells a third party when its material was on air. The blocks come in this order: the
/// banner, a table, chronological lists, the station's contact details.
class TRapportDiffusion
{
public:
    enum class TModeListe { Passees, PasseesEtProgrammees, Programmees };

    TRapportDiffusion(const QString& titre, TDemandeRapportPdf demande);

    // The bounds for the caller's "date BETWEEN ? AND ?"; for the whole history they leave nothing out.
    TDateTime Debut() const;
    TDateTime Fin() const;

    /// The query selects the dates of the first and the last broadcast. False when there is none.
    bool LireDatesDiffusion(TSqliteRequete requete);

    /// `ligne` introduces the table, when there is one.
    void EcrireBandeau(const QString& ligne);

    /// The column of width 0 takes what the others leave.
    void DefinirColonnes(std::vector<int> largeurs);
    /// One title per column but the first, which numbers the rows; "|" separates its lines, three at most.
    void EcrireEnTetes(const QStringList& titres);
    /// Starts a new page when this one is full. With `fusion`, the first two columns are one cell.
    void EcrireLigne(const QStringList& valeurs, bool gras = false, bool fusion = false);

    void EcrireTitreSection(const QString& texte);
    /// Without lines, only `titreVide` is written.
    void EcrireListeDiffusions(const std::vector<TLigneDetail>& lignes, const QString& titreColonne, TModeListe mode,
                               const QString& titre, const QString& titreVide, bool sautPage);

    /// The comment and the contact details, never split between two pages.
    void EcrireCoordonnees();

    /// Throws when the file cannot be written.
    void Enregistrer() const;

private:
    bool HistoriqueComplet() const;
    int EcrireBanniere();
    QString TextePeriode() const;

    QString m_titre;
    TDemandeRapportPdf m_demande;
    TRapportPdf m_pdf;
    TDateTime m_premiereDiffusion;
    TDateTime m_derniereDiffusion;
    std::vector<int> m_x;
    std::vector<int> m_l;
};
