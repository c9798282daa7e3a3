#include "components/forms/controls.h"

#include "components/controls/balloon.h"
#include "components/desktop/qt_language.h"
#include "components/look/look.h"
#include "core/time/typed_values.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCharFormat>

#include <algorithm>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

/// Longer than any date or time that a person types or pastes.
constexpr int LongueurSaisie = 40;

void TraduireDate(QDateEdit* date)
{
    const QString motif = Texte(Msg::FormatDateCourt).toLower().replace(u'm', u'M');
    const bool complet = motif.contains(u'd') && motif.contains(u'M') && motif.contains(u"yy");
    date->setDisplayFormat(complet ? motif : u"dd/MM/yyyy"_s);
    date->setLocale(LocaleDeLaLangue());
}

bool EstChiffre(QChar signe)
{
    return signe >= u'0' && signe <= u'9';
}

/// The runs of digits of a field's text, as [start, end) positions.
QList<std::pair<int, int>> Groupes(const QString& texte)
{
    QList<std::pair<int, int>> groupes;
    for (int i = 0; i < texte.size(); ++i) {
        if (!EstChiffre(texte[i])) continue;
        const int debut = i;
        while (i < texte.size() && EstChiffre(texte[i]))
            ++i;
        groupes.append({debut, i});
    }
    return groupes;
}

/// The widths of a pattern's sections: "dd/MM/yyyy" gives 2, 2, 4.
QList<int> Largeurs(const QString& motif)
{
    QList<int> largeurs;
    for (int i = 0; i < motif.size();) {
        int fin = i;
        while (fin < motif.size() && motif[fin] == motif[i])
            ++fin;
        if (motif[i].isLetter()) largeurs << fin - i;
        i = fin;
    }
    return largeurs;
}

/// The field takes the keys that edit its text itself, and leaves Qt the rest: Qt reads a date section by section,
/// and would take a day half typed, a day that its month lacks or the start of a pasted date for a value.
///
/// A value typed whole, over the whole text or from the start of the field, or pasted, is read as people write it:
/// short forms, two-digit years, other separators. Typed into the sections that the field shows, digits replace the
/// section that a click chose; once a section is full the next is chosen, and a separator typed then is taken as the
/// end of the full section, and moves nothing; a separator typed in a section that is not full moves on to the next.
///
/// The field takes the text as soon as it shows a whole value (with keyboard tracking), and otherwise when it is left,
/// so that the pages, which keep their periods in order on its signal, never see a digit on its way. A text that is
/// no value that the field can take is refused with a word that gives the form it expects, and the field keeps its
/// value: Tab, Shift+Tab, Return, a click elsewhere and a change of page all give the same answer.
template <class TSaisie>
class TSaisieParSections : public TSaisie
{
    static constexpr bool EstDate = std::is_same_v<TSaisie, QDateEdit>;

public:
    TSaisieParSections()
    {
        QLineEdit* ligne = this->lineEdit();
        ligne->installEventFilter(this);
        // What reaches the edit behind the field's back, a paste from its menu or a drop, is read when it is left.
        this->connect(ligne, &QLineEdit::textEdited, this, [this] { m_tapee = true; });
    }

protected:
    QValidator::State validate(QString& texte, int&) const override
    {
        if (texte.size() > LongueurSaisie || std::ranges::any_of(texte, [](QChar signe) { return signe.isLetter(); }))
            return QValidator::Invalid;
        return EnForme(texte) ? QValidator::Acceptable : QValidator::Intermediate;
    }

    void fixup(QString& texte) const override
    {
        if (const std::optional<QDateTime> valeur = Lire(texte, FormeSaisie::Libre))
            texte = this->textFromDateTime(*valeur);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        QLineEdit* ligne = this->lineEdit();
        const QEvent::Type type = evenement->type();
        if (objet != ligne || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
                               type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove))
            return TSaisie::eventFilter(objet, evenement);
        m_partieSeule = false;
        {
            const QSignalBlocker silence(ligne);
            ligne->event(evenement);
        }
        // A middle click pastes the selection of the desktop.
        NoterSaisie();
        // A click that selects nothing chooses the section under it, as Tab does, and the digits typed replace it.
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton &&
            !ligne->hasSelectedText())
            Choisir(RangA(ligne->cursorPosition()));
        return true;
    }

    void keyPressEvent(QKeyEvent* evenement) override
    {
        QLineEdit* ligne = this->lineEdit();
        const int touche = evenement->key();
        // The Shift that a separator needs on many keyboards comes as a key of its own.
        if (touche == Qt::Key_Shift || touche == Qt::Key_AltGr) return TSaisie::keyPressEvent(evenement);
        const bool partieSeule = std::exchange(m_partieSeule, false);
        if (evenement->matches(QKeySequence::Paste)) return Coller();
        if (touche == Qt::Key_Escape) {
            if (std::exchange(m_tapee, false)) Reafficher();
            return TSaisie::keyPressEvent(evenement);
        }
        if (touche == Qt::Key_Tab || touche == Qt::Key_Backtab) {
            // Qt has moved on to another section of the field: the digits typed replace it, as after a click.
            TerminerSurPlace();
            Choisir(this->currentSectionIndex());
            return evenement->accept();
        }
        if (EstFin(touche)) {
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
                Terminer();
            else
                TerminerSurPlace();
            return TSaisie::keyPressEvent(evenement);
        }

        const QString texte = evenement->text();
        const bool signe = texte.size() == 1 && texte[0].isPrint() &&
                           !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool toutChoisi = ligne->hasSelectedText() && ligne->selectedText().size() == ligne->text().size();
        const bool effacement = touche == Qt::Key_Backspace || touche == Qt::Key_Delete;
        if (!signe && !effacement && !EstDeLaSaisie(*evenement)) return TSaisie::keyPressEvent(evenement);
        {
            // Qt would read the text as it goes, and move the caret to the sections it finds.
            const QSignalBlocker silence(ligne);
            if ((signe && (toutChoisi || (ligne->cursorPosition() == 0 && !ligne->hasSelectedText()))) ||
                (effacement && toutChoisi))
                ligne->clear();
            if (signe && EstChiffre(texte[0]))
                TaperChiffre(texte[0]);
            else if (signe && !texte[0].isLetter() && !texte[0].isSpace())
                TaperSeparateur(texte[0], partieSeule);
            else
                ligne->event(evenement);
        }
        NoterSaisie();
        if (!this->keyboardTracking()) return;
        if (const std::optional<QDateTime> valeur = EnForme(ligne->text())) {
            m_tapee = false;
            this->setDateTime(*valeur);
        }
    }

    bool event(QEvent* evenement) override
    {
        // Qt moves on to the next section or field on Tab before the key reaches keyPressEvent, and reads the text on
        // its way from the section that it saw last.
        if (evenement->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Tab || touche == Qt::Key_Backtab) TerminerSurPlace();
        }
        return TSaisie::event(evenement);
    }

    void focusInEvent(QFocusEvent* evenement) override
    {
        m_partieSeule = false;
        TSaisie::focusInEvent(evenement);
    }

    void focusOutEvent(QFocusEvent* evenement) override
    {
        Terminer();
        TSaisie::focusOutEvent(evenement);
    }

private:
    void NoterSaisie()
    {
        m_tapee = m_tapee || this->lineEdit()->isModified();
        this->lineEdit()->setModified(false);
    }

    /// The keys that end the typing: Qt steps the section under the caret, or moves on.
    static bool EstFin(int touche)
    {
        return touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Tab ||
               touche == Qt::Key_Backtab || touche == Qt::Key_Up || touche == Qt::Key_Down ||
               touche == Qt::Key_PageUp || touche == Qt::Key_PageDown;
    }

    /// The keys that move in the text or edit it as a line edit does, which the field leaves to its edit.
    static bool EstDeLaSaisie(const QKeyEvent& touche)
    {
        for (const auto sequence : {QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                                    QKeySequence::Copy, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord})
            if (touche.matches(sequence)) return true;
        return touche.key() == Qt::Key_Left || touche.key() == Qt::Key_Right || touche.key() == Qt::Key_Home ||
               touche.key() == Qt::Key_End;
    }

    void TaperChiffre(QChar chiffre)
    {
        QLineEdit* ligne = this->lineEdit();
        const QList<int> largeurs = Largeurs(this->displayFormat());
        const auto pleine = [&largeurs](qsizetype rang, std::pair<int, int> groupe) {
            return rang < largeurs.size() && groupe.second - groupe.first >= largeurs[rang];
        };
        QList<std::pair<int, int>> groupes = Groupes(ligne->text());
        if (!ligne->hasSelectedText()) {
            // In a full section a digit takes the place of the one after the caret.
            const int position = ligne->cursorPosition();
            for (qsizetype rang = 0; rang < groupes.size(); ++rang)
                if (groupes[rang].first <= position && position < groupes[rang].second && pleine(rang, groupes[rang]))
                    ligne->setSelection(position, 1);
        }
        ligne->insert(chiffre);
        const int position = ligne->cursorPosition();
        groupes = Groupes(ligne->text());
        for (qsizetype rang = 0; rang + 1 < groupes.size(); ++rang) {
            if (groupes[rang].second == position && pleine(rang, groupes[rang])) {
                ligne->setSelection(groupes[rang + 1].first, groupes[rang + 1].second - groupes[rang + 1].first);
                m_partieSeule = true;
            }
        }
    }

    void TaperSeparateur(QChar separateur, bool partieSeule)
    {
        QLineEdit* ligne = this->lineEdit();
        if (partieSeule && this->displayFormat().contains(separateur)) return;
        const int depuis = ligne->hasSelectedText() ? ligne->selectionEnd() : ligne->cursorPosition();
        for (const auto& [debut, fin] : Groupes(ligne->text())) {
            if (debut > depuis) {
                ligne->setSelection(debut, fin - debut);
                return;
            }
        }
        ligne->insert(separateur);
    }

    /// The rank of the section at a position of the text: the one it is in, or else the next.
    int RangA(int position) const
    {
        const QList<std::pair<int, int>> groupes = Groupes(this->lineEdit()->text());
        for (qsizetype rang = 0; rang < groupes.size(); ++rang)
            if (position <= groupes[rang].second) return static_cast<int>(rang);
        return static_cast<int>(std::max<qsizetype>(groupes.size() - 1, 0));
    }

    void Choisir(int rang)
    {
        QLineEdit* ligne = this->lineEdit();
        const QList<std::pair<int, int>> groupes = Groupes(ligne->text());
        if (rang >= groupes.size()) return;
        const QSignalBlocker silence(ligne);
        ligne->setSelection(groupes[rang].first, groupes[rang].second - groupes[rang].first);
    }

    /// A date and a time, pasted or typed, give a date field its date and a time field its time.
    std::optional<QDateTime> LireValeur(const QString& texte) const
    {
        const QString simple = texte.simplified();
        const QStringList mots = simple.split(u' ');
        std::optional<QDateTime> valeur = Lire(simple, FormeSaisie::Libre);
        if (!valeur && mots.size() == 2) valeur = Lire(EstDate ? mots.front() : mots.back(), FormeSaisie::Libre);
        return valeur;
    }

    /// A paste is a whole value.
    void Coller()
    {
        const QString colle = QGuiApplication::clipboard()->text().simplified();
        if (colle.isEmpty()) return;
        const std::optional<QDateTime> valeur = LireValeur(colle);
        m_tapee = false;
        if (valeur)
            this->setDateTime(*valeur);
        else
            Refuser(colle);
        Reafficher();
    }

    /// Takes the text typed, or refuses it.
    void Terminer()
    {
        if (!std::exchange(m_tapee, false)) return;
        const QString texte = this->lineEdit()->text();
        if (const std::optional<QDateTime> valeur = LireValeur(texte))
            this->setDateTime(*valeur);
        else if (!texte.trimmed().isEmpty())
            Refuser(texte);
        Reafficher();
    }

    /// Takes or refuses the text typed, and leaves Qt on the section that holds the caret, whence it steps or moves on.
    void TerminerSurPlace()
    {
        const int rang = RangA(this->lineEdit()->cursorPosition());
        Terminer();
        this->setCurrentSectionIndex(rang);
    }

    /// Shows the value in the field's own form.
    void Reafficher()
    {
        const QSignalBlocker silence(this);
        this->setDateTime(this->dateTime());
    }

    void Refuser(const QString& texte)
    {
        if (!m_bulle) m_bulle = new TBulleInfo(this);
        QString message = Texte(EstDate ? Msg::DateRefusee : Msg::HeureRefusee);
        // What was typed goes in last: it may hold any sign but a letter.
        message.replace(u'$', this->textFromDateTime(this->dateTime())).replace(u'§', Forme()).replace(u'%', texte);
        m_bulle->AfficherRefus(this->mapToGlobal(QPoint(this->width() / 2, this->height() / 2)), message);
    }

    /// The field's pattern in the letters of the window's language, such as "JJ/MM/AAAA".
    QString Forme() const
    {
        QString lettres = Texte(Msg::LettresDate);
        if (lettres.size() != 3) lettres = u"DMY"_s;
        QString forme = this->displayFormat();
        for (QChar& signe : forme) {
            const qsizetype partie = u"dMy"_s.indexOf(signe);
            if (partie >= 0) signe = lettres[partie];
        }
        return forme;
    }

    /// The value of a text that shows it whole, as the field would show it.
    std::optional<QDateTime> EnForme(const QString& texte) const
    {
        std::optional<QDateTime> valeur = Lire(texte, FormeSaisie::Entiere);
        if (valeur && this->textFromDateTime(*valeur) != texte) valeur.reset();
        return valeur;
    }

    /// The value that a typed text stands for, if the field can take it.
    std::optional<QDateTime> Lire(const QString& texte, FormeSaisie forme) const
    {
        QDateTime valeur = this->dateTime();
        if constexpr (EstDate) {
            const std::optional<QDate> jour = LireDateTapee(texte, this->displayFormat(), this->date(), forme);
            if (!jour || *jour < this->minimumDate() || *jour > this->maximumDate()) return std::nullopt;
            valeur.setDate(*jour);
        } else {
            const std::optional<QTime> heure = LireHeureTapee(texte, this->displayFormat().contains(u's'), forme);
            if (!heure || *heure < this->minimumTime() || *heure > this->maximumTime()) return std::nullopt;
            valeur.setTime(*heure);
        }
        return valeur;
    }

    /// The last key filled a section, and the field moved on by itself.
    bool m_partieSeule = false;
    /// The text has been typed since the field last showed its value.
    bool m_tapee = false;
    TBulleInfo* m_bulle = nullptr;
};

using TSaisieHeure = TSaisieParSections<QTimeEdit>;

/// Builds its calendar, which is dozens of widgets, only when the user first reaches for it.
class TSaisieDate : public TSaisieParSections<QDateEdit>
{
protected:
    void focusInEvent(QFocusEvent* evenement) override
    {
        QCalendarWidget* calendrier = calendarWidget();
        calendrier->setLocale(locale());
        calendrier->setFirstDayOfWeek(Qt::Monday);
        QTextCharFormat finDeSemaine;
        finDeSemaine.setForeground(Nuancier().Accent);
        for (const auto jour : {Qt::Saturday, Qt::Sunday})
            calendrier->setWeekdayTextFormat(jour, finDeSemaine);
        TSaisieParSections::focusInEvent(evenement);
    }
};

template <class TControle>
TControle* Creer(QAnyStringView nom)
{
    auto* controle = new TControle;
    controle->setObjectName(nom);
    return controle;
}

} // namespace

QDateEdit* CreerDate(QAnyStringView nom)
{
    QDateEdit* date = Creer<TSaisieDate>(nom);
    date->setTimeSpec(Qt::UTC); // a wall-clock reading: no hour is ever skipped
    date->setCalendarPopup(true);
    // The station's records begin with the clocks of its computers.
    date->setMinimumDate({1970, 1, 1});
    date->setDate(QDate::currentDate());
    SuivreLangue(date, [date] { TraduireDate(date); });
    return date;
}

QTimeEdit* CreerHeure(QAnyStringView nom, bool avecSecondes)
{
    QTimeEdit* heure = Creer<TSaisieHeure>(nom);
    heure->setTimeSpec(Qt::UTC);
    heure->setDisplayFormat(avecSecondes ? u"HH:mm:ss"_s : u"HH:mm"_s);
    heure->setWrapping(true);
    return heure;
}
