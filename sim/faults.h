// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged cartridges: dirty or lifted contacts and dead chips, as the host's
// reads of a chip see them. Writes are never touched: a bad contact on a
// read line does not stop a register write or a program cycle from arriving.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zsim {

enum class FaultChip { Prg, Chr, Ram };
enum class FaultKind {
    DataStuck,    // D<line> always reads <value>
    DataFlaky,    // D<line> reads inverted on a share of byte reads
    AddressStuck, // the chip's own A<line> held at <value>
    Dead,         // the chip never drives the bus: open bus
};

struct Fault {
    FaultKind kind = FaultKind::Dead;
    FaultChip chip = FaultChip::Prg;
    int line = 0;
    int value = 0;
    double share = 0;   // DataFlaky: the share of byte reads, 0 to 1
    uint64_t after = 0; // bytes of this chip read before the fault begins
};

// "prg-data-stuck:3:0", "chr-data-flaky:5:0.01", "ram-data-flaky:2:5%",
// "prg-addr-stuck:15:1", "chr-dead", each with an optional ":after=N".
// False with `error` set when the text is none of them.
bool parseFault(const std::string& text, Fault& out, std::string& error);

// The form --help shows.
const char* faultUsage();

// An address line stuck forces one bit of the chip's own offset.
struct AddressForce {
    uint32_t keep = ~0u; // ANDed with the offset
    uint32_t set = 0;    // then ORed in
    uint32_t apply(uint32_t offset) const { return (offset & keep) | set; }
    bool operator!=(const AddressForce& o) const { return keep != o.keep || set != o.set; }
};

// The faults of one device and how far each chip has been read.
class FaultSet {
  public:
    FaultSet() = default;
    FaultSet(std::vector<Fault> faults, uint32_t seed);

    bool empty() const { return faults_.empty(); }
    // The address force on `chip` for its next byte read.
    AddressForce addressForce(FaultChip chip) const;
    // The byte as the host receives it; counts the read.
    uint8_t read(FaultChip chip, uint8_t byte);

  private:
    bool active(const Fault& f) const;

    std::vector<Fault> faults_;
    uint64_t reads_[3] = {};
    std::minstd_rand random_;
};

} // namespace zsim
