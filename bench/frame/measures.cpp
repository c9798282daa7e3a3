/*
 * Times work, reads a process's resources and watches how long the interface thread is held. The
 * watch relies on two timers on that thread: a fast one, whose largest gap is the longest hold,
 * and a one-second one, whose missing beats are counted. Both depend on the event loop, so work
 * that keeps the thread busy shows up as a gap.
 */
#include "frame/measures.h"

#include "core/files/files.h"

#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <malloc.h>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

// Moves the mark to the present in the same step, so that consecutive laps leave no time between
// them uncounted.
TDureeBanc Tour(steady_clock::time_point& precedent)
{
    const auto present = steady_clock::now();
    return present - std::exchange(precedent, present);
}

} // namespace

TDureeBanc Chronometrer(const std::function<void()>& travail, int essais)
{
    TDureeBanc meilleure = TDureeBanc::max();
    for (; essais > 0; --essais) {
        // Or a small run would reuse its predecessor's pages while a large one pays for fresh ones.
        malloc_trim(0);
        auto depart = steady_clock::now();
        travail();
        meilleure = std::min(meilleure, Tour(depart));
    }
    return meilleure;
}

TRessourcesProcessus LireRessources(qint64 processus)
{
    const QDir dossier(u"/proc/%1"_s.arg(processus));
    const QString etat = QString::fromLatin1(LireFichier(dossier.filePath(u"status"_s)));
    const auto champ = [&](const QString& nom) {
        // A field that is not found gives 0.
        return QRegularExpression(nom + uR"(:\s*(\d+))"_s).match(etat).capturedView(1).toInt();
    };
    // `System` is needed to list links that lead to no ordinary file, such as those of sockets and
    // pipes.
    const QDir descripteurs(dossier.filePath(u"fd"_s), {}, QDir::NoSort,
                            QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return {.MemoireMo = champ(u"VmRSS"_s) / 1024.0,
            .PicMemoireMo = champ(u"VmHWM"_s) / 1024.0,
            .Threads = champ(u"Threads"_s),
            .Descripteurs = static_cast<int>(descripteurs.count())};
}

TReactivite SurveillerInterface(const std::function<void()>& lancer, const std::function<bool()>& fini)
{
    TReactivite reactivite;
    const auto depart = steady_clock::now();
    auto dernierPouls = depart;
    auto dernierTop = depart;
    const auto compterTopsPerdus = [&] {
        // A gap of 3.2 seconds means 2 beats lost. One just under a second gives -1, which is
        // raised to 0.
        reactivite.TopsPerdus += std::max(0, static_cast<int>(Tour(dernierTop) / 1s) - 1);
    };

    QEventLoop boucle;
    QTimer pouls;
    QTimer horloge;
    QObject::connect(&horloge, &QTimer::timeout, compterTopsPerdus);
    QObject::connect(&pouls, &QTimer::timeout, [&] {
        reactivite.PlusLongBlocage = std::max(reactivite.PlusLongBlocage, Tour(dernierPouls));
        reactivite.Duree = dernierPouls - depart;
        if (fini())
            boucle.exit(EXIT_SUCCESS);
        else if (reactivite.Duree > 10min)
            boucle.exit(EXIT_FAILURE);
    });
    horloge.setTimerType(Qt::PreciseTimer);
    horloge.start(1s);
    pouls.start(2ms);

    // The timers are already started, so a hold inside `lancer` itself is counted.
    lancer();
    if (boucle.exec() != EXIT_SUCCESS) throw EErreur(u"The watched work never ended."_s);
    // Adds the stretch since the last beat, as the loop can end before a late beat is delivered.
    compterTopsPerdus();
    return reactivite;
}
