/*
 * Builds labels that act as links. An address that is not empty becomes an action that opens it,
 * so both overloads then share one class, whose markup is written anew when the language or the
 * palette changes.
 */
#include "components/controls/link_label.h"

#include "components/dialogs/opening.h"
#include "components/forms/controls.h"
#include "components/look/look.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace {

/// Rich text takes its links' colour from the application, which a coloured strip would drown: this one uses its own.
class TLien : public QLabel
{
public:
    explicit TLien(TLibelle libelle) : m_libelle(std::move(libelle))
    {
        setTextFormat(Qt::RichText);
        setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        MettreEnValeur(this);
        SuivreLangue(this, [this] { Afficher(); });
    }

protected:
    void changeEvent(QEvent* evenement) override
    {
        QLabel::changeEvent(evenement);
        if (evenement->type() == QEvent::PaletteChange) Afficher();
    }

private:
    void Afficher()
    {
        // The colour is written into the markup, hence the rewrite on a palette change. The
        // caption is escaped, so `A & B` shows as typed.
        setText(u"<a href='#' style='color:%1'>%2</a>"_s.arg(palette().color(QPalette::Link).name(),
                                                             m_libelle.Valeur().toHtmlEscaped()));
    }

    TLibelle m_libelle;
};

} // namespace

QLabel* CreerLien(QAnyStringView nom, const TLibelle& libelle, const QString& adresse)
{
    if (!adresse.isEmpty()) return CreerLien(nom, libelle, [adresse] { OuvrirAdresse(adresse); });

    QLabel* etiquette = CreerEtiquette(nom, libelle);
    MettreEnValeur(etiquette);
    return etiquette;
}

QLabel* CreerLien(QAnyStringView nom, const TLibelle& libelle, const std::function<void()>& action)
{
    auto* lien = new TLien(libelle);
    lien->setObjectName(nom);
    // The label does not open links itself, so the `#` target only serves to raise this signal.
    QObject::connect(lien, &QLabel::linkActivated, lien, action);
    return lien;
}
