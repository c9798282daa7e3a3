#pragma once

#include <QComboBox>

#include <optional>

class TReglageTexte;
class TThreadRechercheArtisteAnnonceur;

/// An edit whose list offers the names that begin with what was typed.
class TChoixNom : public QComboBox
{
    Q_OBJECT

public:
    TChoixNom(QAnyStringView nom, TThreadRechercheArtisteAnnonceur& recherche, TReglageTexte& reglage);

    /// The listed name that the text stands for, if any.
    std::optional<QString> NomChoisi() const;

    /// Searches again, for when the names may have changed. Showing the box does it too.
    void Actualiser();

signals:
    /// The text or the list changed.
    void Change();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void Remplir(const QStringList& noms);

    TThreadRechercheArtisteAnnonceur& m_recherche;
};
