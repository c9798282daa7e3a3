#pragma once

#include "components/forms/caption.h"

#include <QTabWidget>

/// A page control. Its tabs look lighter the deeper it is nested.
class TClasseur : public QTabWidget
{
    Q_OBJECT

public:
    explicit TClasseur(QAnyStringView nom, QWidget* parent = nullptr);

    /// Adds a page, which its `objectName` identifies.
    template <std::derived_from<QWidget> TPage>
    TPage* AjouterPage(TPage* page, const TLibelle& libelle, QAnyStringView icone = {})
    {
        Inserer(page, libelle, icone);
        return page;
    }

    /// Adds a small page that needs no class of its own and never scrolls.
    QWidget* AjouterPage(QAnyStringView nom, const TLibelle& libelle, QLayout* contenu);

    /// The `objectName` of the page in view.
    QString PageActive() const;

private:
    void Inserer(QWidget* page, const TLibelle& libelle, QAnyStringView icone);
};

/// The values are those stored in the settings.
enum class TFormatOnglets { GrandesIcones = 0, PetitesIcones = 1, TexteSeul = 2 };

/// The main window's page control: tabs on the window colour, which the user can drag, with the icon above the text.
/// `tabBar()` signals `tabMoved` and `customContextMenuRequested`.
class TClasseurPrincipal : public TClasseur
{
    Q_OBJECT

public:
    explicit TClasseurPrincipal(QAnyStringView nom, QWidget* parent = nullptr);

    void DefinirFormat(TFormatOnglets format);

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

/// 0 for the main page control or its tab bar; 1 for one directly inside it or in another window; and so on.
int NiveauClasseur(const QWidget* controle);

/// Turns every page control above `controle` to the page that holds it.
void AfficherOnglets(QWidget* controle);
