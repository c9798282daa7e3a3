#pragma once

#include "core/time/clock.h"

#include <QObject>

#include <limits>
#include <vector>

class TReglage;
class TSqliteBase;

/// The settings of one feature, each declared once as a member:
///
///     struct TReglagesTitrage : TGroupeReglages
///     {
///         TReglageEntier DelaiSource{*this, u"Source délai", 30, {10, 300}};
///     };
///
/// Settings belong to the interface thread; workers get copies of their values.
class TGroupeReglages
{
public:
    TGroupeReglages() = default;
    Q_DISABLE_COPY_MOVE(TGroupeReglages)

    void Charger(TSqliteBase& base);
    /// Writes, in one batch, the values that differ from the stored ones. Does nothing before Charger.
    void Enregistrer(TSqliteBase& base) const;

    /// In order of declaration.
    const std::vector<TReglage*>& Tous() const { return m_reglages; }

private:
    friend class TReglage;

    std::vector<TReglage*> m_reglages;
    bool m_charge = false;
};

/// One key of the configuration table.
class TReglage : public QObject
{
    Q_OBJECT

public:
    const QString& Cle() const { return m_cle; }
    /// False when loading found no row, for a default that depends on another setting.
    bool EtaitStocke() const { return m_etaitStocke; }

signals:
    /// The value changed, by loading too.
    void Change();

protected:
    TReglage(TGroupeReglages& groupe, QStringView cle);

private:
    friend class TGroupeReglages;

    virtual QString VersTexte() const = 0;
    /// A text that does not read leaves the value as it is.
    virtual void DepuisTexte(const QString& texte) = 0;

    QString m_cle;
    bool m_etaitStocke = false;
};

template <class T>
class TReglageValeur : public TReglage
{
public:
    const T& Valeur() const { return m_valeur; }

    void Definir(const T& valeur)
    {
        T admise = Admettre(valeur);
        if (admise == m_valeur) return;
        m_valeur = std::move(admise);
        emit Change();
    }

protected:
    TReglageValeur(TGroupeReglages& groupe, QStringView cle, T defaut)
        : TReglage(groupe, cle), m_valeur(std::move(defaut))
    {
    }

private:
    virtual T Admettre(const T& valeur) const { return valeur; }

    T m_valeur;
};

class TReglageEntier : public TReglageValeur<int>
{
public:
    struct TLimites
    {
        int Minimum;
        int Maximum;
    };
    static constexpr TLimites SansLimites{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

    TReglageEntier(TGroupeReglages& groupe, QStringView cle, int defaut, TLimites limites = SansLimites);

    int Minimum() const { return m_limites.Minimum; }
    int Maximum() const { return m_limites.Maximum; }

protected:
    int Admettre(const int& valeur) const override;

private:
    QString VersTexte() const override;
    void DepuisTexte(const QString& texte) override;

    TLimites m_limites;
};

/// An enumeration whose values run from 0 to `dernier`. A stored number outside them is brought to the nearest.
template <class E>
class TReglageChoix : public TReglageEntier
{
public:
    TReglageChoix(TGroupeReglages& groupe, QStringView cle, E defaut, E dernier)
        : TReglageEntier(groupe, cle, static_cast<int>(defaut), {0, static_cast<int>(dernier)})
    {
    }

    E Valeur() const { return static_cast<E>(TReglageEntier::Valeur()); }
    void Definir(E valeur) { TReglageEntier::Definir(static_cast<int>(valeur)); }
};

/// The same, but a stored number outside the enumeration means its first value.
template <class E>
class TReglageChoixStrict : public TReglageChoix<E>
{
public:
    using TReglageChoix<E>::TReglageChoix;

private:
    int Admettre(const int& valeur) const override { return valeur < 0 || valeur > this->Maximum() ? 0 : valeur; }
};

class TReglageBooleen : public TReglageValeur<bool>
{
public:
    TReglageBooleen(TGroupeReglages& groupe, QStringView cle, bool defaut = false);

private:
    QString VersTexte() const override;
    void DepuisTexte(const QString& texte) override;
};

class TReglageTexte : public TReglageValeur<QString>
{
public:
    enum Lecture { TelQuel, Rogne };

    TReglageTexte(TGroupeReglages& groupe, QStringView cle, QString defaut = {}, Lecture lecture = TelQuel);

    /// The value less the blanks that the user may have typed around it.
    QString ValeurRognee() const;

protected:
    QString VersTexte() const override;
    void DepuisTexte(const QString& texte) override;

private:
    Lecture m_lecture;
};

/// A text that is stored scrambled.
class TReglageSecret : public TReglageTexte
{
public:
    TReglageSecret(TGroupeReglages& groupe, QStringView cle, Lecture lecture = TelQuel);

private:
    QString VersTexte() const override;
    void DepuisTexte(const QString& texte) override;
};

class TReglageDate : public TReglageValeur<TDateTime>
{
public:
    /// The default default is today's midnight.
    TReglageDate(TGroupeReglages& groupe, QStringView cle, TDateTime defaut = DebutJour(Maintenant()));

private:
    QString VersTexte() const override;
    void DepuisTexte(const QString& texte) override;
};

/// A colour as 0xRRGGBB. The database holds it with red in the low byte.
class TReglageCouleur : public TReglageValeur<quint32>
{
public:
    TReglageCouleur(TGroupeReglages& groupe, QStringView cle, quint32 defaut);

private:
    quint32 Admettre(const quint32& valeur) const override;
    QString VersTexte() const override;
    void DepuisTexte(const QString& texte) override;
};
