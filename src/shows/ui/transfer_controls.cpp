/*
 * Builds the progress bar and speed limit row of the transfer pages, and scales byte counts to the
 * bar.
 */
#include "shows/ui/transfer_controls.h"

namespace {

constexpr int Graduations = 1000;

} // namespace

QProgressBar* CreerBarreTransfert(const QString& nom)
{
    auto* barre = new QProgressBar;
    barre->setObjectName(nom);
    barre->setRange(0, Graduations);
    barre->hide();
    return barre;
}

void AfficherAvancement(QProgressBar* barre, const TAvancement& avancement)
{
    // Multiplying before dividing keeps the fraction: 1 byte of 4 gives 250. A total of zero shows
    // 0.
    barre->setValue(avancement.Total > 0 ? static_cast<int>(avancement.Octets * Graduations / avancement.Total) : 0);
}

QLayout* LigneDebit(QSpinBox* debit, int pas)
{
    debit->setSingleStep(pas);
    return EnLigne({debit, Msg::KoParSeconde, Msg::InfoDebitIllimite});
}
