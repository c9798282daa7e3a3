#include "core/text/text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

enum Groupe { Index = 1, AGauche, Largeur, Precision, Genre };

std::optional<QString> Convertir(const TArgumentFormat& argument, const QRegularExpressionMatch& directive)
{
    const QChar genre = directive.capturedView(Genre).front().toLower();
    const int precision = directive.hasCaptured(Precision) ? directive.capturedView(Precision).toInt() : -1;
    if (const auto* texte = std::get_if<QString>(&argument))
        return genre == u's' ? std::optional(texte->left(precision)) : std::nullopt;
    if (genre == u's') return std::nullopt;

    const QString nombre = QString::number(std::get<qint64>(argument), genre == u'x' ? 16 : 10).toUpper();
    const qsizetype signe = nombre.startsWith(u'-') ? 1 : 0;
    return nombre.first(signe) + nombre.sliced(signe).rightJustified(precision, u'0');
}

} // namespace

QString FormaterArguments(const QString& modele, std::span<const TArgumentFormat> arguments)
{
    // The last, empty alternative catches a "%" that starts no directive.
    static const QRegularExpression directives(uR"(%(?:%|(?:(\d{1,3}):)?(-)?(\d{1,3})?(?:\.(\d{1,3}))?([sdxSDX])|))"_s);

    QString resultat;
    qsizetype copie = 0;
    size_t suivant = 0;
    for (const QRegularExpressionMatch& directive : directives.globalMatch(modele)) {
        resultat += QStringView(modele).sliced(copie, directive.capturedStart() - copie);
        copie = directive.capturedEnd();
        if (directive.capturedView() == u"%%") {
            resultat += u'%';
            continue;
        }
        if (directive.hasCaptured(Index)) suivant = directive.capturedView(Index).toUInt();
        if (!directive.hasCaptured(Genre) || suivant >= arguments.size()) return modele;

        const std::optional<QString> valeur = Convertir(arguments[suivant++], directive);
        if (!valeur) return modele;
        const int largeur = directive.capturedView(Largeur).toInt();
        resultat += directive.hasCaptured(AGauche) ? valeur->leftJustified(largeur) : valeur->rightJustified(largeur);
    }
    return resultat.append(QStringView(modele).sliced(copie));
}
