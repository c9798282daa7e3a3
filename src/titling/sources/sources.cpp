/*
 * Manages the list of title sources: loading, editing, storing, and the conversion of the settings
 * that older versions used. Edits go through the store's Changer and end with ListeChangee.
 * Modifier and Supprimer keep a default source in place, and a removed source is also forgotten by
 * the broadcasts that used it, in the database through AvantSuppression and in memory through
 * m_emissions. The offset test runs on its own worker and leaves the list alone.
 */
#include "titling/sources/sources.h"

#include "core/database/configuration.h"
#include "core/text/text.h"
#include "shows/schedule/shows.h"
#include "titling/sources/source_reading.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int DureeParDefaut = 10;

class TMagasinSources : public TMagasinListe<TTitreSource>
{
public:
    explicit TMagasinSources(TSqliteBase& base) : TMagasinListe(base, u"titrage_sources"_s) {}

private:
    std::vector<TTitreSource> Lire() override
    {
        std::vector<TTitreSource> sources;
        auto ligne = m_base.Prepare(
            u"SELECT id, nom, defaut, type, lien, montage, offset, tag, duree FROM titrage_sources ORDER BY id"_s);
        while (ligne.Step()) {
            // A number outside the enumeration is brought to its nearest end, so 7 reads as
            // Steamcast.
            const auto type =
                std::clamp(TypeSource{ligne.Column_Int(3)}, TypeSource::FichierLocal, TypeSource::Steamcast);
            // The values are given by position, so the SELECT and the fields of TTitreSource must
            // keep the same order.
            sources.push_back({ligne.Column_Int(0), ligne.Column_Str(1), ligne.Column_Bool(2), type,
                               ligne.Column_Str(4), ligne.Column_Str(5), ligne.Column_Int(6), ligne.Column_Str(7),
                               ligne.Column_Int(8)});
        }
        return sources;
    }

    void Modifier(const TTitreSource& source) override
    {
        m_base.Execute(u"UPDATE titrage_sources SET nom = ?, defaut = ?, type = ?, lien = ?, montage = ?, offset = ?, "
                       "tag = ?, duree = ? WHERE id = ?"_s,
                       source.Nom, source.Defaut, source.Typ, source.Lien, source.Montage, source.OffSet, source.Tag,
                       source.Duree, source.IDBase);
    }

    /// A new source is named after its id, so its row must exist first.
    void Inserer(TTitreSource& source) override
    {
        source.IDBase = static_cast<int>(
            m_base.Inserer(u"INSERT INTO titrage_sources (nom, defaut, type, lien, montage, offset, tag, duree) "
                           "VALUES ('', 0, 0, '', '', 1, '', 1)"_s));
        // Replaces whatever name the source came with, including that of a converted one.
        source.Nom = RemplacerTout(u"%", QString::number(source.IDBase), Texte(Msg::SourceNumero));
        Modifier(source);
    }

    void AvantSuppression(qint64 id) override
    {
        // Returns the broadcasts that used this source to -1, or they would keep an id that no
        // longer exists.
        m_base.Execute(u"UPDATE emissions SET source_titrage = -1 WHERE source_titrage = ?"_s, id);
    }
};

/// Older versions kept one source of each kind in the settings, and the number of the chosen one's button.
std::vector<TTitreSource> LireAnciennesSources(TSqliteBase& base)
{
    const int boutonChoisi = LireConfigurationEntier(base, u"Bouton"_s, 1);
    const auto lire = [&](const QString& cle, const QString& defaut = {}) {
        return Rogner(LireConfiguration(base, cle, defaut));
    };
    // The source whose button number equals the stored one becomes the default: with 3 stored,
    // that is Icecast. With nothing stored, button 1 applies, the local file.
    const auto source = [&](const QString& cle, TypeSource type, int bouton, int duree) {
        return TTitreSource{.Defaut = bouton == boutonChoisi, .Typ = type, .Lien = lire(cle), .Duree = duree};
    };

    TTitreSource icecast = source(u"IceCast"_s, TypeSource::Icecast, 3, DureeParDefaut);
    icecast.Montage = lire(u"IceCast_montage"_s);
    // Offsets below 1 are raised to 1, which reads the page from its start.
    icecast.OffSet = std::max(LireConfigurationEntier(base, u"IceCast offset"_s, 1), 1);
    icecast.Tag = lire(u"IceCast_tag"_s, TagParDefaut);

    std::vector sources{source(u"Source"_s, TypeSource::FichierLocal, 1, 1),
                        source(u"PHP/TXT"_s, TypeSource::FichierDistant, 4, DureeParDefaut),
                        source(u"Shoutcast"_s, TypeSource::Shoutcast, 2, DureeParDefaut), icecast};
    // A kind without an address was not in use. When none has one, the empty result tells
    // ConvertirAnciensReglages that there is nothing to convert.
    std::erase_if(sources, [](const TTitreSource& ancienne) { return ancienne.Lien.isEmpty(); });
    return sources;
}

// Puts the fields that a kind does not use back to fixed values, so that changing the kind leaves
// nothing behind from the previous one. Icecast uses them all and returns early; Steamcast keeps
// its mount, by which its title is found.
void NormaliserSource(TTitreSource& source)
{
    source.Nom = Rogner(source.Nom);
    source.Lien = Rogner(source.Lien);
    if (VueRognee(source.Tag).isEmpty()) source.Tag = TagParDefaut;
    if (source.Typ == TypeSource::Icecast) return;

    const bool steamcast = source.Typ == TypeSource::Steamcast;
    source.OffSet = 1;
    source.Tag = steamcast ? QString() : TagParDefaut;
    if (!steamcast) source.Montage = MontageParDefaut;
    // Has no effect on the reading of a local file, whose pace ignores it, but gives a sensible
    // value if the kind changes later.
    if (source.Typ == TypeSource::FichierLocal) source.Duree = DureeParDefaut;
}

} // namespace

TServiceSources::TServiceSources(TContexteStation& station, TServiceEmissions& emissions)
    : TService(station), m_emissions(emissions), m_magasin(std::make_unique<TMagasinSources>(station.Base))
{
}

void TServiceSources::Charger()
{
    m_liste = m_magasin->Charger();
    ConvertirAnciensReglages();
    emit ListeChangee();
}

void TServiceSources::ConvertirAnciensReglages()
{
    std::vector<TTitreSource> converties = LireAnciennesSources(m_station.Base);
    // The usual case: once converted, the old keys are gone and later loads stop here.
    if (converties.empty()) return;

    // The new list is stored and the old keys are deleted in one lot. Separately, a failure
    // between the two could convert the same settings again.
    TLot lot{m_station.Base};
    m_magasin->Enregistrer(converties);
    for (const QString& cle : {u"Source"_s, u"PHP/TXT"_s, u"Shoutcast"_s, u"IceCast"_s, u"Icecast"_s,
                               u"IceCast_montage"_s, u"IceCast offset"_s, u"IceCast_tag"_s, u"Bouton"_s})
        SupprimerConfiguration(m_station.Base, cle);
    lot.Valider();

    // The converted sources replace the whole list, and only after the lot is validated. The
    // exchange hands back the old sources, so the broadcasts can drop each of their ids.
    for (const TTitreSource& remplacee : std::exchange(m_liste, std::move(converties)))
        m_emissions.OublierSourceTitrage(remplacee.IDBase);
}

// The pointer leads into m_liste, so it must not be kept across a change of the list. It is null
// for an unknown id, such as -1.
const TTitreSource* TServiceSources::Source(int id) const
{
    const auto trouvee = std::ranges::find(m_liste, id, &TTitreSource::IDBase);
    return trouvee == m_liste.end() ? nullptr : &*trouvee;
}

const TTitreSource* TServiceSources::SourceParDefaut() const
{
    const auto trouvee = std::ranges::find_if(m_liste, &TTitreSource::Defaut);
    return trouvee == m_liste.end() ? nullptr : &*trouvee;
}

void TServiceSources::Ajouter()
{
    // A source added while there is no default becomes the default.
    m_magasin->Changer(m_liste, [this](auto& liste) { liste.push_back({.Defaut = !SourceParDefaut()}); });
    emit ListeChangee();
}

void TServiceSources::Modifier(int index, TTitreSource source)
{
    NormaliserSource(source);
    source.IDBase = m_liste.at(index).IDBase;
    // The default mark cannot be removed here, only moved by giving it to another source;
    // otherwise the list could be left without one.
    source.Defaut = source.Defaut || m_liste[index].Defaut;
    m_magasin->Changer(m_liste, [&](auto& liste) {
        // If the edited source is the default, every mark is cleared before it is written back
        // with its own; if not, the other marks stay as they are.
        for (TTitreSource& autre : liste)
            autre.Defaut = autre.Defaut && !source.Defaut;
        liste[index] = source;
    });
    emit ListeChangee();
}

void TServiceSources::Supprimer(int index)
{
    const int id = m_liste.at(index).IDBase;
    m_magasin->Changer(m_liste, [index](auto& liste) {
        liste.erase(liste.begin() + index);
        // When the default itself was deleted, the first remaining source takes over.
        if (!liste.empty() && std::ranges::none_of(liste, &TTitreSource::Defaut)) liste.front().Defaut = true;
    });
    m_emissions.OublierSourceTitrage(id);
    emit ListeChangee();
}

void TServiceSources::LancerTestOffset(int idSource, const QString& url, const QString& montage)
{
    // The id travels with the result because the list may change during the test. A worker that
    // fails reports 1, the same as a mount that was not found.
    m_filTest.Lancer(
        [url, montage](const TContexteFil& fil) { return TesterOffset(url, montage, fil.Arret()); },
        [this, idSource](const TResultat<int>& offset) { emit OffsetTeste(idSource, offset.Valeur.value_or(1)); });
}
