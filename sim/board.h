// SPDX-License-Identifier: GPL-3.0-or-later
// A cartridge board as the device's bus sees it: the CPU side ($4000-$FFFF)
// and the PPU side ($0000-$3FFF), with the board's own banking in between.
#pragma once

#include "sim/cartimage.h"
#include "sim/faults.h"

#include <cstdint>
#include <vector>

namespace zsim {

class NorFlash;
struct NorFlashVariant;

constexpr uint8_t kOpenBus = 0xFF;

constexpr uint16_t kSaveRamStart = 0x6000;
constexpr uint16_t kPrgStart = 0x8000;
constexpr uint16_t kPpuPatternEnd = 0x2000; // pattern tables end, nametables begin
constexpr uint32_t kSaveRamWindow = 8 * 1024;

constexpr uint32_t kBank1k = 0x400;
constexpr uint32_t kBank2k = 0x800;
constexpr uint32_t kBank4k = 0x1000;
constexpr uint32_t kBank8k = 0x2000;
constexpr uint32_t kBank16k = 0x4000;
constexpr uint32_t kBank32k = 0x8000;

enum class Mirroring { Horizontal, Vertical, FourScreen, SingleLower, SingleUpper };

class Board {
  public:
    // Loads the image's PRG and CHR (or fits CHR RAM when it has none) and a
    // save RAM of saveRamBytes (0: the board has none). The PRG window powers
    // on as 32 KiB ending in the last 8 KiB bank, CHR as its first 8 KiB.
    Board(const CartImage& image, uint32_t saveRamBytes);
    virtual ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Bus cycles as the console makes them. Reads may have side effects on
    // boards whose mapper watches the bus.
    virtual uint8_t cpuRead(uint16_t addr);
    virtual void cpuWrite(uint16_t addr, uint8_t value);
    // A CPU write with the PRG flash chip's write enable driven; boards
    // without a flash chip see an ordinary write.
    virtual void cpuFlashWrite(uint16_t addr, uint8_t value) { cpuWrite(addr, value); }
    virtual uint8_t ppuRead(uint16_t addr);
    virtual void ppuWrite(uint16_t addr, uint8_t value);

    virtual NorFlash* prgFlash() { return nullptr; }
    virtual NorFlash* chrFlash() { return nullptr; }
    // Fits the board's flash sockets with chips of `variant`; false on
    // boards without flash.
    virtual bool setFlashChip(const NorFlashVariant& /*variant*/) { return false; }
    // The rewritable board's chip contents as an image with the board's
    // header; false on boards without flash.
    virtual bool flashImage(CartImage& out) const;

    // Boards whose save RAM comes in several sizes take a --sav file of any
    // of them; the board's own size otherwise.
    virtual bool takesSaveRamSize(size_t bytes) const { return bytes == saveRam_.size(); }
    std::vector<uint8_t>& saveRam() { return saveRam_; }
    const std::vector<uint8_t>& saveRam() const { return saveRam_; }
    bool battery() const { return battery_; }
    void setBattery(bool on) { battery_ = on; }
    bool saveRamEnabled() const { return saveRamEnabled_; }
    Mirroring mirroring() const { return mirroring_; }
    bool chrIsRam() const { return chrIsRam_; }
    // On a console, discrete boards whose ROM drives the data bus during a
    // write see the written value ANDed with the ROM byte at that address.
    // The reader keeps the ROM's outputs off while it writes, so the device
    // has no conflicts unless a test asks for the console's behaviour.
    void setBusConflicts(bool on) { busConflicts_ = on; }
    const CartImage& image() const { return image_; }
    // A stuck address line of a chip, as its next reads see it; writes keep
    // the true address.
    void setReadAddressForce(FaultChip chip, AddressForce force) {
        (chip == FaultChip::Prg ? prgReadForce_ : chrReadForce_) = force;
    }

  protected:
    // Bank numbers wrap at the memory's size; negative numbers count from the
    // last bank (-1 = last).
    void mapPrg(uint16_t cpuAddr, uint32_t bankBytes, int bank);
    void mapChr(uint16_t ppuAddr, uint32_t bankBytes, int bank);

    // Fills the PRG window ($8000-$FFFF) or the pattern tables ($0000-$1FFF)
    // with banks of bankBytes from the lowest address up; bankOf(slot) gives
    // the bank of each, counted as mapPrg and mapChr count.
    template <typename BankOf> void mapPrgSlots(uint32_t bankBytes, BankOf bankOf) {
        for (uint32_t slot = 0; slot < kBank32k / bankBytes; ++slot)
            mapPrg(static_cast<uint16_t>(kPrgStart + slot * bankBytes), bankBytes,
                   bankOf(static_cast<int>(slot)));
    }
    template <typename BankOf> void mapChrSlots(uint32_t bankBytes, BankOf bankOf) {
        for (uint32_t slot = 0; slot < kBank8k / bankBytes; ++slot)
            mapChr(static_cast<uint16_t>(slot * bankBytes), bankBytes,
                   bankOf(static_cast<int>(slot)));
    }
    // The commonest ASIC layout: three switchable 8 KiB banks at $8000-$DFFF
    // (bankOf(0-2)) and the last bank fixed at $E000.
    template <typename BankOf> void mapPrgFixedLast(BankOf bankOf) {
        mapPrgSlots(kBank8k,
                    [&bankOf](int slot) { return slot < kLastPrgSlot ? bankOf(slot) : -1; });
    }
    // The MMC3's PRG layout, also on other ASICs: bank0 at $8000 and the
    // second-last bank at $C000, or swapped; bank1 at $A000, the last bank at
    // $E000.
    void mapPrgSwappable(bool swapped, int bank0, int bank1) {
        mapPrgSlots(kBank8k, [=](int slot) {
            static constexpr int kSecondLast = -2;
            switch (slot) {
            case 0:
                return swapped ? kSecondLast : bank0;
            case 1:
                return bank1;
            case 2:
                return swapped ? bank0 : kSecondLast;
            default:
                return -1;
            }
        });
    }
    // A mapper chip's bank outputs wired straight to the memories: its 8 KiB
    // PRG banks by CPU slot and its 1 KiB CHR banks by PPU slot.
    template <typename Chip> void mapChipBanks(const Chip& chip) {
        mapPrgSlots(kBank8k, [&chip](int slot) { return chip.prgBank(slot); });
        mapChrSlots(kBank1k, [&chip](int slot) { return chip.chrBank(slot); });
    }

    uint32_t prgOffset(uint16_t addr) const {
        return prgOff_[(addr >> 13) & 3] | (addr & (kBank8k - 1));
    }
    uint32_t chrOffset(uint16_t addr) const {
        return chrOff_[(addr >> 10) & 7] | (addr & (kBank1k - 1));
    }
    // The offsets a read reaches, through any stuck address line.
    uint32_t prgReadOffset(uint16_t addr) const { return prgReadForce_.apply(prgOffset(addr)); }
    uint32_t chrReadOffset(uint16_t addr) const { return chrReadForce_.apply(chrOffset(addr)); }

    // The default save RAM decode at $6000-$7FFF, gated by the enable flags,
    // showing the 8 KiB page saveRamPage() selects.
    virtual uint32_t saveRamPage() const { return 0; }
    uint8_t readSaveRam(uint16_t addr) const;
    void writeSaveRam(uint16_t addr, uint8_t value);

    // The sizes that bank numbers wrap at. Flash boards set them to their
    // chips' window, which may differ from the loaded image.
    void setPrgSize(uint32_t bytes) { prgSize_ = bytes; }
    void setChrSize(uint32_t bytes) { chrSize_ = bytes; }
    uint32_t prgSize() const { return prgSize_; }
    uint32_t chrSize() const { return chrSize_; }

    // The value a latch on the PRG bus receives: with bus conflicts, the
    // written value ANDed with the ROM byte the board drives at that address.
    uint8_t latchedValue(uint16_t addr, uint8_t value) const;

    void setMirroring(Mirroring m) { mirroring_ = image_.fourScreen ? Mirroring::FourScreen : m; }

    CartImage image_;
    std::vector<uint8_t> chr_; // the live CHR: a copy of the CHR ROM, or the CHR RAM
    bool chrIsRam_;
    bool saveRamEnabled_ = true;
    bool saveRamWritable_ = true;
    bool busConflicts_ = false;

  private:
    static constexpr int kLastPrgSlot = 3; // $E000

    uint32_t prgSize_;
    uint32_t chrSize_;
    uint32_t prgOff_[4] = {};
    uint32_t chrOff_[8] = {};
    AddressForce prgReadForce_;
    AddressForce chrReadForce_;
    std::vector<uint8_t> saveRam_;
    bool battery_;
    Mirroring mirroring_;
};

// A board around a mapper chip that takes every CPU write at $8000-$FFFF:
// the chip's PRG banks straight to the ROM, its CHR banks through the
// board's wiring. Boards differ in that wiring and in what else follows the
// registers; each calls apply() once built.
template <class Chip> class ChipBoard : public Board {
  public:
    explicit ChipBoard(const CartImage& image, uint32_t saveRamBytes = 0)
        : Board(image, saveRamBytes) {}

    void cpuWrite(uint16_t addr, uint8_t value) override {
        if (addr < kPrgStart) return Board::cpuWrite(addr, value);
        chip_.write(addr, value);
        latch(value);
        apply();
    }

  protected:
    // The 1 KiB CHR bank PPU slot 0-7 shows through the board's wiring.
    virtual int chrBank(int slot) const { return chip_.chrBank(slot); }
    // A board latch beside the chip that sees every write to $8000-$FFFF.
    virtual void latch(uint8_t) {}
    // What else the board takes from the registers after the banks: the
    // nametable arrangement where it follows them (soldered otherwise), save
    // RAM enables.
    virtual void applyWiring() {}

    void apply() {
        mapPrgSlots(kBank8k, [this](int slot) { return chip_.prgBank(slot); });
        mapChrSlots(kBank1k, [this](int slot) { return chrBank(slot); });
        applyWiring();
    }

    Chip chip_;
};

} // namespace zsim
