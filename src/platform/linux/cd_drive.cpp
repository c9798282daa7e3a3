/*
 * Finds the CD drives by their device nodes and sends them raw commands through the kernel's SG_IO
 * interface. The reader owns the descriptor that OuvrirLecteurCD opens and closes it when
 * destroyed. Each command is one blocking call that gives either the bytes received or nothing.
 */
#include "platform/cd_drive.h"

#include <QDir>

#include <fcntl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class TLecteurScsi : public TLecteurCD
{
public:
    explicit TLecteurScsi(int descripteur) : m_descripteur(descripteur) {}
    // A copy would close the same descriptor twice.
    Q_DISABLE_COPY_MOVE(TLecteurScsi)
    ~TLecteurScsi() override { close(m_descripteur); }

    std::optional<QByteArray> SendScsiCommand(QByteArrayView commande, int taille) override
    {
        // Copied because the kernel's structure wants a pointer to writable bytes.
        QByteArray octets = commande.toByteArray();
        QByteArray reponse(taille, '\0');
        sg_io_hdr_t echange{};
        echange.interface_id = 'S';
        echange.cmdp = reinterpret_cast<unsigned char*>(octets.data());
        echange.cmd_len = static_cast<unsigned char>(octets.size());
        echange.dxfer_direction = taille > 0 ? SG_DXFER_FROM_DEV : SG_DXFER_NONE;
        echange.dxferp = reponse.data();
        echange.dxfer_len = static_cast<unsigned>(taille);
        echange.timeout = 3000;
        // The call can succeed although the drive refused the command; the info bits tell.
        if (ioctl(m_descripteur, SG_IO, &echange) < 0 || (echange.info & SG_INFO_OK_MASK) != SG_INFO_OK)
            return std::nullopt;
        // resid counts the bytes asked for but not delivered: 2048 asked with 2044 left over gives
        // an answer of 4.
        reponse.chop(echange.resid);
        return reponse;
    }

private:
    const int m_descripteur;
};

} // namespace

QStringList LecteursCD()
{
    QStringList lecteurs;
    // QDir::System is needed to list device nodes, which are not regular files.
    for (const QFileInfo& appareil : QDir(u"/dev"_s).entryInfoList({u"sr[0-9]*"_s}, QDir::System, QDir::Name))
        lecteurs << appareil.filePath();
    return lecteurs;
}

std::unique_ptr<TLecteurCD> OuvrirLecteurCD(const QString& lecteur)
{
    // Without O_NONBLOCK the kernel would close the tray and wait for a data disc.
    const int descripteur = open(QFile::encodeName(lecteur).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return descripteur < 0 ? nullptr : std::make_unique<TLecteurScsi>(descripteur);
}
