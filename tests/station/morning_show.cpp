#include "morning_show.h"

#include "shows/podcasts/podcast_service.h"
#include "shows/recording/capture.h"
#include "shows/schedule/shows.h"

void ProgrammerLaMatinale(TSqliteBase& base, const QString& dossier, const TServeurVsftpd& ftp)
{
    TContexteStation station{base};
    TServiceEmissions emissions(station);
    TCaptureAudio capture(station);
    for (TService* service : station.Services)
        service->Charger();

    emissions.Ajouter("Matinale");
    emissions.Programmer(0, 0, true, "8:00 - 8:59");
    emissions.Enregistrer();
    emissions.DefinirCaptation(1,
                               {true, true, dossier, "Matinale \\DD-MM-YYYY\\", ftp.Fichier({}), "m_\\YYMMDD\\", 1, 0});
    capture.DefinirSource(1, {"Studio - loopback", {1, 44100, 96}});

    TReglagesPodcasts podcasts;
    podcasts.Charger(base);
    podcasts.Hote.Definir("127.0.0.1");
    podcasts.Port.Definir(ftp.Port());
    podcasts.Login.Definir(ftp.Login);
    podcasts.Passe.Definir(ftp.Passe);
    podcasts.Enregistrer(base);
}
