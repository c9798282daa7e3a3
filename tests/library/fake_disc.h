#pragma once

#include "platform/cd_drive.h"

#include <functional>
#include <optional>
#include <vector>

struct TPisteFactice
{
    int Debut = 0;
    /// 1 pre-emphasis, 2 copy permitted, 4 data.
    int Controle = 0;
    QByteArray Isrc;
    /// How many sectors apart the ISRC frames are.
    int PasIsrc = 100;
};

/// A drive with a disc in it, as seen through its commands. Track n sounds at n times 441 Hz.
class TDisqueFactice : public TLecteurCD
{
public:
    /// Four audio tracks with CD-Text and a catalogue number, then a data session.
    static TDisqueFactice Album();

    std::optional<QByteArray> SendScsiCommand(QByteArrayView commande, int taille) override;

    /// Adds the CD-Text of one kind: the album's text, then each track's, each after `code` when there is one.
    void AjouterTextes(char genre, const QByteArrayList& textes, int langue = 0, std::optional<quint16> code = {});

    std::vector<TPisteFactice> Pistes;
    int Fin = 0;
    QByteArray Catalogue;
    std::function<bool(int debut, int nombre)> RefuseLecture = [](int, int) { return false; };

private:
    QByteArray Table() const;
    QByteArray Secteur(int adresse, bool avecSousCanal) const;

    QByteArray m_textes;
    bool m_changementSignale = false;
};
