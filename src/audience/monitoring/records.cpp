#include "audience/monitoring/records.h"

#include "core/text/encoding.h"
#include "core/text/text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int ValeurInconnue = -1;

std::optional<int> SiConnue(int valeur)
{
    return valeur < 0 ? std::nullopt : std::optional(valeur);
}

TMesureServeur LireMesure(const QString& enregistrement)
{
    const QStringList champs = DecouperTexte(enregistrement, u'|');
    const int etat = LireEntier(champs.value(0), ValeurInconnue);
    if (etat < 0 || etat > static_cast<int>(EtatServeurSuivi::EnLigne)) return {};

    TMesureServeur mesure{.Etat = static_cast<EtatServeurSuivi>(etat)};
    if (mesure.Etat != EtatServeurSuivi::EnLigne || champs.size() < 5) return mesure;
    mesure.Capacite = SiConnue(LireEntier(champs[1], 0));
    mesure.Auditeurs = std::max(LireEntier(champs[2], 0), 0);
    if (mesure.Capacite > 0) mesure.Auditeurs = std::min(mesure.Auditeurs, *mesure.Capacite);
    mesure.Bitrate = std::max(LireEntier(champs[3], 0), 0);
    mesure.Moyenne = SiConnue(LireEntier(champs[4], 0));
    return mesure;
}

} // namespace

QByteArray EcrireReleve(const std::vector<TMesureServeur>& mesures)
{
    QByteArray retour;
    for (const TMesureServeur& mesure : mesures) {
        retour += QByteArray::number(static_cast<int>(mesure.Etat));
        if (mesure.Etat == EtatServeurSuivi::EnLigne)
            for (const int valeur : {mesure.Capacite.value_or(ValeurInconnue), mesure.Auditeurs, mesure.Bitrate,
                                     mesure.Moyenne.value_or(ValeurInconnue)})
                retour += '|' + QByteArray::number(valeur);
        retour += '\0';
    }
    return mesures.empty() ? retour : retour + '\0';
}

std::optional<std::vector<TMesureServeur>> LireReleve(const QByteArray& retour, size_t nombre)
{
    if (!retour.endsWith(QByteArray(2, '\0'))) return std::nullopt;
    // Some editors put a byte-order mark before the script, and PHP sends it on.
    const QByteArrayView octets = QByteArrayView(retour).sliced(retour.startsWith("\xEF\xBB\xBF") ? 3 : 0);

    std::vector<TMesureServeur> mesures;
    for (const QString& enregistrement : DecouperTexte(QString::fromLatin1(octets), u'\0'))
        mesures.push_back(LireMesure(enregistrement));
    if (mesures.size() != nombre) return std::nullopt;
    return mesures;
}

QString ReleveLisible(QByteArray retour)
{
    retour.replace('\r', '\n').replace('\0', '\n').replace("\n\n", "\n");
    return Rogner(DecoderOctets(retour)).replace(u'\n', u"\r\n"_s);
}
