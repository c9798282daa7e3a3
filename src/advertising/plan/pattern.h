#pragma once

#include <QList>
#include <QString>

#include <span>

class QRandomGenerator;

// A break's pattern has one letter per place: I intro jingle, P advertisement, A self-promotion, F end jingle, or
// L alone for the sound logo of an empty break.

struct TCadreEcran
{
    bool Intro = false;
    bool Final = false;
    bool Logo = false;
};

/// Spreads the self-promotions evenly among `nbSpots` places.
QString SchemaEcran(int nbSpots, int nbAutopromos, TCadreEcran cadre = {});
/// `repartition` is the number of advertisements per self-promotion.
QString SchemaEcranRepartition(int nbSpots, int repartition, TCadreEcran cadre = {});

/// The self-promotions that go with each number of advertisements, up to the most that a break can hold.
QList<int> RepartirAutopromos(int repartition, int maximum);

struct TClassementObject
{
    int ID = 0;
    int Degre = 0;
    bool Autopromo = false;
};

/// Shuffles, then puts the self-promotions on their places in the pattern.
void MelangerClassement(std::span<TClassementObject> liste, QRandomGenerator& hasard);
/// By ascending degree, each run of equal degrees going through MelangerClassement.
void TrierClassement(std::span<TClassementObject> liste, QRandomGenerator& hasard);
