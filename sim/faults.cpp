// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/faults.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zsim {

namespace {

constexpr int kDataLines = 8;
// 21 lines reach 2 MiB, past the largest chip any board here holds.
constexpr int kAddressLines = 21;
constexpr double kPercent = 100.0;
// What the host reads where no chip drives the data lines: the reader's
// pull-ups, the board's open bus.
constexpr uint8_t kUndriven = 0xFF;

struct KindName {
    const char* name;
    FaultChip chip;
    FaultKind kind;
};
// Save RAM has no address fault here, so ram-addr-stuck is reported as unknown.
const KindName kKinds[] = {
    {"prg-data-stuck", FaultChip::Prg, FaultKind::DataStuck},
    {"chr-data-stuck", FaultChip::Chr, FaultKind::DataStuck},
    {"ram-data-stuck", FaultChip::Ram, FaultKind::DataStuck},
    {"prg-data-flaky", FaultChip::Prg, FaultKind::DataFlaky},
    {"chr-data-flaky", FaultChip::Chr, FaultKind::DataFlaky},
    {"ram-data-flaky", FaultChip::Ram, FaultKind::DataFlaky},
    {"prg-addr-stuck", FaultChip::Prg, FaultKind::AddressStuck},
    {"chr-addr-stuck", FaultChip::Chr, FaultKind::AddressStuck},
    {"prg-dead", FaultChip::Prg, FaultKind::Dead},
    {"chr-dead", FaultChip::Chr, FaultKind::Dead},
    {"ram-dead", FaultChip::Ram, FaultKind::Dead},
};

// Returns at least one part, even for empty text, so parts[0] exists for the caller. Empty parts
// are kept: "prg-dead:" gives two and is refused for its count.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t colon = text.find(':', start);
        // On the last part colon is npos; the count is then huge and substr stops at the end of
        // the text.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

bool wholeNumber(const std::string& s, uint64_t& out) {
    // strtoull would accept leading blanks and signs and turn "-1" into the largest 64-bit number,
    // so the first character must be a digit. Overflow shows in errno, trailing text in end.
    if (s.empty() || s[0] < '0' || s[0] > '9') return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(s.c_str(), &end, 10);
    return errno == 0 && *end == 0;
}

// "0.05" or "5%".
bool share(const std::string& s, double& out) {
    if (s.empty()) return false;
    const bool percent = s.back() == '%';
    const std::string number = percent ? s.substr(0, s.size() - 1) : s;
    char* end = nullptr;
    const double v = std::strtod(number.c_str(), &end);
    // Refuses a lone "%", trailing text, infinities and NaN. "5%" then becomes 0.05, while a plain
    // "5" fails the range test below.
    if (number.empty() || *end || !std::isfinite(v)) return false;
    out = percent ? v / kPercent : v;
    return out > 0 && out <= 1;
}

// Also the index into reads_, which has three entries; another chip needs a larger array.
size_t chipIndex(FaultChip chip) {
    return static_cast<size_t>(chip);
}

} // namespace

const char* faultUsage() {
    return "--fault KIND (repeatable): prg-|chr-|ram-data-stuck:BIT:VALUE, "
           "prg-|chr-|ram-data-flaky:BIT:SHARE, prg-|chr-addr-stuck:LINE:VALUE, "
           "prg-|chr-|ram-dead; each may end in :after=N (bytes of that chip read first)";
}

bool parseFault(const std::string& text, Fault& out, std::string& error) {
    std::vector<std::string> parts = split(text);
    // Filled in locally and copied out at the end, so a refused text leaves the caller's fault
    // unchanged.
    Fault f;
    // Taken off first, so that the count below sees only the kind and its arguments:
    // "prg-data-stuck:3:0:after=4096" shrinks from four parts to three.
    if (parts.size() > 1 && parts.back().rfind("after=", 0) == 0) {
        if (!wholeNumber(parts.back().substr(6), f.after)) {
            error = "--fault " + text + ": after= needs a whole number of bytes";
            return false;
        }
        parts.pop_back();
    }
    const KindName* kind = nullptr;
    for (const KindName& k : kKinds)
        if (parts[0] == k.name) kind = &k;
    if (!kind) {
        error = "--fault " + text + ": unknown fault (" + faultUsage() + ")";
        return false;
    }
    f.chip = kind->chip;
    f.kind = kind->kind;
    const size_t wanted = f.kind == FaultKind::Dead ? 1 : 3;
    uint64_t line = 0, value = 0;
    const int lines = f.kind == FaultKind::AddressStuck ? kAddressLines : kDataLines;
    if (parts.size() != wanted ||
        (wanted == 3 && (!wholeNumber(parts[1], line) || line >= uint64_t(lines)))) {
        error =
            "--fault " + text + ": " + parts[0] +
            (wanted == 1 ? " takes no line"
                         : " needs a line from 0 to " + std::to_string(lines - 1) + " and a value");
        return false;
    }
    f.line = static_cast<int>(line);
    if (f.kind == FaultKind::DataFlaky) {
        if (!share(parts[2], f.share)) {
            error = "--fault " + text + ": the share needs a number above 0 up to 1, or a percent";
            return false;
        }
    } else if (wanted == 3) {
        if (!wholeNumber(parts[2], value) || value > 1) {
            error = "--fault " + text + ": the value of a stuck line is 0 or 1";
            return false;
        }
        f.value = static_cast<int>(value);
    }
    out = f;
    return true;
}

FaultSet::FaultSet(std::vector<Fault> faults, uint32_t seed)
    : faults_(std::move(faults)), random_(seed ? seed : std::random_device{}()) {}

bool FaultSet::active(const Fault& f) const {
    // reads_ holds the bytes already read: with after=4096 the first 4096 come through undamaged
    // and the next is the first affected. Zero means from the start.
    return reads_[chipIndex(f.chip)] >= f.after;
}

AddressForce FaultSet::addressForce(FaultChip chip) const {
    AddressForce force;
    for (const Fault& f : faults_) {
        if (f.chip != chip || f.kind != FaultKind::AddressStuck || !active(f)) continue;
        const uint32_t bit = 1u << f.line;
        // A15 stuck at 1 gives keep 0xFFFF7FFF and set 0x8000, so offset 0x1234 reads 0x9234. If
        // the same line is listed with both values, 1 wins, because set is applied after keep.
        force.keep &= ~bit;
        if (f.value) force.set |= bit;
    }
    return force;
}

uint8_t FaultSet::read(FaultChip chip, uint8_t byte) {
    bool dead = false;
    // Faults apply in the order given: a flaky line listed after a stuck one on the same bit can
    // invert the stuck value, but listed before it has no effect.
    for (const Fault& f : faults_) {
        if (f.chip != chip || !active(f)) continue;
        const auto bit = static_cast<uint8_t>(1u << f.line);
        switch (f.kind) {
        case FaultKind::Dead:
            // Only noted, so the remaining faults still run and flaky ones still draw their random
            // numbers; the result is replaced at the end.
            dead = true;
            break;
        case FaultKind::DataStuck:
            // D3 stuck at 0 turns 0xFF into 0xF7.
            byte = f.value ? byte | bit : byte & ~bit;
            break;
        case FaultKind::DataFlaky:
            if (std::uniform_real_distribution<double>(0, 1)(random_) < f.share) byte ^= bit;
            break;
        // Already applied through addressForce, which chose the byte passed in.
        case FaultKind::AddressStuck:
            break;
        }
    }
    // Counted once per byte and after the loop, so every fault is judged against the same count.
    ++reads_[chipIndex(chip)];
    return dead ? kUndriven : byte;
}

} // namespace zsim
