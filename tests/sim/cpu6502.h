// SPDX-License-Identifier: GPL-3.0-or-later
// A small 6502 interpreter for running the demo cartridge in a test: only
// the instructions the demo uses, no decimal mode, no interrupts. An
// opcode outside the set stops it and names itself.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace simtest {

class Cpu6502 {
  public:
    std::function<uint8_t(uint16_t)> read;
    std::function<void(uint16_t, uint8_t)> write;

    uint16_t pc = 0;
    uint8_t a = 0, x = 0, y = 0, s = 0xFD;
    bool c = false, z = false, n = false, v = false;
    std::string fault;

    void reset() { pc = word(0xFFFC); }

    // Runs until the program jumps to itself (its idle loop), a fault, or the
    // step limit. True when it reached the idle loop.
    bool runToIdle(long limit) {
        for (long i = 0; i < limit && fault.empty(); ++i)
            if (!step()) return true;
        return false;
    }

  private:
    uint16_t word(uint16_t at) { return static_cast<uint16_t>(read(at) | read(at + 1) << 8); }
    uint8_t fetch() { return read(pc++); }
    uint16_t fetchWord() {
        const uint16_t w = word(pc);
        pc = static_cast<uint16_t>(pc + 2);
        return w;
    }
    void nz(uint8_t r) {
        z = r == 0;
        n = r & 0x80;
    }
    void push(uint8_t b) { write(0x100 | s--, b); }
    uint8_t pull() { return read(0x100 | ++s); }
    void branch(bool taken) {
        const auto d = static_cast<int8_t>(fetch());
        if (taken) pc = static_cast<uint16_t>(pc + d);
    }
    void compare(uint8_t r, uint8_t m) {
        c = r >= m;
        nz(static_cast<uint8_t>(r - m));
    }
    void add(uint8_t m) {
        const unsigned sum = a + m + (c ? 1 : 0);
        v = (~(a ^ m) & (a ^ sum) & 0x80) != 0;
        c = sum > 0xFF;
        a = static_cast<uint8_t>(sum);
        nz(a);
    }

    // One instruction; false when it was a jump to itself.
    bool step() {
        const uint16_t at = pc;
        const uint8_t op = fetch();
        switch (op) {
        case 0x78:
            break; // SEI
        case 0xD8:
            break; // CLD
        case 0x18:
            c = false;
            break; // CLC
        case 0x38:
            c = true;
            break; // SEC
        case 0x9A:
            s = x;
            break; // TXS
        case 0x98:
            nz(a = y);
            break; // TYA
        case 0xE8:
            nz(++x);
            break; // INX
        case 0xC8:
            nz(++y);
            break; // INY
        case 0xCA:
            nz(--x);
            break; // DEX
        case 0x88:
            nz(--y);
            break; // DEY
        case 0x4A:
            c = a & 1;
            nz(a >>= 1);
            break; // LSR A
        case 0xA9:
            nz(a = fetch());
            break; // LDA #
        case 0xA5:
            nz(a = read(fetch()));
            break; // LDA zp
        case 0xB5:
            nz(a = read(uint8_t(fetch() + x)));
            break; // LDA zp,X
        case 0xAD:
            nz(a = read(fetchWord()));
            break; // LDA abs
        case 0xBD:
            nz(a = read(static_cast<uint16_t>(fetchWord() + x)));
            break; // LDA abs,X
        case 0xB9:
            nz(a = read(static_cast<uint16_t>(fetchWord() + y)));
            break;   // LDA abs,Y
        case 0xB1: { // LDA (zp),Y
            const uint8_t zp = fetch();
            const uint16_t base = static_cast<uint16_t>(read(zp) | read(uint8_t(zp + 1)) << 8);
            nz(a = read(static_cast<uint16_t>(base + y)));
            break;
        }
        case 0xA2:
            nz(x = fetch());
            break; // LDX #
        case 0xA0:
            nz(y = fetch());
            break; // LDY #
        case 0x85:
            write(fetch(), a);
            break; // STA zp
        case 0x95:
            write(uint8_t(fetch() + x), a);
            break; // STA zp,X
        case 0x8D:
            write(fetchWord(), a);
            break; // STA abs
        case 0x9D:
            write(static_cast<uint16_t>(fetchWord() + x), a);
            break; // STA abs,X
        case 0x8E:
            write(fetchWord(), x);
            break; // STX abs
        case 0x86:
            write(fetch(), x);
            break;   // STX zp
        case 0xEE: { // INC abs
            const uint16_t ad = fetchWord();
            const uint8_t r = static_cast<uint8_t>(read(ad) + 1);
            write(ad, r);
            nz(r);
            break;
        }
        case 0x2C: { // BIT abs
            const uint8_t m = read(fetchWord());
            z = (a & m) == 0;
            n = m & 0x80;
            v = m & 0x40;
            break;
        }
        case 0xE0:
            compare(x, fetch());
            break; // CPX #
        case 0xC9:
            compare(a, fetch());
            break; // CMP #
        case 0xDD:
            compare(a, read(static_cast<uint16_t>(fetchWord() + x)));
            break; // CMP abs,X
        case 0x69:
            add(fetch());
            break; // ADC #
        case 0xFD:
            add(static_cast<uint8_t>(~read(static_cast<uint16_t>(fetchWord() + x))));
            break; // SBC abs,X
        case 0xE5:
            add(static_cast<uint8_t>(~read(fetch())));
            break; // SBC zp
        case 0xD0:
            branch(!z);
            break; // BNE
        case 0xF0:
            branch(z);
            break; // BEQ
        case 0x10:
            branch(!n);
            break; // BPL
        case 0x30:
            branch(n);
            break; // BMI
        case 0x90:
            branch(!c);
            break; // BCC
        case 0xB0:
            branch(c);
            break;   // BCS
        case 0x4C: { // JMP abs
            const uint16_t target = fetchWord();
            pc = target;
            return target != at;
        }
        case 0x20: { // JSR
            const uint16_t target = fetchWord();
            const uint16_t ret = static_cast<uint16_t>(pc - 1);
            push(static_cast<uint8_t>(ret >> 8));
            push(static_cast<uint8_t>(ret));
            pc = target;
            break;
        }
        case 0x60: { // RTS
            const uint8_t lo = pull();
            pc = static_cast<uint16_t>((lo | pull() << 8) + 1);
            break;
        }
        default: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "opcode $%02X at $%04X", op, at);
            fault = buf;
        }
        }
        return true;
    }
};

} // namespace simtest
