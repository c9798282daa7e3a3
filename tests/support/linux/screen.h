#pragma once

#include "support/servers/server.h"

/// A private X display with a window manager and a notification area.
class TEcranPrive
{
public:
    TEcranPrive();

    /// Such as ":3".
    const QString& Nom() const { return m_nom; }

    /// Runs an X client, such as xdotool, to its end and gives what it printed, whatever its exit code.
    QString Executer(const QString& programme, const QStringList& arguments) const;

    /// The id of a window on the screen whose title matches the regular expression; empty when there is none.
    QString Fenetre(const QString& titre) const;

    /// Waits for such a window, gives it the focus and presses keys in it, by their xdotool names.
    void Taper(const QString& titre, const QStringList& touches) const;

    /// With TARVOLEN_SCREENSHOTS set to a folder, saves the screen there as `nom`.png.
    void Capturer(const QString& nom) const;

private:
    QTemporaryDir m_maison;
    TProcessusPrive m_serveur;
    TProcessusPrive m_gestionnaire;
    QString m_nom;
};
