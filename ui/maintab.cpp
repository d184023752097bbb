// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/maintab.h"

#include "jobs/famicomthread.h"
#include "jobs/identify.h"
#include "jobs/naming.h"
#include "jobs/operations.h"
#include "jobs/prepare.h"
#include "ui/console.h"
#include "ui/dumpreportdialog.h"
#include "ui/filenames.h"
#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSeparator = QStringLiteral("<hr><br>");
const QString kStartDirectory = QStringLiteral(".");

// Qt's own question, which its base translations carry.
const char* const kFileDialogContext = "QFileDialog";
const char* const kReplaceQuestion = "%1 already exists.\nDo you want to replace it?";

// A progress bar redrawn more often than the screen refreshes only costs time.
constexpr int kProgressIntervalMs = 16;

QString showFileDialog(QWidget* parent, const FileRequest& request) {
    const QString folder = request.folder.isEmpty() ? kStartDirectory : request.folder;
    if (request.mode == FileRequest::Open)
        return QFileDialog::getOpenFileName(parent, request.caption, folder, request.filter);
    const QString start =
        request.proposedName.isEmpty() ? folder : folder + QLatin1Char('/') + request.proposedName;
    const QString chosen =
        QFileDialog::getSaveFileName(parent, request.caption, start, request.filter);
    // A name without an extension gets the filter's. The dialog asked about
    // replacing the name as typed, so a file under the completed name is
    // asked about here, in the dialog's own words.
    const QString path = withDefaultExtension(chosen, filterExtension(request.filter));
    if (path != chosen && QFileInfo::exists(path) &&
        QMessageBox::question(parent, request.caption,
                              QCoreApplication::translate(kFileDialogContext, kReplaceQuestion)
                                  .arg(QDir::toNativeSeparators(path)),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return QString();
    return path;
}

} // namespace

class MainTab::ConsoleLog : public JobLog {
  public:
    explicit ConsoleLog(Console* view) : view(view) {}
    void line(const QString& text) override { view->appendLine(text); }
    void separator() override { view->appendLine(kSeparator); }

  private:
    Console* view;
};

MainTab::MainTab(QWidget* parent) : QWidget(parent) {
    settings = new Settings(this);
    log = new Console(this);
    progress = new QProgressBar(this);
    //: The letter after & is the button's Alt key; keep the six of this tab
    //: different from each other in every language.
    cancel = new QPushButton(tr("&Cancel"), this);
    infoBtn = new QPushButton(tr("&Info"), this);
    dump = new QPushButton(tr("&Dump"), this);
    readRam = new QPushButton(tr("&Read RAM"), this);
    flash = new QPushButton(tr("&FLASH"), this);
    writeRam = new QPushButton(tr("&Write RAM"), this);

    infoBtn->setToolTip(tr("Show cartridge information!"));
    dump->setToolTip(tr("Dump ROM from cartridge!"));
    readRam->setToolTip(tr("Read SRAM from cartridge!"));
    flash->setToolTip(tr("Flash ROM to a writeable cartridge!"));
    writeRam->setToolTip(tr("Write SRAM to cartridge!"));

    thread = new FamicomThread;
    report = new DumpReportButton(thread, this);

    buttonsColumn = new QVBoxLayout;
    topRow = new QHBoxLayout;
    logBox = new QVBoxLayout;
    progressRow = new QHBoxLayout;
    mainColumn = new QVBoxLayout;
    for (QPushButton* button : {infoBtn, dump, readRam, flash, writeRam})
        buttonsColumn->addWidget(button);
    logBox->addWidget(log);
    progressRow->addWidget(progress);
    // Beside the bar rather than in a row of its own, so the log keeps its lines.
    progressRow->addWidget(report);
    progressRow->addWidget(cancel);
    topRow->addWidget(settings);
    topRow->addLayout(buttonsColumn);
    mainColumn->addLayout(topRow);
    mainColumn->addLayout(logBox);
    mainColumn->addLayout(progressRow);
    setLayout(mainColumn);
    setKeyboardOrder();

    connect(infoBtn, &QPushButton::clicked, this, &MainTab::push_info);
    connect(dump, &QPushButton::clicked, this, &MainTab::push_read_rom);
    connect(readRam, &QPushButton::clicked, this, &MainTab::push_read_ram);
    connect(flash, &QPushButton::clicked, this, &MainTab::push_write_flash);
    connect(writeRam, &QPushButton::clicked, this, &MainTab::push_write_ram);
    connect(thread, &FamicomThread::set_progress, this, &MainTab::setProgress);
    connect(thread, &FamicomThread::error, this, &MainTab::print_error);
    connect(thread, &FamicomThread::log, this, &MainTab::info);
    connect(thread, &FamicomThread::erase_wait, this, &MainTab::setEraseWait);
    connect(thread, &FamicomThread::erase_wait_ended, this, &MainTab::endEraseWait);
    connect(cancel, &QPushButton::clicked, thread, &FamicomThread::canceled);

    progress->setMinimum(0);
    progress->setMaximum(1);
    progress->setValue(0);
    setEnabledButtons(true);

    progressTimer.setSingleShot(true);
    connect(&progressTimer, &QTimer::timeout, this, &MainTab::applyProgress);

    choosePath = [this](const FileRequest& request) { return showFileDialog(this, request); };

    log->appendLine(tr("Norvo Driver Series for FC/NES 3.0 started."));
    log->appendLine(kSeparator);
}

void MainTab::setKeyboardOrder() {
    // Tab walks the tab as it is laid out: the settings on the left from top
    // to bottom, the buttons on the right, the log, then the dump report and Cancel.
    const QList<QWidget*> order = {settings->mmcList(),
                                   settings->mirList(),
                                   settings->prgList(),
                                   settings->chrList(),
                                   settings->ramList(),
                                   settings->oldAdapterBox(),
                                   settings->readTwiceBox(),
                                   infoBtn,
                                   dump,
                                   readRam,
                                   flash,
                                   writeRam,
                                   log,
                                   report,
                                   cancel};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget* MainTab::firstInKeyboardOrder() const {
    return settings->mmcList();
}

MainTab::~MainTab() {
    // A worker that will not stop is left to the end of the process rather
    // than blocking it here.
    if (stopJob(3000)) delete thread;
}

bool MainTab::jobRunning() const {
    return running || thread->isRunning();
}

bool MainTab::stopJob(unsigned long waitMs) {
    if (!thread->isRunning()) return true;
    thread->canceled();
    thread->controls.abortRequested = true;
    return thread->wait(waitMs);
}

bool MainTab::jobWriting() const {
    return thread->isRunning() && thread->controls.writing;
}

void MainTab::finishWritingThen(std::function<void()> then) {
    thread->canceled();
    connect(thread, &QThread::finished, this, then, Qt::QueuedConnection);
    // The job may have ended before the connection was made.
    if (!thread->isRunning()) QTimer::singleShot(0, this, then);
}

void MainTab::push_info() {
    ConsoleLog sink(log);
    if (lookupStep(settings->record(), sink, *settings) != InfoOutcome::SearchNeeded) return;
    prepareSearch(*thread, settings->record(), QCoreApplication::applicationDirPath());
    startJob();
}

void MainTab::startJob() {
    // The bar gives up the last job's outcome for this one's progress.
    progressTimer.stop();
    eraseShown = false;
    progress->resetFormat();
    progress->setMinimum(0);
    progress->setMaximum(1);
    progress->setValue(0);
    sinceProgress.invalidate();
    timeLeft.reset();
    jobClock.start();
    setEnabledButtons(false);
    running = true;
    thread->startJob();
}

void MainTab::runOperation(JobKind kind) {
    const JobKindRow& operation = jobKindRow(kind);
    ConsoleLog sink(log);
    if (!checkBeforeFile(operation, settings->record(), sink)) return;
    const FileRequest::Mode mode =
        operation.file == JobFile::Makes ? FileRequest::Save : FileRequest::Open;
    // A cartridge Info identified proposes its catalogue name, as long as
    // the reader still shows it.
    QString proposed;
    if (mode == FileRequest::Save) {
        const QString title = proposedTitle(sink);
        if (!title.isEmpty()) proposed = safeFileName(title, filterExtension(tr(operation.filter)));
    }
    // Images and saves each open where the last one of their kind was chosen.
    const QString fileKind = filterExtension(QString::fromLatin1(operation.filter));
    const QString path = choosePath(
        {mode, tr(operation.caption), tr(operation.filter), proposed, lastFolders.value(fileKind)});
    if (!path.isEmpty()) lastFolders.insert(fileKind, QFileInfo(path).absolutePath());
    if (!prepareOperation(operation, *thread, settings->record(), *settings, path,
                          QCoreApplication::applicationDirPath(), sink))
        return;
    // The preparation found another cartridge or reader than Info's.
    if (thread->settings.identifiedPrgCrc == 0) settings->setIdentity(0, 0, 0);
    startJob();
    log->appendLine(entryLine(operation, *thread));
}

QString MainTab::proposedTitle(JobLog& sink) {
    const SettingsRecord& record = settings->record();
    switch (checkIdentity(record)) {
    case IdentityCheck::None:
        return QString();
    case IdentityCheck::Changed:
        sink.line(cartridgeChangedLine());
        settings->setIdentity(0, 0, 0);
        return QString();
    case IdentityCheck::ReaderChanged:
        settings->setIdentity(0, 0, 0);
        return QString();
    case IdentityCheck::Holds:
    case IdentityCheck::Unread:
        break;
    }
    return catalogueName(record.prgCrc, record.chrCrc);
}

void MainTab::push_read_rom() {
    runOperation(kJobDump);
}

void MainTab::push_read_ram() {
    runOperation(kJobReadRam);
}

void MainTab::push_write_flash() {
    runOperation(kJobFlash);
}

void MainTab::push_write_ram() {
    runOperation(kJobWriteRam);
}

void MainTab::info(QString text) {
    log->appendLine(text);
}

void MainTab::setProgress(int ile, int max) {
    pendingIle = ile;
    pendingMax = max;
    if (eraseShown || progressTimer.isActive()) return;
    if (!sinceProgress.isValid() || sinceProgress.elapsed() >= kProgressIntervalMs)
        applyProgress();
    else
        progressTimer.start(kProgressIntervalMs - static_cast<int>(sinceProgress.elapsed()));
}

void MainTab::applyProgress() {
    progressTimer.stop();
    progress->setMinimum(0);
    progress->setMaximum(pendingMax);
    progress->setValue(pendingIle);
    sinceProgress.start();
    if (!jobClock.isValid()) return;
    timeLeft.sample(jobClock.elapsed(), pendingIle, pendingMax);
    const qint64 seconds = timeLeft.seconds();
    if (seconds < 0) {
        progress->resetFormat();
        return;
    }
    //: %p% is the progress bar's percentage; %1 the time left, as 1:05.
    progress->setFormat(tr("%p% - %1 left").arg(durationText(seconds)));
}

void MainTab::setEraseWait(int seconds, int bound) {
    // A transfer report still waiting to be drawn would cover the wait.
    progressTimer.stop();
    eraseShown = true;
    //: %v and %m are the progress bar's own fields: the seconds waited and
    //: the most the job waits. Keep both.
    progress->setFormat(tr("Erasing the flash chip: %v of at most %m s"));
    progress->setMinimum(0);
    progress->setMaximum(bound);
    progress->setValue(seconds);
}

void MainTab::endEraseWait() {
    if (!eraseShown) return;
    eraseShown = false;
    progress->resetFormat();
    // The wait moved no data: a rate across it would promise far too long.
    timeLeft.reset();
    applyProgress();
}

void MainTab::setEnabledButtons(bool stan) {
    for (QPushButton* button : {infoBtn, dump, readRam, flash, writeRam})
        button->setEnabled(stan);
    cancel->setEnabled(!stan);
}

void MainTab::print_error(int err) {
    if (thread->settings.kind == kJobSearch) {
        // The search's own report, its separator included, in place of the
        // outcome line; the worker has finished with the record by now.
        thread->wait();
        ConsoleLog sink(log);
        finishSearch(*thread, sink, *settings);
    } else {
        const QString outcome = outcomeLine(err);
        if (!outcome.isEmpty()) log->appendLine(outcome);
        log->appendLine(kSeparator);
    }
    showOutcome(err);
    setEnabledButtons(true);
    running = false;
}

void MainTab::showOutcome(int err) {
    // A report still waiting to be drawn belongs to the job that just ended:
    // it is where the job stopped.
    progressTimer.stop();
    eraseShown = false;
    sinceProgress.invalidate();
    jobClock.invalidate();
    progress->setMinimum(0);
    if (err == 1) {
        progress->setMaximum(1);
        progress->setValue(1);
        progress->setFormat(tr("Done"));
    } else if (err == 0) {
        progress->setMaximum(qMax(pendingMax, 1));
        progress->setValue(qBound(0, pendingIle, qMax(pendingMax, 1)));
        //: %p% is the progress bar's percentage where the job ended.
        progress->setFormat(thread->outcome.stoppedByUser ? tr("Stopped at %p%")
                                                          : tr("Failed at %p%"));
    } else {
        progress->resetFormat();
        progress->setMaximum(1);
        progress->setValue(0);
    }
    pendingIle = 0;
    pendingMax = 1;
}
