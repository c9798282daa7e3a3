#pragma once

#include "components/forms/page_frame.h"

class TConfigurationPublicites;
struct TReglagesPublicites;

/// The minutes and the make-up of the breaks, and the interface with the playout software.
class TPageConfigurationPublicites : public TFondPage
{
public:
    explicit TPageConfigurationPublicites(TConfigurationPublicites& configuration);

private:
    QWidget* CreerGroupeInterface();
    QWidget* CreerPagePlaylist();
    QWidget* CreerPageRepertoire();
    QWidget* CreerGroupeMinutes();
    QWidget* CreerGroupeSchema();
    void DemanderPlaylist();
    void AfficherPlaylist();

    TConfigurationPublicites& m_configuration;
    TReglagesPublicites& m_reglages;
};
