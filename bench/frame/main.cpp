#include "frame/bench.h"
#include "support/private_home.h"

#include <QApplication>
#include <QMultiMap>
#include <QProcess>

#include <iostream>

namespace {

auto& Sujets()
{
    static QMultiMap<QString, std::function<void(TBanc&)>> sujets;
    return sujets;
}

bool Mesurer(const QString& sujet)
{
    std::cout << sujet.toStdString() << std::endl;
    TBanc banc;
    try {
        for (const auto& mesurer : Sujets().values(sujet))
            mesurer(banc);
    } catch (const std::exception& erreur) {
        std::cout << "  MISS  " << erreur.what() << std::endl;
        return false;
    }
    return banc.Reussi();
}

/// Each topic gets a process, so that its memory figures are its own.
bool ToutMesurer()
{
    bool reussi = true;
    for (const QString& sujet : Sujets().uniqueKeys())
        reussi = QProcess::execute(QCoreApplication::applicationFilePath(), {sujet}) == 0 && reussi;
    return reussi;
}

} // namespace

TSujetBanc::TSujetBanc(const char* nom, std::function<void(TBanc&)> mesurer)
{
    Sujets().insert(QString::fromUtf8(nom), std::move(mesurer));
}

int main(int argc, char** argv)
{
    const TMaisonPrivee maison;
    const QApplication application(argc, argv);
    const QStringList demandes = QCoreApplication::arguments().mid(1);
    if (demandes.isEmpty()) return ToutMesurer() ? EXIT_SUCCESS : EXIT_FAILURE;
    if (demandes.size() == 1 && Sujets().contains(demandes.front()))
        return Mesurer(demandes.front()) ? EXIT_SUCCESS : EXIT_FAILURE;

    std::cerr << "usage: tarvolen-bench [" << Sujets().uniqueKeys().join(u'|').toStdString() << "]\n";
    return 2;
}
