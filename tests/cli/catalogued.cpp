// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogued.h"

#include "cartdb/lookup.h"
#include "forcecrc.h"
#include "records/crc32.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr uint32_t kNromPrg = 32768;
constexpr uint32_t kNromChr = 8192;
constexpr uint32_t kLastBank = 8192;
constexpr uint32_t kReflectedPolynomial = 0xEDB88320;
constexpr uint32_t kCrcInvert = 0xFFFFFFFF;
constexpr size_t kForcedBytes = 4;
constexpr uint32_t kMmc3 = 4;

std::array<uint32_t, 256> crcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? kReflectedPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

void forceCrc32(uint8_t* data, size_t length, uint32_t target) {
    static const std::array<uint32_t, 256> table = crcTable();
    // In the reflected CRC every table entry has a different top byte, so the
    // wanted final register names, step by step backwards, the table index
    // each of the last four bytes must produce.
    std::array<uint8_t, 256> byTopByte{};
    for (uint32_t n = 0; n < 256; ++n)
        byTopByte[table[n] >> 24] = uint8_t(n);
    std::array<uint8_t, kForcedBytes> index{};
    uint32_t state = target ^ kCrcInvert;
    for (size_t k = kForcedBytes; k-- > 0;) {
        index[k] = byTopByte[state >> 24];
        state = (state ^ table[index[k]]) << 8;
    }
    uint32_t forward = kCrcInvert;
    for (size_t i = 0; i + kForcedBytes < length; ++i)
        forward = table[(forward ^ data[i]) & 0xFF] ^ (forward >> 8);
    for (size_t k = 0; k < kForcedBytes; ++k) {
        data[length - kForcedBytes + k] = uint8_t((forward ^ index[k]) & 0xFF);
        forward = table[index[k]] ^ (forward >> 8);
    }
}

CataloguedCart makeCataloguedNrom() {
    CataloguedCart cart;
    for (unsigned i = 0; i < kRomTableSize && !cart.found; ++i) {
        const RomRow& row = kRomTable[i];
        if (row.lastBankCrc == 0 || row.prgSize != kNromPrg || row.chrSize != kNromChr) continue;
        CartridgeInfo info{};
        // The first row with this checksum answers, with its release's settings.
        if (lookupCartridge(row.lastBankCrc, &info) == 0 || info.mapper != 0 ||
            info.prgSize != kNromPrg || info.chrSize != kNromChr || info.name == nullptr)
            continue;
        cart.found = true;
        cart.info = info;
        cart.lastBankCrc = row.lastBankCrc;
    }
    if (!cart.found) return cart;

    cart.image.assign(16 + kNromPrg + kNromChr, 0);
    const uint8_t header[] = {'N', 'E', 'S', 0x1A, kNromPrg / 16384, kNromChr / 8192};
    std::copy(std::begin(header), std::end(header), cart.image.begin());
    uint32_t seed = 12345;
    for (size_t i = 16; i < cart.image.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        cart.image[i] = uint8_t(seed >> 16);
    }
    uint8_t* lastBank = cart.image.data() + 16 + kNromPrg - kLastBank;
    forceCrc32(lastBank, kLastBank, cart.lastBankCrc);
    if (crc32(lastBank, kLastBank) != cart.lastBankCrc) cart.found = false;
    return cart;
}

namespace {

// A cartridge with the row's PRG and CHR checksums, its last bank given the
// row's key when it has one; false when the row is no use for a box.
bool buildRowCart(const RomRow& row, uint32_t* seed, CataloguedCart* cart) {
    std::vector<uint8_t> prg(row.prgSize), chr(row.chrSize);
    for (auto* bytes : {&prg, &chr})
        for (uint8_t& byte : *bytes) {
            *seed = *seed * 1103515245u + 12345u;
            byte = uint8_t(*seed >> 16);
        }
    if (row.lastBankCrc != kUnknownLastBankCrc) {
        std::vector<uint8_t> lastBank(prg.end() - kLastBank, prg.end());
        forceCrc32(lastBank, kLastBank - kForcedBytes, row.lastBankCrc);
        std::copy(lastBank.begin(), lastBank.end(), prg.end() - kLastBank);
    }
    // Bytes before the last bank: the key stays as forced.
    forceCrc32(prg, 0, row.prgCrc);
    forceCrc32(chr, 0, row.chrCrc);
    cart->lastBankCrc = crc32(prg.data() + row.prgSize - kLastBank, kLastBank);
    if (row.lastBankCrc != kUnknownLastBankCrc && cart->lastBankCrc != row.lastBankCrc)
        return false;
    const uint8_t header[] = {'N',
                              'E',
                              'S',
                              0x1A,
                              uint8_t(row.prgSize / 16384),
                              uint8_t(row.chrSize / 8192),
                              uint8_t(cart->info.mapper << 4)};
    cart->image.assign(std::begin(header), std::end(header));
    cart->image.resize(16);
    cart->image.insert(cart->image.end(), prg.begin(), prg.end());
    cart->image.insert(cart->image.end(), chr.begin(), chr.end());
    cart->found = true;
    return true;
}

// Whether a dump of the row's chips is this row, and Info would name it.
bool identifiableRow(const RomRow& row, CartridgeInfo* info) {
    if (row.prgSize < 2 * kLastBank || row.chrSize == 0 || row.name == nullptr) return false;
    const CatalogueView catalogue = builtInCatalogue();
    for (unsigned i = 0; i < catalogue.romCount; ++i)
        if (&catalogue.romRows[i] != &row && catalogue.romRows[i].prgCrc == row.prgCrc)
            return false;
    if (compareDump(catalogue, row.prgCrc, row.prgSize, row.chrCrc, row.chrSize).row != &row)
        return false;
    if (row.lastBankCrc != kUnknownLastBankCrc) {
        // The first row of a key answers for it.
        if (lookupCartridge(row.lastBankCrc, info) == 0 || info->prgCrc != row.prgCrc) return false;
    } else {
        describeRow(catalogue, row, info);
    }
    return info->mapper == 0 || info->mapper == kMmc3;
}

} // namespace

std::vector<CataloguedCart> makeCataloguedBox(size_t count) {
    std::vector<CataloguedCart> box;
    uint32_t seed = 777;
    auto titled = [&box](const CataloguedCart& cart) {
        return std::any_of(box.begin(), box.end(), [&](const CataloguedCart& other) {
            return other.title() == cart.title();
        });
    };
    // Rows of a key first, then rows the search finds by reading: two whose
    // names hold what no file name may, two with a comma (which a CSV field
    // quotes), then any.
    struct Round {
        bool keyed;
        const char16_t* characters; // the name holds one of them; null: any name
        size_t most;
    };
    const Round rounds[] = {
        {true, nullptr, count}, {false, u"?:*\"", 2}, {false, u",", 2}, {false, nullptr, count}};
    for (const Round& round : rounds) {
        const size_t limit = std::min(count, box.size() + round.most);
        for (unsigned i = 0; i < kRomTableSize && box.size() < limit; ++i) {
            const RomRow& row = kRomTable[i];
            if ((row.lastBankCrc != kUnknownLastBankCrc) != round.keyed || row.name == nullptr)
                continue;
            if (round.characters && std::u16string_view(row.name).find_first_of(round.characters) ==
                                        std::u16string_view::npos)
                continue;
            CataloguedCart cart;
            if (!identifiableRow(row, &cart.info) || titled(cart)) continue;
            if (buildRowCart(row, &seed, &cart)) box.push_back(cart);
        }
    }
    return box;
}
