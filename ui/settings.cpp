// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kMapperCount = 256;
// Rows the mapper list shows at once; the rest scroll. The window's style
// would otherwise open it as a menu of every row, taller than the screen.
constexpr int kMapperRowsShown = 20;

// The table names in every language: the log's settings line and the
// catalogue's documents use the same words.
void fillList(QComboBox* box, const ValueList& list) {
    for (size_t i = 0; i < list.count; ++i)
        box->addItem(QString::fromLatin1(list.rows[i].name));
}

// The value of row `index`, or `current` when the index is outside the list.
int32_t rowValue(const ValueList& list, int index, int32_t current) {
    if (index < 0 || static_cast<size_t>(index) >= list.count) return current;
    return list.rows[index].value;
}

void selectByValue(QComboBox* box, const ValueList& list, int32_t value, int32_t* field) {
    const ListEntry* row = list.findValue(value);
    if (!row) return;
    box->setCurrentIndex(row->index);
    *field = row->value;
}

} // namespace

Settings::Settings(QWidget* parent) : QGroupBox(tr("Settings"), parent) {
    auto* labels = new QVBoxLayout;
    auto* lists = new QVBoxLayout;
    // The two check boxes side by side: one row less keeps the window within
    // a full-HD screen at twice the scale.
    auto* checkColumn = new QHBoxLayout;
    auto* outer = new QVBoxLayout;
    auto* row = new QHBoxLayout;

    auto* mmcLabel = new QLabel(tr("MMC TYPE:"));
    auto* mirLabel = new QLabel(tr("MIR TYPE:"));
    auto* prgLabel = new QLabel(tr("PRG SIZE:"));
    auto* chrLabel = new QLabel(tr("CHR SIZE:"));
    auto* ramLabel = new QLabel(tr("RAM SIZE:"));

    mmcBox = new QComboBox;
    mirBox = new QComboBox;
    prgBox = new QComboBox;
    chrBox = new QComboBox;
    ramBox = new QComboBox;
    checkBox = new QCheckBox(tr("Enable old NES adapter support"));
    checkBox->setChecked(false);
    settingsRecord.oldAdapter = false;
    // A bad contact can give a dump that reads the same wrong way twice
    // rarely; one that differs between two reads is caught here.
    twiceBox = new QCheckBox(tr("Read twice"));
    twiceBox->setChecked(false);
    settingsRecord.readTwice = false;

    for (QLabel* label : {mmcLabel, mirLabel, prgLabel, chrLabel, ramLabel})
        labels->addWidget(label);
    for (QComboBox* box : {mmcBox, mirBox, prgBox, chrBox, ramBox})
        lists->addWidget(box);
    checkColumn->addWidget(checkBox);
    checkColumn->addWidget(twiceBox);
    row->addLayout(labels);
    row->addLayout(lists);
    outer->addLayout(row);
    outer->addLayout(checkColumn);
    setLayout(outer);

    for (int mapper = 0; mapper < kMapperCount; ++mapper)
        mmcBox->addItem(QString::number(mapper));
    // A list view below the box, not a menu over it: only then does the box
    // keep to its row count.
    mmcBox->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    mmcBox->setMaxVisibleItems(kMapperRowsShown);
    mmcBox->setCurrentIndex(0);
    settingsRecord.mmcType = 0;

    fillList(mirBox, kMirroringList);
    mirBox->setCurrentIndex(0);
    settingsRecord.mirType = kMirroringList.rows[0].value;
    fillList(prgBox, kPrgSizeList);
    prgBox->setCurrentIndex(0);
    settingsRecord.prgSize = kPrgSizeList.rows[0].value;
    fillList(chrBox, kChrSizeList);
    chrBox->setCurrentIndex(0);
    settingsRecord.chrSize = kChrSizeList.rows[0].value;
    fillList(ramBox, kRamSizeList);
    ramBox->setCurrentIndex(0);
    settingsRecord.ramSize = kRamSizeList.rows[0].value;

    connect(mmcBox, QOverload<int>::of(&QComboBox::activated), this, &Settings::setMmcType);
    connect(mirBox, QOverload<int>::of(&QComboBox::activated), this, &Settings::setMirType);
    connect(prgBox, QOverload<int>::of(&QComboBox::activated), this, &Settings::setPrgSize);
    connect(chrBox, QOverload<int>::of(&QComboBox::activated), this, &Settings::setChrSize);
    connect(ramBox, QOverload<int>::of(&QComboBox::activated), this, &Settings::setRamSize);
    connect(checkBox, &QCheckBox::stateChanged, this, &Settings::setCheck);
    connect(twiceBox, &QCheckBox::stateChanged, this, &Settings::setReadTwice);
}

void Settings::setMmcType(int type) {
    settingsRecord.mmcType = type;
}

void Settings::setMirType(int type) {
    settingsRecord.mirType = rowValue(kMirroringList, type, settingsRecord.mirType);
}

void Settings::setChrSize(int index) {
    settingsRecord.chrSize = rowValue(kChrSizeList, index, settingsRecord.chrSize);
}

void Settings::setPrgSize(int index) {
    settingsRecord.prgSize = rowValue(kPrgSizeList, index, settingsRecord.prgSize);
}

void Settings::setRamSize(int index) {
    settingsRecord.ramSize = rowValue(kRamSizeList, index, settingsRecord.ramSize);
}

void Settings::setCheck(int index) {
    settingsRecord.oldAdapter = index == Qt::Checked;
}

void Settings::setReadTwice(int state) {
    settingsRecord.readTwice = state == Qt::Checked;
}

void Settings::selectMmcType(int mapper) {
    settingsRecord.mmcType = mapper;
    mmcBox->setCurrentIndex(mapper);
}

void Settings::selectPrgSize(int bytes) {
    selectByValue(prgBox, kPrgSizeList, bytes, &settingsRecord.prgSize);
}

void Settings::selectChrSize(int bytes) {
    selectByValue(chrBox, kChrSizeList, bytes, &settingsRecord.chrSize);
}

void Settings::selectMirType(int code) {
    selectByValue(mirBox, kMirroringList, code, &settingsRecord.mirType);
}

void Settings::selectRamSize(int bytes) {
    selectByValue(ramBox, kRamSizeList, bytes, &settingsRecord.ramSize);
}
