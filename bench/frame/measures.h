#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>

using TDureeBanc = std::chrono::duration<double, std::milli>;

/// The best of several runs: on a busy machine, the one that was least disturbed.
TDureeBanc Chronometrer(const std::function<void()>& travail, int essais = 1);

struct TRessourcesProcessus
{
    double MemoireMo = 0;
    /// The most that has been resident since the process started.
    double PicMemoireMo = 0;
    int Threads = 0;
    int Descripteurs = 0;
};

TRessourcesProcessus LireRessources(qint64 processus = QCoreApplication::applicationPid());

struct TReactivite
{
    TDureeBanc Duree{};
    TDureeBanc PlusLongBlocage{};
    /// Beats of a one-second timer that never came.
    int TopsPerdus = 0;
};

/// Calls `lancer` on the interface thread and watches that thread until `fini` holds. Throws after ten minutes.
TReactivite SurveillerInterface(const std::function<void()>& lancer, const std::function<bool()>& fini);
