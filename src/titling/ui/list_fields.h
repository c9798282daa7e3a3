#pragma once

#include "components/dialogs/message_box.h"
#include "core/language/texts.h"
#include "core/text/text.h"

#include <vector>

// What the list editors of the titling pages have in common.

template <class T>
QStringList LignesDe(const std::vector<T>& liste, QString T::*champ)
{
    QStringList lignes;
    for (const T& element : liste)
        lignes << element.*champ;
    return lignes;
}

/// False, after telling the user, when the text is blank.
inline bool ExigerSaisie(const QString& texte)
{
    if (!VueRognee(texte).isEmpty()) return true;
    AfficherDialogue(Texte(Msg::DonneesVides), TGenreDialogue::Avertissement);
    return false;
}
