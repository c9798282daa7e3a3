/*
 * Checks that secrets are tied to a key file which is closed to others and replaced when damaged.
 */
#include "platform/user_secrets.h"
#include "support/support.h"

#include <QDir>
#include <QFile>

TEST(UserSecrets, HangOnAKeyThatOnlyTheUserCanRead)
{
    const QByteArray protege = ProtegerSecret("open sesame").value();
    const QString cle = QDir::home().filePath(".local/share/Quenrith/secrets.key");
    // The mask leaves out the digit for the current user, which repeats the owner's on Unix.
    EXPECT_EQ(QFile::permissions(cle).toInt() & 0x7077, 0x6000);

    Deposer(cle, "damaged");
    EXPECT_EQ(DeprotegerSecret(ProtegerSecret("new").value()), QByteArray("new"));
    EXPECT_EQ(DeprotegerSecret(protege), std::nullopt);
}
