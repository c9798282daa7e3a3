#pragma once

#include "components/forms/page_frame.h"

class TInstallation;
class TServiceOptions;
struct TIdentiteRadio;
struct TRaccourcis;

/// The tab "Paramètres": who the station is, and how the program behaves on this computer.
class TPageOptions : public TFondPage
{
    Q_OBJECT

public:
    TPageOptions(TServiceOptions& options, TRaccourcis& raccourcis, const TInstallation& installation);

signals:
    void LangueChoisie(const QString& langue);

private:
    QWidget* CreerCleScripts();
    QWidget* CreerBanniere();
    QWidget* CreerLangues(const TInstallation& installation);

    TIdentiteRadio& m_radio;
    QString m_cleEnPlace;
};
