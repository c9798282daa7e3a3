/*
 * Lets one instance run: a second launch exits with 0, while the first keeps a server list, a
 * monitor and a window on one function's stack until the event loop ends.
 */
#include "desk/ui/presenter_window.h"
#include "platform/session.h"
#include "platform/single_instance.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

void Surveiller()
{
    AppliquerApparence();
    TListeServeursAnimateur liste;
    TMoniteurAntenne moniteur;
    // Works on both objects above, so it must be declared after them and die first.
    TFicheAnimateur fiche(liste, moniteur);

    // Not quit(), which the window would refuse like any other close.
    const auto terminer = [] { QCoreApplication::exit(); };
    const TSessionSysteme session;
    QObject::connect(&session, &TSessionSysteme::FinDeSession, terminer);
    QObject::connect(&fiche, &TFicheAnimateur::QuitterDemande, terminer);

    fiche.Demarrer();
    QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName(u"Tarvodesk"_s);
    QApplication::setQuitOnLastWindowClosed(false);

    TInstanceUnique instance(u"Tarvodesk"_s);
    if (instance.DejaLance()) return 0;

    Surveiller();
    // On false, _Exit ends the process without running static destructors.
    if (!LibererFilsAbandonnes(200ms)) std::_Exit(0);
    return 0;
}
