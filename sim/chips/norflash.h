// SPDX-License-Identifier: GPL-3.0-or-later
// 5 V parallel NOR flash chips with the JEDEC command set: unlock cycles AA
// to chip 5555 and 55 to chip 2AAA, embedded erase with status polling, byte
// programming that can only clear bits. The chips differ in their IDs, size,
// sectors and in the address lines that decode commands: the 29F0x0 chips
// look at A10-A0 (so 555/2AA unlock them too), the SST39SF chips at A14-A0
// (a 555/2AA unlock does nothing there).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace zsim {

struct NorFlashVariant {
    const char* name; // --flash-chip NAME
    uint8_t manufacturerId;
    uint8_t deviceId;
    uint32_t bytes;
    uint32_t sectorBytes; // what a sector erase clears (boot-block chips: their big blocks)
    uint32_t commandMask; // the address lines that decode commands
    uint32_t unlock1;     // where AA, the commands and the chip erase go
    uint32_t unlock2;     // where 55 goes
};

constexpr uint32_t kFlashKiB = 1024;
constexpr uint32_t kA10ToA0 = 0x07FF;
constexpr uint32_t kA14ToA0 = 0x7FFF;

inline constexpr NorFlashVariant kAm29f010{"am29f010",     0x01,     0x20,  128 * kFlashKiB,
                                           16 * kFlashKiB, kA10ToA0, 0x555, 0x2AA};
inline constexpr NorFlashVariant kAm29f002{"am29f002",     0x01,     0xB0,  256 * kFlashKiB,
                                           64 * kFlashKiB, kA10ToA0, 0x555, 0x2AA};
inline constexpr NorFlashVariant kAm29f040{"am29f040",     0x01,     0xA4,  512 * kFlashKiB,
                                           64 * kFlashKiB, kA10ToA0, 0x555, 0x2AA};
inline constexpr NorFlashVariant kMx29f040{"mx29f040",     0xC2,     0xA4,  512 * kFlashKiB,
                                           64 * kFlashKiB, kA10ToA0, 0x555, 0x2AA};
inline constexpr NorFlashVariant kSst39sf010{"sst39sf010",  0xBF,     0xB5,   128 * kFlashKiB,
                                             4 * kFlashKiB, kA14ToA0, 0x5555, 0x2AAA};
inline constexpr NorFlashVariant kSst39sf020{"sst39sf020",  0xBF,     0xB6,   256 * kFlashKiB,
                                             4 * kFlashKiB, kA14ToA0, 0x5555, 0x2AAA};
inline constexpr NorFlashVariant kSst39sf040{"sst39sf040",  0xBF,     0xB7,   512 * kFlashKiB,
                                             4 * kFlashKiB, kA14ToA0, 0x5555, 0x2AAA};
// A flash chip no host table knows (a Winbond W29C020's codes): it takes
// commands like an SST chip, so only an ID check keeps a host from erasing it.
inline constexpr NorFlashVariant kUnknownFlash{"unknown",     0xDA,     0x45,   256 * kFlashKiB,
                                               4 * kFlashKiB, kA14ToA0, 0x5555, 0x2AAA};

inline constexpr const NorFlashVariant* kNorFlashVariants[] = {
    &kAm29f010,   &kAm29f002,   &kAm29f040,   &kMx29f040,
    &kSst39sf010, &kSst39sf020, &kSst39sf040, &kUnknownFlash,
};

// The variant named `name`; null when there is none.
const NorFlashVariant* findNorFlashVariant(const char* name);

class NorFlash {
  public:
    using Clock = std::chrono::steady_clock;

    // Erased (all 0xFF) Am29F040. The clock is replaceable so tests can step time.
    explicit NorFlash(std::function<Clock::time_point()> now = Clock::now);

    // Fits the chip of `variant` in its place, erased.
    void setVariant(const NorFlashVariant& variant);
    const NorFlashVariant& variant() const { return *variant_; }
    uint32_t bytes() const { return variant_->bytes; }

    // A read cycle: array data, or the embedded-operation status while an
    // erase runs (DQ7 = 0, DQ6 toggling on every read, never 0xFF).
    uint8_t read(uint32_t addr);
    // A write cycle on the command interface; the variant's command mask
    // says which address lines decode the unlock and command addresses.
    void write(uint32_t addr, uint8_t value);

    bool busy();
    // Whether a read returns the array: not while erasing or showing its IDs.
    bool readingArray();
    // The wall time a chip erase takes; a sector erase takes an eighth of it.
    void setChipEraseTime(Clock::duration d) { chipErase_ = d; }
    Clock::duration chipEraseTime() const { return chipErase_; }

    void load(const std::vector<uint8_t>& data, uint32_t offset = 0);
    // The array as the next read would find it: an erase whose time has
    // passed is finished, whether or not the chip has been read since.
    std::vector<uint8_t> contents() const;
    // Program cycles that asked for a 1 where the array held a 0: the chip
    // cannot do that without an erase, so those bits stayed 0.
    uint32_t programConflicts() const { return programConflicts_; }

  private:
    enum class State {
        Read,
        Unlocked1,
        Unlocked2,
        Program,
        EraseSetup,
        EraseUnlocked1,
        EraseUnlocked2
    };

    void finishEraseIfDue();
    uint8_t status(uint32_t addr);

    std::function<Clock::time_point()> now_;
    const NorFlashVariant* variant_ = &kAm29f040;
    std::vector<uint8_t> array_;
    State state_ = State::Read;
    bool autoselect_ = false;
    bool erasing_ = false;
    uint32_t eraseFirst_ = 0, eraseEnd_ = 0; // byte range being erased
    Clock::time_point eraseDone_{};
    Clock::duration chipErase_ = std::chrono::seconds(3);
    bool toggle_ = false;
    uint32_t programConflicts_ = 0;
};

} // namespace zsim
