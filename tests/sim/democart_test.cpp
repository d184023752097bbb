// SPDX-License-Identifier: GPL-3.0-or-later
// The demo cartridge runs on the MMC1 board model: it boots, draws its
// title and counts its boots in the battery RAM across power cycles.
#include "cpu6502.h"
#include "sim/cartimage.h"
#include "sim/registry.h"

#include <gtest/gtest.h>

#include <array>

using namespace zsim;

namespace {

constexpr uint16_t kPpuStatus = 0x2002;
constexpr uint16_t kPpuAddr = 0x2006;
constexpr uint16_t kPpuData = 0x2007;
constexpr uint8_t kVblank = 0x80;
// Name table 0, row 10, column 5, at 32 tiles a row: $2145. The boot line below works out to $21CA
// in the same way.
constexpr uint16_t kTitleAt = 0x2000 + 10 * 32 + 5;
constexpr uint16_t kBootsAt = 0x2000 + 14 * 32 + 10;
constexpr uint8_t kDigit0 = 1; // font tile of '0'

// The console around the cartridge: 2 KiB RAM, and a PPU reduced to its
// address/data port and a vertical blank that comes on every second poll.
struct Console {
    Board& cart;
    std::array<uint8_t, 0x800> ram{};
    std::array<uint8_t, 0x4000> vram{};
    uint16_t vaddr = 0;
    bool latchHigh = true;
    bool vblank = false;
    simtest::Cpu6502 cpu;

    // Both handlers capture this, so a Console must stay where it was built: a copy's processor
    // would still work on the first object's memory. The board is only referenced and must outlive
    // it.
    explicit Console(Board& b) : cart(b) {
        cpu.read = [this](uint16_t a) -> uint8_t {
            if (a < 0x2000) return ram[a & 0x7FF];
            if (a < 0x4000) {
                // The mask folds the repeats of the eight PPU registers together, so $200A or
                // $3FFA counts as $2002 too.
                if ((a & 0x2007) == kPpuStatus) {
                    vblank = !vblank;
                    // Reading the status makes the next address write the high byte again, even if
                    // only half an address was written before.
                    latchHigh = true;
                    return vblank ? kVblank : 0;
                }
                return 0;
            }
            return cart.cpuRead(a);
        };
        cpu.write = [this](uint16_t a, uint8_t v) {
            if (a < 0x2000) {
                ram[a & 0x7FF] = v;
            } else if (a < 0x4000) {
                if ((a & 0x2007) == kPpuAddr) {
                    // Each write replaces one half and keeps the other: 0x21 and then 0xCA give
                    // $21CA.
                    vaddr = latchHigh ? static_cast<uint16_t>(v << 8 | (vaddr & 0xFF))
                                      : static_cast<uint16_t>((vaddr & 0xFF00) | v);
                    latchHigh = !latchHigh;
                } else if ((a & 0x2007) == kPpuData) {
                    vram[vaddr & 0x3FFF] = v;
                    // The step is fixed at one, as writes to the control register are ignored
                    // here.
                    ++vaddr;
                }
            } else {
                cart.cpuWrite(a, v);
            }
        };
        // The reset vector is fetched through the read handler, so the handlers must be in place
        // first.
        cpu.reset();
    }
};

std::string digitsAt(const Console& c, uint16_t at, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('0' + c.vram[at + i] - kDigit0);
    return s;
}

TEST(DemoCart, BootsDrawsAndCountsItsBoots) {
    const ImageResult img = loadNes(DEMO_NES);
    ASSERT_TRUE(img.ok) << img.message;
    EXPECT_EQ(img.image.mapper, 1);
    EXPECT_TRUE(img.image.battery);
    EXPECT_EQ(img.image.prg.size(), 32u * 1024);
    EXPECT_EQ(img.image.chr.size(), 8u * 1024);

    std::vector<uint8_t> battery;
    for (int boot = 1; boot <= 3; ++boot) {
        SCOPED_TRACE(boot);
        BoardResult made = createBoard(*boardForMapper(img.image.mapper), img.image);
        ASSERT_TRUE(made.board) << made.message;
        // On the first boot there is nothing saved, and the RAM stays as the new board made it.
        if (!battery.empty()) made.board->saveRam() = battery;
        Console console(*made.board);
        // The step limit turns a program that never goes idle into a failure instead of a hang.
        ASSERT_TRUE(console.cpu.runToIdle(2'000'000)) << console.cpu.fault;
        // The fixed four zeros are enough for the single-digit counts this loop reaches.
        EXPECT_EQ(digitsAt(console, kBootsAt + 6, 5), "0000" + std::to_string(boot));
        int titleTiles = 0;
        for (int i = 0; i < 21; ++i)
            titleTiles += console.vram[kTitleAt + i] != 0;
        EXPECT_EQ(titleTiles, 19) << "21 letters, two of them spaces";
        EXPECT_EQ(console.vram[0x3F01], 0x30) << "white text";
        // Saved here because the board goes away at the end of each round; the next one starts
        // from this content, as after a power cycle.
        battery = made.board->saveRam();
    }
}

} // namespace
