#include "core/product.h"
#include "shell/startup/program.h"

#include <QApplication>

namespace {

/// The station stays on air whatever one handler does.
class TApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* destinataire, QEvent* evenement) override
    {
        try {
            return QApplication::notify(destinataire, evenement);
        } catch (const std::exception& erreur) {
            qWarning("Unhandled exception: %s", erreur.what());
            return true;
        }
    }

protected:
    bool event(QEvent* evenement) override
    {
        // The session manager's order to end. Qt would first close the windows, and give up when ours only hides.
        if (evenement->type() != QEvent::Quit) return QApplication::event(evenement);
        exit();
        return true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const TApplication application(argc, argv);
    QApplication::setApplicationName(Produit::Nom);
    QApplication::setApplicationVersion(Produit::Version);
    try {
        return TProgramme(QApplication::arguments()).Executer();
    } catch (const std::exception& erreur) {
        qCritical("%s", erreur.what());
        return EXIT_FAILURE;
    }
}
