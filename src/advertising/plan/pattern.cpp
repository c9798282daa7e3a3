/*
 * Spreads self-promotions among advertisements. SchemaEcran gives the even pattern,
 * MelangerClassement fits a shuffled list to it, and TrierClassement does so for each run of equal
 * degrees; RepartirAutopromos tabulates how many self-promotions go with a number of
 * advertisements.
 */
#include "advertising/plan/pattern.h"

#include <QRandomGenerator>

#include <cmath>

using namespace Qt::StringLiterals;

QString SchemaEcran(int nbSpots, int nbAutopromos, TCadreEcran cadre)
{
    if (nbSpots <= 0) return cadre.Logo ? u"L"_s : QString{};

    QString schema(nbSpots, nbAutopromos >= nbSpots ? u'A' : u'P');
    if (nbAutopromos < nbSpots) {
        // For five spots with two self-promotions the step is 5/3, and its multiples round up to
        // places 2 and 4: PAPAP. The step is at least 1 here, so no two share a place.
        const double pas = nbSpots / (nbAutopromos + 1.0);
        for (int i = 1; i <= nbAutopromos; ++i)
            schema[static_cast<int>(std::ceil(pas * i)) - 1] = u'A';
    }
    if (cadre.Intro) schema.prepend(u'I');
    if (cadre.Final) schema.append(u'F');
    return schema;
}

QString SchemaEcranRepartition(int nbSpots, int repartition, TCadreEcran cadre)
{
    return SchemaEcran(nbSpots, nbSpots / (repartition + 1), cadre);
}

QList<int> RepartirAutopromos(int repartition, int maximum)
{
    // Indexed by number of advertisements. With `repartition` 2 and `maximum` 6 it ends as {0, 0,
    // 1, 1, 2}: three places overwrite index 2 with 1, and six overwrite index 4 with 2.
    QList<int> table{0};
    for (int places = 1; places <= maximum; ++places) {
        const int autopromos = places / (repartition + 1);
        table.resize(places - autopromos + 1);
        table.last() = autopromos;
    }
    return table;
}

void MelangerClassement(std::span<TClassementObject> liste, QRandomGenerator& hasard)
{
    std::shuffle(liste.begin(), liste.end(), hasard);
    const auto autopromos = std::ranges::count(liste, true, &TClassementObject::Autopromo);
    if (autopromos == 0) return;

    const QString schema = SchemaEcran(static_cast<int>(liste.size()), static_cast<int>(autopromos));
    // Swapping in the next spot of the wanted kind leaves the order within each kind to chance.
    for (auto place = liste.begin(); place != liste.end(); ++place) {
        const bool autopromo = schema[place - liste.begin()] == u'A';
        const auto suivant = std::ranges::find(place, liste.end(), autopromo, &TClassementObject::Autopromo);
        if (suivant != liste.end()) std::iter_swap(place, suivant);
    }
}

void TrierClassement(std::span<TClassementObject> liste, QRandomGenerator& hasard)
{
    std::ranges::sort(liste, {}, &TClassementObject::Degre);
    for (auto debut = liste.begin(); debut != liste.end();) {
        const auto fin = std::ranges::upper_bound(debut, liste.end(), debut->Degre, {}, &TClassementObject::Degre);
        MelangerClassement({debut, fin}, hasard);
        debut = fin;
    }
}
