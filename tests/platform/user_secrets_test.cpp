/*
 * Checks that a protected secret comes back intact and that an altered or empty one gives nothing.
 */
#include "platform/user_secrets.h"
#include "support/support.h"

TEST(UserSecrets, ComeBackOnlyWhenUntouched)
{
    const QByteArray protege = ProtegerSecret("open sesame").value();
    EXPECT_EQ(DeprotegerSecret(protege), QByteArray("open sesame"));
    EXPECT_FALSE(protege.contains("sesame"));
    // Protecting the same text twice must not show that it was the same.
    EXPECT_NE(ProtegerSecret("open sesame"), protege);

    QByteArray altere = protege;
    altere.back() ^= 1;
    EXPECT_EQ(DeprotegerSecret(altere), std::nullopt);
    EXPECT_EQ(DeprotegerSecret({}), std::nullopt);
}
