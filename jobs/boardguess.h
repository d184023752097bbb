// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// The board of a cartridge in no catalogue, from the search's trial reads: a
// trial whose reading ends, at some size, in the bank the cartridge showed at
// $E000 at power-on, with no bank repeated before it, read that size of PRG
// in order. Its CHR size is where the banks its script reads start to repeat.

// The PRG size a trial's reading fits: the largest size the settings offer
// whose reading ends in the bank with CRC-32 `lastBankCrc` and repeats no
// bank before its end (banks of one byte value, blank space, aside); 0 when
// no size fits.
uint32_t fittingPrgSize(const uint8_t* reading, uint32_t bytes, uint32_t lastBankCrc);

// The CHR size a reading of `bytes` (the largest the mapper's rows have)
// shows: the smallest whole size whose 1 KiB blocks (the smallest CHR bank)
// are all different and after which the reading repeats it exactly, or all
// of it; 0 for CHR RAM, one byte value throughout; -1 when a block comes
// twice out of order (a script that banks another board, or a chip with two
// equal blocks: no guess rather than a wrong one).
int64_t repeatingChrSize(const uint8_t* reading, uint32_t bytes);

// True for 8 KiB of one byte value: blank space, or CHR RAM.
bool oneByteValue(const uint8_t* bank);

// The candidates of one search, the best first: the largest PRG, then the
// earliest trial (the search tries the mappers of most rows first).
class BoardGuesser {
  public:
    struct Candidate {
        uint32_t mapper;
        uint32_t prgSize;
        uint32_t prgCrc; // of the reading up to prgSize
        bool saveArea;   // a board with registers at $6000-$7FFF
    };
    void note(uint32_t mapper, const uint8_t* reading, uint32_t bytes, uint32_t lastBankCrc,
              bool saveArea);
    const std::vector<Candidate>& candidates() const { return ranked; }

  private:
    std::vector<Candidate> ranked;
};
