/*
 * Checks the language file and the texts taken from it. Each test starts from a freshly extracted
 * file, prepares or applies it, then reads texts through the global functions. The current
 * language is shared by the whole process, so it is put back after each test. French is the
 * fallback throughout: for a missing key, an unknown language or an unusable file.
 */
#include "core/database/database.h"
#include "core/files/ini_file.h"
#include "core/language/language_file.h"
#include "core/language/texts.h"
#include "core/product.h"
#include "support/support.h"

#include <QStringDecoder>
#include <QTemporaryDir>

#include <thread>

using namespace Qt::StringLiterals;
using testing::AnyOf;
using testing::ElementsAre;

namespace {

// Numbering starts at 1 and includes the last number: DATE with 2 gives DATE1 and DATE2. The order
// matters, because the lists are compared as a whole.
QStringList ClesNumerotees(const QString& famille, int nombre)
{
    QStringList cles;
    for (int numero = 1; numero <= nombre; ++numero)
        cles << famille + QString::number(numero);
    return cles;
}

class Language : public testing::Test
{
protected:
    void SetUp() override { ExtraireFichierLangue(m_fichier); }
    // With no file and no name, French comes back, so a test cannot leave its language to the next
    // one.
    void TearDown() override { AppliquerLangue({}, {}); }

    // Must stay declared before the path below, whose initializer uses it.
    QTemporaryDir m_dossier;
    QString m_fichier = m_dossier.filePath(u"Tarvolen.lng"_s);
};

} // namespace

TEST_F(Language, FileIsUtf16WithEveryKeyInOrderAndFrenchLast)
{
    const QByteArray livre = ContenuDe(m_fichier);
    EXPECT_THAT(PreparerFichierLangue(m_fichier), ElementsAre(u"English"_s, u"Español"_s, u"Français"_s));

    const QByteArray octets = ContenuDe(m_fichier);
    EXPECT_TRUE(octets.startsWith("\xFF\xFE"));
    // Preparation only adds to the end: the extracted bytes remain as the beginning of the
    // prepared file.
    EXPECT_TRUE(octets.startsWith(livre));
    const QString texte = QStringDecoder(QStringDecoder::Utf16LE)(octets);
    EXPECT_TRUE(texte.startsWith(u"[English]\r\nDATE1=YYYY/MM/DD\r\n"));
    EXPECT_TRUE(texte.contains(u"\r\n\r\n[Français]\r\nDATE1=DD/MM/YYYY\r\n"));

    const TFichierIni contenu = TFichierIni::Charger(m_fichier);
    const QStringList messages = ClesNumerotees(u"DATE"_s, 2) + ClesNumerotees(u"STRING"_s, 814);
    const QStringList supports = ClesNumerotees(u"SUPPORT"_s, 7);
    EXPECT_EQ(contenu.Cles(u"English"), messages + supports);
    EXPECT_EQ(contenu.Cles(u"Español"), messages + supports);
    // Only the French section lists the GENRE keys. A translation may still define them by hand,
    // as the next test does.
    EXPECT_EQ(contenu.Cles(u"Français"), messages + ClesNumerotees(u"GENRE"_s, 41) + supports);
}

TEST_F(Language, HandEditsHoldAndWhatIsMissingIsFrench)
{
    // The section and key names vary in case, the lines end in a bare line feed, and French comes
    // first. None of this may be rewritten, yet French is still listed last.
    const QByteArray contenu = "[Français]\nSTRING31=Insérer\n"
                               "[deutsch]\nstring1= Montag \nSTRING2=  \nDATE1=\nGENRE2=Sammlung\nSTRING99=a|b\n";
    Deposer(m_fichier, contenu);
    EXPECT_THAT(PreparerFichierLangue(m_fichier), ElementsAre(u"deutsch"_s, u"Français"_s));
    EXPECT_EQ(ContenuDe(m_fichier), contenu);

    // The name comes back as it was asked for, not as the file spells it.
    EXPECT_EQ(AppliquerLangue(m_fichier, u"DEUTSCH"_s), u"DEUTSCH"_s);
    EXPECT_EQ(NomJour(0), u"Montag"_s);
    // STRING2 holds only spaces, which counts as missing, so the French day is used. The empty
    // DATE1 below follows the same rule.
    EXPECT_EQ(NomJour(1), u"Mardi"_s);
    EXPECT_EQ(Texte(Msg::FormatDateCourt), u"DD/MM/YYYY"_s);
    // A bar in the file stands for a line break in the text.
    EXPECT_EQ(Texte(Msg::Erreur), u"a\nb"_s);
    // GENRE2 changes the label at index 1 and leaves its code alone.
    EXPECT_EQ(ListeGenres().at(1).Code, u"ANT"_s);
    EXPECT_EQ(ListeGenres().at(1).Libelle, u"Sammlung"_s);
    EXPECT_EQ(ListeSupports().at(0).Libelle, u"Direct"_s);

    for (const QString& inconnue : {QString(), u"English"_s}) {
        EXPECT_EQ(AppliquerLangue(m_fichier, inconnue), u"Français"_s);
        // The fallback reads the French section of the file, hand edits included, and not just the
        // built-in texts.
        EXPECT_EQ(Texte(Msg::Ajouter), u"Insérer"_s);
    }
}

TEST_F(Language, UnusableFileFailsThePreparationButStillGivesFrench)
{
    const QString illisible = m_dossier.path();
    EXPECT_THROW(PreparerFichierLangue(illisible), EFichier);
    EXPECT_THROW(PreparerFichierLangue(m_fichier + u"/Tarvolen.lng"_s), EFichier);

    // Leaves French first; otherwise the fallback below could pass without changing anything.
    AppliquerLangue(m_fichier, u"English"_s);
    EXPECT_EQ(AppliquerLangue(illisible, u"English"_s), u"Français"_s);
    // Months count from 1, while NomJour counts from 0 with Monday.
    EXPECT_EQ(NomMois(8), u"Août"_s);
}

TEST_F(Language, TextsComePreparedInTheCurrentLanguage)
{
    EXPECT_EQ(Texte(Msg::ModelePlanningGenere), u"Planning de ce jour généré %dddd DD mmmm YYYY à hh:mm:ss%"_s);
    EXPECT_EQ(ModeleAudienceDu(), u"Audience du %dddd DD mmmm YYYY%"_s);

    AppliquerLangue(m_fichier, u"English"_s);
    // Here the bars must survive, unlike in the ordinary texts: two bars keep three parts for the
    // caller to choose from.
    EXPECT_EQ(Texte(Msg::NombreDeDiffusions).count(u'|'), 2);
    EXPECT_EQ(Texte(Msg::DureeApproximative).count(u'|'), 1);
    EXPECT_TRUE(Texte(Msg::InfoAlternanceNom).contains(u"\"Settings\" tab) alternate every % "));
    EXPECT_TRUE(Texte(Msg::CompleterIdentiteRadio).contains(u"\"Settings\""));
    EXPECT_TRUE(Texte(Msg::FichierImportInvalide).contains(u"Tarvolen.\n\n"));
    EXPECT_TRUE(Texte(Msg::ConseilAuteurCompositeur).contains(u"\"Author\" and \"Composer\""));
    EXPECT_TRUE(Texte(Msg::ConseilReferencesDisque).contains(u"\"Barcode\""));
    // A doubled ampersand becomes one, and a single ampersand disappears.
    EXPECT_EQ(SansRaccourci(u"R&&B &mix"_s), u"R&B mix"_s);

    const QString plusRecente = Texte(Msg::BasePlusRecente);
    EXPECT_FALSE(plusRecente.contains(u'%'));
    // The sentence about downloading appears only when the product has an address to offer.
    EXPECT_EQ(plusRecente.contains(u"download the latest version"), !Produit::AdresseTelechargement.isEmpty());
}

TEST_F(Language, FailuresAreWordedAndSpacedInTheCurrentLanguage)
{
    const QString absente = m_dossier.filePath(u"absente.db"_s);
    TSqliteBase base{m_dossier.filePath(u"station.db"_s), TSqliteBase::Ouverture::Creer};
    // Gives the failure as the user would read it. If nothing is thrown the text is empty, which
    // matches none of the expected messages.
    const auto echec = [](const auto& faire) {
        try {
            faire();
        } catch (const std::exception& erreur) {
            return MessageDe(erreur);
        }
        return QString();
    };
    // With no language file at all, French; what may come before any language is also told in English.
    struct TCas
    {
        QString Langue, Fichier, Introuvable, Refus, Ecriture;
    };
    // The file name and the query hold %, $ and %s, so inserted text taken for a placeholder would
    // show up as a changed message. French puts a space before the colon; English and Spanish do
    // not.
    for (const TCas& cas : {TCas{{},
                                 u"100% $a.txt : verrou"_s,
                                 u"Fichier introuvable : "_s,
                                 u"Requête refusée (SELEC '%s') : near \"SELEC\": syntax error"_s,
                                 u"Ecriture impossible dans le fichier.\nVérifiez que vous disposez des droits "
                                 u"suffisants.\n\nUnable to write the file.\n"_s},
                            {u"English"_s, u"100% $a.txt: verrou"_s, u"File not found: "_s,
                             u"Query refused (SELEC '%s'): near \"SELEC\": syntax error"_s,
                             u"Unable to write the file.\nCheck that you're running this application with sufficient "
                             u"rights."_s},
                            {u"Español"_s, u"100% $a.txt: verrou"_s, u"Archivo no encontrado: "_s,
                             u"Consulta rechazada (SELEC '%s'): near \"SELEC\": syntax error"_s,
                             u"No se puede escribir en el archivo.\nCompruebe que ejecuta esta aplicación con derechos "
                             u"suficientes.\n\nUnable to write the file.\n"_s}}) {
        AppliquerLangue(cas.Langue.isEmpty() ? QString() : m_fichier, cas.Langue);
        EXPECT_EQ(MessageDe(EFichier(u"100% $a.txt"_s, u"verrou"_s)), cas.Fichier);
        EXPECT_EQ(echec([&] { TSqliteBase{absente}; }), cas.Introuvable + absente);
        EXPECT_EQ(echec([&] { std::ignore = base.Prepare(u"SELEC '%s'"_s); }), cas.Refus);
        // Only the start is compared. In French and Spanish the English wording must follow after
        // a blank line.
        EXPECT_TRUE(TexteEtAnglais(Msg::EcritureImpossible).startsWith(cas.Ecriture))
            << qPrintable(TexteEtAnglais(Msg::EcritureImpossible));
    }
}

TEST_F(Language, FollowersAreToldWhileTheirContextLives)
{
    QStringList vus;
    {
        QObject page;
        // The follower is called once at registration, which gives Dimanche, and again at the
        // change to Spanish. Destroying the page ends this, so the change to English adds nothing,
        // and the captured list is not used after that.
        SuivreLangue(&page, [&vus] { vus << NomJour(6); });
        AppliquerLangue(m_fichier, u"Español"_s);
    }
    AppliquerLangue(m_fichier, u"English"_s);
    EXPECT_THAT(vus, ElementsAre(u"Dimanche"_s, u"Domingo"_s));
}

TEST_F(Language, WorkersReadWholeTextsDuringAChange)
{
    // Reads without pause while the main thread switches languages; a text that is neither whole
    // name ends the reader with a failure. The jthread asks for the stop and joins when the test
    // ends, before TearDown changes the language again.
    const std::jthread lecteur{[](const std::stop_token& arret) {
        while (!arret.stop_requested())
            ASSERT_THAT(NomMois(1), AnyOf(u"Janvier"_s, u"January"_s));
    }};
    for (int passe = 0; passe < 10; ++passe)
        AppliquerLangue(m_fichier, passe % 2 ? u"English"_s : LangueFrancaise);
}
