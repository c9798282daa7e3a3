// AES-256-GCM under a random key kept in a file that only the user can read. A secret is nonce, cipher text, tag.

#include "platform/user_secrets.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// These sizes fix the layout of the key file and of the stored secrets: after a change, the
// existing ones could no longer be read.
constexpr int TailleCle = 32;
constexpr int TailleNonce = 12;
constexpr int TailleSceau = 16;

// The non-const data() detaches a shared array, so writing through this pointer leaves other
// copies of the bytes as they were.
unsigned char* Octets(QByteArray& tampon)
{
    return reinterpret_cast<unsigned char*>(tampon.data());
}

std::optional<QByteArray> TirerOctets(int taille)
{
    QByteArray octets(taille, Qt::Uninitialized);
    if (RAND_bytes(Octets(octets), taille) != 1) return {};
    return octets;
}

QString CheminCle()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Quenrith/secrets.key"_s;
}

std::optional<QByteArray> LireCle()
{
    QFile fichier(CheminCle());
    // A missing, unreadable or wrongly sized file all count as no key.
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() != TailleCle) return {};
    return fichier.readAll();
}

std::optional<QByteArray> LireOuCreerCle()
{
    // A whole key is never replaced, even when it cannot be read just now: the stored secrets would go with it.
    const QFileInfo existante(CheminCle());
    // A missing file has size 0 and goes on to creation, as does a file of any other wrong size.
    if (existante.size() == TailleCle) return LireCle();

    const auto cle = TirerOctets(TailleCle);
    // The new file takes its place at commit, so an interrupted write leaves no partial key
    // behind.
    QSaveFile fichier(existante.filePath());
    // The order matters: access is narrowed to the owner before the key's bytes are written.
    if (!cle || !QDir().mkpath(existante.path()) || !fichier.open(QIODevice::WriteOnly) ||
        !fichier.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || fichier.write(*cle) != TailleCle ||
        !fichier.commit())
        return {};
    return cle;
}

// The values are passed straight to EVP_CipherInit, where 1 encrypts and 0 decrypts.
enum class TSens { Dechiffrer = 0, Chiffrer = 1 };

/// Transforms `texte` in place. Encrypting fills `sceau`; decrypting checks it.
bool AppliquerGcm(TSens sens, QByteArray cle, QByteArray nonce, QByteArray& texte, QByteArray& sceau)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> gardien(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* gcm = gardien.get();
    const auto echangerSceau = [&](int commande) {
        return EVP_CIPHER_CTX_ctrl(gcm, commande, TailleSceau, sceau.data()) == 1;
    };
    unsigned char* octets = Octets(texte);
    int taille = 0;
    // Decrypting must supply the tag before the final step, which checks it; encrypting can read
    // it only after that step. When the check fails, `texte` already holds the decrypted bytes, so
    // a caller must discard it on false.
    return gcm && EVP_CipherInit(gcm, EVP_aes_256_gcm(), Octets(cle), Octets(nonce), static_cast<int>(sens)) == 1 &&
           EVP_CipherUpdate(gcm, octets, &taille, octets, static_cast<int>(texte.size())) == 1 &&
           (sens == TSens::Chiffrer || echangerSceau(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(gcm, octets + taille, &taille) == 1 &&
           (sens == TSens::Dechiffrer || echangerSceau(EVP_CTRL_GCM_GET_TAG));
}

} // namespace

std::optional<QByteArray> ProtegerSecret(const QByteArray& clair)
{
    const auto cle = LireOuCreerCle();
    // A new nonce for each secret, since GCM loses its protection when one repeats under the same
    // key.
    const auto nonce = TirerOctets(TailleNonce);
    QByteArray texte = clair;
    QByteArray sceau(TailleSceau, '\0');
    if (!cle || !nonce || !AppliquerGcm(TSens::Chiffrer, *cle, *nonce, texte, sceau)) return {};
    // A text of 20 bytes gives 12 + 20 + 16 = 48.
    return *nonce + texte + sceau;
}

std::optional<QByteArray> DeprotegerSecret(const QByteArray& protege)
{
    // Creates no key here: a new one could not open an existing secret.
    const auto cle = LireCle();
    if (!cle || protege.size() < TailleNonce + TailleSceau) return {};
    // Of 48 bytes, 36 remain after the nonce and 20 once the tag is cut off.
    QByteArray texte = protege.sliced(TailleNonce).chopped(TailleSceau);
    QByteArray sceau = protege.last(TailleSceau);
    if (!AppliquerGcm(TSens::Dechiffrer, *cle, protege.first(TailleNonce), texte, sceau)) return {};
    return texte;
}
