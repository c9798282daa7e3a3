#include "core/settings/station_settings.h"

#include "core/files/ini_file.h"

TParametresIni LireParametresIni(const TFichierIni& ini)
{
    const auto lire = [&]<class Duree>(Duree& duree, QStringView cle, qint64 minimum, qint64 maximum) {
        duree = Duree{std::clamp<qint64>(ini.LireEntier(u"Général", cle, duree.count()), minimum, maximum)};
    };

    TParametresIni parametres;
    lire(parametres.EcartTelechargements, u"Téléchargements écart minutes", 5, 720);
    lire(parametres.EcartEcrans, u"Ecrans écart minutes", 2, 15);
    lire(parametres.CopieEcrans, u"Ecrans copie minutes", 1, parametres.EcartEcrans.count() - 1);
    lire(parametres.DelaiEnvoiServeurs, u"Délai envoi serveurs", 5, 60);
    parametres.MessagesAnimateurs = ini.LireBooleen(u"Options", u"Messages animateurs", false);
    return parametres;
}
