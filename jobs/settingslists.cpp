// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/settingslists.h"

namespace {

// The names are shown as they stand in every language, in the settings panel
// and the log alike; norvo-cli takes them lower-cased as option values.
const ListEntry kPrgRows[] = {
    {0, 16384, "16 K"},   {1, 32768, "32 K"},   {2, 65536, "64 K"},     {3, 131072, "128 K"},
    {4, 262144, "256 K"}, {5, 524288, "512 K"}, {6, 1048576, "1024 K"}, {7, 2097152, "2048 K"},
};

const ListEntry kChrRows[] = {
    {0, 0, "NONE"},       {1, 8192, "8 K"},     {2, 16384, "16 K"},
    {3, 32768, "32 K"},   {4, 65536, "64 K"},   {5, 131072, "128 K"},
    {6, 262144, "256 K"}, {7, 524288, "512 K"}, {8, 1048576, "1024 K"},
};

// These names have no blank before the K, unlike the PRG and CHR names.
const ListEntry kRamRows[] = {
    {0, 0, "NONE"},
    {1, 8192, "8K"},
    {2, 16384, "16K"},
    {3, 32768, "32K"},
};

const ListEntry kMirRows[] = {
    {0, 3, "AUTO"},
    {1, 1, "HORIZONTAL"},
    {2, 0, "VERTICAL"},
    {3, 4, "4-SCREEN"},
};

template <size_t N> constexpr ValueList listOf(const ListEntry (&rows)[N]) {
    return {rows, N};
}

} // namespace

const ListEntry* ValueList::findValue(int32_t value) const {
    for (size_t i = 0; i < count; ++i)
        if (rows[i].value == value) return &rows[i];
    return nullptr;
}

const ValueList kPrgSizeList = listOf(kPrgRows);
const ValueList kChrSizeList = listOf(kChrRows);
const ValueList kRamSizeList = listOf(kRamRows);
const ValueList kMirroringList = listOf(kMirRows);
