#pragma once

#include "core/language/texts.h"

#include <concepts>

/// What a control says: a `Msg`, a text that is the same in every language, or a function that composes one.
class TLibelle
{
public:
    TLibelle() = default;
    TLibelle(Msg message) : m_source([message] { return Texte(message); }) {}
    TLibelle(const QString& texte) : m_source([texte] { return texte; }) {}
    template <std::invocable TSource>
    TLibelle(TSource source) : m_source(std::move(source))
    {
    }

    explicit operator bool() const { return bool(m_source); }
    QString Valeur() const { return m_source ? m_source() : QString(); }

    /// Hands the text to `afficher` now and after every change of language, for as long as `contexte` lives.
    void Suivre(QObject* contexte, std::function<void(const QString&)> afficher) const;

private:
    std::function<QString()> m_source;
};

/// The text followed by " :".
TLibelle AvecDeuxPoints(const TLibelle& libelle);
