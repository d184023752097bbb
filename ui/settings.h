// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/settingslists.h"
#include "records/joblog.h"
#include "records/settingsrecord.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;

// The "Settings" group box of the main tab: mapper, mirroring, sizes, the
// old-adapter flag and "Read twice" (a dump reads every bank a second time). The set slots follow
// the user's picks; the select operations show a value chosen by the program (Info, FLASH).
class Settings : public QGroupBox, public SettingsSelector {
    Q_OBJECT
  public:
    explicit Settings(QWidget* parent = nullptr);

    const SettingsRecord& record() const { return settingsRecord; }

    void selectMmcType(int mapper) override;
    void selectPrgSize(int bytes) override;
    void selectChrSize(int bytes) override;
    void selectMirType(int code) override;
    void selectRamSize(int bytes) override;
    void setPrgCrc(uint32_t crc) override { settingsRecord.prgCrc = crc; }
    void setIdentity(uint32_t key, uint32_t prgCrc, uint32_t chrCrc) override {
        settingsRecord.identifiedKey = key;
        settingsRecord.prgCrc = prgCrc;
        settingsRecord.chrCrc = chrCrc;
    }

    QComboBox* mmcList() const { return mmcBox; }
    QComboBox* mirList() const { return mirBox; }
    QComboBox* prgList() const { return prgBox; }
    QComboBox* chrList() const { return chrBox; }
    QComboBox* ramList() const { return ramBox; }
    QCheckBox* oldAdapterBox() const { return checkBox; }
    QCheckBox* readTwiceBox() const { return twiceBox; }

  public slots:
    void setMmcType(int type);
    void setMirType(int type);
    void setChrSize(int index);
    void setPrgSize(int index);
    void setRamSize(int index);
    void setCheck(int index);
    void setReadTwice(int state);
    int getMmcType() { return settingsRecord.mmcType; }
    int getMirType() { return settingsRecord.mirType; }
    int getPrgSize() { return settingsRecord.prgSize; }
    int getChrSize() { return settingsRecord.chrSize; }
    int getRamSize() { return settingsRecord.ramSize; }
    bool getCheckType() { return settingsRecord.oldAdapter; }
    int getPrgCRC() { return static_cast<int>(settingsRecord.prgCrc); }

  private:
    SettingsRecord settingsRecord;
    QComboBox* mmcBox;
    QComboBox* mirBox;
    QComboBox* prgBox;
    QComboBox* chrBox;
    QComboBox* ramBox;
    QCheckBox* checkBox;
    QCheckBox* twiceBox;
};
