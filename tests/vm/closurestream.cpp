// SPDX-License-Identifier: GPL-3.0-or-later
#include "closurestream.h"

#include <squirrel.h>

#include <cstring>

namespace {

// Compiles a Squirrel script to a closure stream in memory, and rewrites such a stream from 4-byte
// to 8-byte integers. The VM hands its output piece by piece to appendTo, which gathers it in a
// vector. For the rewriting, a Widener walks the input once from front to back, appending to its
// output as it reads. A mismatch at any depth returns false through the whole chain, and the
// caller then gets an empty vector instead of the part written so far.
constexpr uint32_t kPart = ('P' << 24) | ('A' << 16) | ('R' << 8) | 'T';
constexpr uint32_t kHead = ('S' << 24) | ('Q' << 16) | ('I' << 8) | 'R';
constexpr uint32_t kTail = ('T' << 24) | ('A' << 16) | ('I' << 8) | 'L';
constexpr int kProtoCounts = 8; // literals, parameters, outers, locals, lines, defaults,
                                // instructions, functions
constexpr size_t kInstructionBytes = 8;

// The VM takes a return value other than the requested size as a write error, so the full size is
// returned.
SQInteger appendTo(SQUserPointer out, SQUserPointer data, SQInteger size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(out);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size);
    return size;
}

// Reads the 32-bit layout and writes the 64-bit one, field by field in the
// order the VM serialises a function prototype.
class Widener {
  public:
    explicit Widener(const std::vector<uint8_t>& in) : in_(in) {}

    bool run() {
        if (!copy(2) || !tag(kHead)) return false;
        uint32_t sizes[3];
        for (uint32_t& s : sizes)
            if (!read32(&s)) return false;
        // The second size in the header is that of integers. Only its value changes, from 4 to 8;
        // the field stays 4 bytes wide, so the header is 2 + 4 + 3 * 4 = 18 bytes before and
        // after.
        if (sizes[1] != 4) return false;
        put32(sizes[0]);
        put32(8);
        put32(sizes[2]);
        // Bytes left over after the tail tag also make the stream invalid.
        return proto() && tag(kTail) && at_ == in_.size();
    }
    std::vector<uint8_t> out;

  private:
    // Copies with memcpy because the position is often unaligned, after the 2-byte mark or a
    // string of odd length.
    bool read32(uint32_t* v) {
        if (at_ + 4 > in_.size()) return false;
        std::memcpy(v, in_.data() + at_, 4);
        at_ += 4;
        return true;
    }
    void put32(uint32_t v) {
        const auto* b = reinterpret_cast<const uint8_t*>(&v);
        out.insert(out.end(), b, b + 4);
    }
    bool copy(size_t n) {
        if (at_ + n > in_.size()) return false;
        out.insert(out.end(), in_.begin() + long(at_), in_.begin() + long(at_ + n));
        at_ += n;
        return true;
    }
    bool tag(uint32_t expected) {
        uint32_t t = 0;
        if (!read32(&t) || t != expected) return false;
        put32(t);
        return true;
    }
    // One SQInteger (or SQUnsignedInteger) field, sign-extended.
    bool integer(int32_t* value = nullptr) {
        uint32_t raw = 0;
        if (!read32(&raw)) return false;
        // The cast to a signed type comes first: 0xFFFFFFFF is written as eight FF bytes, still
        // -1, where widening the unsigned value would give 4294967295.
        const int64_t wide = static_cast<int32_t>(raw);
        const auto* b = reinterpret_cast<const uint8_t*>(&wide);
        out.insert(out.end(), b, b + 8);
        if (value) *value = static_cast<int32_t>(raw);
        return true;
    }
    // The type tag stays 4 bytes and decides what follows. A one-character string takes 4 + 4 + 1
    // = 9 bytes and becomes 4 + 8 + 1 = 13, since only its length is an integer field.
    bool object() {
        uint32_t type = 0;
        if (!read32(&type)) return false;
        put32(type);
        int32_t length = 0;
        switch (type) {
        case OT_STRING:
            return integer(&length) && length >= 0 && copy(size_t(length));
        case OT_INTEGER:
        case OT_BOOL:
            return integer();
        case OT_FLOAT:
            return copy(sizeof(SQFloat));
        case OT_NULL:
            return true;
        default:
            // The size of any other type is unknown here, so the walk could not find the next
            // field.
            return false;
        }
    }
    bool proto() {
        int32_t n[kProtoCounts];
        if (!tag(kPart) || !object() || !object() || !tag(kPart)) return false;
        // A negative count is refused before it is used as a loop bound or turned into a size_t.
        for (int32_t& count : n)
            if (!integer(&count) || count < 0) return false;
        const auto [literals, parameters, outers, locals, lines, defaults, instructions,
                    functions] = n;
        if (!tag(kPart)) return false;
        for (int i = 0; i < literals; ++i)
            if (!object()) return false;
        if (!tag(kPart)) return false;
        for (int i = 0; i < parameters; ++i)
            if (!object()) return false;
        if (!tag(kPart)) return false;
        for (int i = 0; i < outers; ++i)
            if (!integer() || !object() || !object()) return false;
        if (!tag(kPart)) return false;
        for (int i = 0; i < locals; ++i)
            if (!object() || !integer() || !integer() || !integer()) return false;
        if (!tag(kPart)) return false;
        for (int i = 0; i < 2 * lines; ++i) // line and instruction of each entry
            if (!integer()) return false;
        if (!tag(kPart)) return false;
        for (int i = 0; i < defaults; ++i)
            if (!integer()) return false;
        // Instructions are 8 bytes in both layouts and go over as one block: ten of them are 80
        // bytes.
        if (!tag(kPart) || !copy(size_t(instructions) * kInstructionBytes) || !tag(kPart))
            return false;
        // Each nested function is a complete prototype with its own tags and counts.
        for (int i = 0; i < functions; ++i)
            if (!proto()) return false;
        return integer() && copy(sizeof(bool)) && integer(); // stack size, generator, varparams
    }

    // A reference, not a copy: the input vector must outlive the Widener.
    const std::vector<uint8_t>& in_;
    size_t at_ = 0;
};

} // namespace

std::vector<uint8_t> compileHere(const std::string& source, const std::string& name) {
    std::vector<uint8_t> stream;
    HSQUIRRELVM vm = sq_open(1024);
    if (SQ_SUCCEEDED(sq_compilebuffer(vm, source.c_str(), SQInteger(source.size()), name.c_str(),
                                      SQFalse))) {
        // Writes the closure that the compile call left on top of the VM's stack. After a failed
        // write the partial bytes are dropped, so callers need only test for empty.
        if (SQ_FAILED(sq_writeclosure(vm, appendTo, &stream))) stream.clear();
    }
    sq_close(vm);
    return stream;
}

std::vector<uint8_t> widenTo64BitIntegers(const std::vector<uint8_t>& stream) {
    Widener w(stream);
    return w.run() ? w.out : std::vector<uint8_t>{};
}
