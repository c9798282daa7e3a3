/*
 * Turns readings of the station's clock and lengths of time into text, and finds the true instant
 * and the time zone behind a reading. FormaterDate and FormaterTexteDate prepare a pattern with
 * the current language's forms, then leave the writing to FormaterSelonModele. Durations use no
 * pattern: they are cut into units by division and remainder. No state is kept between calls.
 */
#include "core/time/dates.h"

#include "core/language/texts.h"
#include "core/text/text.h"
#include "core/time/clock_changes.h"
#include "core/time/date_pattern.h"

#include <QDateTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

QString SansSeparateurAuxBouts(QStringView modele)
{
    // Taking the year out can leave a sign at one end: "DD/MM/YYYY" becomes "DD/MM/", then
    // "DD/MM". At most one sign goes from each end.
    if (modele.startsWith(u'/') || modele.startsWith(u'-')) modele = modele.sliced(1);
    if (modele.endsWith(u'/') || modele.endsWith(u'-')) modele.chop(1);
    return Rogner(modele);
}

QString ModeleDuJour(const TFormatDate& format, bool memeAnnee)
{
    QString modele = Texte(Msg::FormatDateCourt);
    // With AnneeSiDifferente, Court no longer removes the year: it only cuts it to two digits when
    // the years differ.
    if (format.AnneeSiDifferente ? memeAnnee : format.Court)
        modele.remove(u"YYYY"_s).remove(u"YY"_s);
    else if (format.Court)
        modele.replace(u"YYYY"_s, u"YY"_s);
    return format.Court || format.AnneeSiDifferente ? SansSeparateurAuxBouts(modele) : modele;
}

QString Cite(const QString& nom)
{
    // Between quotes a name is copied as it is; bare, its "d" or "m" would be read as pattern
    // letters.
    return u'"' + DansLaPhrase(nom) + u'"';
}

QString SurDeuxChiffres(qint64 nombre)
{
    return QString::number(nombre).rightJustified(2, u'0');
}

QString DureeEnUnites(seconds reste, bool avecSecondes)
{
    QStringList parties;
    const auto ajouter = [&](seconds unite, QChar symbole, bool toujours = false) {
        const qint64 nombre = reste / unite;
        reste %= unite;
        // Zero units are skipped only ahead of the first one written. Later ones stay, padded:
        // 3605 s with seconds gives 1h 00' 05".
        if (!parties.isEmpty())
            parties += SurDeuxChiffres(nombre) + symbole;
        else if (nombre > 0 || toujours)
            parties += QString::number(nombre) + symbole;
    };
    ajouter(days{1}, u'j');
    ajouter(1h, u'h');
    ajouter(1min, u'\'');
    // Forced, so that a zero duration reads 0" and not an empty text.
    if (avecSecondes) ajouter(1s, u'"', true);
    return parties.join(u' ');
}

} // namespace

QString FormaterDate(TDateTime date, const TFormatDate& format, TDateTime maintenant)
{
    const QString modele = ModeleDuJour(format, JourDe(date).year() == JourDe(maintenant).year());
    const QString texte = FormaterSelonModele(date, Rogner(modele + u' ' + Rogner(format.Heure)));
    return format.AvecJour ? NomJour(IndexJour(date)) + u' ' + texte : texte;
}

QString FormaterTexteDate(TDateTime date, const QString& modele)
{
    QStringView reste = modele;
    const auto prendreJusquAuSigne = [&reste] {
        const qsizetype signe = reste.indexOf(u'%');
        return signe < 0 ? QString() : std::exchange(reste, reste.sliced(signe + 1)).first(signe).toString();
    };
    const QString avant = prendreJusquAuSigne();
    QString motif = prendreJusquAuSigne();
    // Filled in before the pattern is read, so that these names come from the suite's language and
    // not from QLocale.
    motif.replace(u"mmmm"_s, Cite(NomMois(JourDe(date).month()))).replace(u"dddd"_s, Cite(NomJour(IndexJour(date))));
    return avant + FormaterSelonModele(date, motif).append(reste);
}

QString FormaterDuree(seconds duree, FormeDuree forme)
{
    duree = std::max(duree, 0s);
    if (forme == FormeDuree::Unites || forme == FormeDuree::UnitesAvecSecondes)
        return DureeEnUnites(duree, forme == FormeDuree::UnitesAvecSecondes);

    // Hours do not wrap at a day: 26 h gives "26:00".
    const QString horloge = SurDeuxChiffres(duree / 1h) + u':' + SurDeuxChiffres(duree % 1h / 1min);
    return forme == FormeDuree::Horloge ? horloge : horloge + u':' + SurDeuxChiffres(duree % 1min / 1s);
}

qint64 LocalVersUTC(TDateTime date)
{
    return InstantsDe(date).Premier;
}

QString FuseauIana()
{
    // On Windows too, Qt gives the IANA name of the system's zone.
    const QByteArray id = QTimeZone::systemTimeZoneId();
    return QTimeZone::isTimeZoneIdAvailable(id) ? QString::fromLatin1(id) : u"UTC"_s;
}
