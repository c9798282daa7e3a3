/*
 * Keeps one text viewer per top-level window, found again by its object name and refilled at each
 * call. Closing it only hides it, so the folder last saved to is remembered while that window
 * lives. A script is read from the built-in resources, prepared with the key, then shown in the
 * same viewer.
 */
#include "components/dialogs/code_viewer.h"

#include "components/page.h"
#include "core/error.h"
#include "core/files/files.h"
#include "core/network/web_script.h"

#include <QDir>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

class TFicheCode : public QWidget
{
public:
    explicit TFicheCode(QWidget* fenetre) : QWidget(fenetre, Qt::Window), m_memo(CreerMemo("Memo"))
    {
        // AfficherCode looks for this name; without it each call would make another viewer.
        setObjectName("FicheCode");
        m_memo->setReadOnly(true);
        m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        m_memo->setFont(PoliceFixe());
        setLayout(EnColonne(
            {m_memo, EnLigne({Ressort, CreerBouton("Enregistrer", Msg::Enregistrer, "save", [this] { Enregistrer(); }),
                              CreerBouton("Quitter", Msg::Quitter, {}, [this] { hide(); })})}));
        layout()->setContentsMargins(12, 12, 12, 12);
        new QShortcut(QKeySequence::Cancel, this, this, &QWidget::hide);
    }

    void Afficher(const QString& texte, const QString& nomFichier)
    {
        m_texte = texte;
        m_nomFichier = nomFichier;
        m_memo->setPlainText(texte);
        setWindowTitle(parentWidget()->windowTitle());
        const QRect ecran = parentWidget()->screen()->availableGeometry();
        // Centred on the owner's screen and cut to fit it: where 1024 x 560 is available, the
        // viewer is 750 x 560.
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(750, 600).boundedTo(ecran.size()), ecran));
        showNormal();
        raise();
        activateWindow();
    }

private:
    void Enregistrer()
    {
        // What follows the last dot: "playlist.pls" gives "pls", while a name without a dot, or no
        // name, gives "txt".
        const QString extension = m_nomFichier.contains(u'.') ? m_nomFichier.section(u'.', -1) : u"txt"_s;
        // The PHP description serves for other kinds too: for "pls", each "php" in it becomes
        // "PLS".
        const QString description = Texte(Msg::FichiersPhp).replace(u"php"_s, extension.toUpper(), Qt::CaseInsensitive);
        const QString fichier = ChoisirFichierAEnregistrer(this, {.Filtres = {{description, u"*."_s + extension}}},
                                                           m_dossier.filePath(m_nomFichier));
        if (fichier.isEmpty()) return;
        // Set before writing, so the next save starts in this folder even if this one fails.
        m_dossier = QFileInfo(fichier).dir();
        try {
            EcrireFichier(fichier, m_texte.toUtf8());
        } catch (const EErreur& erreur) {
            SignalerEchecEnregistrement(erreur);
        }
    }

    QPlainTextEdit* m_memo;
    QString m_texte; ///< as it was given: the memo does not keep line ends
    QString m_nomFichier;
    QDir m_dossier = QDir::home();
};

} // namespace

void AfficherCode(QWidget* parent, const QString& texte, const QString& nomFichier)
{
    QWidget* fenetre = parent->window();
    // The class has no Q_OBJECT, so findChild cannot tell it from other widgets: the name finds it
    // and dynamic_cast checks it.
    auto* fiche = dynamic_cast<TFicheCode*>(fenetre->findChild<QWidget*>(u"FicheCode"_s, Qt::FindDirectChildrenOnly));
    (fiche ? fiche : new TFicheCode(fenetre))->Afficher(texte, nomFichier);
}

void AfficherScript(QWidget* parent, const QString& script, const QString& cle, const QString& adresse)
{
    QFile ressource(u":/scripts/"_s + script);
    // A resource that does not open counts as an empty text, which is still prepared and shown.
    const QString texte = PreparerScriptWeb(
        ressource.open(QIODevice::ReadOnly) ? QString::fromUtf8(ressource.readAll()) : QString(), cle);

    // An address ending in "/radio/send.php" proposes "send.php"; one ending in "/radio" has no
    // dot there, so the script's name is used.
    const QString document = QUrl::fromUserInput(adresse).fileName();
    AfficherCode(parent, texte, document.contains(u'.') ? document : script);
    if (cle.trimmed().isEmpty()) AfficherDialogue(Texte(Msg::CleScriptsVide), TGenreDialogue::Avertissement);
}
