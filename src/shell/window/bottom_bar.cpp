/*
 * Builds the strip along the bottom of the window: credit, release date, donation button, help
 * link and site link in one row. The help link only emits AideDemandee and leaves the page to the
 * receiver. The site link is the one part that changes later, through MontrerSite.
 */
#include "shell/window/bottom_bar.h"

#include "components/controls/link_label.h"
#include "components/dialogs/opening.h"
#include "components/page.h"
#include "core/language/language_file.h"
#include "core/product.h"
#include "core/text/text.h"
#include "shell/options/options.h"
#include "shell/startup/installation.h"

#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr int MoisDeSortie = 11;
constexpr int AnneeDeSortie = 2026;

QString AdresseContact()
{
    // An empty address gives an empty target instead of a "mailto:" that names nobody.
    if (Produit::AdresseMail.isEmpty()) return {};
    // Spaces and ampersands would break the query part: "A & B" has to travel as "A%20%26%20B".
    const QByteArray sujet = QUrl::toPercentEncoding(TServiceOptions::TitreProduit());
    return u"mailto:%1?subject=%2"_s.arg(Produit::AdresseMail, QLatin1StringView(sujet));
}

QToolButton* CreerDon(const std::function<bool()>& enFrancais)
{
    auto* don = new QToolButton;
    don->setObjectName(u"Paypal");
    don->setAutoRaise(true);
    don->setCursor(Qt::PointingHandCursor);
    don->setIconSize({104, 22});
    SuivreLangue(don, [=] { don->setIcon(Icone(enFrancais() ? u"donate_fr" : u"donate_en")); });
    QObject::connect(don, &QToolButton::clicked, don, [=] {
        // The language is asked for at the click itself, so the payment page follows a change made
        // since the button was built.
        OuvrirAdresse(QString(Produit::AdresseDon).replace(u"%1"_s, enFrancais() ? u"FR"_s : u"US"_s));
    });
    return don;
}

} // namespace

TBarreLiens::TBarreLiens(const TInstallation& installation)
    : m_site(CreerLien(u"LabelTutoriel", Msg::SiteWeb, Produit::AdresseSite))
{
    // The closure keeps a reference, so the installation must outlive the bar.
    const auto enFrancais = [&installation] { return EgalSansCasse(installation.Langue(), LangueFrancaise); };
    const auto date = [] { return u"- %1 %2"_s.arg(NomMois(MoisDeSortie)).arg(AnneeDeSortie); };
    QWidget* don = CreerDon(enFrancais);
    QLabel* aide = CreerLien(
        u"Label_Aide", [=] { return enFrancais() ? u"Aide (F1)"_s : u"Help (F1)"_s; }, [this] { emit AideDemandee(); });

    QBoxLayout* credit = EnLigne({CreerEtiquette(u"LabelDeveloppe1", Msg::DeveloppePar),
                                  CreerLien(u"LabelDeveloppe2", Produit::Editeur, AdresseContact()),
                                  CreerEtiquette(u"LabelDate", date)});
    // One space of the bar's own font separates the labels, so they read as a sentence.
    credit->setSpacing(fontMetrics().horizontalAdvance(u' '));
    QBoxLayout* ligne = EnLigne({credit, Ressort, don, Ressort, aide, m_site});
    ligne->setContentsMargins(10, 0, 10, 0);
    ligne->setSpacing(24);
    setLayout(ligne);
    setMinimumHeight(27);

    don->setVisible(!Produit::AdresseDon.isEmpty());
    MontrerSite(true);
}

void TBarreLiens::MontrerSite(bool montrer)
{
    // The address is tested here too, so that asking for the link cannot bring up one that leads
    // nowhere.
    m_site->setVisible(montrer && !Produit::AdresseSite.isEmpty());
}
