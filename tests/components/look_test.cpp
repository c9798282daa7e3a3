/*
 * Checks what the user sees and can reach: contrast of the palette, tab and group box geometry,
 * the veil over lists, the mouse wheel and the tray icon. The geometry tests apply the
 * application's appearance first, then show real widgets and let pending events run before
 * measuring, since sizes settle only then. The expected values come from font metrics and style
 * rectangles rather than fixed pixels, so they follow the fonts of the machine.
 */
#include "components/desktop/tray_icon.h"
#include "components/desktop/wheel_rule.h"
#include "components/look/veil.h"
#include "components/page.h"
#include "support/ui/pages.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace Qt::StringLiterals;

TEST(Look, TextIsReadableWhateverTheWindowColour)
{
    EXPECT_EQ(TNuancier(CouleurFenetreDefaut).TexteCadre, Qt::black);
    // Light, dark and mid-tone window colours each yield a full palette, and four text and
    // background pairs are measured for each. QColor ignores the alpha byte of a QRgb, so these
    // values give opaque colours.
    for (const QRgb couleur : {0xFF8040, 0xFFFFFF, 0x000000, 0xFFFF00, 0xF0F0F0, 0x000080, 0x777777}) {
        const TNuancier n{QColor(couleur)};
        for (const auto& [texte, fond] : {std::pair{n.TexteCadre, n.Cadre},
                                          {n.Accent, n.Page},
                                          {TNuancier::Encre, n.Selection},
                                          {TNuancier::EncreDiscrete, n.Page}})
            EXPECT_GE(Contraste(texte, fond), 4.5) << std::hex << couleur;
    }
}

TEST(Look, ACaptionOnTheWindowColourStillLooksDisabled)
{
    AppliquerApparence();
    TBandeau bandeau;
    auto* legende = CreerEtiquette("Legende", u"Mot de passe :"_s);
    bandeau.setLayout(EnColonne({legende}));
    legende->setEnabled(false);
    const QPalette& couleurs = legende->palette();
    // Both groups are read from one palette of the disabled caption: the active text has to match
    // the window's text colour while the disabled one has to differ from it.
    EXPECT_EQ(couleurs.color(QPalette::Active, QPalette::WindowText), Nuancier().TexteCadre);
    EXPECT_NE(couleurs.color(QPalette::Disabled, QPalette::WindowText), Nuancier().TexteCadre);
}

TEST(Look, TwelveMainTabsStayWithinReachAndKeepTheirCaptionsInEveryFormatAndWidth)
{
    AppliquerApparence();
    TClasseurPrincipal classeur("Classeur");
    // Every third tab, from index 0, gets the long caption, so tabs 0 and 1 differ in text length.
    // The spacing comparison further down depends on that.
    for (int i = 0; i < 12; ++i)
        classeur.AjouterPage(new TFondPage("Page"), i % 3 ? u"RDS"_s : u"Téléchargements"_s, "tab_rds");
    classeur.show();
    for (const int largeur : {1200, 600, 1900})
        for (const int format : {2, 0, 1}) {
            classeur.resize(largeur, 500);
            classeur.DefinirFormat(TFormatOnglets(format));
            // Mirrors the current index, so 0 becomes 11 and 11 becomes 0. A tab at one end or the
            // other must then be scrolled into view after each resize and change of format.
            classeur.setCurrentIndex(11 - classeur.currentIndex());
            QCoreApplication::processEvents();
            const QTabBar* barre = classeur.tabBar();
            EXPECT_EQ(classeur.width(), largeur);
            EXPECT_TRUE(barre->rect().contains(barre->tabRect(barre->currentIndex()))) << largeur << ' ' << format;
            // No tab may be narrower than its caption or its icon, whichever is wider; otherwise
            // the text would be cut.
            for (int index = 0; index < barre->count(); ++index)
                EXPECT_GE(
                    barre->tabRect(index).width(),
                    std::max(barre->fontMetrics().horizontalAdvance(barre->tabText(index)), barre->iconSize().width()))
                    << largeur << ' ' << format << ' ' << index;
            EXPECT_EQ(barre->height(), barre->tabRect(0).height());
            // At the two larger widths in format 2, the space around the caption must be equal, to
            // within a pixel, for a long and a short caption: tabs grow with their text instead of
            // sharing one width.
            if (format == 2 && largeur > 600) {
                const auto air = [barre](int index) {
                    return barre->tabRect(index).width() -
                           barre->fontMetrics().horizontalAdvance(barre->tabText(index));
                };
                EXPECT_NEAR(air(0), air(1), 1) << largeur;
            }
        }
}

TEST(Look, AGroupTitleOfSeveralLinesIsShownWholeAboveTheContents)
{
    AppliquerApparence();
    for (const bool aCocher : {false, true}) {
        TFondPage page("Page");
        auto* contenu = CreerEtiquette("Contenu", u"Contenu"_s);
        QGroupBox* groupe = aCocher ? new TCheckGroupBox("Groupe", u"Première ligne\nSeconde ligne"_s, {contenu})
                                    : CreerGroupe("Groupe", u"Première ligne\nSeconde ligne"_s, {contenu});
        page.Disposer({groupe});
        page.show();
        QCoreApplication::processEvents();

        // The option is filled by hand because QGroupBox keeps initStyleOption protected. The
        // check box has to be among the subcontrols when there is one, since the style takes it
        // into account when placing the title.
        QStyleOptionGroupBox option;
        option.initFrom(groupe);
        option.text = groupe->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (aCocher) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect titre =
            groupe->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, groupe);
        EXPECT_GE(titre.height(), 2 * groupe->fontMetrics().height()) << aCocher;
        // mapTo brings the top of the contents into the group's coordinates, the ones the title
        // rectangle uses.
        EXPECT_GT(contenu->mapTo(groupe, QPoint()).y(), titre.bottom()) << aCocher;
    }
}

TEST(Look, AListIsVeiledWhileItsPageIsDisabledOrItIsEmpty)
{
    AppliquerApparence();
    auto* liste = new QListWidget;
    TFondPage page("Page");
    page.Disposer({liste});
    page.show();
    auto* voile = liste->findChild<TVoileListe*>();
    // Stops the test here if there is no veil, as the pointer is dereferenced below.
    ASSERT_TRUE(voile);
    page.setEnabled(false);
    EXPECT_TRUE(voile->isVisible());
    page.setEnabled(true);
    EXPECT_FALSE(voile->isVisible());
    // The list is empty from the start, yet enabling the page lifts the veil: emptiness counts
    // only once this has been called. Adding an item then lifts it without another call.
    voile->VoilerSiVide();
    EXPECT_TRUE(voile->isVisible());
    liste->addItem("a");
    EXPECT_FALSE(voile->isVisible());
}

TEST(WheelRule, ChangesOnlyTheValueThatHasTheFocus)
{
    InstallerRegleMolette();
    auto* compteur = CreerCompteur("Compteur");
    TFondPage page("Page");
    page.Disposer({CreerSaisie("Saisie"), compteur});
    page.show();
    // A widget gets the keyboard focus only in an active window, so the loop would prove nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    for (const auto& [focus, valeur] : {std::pair{"Saisie", 0}, {"Compteur", 1}}) {
        Trouver(page, focus)->setFocus();
        // An angle of 120 is one notch of an ordinary wheel. The event goes straight to the
        // counter both times, so only the focus decides: the value stays 0 while the text field
        // has it, and becomes 1 once the counter does.
        QWheelEvent molette({5, 5}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(compteur, &molette);
        EXPECT_EQ(compteur->value(), valeur);
    }
}

TEST(TrayIcon, WithoutANotificationAreaTheWindowStaysWithinReach)
{
    // The expectations below hold only where there is no notification area to hide in.
    if (TPiconeBarreTache::ZoneDisponible()) GTEST_SKIP();
    QWidget fenetre;
    TPiconeBarreTache picone(&fenetre, {Icone("tray_0")});
    const QSignalSpy reductions(&picone, &TPiconeBarreTache::Reduite);
    picone.CacherApplication();
    // The test never shows the window itself, so it is the icon that has made it visible.
    EXPECT_TRUE(fenetre.isVisible() && !fenetre.isMinimized());

    // The close is refused and turned into a minimise, reported by exactly one signal. The spy was
    // set before CacherApplication, so the count also shows that the earlier call sent none.
    EXPECT_FALSE(fenetre.close());
    EXPECT_TRUE(fenetre.isVisible() && fenetre.isMinimized());
    EXPECT_EQ(reductions.size(), 1);
    picone.MontrerApplication();
    EXPECT_FALSE(fenetre.isMinimized());

    picone.DefinirReduireSiFin(false);
    EXPECT_TRUE(fenetre.close());
}

TEST(TrayIcon, AnimatesThoughItsOrderIsGivenAgainAtEveryTick)
{
    QWidget fenetre;
    TPiconeBarreTache picone(&fenetre, {Icone("tray_0"), Icone("tray_1"), Icone("tray_2")});
    // The same order is repeated at each poll. If that restarted the animation, the last of the
    // three images, index 2, might never be reached.
    EXPECT_TRUE(Attendre([&] {
        picone.Animer({1, 9});
        return picone.ImageAffichee() == 2;
    }));
    // An empty order goes back to the first image.
    picone.Animer({});
    EXPECT_EQ(picone.ImageAffichee(), 0);
}
