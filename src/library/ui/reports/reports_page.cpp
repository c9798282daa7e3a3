#include "library/ui/reports/reports_page.h"

#include "library/ui/reports/artist_page.h"
#include "library/ui/reports/general_page.h"

TPageRapports::TPageRapports(TServiceRapports& rapports) : TFondPage("PageRapports"), m_rapports(rapports)
{
    auto* artiste = new TPageRapportArtiste(rapports);
    auto* generaux = new TPageRapportGlobal(rapports);
    m_pageArtiste = artiste;
    connect(artiste, &TPageRapportArtiste::ParametresDemandes, this, &TPageRapports::ParametresDemandes);
    connect(generaux, &TPageRapportGlobal::ParametresDemandes, this, &TPageRapports::ParametresDemandes);

    auto* classeur = new TClasseur("ClasseurRapports");
    classeur->AjouterPage(artiste, Msg::OngletRapportArtiste);
    classeur->AjouterPage(generaux, Msg::OngletRapportsGeneraux);
    Disposer({classeur});
}

void TPageRapports::MontrerArtiste(const QString& artiste)
{
    m_rapports.Reglages.Artiste.Definir(artiste);
    AfficherOnglets(m_pageArtiste);
}
