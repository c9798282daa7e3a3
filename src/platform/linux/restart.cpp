#include "platform/restart.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <csignal>
#include <vector>

namespace {

/// Runs in the fork of a threaded process, where only system calls are safe.
[[noreturn]] void SuccederA(pid_t predecesseur, char* const* commande)
{
    // An inherited descriptor would keep the predecessor's locks and ports taken.
    closefrom(STDERR_FILENO + 1);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);

    constexpr timespec pause{.tv_nsec = 20'000'000};
    while (getppid() == predecesseur)
        nanosleep(&pause, nullptr);
    execv(commande[0], commande);
    _exit(EXIT_FAILURE);
}

} // namespace

bool RedemarrerProgramme(const QStringList& arguments)
{
    QByteArrayList mots{QFile::encodeName(QCoreApplication::applicationFilePath())};
    for (const QString& argument : arguments)
        mots += argument.toLocal8Bit();
    std::vector<char*> commande;
    for (QByteArray& mot : mots)
        commande.push_back(mot.data());
    commande.push_back(nullptr);
    if (access(commande.front(), X_OK) != 0) return false;

    const pid_t predecesseur = getpid();
    const pid_t successeur = fork();
    if (successeur == 0) SuccederA(predecesseur, commande.data());
    return successeur > 0;
}
