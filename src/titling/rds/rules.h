#pragma once

#include <QStringList>

struct TNettoyageRDS
{
    bool Majuscules = true;
    bool SansAccents = true;
    bool Nettoyer = true;
    bool Tronquer = true;
};

QString NettoyerTitre(QString texte, const TNettoyageRDS& options);

/// The lines that are not blank, trimmed.
QStringList LignesDeCommande(const QString& texte);
/// The same, less the "=" that a user may have typed after a command.
QStringList CommandesTitrage(const QString& texte);

/// One line whatever the text holds: a line break in it would start a second command.
QString LigneDeTitrage(const QString& commande, const QString& texte);

struct TAnnonceRDS
{
    /// Empty for no announcement.
    QString Texte;
    bool Importante = false;
};

TAnnonceRDS LireAnnonce(const QString& contenu);

/// An announcement file with nothing to announce. Throws EFichier.
void CreerFichierAnnonce(const QString& fichier);
