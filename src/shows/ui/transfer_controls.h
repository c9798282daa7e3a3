#pragma once

#include "audience/ui/alert_popup.h"
#include "components/controls/alert_options.h"
#include "components/page.h"
#include "core/network/transfer.h"

#include <QProgressBar>
#include <QValidator>

// What the pages of downloads and of podcasts share.

QProgressBar* CreerBarreTransfert(const QString& nom);
/// Shows thousandths, since the bar cannot count the bytes of a large file.
void AfficherAvancement(QProgressBar* barre, const TAvancement& avancement);

/// A remote name holds no folder.
class TSansBarre : public TValidateurLigne
{
public:
    using TValidateurLigne::TValidateurLigne;

protected:
    State ValiderLigne(QString& texte, int& curseur) const override
    {
        curseur -= static_cast<int>(texte.left(curseur).count(u'/'));
        texte.remove(u'/');
        return Acceptable;
    }
};

/// The speed limit with its unit and its explanation.
QLayout* LigneDebit(QSpinBox* debit, int pas);

/// The alert settings of either service, which its alert brings into view.
template <class TServiceTransferts>
QGroupBox* CreerGroupeAlertes(const QString& nom, TServiceTransferts& service, GenreAlerte genre, const QString& script)
{
    auto& reglages = service.Reglages;
    QGroupBox* groupe = CreerGroupe(
        nom, Msg::AlertesAutomatisees,
        {CreerOptionsAlertes(nom, reglages.AlerteParFenetre, reglages.AlerteParScript, reglages.AdresseAlerte, script,
                             [&service] { return service.Station().Radio.CleScripts.ValeurRognee(); })});
    SuivreAlertes(service.Alertes(), genre, groupe);
    return groupe;
}
