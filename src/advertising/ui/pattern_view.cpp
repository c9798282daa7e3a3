/*
 * Turns each letter of a pattern into an icon and paints the patterns as rows. Definir stores them
 * and derives the minimum height, which paintEvent uses to centre the block of rows.
 */
#include "advertising/ui/pattern_view.h"

#include "components/look/look.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int Cote = 16;
constexpr int Ecart = 8;
constexpr int HauteurLigne = 20;

int Largeur(const QString& schema)
{
    // No gap follows the last picture: 3 letters take 3 * 24 - 8 = 64. An empty pattern would give
    // -8, hence the floor of 0.
    return std::max(static_cast<int>(schema.size()) * (Cote + Ecart) - Ecart, 0);
}

} // namespace

TVueSchemas::TVueSchemas(const QString& nom)
{
    setObjectName(nom);
}

void TVueSchemas::Definir(const QStringList& schemas)
{
    m_schemas = schemas;
    setMinimumSize(Largeur(schemas.value(0)), std::max(static_cast<int>(schemas.size()) * HauteurLigne, 10));
    update();
}

QString TVueSchemas::Image(QChar lettre)
{
    switch (lettre.unicode()) {
    case u'A': return u"ad_promo"_s;
    case u'I': return u"ad_intro"_s;
    case u'F': return u"ad_outro"_s;
    case u'L': return u"ad_logo"_s;
    default: return u"ad_spot"_s;
    }
}

void TVueSchemas::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // Two rows in a height of 60 start at (60 - 40 + 20 - 16) / 2 = 12.
    int y = (height() - minimumHeight() + HauteurLigne - Cote) / 2;
    for (const QString& schema : std::as_const(m_schemas)) {
        int x = (width() - Largeur(schema)) / 2;
        for (const QChar lettre : schema) {
            Icone(Image(lettre)).paint(&peintre, x, y, Cote, Cote);
            x += Cote + Ecart;
        }
        y += HauteurLigne;
    }
}
