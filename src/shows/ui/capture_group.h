#pragma once

#include "components/forms/controls.h"
#include "shows/recording/capture.h"

/// The group "Source audio": the settings of one capture source at a time, and the sound-card test.
class TGroupeCapture : public QWidget
{
    Q_OBJECT

public:
    explicit TGroupeCapture(TCaptureAudio& capture);

private:
    void AfficherSource();
    TSourceCapture SourceAffichee() const;
    void Sauvegarder();
    void AfficherDecompte();

    TCaptureAudio& m_capture;
    QComboBox* m_numero;
    QComboBox* m_peripherique;
    QRadioButton* m_mono;
    QRadioButton* m_stereo;
    QComboBox* m_frequence;
    QComboBox* m_debit;
    TSocleBouton* m_tester;
};
