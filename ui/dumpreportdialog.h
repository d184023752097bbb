// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/dumpreport.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPushButton>

class FamicomThread;
class QLabel;
class QPlainTextEdit;

// The colour of a bank's cell in the map.
QColor bankColour(BankState state);

// The CHR as the PPU decodes it: 8x8 tiles of two bit planes, 16 tiles a row,
// the four pixel values as grey levels from black to white.
QImage chrTileSheet(const QByteArray& chr);

// One row of cells per chip, one cell per 8 KiB bank.
class BankMapView : public QWidget {
    Q_OBJECT
  public:
    BankMapView(const DumpReport& report, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The cell's place in the view; null for a bank that is not there.
    QRect cellRect(ChipKind chip, int bank) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int rowsOf(const std::vector<BankState>& map) const;
    int labelWidth() const;

    std::vector<BankState> prg;
    std::vector<BankState> chr;
};

// The report of the last dump: the bank map with the diagnosis beside it,
// and the CHR drawn as tiles.
class DumpReportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit DumpReportDialog(const DumpReport& report, QWidget* parent = nullptr);

    BankMapView* bankMap() const { return map; }
    QPlainTextEdit* diagnosisView() const { return diagnosis; }
    // Holds the tile sheet, or a line saying the board has no CHR ROM.
    QLabel* tileSheet() const { return tiles; }
    // The sheet as shown, scaled; null without CHR ROM.
    const QImage& shownSheet() const { return sheet; }

  private:
    BankMapView* map;
    QPlainTextEdit* diagnosis;
    QLabel* tiles;
    QImage sheet;
};

// Beside the log: opens the report of the last dump. Enabled while the last
// dump left one; it keeps its own copy, taken when the job's outcome arrives.
class DumpReportButton : public QPushButton {
    Q_OBJECT
  public:
    DumpReportButton(FamicomThread* worker, QWidget* parent = nullptr);
    const DumpReport& report() const { return last; }
    // The dialog of the last click, while it is open.
    DumpReportDialog* dialog() const { return shown; }

  private:
    void jobEnded();
    void open();

    FamicomThread* worker;
    DumpReport last;
    DumpReportDialog* shown = nullptr;
};
