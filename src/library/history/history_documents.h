#pragma once

#include "library/history/play_list.h"

/// The station's details, as the history document carries them.
struct TCarteRadio
{
    QString Nom;
    QString URL;
    QString Responsable;
    QString Mail;
    QString Telephone;
};

QByteArray DocumentHistoriqueXml(const std::vector<TPassage>& passages, const TCarteRadio& radio, TDateTime maintenant);

/// A page that a web server can show as it is.
QByteArray PageHistoriqueXhtml(const std::vector<TPassage>& passages, TDateTime maintenant);
