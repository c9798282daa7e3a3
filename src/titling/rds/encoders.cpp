/*
 * Keeps the list of encoders and stores their settings in the station's configuration. Charger
 * fills the list from the stored text, or from the old plug-in's files when there is none, and
 * Demarrer then starts each encoder. From there on a changed setting reaches MarquerModifie, whose
 * timer leads to EnregistrerEnDiffere and Enregistrer. m_modifie stays set until a store has
 * succeeded.
 */
#include "titling/rds/encoders.h"

#include "core/database/configuration.h"
#include "core/files/folders.h"
#include "core/files/ini_file.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;

namespace {

const QString CleRDS = u"RDS"_s;

QString NomSection(int numero)
{
    return u"Diffuseur %1"_s.arg(numero);
}

} // namespace

QString TexteRDS(Msg message, const QString& valeur)
{
    QString texte = Texte(message);
    const qsizetype marque = texte.indexOf(u'%');
    return marque < 0 ? texte : texte.replace(marque, 1, valeur);
}

TGestionRDS::TGestionRDS(TContexteStation& station) : TService(station)
{
    m_horloge.setSingleShot(true);
    m_horloge.setInterval(std::chrono::seconds{1});
    connect(&m_horloge, &QTimer::timeout, this, &TGestionRDS::EnregistrerEnDiffere);
}

void TGestionRDS::Charger()
{
    const QString texte = LireConfiguration(m_station.Base, CleRDS, {});
    const TFichierIni ini = TFichierIni::DepuisTexte(texte);
    // The number of sections caps a damaged count, which could otherwise create encoders without
    // end.
    const qsizetype nombre = std::min<qsizetype>(ini.LireEntier(u"General", u"Nombre", 0), ini.Sections().size());
    for (int numero = 1; numero <= nombre; ++numero)
        Creer().Reglages.LireSection(ini, NomSection(numero));

    if (texte.isEmpty()) ImporterAncien();
    if (m_diffuseurs.empty()) Creer();
    // Stored even when nothing was found, so that the import never runs again.
    if (texte.isEmpty()) EnregistrerMaintenant();
}

void TGestionRDS::ImporterAncien()
{
    // Each file is loaded before its encoder is created, so a failed load leaves no encoder half
    // filled. It ends the import, and the encoders made so far stay.
    try {
        QDirIterator fichiers(DossierSpecial(GenreDossier::DonneesUtilisateur) + u"Tarvolen Plugin RDS"_s, {u"*.ini"_s},
                              QDir::Files, QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            const TFichierIni ini = TFichierIni::Charger(fichiers.next());
            Creer().Reglages.ReprendreAncien(ini);
        }
    } catch (const EErreur& erreur) {
        qWarning("%s", erreur.what());
    }
}

void TGestionRDS::Demarrer()
{
    for (const auto& diffuseur : m_diffuseurs)
        Lancer(*diffuseur);
}

void TGestionRDS::Enregistrer()
{
    if (!m_modifie) return;

    TFichierIni ini;
    ini.EcrireEntier(u"General", u"Nombre", std::ssize(m_diffuseurs));
    int numero = 0;
    for (const auto& diffuseur : m_diffuseurs)
        diffuseur->Reglages.EcrireSection(ini, NomSection(++numero));
    EcrireConfiguration(m_station.Base, CleRDS, ini.VersTexte() + u"\r\n"_s);
    // Reached only when the write did not throw, so settings that failed to be stored remain due.
    m_modifie = false;
}

void TGestionRDS::EnregistrerEnDiffere()
{
    // The timer fires once, so another try needs a new start.
    if (m_station.Base.EcritureOccupee()) return m_horloge.start();
    try {
        Enregistrer();
    } catch (const ESqlite& erreur) {
        AvertirEchecEnregistrement(MessageDe(erreur));
    }
}

void TGestionRDS::MarquerModifie()
{
    m_modifie = true;
    m_horloge.start();
}

void TGestionRDS::EnregistrerMaintenant()
{
    // Set here because adding or removing an encoder changes no setting.
    m_modifie = true;
    m_horloge.stop();
    EnregistrerEnDiffere();
}

void TGestionRDS::NouveauTitre(const QString& titre)
{
    m_titre = titre;
    for (const auto& diffuseur : m_diffuseurs)
        diffuseur->NouveauTitre(titre);
}

TDiffuseurRDS& TGestionRDS::Creer()
{
    // The encoder is held by pointer, so the reference stays valid when the list grows.
    TDiffuseurRDS& diffuseur = *m_diffuseurs.emplace_back(std::make_unique<TDiffuseurRDS>());
    diffuseur.Reglages.Nom.Definir(TexteRDS(Msg::RdsDiffuseurNumero, QString::number(m_diffuseurs.size())));
    if (m_titre) diffuseur.NouveauTitre(*m_titre);
    return diffuseur;
}

// The signals are connected only now, so that the values set by Creer and LireSection do not count
// as changes. Call it once for each encoder.
void TGestionRDS::Lancer(TDiffuseurRDS& diffuseur)
{
    for (const TReglage* reglage : diffuseur.Reglages.Tous())
        connect(reglage, &TReglage::Change, this, &TGestionRDS::MarquerModifie);
    diffuseur.Demarrer();
}

TDiffuseurRDS& TGestionRDS::Ajouter()
{
    TDiffuseurRDS& diffuseur = Creer();
    Lancer(diffuseur);
    EnregistrerMaintenant();
    return diffuseur;
}

void TGestionRDS::Supprimer(const TDiffuseurRDS& diffuseur)
{
    if (m_diffuseurs.size() < 2) return;
    // This destroys the encoder, so the caller's reference must not be used afterwards.
    std::erase_if(m_diffuseurs, [&](const auto& candidat) { return candidat.get() == &diffuseur; });
    EnregistrerMaintenant();
}
