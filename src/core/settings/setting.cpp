/*
 * Carries settings between typed values in memory and texts in the configuration table. Each
 * setting enrols in its group when built. Charger hands the stored texts to DepuisTexte, which
 * goes through Definir, so that Admettre limits the value and Change is emitted only for a real
 * difference. Enregistrer takes the way back through VersTexte, once Charger has completed.
 */
#include "core/settings/setting.h"

#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/text/text.h"

#include <utility>

namespace {

constexpr quint32 MasqueCouleur = 0xFFFFFF;

quint32 EchangerRougeEtBleu(quint32 couleur)
{
    // The swap is its own inverse, so it serves both reading and writing: 0xFF8000 becomes
    // 0x0080FF, and back.
    return (couleur & 0xFF) << 16 | (couleur & 0xFF00) | (couleur >> 16 & 0xFF);
}

std::optional<int> LireEntier32(const QString& texte)
{
    const std::optional<qint64> valeur = LireEntier(texte);
    // A number such as 3000000000 is refused here, where the cast alone would change its value.
    if (!valeur || !std::in_range<int>(*valeur)) return std::nullopt;
    return static_cast<int>(*valeur);
}

} // namespace

void TGroupeReglages::Charger(TSqliteBase& base)
{
    for (TReglage* reglage : m_reglages) {
        const std::optional<QString> texte = LireConfiguration(base, reglage->m_cle);
        // Set before the text is read, so that a slot called by Change already sees it. It stays
        // true for a text that does not read.
        reglage->m_etaitStocke = texte.has_value();
        if (texte) reglage->DepuisTexte(*texte);
    }
    m_charge = true;
}

void TGroupeReglages::Enregistrer(TSqliteBase& base) const
{
    // Without a completed load, the defaults would overwrite what the user had stored.
    if (!m_charge) return;

    TLot lot{base};
    for (const TReglage* reglage : m_reglages) {
        const QString texte = reglage->VersTexte();
        // A missing row differs from any text, so the first save writes the defaults too.
        if (LireConfiguration(base, reglage->m_cle) != texte) EcrireConfiguration(base, reglage->m_cle, texte);
    }
    lot.Valider();
}

TReglage::TReglage(TGroupeReglages& groupe, QStringView cle) : m_cle(cle.toString())
{
    // The group keeps this address, so the setting must stay in place for as long as the group
    // uses it.
    groupe.m_reglages.push_back(this);
}

// The default does not pass through Admettre, so it must already lie within the limits.
TReglageEntier::TReglageEntier(TGroupeReglages& groupe, QStringView cle, int defaut, TLimites limites)
    : TReglageValeur(groupe, cle, defaut), m_limites(limites)
{
}

int TReglageEntier::Admettre(const int& valeur) const
{
    return std::clamp(valeur, m_limites.Minimum, m_limites.Maximum);
}

QString TReglageEntier::VersTexte() const
{
    return QString::number(Valeur());
}

void TReglageEntier::DepuisTexte(const QString& texte)
{
    if (const auto valeur = LireEntier32(texte)) Definir(*valeur);
}

TReglageBooleen::TReglageBooleen(TGroupeReglages& groupe, QStringView cle, bool defaut)
    : TReglageValeur(groupe, cle, defaut)
{
}

QString TReglageBooleen::VersTexte() const
{
    // True is written as -1, but any number except 0 reads as true; a stored "1" becomes "-1" at
    // the next save.
    return QString::number(Valeur() ? -1 : 0);
}

void TReglageBooleen::DepuisTexte(const QString& texte)
{
    if (const auto valeur = LireEntier32(texte)) Definir(*valeur != 0);
}

TReglageTexte::TReglageTexte(TGroupeReglages& groupe, QStringView cle, QString defaut, Lecture lecture)
    : TReglageValeur(groupe, cle, std::move(defaut)), m_lecture(lecture)
{
}

QString TReglageTexte::ValeurRognee() const
{
    return Rogner(Valeur());
}

QString TReglageTexte::VersTexte() const
{
    return Valeur();
}

void TReglageTexte::DepuisTexte(const QString& texte)
{
    // Only loading trims: a value set through Definir keeps its blanks and is saved with them.
    Definir(m_lecture == Rogne ? Rogner(texte) : texte);
}

TReglageSecret::TReglageSecret(TGroupeReglages& groupe, QStringView cle, Lecture lecture)
    : TReglageTexte(groupe, cle, {}, lecture)
{
}

QString TReglageSecret::VersTexte() const
{
    return BrouillerMotDePasse(Valeur());
}

void TReglageSecret::DepuisTexte(const QString& texte)
{
    // Unscrambled first, so that the trimming applies to the clear text.
    TReglageTexte::DepuisTexte(DebrouillerMotDePasse(texte));
}

TReglageDate::TReglageDate(TGroupeReglages& groupe, QStringView cle, TDateTime defaut)
    : TReglageValeur(groupe, cle, defaut)
{
}

QString TReglageDate::VersTexte() const
{
    return QString::number(DateVersUnix(Valeur()));
}

void TReglageDate::DepuisTexte(const QString& texte)
{
    if (const auto secondes = LireEntier(texte)) Definir(UnixVersDate(*secondes));
}

TReglageCouleur::TReglageCouleur(TGroupeReglages& groupe, QStringView cle, quint32 defaut)
    : TReglageValeur(groupe, cle, defaut)
{
}

quint32 TReglageCouleur::Admettre(const quint32& valeur) const
{
    // Only the low 24 bits count: 0x1FF8000 is kept as 0xFF8000.
    return valeur & MasqueCouleur;
}

QString TReglageCouleur::VersTexte() const
{
    return QString::number(EchangerRougeEtBleu(Valeur()));
}

void TReglageCouleur::DepuisTexte(const QString& texte)
{
    // Numbers beyond the mask name system colours, which we do not have.
    const std::optional<qint64> valeur = LireEntier(texte);
    if (valeur && *valeur >= 0 && *valeur <= MasqueCouleur) Definir(EchangerRougeEtBleu(static_cast<quint32>(*valeur)));
}
