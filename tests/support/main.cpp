#include "support/private_home.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    const TMaisonPrivee maison;
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
