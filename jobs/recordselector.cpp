// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/recordselector.h"

#include "jobs/settingslists.h"

namespace {

void selectByValue(const ValueList& list, int32_t value, int32_t* field) {
    if (const ListEntry* row = list.findValue(value)) *field = row->value;
}

} // namespace

void RecordSelector::selectMmcType(int mapper) {
    record.mmcType = mapper;
}

void RecordSelector::selectPrgSize(int bytes) {
    selectByValue(kPrgSizeList, bytes, &record.prgSize);
}

void RecordSelector::selectChrSize(int bytes) {
    selectByValue(kChrSizeList, bytes, &record.chrSize);
}

void RecordSelector::selectMirType(int code) {
    selectByValue(kMirroringList, code, &record.mirType);
}

void RecordSelector::selectRamSize(int bytes) {
    selectByValue(kRamSizeList, bytes, &record.ramSize);
}

void RecordSelector::setPrgCrc(uint32_t crc) {
    record.prgCrc = crc;
}

void RecordSelector::setIdentity(uint32_t key, uint32_t prgCrc, uint32_t chrCrc) {
    record.identifiedKey = key;
    record.prgCrc = prgCrc;
    record.chrCrc = chrCrc;
}
