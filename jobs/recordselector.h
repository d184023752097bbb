// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/joblog.h"
#include "records/settingsrecord.h"

// The settings panel's select operations over a plain settings record, for
// callers without a window: a value missing from its list changes nothing.
class RecordSelector : public SettingsSelector {
  public:
    explicit RecordSelector(SettingsRecord& record) : record(record) {}

    void selectMmcType(int mapper) override;
    void selectPrgSize(int bytes) override;
    void selectChrSize(int bytes) override;
    void selectMirType(int code) override;
    void selectRamSize(int bytes) override;
    void setPrgCrc(uint32_t crc) override;
    void setIdentity(uint32_t key, uint32_t prgCrc, uint32_t chrCrc) override;

  private:
    SettingsRecord& record;
};
