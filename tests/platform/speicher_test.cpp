// Making a large buffer's memory present changes nothing it holds, nor the
// memory around it.
#include "platform/speicher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(Speicher, BereitstellenLaesstDenInhaltUndDasUmfeldWieEsIst)
{
    std::vector<std::uint8_t> block(std::size_t(5) << 20);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = std::uint8_t(i * 131 + 7);
    const std::vector<std::uint8_t> vorher = block;
    // Ends that lie inside pages, as a buffer inside the allocator's memory.
    struct Fall
    {
        std::size_t von;
        std::size_t laenge;
    };
    for (const Fall f : {Fall{1, (std::size_t(3) << 20) + 5}, Fall{4093, std::size_t(4) << 20}, Fall{17, 4000},
                         Fall{0, block.size()}}) {
        Speicher_bereitstellen(block.data() + f.von, f.laenge);
        EXPECT_EQ(block, vorher) << f.von << " " << f.laenge;
    }
    Speicher_bereitstellen(nullptr, std::size_t(2) << 20);
}
