// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogued.h"

#include "cartdb/lookup.h"
#include "cartdb/mapperindex.h"
#include "common/report.h"
#include "common/scratch.h"
#include "forcecrc.h"
#include "sim/cartimage.h"
#include "sim/registry.h"

#include <QString>

#include <algorithm>

namespace measure {

namespace {

// Builds cartridge images that match rows of the built-in catalogue. A lookup picks a row whose
// board and sizes fit, seeded noise fills PRG and CHR, and a four-byte patch then brings a CRC-32
// to the value the row lists. One writer patches PRG and CHR as a whole, the other just the last 8
// KiB of PRG. Both hand their data to the same encoder, which takes mapper, battery and mirroring
// from the row.
constexpr uint32_t kLastBankBytes = 8 * 1024;
// Inside the bank but past its first bytes: a reset vector stays random too.
constexpr size_t kPatchAt = 16;
// Catalogue mirroring codes.
constexpr uint32_t kMirroringVertical = 0;
constexpr uint32_t kMirroringFourScreen = 4;

std::vector<uint8_t> forged(uint32_t size, uint32_t crc, uint32_t seed) {
    std::vector<uint8_t> data = noise(size, seed);
    // The patch takes bytes 16 to 19, so data shorter than 20 bytes stays plain noise.
    if (size >= kPatchAt + 4) forceCrc32(data, kPatchAt, crc);
    return data;
}

bool writeImage(const std::string& path, const RomRow& row, std::vector<uint8_t> prg,
                std::vector<uint8_t> chr) {
    zsim::CartImage image;
    image.mapper = static_cast<int>(row.mapper);
    image.prg = std::move(prg);
    image.chr = std::move(chr);
    image.battery = row.battery != 0;
    image.vertical = row.mirroring == kMirroringVertical;
    image.fourScreen = row.mirroring == kMirroringFourScreen;
    const std::vector<uint8_t> bytes = zsim::encodeNes(image);
    return writeFile(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

} // namespace

const RomRow* firstModelledRow(uint32_t mapper, uint32_t prgBytes, uint32_t chrBytes) {
    // A mapper without a board has no sizes to check against, so the table is not scanned.
    const zsim::BoardInfo* board = zsim::boardForMapper(static_cast<int>(mapper));
    if (!board) return nullptr;
    for (unsigned i = 0; i < kRomTableSize; ++i) {
        const RomRow& row = kRomTable[i];
        if (row.mapper != mapper || !licensedRow(row) ||
            !zsim::acceptsSizes(*board, row.prgSize, row.chrSize))
            continue;
        if ((prgBytes && row.prgSize != prgBytes) || (chrBytes && row.chrSize != chrBytes))
            continue;
        return &row;
    }
    return nullptr;
}

std::string rowName(const RomRow& row) {
    return QString::fromUtf16(row.name).toStdString();
}

bool writeForgedRow(const std::string& path, const RomRow& row, uint32_t seed) {
    // CHR takes seed + 1, so that its noise does not start from the same seed as PRG.
    return writeImage(path, row, forged(row.prgSize, row.prgCrc, seed),
                      row.chrSize ? forged(row.chrSize, row.chrCrc, seed + 1)
                                  : std::vector<uint8_t>{});
}

bool writeKnownByKey(const std::string& path, const RomRow& row, uint32_t seed) {
    // Nothing is written for a row without a key, or when the PRG is shorter than one bank and the
    // iterator below would point before its start.
    if (row.lastBankCrc == kUnknownLastBankCrc || row.prgSize < kLastBankBytes) return false;
    std::vector<uint8_t> prg = noise(row.prgSize, seed);
    std::vector<uint8_t> last(prg.end() - kLastBankBytes, prg.end());
    // The key covers the bank alone, so the patch is computed on a copy of it. With 32 KiB of PRG
    // the bank starts at 24576 and the patch lands at 24592.
    forceCrc32(last, kPatchAt, row.lastBankCrc);
    std::copy(last.begin(), last.end(), prg.end() - kLastBankBytes);
    return writeImage(path, row, std::move(prg),
                      row.chrSize ? noise(row.chrSize, seed + 1) : std::vector<uint8_t>{});
}

} // namespace measure
