/*
 * Matches titles against masks and runs them through the filters in order, each working on the
 * text left by the one before. A mask is checked at both ends first, then its inner pieces are
 * looked for from left to right between them.
 */
#include "titling/filters/filter_chain.h"

#include "shows/crossfade/overlap_name.h"

namespace {

char16_t Minuscule(QChar lettre)
{
    const char16_t code = lettre.unicode();
    return code >= u'A' && code <= u'Z' ? code + (u'a' - u'A') : code;
}

bool Concorde(QChar lettre, QChar motif)
{
    return motif == u'?' || Minuscule(lettre) == Minuscule(motif);
}

} // namespace

bool ContientJoker(QStringView motif)
{
    return motif.contains(u'*') || motif.contains(u'?');
}

bool CorrespondMasque(QStringView texte, QStringView masque)
{
    const qsizetype premiere = masque.indexOf(u'*');
    if (premiere < 0) return std::ranges::equal(texte, masque, Concorde);

    const QStringView tete = masque.first(premiere);
    const QStringView queue = masque.sliced(masque.lastIndexOf(u'*') + 1);
    // The length test comes first because first() and last() need that many characters. It also
    // keeps the two ends from sharing any: ab*ba does not match aba, as 4 is more than 3.
    if (tete.size() + queue.size() > texte.size() || !std::ranges::equal(texte.first(tete.size()), tete, Concorde) ||
        !std::ranges::equal(texte.last(queue.size()), queue, Concorde))
        return false;

    // Taking each inner piece at its first place leaves the most room to the next, so no choice is ever undone.
    QStringView reste = texte.sliced(tete.size()).chopped(queue.size());
    for (const QStringView morceau :
         masque.sliced(tete.size()).chopped(queue.size()).tokenize(u'*', Qt::SkipEmptyParts)) {
        const auto place = std::search(reste.begin(), reste.end(), morceau.begin(), morceau.end(), Concorde);
        if (place == reste.end()) return false;
        reste = QStringView(place + morceau.size(), reste.end());
    }
    return true;
}

QString AppliquerModificationsTitre(QString titre, std::span<const TTitre> filtres)
{
    for (const TTitre& filtre : filtres) {
        // Once a filter has emptied the title, no later one can bring it back.
        if (titre.isEmpty()) break;
        const bool masque = ContientJoker(filtre.Avant);
        // An empty Avant is skipped explicitly, since contains() would find it in every title.
        if (masque ? !CorrespondMasque(titre, filtre.Avant)
                   : filtre.Avant.isEmpty() || !titre.contains(filtre.Avant, Qt::CaseInsensitive))
            continue;

        if (filtre.Typ == TypeFiltre::Ignorer)
            titre.clear();
        else if (filtre.Occurrence && !masque)
            titre.replace(filtre.Avant, filtre.Apres, Qt::CaseInsensitive);
        else
            titre = filtre.Apres;
    }
    return NomFichierChevauchement(titre);
}
