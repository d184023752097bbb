// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Rewrites the four bytes at `position` so that the CRC-32 of the whole
// buffer becomes `target`. CRC-32 is affine in the message bits and any four
// consecutive bytes span all 32 of them, so the patch always exists.
void forceCrc32(std::vector<uint8_t>& data, size_t position, uint32_t target);

// A 64 KiB CPU bus image whose bank at $E000-$FFFF has the CRC-32 `lastBankCrc`.
std::vector<uint8_t> busWithLastBank(uint32_t lastBankCrc);
