/*
 * Feeds titles to the player program through its standard input, and writes to the registry the
 * settings that go with them.
 */
#include "wine/player.h"

using namespace Qt::StringLiterals;

TFauxZara::TFauxZara(TMachineWine& machine)
    : m_machine(machine), m_processus(machine.Lancer(ProgrammeWindows(u"zararadio.exe"_s)))
{
    QDir().mkpath(machine.DisqueC(u"Titres"_s));
    machine.EcrireRegistre(uR"(HKCU\Software\ZaraSoft\ZaraRadio\general)"_s, u"currentSong"_s, u"REG_SZ"_s,
                           uR"( C:\Titres )"_s);
    ActiverTags(true);
}

void TFauxZara::Afficher(const QString& enCours, const QString& suivant)
{
    // The program splits each line at its first '|', so one inside the title on air would push the
    // rest into the next title.
    m_processus.write((enCours + u'|' + suivant + u'\n').toUtf8());
}

void TFauxZara::ActiverTags(bool actives)
{
    m_machine.EcrireRegistre(uR"(HKCU\Software\ZaraSoft\ZaraRadio\tags)"_s, u"enabled"_s, u"REG_DWORD"_s,
                             QString::number(actives));
}

void TFauxZara::Quitter()
{
    m_processus.closeWriteChannel();
}
