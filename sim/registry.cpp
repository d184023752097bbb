// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/registry.h"

#include "sim/boards/boards.h"

#include <algorithm>

namespace zsim {

namespace {
constexpr uint32_t operator""_KiB(unsigned long long n) {
    return static_cast<uint32_t>(n * 1024);
}
constexpr uint32_t kWram = 8_KiB;
} // namespace

const std::vector<BoardInfo>& boardTable() {
    using namespace boards;
    // clang-format off
    static const std::vector<BoardInfo> table = {
        // name       mappers factory        PRG min  max       CHR ROM min max    CHR RAM save  battery rewritable
        //                                                                                   RAM
        {"nrom",       {0},   makeNrom,      16_KiB,  32_KiB,   8_KiB,  8_KiB,    true,  0,     false, false,
         "NROM-128, NROM-256"},
        {"sxrom",      {1},   makeSxrom,     32_KiB,  512_KiB,  8_KiB,  128_KiB,  true,  kWram, false, false,
         "MMC1: SAROM, SKROM, SLROM, SNROM, SUROM and the other SxROM"},
        {"uxrom",      {2},   makeUxrom,     32_KiB,  2048_KiB, 0,      0,        true,  0,     false, false,
         "UNROM, UOROM"},
        {"cnrom",      {3},   makeCnrom,     16_KiB,  32_KiB,   8_KiB,  1024_KiB, false, 0,     false, false,
         "CNROM"},
        {"txrom",      {4},   makeTxrom,     32_KiB,  512_KiB,  8_KiB,  256_KiB,  true,  kWram, false, false,
         "MMC3: TSROM, TKROM, TLROM, TGROM and the other TxROM"},
        {"axrom",      {7},   makeAxrom,     32_KiB,  512_KiB,  0,      0,        true,  0,     false, false,
         "ANROM, AMROM, AOROM"},
        {"gxrom",      {66},  makeGxrom,     32_KiB,  128_KiB,  8_KiB,  32_KiB,   false, 0,     false, false,
         "GNROM, MHROM"},
        {"dxrom",      {206}, makeDxrom,     32_KiB,  128_KiB,  8_KiB,  64_KiB,   false, 0,     false, false,
         "Namco 108: DEROM, DE1ROM, DRROM, Namcot 34xx, Tengen 800002/800004/800030"},
        {"namcot-3446", {76},  makeNamcot3446, 32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Namco 108 with 2 KiB CHR banks: NAMCOT-3446"},
        {"namcot-3443", {88},  makeNamcot3443, 32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Namco 108 with CHR A16 from PPU A12: NAMCOT-3433, NAMCOT-3443"},
        {"namcot-3425", {95},  makeNamcot3425, 32_KiB,  128_KiB,  8_KiB,  32_KiB,   false, 0,     false, false,
         "Namco 108 with CHR-controlled nametables: NAMCOT-3425"},
        {"namcot-3453", {154}, makeNamcot3453, 32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Namco 108 with one-screen mirroring: NAMCOT-3453"},
        {"exrom",      {5},   makeExrom,     16_KiB,  1024_KiB, 8_KiB,  1024_KiB, true,  64_KiB, false, false,
         "MMC5: EKROM, ELROM, ETROM, EWROM; PRG RAM as two 32 KiB chips"},
        {"pxrom",      {9},   makePxrom,     32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "MMC2: PNROM, PEEOROM"},
        {"fxrom",      {10},  makeFxrom,     32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, kWram, true,  false,
         "MMC4: FJROM, FKROM"},
        {"tc0190fmc",  {33},  makeTc0190fmc, 32_KiB,  512_KiB,  8_KiB,  256_KiB,  false, 0,     false, false,
         "Taito TC0190FMC, TC0350FMR"},
        {"tc0690",     {48},  makeTc0690,    32_KiB,  512_KiB,  8_KiB,  256_KiB,  false, 0,     false, false,
         "Taito TC0690, TC0190FMC+PAL16R4"},
        {"x1-005",     {80},  makeX1005,     32_KiB,  256_KiB,  8_KiB,  256_KiB,  false, 128,   true,  false,
         "Taito X1-005, 128 bytes of battery RAM in the chip"},
        {"x1-005-chrmirror", {207}, makeX1005ChrMirror, 32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, 128,   false, false,
         "Taito X1-005 with CHR-controlled nametables (Fudou Myouou Den)"},
        {"x1-017",     {82},  makeX1017,     32_KiB,  256_KiB,  8_KiB,  256_KiB,  false, 5_KiB, true,  false,
         "Taito X1-017, 5 KiB of battery RAM in the chip"},
        {"g101",       {32},  makeG101,      32_KiB,  256_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "Irem G-101, G-101-B"},
        {"h3001",      {65},  makeH3001,     32_KiB,  512_KiB,  8_KiB,  256_KiB,  false, 0,     false, false,
         "Irem H-3001"},
        {"irem-74161-21-138", {77},  makeIrem74161, 32_KiB,  512_KiB,  8_KiB,  32_KiB,   false, 0,     false, false,
         "Irem 74*161/161/21/138: 2 KiB CHR ROM bank, CHR RAM, four screens"},
        {"irem-holydiver", {78},  makeHolyDiver, 32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Irem IREM-HOLYDIVER, Jaleco JF-16"},
        {"tam-s1",     {97},  makeTamS1,     32_KiB,  512_KiB,  0,      0,        true,  0,     false, false,
         "Irem TAM-S1"},
        {"jf-17",      {72},  makeJf17,      32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Jaleco JF-17"},
        {"jf-19",      {92},  makeJf19,      32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Jaleco JF-19, JF-21"},
        {"jf-13",      {86},  makeJf13,      32_KiB,  128_KiB,  8_KiB,  64_KiB,   false, 0,     false, false,
         "Jaleco JF-13"},
        {"jf-11",      {140}, makeJf11,      32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Jaleco JF-11, JF-14"},
        {"jf-10",      {101}, makeJf10,      16_KiB,  32_KiB,   8_KiB,  1024_KiB, false, 0,     false, false,
         "Jaleco JF-10 in the bank order of its images"},
        {"tengen-800032", {64},  makeTengen800032, 32_KiB,  256_KiB,  8_KiB,  256_KiB,  false, 0,     false, false,
         "Tengen 800032 (RAMBO-1)"},
        {"tengen-800037", {158}, makeTengen800037, 32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Tengen 800037 (RAMBO-1, CHR-controlled nametables)"},
        {"bf909x",     {71},  makeBf909x,    32_KiB,  256_KiB,  0,      0,        true,  0,     false, false,
         "Camerica/Codemasters BF9093, BF9097"},
        {"bf9096",     {232}, makeBf9096,    32_KiB,  256_KiB,  0,      0,        true,  0,     false, false,
         "Camerica BF9096 (Quattro)"},
        {"colordreams", {11},  makeColorDreams, 32_KiB,  128_KiB,  8_KiB,  128_KiB,  true,  0,     false, false,
         "Color Dreams 74*377, AVE NINA-07, AGCI 47516"},
        {"nina-03-06", {79},  makeNina0306,  16_KiB,  64_KiB,   8_KiB,  64_KiB,   false, 0,     false, false,
         "AVE NINA-03, NINA-06, MB-91; Sachen SA-016-1M"},
        {"hes-ntd-8",  {113}, makeHesNtd8,   32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "HES NTD-8 multicarts"},
        {"caltron-6in1", {41},  makeCaltron6in1, 32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Caltron 6-in-1 (MLT-CALTRON6IN1)"},
        {"k-1029",     {15},  makeK1029,     32_KiB,  1024_KiB, 0,      0,        true,  0,     false, false,
         "K-1029, K-1030P (100-in-1 Contra Function 16)"},
        {"bitcorp-74161-138", {38},  makeBitCorp,   32_KiB,  128_KiB,  8_KiB,  32_KiB,   false, 0,     false, false,
         "Bit Corp. 74*161/138 (Crime Busters)"},
        {"pal-zz",     {37},  makePalZz,     256_KiB, 256_KiB,  256_KiB, 256_KiB,  false, 0,     false, false,
         "PAL-ZZ: Super Mario Bros. + Tetris + Nintendo World Cup"},
        {"nes-qj",     {47},  makeNesQj,     256_KiB, 256_KiB,  256_KiB, 256_KiB,  false, 0,     false, false,
         "NES-QJ: Super Spike V'Ball + Nintendo World Cup"},
        {"unrom-512",  {30},  makeUnrom512,  32_KiB,  512_KiB,  0,      0,        true,  0,     false, false,
         "UNROM 512 (RetroUSB, InfiniteNESLives): 32 KiB CHR RAM, self-flashable when the battery flag is set"},
        {"bxrom-wram", {241}, makeBxromWram, 32_KiB,  512_KiB,  0,      0,        true,  kWram, false, false,
         "BxROM-like boards with 8 KiB RAM at $6000"},
        {"gk-multicart", {57},  makeGkMulticart, 32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "GK 47-in-1, SuperGK 6-in-1"},
        {"ga23c",      {45},  makeGa23c,     128_KiB, 2048_KiB, 8_KiB,  1024_KiB, true,  0,     false, false,
         "GA23C multicarts (MMC3 with four outer registers)"},
        {"oekakids",   {96},  makeOekaKids,  128_KiB, 128_KiB,  0,      0,        true,  0,     false, false,
         "Bandai Oeka Kids: 32 KiB CHR RAM banked by nametable fetches"},
        {"karaoke",    {188}, makeKaraoke,   128_KiB, 128_KiB,  0,      0,        true,  0,     false, false,
         "Bandai Karaoke Studio, no expansion cartridge"},
        {"addr-latch-225", {225, 255}, makeAddrLatch225, 32_KiB,  2048_KiB, 8_KiB,  1024_KiB, false, 0,     false, false,
         "52/58/64-in-1 and 110-in-1 address-latch multicarts"},
        {"bmc-76in1",  {226}, makeBmc76in1,  32_KiB,  2048_KiB, 0,      0,        true,  0,     false, false,
         "76-in-1, Super 42-in-1"},
        {"addr-latch-227", {227, 242}, makeAddrLatch227, 32_KiB,  1024_KiB, 0,      0,        true,  kWram, false, false,
         "1200-in-1 style address latch (810449-C-A1), Chinese RPG boards with 8 KiB RAM (FW-01)"},
        {"sachen-sa-020a", {243}, makeSachenSa020a, 32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "Sachen SA-020A (Honey Peach)"},
        {"mmc3-prg32k", {189}, makeMmc3Prg32k, 32_KiB,  512_KiB,  8_KiB,  256_KiB,  false, 0,     false, false,
         "MMC3 clones with a 32 KiB PRG register at $4120 (Thunder Warrior, Master Fighter)"},
        {"addr-latch-58", {58},  makeAddrLatch58, 32_KiB,  128_KiB,  8_KiB,  64_KiB,   false, 0,     false, false,
         "NROM/CNROM address-latch multicarts (HKX5268, AS-5321, WQ boards)"},
        {"cprom",      {13},  makeCprom,     32_KiB,  32_KiB,   0,      0,        true,  0,     false, false,
         "CPROM: 16 KiB CHR RAM"},
        {"bnrom",      {34},  makeBnrom,     32_KiB,  1024_KiB, 8_KiB,  64_KiB,   true,  0,     false, false,
         "BNROM; AVE NINA-001 when the image has CHR ROM"},
        {"un1rom",     {94},  makeUn1rom,    32_KiB,  128_KiB,  0,      0,        true,  0,     false, false,
         "UN1ROM"},
        {"unrom-74hc08", {180}, makeUnrom74hc08, 32_KiB,  128_KiB,  0,      0,        true,  0,     false, false,
         "UNROM+74HC08: first bank fixed, upper bank switched"},
        {"cnrom-protected", {185}, makeCnromProtected, 16_KiB,  32_KiB,   8_KiB,  8_KiB,    false, 0,     false, false,
         "CNROM with chip-enable protected CHR ROM (unlocked by latch value 0)"},
        {"txsrom",     {118}, makeTxsrom,    32_KiB,  512_KiB,  8_KiB,  128_KiB,  false, kWram, false, false,
         "MMC3: TKSROM, TLSROM"},
        {"tqrom",      {119}, makeTqrom,     32_KiB,  512_KiB,  8_KiB,  64_KiB,   false, 0,     false, false,
         "MMC3: TQROM, CHR ROM with 8 KiB CHR RAM"},
        {"sxrom-mmc1a", {155}, makeSxromMmc1a, 32_KiB,  256_KiB,  8_KiB,  128_KiB,  true,  kWram, false, false,
         "MMC1A on SxROM: save RAM always enabled"},
        {"nes-event",  {105}, makeNesEvent,  256_KiB, 256_KiB,  0,      0,        true,  kWram, false, false,
         "MMC1 on NES-EVENT: Nintendo World Championships", true},
        {"namco163",   {19},  makeNamco163,  32_KiB,  512_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "Namco 129, NAMCOT-163"},
        {"namco175",   {210}, makeNamco175,  32_KiB,  512_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "NAMCOT-175 (with a battery), NAMCOT-340 (without)"},
        {"fme7",       {69},  makeFme7,      32_KiB,  512_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "Sunsoft FME-7, 5A, 5B: NES-JLROM, NES-JSROM, NES-BTR, SUNSOFT-FME-7, SUNSOFT-5B"},
        {"vrc4a",      {21},  makeVrc4a,     32_KiB,  256_KiB,  8_KiB,  512_KiB,  false, kWram, false, false,
         "KONAMI-VRC-4 wired as VRC4a"},
        {"vrc2a",      {22},  makeVrc2a,     32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "KONAMI-VRC-2 wired as VRC2a"},
        {"vrc2b",      {23},  makeVrc2b,     32_KiB,  256_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "KONAMI-VRC-2 wired as VRC2b"},
        {"vrc4b",      {25},  makeVrc4b,     32_KiB,  256_KiB,  8_KiB,  512_KiB,  false, kWram, false, false,
         "KONAMI-VRC-4 wired as VRC4b"},
        {"vrc6a",      {24},  makeVrc6a,     32_KiB,  256_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "KONAMI-VRC-6 351951 (VRC6a)"},
        {"vrc6b",      {26},  makeVrc6b,     32_KiB,  256_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "KONAMI-VRC-6 351949A (VRC6b)"},
        {"vrc7",       {85},  makeVrc7,      32_KiB,  512_KiB,  8_KiB,  256_KiB,  true,  kWram, false, false,
         "KONAMI-VRC-7: VRC7a with CHR RAM, VRC7b with CHR ROM"},
        {"vrc3",       {73},  makeVrc3,      32_KiB,  128_KiB,  0,      0,        true,  kWram, false, false,
         "KONAMI-VRC-3"},
        {"vrc1",       {75},  makeVrc1,      32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "KONAMI-VRC-1, JALECO-JF-20, JALECO-JF-22"},
        {"74x139",     {87},  make74x139,    16_KiB,  32_KiB,   8_KiB,  32_KiB,   false, 0,     false, false,
         "JALECO-JF-05 to JF-10, KONAMI-74*139/74, TAITO-74*139/74"},
        {"lz93d50",    {16, 159}, makeLz93d50, 32_KiB, 256_KiB, 8_KiB,  256_KiB,  false, 0,     false, false,
         "BANDAI-LZ93D50 with 24C02 or 24C01 EEPROM (not modelled)"},
        {"bandai-jump2", {153}, makeBandaiJump2, 32_KiB, 512_KiB, 8_KiB, 256_KiB, true,  kWram, true,  false,
         "BANDAI-JUMP2 (CHR RAM); BANDAI-FCG-1/FCG-2 (CHR ROM)"},
        {"datach",     {157}, makeDatach,    32_KiB,  256_KiB,  0,      0,        true,  0,     false, false,
         "BANDAI-DATACH game cartridges"},
        {"bandai-74161", {70}, makeBandai74161, 32_KiB, 256_KiB, 8_KiB,  128_KiB,  false, 0,     false, false,
         "BANDAI-74*161/161/32, TAITO-74*161/161/32"},
        {"bandai-74161-onescreen", {152}, makeBandai74161OneScreen, 32_KiB, 128_KiB, 8_KiB, 128_KiB, false, 0, false, false,
         "BANDAI-74*161/161/32 and TAITO-74*161/161/32 with one-screen mirroring"},
        {"sunsoft1",   {184}, makeSunsoft1,  16_KiB,  32_KiB,   8_KiB,  32_KiB,   false, 0,     false, false,
         "SUNSOFT-1"},
        {"sunsoft2",   {89},  makeSunsoft2,  32_KiB,  128_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "SUNSOFT-2 on the Sunsoft-3 board"},
        {"sunsoft3r",  {93},  makeSunsoft3r, 32_KiB,  128_KiB,  0,      0,        true,  0,     false, false,
         "SUNSOFT-2 on the Sunsoft-3R board, Sunsoft-1 variant (CHR RAM)"},
        {"sunsoft3",   {67},  makeSunsoft3,  32_KiB,  256_KiB,  8_KiB,  128_KiB,  false, 0,     false, false,
         "SUNSOFT-3"},
        {"sunsoft4",   {68},  makeSunsoft4,  32_KiB,  256_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "SUNSOFT-4, TENGEN-800042"},
        {"ss88006",    {18},  makeSs88006,   32_KiB,  512_KiB,  8_KiB,  256_KiB,  false, kWram, false, false,
         "Jaleco SS88006: JALECO-JF-23 to JF-40"},
        {"flash-nrom", {},    makeFlashNrom, 16_KiB,  32_KiB,   8_KiB,  8_KiB,    true,  0,     false, true,
         "rewritable NROM: 29F040 PRG and CHR flash"},
        {"flash-mmc3", {},    makeFlashMmc3, 32_KiB,  512_KiB,  8_KiB,  256_KiB,  true,  kWram, true,  true,
         "rewritable MMC3: 29F040 PRG and CHR flash, 8 KiB battery RAM"},
    };
    // clang-format on
    return table;
}

const BoardInfo* findBoard(const std::string& name) {
    for (const BoardInfo& b : boardTable())
        if (name == b.name) return &b;
    return nullptr;
}

const BoardInfo* boardForMapper(int mapper) {
    for (const BoardInfo& b : boardTable())
        if (std::find(b.mappers.begin(), b.mappers.end(), mapper) != b.mappers.end()) return &b;
    return nullptr;
}

bool acceptsSizes(const BoardInfo& info, uint32_t prgBytes, uint32_t chrBytes) {
    if (prgBytes == 0) return info.rewritable;
    const bool prgOk =
        prgBytes >= info.prgMin && prgBytes <= info.prgMax && prgBytes % kPrgUnitBytes == 0;
    const bool chrOk = chrBytes == 0 ? info.chrRam
                                     : chrBytes >= info.chrMin && chrBytes <= info.chrMax &&
                                           chrBytes % kChrUnitBytes == 0;
    return prgOk && chrOk;
}

BoardResult createBoard(const BoardInfo& info, const CartImage& image) {
    BoardResult r;
    const auto prg = static_cast<uint32_t>(image.prg.size());
    const auto chr = static_cast<uint32_t>(image.chr.size());
    if (!acceptsSizes(info, prg, chr)) {
        r.message = std::string("board ") + info.name + " does not take PRG " +
                    std::to_string(prg / 1_KiB) + " KiB with " +
                    (chr ? "CHR ROM " + std::to_string(chr / 1_KiB) + " KiB" : "CHR RAM");
        return r;
    }
    CartImage img = image;
    img.battery = image.battery || info.battery;
    r.board = info.create(img);
    return r;
}

} // namespace zsim
