/*
 * Generates the SACEM, SCPP and SPPF declarations from a simulated history, then unpacks each
 * archive and compares its one entry with the expected text. SACEM and SCPP use lines of fixed
 * width, so a field of the wrong size shifts those after it; SPPF is a CSV. Each format has its
 * own rules for leaving out plays, cleaning text and writing lengths: 205 s is 000325 for SACEM,
 * 000205 for SCPP and 205 for SPPF. Other tests cover blocked, stopped and failed reports, which
 * must leave no file behind, and the nights when the clock changes.
 */
#include "fixture.h"
#include "library/reports/declarations/normalisation.h"
#include "support/servers/server.h"

using namespace Qt::StringLiterals;
using namespace testing;
using enum TTypeRapportGlobal;
using enum TBilanRapport::TIssue;

namespace {

/// A text field of that width.
QByteArray T(int largeur, const QByteArray& texte = {})
{
    // leftJustified() pads with spaces but does not cut, so a text that is too long makes the
    // whole expected line longer.
    return texte.leftJustified(largeur);
}

class Declarations : public TEssaiRapports
{
protected:
    /// The lines of the archive's one entry.
    QByteArrayList Declaration(const char* entree)
    {
        // The name check also proves there is a single entry, since -Z1 prints one name per line.
        // CR LF becomes a form feed because split() takes one character; a lone CR or LF stays
        // inside its line and shows up in the comparison.
        SortieDe(u"unzip"_s, {u"-tq"_s, Demande.Fichier});
        EXPECT_EQ(SortieDe(u"unzip"_s, {u"-Z1"_s, Demande.Fichier}).trimmed(), entree);
        return SortieDe(u"unzip"_s, {u"-p"_s, Demande.Fichier}).replace("\r\n", "\f").split('\f');
    }

    qint64 TitreComplet()
    {
        // Fills the fields the declarations read, with values that show the cleaning at work:
        // accents, an ampersand, quotes, Roman numerals, a slash, and a bar code shorter than its
        // field.
        return Titre(u"Mylène"_s, u"Acte II & fin"_s,
                     {{"nom", "Gautier"},
                      {"prenom", "Mylène"},
                      {"auteur", "Hugo Victor"},
                      {"compositeur", "Léo XIV"},
                      {"marque", "Disques \"Été\""},
                      {"isrc", "FRZ031400001"},
                      {"reference_commerciale", "ref-12/b"},
                      {"code_barre", "602537"},
                      {"rondelle", 2},
                      {"piste", 11},
                      {"support", "D"},
                      {"interpretes_presents", 1}});
    }
};

TEST(Normalisation, KeepsCapitalsDigitsApostrophesAndHyphens)
{
    const struct
    {
        QString Texte, Simple, AvecRomains;
    } cas[] = {
        {"Éléonore & Cie - l'été", "ELEONORE CIE - L'ETE", "ELEONORE CIE - L'ETE"},
        {" a  b ", " A B ", "A B"},
        {"Œuvre 5€ ñ 日本", " UVRE 5E N ", " UVRE 5E N "},
        {"Louis xiv I mix XIV.", "LOUIS XIV I MIX XIV ", "LOUIS 14 I 1009 XIV "},
        {"MCMXCIX IIII IM Çà", "MCMXCIX IIII IM CA", "1999 4 999 CA"},
    };
    for (const auto& [texte, simple, avecRomains] : cas) {
        EXPECT_EQ(NormaliserTexte(texte), simple);
        EXPECT_EQ(NormaliserTexte(texte, true), avecRomains);
    }
    // Text made only of dropped characters counts as empty; "é" does not, because it becomes E.
    EXPECT_TRUE(EstVideNormalise(u" ?! "_s));
    EXPECT_FALSE(EstVideNormalise(u"é"_s));
}

TEST_F(Declarations, SacemHasAHeaderARecordPerPlayAndATrailer)
{
    // Only two of these six plays are declared. The jingle by "*", the play of 2 s, the item of
    // genre EMI and the last one, which has no length yet, are left out, but they still move the
    // clock: 205 + 10 + 2 + 500 = 717 s puts "La nuit" at 10:11:57.
    Diffuser(TitreComplet(), 205);
    Diffuser(Titre(u"*"_s, u"Jingle"_s), 10);
    Diffuser(Titre(u"Bref"_s, u"Two seconds"_s), 2);
    Diffuser(Titre(u"Paul"_s, u"Short item"_s, {{"genre", "EMI"}}), 500);
    Diffuser(Titre(u"Paul"_s, u"La nuit"_s, {{"genre", "EMS"}, {"compositeur", "???"}}), 90000);
    Diffuser(Titre(u"Bref"_s, u"On air"_s), 0);

    ASSERT_EQ(Generer(rgSACEM, u"ab"_s).Issue, Ecrit);

    // Builds a record of 400 characters in which only the arguments vary. prefixe holds the
    // station code padded to three, the record number, the date and the time.
    const auto detail = [](QByteArray prefixe, QByteArray titre, QByteArray genreDuree, QByteArray support,
                           QByteArray interprete, QByteArray reference, QByteArray isrc, QByteArray presents) {
        return prefixe + T(2) + "10" + T(3) + "OT " + T(60, titre) + T(3) + T(60) + T(3) + "00000" + T(10) +
               genreDuree + T(14) + "N" + support + "U" + "U" + "MUS" + T(3) + T(10) + "000000" + "00" + "0001" +
               "00000000" + "0000000000" + T(14) + T(16) + T(30, interprete) + T(15) + T(18, reference) + T(12, isrc) +
               T(5) + T(1) + "000000" + "N" + "U" + T(1) + presents + T(18) + T(14);
    };
    const QByteArrayList lignes = Declaration("rapport.txt");
    EXPECT_THAT(lignes, Each(SizeIs(400)));
    EXPECT_THAT(lignes,
                ElementsAre("AB 000000201402012014022800   DIP4S" + T(50, "RADIO ETE") + T(315),
                            detail("AB 00000120140203100000", "ACTE 2 ET FIN", "CHT000325", "D", "LEO 14", "REF-12 B",
                                   "FRZ031400001", "O"),
                            detail("AB 00000220140203101157", "LA NUIT", "EMS010000", "F", "PAUL", "", "", "N"),
                            "AB " + QByteArray(22, '9') + "99   000002000000000002000000000000000000000000" + T(328)));
    EXPECT_THAT(
        Remarques,
        ElementsAre(u"Le champ \"Nom\" du titre \"La nuit\" n'est pas renseigné."_s,
                    u"Assurez-vous d'avoir indiqué le titre de vos émissions et interviews dans le champ adéquat."_s,
                    u"Veillez à bien avoir renseigné les champs \"Auteur\" et \"Compositeur\" sous la forme "
                    "\"Nom Prénom\"."_s));
}

TEST_F(Declarations, ScppCountsEachTitleAndDurationInTheOrderOfItsFirstPlay)
{
    const qint64 sansNom = Titre(u"Les MC"_s, u"Zut"_s, {{"marque", "Auto"}, {"genre", {}}, {"piste", 123}});
    const qint64 complet = TitreComplet();
    // Plays are grouped by title and length together. 205, 190 and 205 s give one line counting 2
    // and another counting 1, while the 60 s title is counted 3 times. Lines follow the first play
    // of each pair, so 190 comes last.
    for (const int duree : {205, 190, 205}) {
        Diffuser(complet, duree);
        Diffuser(sansNom, 60);
    }
    Diffuser(Titre(u"Paul"_s, u"Item"_s, {{"genre", "EMI"}, {"marque", "Auto"}}), 900);
    // The artist "!!!" is empty once cleaned, and this play gets no line, nor does the EMI item
    // before it.
    Diffuser(Titre(u"!!!"_s, u"Nameless"_s, {{"marque", "Auto"}}), 100);
    Diffuser(-1, 0);
    // Longer than the field: the 250 letters are cut to 200.
    Demande.Commentaire = QString{250, u'é'};

    ASSERT_EQ(Generer(rgSCPP, u"x42"_s).Issue, Ecrit);

    // The bar code is filled with zeros to 13 digits, and 0211 joins disc 2 and track 11. A title
    // without a disc has 0123 for track 123.
    const auto acte = [](QByteArray duree, QByteArray nombre) {
        return T(60, "ACTE 2 FIN") + "FRZ031400001" + duree + T(40, "GAUTIER") + T(40, "MYLENE") +
               T(40, "HUGO VICTOR") + T(40, "LEO 14") + T(30, "DISQUES ETE ") + T(20, "REF-12 B") + "0000000602537" +
               nombre + "0211I" + T(36);
    };
    const QByteArrayList lignes = Declaration("rapport.txt");
    EXPECT_THAT(lignes, Each(SizeIs(350)));
    EXPECT_THAT(lignes,
                ElementsAre(T(50, "RADIO ETE") + "X42   010220142802201405032014D" + QByteArray(200, 'E') + T(69),
                            acte("000205", "00000002"),
                            T(60, "ZUT") + T(12) + "000060" + T(40, "LES 1100") + T(120) + T(30, "AUTO") + T(20) +
                                "0000000000000" + "00000003" + "0123I" + T(36),
                            acte("000190", "00000001")));
    EXPECT_THAT(Remarques, ElementsAre(u"Le champ \"Nom\" du titre \"Zut\" n'est pas renseigné."_s,
                                       u"Veillez à renseigner au maximum les champs \"Code ISRC\", \"Référence "
                                       "catalogue\" et \"Code barre\"."_s));
    EXPECT_THAT(Progression, ElementsAre(0, 125, 250, 375, 500));
}

TEST_F(Declarations, SppfListsThePlaysOfWholeDaysInTheSystemCodePage)
{
    const qint64 emission = Titre(u"Paul"_s, u"=Item"_s, {{"genre", "EMI"}, {"marque", "=x"}});
    const qint64 complet = TitreComplet();
    // A play belongs to the day on which it starts. The item at 23:59:00 on 31 January falls
    // outside the period, and the song 60 s later, at midnight, falls inside. At the other end,
    // the item at 23:59:59 on 28 February is in and the song after it, on 1 March, is out.
    Horloge = Le("2014-01-31 23:59:00");
    Diffuser(emission, 60);
    Diffuser(complet, 205);
    Diffuser(-1, 0);
    Horloge = Le("2014-02-28 23:59:59");
    Diffuser(emission, 3);
    Diffuser(complet, 205);
    Diffuser(-1, 0);
    // The file is named after the station: the slash is removed, and what follows the last dot
    // gives way to the extension.
    Demande.NomRadio = u"../Radio 1.2"_s;

    ASSERT_EQ(Generer(rgSPPF).Issue, Ecrit);

    EXPECT_THAT(
        Declaration("..Radio 1.csv"),
        ElementsAre(
            uR"("Date";"Heure";"Durée";"Nombre de diffusions";"Titre";"Artiste";"Marque Producteur";)"
            R"("Référence catalogue";"Auteur";"Compositeur";"Code barre";"Code ISRC";"Période concernée")"_s.toLatin1(),
            uR"("01/02/2014";"00:00:00";"205";"1";"ACTE II FIN";"GAUTIER MYLENE";"DISQUES ""ÉTé""";)"
            R"("REF-12/B";"HUGO VICTOR";"LéO XIV";"602537";"FRZ031400001";"M")"_s.toLatin1(),
            R"("28/02/2014";"23:59:59";"3";"1";" ITEM";"PAUL";"=X";"";"";"";"";"";"M")"));
    EXPECT_THAT(Remarques, ElementsAre(u"Le champ \"Code ISRC\" du titre \"=Item\" n'est pas renseigné."_s));
    EXPECT_THAT(Progression, ElementsAre(0, 250, 500));

    Demande.NomRadio.clear();
    Demande.PremierJour = {2014, 1, 1};
    // The last column depends on the span of the period: M for the single month above, then T up
    // to March, S up to June and A up to December, each counted from 1 January.
    for (const auto& [mois, code] : {std::pair{3, "\"T\""}, {6, "\"S\""}, {12, "\"A\""}}) {
        Demande.DernierJour = {2014, mois, 30};
        Generer(rgSPPF);
        EXPECT_THAT(Declaration("rapport.csv").last().toStdString(), EndsWith(code));
    }
}

TEST_F(Declarations, ProgrammeItemsAloneGiveNoScppOrSppfFile)
{
    Diffuser(Titre(u"Paul"_s, u"Item"_s, {{"genre", "EMI"}, {"marque", "Auto"}}), 900);
    Diffuser(-1, 0);

    // With nothing to declare no archive is created. The same history still gives a SACEM file.
    for (const TTypeRapportGlobal type : {rgSCPP, rgSPPF}) {
        EXPECT_EQ(Generer(type, u"x42"_s).Issue, RienADeclarer);
        EXPECT_FALSE(QFileInfo::exists(Demande.Fichier));
    }
    EXPECT_EQ(Generer(rgSACEM, u"ab"_s).Issue, Ecrit);
}

TEST_F(Declarations, PlaysStayInDateOrderWhenTheClockWentBack)
{
    const auto titre = [this](const char* nom) { return Titre(u"A"_s, nom, {{"marque", "M"}}); };
    Diffuser(titre("Second"), 60);
    // A negative length moves the clock back: "Across" starts at 10:01:00 and the next play at
    // 09:02:00. It is left out, while "First", written later but dated earlier, comes ahead of
    // "Second".
    Diffuser(titre("Across"), -3540);
    Diffuser(titre("First"), 70);
    Diffuser(-1, 0);

    Generer(rgSCPP, u"AB"_s);
    const QByteArrayList lignes = Declaration("rapport.txt");
    ASSERT_THAT(lignes, SizeIs(3));
    EXPECT_EQ(lignes[1].first(78), T(72, "FIRST") + "000070");
    EXPECT_EQ(lignes[2].first(78), T(72, "SECOND") + "000060");
}

TEST_F(Declarations, APeriodFindsItsPlaysWhateverShareOfTheHistoryItHolds)
{
    // A jingle between two plays keeps them apart.
    const qint64 jingle = Titre(u"*"_s, u"Jingle"_s, {{"marque", "M"}});
    const auto diffuser = [&](const char* jour, const char* nom, int fois) {
        Horloge = Le(jour);
        const qint64 titre = Titre(u"A"_s, nom, {{"marque", "M"}});
        for (int i = 0; i < fois; ++i) {
            Diffuser(titre, 100);
            Diffuser(jingle, 10);
        }
    };
    // February holds 4 of the 244 rows, and two of those are written after March. Finding them
    // takes a search by date, since a range of ids would miss them or take in the rows between.
    diffuser("2014-01-10 10:00:00", "January", 100);
    diffuser("2014-02-10 10:00:00", "February", 1);
    diffuser("2014-03-10 10:00:00", "March", 20);
    // The clock went back.
    diffuser("2014-02-20 10:00:00", "Late", 1);

    const struct
    {
        QDate Debut, Fin;
        QByteArrayList Titres;
    } cas[] = {
        {{2014, 2, 1}, {2014, 2, 28}, {"FEBRUARY 1", "LATE 1"}},
        {{2014, 3, 1}, {2014, 3, 31}, {"MARCH 20"}},
        {{2014, 1, 1}, {2014, 3, 31}, {"JANUARY 100", "FEBRUARY 1", "LATE 1", "MARCH 20"}},
    };
    for (const auto& [debut, fin, titres] : cas) {
        Demande.PremierJour = debut;
        Demande.DernierJour = fin;
        ASSERT_EQ(Generer(rgSCPP, u"AB"_s).Issue, Ecrit);
        QByteArrayList trouves;
        // In an SCPP line the title fills the first 60 characters and the number of plays the 8
        // characters from position 301. Skipping the first line drops the header.
        for (const QByteArray& ligne : Declaration("rapport.txt").sliced(1))
            trouves << ligne.first(60).trimmed() + ' ' + QByteArray::number(ligne.mid(301, 8).toInt());
        EXPECT_EQ(trouves, titres) << debut.toString().toStdString();
    }
}

TEST_F(Declarations, MissingDataBlocksTheFileAndRemovesTheOldOne)
{
    // Each type has its own required field: SACEM wants the genre, SCPP and SPPF the label. "No
    // label" blocks the last two even though its artist is "*". "Endless" starts 200 s after
    // 10:00:00 and lasts a full day, which blocks all three.
    Diffuser(Titre(u"A"_s, u"No genre"_s, {{"genre", {}}, {"marque", "M"}}), 100);
    Diffuser(Titre(u"*"_s, u"No label"_s, {{"genre", ""}}), 100);
    Diffuser(Titre(u"A"_s, u"Endless"_s, {{"marque", "M"}}), 86400);
    Diffuser(-1, 0);
    const QString tropLong =
        u"Le titre \"Endless\" a été diffusé lundi 03/02/2014 - 10:03:20 durant 24:00:00 : cette "
        "durée semble anormalement élevée. Indiquez un Genre mieux adapté ou supprimez l'entrée de "
        "votre historique."_s;

    for (const TTypeRapportGlobal type : {rgSACEM, rgSCPP, rgSPPF}) {
        // A report from an earlier run stands at the same path. It must go when the new one is
        // blocked, or it could be taken for the current declaration.
        Deposer(Demande.Fichier, "last month's");
        const TBilanRapport bilan = Generer(type, u"AB"_s);
        EXPECT_EQ(bilan.Issue, DonneesManquantes);
        EXPECT_THAT(bilan.Erreurs,
                    ElementsAre(type == rgSACEM
                                    ? u"Le champ \"Genre\" du titre \"No genre\" doit être renseigné."_s
                                    : u"Le champ \"Marque Producteur\" du titre \"No label\" doit être renseigné."_s,
                                tropLong));
        EXPECT_FALSE(QFile::exists(Demande.Fichier));
    }
}

TEST_F(Declarations, ATitleIsWarnedAboutOnceButAnOverlongSongEveryTime)
{
    const QString nom{61, u'a'};
    const qint64 titre = Titre(u"A"_s, nom);
    // The 1110 rows are inserted as one batch, which is closed before the report is asked for.
    TLot lot{Base};
    // 1800 s is accepted and 1801 s draws a remark. That length is played twice here and once more
    // after the short titles, hence the three remarks below.
    for (const int duree : {100, 1801, 1800, 1801}) {
        Diffuser(titre, duree);
        Diffuser(-1, 1);
    }
    for (int i = 0; i < 1100; ++i)
        Diffuser(Titre(u"A"_s, QString::number(i)), 10);
    Diffuser(titre, 1801);
    Diffuser(-1, 0);
    lot.Valider();

    // The history holds 1101 titles, yet the count ends at 1001. The long play that comes after
    // them is still reported.
    EXPECT_EQ(Generer(rgSACEM, u"AB"_s).NbAvertissements, 1001);
    EXPECT_THAT(
        Remarques.filter(u"Le champ \""_s).filter(nom),
        ElementsAre(u"Le champ \"Titre\" du titre \"%1\" dépasse la longueur autorisée (60 caractères) et a été "
                    "tronqué."_s.arg(nom)));
    EXPECT_THAT(Remarques.filter(u"durant 00:30:01"_s), SizeIs(3));
    // The title field starts at position 33, after 9 characters of code and number, 14 of date and
    // time and 10 of fixed codes. It holds 60 of the 61 letters, followed by the blank field of 3.
    EXPECT_EQ(Declaration("rapport.txt").at(1).mid(33, 63), QByteArray(60, 'A') + T(3));
    // Progress runs from 0 to 500, so 501 entries allow one for each position, however many rows
    // are read.
    EXPECT_THAT(Progression, SizeIs(501));
}

TEST_F(Declarations, AStopOrAFailureLeavesNoFile)
{
    Diffuser(TitreComplet(), 100);
    Diffuser(Titre(u"A"_s, u"B"_s, {{"marque", "M"}}), 100);
    Diffuser(-1, 0);

    for (const TTypeRapportGlobal type : {rgSACEM, rgSCPP, rgSPPF, rgNone}) {
        // 250 is halfway and 500 is the last position, so a stop must count even when the reading
        // is done.
        for (const int arretA : {250, 500}) {
            std::stop_source arret;
            int conseils = 0;
            // Built by hand because the stop has to come from inside the report: the progress
            // callback requests it on reaching the chosen position.
            TSuiviRapport suivi{TContexteFil{arret.get_token()},
                                [&](TGenreSignalement genre, auto) { conseils += genre == TGenreSignalement::Conseil; },
                                [&](int position) { position == arretA&& arret.request_stop(); }};
            Demande.TypeRapport = type;
            Demande.CodeRadio = u"01234"_s;
            EXPECT_EQ(GenererRapportGlobal(Base, Demande, suivi).Issue, Interrompu);
            // The pattern also catches a partial file whose name begins like the report's.
            EXPECT_THAT(QDir{Dossier.path()}.entryList({u"rapport*"_s}), IsEmpty());
            // The hints that close a declaration are given all the same.
            EXPECT_EQ(conseils, type == rgSACEM || type == rgSCPP) << int(type) << " " << arretA;
        }
    }

    // The folder does not exist, so the file cannot be created.
    Demande.Fichier = Dossier.filePath(u"gone/rapport.zip"_s);
    EXPECT_EQ(Generer(rgSACEM, u"AB"_s).Issue, EchecEcriture);
    EXPECT_EQ(Generer(rgNone, u"01234"_s).Issue, EchecEcriture);
}

TEST_F(Declarations, AFailedWriteClosesItsLogWithoutABlankLine)
{
    Diffuser(Titre(u"Zoé"_s, u"L'été"_s, {{"marque", "M"}}), 100);
    Diffuser(-1, 0);
    Demande.TypeRapport = rgSACEM;
    Demande.CodeRadio = u"AB"_s;
    Demande.Fichier = Dossier.filePath(u"gone/rapport.zip"_s);

    // Runs the report through its thread object, whose signal delivers the lines of the log,
    // instead of calling the generator directly.
    TThreadRapportGlobal fil{Base};
    QStringList journal;
    QObject::connect(&fil, &TThreadRapportGlobal::LignesAjoutees,
                     [&](const QStringList& lignes) { journal += lignes; });
    fil.Lancer(Demande);
    ASSERT_TRUE(Attendre([&] { return !fil.EnCours(); }));
    const auto commencePar = [](const char* debut) {
        return Truly([debut](const QString& ligne) { return ligne.startsWith(QLatin1StringView(debut)); });
    };
    // ElementsAre() also fixes the number of lines, so an empty line before the closing one would
    // fail the test.
    EXPECT_THAT(journal,
                ElementsAre(commencePar("(Avertissement) - "), commencePar("(Conseil) - "), u"Compilation annulée."_s));
}

} // namespace

TEST_F(Declarations, EachPlayLastsItsRealTimeOnTheNightsTheClockChanges)
{
    // Five plays three minutes apart across each change, then nothing on air.
    const struct
    {
        const char* Jour;
        std::array<const char*, 6> Lectures;
    } nuits[] = {
        {"2027-03-28", {"01:51:00", "01:54:00", "01:57:00", "03:00:00", "03:03:00", "03:06:00"}},
        {"2027-10-31", {"02:51:00", "02:54:00", "02:57:00", "02:00:00", "02:03:00", "02:06:00"}},
    };
    const TFuseauEssai paris{"Europe/Paris"};
    for (const auto& [jour, lectures] : nuits) {
        SCOPED_TRACE(jour);
        Base.Execute(u"DELETE FROM diffusion_historique"_s);
        const QDate date = QDate::fromString(QString::fromLatin1(jour), Qt::ISODate);
        Demande.PremierJour = Demande.DernierJour = date;
        QByteArrayList sppf;
        for (size_t i = 0; i < lectures.size(); ++i) {
            Horloge = Le(QByteArray(jour).append(' ').append(lectures[i]).constData());
            const bool fin = i + 1 == lectures.size();
            // The length of 0 leaves the clock alone, since each entry sets it. The sixth reading
            // is a separator that only gives the fifth play its end.
            Diffuser(fin ? -1 : Titre(u"A"_s, u"T%1"_s.arg(i), {{"marque", "M"}}), 0);
            if (!fin)
                sppf << date.toString(u"\"dd/MM/yyyy\";\""_s).toLatin1() + lectures[i] + "\";\"180\";\"1\";\"T" +
                            QByteArray::number(i) + "\";\"A\";\"M\";\"\";\"\";\"\";\"\";\"\";\"M\"";
        }

        ASSERT_EQ(Generer(rgSACEM, u"ab"_s).Issue, Ecrit);
        const QByteArrayList sacem = Declaration("rapport.txt");
        // Five records between a header and a trailer. The length comes right after the genre and
        // is written as hours, minutes and seconds, so three minutes read 000300.
        ASSERT_THAT(sacem, SizeIs(7));
        for (const QByteArray& ligne : sacem.sliced(1, 5))
            EXPECT_EQ(ligne.sliced(ligne.indexOf("CHT") + 3, 6), "000300") << ligne.constData();

        ASSERT_EQ(Generer(rgSCPP, u"ab"_s).Issue, Ecrit);
        const QByteArrayList scpp = Declaration("rapport.txt");
        // The five titles differ, so none are grouped: one header and five lines. The length, at
        // position 72, is in seconds.
        ASSERT_THAT(scpp, SizeIs(6));
        for (const QByteArray& ligne : scpp.sliced(1))
            EXPECT_EQ(ligne.sliced(72, 6), "000180") << ligne.constData();

        ASSERT_EQ(Generer(rgSPPF).Issue, Ecrit);
        // The rows must keep the order of airing, although in autumn the times in them go back
        // from 02:57 to 02:00.
        EXPECT_EQ(Declaration("Radio Été.csv").sliced(1), sppf);
    }
}
