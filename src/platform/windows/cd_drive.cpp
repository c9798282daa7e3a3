#include "platform/cd_drive.h"

#include <QDir>

#include <windows.h>

#include <ntddscsi.h>
#include <winioctl.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TEchange
{
    SCSI_PASS_THROUGH_DIRECT Commande;
    UCHAR Diagnostic[18];
};

class TLecteurScsi : public TLecteurCD
{
public:
    explicit TLecteurScsi(HANDLE volume) : m_volume(volume) {}
    Q_DISABLE_COPY_MOVE(TLecteurScsi)
    ~TLecteurScsi() override { CloseHandle(m_volume); }

    std::optional<QByteArray> SendScsiCommand(QByteArrayView commande, int taille) override
    {
        QByteArray reponse(taille, '\0');
        TEchange echange{};
        SCSI_PASS_THROUGH_DIRECT& demande = echange.Commande;
        demande.Length = sizeof demande;
        demande.CdbLength = static_cast<UCHAR>(std::min<size_t>(commande.size(), sizeof demande.Cdb));
        std::copy_n(commande.begin(), demande.CdbLength, demande.Cdb);
        demande.SenseInfoLength = sizeof echange.Diagnostic;
        demande.SenseInfoOffset = offsetof(TEchange, Diagnostic);
        demande.DataIn = taille > 0 ? SCSI_IOCTL_DATA_IN : SCSI_IOCTL_DATA_UNSPECIFIED;
        demande.DataBuffer = taille > 0 ? reponse.data() : nullptr;
        demande.DataTransferLength = static_cast<ULONG>(taille);
        demande.TimeOutValue = 3;

        DWORD rendus = 0;
        if (!DeviceIoControl(m_volume, IOCTL_SCSI_PASS_THROUGH_DIRECT, &echange, sizeof echange, &echange,
                             sizeof echange, &rendus, nullptr) ||
            demande.ScsiStatus != 0)
            return std::nullopt;
        return reponse.left(demande.DataTransferLength);
    }

private:
    const HANDLE m_volume;
};

} // namespace

QStringList LecteursCD()
{
    QStringList lecteurs;
    for (const QFileInfo& racine : QDir::drives()) {
        if (GetDriveTypeW(QDir::toNativeSeparators(racine.filePath()).toStdWString().c_str()) == DRIVE_CDROM)
            lecteurs << racine.filePath();
    }
    return lecteurs;
}

std::unique_ptr<TLecteurCD> OuvrirLecteurCD(const QString& lecteur)
{
    const std::wstring volume = (uR"(\\.\)"_s + lecteur.left(2)).toStdWString();
    for (const DWORD acces : {DWORD{GENERIC_READ | GENERIC_WRITE}, DWORD{GENERIC_READ}}) {
        const HANDLE ouvert = CreateFileW(volume.c_str(), acces, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (ouvert != INVALID_HANDLE_VALUE) return std::make_unique<TLecteurScsi>(ouvert);
    }
    return nullptr;
}
