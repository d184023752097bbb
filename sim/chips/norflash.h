// SPDX-License-Identifier: GPL-3.0-or-later
// A 512 KiB 5 V NOR flash of the 29F040 family: eight 64 KiB sectors, the
// JEDEC command set with unlock cycles at 0x555/0x2AA, embedded erase with
// status polling, byte programming that can only clear bits.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace zsim {

class NorFlash {
  public:
    using Clock = std::chrono::steady_clock;

    static constexpr uint32_t kBytes = 512 * 1024;
    static constexpr uint32_t kSectorBytes = 64 * 1024;
    static constexpr uint32_t kSectors = kBytes / kSectorBytes;
    static constexpr uint8_t kManufacturerId = 0x01; // AMD
    static constexpr uint8_t kDeviceId = 0xA4;       // 29F040

    // Erased (all 0xFF). The clock is replaceable so tests can step time.
    explicit NorFlash(std::function<Clock::time_point()> now = Clock::now);

    // A read cycle: array data, or the embedded-operation status while an
    // erase runs (DQ7 = 0, DQ6 toggling on every read, never 0xFF).
    uint8_t read(uint32_t addr);
    // A write cycle on the command interface. Only A10-A0 take part in
    // decoding the unlock and command addresses.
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
