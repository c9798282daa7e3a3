#pragma once

#include "support/support.h"

#include <QColor>
#include <QMessageBox>
#include <QUrl>

/// The control of that name; throws when there is none of that type.
template <class TControle = QWidget>
TControle* Trouver(const QObject& page, const QString& nom)
{
    if (auto* controle = page.findChild<TControle*>(nom)) return controle;
    throw std::runtime_error("No such control: " + nom.toStdString());
}

/// Clicks a button, a check box or a radio; fails the test when it is disabled.
void Cliquer(const QObject& page, const QString& nom);
/// Replaces the text of an edit; fails the test when it is disabled.
void Saisir(const QObject& page, const QString& nom, const QString& texte);
/// Clicks a date or time edit just before character `caractere` of its text, as the mouse does, then types `frappe`
/// on the keyboard; fails the test when it is disabled.
void CliquerEtTaper(const QObject& page, const QString& nom, int caractere, const QString& frappe);
/// The text of a label, an edit, a memo, a button or a drop-down list.
QString TexteDe(const QObject& page, const QString& nom);

/// With TARVOLEN_SCREENSHOTS set to a folder, saves the page there as `nom`.png, in the program's look.
void Capturer(QWidget& page, const QString& nom, QSize taille = {1160, 600});

/// While it lives, it answers the real message boxes and pickers, and takes the place of the browser.
/// Without an answer in waiting, a box is closed and a picker cancelled.
class TUtilisateur : public QObject
{
    Q_OBJECT

public:
    TUtilisateur();
    ~TUtilisateur() override;

    /// Each call answers one more box, or one more picker.
    void Repondra(QMessageBox::StandardButton bouton) { m_reponses << bouton; }
    void Choisira(const QString& chemin) { m_chemins << chemin; }
    void ChoisiraCouleur(const QColor& couleur) { m_couleurs << couleur; }

    QStringList Messages;         ///< the text of every box
    QStringList FichiersProposes; ///< what every file picker opened on
    QList<QUrl> Ouverts;          ///< addresses, folders and files handed to the desktop

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private slots:
    void Ouvrir(const QUrl& adresse) { Ouverts << adresse; }

private:
    void Repondre(QDialog* dialogue);

    QList<QMessageBox::StandardButton> m_reponses;
    QStringList m_chemins;
    QList<QColor> m_couleurs;
};
