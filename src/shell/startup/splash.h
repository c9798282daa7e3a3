#pragma once

#include <QSplashScreen>

/// The logo and its progress bar, shown while the station loads.
class TFicheSplash : public QSplashScreen
{
    Q_OBJECT

public:
    TFicheSplash();

    void Next();

protected:
    void drawContents(QPainter* peintre) override;

private:
    int m_avancement = 0;
};
