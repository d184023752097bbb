// Makes the demo cartridge one that the built-in catalogue knows: its last PRG
// bank (what Info reads at CPU $E000-$FFFF on an MMC1 board at power-on) is
// given the last-bank checksum of a catalogued MMC1 game.
//
//   catalogued_demo IN.nes OUT.nes
#include "cartdb/lookup.h"
#include "catalogued.h"
#include "records/crc32.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr uint32_t kHeader = 16;
constexpr uint32_t kPrg = 32768;
constexpr uint32_t kChr = 8192;
constexpr uint32_t kLastBank = 8192;
constexpr uint32_t kMmc1 = 1;

// The first catalogued MMC1 game with battery RAM, or else any MMC1 game. Its
// sizes need not be the demo's: Info reads only the last bank.
uint32_t catalogueChecksum() {
    uint32_t fallback = 0;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        if (row.lastBankCrc == 0) continue;
        CartridgeInfo info{};
        if (lookupCartridge(row.lastBankCrc, &info) == 0 || info.mapper != kMmc1 ||
            info.name == nullptr)
            continue;
        if (row.battery) return row.lastBankCrc;
        if (fallback == 0) fallback = row.lastBankCrc;
    }
    return fallback;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: catalogued_demo IN.nes OUT.nes\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), {});
    if (image.size() != kHeader + kPrg + kChr) {
        std::fprintf(stderr, "catalogued_demo: %s is not a 32 KiB PRG, 8 KiB CHR image\n", argv[1]);
        return 1;
    }
    const uint32_t target = catalogueChecksum();
    if (target == 0) {
        std::fprintf(stderr, "catalogued_demo: the catalogue has no MMC1 game\n");
        return 1;
    }
    uint8_t* lastBank = image.data() + kHeader + kPrg - kLastBank;
    forceCrc32(lastBank, kLastBank, target);
    if (crc32(lastBank, kLastBank) != target) return 1;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    return out.good() ? 0 : 1;
}
