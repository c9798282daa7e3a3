#pragma once

#include "components/forms/page_frame.h"
#include "core/language/texts.h"

class QLabel;
class TDiffuseurRDS;

/// The page of one encoder: its name, its settings and its state.
class TCadreDiffuseurRDS : public TFondPage
{
    Q_OBJECT

public:
    explicit TCadreDiffuseurRDS(TDiffuseurRDS& diffuseur);

    TDiffuseurRDS& Diffuseur() const { return m_diffuseur; }
    void AutoriserSuppression(bool autorise);

signals:
    void AjoutDemande();
    void SuppressionDemandee();

protected:
    bool eventFilter(QObject* legende, QEvent* evenement) override;

private:
    QLayout* CreerMarche();
    QLayout* CreerValeurs();
    /// The caption of a value, which does something when it is clicked.
    QLabel* CreerLegende(QAnyStringView nom, Msg texte);
    void Actualiser(QObject* contexte, const std::function<void()>& afficher);

    TDiffuseurRDS& m_diffuseur;
    QWidget* m_supprimer;
    QLabel* m_legendeTransmis;
    QLabel* m_legendeEmis;
    QLabel* m_legendeErreur;
};
