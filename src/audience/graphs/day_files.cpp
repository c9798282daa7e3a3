/*
 * Makes the bytes of a day's file in the chosen format. Jour either lists the stored polls as CSV
 * or computes the curves and hands the composed graph to Image. Image puts the background under
 * the graph, then draws it into a metafile or paints it into pixels, which go to EncoderGif or to
 * Qt's image writer. The background is built once, with the generator, and serves for each picture
 * it makes.
 */
#include "audience/graphs/day_files.h"

#include "audience/graphs/background.h"
#include "audience/graphs/gif.h"
#include "audience/graphs/metafile.h"
#include "audience/monitoring/poll_times.h"
#include "audience/monitoring/server.h"
#include "core/files/file_names.h"
#include "core/language/texts.h"
#include "core/text/csv.h"
#include "core/time/dates.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

/// The reading of a poll, with its offset from UTC where the reading alone would not tell which pass of the repeated
/// hour it belongs to.
QString DateReleve(TDateTime date, qint64 instant)
{
    QString texte = FormaterDate(date, {.Heure = u"- hh:nn:ss"_s});
    if (!InstantsDe(date).Second) return texte;
    // Local reading minus true instant: 02:30 read at 00:30 UTC gives 7200, written as +02:00; an
    // hour later the same reading gives +01:00. The sign is written apart, so that -12600 gives
    // -03:30.
    const qint64 decalage = date.time_since_epoch().count() - instant;
    return texte + u" (UTC%1%2:%3)"_s.arg(decalage < 0 ? u"-"_s : u"+"_s)
                       .arg(std::abs(decalage) / 3600, 2, 10, QChar(u'0'))
                       .arg(std::abs(decalage) % 3600 / 60, 2, 10, QChar(u'0'));
}

QByteArray ListerReleves(TSqliteBase& base, TDateTime jour, const TContexteFil& fil)
{
    QByteArray csv = LigneCsv({Texte(Msg::Date), Texte(Msg::Date) + u" (Unix)"_s, Texte(Msg::Serveur), Texte(Msg::Etat),
                               Texte(Msg::Auditeurs)});
    TFenetreReleves fenetre(DebutJour(jour), FinJour(jour));
    // The left join keeps polls whose server is not in the table; they get the text for a missing
    // name.
    auto ligne = base.Prepare(u"SELECT date, pseudo, etat = ?, auditeurs FROM statistiques "
                              "LEFT JOIN serveurs ON serveur_id = id WHERE date BETWEEN ? AND ? "
                              "ORDER BY statistiques.rowid"_s,
                              EtatServeurSuivi::EnLigne, fenetre.DebutLecture(), fenetre.FinLecture());
    std::optional<qint64> releve;
    QString date;
    while (ligne.Step()) {
        fil.ControlerArret();
        const std::optional<qint64> instant = fenetre.Instant(ligne.Column_Date(0));
        if (!instant) continue;
        // Formatted once for each poll, whose rows share one instant.
        if (std::exchange(releve, instant) != instant) date = DateReleve(ligne.Column_Date(0), *instant);
        const QString pseudo = ligne.Column_Str(1);
        // Listeners are left blank, not 0, for a server that was not online. The line break comes
        // before each row, so the file ends without one.
        csv += "\r\n" + LigneCsv({date, ligne.Column_Str(0), pseudo.isEmpty() ? Texte(Msg::NonCommunique) : pseudo,
                                  ligne.Column_Str(2), ligne.Column_Bool(2) ? ligne.Column_Str(3) : QString()});
    }
    return csv;
}

QImage RendreTransparent(QImage image, QRgb couleur)
{
    // Not premultiplied, so that clearing the alpha keeps the colour: 0xFFC0D0E0 becomes
    // 0x00C0D0E0.
    image.convertTo(QImage::Format_ARGB32);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::replace(pixels, pixels + qsizetype{image.width()} * image.height(), couleur, couleur & RGB_MASK);
    return image;
}

QByteArray Encoder(const QImage& image, FormatAudience format)
{
    QBuffer tampon;
    QImageWriter encodeur(&tampon, NomFormat(format).toLatin1());
    if (format == FormatAudience::Jpg) encodeur.setQuality(90);
    if (!encodeur.write(image)) throw EErreur(encodeur.errorString());
    return tampon.data();
}

} // namespace

QStringList NomsFormatsAudience()
{
    return {u"GIF"_s, u"PNG"_s, u"JPG"_s, u"BMP"_s, u"WMF"_s, u"CSV"_s};
}

QString NomFormat(FormatAudience format)
{
    return NomsFormatsAudience().at(static_cast<int>(format));
}

QString TOptionsFichierAudience::NomFichier(TDateTime jour) const
{
    return NomFichierDate(Nom, jour, NomFormat(Format));
}

// The background is made from m_options, which is declared first and so already filled when m_fond
// is initialised.
TGenerateurFichiersAudience::TGenerateurFichiersAudience(TOptionsFichierAudience options)
    : m_options(std::move(options)), m_fond(ConstruireImageFond(m_options.Fond, m_options.Taille))
{
}

QByteArray TGenerateurFichiersAudience::Jour(TSqliteBase& base, TDateTime jour, const TOptionsCourbes& courbes,
                                             const TContexteFil& fil) const
{
    if (m_options.Format == FormatAudience::Csv) return ListerReleves(base, jour, fil);
    return Image(ComposerGraphique(CalculerCourbes(base, jour, courbes), m_options.PiedVisible));
}

QByteArray TGenerateurFichiersAudience::Image(TGraphiqueAudience graphique) const
{
    graphique.Fond = m_fond;
    const auto dessiner = [&](QPainter& peintre) { graphique.Dessiner(peintre, {{}, m_options.Taille}); };
    // Leaves before any pixels exist, so the transparency option has no effect on a metafile.
    if (m_options.Format == FormatAudience::Wmf) return EncoderMetafichier(m_options.Taille, dessiner);

    QImage image(m_options.Taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    dessiner(peintre);
    peintre.end();

    std::optional<QRgb> transparente;
    // Read after painting, so it is the exact colour the picture holds there. JPG and BMP make no
    // use of it.
    if (m_options.Transparent) transparente = image.pixel(0, image.height() - 1);
    if (m_options.Format == FormatAudience::Gif) return EncoderGif(image, transparente);
    if (m_options.Format == FormatAudience::Png && transparente) image = RendreTransparent(image, *transparente);
    return Encoder(image, m_options.Format);
}
