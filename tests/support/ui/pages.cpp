/*
 * Drives the user interface as a person would: it finds controls by name, clicks, types, reads
 * texts and takes screenshots. While a TUtilisateur lives, it watches the whole application for
 * dialogs being shown and answers each from queues filled beforehand, keeping the messages and
 * proposed files for the test to check. A dialog with no answer queued is dismissed, so that it
 * cannot hang the test.
 */
#include "support/ui/pages.h"

#include "components/look/look.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QStringList Protocoles{u"http"_s, u"https"_s, u"ftp"_s, u"mailto"_s, u"file"_s};

} // namespace

void Cliquer(const QObject& page, const QString& nom)
{
    auto* bouton = Trouver<QAbstractButton>(page, nom);
    EXPECT_TRUE(bouton->isEnabled()) << nom.toStdString() << " is disabled";
    bouton->click();
}

void Saisir(const QObject& page, const QString& nom, const QString& texte)
{
    QWidget* controle = Trouver(page, nom);
    EXPECT_TRUE(controle->isEnabled()) << nom.toStdString() << " is disabled";
    // A multi-line field is replaced whole. Anything else must be a line edit, where insert()
    // replaces the selection and applies the field's validator, as typing would.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(controle)) return memo->setPlainText(texte);
    auto* saisie = Trouver<QLineEdit>(page, nom);
    saisie->selectAll();
    saisie->insert(texte);
}

void CliquerEtTaper(const QObject& page, const QString& nom, int caractere, const QString& frappe)
{
    auto* saisie = Trouver<QDateTimeEdit>(page, nom);
    EXPECT_TRUE(saisie->isEnabled()) << nom.toStdString() << " is disabled";
    auto* ligne = saisie->findChild<QLineEdit*>();
    ligne->setCursorPosition(caractere);
    // The caret's rectangle, read while it stands at the wanted character, gives the point to
    // click.
    const QPoint point = ligne->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // The click, not this look-up, is what places the caret.
    ligne->setCursorPosition(ligne->text().size());
    saisie->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(ligne, Qt::LeftButton, {}, point);
    QTest::keyClicks(saisie, frappe);
}

QString TexteDe(const QObject& page, const QString& nom)
{
    const QWidget* controle = Trouver(page, nom);
    // The first property that the control has wins, even when its text is empty. Asking by name
    // spares a cast for each class of control.
    for (const char* propriete : {"plainText", "currentText", "text", "title"})
        if (const QVariant texte = controle->property(propriete); texte.isValid()) return texte.toString();
    return {};
}

void Capturer(QWidget& page, const QString& nom, QSize taille)
{
    const QString dossier = qEnvironmentVariable("TARVOLEN_SCREENSHOTS");
    // Without this variable no picture is taken, and the page is neither styled nor shown.
    if (dossier.isEmpty()) return;
    AppliquerApparence(Nuancier().Cadre);
    QWidget* fenetre = page.window();
    fenetre->resize(taille);
    fenetre->show();
    // Each level of nesting settles in its own turn of the event loop.
    for (int tour = 0; tour < 10; ++tour)
        QCoreApplication::processEvents();
    QDir().mkpath(dossier);
    EXPECT_TRUE(fenetre->grab().save(QDir(dossier).filePath(nom + u".png"_s)));
}

TUtilisateur::TUtilisateur()
{
    // Native dialogs are not made of Qt widgets, so Repondre could not fill in their fields.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qApp->installEventFilter(this);
    for (const QString& protocole : Protocoles)
        QDesktopServices::setUrlHandler(protocole, this, "Ouvrir");
}

TUtilisateur::~TUtilisateur()
{
    for (const QString& protocole : Protocoles)
        QDesktopServices::unsetUrlHandler(protocole);
    // An answer left over means that the code under test did not ask what the test expected.
    EXPECT_TRUE(m_reponses.isEmpty() && m_chemins.isEmpty() && m_couleurs.isEmpty()) << "an expected dialog never came";
}

bool TUtilisateur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::Show) return false;
    // The answer waits for the next turn of the event loop: during the Show event, a modal dialog
    // has not yet entered its own loop. Tying the timer to the dialog drops the answer if the
    // dialog is destroyed first.
    if (auto* dialogue = qobject_cast<QDialog*>(objet))
        QTimer::singleShot(0, dialogue, [this, dialogue] { Repondre(dialogue); });
    // The event is only observed; returning true would keep it from the dialog.
    return false;
}

// Takes the oldest answer from the queue that matches the kind of dialog. Other kinds are left
// open for the test to handle.
void TUtilisateur::Repondre(QDialog* dialogue)
{
    if (auto* boite = qobject_cast<QMessageBox*>(dialogue)) {
        Messages << boite->text();
        // button() gives null when the box does not offer the queued button; the box is then
        // closed, as when nothing was queued.
        QAbstractButton* bouton = m_reponses.isEmpty() ? nullptr : boite->button(m_reponses.takeFirst());
        bouton ? bouton->click() : void(boite->close());
    } else if (auto* fichiers = qobject_cast<QFileDialog*>(dialogue)) {
        // Recorded before the queued path replaces it, so a test can check the name that was
        // proposed.
        FichiersProposes << fichiers->selectedFiles().value(0);
        if (m_chemins.isEmpty()) return dialogue->reject();
        fichiers->setOption(QFileDialog::DontConfirmOverwrite);
        Trouver<QLineEdit>(*fichiers, u"fileNameEdit"_s)->setText(m_chemins.takeFirst());
        dialogue->done(QDialog::Accepted);
    } else if (auto* palette = qobject_cast<QColorDialog*>(dialogue)) {
        if (m_couleurs.isEmpty()) return dialogue->reject();
        palette->setCurrentColor(m_couleurs.takeFirst());
        dialogue->accept();
    }
}
