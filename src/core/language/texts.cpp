#include "core/language/texts.h"

#include "core/language/catalog.h"

#include <QObject>

#include <memory>
#include <mutex>

namespace {

class TLangueCourante : public QObject
{
    Q_OBJECT

public:
    std::shared_ptr<const TCatalogue> Catalogue() const
    {
        const std::scoped_lock verrou{m_verrou};
        return m_catalogue;
    }

    void Installer(TCatalogue catalogue)
    {
        {
            const std::scoped_lock verrou{m_verrou};
            m_catalogue = std::make_shared<const TCatalogue>(std::move(catalogue));
        }
        emit Changee();
    }

signals:
    void Changee();

private:
    mutable std::mutex m_verrou;
    std::shared_ptr<const TCatalogue> m_catalogue =
        std::make_shared<const TCatalogue>(ConstruireCatalogue([](const QString&) { return QString(); }));
};

TLangueCourante& LangueCourante()
{
    // Never destroyed: a worker that outlives main() may still ask for a text.
    static auto* const langue = new TLangueCourante;
    return *langue;
}

QString TexteSuivant(Msg premier, int rang)
{
    return Texte(static_cast<Msg>(static_cast<int>(premier) + rang));
}

} // namespace

QString Texte(Msg message)
{
    return LangueCourante().Catalogue()->MessagesTraduits.value(message);
}

QString NomJour(int jour)
{
    return jour >= 0 && jour <= 6 ? TexteSuivant(Msg::Lundi, jour) : QString();
}

QString NomMois(int mois)
{
    return mois >= 1 && mois <= 12 ? TexteSuivant(Msg::Janvier, mois - 1) : QString();
}

QString DansLaPhrase(const QString& texte)
{
    const QString janvier = LocaleDeLaLangue().monthName(1);
    return !janvier.isEmpty() && janvier.front().isLower() ? texte.toLower() : texte;
}

QLocale LocaleDeLaLangue()
{
    // A language has only a name, which the user may change; its months tell which one it is.
    for (const auto langue : {QLocale::French, QLocale::English, QLocale::Spanish})
        if (QLocale(langue).monthName(1).compare(NomMois(1), Qt::CaseInsensitive) == 0) return QLocale(langue);
    return {};
}

QString SansRaccourci(const QString& texte)
{
    QString resultat = texte;
    // Stepping over the character that follows a removed "&" turns "&&" into "&".
    for (qsizetype position = resultat.indexOf(u'&'); position >= 0; position = resultat.indexOf(u'&', position + 1))
        resultat.remove(position, 1);
    return resultat;
}

void SuivreLangue(QObject* contexte, std::function<void()> traduire)
{
    traduire();
    QObject::connect(&LangueCourante(), &TLangueCourante::Changee, contexte, std::move(traduire));
}

QList<TGenre> ListeGenres()
{
    return LangueCourante().Catalogue()->Genres;
}

QList<TGenre> ListeSupports()
{
    return LangueCourante().Catalogue()->Supports;
}

void InstallerCatalogue(TCatalogue catalogue)
{
    LangueCourante().Installer(std::move(catalogue));
}

#include "texts.moc"
