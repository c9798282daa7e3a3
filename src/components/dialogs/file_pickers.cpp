/*
 * Builds file dialogs from a request and returns the chosen paths. The file pickers get their
 * dialog from Preparer, add what is particular to them, and end in Executer, which shows it
 * modally and destroys it. SelectDirectory makes its own dialog, having no filters, but ends the
 * same way. A cancelled dialog gives an empty list, from which value(0) draws an empty string.
 */
#include "components/dialogs/file_pickers.h"

#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString TexteFiltre(const TFiltreFichier& filtre)
{
    // Some descriptions come with their pattern.
    const QString description = filtre.Description.Valeur().section(u"(*"_s, 0, 0).trimmed();
    // "Pages (*.htm)" with the patterns "*.html *.htm" is first cut to "Pages", then becomes
    // "Pages (*.html *.htm)". The last trim is for an empty description.
    return u"%1 (%2)"_s.arg(description, filtre.Motifs).trimmed();
}

QString ExtensionDe(const QString& texteFiltre)
{
    // Only the first pattern counts: "Pages (*.html *.htm)" gives "html". "(*)" does not match and
    // gives an empty string.
    static const QRegularExpression premierMotif(uR"(\(\*\.(\w+))"_s);
    return premierMotif.match(texteFiltre).captured(1).toLower();
}

// The result must go to Executer, which deletes it; otherwise it would stay until its parent is
// destroyed.
QFileDialog* Preparer(QWidget* parent, const TDemandeFichier& demande, Msg titreCommun, const QString& depart)
{
    auto* dialogue =
        new QFileDialog(parent, demande.Titre ? demande.Titre.Valeur() : SansRaccourci(Texte(titreCommun)), depart);
    QStringList filtres;
    for (const TFiltreFichier& filtre : demande.Filtres)
        filtres << TexteFiltre(filtre);
    if (demande.TousLesFichiers) filtres << TexteFiltre({Msg::FiltreTousLesFichiers, u"*"_s});
    dialogue->setNameFilters(filtres);

    const QString extension = QFileInfo(depart).suffix();
    // Preselects the filter whose first pattern has the extension of `depart`, in any case. If
    // several do, the last one wins.
    for (const QString& filtre : filtres)
        if (!extension.isEmpty() && ExtensionDe(filtre) == extension.toLower()) dialogue->selectNameFilter(filtre);
    return dialogue;
}

// The parent may be destroyed while exec runs, and the dialog with it. The pointer is then null,
// exec does not answer Accepted, and the delete does nothing.
QStringList Executer(const QPointer<QFileDialog>& dialogue, QFileDialog::FileMode mode)
{
    dialogue->setFileMode(mode);
    const QStringList fichiers = dialogue->exec() == QDialog::Accepted ? dialogue->selectedFiles() : QStringList();
    delete dialogue;
    return fichiers;
}

} // namespace

TFiltreFichier FiltreImages()
{
    QStringList motifs;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        motifs << u"*."_s + QString::fromLatin1(format);
    return {u"Images"_s, motifs.join(u' ')};
}

QString ChoisirFichier(QWidget* parent, const TDemandeFichier& demande, const QString& depart)
{
    return Executer(Preparer(parent, demande, Msg::MenuOuvrir, depart), QFileDialog::ExistingFile).value(0);
}

QStringList ChoisirFichiers(QWidget* parent, const TDemandeFichier& demande, const QString& depart)
{
    return Executer(Preparer(parent, demande, Msg::MenuOuvrir, depart), QFileDialog::ExistingFiles);
}

QString ChoisirFichierEventuel(QWidget* parent, const TDemandeFichier& demande, const QString& depart)
{
    return Executer(Preparer(parent, demande, Msg::MenuOuvrir, depart), QFileDialog::AnyFile).value(0);
}

QString ChoisirFichierAEnregistrer(QWidget* parent, const TDemandeFichier& demande, const QString& depart,
                                   int* rangFiltre)
{
    QFileDialog* dialogue = Preparer(parent, demande, Msg::DialogueEnregistrerFichier, depart);
    dialogue->setAcceptMode(QFileDialog::AcceptSave);
    // A filter without an extension, such as the one for all files, leaves the previous suffix in
    // place.
    const auto suivreFiltre = [dialogue](const QString& filtre) {
        if (const QString extension = ExtensionDe(filtre); !extension.isEmpty()) dialogue->setDefaultSuffix(extension);
    };
    // The first filter's suffix is the fallback, which the selected filter then replaces if it has
    // one; the order matters.
    suivreFiltre(dialogue->nameFilters().value(0));
    suivreFiltre(dialogue->selectedNameFilter());
    QObject::connect(dialogue, &QFileDialog::filterSelected, dialogue, suivreFiltre);
    // The rank is read on acceptance, because the dialog is gone once Executer returns. A filter
    // not found gives -1, stored as 0; after a cancel the caller's variable is unchanged.
    QObject::connect(dialogue, &QDialog::accepted, dialogue, [dialogue, rangFiltre] {
        if (rangFiltre) *rangFiltre = std::max(0, int(dialogue->nameFilters().indexOf(dialogue->selectedNameFilter())));
    });
    return Executer(dialogue, QFileDialog::AnyFile).value(0);
}

QString ChoisirNomDeFichier(QWidget* parent, const TDemandeFichier& demande, const QString& depart)
{
    QFileDialog* dialogue = Preparer(parent, demande, Msg::MenuOuvrir, depart);
    // The suffix stays that of the first filter, whichever one the user picks.
    dialogue->setDefaultSuffix(ExtensionDe(dialogue->nameFilters().value(0)));
    return Executer(dialogue, QFileDialog::AnyFile).value(0);
}

QString SelectDirectory(QWidget* parent, const QString& depart)
{
    // A `depart` that is not a folder is not given to the dialog, yet it is still what a cancel
    // returns.
    auto* dialogue = new QFileDialog(parent, {}, QFileInfo(depart).isDir() ? depart : QString());
    dialogue->setOption(QFileDialog::ShowDirsOnly);
    return Executer(dialogue, QFileDialog::Directory).value(0, depart);
}
