// SPDX-License-Identifier: GPL-3.0-or-later
// The device's side of the flash payload scrambling: Blowfish decipherment
// of the first 8 bytes of each flash data payload under the session key.
#pragma once

#include <cstdint>
#include <memory>

namespace zsim {

constexpr size_t kSessionKeyBytes = 8;

class PayloadDecipher {
  public:
    PayloadDecipher(); // keyed with eight zero bytes, as a host with no session data keys it
    ~PayloadDecipher();
    PayloadDecipher(const PayloadDecipher&) = delete;
    PayloadDecipher& operator=(const PayloadDecipher&) = delete;

    void setKey(const uint8_t key[kSessionKeyBytes]);
    // Deciphers one 8-byte block in place. Each 4-byte half travels
    // little-endian.
    void decipher(uint8_t block[8]) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zsim
