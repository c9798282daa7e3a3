/*
 * Checks form controls through real clicks and keystrokes: bindings to settings, date and time
 * entry, captions, group boxes, layouts, number cells and the journal view. Controls are made by
 * the Creer functions or directly, tied to a setting with Lier where one is needed, placed in a
 * page or a binder, then found again by object name. The tests that type need the page shown
 * first, and several wait until its window is active, since leaving a field depends on focus.
 * Several tables reuse the same fields from row to row, so there the order of the rows matters.
 */
#include "components/controls/balloon.h"
#include "components/controls/cell_editors.h"
#include "components/page.h"
#include "support/language.h"
#include "support/ui/pages.h"

#include <QClipboard>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Settings are built with *this, the group they belong to, then a name and a starting value; Delai
// also has a range. The start of the period lies in the hour that Central European clocks skip on
// that day, so a conversion through local time could shift it.
struct TReglagesEssai : TGroupeReglages
{
    TReglageEntier Delai{*this, u"Délai", 130, {110, 300}};
    TReglageEntier Choix{*this, u"Choix", 7};
    TReglageBooleen Actif{*this, u"Actif", false};
    TReglageTexte Nom{*this, u"Nom", u"Radio"_s};
    TReglageDate Debut{*this, u"Début", Le("2026-03-29 02:30:00")};
    TReglageDate Fin{*this, u"Fin", Le("2026-04-01 23:59:59")};
    TReglageCouleur Couleur{*this, u"Couleur", 0x102030};
};

} // namespace

TEST(Bindings, ControlsAndSettingsFollowEachOther)
{
    // Declared before the page, so the settings are destroyed after the controls bound to them.
    TReglagesEssai reglages;
    TUtilisateur utilisateur;
    auto* delai = Lier(CreerCompteur("Delai"), reglages.Delai);
    auto* periode = Lier(new TChoixPeriode("P"), reglages.Debut, reglages.Fin);
    auto* oui = CreerRadio("Oui");
    auto* non = CreerRadio("Non");
    // Two radio buttons share one boolean: the first stands for true, the second for false. Actif
    // starts as false, hence non is checked below.
    Lier(oui, non, reglages.Actif);
    TFondPage page("Page");
    page.Disposer({delai, periode, oui, non, Lier(new TChampAdresse("Nom"), reglages.Nom),
                   Lier(new TBoutonCouleur("Couleur"), reglages.Couleur)});
    EXPECT_EQ(delai->value(), 130);
    EXPECT_EQ(periode->Debut(), Le("2026-03-29 02:30:00"));
    EXPECT_TRUE(non->isChecked());

    // 999 is above the range of Delai and ends up as its maximum, 300.
    delai->setValue(999);
    // Only the day changes; the time of the end, 23:59:59, must survive.
    periode->DateFin()->setDate({2026, 5, 2});
    Cliquer(page, "Oui");
    // The trailing space is part of the value and must not be trimmed.
    Saisir(page, "Nom", "Autre ");
    // The answer has to be ready before the click that asks for a colour. Red 1, green 2 and blue
    // 3 are stored as 0x010203.
    utilisateur.ChoisiraCouleur({1, 2, 3});
    Cliquer(page, "Couleur");
    EXPECT_EQ(reglages.Delai.Valeur(), 300);
    EXPECT_EQ(reglages.Fin.Valeur(), Le("2026-05-02 23:59:59"));
    EXPECT_TRUE(reglages.Actif.Valeur());
    EXPECT_EQ(reglages.Nom.Valeur(), "Autre ");
    EXPECT_EQ(reglages.Couleur.Valeur(), 0x010203U);

    // Now the other way: a setting changed by the program must move its control.
    reglages.Actif.Definir(false);
    reglages.Debut.Definir(Le("2025-01-02 03:04:05"));
    EXPECT_TRUE(non->isChecked());
    EXPECT_EQ(periode->Debut(), Le("2025-01-02 03:04:05"));
}

TEST(DateAndTimeFields, TakeTheDigitsTypedAfterAClickInAnySection)
{
    TReglagesEssai reglages;
    auto* heure = CreerHeure("Heure");
    heure->setTime({10, 9});
    TFondPage page("Page");
    page.Disposer({Lier(new TChoixPeriode("P"), reglages.Debut, reglages.Fin), heure});
    page.show();
    // The P_ entries read the settings, not the widgets, so those rows check the binding as well
    // as the typing.
    const std::map<QString, std::function<QString()>> valeurs{
        {u"Heure"_s, [heure] { return heure->time().toString(Qt::ISODate); }},
        {u"P_Heure1"_s, [&reglages] { return HeureDe(reglages.Debut.Valeur()).toString(Qt::ISODate); }},
        {u"P_Heure2"_s, [&reglages] { return HeureDe(reglages.Fin.Valeur()).toString(Qt::ISODate); }},
        {u"P_Date1"_s, [&reglages] { return JourDe(reglages.Debut.Valeur()).toString(Qt::ISODate); }},
    };
    // Between two digits, at the start and at the end of a section; dates are shown as dd/MM/yyyy.
    for (const auto& [nom, caractere, frappe, attendue] : {std::tuple{"Heure", 1, "07", u"07:09:00"_s},
                                                           {"Heure", 5, "15", "07:15:00"},
                                                           {"P_Heure1", 4, "05", "02:05:00"},
                                                           {"P_Heure1", 0, "06", "06:05:00"},
                                                           {"P_Heure1", 8, "42", "06:05:42"},
                                                           {"P_Heure2", 1, "071509", "07:15:09"},
                                                           {"P_Date1", 1, "15", "2026-03-15"},
                                                           {"P_Date1", 4, "01", "2026-01-15"},
                                                           {"P_Date1", 10, "2025", "2025-01-15"}}) {
        // A row starts from what the rows before it left. P_Heure1 goes from 02:30:00 to 02:05:00,
        // 06:05:00 and 06:05:42, while P_Date1 goes from 29/03/2026 to 15/03/2026, 15/01/2026 and
        // 15/01/2025. Position 4 of the time lies between the two minute digits, and "05" must
        // replace both. "071509" runs through three sections without a separator.
        CliquerEtTaper(page, nom, caractere, frappe);
        EXPECT_EQ(valeurs.at(nom)(), attendue) << nom << " " << caractere << " " << frappe;
    }
    // The date and time halves of a period are separate fields: typing an hour must not move the
    // day, nor typing a day the time.
    EXPECT_EQ(JourDe(reglages.Fin.Valeur()), QDate(2026, 4, 1));
    EXPECT_EQ(HeureDe(reglages.Debut.Valeur()), QTime(6, 5, 42));
}

// A section that holds all its digits moves on by itself. The separator typed next out of habit
// must then be swallowed, otherwise "07:15:09" would skip the minutes.
TEST(DateAndTimeFields, ASeparatorTypedAfterASectionFilledItselfDoesNotSkipTheNext)
{
    auto* minutes = CreerHeure("Minutes");
    auto* secondes = CreerHeure("Secondes", true);
    auto* date = CreerDate("Date");
    minutes->setTime({10, 20});
    secondes->setTime({10, 20, 30});
    date->setDate({2026, 12, 21});
    TFondPage page("Page");
    page.Disposer({minutes, secondes, date});
    page.show();
    // Keyboard focus needs an active window, and both the typing and clearFocus() below rely on
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    const std::map<QString, std::function<QString()>> valeurs{
        {u"Minutes"_s, [minutes] { return minutes->time().toString(Qt::ISODate); }},
        {u"Secondes"_s, [secondes] { return secondes->time().toString(Qt::ISODate); }},
        {u"Date"_s, [date] { return date->date().toString(Qt::ISODate); }},
    };
    // Each typed from a click into the first section, then the field is left. A separator after a section that was left
    // by hand ("5:" below) still moves on, and only the first of two separators is taken as the end of a full section.
    for (const auto& [nom, frappe, attendue] : {std::tuple{"Secondes", "07:15:09", u"07:15:09"_s},
                                                {"Secondes", "7:5:9", "07:05:09"},
                                                {"Secondes", "08::42", "08:05:42"},
                                                {"Secondes", "071509", "07:15:09"},
                                                {"Secondes", "7:15:9", "07:15:09"},
                                                {"Minutes", "07:15", "07:15:00"},
                                                {"Minutes", "7:5", "07:05:00"},
                                                {"Minutes", "0715", "07:15:00"},
                                                {"Minutes", "07:15:09", "07:15:00"},
                                                {"Date", "15/03/2025", "2025-03-15"},
                                                {"Date", "5/3/2024", "2024-03-05"},
                                                {"Date", "1/2/2023", "2023-02-01"},
                                                {"Date", "07122022", "2022-12-07"}}) {
        // Fields keep their value between rows, which is what makes a skipped section visible.
        // "08::42" follows 07:05:09: "08" fills the hour, the first colon is swallowed, the second
        // passes over the minutes, and 42 goes to the seconds, giving 08:05:42. In the field
        // without seconds, the ":09" of "07:15:09" must not disturb the minutes.
        CliquerEtTaper(page, nom, 0, frappe);
        // Leaving the field completes a last section typed with one digit, such as the 5 of "7:5".
        Trouver(page, nom)->clearFocus();
        EXPECT_EQ(valeurs.at(nom)(), attendue) << nom << " " << frappe;
    }
    // The Shift that a colon takes on some keyboards is a key press of its own, between the digit and the colon.
    CliquerEtTaper(page, "Secondes", 0, "08");
    // The field holds 07:15:09 from the table. "08" fills the hour; the Shift press must not make
    // the field forget that, so the colon is swallowed and "30" lands in the minutes, leaving the
    // seconds at 09.
    QTest::keyPress(secondes, Qt::Key_Shift);
    QTest::keyClick(secondes, ':', Qt::ShiftModifier);
    QTest::keyRelease(secondes, Qt::Key_Shift);
    QTest::keyClicks(secondes, "30");
    EXPECT_EQ(secondes->time().toString(Qt::ISODate), "08:30:09");
}

TEST(DateAndTimeFields, TakeAWholeValueTypedOrPastedAsPeopleWriteItAndSignalOnlyWhatIsComplete)
{
    auto* date = CreerDate("Date");
    auto* heure = CreerHeure("Heure", true);
    auto* jour = CreerDate("Jour");
    // Lets a real date, 01/07/2027, be refused for being out of range, while 01/03/2027 is
    // accepted in the same field.
    jour->setMaximumDate({2027, 6, 30});
    TFondPage page("Page");
    page.Disposer({date, heure, jour});
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QStringList signales;
    for (QDateTimeEdit* saisie :
         {static_cast<QDateTimeEdit*>(date), static_cast<QDateTimeEdit*>(heure), static_cast<QDateTimeEdit*>(jour)}) {
        // Records each value the field announces, as a time for a QTimeEdit and as a date
        // otherwise, so intermediate values cannot go unnoticed.
        QObject::connect(saisie, &QDateTimeEdit::dateTimeChanged, saisie, [saisie, &signales] {
            signales << (qobject_cast<QTimeEdit*>(saisie) ? saisie->time().toString(Qt::ISODate)
                                                          : saisie->date().toString(Qt::ISODate));
        });
    }
    // The ways an entry begins: with the whole text selected, from the Home key, from a click in
    // the first section, or by pasting.
    enum class Debut { ToutChoisi, Origine, Clic, Colle };
    // Each typed over 10/02/2027 and 09:00:00, then the field is left. A refused value leaves the old one and a word.
    for (const auto& [nom, debut, frappe, attendue] :
         {std::tuple{"Date", Debut::ToutChoisi, "31/03/2027", u"2027-03-31"_s},
          {"Date", Debut::Clic, "31/03/2027", "2027-03-31"},
          {"Date", Debut::Clic, "1/2/2028", "2028-02-01"},
          {"Date", Debut::Origine, "10/01/2028", "2028-01-10"},
          {"Date", Debut::ToutChoisi, "01/02/2028", "2028-02-01"},
          {"Date", Debut::ToutChoisi, "1/2/28", "2028-02-01"},
          {"Date", Debut::ToutChoisi, "1/2", "2027-02-01"},
          {"Date", Debut::ToutChoisi, "5.3.2027", "2027-03-05"},
          {"Date", Debut::ToutChoisi, "01032027", "2027-03-01"},
          {"Date", Debut::Colle, "01/02/2028 10:00", "2028-02-01"},
          {"Date", Debut::ToutChoisi, "31/02/2027", ""},
          {"Date", Debut::ToutChoisi, "1/1/1969", ""},
          {"Date", Debut::Colle, "demain", ""},
          {"Jour", Debut::ToutChoisi, "01/03/2027", "2027-03-01"},
          {"Jour", Debut::ToutChoisi, "01/07/2027", ""},
          {"Heure", Debut::Origine, "10:00:00", "10:00:00"},
          {"Heure", Debut::ToutChoisi, "1:2:5", "01:02:05"},
          {"Heure", Debut::ToutChoisi, "1015", "10:15:00"},
          {"Heure", Debut::Colle, "10:30", "10:30:00"},
          {"Heure", Debut::Colle, "01/02/2028 10:00", "10:00:00"},
          {"Heure", Debut::ToutChoisi, "25:00", ""}}) {
        // Resetting the fields can itself emit signals, so the list is cleared after it, not
        // before.
        for (QDateEdit* saisie : {date, jour})
            saisie->setDate({2027, 2, 10});
        heure->setTime({9, 0});
        signales.clear();
        auto* saisie = Trouver<QDateTimeEdit>(page, nom);
        auto* bulle = saisie->findChild<TBulleInfo*>();
        // A balloon left by an earlier row would otherwise pass for this row's refusal.
        if (bulle) bulle->hide();
        const QString avant = saisie->text();
        saisie->setFocus(Qt::TabFocusReason);
        switch (debut) {
        case Debut::ToutChoisi: QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier); break;
        case Debut::Origine: QTest::keyClick(saisie, Qt::Key_Home); break;
        // Typing nothing makes this a plain click; the keys are sent further down, as for the
        // other starts.
        case Debut::Clic: CliquerEtTaper(page, nom, 0, {}); break;
        // This only fills the clipboard; Ctrl+V follows below.
        case Debut::Colle: QGuiApplication::clipboard()->setText(frappe); break;
        }
        if (debut == Debut::Colle)
            QTest::keyClick(saisie, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClicks(saisie, frappe);
        // The entry is judged when focus leaves. Parts not typed are completed then: "1/2" keeps
        // the year 2027, "1/2/28" becomes 2028, and "1015" gets zero seconds. A pasted date with a
        // time gives a field just the half it can hold.
        saisie->clearFocus();
        const QString trace = u"%1 %2 %3"_s.arg(nom, QString::number(int(debut)), frappe);
        if (QString(attendue).isEmpty()) {
            // A refusal restores the old text, emits nothing and shows a balloon.
            EXPECT_EQ(saisie->text(), avant) << trace.toStdString();
            EXPECT_THAT(signales, testing::IsEmpty()) << trace.toStdString();
            bulle = saisie->findChild<TBulleInfo*>();
            EXPECT_TRUE(bulle && bulle->isVisible()) << trace.toStdString();
        } else {
            // Exactly one signal, with the finished value: a listener must not see the dates that
            // pass by while typing.
            EXPECT_THAT(signales, testing::ElementsAre(attendue)) << trace.toStdString();
        }
    }

    // The fields already exist, so they must adopt the year-first order of English for both
    // reading and display.
    const TLangueEssai anglais("English");
    date->setDate({2027, 2, 10});
    signales.clear();
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(date, "2028/3/1");
    QTest::keyClick(date, Qt::Key_Return);
    // Qt signals the value once more on Return, as it always does.
    EXPECT_THAT(signales, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(u"2028-03-01"_s)));
    // What was typed as 2028/3/1 is rewritten with two-digit month and day.
    EXPECT_EQ(date->text(), "2028/03/01");
}

TEST(DateAndTimeFields, GiveTheSameAnswerHoweverTheyAreLeftAndNameTheFormThatTheyExpect)
{
    // The ways out of a field: Tab, Shift+Tab, Return, a click on another field, or a change of
    // page in the binder.
    enum class Sortie { Tab, ShiftTab, Entree, Clic, Page };
    // Each typed over the whole text of a field that has just been clicked, for the first time since it was made.
    // An empty value is refused: the field keeps 2027-01-03 or 09:00 and a balloon says why, with the form it expects.
    for (const auto& [langue, nom, frappe, sortie, attendue, forme] :
         {std::tuple{u"English"_s, "Date", "2027/2/9", Sortie::Tab, u"2027-02-09"_s, ""},
          {u"English"_s, "Date", "2026/12/1", Sortie::Tab, "2026-12-01", ""},
          {u"English"_s, "Date", "2027/2/9", Sortie::ShiftTab, "2027-02-09", ""},
          {u"English"_s, "Date", "28/2/1", Sortie::Tab, "2028-02-01", ""},
          {u"English"_s, "Date", "2027/02/31", Sortie::Tab, "", "YYYY/MM/DD"},
          {u"English"_s, "Date", "31/03/2027", Sortie::Entree, "", "YYYY/MM/DD"},
          {u"English"_s, "Date", "3/31/2027", Sortie::Clic, "", "YYYY/MM/DD"},
          {u"English"_s, "Date", "1/2/28", Sortie::Tab, "", "YYYY/MM/DD"},
          {LangueFrancaise, "Date", "9/2/2027", Sortie::Tab, "2027-02-09", ""},
          {LangueFrancaise, "Date", "31/02/2027", Sortie::Tab, "", "JJ/MM/AAAA"},
          {LangueFrancaise, "Date", "31/02/2027", Sortie::ShiftTab, "", "JJ/MM/AAAA"},
          {LangueFrancaise, "Date", "31/02/2027", Sortie::Entree, "", "JJ/MM/AAAA"},
          {LangueFrancaise, "Date", "31/02/2027", Sortie::Clic, "", "JJ/MM/AAAA"},
          {LangueFrancaise, "Date", "31/02/2027", Sortie::Page, "", "JJ/MM/AAAA"},
          {LangueFrancaise, "Heure", "7:5", Sortie::Tab, "07:05:00", ""},
          {LangueFrancaise, "Heure", "25:00", Sortie::Tab, "", ""},
          {LangueFrancaise, "Heure", "25:00", Sortie::ShiftTab, "", ""},
          {LangueFrancaise, "Heure", "25:00", Sortie::Entree, "", ""},
          {LangueFrancaise, "Heure", "25:00", Sortie::Clic, "", ""},
          {u"Español"_s, "Date", "31/02/2027", Sortie::Tab, "", "DD/MM/AAAA"},
          {u"Español"_s, "Date", "1/2/28", Sortie::Tab, "2028-02-01", ""}}) {
        // Declared before the widgets, so the language object is destroyed after them at the end
        // of the turn. It stays empty for French.
        std::optional<TLangueEssai> traduction;
        if (langue != LangueFrancaise) traduction.emplace(langue);
        auto* date = CreerDate("Date");
        auto* heure = CreerHeure("Heure");
        date->setDate({2027, 1, 3});
        heure->setTime({9, 0});
        TClasseur classeur("Classeur");
        // A neighbour on either side gives the keys and the click somewhere to go, and the second
        // page lets the field vanish while it is being edited.
        classeur.AjouterPage("Champs", u"1"_s, EnColonne({CreerSaisie("Avant"), date, heure, CreerSaisie("Apres")}));
        classeur.AjouterPage("Autre", u"2"_s, EnColonne({CreerSaisie("Ailleurs")}));
        classeur.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&classeur));
        auto* saisie = Trouver<QDateTimeEdit>(classeur, nom);
        // Without keyboard tracking, Qt holds back the signals for values still being typed, so
        // leaving the field has to deliver the final one.
        saisie->setKeyboardTracking(false);
        const QString avant = saisie->text();
        QStringList signales;
        QObject::connect(saisie, &QDateTimeEdit::dateTimeChanged, saisie, [saisie, &signales] {
            signales << (qobject_cast<QTimeEdit*>(saisie) ? saisie->time().toString(Qt::ISODate)
                                                          : saisie->date().toString(Qt::ISODate));
        });

        // Four pixels from the left edge falls in the first section. The click goes to the inner
        // line edit, which is the widget a mouse would hit.
        QTest::mouseClick(saisie->findChild<QLineEdit*>(), Qt::LeftButton, {}, {4, saisie->height() / 2});
        QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(saisie, frappe);
        switch (sortie) {
        case Sortie::Tab: QTest::keyClick(saisie, Qt::Key_Tab); break;
        // From the day, Shift+Tab goes back one section rather than leaving the field, yet the
        // entry must be judged just the same.
        case Sortie::ShiftTab: QTest::keyClick(saisie, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Sortie::Entree: QTest::keyClick(saisie, Qt::Key_Return); break;
        case Sortie::Clic: QTest::mouseClick(Trouver(classeur, "Apres"), Qt::LeftButton); break;
        case Sortie::Page: classeur.setCurrentIndex(1); break;
        }

        const QString trace = u"%1 %2 %3 %4"_s.arg(langue, nom, frappe, QString::number(int(sortie)));
        // The field is new in this turn, so a balloon found under it can only come from this
        // entry.
        const auto* bulle = saisie->findChild<TBulleInfo*>();
        if (QString(attendue).isEmpty()) {
            EXPECT_EQ(saisie->text(), avant) << trace.toStdString();
            // Qt signals the value on Return, changed or not.
            EXPECT_THAT(signales, testing::Each(QString(nom) == u"Date" ? u"2027-01-03"_s : u"09:00:00"_s))
                << trace.toStdString();
            // ASSERT stops the test here because the lines below use the pointer.
            ASSERT_TRUE(bulle && bulle->isVisible()) << trace.toStdString();
            // The message must quote what was typed, not the restored value, and name the form in
            // the current language, such as JJ/MM/AAAA in French.
            EXPECT_THAT(bulle->findChild<QLabel*>("BulleTexte")->text().toStdString(),
                        testing::AllOf(testing::HasSubstr(frappe), testing::HasSubstr(forme)))
                << trace.toStdString();
            // Whether its field goes with the page before or after the balloon opens, the balloon stays in sight.
            if (sortie == Sortie::Entree) classeur.setCurrentIndex(1);
            if (sortie == Sortie::Page || sortie == Sortie::Entree) {
                // With its field hidden, the balloon has nothing to point at and is centred on the
                // binder. Its geometry is in screen coordinates, hence mapToGlobal().
                EXPECT_EQ(bulle->geometry().center(), classeur.mapToGlobal(classeur.rect().center()))
                    << trace.toStdString();
            }
        } else {
            // Contains() is needed next to Each(), which an empty list would satisfy. Together
            // they allow the value to be repeated but no other to appear.
            EXPECT_THAT(signales, testing::Contains(attendue)) << trace.toStdString();
            EXPECT_THAT(signales, testing::Each(attendue)) << trace.toStdString();
            EXPECT_FALSE(bulle && bulle->isVisible()) << trace.toStdString();
            // Tab from an accepted entry has to leave the field altogether, not step to its next
            // section.
            if (sortie == Sortie::Tab) {
                EXPECT_FALSE(saisie->hasFocus()) << trace.toStdString();
            } else if (sortie == Sortie::ShiftTab) {
                // Back to the month, whose digits the next keys replace.
                EXPECT_EQ(saisie->findChild<QLineEdit*>()->selectedText(), "02") << trace.toStdString();
            }
        }
    }
}

// Neither two rows nor two buttons can show 7. The controls settle on something they can show, but
// must not write it back: the setting stays at 7 through binding and refilling.
TEST(Bindings, AControlThatCannotShowAValueLeavesItAlone)
{
    TReglagesEssai reglages;
    auto* liste = Lier(CreerListe("Liste", {u"a"_s, u"b"_s}), reglages.Choix);
    const QList<QAbstractButton*> radios{CreerRadio("A"), CreerRadio("B")};
    Lier(radios, reglages.Choix);
    TFondPage page("Page");
    page.Disposer({liste, radios[0], radios[1]});
    // Changing the rows makes a combo box move its current index by itself; that must not be
    // mistaken for a choice of the user.
    RemplirListe(liste, {"x", "y", "z"});
    EXPECT_EQ(liste->currentIndex(), 1);
    EXPECT_TRUE(radios[0]->isChecked());
    EXPECT_EQ(reglages.Choix.Valeur(), 7);

    // A real click does write: the setting takes the button's position in the list, 1 for B.
    Cliquer(page, "B");
    EXPECT_EQ(reglages.Choix.Valeur(), 1);
}

TEST(Captions, FollowTheLanguageAndKeepTheUsersChoices)
{
    TClasseur classeur("Classeur");
    auto* liste = CreerListe("Liste", {Msg::Ajouter, Msg::Supprimer});
    auto* date = CreerDate("Date");
    classeur.AjouterPage("Premiere", u"RDS"_s, EnColonne({}));
    classeur.AjouterPage("Page", Msg::Supprimer, EnColonne({liste, date, CreerBouton("Bouton", Msg::Vider)}));
    // Puts the second page first, so a caption must be found by its page and not by the position
    // at which it was added.
    classeur.tabBar()->moveTab(1, 0);
    // The second row is chosen so that a return to row 0 when the captions are replaced would be
    // noticed.
    liste->setCurrentIndex(1);
    date->setDate({2026, 12, 21});
    EXPECT_EQ(date->text(), "21/12/2026");
    const QString francais = TexteDe(classeur, "Bouton");

    // The widgets are already built, so the new language has to reach them without their being
    // created again. The date keeps its value and changes just its form.
    const TLangueEssai anglais("English");
    EXPECT_NE(TexteDe(classeur, "Bouton"), francais);
    EXPECT_EQ(classeur.tabText(0), Texte(Msg::Supprimer));
    EXPECT_EQ(liste->currentText(), Texte(Msg::Supprimer));
    EXPECT_EQ(date->text(), "2026/12/21");
}

// Qt enables children again along with their group box, whereas here the content must come back as
// the check box and the mode say. With SuitLaCase it follows the box; with ToujoursActif it stays
// usable even when the box is unticked.
TEST(CheckGroupBox, EnablingItAgainGivesTheContentTheStateOfItsCheckBox)
{
    using enum TCheckGroupBox::TContenu;
    for (const auto& [contenu, coche, attendu] : {std::tuple{SuitLaCase, true, true},
                                                  {SuitLaCase, false, false},
                                                  {ToujoursActif, true, true},
                                                  {ToujoursActif, false, true}}) {
        auto* saisie = CreerSaisie("Saisie");
        auto* interdite = CreerSaisie("Interdite");
        // Disabled on its own account before it joins the group, this field must stay so through
        // every change of the group.
        interdite->setEnabled(false);
        TCheckGroupBox groupe("Groupe", u"Titre"_s, {saisie, interdite}, contenu);
        // setChecked() signals nothing when the state is unchanged; going through the opposite
        // state guarantees a real change to the one under test.
        groupe.setChecked(!coche);
        groupe.setChecked(coche);
        groupe.show();
        EXPECT_EQ(saisie->isEnabled(), attendu);
        // Disabling the whole group overrides both modes.
        groupe.setEnabled(false);
        EXPECT_FALSE(saisie->isEnabled());
        groupe.setEnabled(true);
        EXPECT_EQ(saisie->isEnabled(), attendu);
        EXPECT_FALSE(interdite->isEnabled());
    }
}

TEST(Layouts, ACaptionIsGreyedAndHiddenWithItsField)
{
    auto* saisie = CreerSaisie("Saisie");
    TFondPage page("Page");
    page.Disposer({EnFormulaire({{u"<b>Nom"_s, EnLigne({saisie})}})});
    // isVisible() is false for any child of a hidden page, so the page has to be shown for the
    // checks below to mean something.
    page.show();
    const auto* legende = page.findChild<QLabel*>();
    // As plain text, "<b>Nom" is shown as written instead of being read as markup.
    EXPECT_EQ(legende->textFormat(), Qt::PlainText);
    // The field sits inside a row of its own, yet the caption beside that row must follow the
    // field's state.
    saisie->setEnabled(false);
    EXPECT_FALSE(legende->isEnabled());
    saisie->hide();
    EXPECT_FALSE(legende->isVisible());
    saisie->show();
    EXPECT_TRUE(legende->isVisible());
}

// As the page gets lower, the lists shrink first and the scroll bar appears only when that no
// longer suffices: not at 340, but at 100. The group keeps the height its wrapped note needs at
// the current width, neither squeezed nor stretched.
TEST(Layouts, ListsGiveAndTakeTheRoomBeforeAPageScrolls)
{
    auto* groupe = CreerGroupe("Groupe", u"Titre"_s, {CreerNote("Note", u"Une explication."_s)});
    TFondPage page("Page");
    page.Disposer({groupe, new QListWidget, new QListWidget});
    const QScrollBar* ascenseur = page.findChild<QScrollArea*>()->verticalScrollBar();
    for (const auto& [hauteur, defile] : {std::pair{900, false}, {340, false}, {100, true}}) {
        page.resize(600, hauteur);
        page.show();
        // Lets the pending resize and layout events run before anything is measured.
        QCoreApplication::processEvents();
        // A maximum above zero means there is something to scroll.
        EXPECT_EQ(ascenseur->maximum() > 0, defile) << hauteur;
        EXPECT_EQ(groupe->height(), groupe->heightForWidth(groupe->width())) << hauteur;
    }
}

// From "-1a2,5.3" the sign and the letter are dropped. With decimals, the comma becomes the
// locale's decimal point and the later full stop is refused, giving 12, the point, then 53;
// without them both separators go, leaving 1253.
TEST(CellEditors, NumbersTakeDigitsAndOneSeparator)
{
    for (const auto& [decimales, attendu] :
         {std::pair{true, u"12"_s + QLocale().decimalPoint() + u"53"_s}, {false, u"1253"_s}}) {
        TEditNombre nombre(decimales);
        QTest::keyClicks(&nombre, "-1a2,5.3");
        EXPECT_EQ(nombre.text(), attendu);
    }
}

TEST(JournalView, ShowsWhatTheJournalHolds)
{
    TJournal journal;
    // Added before the view exists, so the view must show what is already there as well as what
    // comes later. The entry also contains a line break of its own.
    journal.AjouterLigne("une réponse\r\nsur deux lignes");
    const TVueJournal vue("Memo", "Vider", journal);
    // The loop adds Capacite + 1 entries to the one already there, taking the journal past its
    // capacity, so the view has to match it beyond that point too. Every hundredth entry is empty,
    // and must still show as a line.
    for (int i = 0; i <= TJournal::Capacite; ++i)
        journal.AjouterLigne(i % 100 ? QString::number(i) : QString());
    EXPECT_EQ(TexteDe(vue, "Memo"), journal.Lignes().join(u'\n'));

    // Once emptied, the view has nothing left to clear, so its button is disabled.
    Cliquer(vue, "Vider");
    EXPECT_EQ(TexteDe(vue, "Memo"), "");
    EXPECT_FALSE(Trouver(vue, "Vider")->isEnabled());
}
