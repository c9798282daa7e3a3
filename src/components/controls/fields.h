#pragma once

#include "components/dialogs/file_pickers.h"
#include "components/forms/controls.h"

/// An edit with buttons after it. The edit bears the name; the buttons add "2" (choose) and "Test" (open) to it.
class TChampSaisie : public QWidget
{
    Q_OBJECT

public:
    QLineEdit* Saisie() const { return m_saisie; }
    QString Valeur() const { return m_saisie->text(); }
    void Definir(const QString& valeur);
    TSocleBouton* AjouterBouton(TSocleBouton* bouton);

signals:
    void Change();

protected:
    explicit TChampSaisie(QAnyStringView nom);

private:
    QLineEdit* m_saisie;
};

/// Gives the scripts' key at the time of the click.
using TSourceCle = std::function<QString()>;

/// An address and the button that opens it in the browser, enabled while there is one.
class TChampAdresse : public TChampSaisie
{
    Q_OBJECT

public:
    explicit TChampAdresse(QAnyStringView nom);

    /// Adds the "PHP..." button that shows `script`, to be saved under the name that the address ends with.
    TChampAdresse* AvecScript(QAnyStringView nomBouton, const QString& script, TSourceCle cle);
    /// Makes the button open this document below the address.
    TChampAdresse* AvecDocument(const QString& document);
    /// Enables the button for an http or https address only, typed with its scheme or without.
    TChampAdresse* SiteWeb();

private:
    void Ouvrir() const;

    TSocleBouton* m_ouvrir;
    QString m_document;
};

/// A path, a "..." button to choose it, a button to open it, and "Ouvrir le dossier" in the edit's menu.
class TChampChemin : public TChampSaisie
{
    Q_OBJECT

public:
    /// Adds an action of the page to the edit's menu. Refresh its enabled state on `MenuDemande`.
    void AjouterAuMenu(QAction* action);
    /// Gives the menu to another edit too.
    void PartagerMenu(QLineEdit* saisie);

signals:
    /// The user picked a path in the dialog; `Change` has been signalled too.
    void Choisi();
    void MenuDemande();

protected:
    TChampChemin(QAnyStringView nom, QAnyStringView icone);

    /// Empty when the user cancels.
    virtual QString Choisir() = 0;
    virtual QString Dossier() const = 0;
    virtual void Ouvrir() const = 0;

private:
    void Parcourir();
    void AfficherMenu(QLineEdit* saisie, const QPoint& position);

    QList<QAction*> m_actions;
};

class TChampDossier : public TChampChemin
{
    Q_OBJECT

public:
    explicit TChampDossier(QAnyStringView nom);

protected:
    QString Choisir() override;
    QString Dossier() const override;
    void Ouvrir() const override;
};

class TChampFichier : public TChampChemin
{
    Q_OBJECT

public:
    enum class TUsage { Lire, Ecrire };

    TChampFichier(QAnyStringView nom, TDemandeFichier demande, TUsage usage = TUsage::Lire);

protected:
    QString Choisir() override;
    QString Dossier() const override;
    void Ouvrir() const override;

private:
    TDemandeFichier m_demande;
    TUsage m_usage;
};

/// A button that shows a colour and lets the user choose another.
class TBoutonCouleur : public TSocleBouton
{
    Q_OBJECT

public:
    explicit TBoutonCouleur(QAnyStringView nom, const TLibelle& libelle = {});

    QColor Couleur() const { return m_couleur; }
    void DefinirCouleur(const QColor& couleur);
    /// Colours that the dialog offers as custom colours, before the current one.
    void Proposer(const QList<QColor>& couleurs) { m_proposees = couleurs; }

signals:
    void Change();

private:
    void Choisir();

    QColor m_couleur;
    QList<QColor> m_proposees;
};

/// The "PHP..." button of a script that has no address of its own beside it.
TSocleBouton* CreerBoutonScript(QAnyStringView nom, const QString& script, TSourceCle cle);
