#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace {

std::atomic<int> Intacts = 0;

struct TTemoin
{
    // Storage that was freed too soon is handed out again, and overwritten, here.
    ~TTemoin()
    {
        const std::vector<std::vector<char>> repreneurs(50, std::vector<char>(sizeof(TTemoin) + sizeof(void*), 'x'));
        Intacts += std::ranges::count(Marque, 'o') == std::ssize(Marque);
    }

    std::array<char, 8> Marque{'o', 'o', 'o', 'o', 'o', 'o', 'o', 'o'};
};

void Temoigner()
{
    thread_local const TTemoin temoin;
}

} // namespace

TEST(WindowsThreads, DestroyTheirLocalObjectsBeforeFreeingThem)
{
    std::thread(Temoigner).join();
    EXPECT_EQ(Intacts, 1);
}
