#pragma once

#include "wine/wine_machine.h"

/// The stand-in for ZaraRadio, running in a machine with its tags option on and C:\Titres as its title folder.
class TFauxZara
{
public:
    explicit TFauxZara(TMachineWine& machine);

    void Afficher(const QString& enCours, const QString& suivant);
    void ActiverTags(bool actives);
    void Quitter();

private:
    TMachineWine& m_machine;
    QProcess& m_processus;
};
