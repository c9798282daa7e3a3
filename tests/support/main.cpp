#include "core/threads/worker.h"
#include "support/private_home.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    const TMaisonPrivee maison;
    const QApplication application(argc, argv);
    const int code = RUN_ALL_TESTS();
    // A worker that the last test let go may still be using the application.
    LibererFilsAbandonnes(std::chrono::seconds{5});
    return code;
}
