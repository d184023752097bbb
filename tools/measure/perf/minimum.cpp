// SPDX-License-Identifier: GPL-3.0-or-later
#include "minimum.h"

#include "common/usbmodel.h"
#include "device/device.h"
#include "device/protocol.h"

#include <algorithm>
#include <vector>

namespace measure {

namespace {

constexpr uint32_t KiB = 1024;
constexpr int kPairsPerBatch = 8;
// The device link's requests: a batch opens the command file with
// truncation, writes it once and flushes it; a read opens the data file and
// reads it once.
constexpr int kRequestsPerBatch = 3;
constexpr int kRequestsPerRead = 2;
// The preparation's identity probe is a read below one read unit.
constexpr uint32_t kIdentityProbe = protocol::kIdentitySize;
constexpr uint32_t kLastBankRead = 8 * KiB;

int batchesFor(int pairs) {
    return (pairs + kPairsPerBatch - 1) / kPairsPerBatch;
}

uint32_t ceilDiv(uint32_t a, uint32_t b) {
    return (a + b - 1) / b;
}

// Shapes that many boards share.
Banking none() {
    return {};
}
Banking absent() {
    Banking b;
    b.present = false;
    return b;
}
// A latch: every bank setup is one write, a memory of one bank needs none.
Banking latch(uint32_t set, uint32_t fixed = 0, int pairs = 1) {
    Banking b;
    b.set = set;
    b.fixed = fixed;
    b.pairs = pairs;
    b.single = set;
    return b;
}
// A mapper chip: registers that always need writing.
Banking chip(uint32_t set, uint32_t fixed, int pairs, int modePairs = 0) {
    Banking b;
    b.set = set;
    b.fixed = fixed;
    b.pairs = pairs;
    b.modePairs = modePairs;
    return b;
}
// A multicart latch with a 16 KiB mode, which shows half of a 32 KiB ROM
// twice: even one bank needs the write that sets the 32 KiB mode.
Banking modal(Banking b) {
    b.single = 0;
    return b;
}
Banking withOuter(Banking b, uint32_t outer, int outerPairs) {
    b.outer = outer;
    b.outerPairs = outerPairs;
    return b;
}
Banking maskingOuter(Banking b, uint32_t outer, int outerPairs) {
    b = withOuter(b, outer, outerPairs);
    b.outerAlways = true;
    return b;
}

Banking withNarrower(Banking b, const Window* windows, int count) {
    b.narrower = windows;
    b.narrowerCount = count;
    return b;
}

// MMC3 and the Namco 108 family: R6/R7 show two new 8 KiB banks (select and
// data for each, four pairs), the last 16 KiB are fixed; six CHR registers
// (twelve pairs) show 8 KiB. R0/R1 (2 KiB) and R2-R5 (1 KiB) lie side by
// side from PPU $0000, so the first two, three, four or five of them show a
// narrower window in fewer pairs.
const Window kMmc3ChrNarrower[] = {
    {7 * KiB, 10}, {6 * KiB, 8}, {5 * KiB, 6}, {4 * KiB, 4}, {2 * KiB, 2}};
const Banking kMmc3Prg = chip(16 * KiB, 16 * KiB, 4);
const Banking kMmc3Chr = withNarrower(chip(8 * KiB, 0, 12), kMmc3ChrNarrower,
                                      int(sizeof kMmc3ChrNarrower / sizeof kMmc3ChrNarrower[0]));
// MMC1: a register load is five serial writes; the control register (reset
// plus five writes) sets 32 KiB PRG and 8 KiB CHR mode once per stage. A
// reset alone sets PRG mode 3, whose switched bank and fixed last bank show
// the last 32 KiB.
Banking resetEnds(Banking b) {
    b.lastModePairs = 1;
    return b;
}
const Banking kMmc1Prg = resetEnds(withOuter(chip(32 * KiB, 0, 5, 6), 256 * KiB, 5));
const Banking kMmc1Chr = chip(8 * KiB, 0, 5, 6);

const BoardMinimum kBoards[] = {
    {0, none(), none()},
    {1, kMmc1Prg, kMmc1Chr},
    {2, latch(16 * KiB, 16 * KiB), absent()},
    {3, none(), latch(8 * KiB)},
    {4, kMmc3Prg, kMmc3Chr},
    // MMC5 in PRG mode 3 (four 8 KiB registers) and CHR mode 0 (the sprite
    // and background 8 KiB registers).
    {5, chip(32 * KiB, 0, 4, 1), chip(8 * KiB, 0, 2, 2)},
    {7, latch(32 * KiB), absent()},
    // MMC2: one 8 KiB bank switched, three fixed; two registers per 4 KiB table.
    {9, chip(8 * KiB, 24 * KiB, 1), chip(8 * KiB, 0, 4)},
    {10, chip(16 * KiB, 16 * KiB, 1), chip(8 * KiB, 0, 4)},
    {11, latch(32 * KiB), latch(8 * KiB)},
    {13, none(), absent()},
    {15, chip(32 * KiB, 0, 1), absent()},
    // Bandai FCG/LZ93D50: every register written in both of its ranges.
    {16, chip(16 * KiB, 16 * KiB, 2), chip(8 * KiB, 0, 16)},
    // SS88006: bank numbers in two nibbles.
    {18, chip(24 * KiB, 8 * KiB, 6), chip(8 * KiB, 0, 16)},
    {19, chip(24 * KiB, 8 * KiB, 3), chip(8 * KiB, 0, 8, 1)},
    // VRC2 and VRC4: two 8 KiB PRG registers (the VRC4's swap mode set once);
    // CHR banks in two parts.
    {21, chip(16 * KiB, 16 * KiB, 2, 1), chip(8 * KiB, 0, 16)},
    {22, chip(16 * KiB, 16 * KiB, 2), chip(8 * KiB, 0, 16)},
    {23, chip(16 * KiB, 16 * KiB, 2, 1), chip(8 * KiB, 0, 16)},
    // VRC6: the 16 KiB register only takes 16 KiB-aligned banks, so in image
    // order 16 KiB per setup; the last read takes the 8 KiB register and the
    // fixed bank behind it. The PPU banking mode once.
    {24, chip(16 * KiB, 16 * KiB, 2), chip(8 * KiB, 0, 8, 1)},
    {25, chip(16 * KiB, 16 * KiB, 2, 1), chip(8 * KiB, 0, 16)},
    {26, chip(16 * KiB, 16 * KiB, 2), chip(8 * KiB, 0, 8, 1)},
    {30, latch(16 * KiB, 16 * KiB), absent()},
    {32, chip(16 * KiB, 16 * KiB, 2, 1), chip(8 * KiB, 0, 8)},
    {33, chip(16 * KiB, 16 * KiB, 2), chip(8 * KiB, 0, 6)},
    // NINA-001's two CHR registers switch 4 KiB each: even 8 KiB needs both.
    {34, latch(32 * KiB), chip(8 * KiB, 0, 2)},
    // MMC3 behind an outer register written with the RAM enable on.
    {37, withOuter(kMmc3Prg, 64 * KiB, 2), withOuter(kMmc3Chr, 128 * KiB, 2)},
    {38, latch(32 * KiB), latch(8 * KiB)},
    {41, latch(32 * KiB), latch(8 * KiB, 0, 2)},
    // GA23C: four outer registers behind a reset, an MMC3 inside. They hold
    // the AND masks of the inner banks too, so every stage writes them.
    {45, maskingOuter(kMmc3Prg, 512 * KiB, 5), maskingOuter(kMmc3Chr, 256 * KiB, 5)},
    {47, withOuter(kMmc3Prg, 128 * KiB, 2), withOuter(kMmc3Chr, 128 * KiB, 2)},
    {48, chip(16 * KiB, 16 * KiB, 2), chip(8 * KiB, 0, 6)},
    // RAMBO-1: three 8 KiB PRG registers, eight 1 KiB CHR registers.
    {57, modal(latch(32 * KiB)), latch(8 * KiB, 0, 2)},
    {58, modal(latch(32 * KiB)), latch(8 * KiB)},
    {64, chip(24 * KiB, 8 * KiB, 6), chip(8 * KiB, 0, 16)},
    {65, chip(16 * KiB, 16 * KiB, 2, 1), chip(8 * KiB, 0, 8)},
    {66, latch(32 * KiB), latch(8 * KiB)},
    {67, latch(16 * KiB, 16 * KiB), chip(8 * KiB, 0, 4)},
    {68, latch(16 * KiB, 16 * KiB), chip(8 * KiB, 0, 4)},
    // FME-7: a command and a parameter per register.
    {69, chip(24 * KiB, 8 * KiB, 6), chip(8 * KiB, 0, 16)},
    {70, latch(16 * KiB, 16 * KiB), latch(8 * KiB)},
    {71, latch(16 * KiB, 16 * KiB), absent()},
    // JF-17 and JF-19 latch on a rising strobe bit: two writes per bank.
    {72, latch(16 * KiB, 16 * KiB, 2), latch(8 * KiB, 0, 2)},
    {73, latch(16 * KiB, 16 * KiB), absent()},
    {75, chip(24 * KiB, 8 * KiB, 3), chip(8 * KiB, 0, 3)},
    {76, kMmc3Prg, chip(8 * KiB, 0, 8)},
    {77, latch(32 * KiB), latch(2 * KiB)},
    {78, latch(16 * KiB, 16 * KiB), latch(8 * KiB)},
    {79, latch(32 * KiB), latch(8 * KiB)},
    {80, chip(24 * KiB, 8 * KiB, 3), chip(8 * KiB, 0, 6)},
    {82, chip(24 * KiB, 8 * KiB, 3), chip(8 * KiB, 0, 6, 1)},
    {85, chip(24 * KiB, 8 * KiB, 3), chip(8 * KiB, 0, 8)},
    {86, latch(32 * KiB), latch(8 * KiB)},
    {87, none(), latch(8 * KiB)},
    // Namco 108 with CHR A16 from PPU A12: 4 KiB per pattern table.
    {88, kMmc3Prg, chip(4 * KiB, 0, 8)},
    {89, latch(16 * KiB, 16 * KiB), latch(8 * KiB)},
    {92, latch(16 * KiB, 16 * KiB, 2), latch(8 * KiB, 0, 2)},
    {93, latch(16 * KiB, 16 * KiB), absent()},
    {94, latch(16 * KiB, 16 * KiB), absent()},
    {95, kMmc3Prg, kMmc3Chr},
    {96, latch(32 * KiB), absent()},
    // TAM-S1: the fixed bank at $8000 is the last one, and the power-on view
    // has it at $C000 too, where the switched one is: every bank goes through
    // $C000, the last one staying there.
    {97, latch(16 * KiB), absent()},
    {101, none(), latch(8 * KiB)},
    // NES-EVENT: MMC1 control and the timer bits once, then 32 KiB per load;
    // the second 128 KiB chip behind the chip select.
    {105, withOuter(chip(32 * KiB, 0, 5, 16), 128 * KiB, 5), absent()},
    {113, latch(32 * KiB), latch(8 * KiB)},
    {118, kMmc3Prg, kMmc3Chr},
    {119, kMmc3Prg, kMmc3Chr},
    {140, latch(32 * KiB), latch(8 * KiB)},
    {152, latch(16 * KiB, 16 * KiB), latch(8 * KiB)},
    {153, withOuter(chip(16 * KiB, 16 * KiB, 2), 256 * KiB, 4), chip(8 * KiB, 0, 16)},
    {154, kMmc3Prg, chip(4 * KiB, 0, 8)},
    {155, resetEnds(chip(32 * KiB, 0, 5, 6)), kMmc1Chr},
    {157, chip(16 * KiB, 16 * KiB, 1), absent()},
    {158, chip(24 * KiB, 8 * KiB, 6), chip(8 * KiB, 0, 16)},
    {159, chip(16 * KiB, 16 * KiB, 2), chip(8 * KiB, 0, 16)},
    // UNROM+74HC08: the first bank is fixed at $8000, the switched one follows.
    {180, latch(16 * KiB, 16 * KiB), absent()},
    // Sunsoft-1: PPU $1000 reaches only the upper 16 KiB, so in image order
    // one 4 KiB bank per setup.
    {184, none(), latch(4 * KiB)},
    // The CHR of these boards cannot be dumped (a cartridge-specific key).
    {185, none(), absent()},
    {188, latch(16 * KiB, 16 * KiB), absent()},
    // MMC3 clone whose PRG is one 32 KiB register written at two addresses.
    {189, latch(32 * KiB, 0, 2), kMmc3Chr},
    {206, kMmc3Prg, kMmc3Chr},
    {207, chip(24 * KiB, 8 * KiB, 3), chip(8 * KiB, 0, 6)},
    {210, chip(24 * KiB, 8 * KiB, 3), chip(8 * KiB, 0, 8)},
    // BF9096: a 64 KiB block register and a 16 KiB bank register.
    {225, modal(latch(32 * KiB)), latch(8 * KiB)},
    {226, modal(latch(32 * KiB, 0, 2)), absent()},
    {227, modal(latch(32 * KiB)), absent()},
    {232, withOuter(latch(16 * KiB, 16 * KiB), 64 * KiB, 1), absent()},
    {241, latch(32 * KiB), absent()},
    {242, modal(latch(32 * KiB)), absent()},
    // SA-020A: index and data writes per 3-bit register; CHR takes three.
    {243, latch(32 * KiB, 0, 2), latch(8 * KiB, 0, 6)},
    {255, modal(latch(32 * KiB)), latch(8 * KiB)},
};

std::string kib(uint32_t bytes) {
    return std::to_string(bytes / KiB) + " KiB";
}

} // namespace

const BoardMinimum* boardMinimum(int mapper) {
    for (const BoardMinimum& b : kBoards)
        if (b.mapper == mapper) return &b;
    return nullptr;
}

int64_t Transactions::requests() const {
    return int64_t{writes} * kRequestsPerBatch + int64_t{reads} * kRequestsPerRead;
}

int64_t Transactions::bytes() const {
    return blocks * int64_t{kBlockSize} + readBytes;
}

double Transactions::seconds() const {
    return modelledSeconds(requests(), bytes());
}

Transactions& Transactions::operator+=(const Transactions& o) {
    writes += o.writes;
    reads += o.reads;
    blocks += o.blocks;
    readBytes += o.readBytes;
    return *this;
}

int64_t readTransfer(uint32_t count) {
    // A read below one unit goes through the two-unit bounce buffer; a
    // longer one covers its range in whole units.
    if (count < protocol::kReadUnit) return protocol::kBounceSize;
    return int64_t{ceilDiv(count, protocol::kReadUnit)} * protocol::kReadUnit;
}

Transactions jobFixed() {
    Transactions t;
    t.writes = kJobFixedWrites;
    t.reads = kJobFixedReads;
    t.blocks = kJobFixedWrites; // each Open is one block
    t.readBytes = readTransfer(kIdentityProbe) + readTransfer(kLastBankRead);
    return t;
}

namespace {

// One setup of `pairs` writes and the read of `bytes` behind it.
Transactions window(int pairs, uint32_t bytes) {
    Transactions t;
    t.writes = batchesFor(pairs);
    t.blocks = pairs;
    t.reads = 1;
    t.readBytes = readTransfer(bytes);
    return t;
}

// The switched part of one outer bank: the windows, in image order, whose mix
// models fastest; the first setup also carries `firstExtra` pairs (modes,
// the outer bank).
Transactions switchedWindows(const Banking& b, uint32_t switched, int firstExtra) {
    std::vector<Window> options{{b.set, b.pairs}};
    options.insert(options.end(), b.narrower, b.narrower + b.narrowerCount);
    // Every window and size is a whole number of kilobytes.
    const uint32_t units = ceilDiv(switched, KiB);
    std::vector<Transactions> best(units + 1);
    for (uint32_t u = 1; u <= units; ++u) {
        bool any = false;
        for (const Window& o : options) {
            const uint32_t take = std::min(o.bytes / KiB, u);
            Transactions t = best[u - take];
            t += window(o.pairs, take * KiB);
            if (!any || t.seconds() < best[u].seconds()) best[u] = t;
            any = true;
        }
    }
    Transactions least;
    bool any = false;
    for (const Window& o : options) {
        const uint32_t take = std::min(o.bytes / KiB, units);
        Transactions t = best[units - take];
        t += window(firstExtra + o.pairs, take * KiB);
        if (!any || t.seconds() < least.seconds()) least = t;
        any = true;
    }
    return least;
}

} // namespace

Transactions leastFor(const Banking& b, uint32_t bytes) {
    if (bytes == 0 || !b.present) return {};
    if (b.set == 0 || bytes <= b.single) return window(0, bytes);
    const uint32_t outers = b.outer && bytes > b.outer ? ceilDiv(bytes, b.outer) : 1;
    const uint32_t inner = outers > 1 ? b.outer : bytes;
    const uint32_t switched = inner > b.fixed ? inner - b.fixed : 0;
    Transactions t;
    for (uint32_t w = 0; w < outers; ++w) {
        if (switched == 0) {
            t += window(0, inner);
            continue;
        }
        int firstExtra =
            (w == 0 ? b.modePairs : 0) + (outers > 1 || b.outerAlways ? b.outerPairs : 0);
        Transactions part;
        if (b.lastModePairs >= 0 && w + 1 == outers) {
            // Windows of `set` alone: the last setup carries the short mode
            // write, and in a stage of one setup replaces the long one.
            const uint32_t sets = ceilDiv(switched, b.set);
            if (sets == 1 && w == 0) firstExtra -= b.modePairs;
            for (uint32_t i = 0; i < sets; ++i) {
                const int pairs =
                    (i == 0 ? firstExtra : 0) + (i + 1 == sets ? b.lastModePairs : 0) + b.pairs;
                part += window(pairs, std::min(b.set, switched - i * b.set));
            }
        } else {
            part = switchedWindows(b, switched, firstExtra);
        }
        // The fixed banks come with the last window's read.
        part.readBytes += std::min(b.fixed, inner);
        t += part;
    }
    return t;
}

Transactions dumpMinimum(const BoardMinimum& board, uint32_t prgBytes, uint32_t chrBytes) {
    Transactions t = jobFixed();
    t += leastFor(board.prg, prgBytes);
    t += leastFor(board.chr, chrBytes);
    return t;
}

std::string describe(const Banking& b) {
    if (!b.present) return "none to dump";
    if (b.set == 0) return "not banked: one read";
    std::string s = kib(b.set) + " new per setup of " + std::to_string(b.pairs) + " write" +
                    (b.pairs == 1 ? "" : "s");
    if (b.fixed) s += ", " + kib(b.fixed) + " fixed";
    if (b.modePairs) s += ", " + std::to_string(b.modePairs) + " mode writes";
    if (b.lastModePairs >= 0)
        s +=
            " (" + std::to_string(b.lastModePairs) + " where the stage's last setup sets the mode)";
    if (b.outer)
        s += ", outer " + kib(b.outer) + " banks by " + std::to_string(b.outerPairs) + " writes" +
             (b.outerAlways ? " (also for one)" : "");
    if (b.single) s += "; up to " + kib(b.single) + " no setup";
    for (int i = 0; i < b.narrowerCount; ++i)
        s += std::string(i ? ", " : "; or ") + kib(b.narrower[i].bytes) + " by " +
             std::to_string(b.narrower[i].pairs);
    return s;
}

} // namespace measure
