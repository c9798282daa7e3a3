/*
 * Adds one entry to a ZIP archive held in memory and returns the bytes of the new archive. Both
 * public functions wrap their content in a libzip source and pass it to Ajouter, which opens the
 * archive over a buffer source, adds the entry, closes the archive and reads the buffer back.
 * Failures reported by libzip become an EErreur through Exiger.
 */
#include "core/files/zip.h"

#include "core/error.h"
#include "core/language/punctuation.h"

#include <zip.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using TArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_uint32_t NiveauCompression = 6;

void Exiger(bool reussi, zip_error_t* erreur)
{
    if (!reussi) throw EErreur(SujetEtCause(u"ZIP"_s, QString::fromUtf8(zip_error_strerror(erreur))));
}

/// Calls one of libzip's constructors, which all take their error last.
template <typename TFonction, typename... TArguments>
auto* Creer(TFonction fonction, TArguments... arguments)
{
    zip_error_t erreur;
    zip_error_init(&erreur);
    // Frees the error also when Exiger throws, after its text was copied.
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> nettoyage(&erreur, zip_error_fini);
    auto* objet = fonction(arguments..., &erreur);
    Exiger(objet != nullptr, &erreur);
    return objet;
}

// The zero leaves the bytes with the caller, who must keep them alive as long as the source.
TSource SourceEnMemoire(QByteArrayView octets)
{
    return {Creer(zip_source_buffer_create, octets.data(), octets.size(), 0), zip_source_free};
}

QByteArray LireTout(zip_source_t* source)
{
    zip_stat_t etat;
    Exiger(zip_source_stat(source, &etat) == 0 && zip_source_open(source) == 0, zip_source_error(source));
    QByteArray octets(static_cast<qsizetype>(etat.size), Qt::Uninitialized);
    const zip_int64_t lus = zip_source_read(source, octets.data(), etat.size);
    zip_source_close(source);
    Exiger(lus == octets.size(), zip_source_error(source));
    return octets;
}

// libzip takes over a source when a call succeeds, hence a further reference after each.
QByteArray Ajouter(const TSource& contenu, const QString& nomEntree, const QByteArray& existante)
{
    const TSource tampon = SourceEnMemoire(existante);
    const int mode = existante.isEmpty() ? ZIP_TRUNCATE : 0;
    TArchive archive(Creer(zip_open_from_source, tampon.get(), mode), zip_discard);
    zip_source_keep(tampon.get());

    zip_error_t* erreur = zip_get_error(archive.get());
    const zip_int64_t rang =
        zip_file_add(archive.get(), nomEntree.toUtf8().constData(), contenu.get(), ZIP_FL_ENC_UTF_8);
    // Checked before the extra reference is taken: after a failed call the source still belongs to
    // the caller.
    Exiger(rang >= 0, erreur);
    zip_source_keep(contenu.get());
    Exiger(zip_set_file_compression(archive.get(), rang, ZIP_CM_DEFLATE, NiveauCompression) == 0, erreur);
    // The content is read and compressed only here, so its source must stay valid until then.
    Exiger(zip_close(archive.get()) == 0, erreur);
    // A successful close has freed the archive; after a failed one, zip_discard still has to.
    std::ignore = archive.release();
    return LireTout(tampon.get());
}

} // namespace

QByteArray AjouterAuZip(QByteArrayView contenu, const QString& nomEntree, const QByteArray& archive)
{
    return Ajouter(SourceEnMemoire(contenu), nomEntree, archive);
}

QByteArray AjouterFichierAuZip(const QString& fichier, const QString& nomEntree, const QByteArray& archive)
{
    constexpr zip_int64_t jusquAuBout = -1;
    const TSource source(Creer(zip_source_file_create, fichier.toUtf8().constData(), 0, jusquAuBout), zip_source_free);
    return Ajouter(source, nomEntree, archive);
}
