// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dumpreportdialog.h"

#include "jobs/diagnosistext.h"
#include "jobs/famicomthread.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Shows what a dump left behind: a map with one coloured cell per bank, the diagnosis as text, and
// the CHR bytes decoded into a tile sheet. The button copies the worker's report when a dump job
// ends, and a click builds a modal dialog from that copy. The map and its legend both take their
// colours from bankColour, so they cannot disagree.
constexpr int kCell = 14; // pixels a side
constexpr int kCellGap = 2;
constexpr int kCellsPerRow = 32; // 256 KiB a row
constexpr int kMargin = 6;

constexpr int kTile = 8;         // pixels a side
constexpr int kTileBytes = 16;   // two planes of 8 bytes
constexpr int kTilesPerRow = 16; // as pattern tables are usually shown
constexpr int kPlaneBytes = 8;
constexpr int kSheetScale = 2;
constexpr int kGreyStep = 85; // 0, 85, 170, 255 for the pixel values 0-3
constexpr int kDiagnosisWidth = 360;

// The legend's rows, in this order. A new BankState needs an entry here besides its cases in
// stateName and bankColour, or the map would show a colour the legend leaves out.
const BankState kStates[] = {BankState::Verified, BankState::Read, BankState::Settled,
                             BankState::Unstable, BankState::Repeating};

QString stateName(BankState state) {
    switch (state) {
    case BankState::Verified:
        return DumpReportDialog::tr("verified against the catalogue");
    case BankState::Read:
        return DumpReportDialog::tr("read, not verified");
    case BankState::Settled:
        return DumpReportDialog::tr("settled after re-reads");
    case BankState::Unstable:
        return DumpReportDialog::tr("unstable: never read the same twice");
    case BankState::Repeating:
        return DumpReportDialog::tr("repeats another bank");
    }
    return QString();
}

QLabel* swatch(BankState state) {
    auto* label = new QLabel;
    QPixmap box(kCell, kCell);
    box.fill(bankColour(state));
    label->setPixmap(box);
    return label;
}

QGroupBox* legend() {
    auto* box = new QGroupBox(DumpReportDialog::tr("Banks of 8 KiB"));
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (BankState state : kStates) {
        grid->addWidget(swatch(state), row, 0);
        grid->addWidget(new QLabel(stateName(state)), row, 1);
        ++row;
    }
    return box;
}

} // namespace

QColor bankColour(BankState state) {
    switch (state) {
    case BankState::Verified:
        return QColor(0x3C, 0xB0, 0x4A);
    case BankState::Read:
        return QColor(0xB8, 0xB8, 0xB8);
    case BankState::Settled:
        return QColor(0xE8, 0xB4, 0x20);
    case BankState::Unstable:
        return QColor(0xD8, 0x30, 0x30);
    case BankState::Repeating:
        return QColor(0x40, 0x78, 0xD8);
    }
    return QColor();
}

// The division drops a trailing part of a tile, and fewer than 16 bytes give a null image, which
// the dialog takes as no CHR ROM. 8 KiB makes 8192 / 16 = 512 tiles in 32 rows, a sheet of 128 x
// 256 pixels.
QImage chrTileSheet(const QByteArray& chr) {
    const int tiles = chr.size() / kTileBytes;
    if (tiles == 0) return QImage();
    const int rows = (tiles + kTilesPerRow - 1) / kTilesPerRow;
    QImage sheet(kTilesPerRow * kTile, rows * kTile, QImage::Format_Grayscale8);
    // A new QImage holds uninitialised pixels, and a last row with fewer than 16 tiles leaves some
    // unwritten: this makes them black.
    sheet.fill(0);
    const auto* bytes = reinterpret_cast<const uint8_t*>(chr.constData());
    for (int t = 0; t < tiles; ++t) {
        const uint8_t* tile = bytes + t * kTileBytes;
        const int x0 = (t % kTilesPerRow) * kTile;
        const int y0 = (t / kTilesPerRow) * kTile;
        for (int y = 0; y < kTile; ++y) {
            uchar* line = sheet.scanLine(y0 + y) + x0;
            for (int x = 0; x < kTile; ++x) {
                const int bit = kTile - 1 - x; // the leftmost pixel is bit 7
                // The first plane gives the low bit, the second, 8 bytes on, the high bit. With
                // tile[0] = 0x80 and tile[8] = 0x80 the top left pixel is 1 | 2 = 3, drawn as 255;
                // with only tile[8] set it is 2, drawn as 170.
                const int value =
                    ((tile[y] >> bit) & 1) | (((tile[y + kPlaneBytes] >> bit) & 1) << 1);
                line[x] = static_cast<uchar>(value * kGreyStep);
            }
        }
    }
    return sheet;
}

BankMapView::BankMapView(const DumpReport& report, QWidget* parent)
    : QWidget(parent), prg(report.prgMap), chr(report.chrMap) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int BankMapView::rowsOf(const std::vector<BankState>& map) const {
    return map.empty() ? 0 : (int(map.size()) + kCellsPerRow - 1) / kCellsPerRow;
}

int BankMapView::labelWidth() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("PRG ")) + kMargin;
}

// CHR starts one blank row below PRG's last, so after 40 PRG banks CHR bank 0 lies in row 2 + 1 =
// 3, at y = 6 + 3 * 16 = 54. Ram falls to the CHR map in the choice below and is turned away by
// the check after it.
QRect BankMapView::cellRect(ChipKind chip, int bank) const {
    const std::vector<BankState>& map = chip == ChipKind::Prg ? prg : chr;
    if (bank < 0 || bank >= int(map.size()) || chip == ChipKind::Ram) return QRect();
    const int firstRow = chip == ChipKind::Prg ? 0 : rowsOf(prg) + 1;
    const int row = firstRow + bank / kCellsPerRow;
    return QRect(labelWidth() + (bank % kCellsPerRow) * (kCell + kCellGap),
                 kMargin + row * (kCell + kCellGap), kCell, kCell);
}

// Must count rows as cellRect does, the blank one before CHR included, or the view's fixed height
// would cut off the last cells. With both maps empty there is still room for one cell.
QSize BankMapView::sizeHint() const {
    const int columns = std::min(kCellsPerRow, int(std::max(prg.size(), chr.size())));
    const int rows = rowsOf(prg) + (chr.empty() ? 0 : 1 + rowsOf(chr));
    return QSize(labelWidth() + std::max(columns, 1) * (kCell + kCellGap) + kMargin,
                 2 * kMargin + std::max(rows, 1) * (kCell + kCellGap));
}

void BankMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    auto drawChip = [this, &painter](ChipKind chip, const std::vector<BankState>& map) {
        if (map.empty()) return;
        const QRect first = cellRect(chip, 0);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, first.top(), labelWidth(), kCell), Qt::AlignVCenter,
                         chipName(chip));
        for (int bank = 0; bank < int(map.size()); ++bank)
            painter.fillRect(cellRect(chip, bank), bankColour(map[size_t(bank)]));
    };
    drawChip(ChipKind::Prg, prg);
    drawChip(ChipKind::Chr, chr);
}

DumpReportDialog::DumpReportDialog(const DumpReport& report, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Dump report"));
    map = new BankMapView(report, this);
    diagnosis = new QPlainTextEdit(this);
    diagnosis->setReadOnly(true);
    diagnosis->setMinimumWidth(kDiagnosisWidth);
    diagnosis->setPlainText(report.diagnosis.isEmpty()
                                ? tr("No diagnosis: nothing in the reads points to a damaged "
                                     "line or chip.")
                                : report.diagnosis.join(QLatin1Char('\n')));
    tiles = new QLabel(this);
    const QImage decoded = chrTileSheet(report.chr);
    if (decoded.isNull()) {
        tiles->setText(tr("The board has no CHR ROM: no tiles to show."));
    } else {
        // The default transformation repeats pixels without smoothing, so tile edges stay sharp; a
        // sheet 128 pixels wide is shown 256 wide.
        sheet = decoded.scaled(decoded.size() * kSheetScale);
        tiles->setPixmap(QPixmap::fromImage(sheet));
    }
    auto* sheetArea = new QScrollArea(this);
    // The scroll area sizes the label to its hint at this call, so the text or pixmap has to be
    // set before it.
    sheetArea->setWidget(tiles);
    sheetArea->setAlignment(Qt::AlignHCenter);
    auto* sheetBox = new QGroupBox(tr("CHR tiles"), this);
    (new QVBoxLayout(sheetBox))->addWidget(sheetArea);

    auto* mapColumn = new QVBoxLayout;
    mapColumn->addWidget(map);
    mapColumn->addWidget(legend());
    mapColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(mapColumn);
    top->addWidget(diagnosis, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(sheetBox, 1);
    layout->addWidget(buttons);
}

DumpReportButton::DumpReportButton(FamicomThread* worker, QWidget* parent)
    : QPushButton(tr("Dump report..."), parent), worker(worker) {
    setToolTip(tr("Show the last dump's bank map, diagnosis and CHR tiles"));
    setEnabled(false);
    connect(worker, &FamicomThread::error, this, &DumpReportButton::jobEnded);
    connect(this, &QPushButton::clicked, this, &DumpReportButton::open);
}

// Goes by the report's valid flag and not by the error code. Other jobs return early, so a flash
// or a save read after a dump leaves that dump's report open to view.
void DumpReportButton::jobEnded() {
    // The outcome has arrived: the worker is done with the record. A dump
    // that failed before its report leaves none: an older one would mislead.
    if (worker->settings.kind != kJobDump) return;
    last = worker->dumpReport;
    setEnabled(last.valid);
}

void DumpReportButton::open() {
    if (!last.valid) return;
    DumpReportDialog dialog(last, window());
    // exec runs its own event loop until the dialog closes, so the pointer to this stack object
    // holds only for that time and must be cleared before the dialog goes out of scope.
    shown = &dialog;
    dialog.exec();
    shown = nullptr;
}
