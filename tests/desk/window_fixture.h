/*
 * Gives each window test its own presenter window, over an empty list in a temporary folder.
 */
#pragma once

#include "desk/ui/presenter_window.h"
#include "support/ui/pages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

struct PresenterWindow : testing::Test
{
    void TaperAdresse(const QString& texte)
    {
        QComboBox* adresse = Trouver<QComboBox>(fiche, "Adresse");
        adresse->setFocus();
        /* With the old text selected, the first key typed replaces it. */
        adresse->lineEdit()->selectAll();
        QTest::keyClicks(adresse, texte);
    }

    [[nodiscard]] bool Affiche(const QString& etat)
    {
        return Attendre([&] { return TexteDe(fiche, "PanneauEtat") == etat; });
    }

    /* The order matters: fiche uses liste and moniteur, so it is built last and destroyed first. */
    QTemporaryDir dossier;
    QString chemin = dossier.filePath("Tarvodesk.ini");
    TListeServeursAnimateur liste{chemin};
    TMoniteurAntenne moniteur;
    TFicheAnimateur fiche{liste, moniteur};
};
