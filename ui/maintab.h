// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/joblog.h"
#include "records/jobrecord.h"
#include "ui/timeleft.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class Console;
class DumpReportButton;
class FamicomThread;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class Settings;

// What a transfer operation asks the user for.
struct FileRequest {
    enum Mode { Save, Open };
    Mode mode;
    QString caption;
    QString filter;
    // A save dialog's proposed file name (the catalogue's, when Info has
    // identified the cartridge); empty for none.
    QString proposedName;
    // Where the dialog opens: the folder of the last file of this kind
    // (image or save) chosen in this run, else the working folder.
    QString folder;
};

// The first tab: settings, the operation buttons, the log, the progress bar
// and the Cancel button. Owns the worker that runs the jobs.
class MainTab : public QWidget {
    Q_OBJECT
  public:
    explicit MainTab(QWidget* parent = nullptr);
    ~MainTab() override;

    // Asks for the file of an operation; an empty path means cancelled. The
    // standard modal file dialogs unless replaced.
    std::function<QString(const FileRequest&)> choosePath;

    Settings* settingsPanel() const { return settings; }
    Console* console() const { return log; }
    QProgressBar* progressBar() const { return progress; }
    FamicomThread* worker() const { return thread; }
    QPushButton* cancelButton() const { return cancel; }
    QPushButton* infoButton() const { return infoBtn; }
    QPushButton* dumpButton() const { return dump; }
    QPushButton* readRamButton() const { return readRam; }
    QPushButton* flashButton() const { return flash; }
    QPushButton* writeRamButton() const { return writeRam; }
    DumpReportButton* reportButton() const { return report; }

    // Where Tab enters the tab from the tab bar.
    QWidget* firstInKeyboardOrder() const;

    // A job was started and its outcome has not arrived yet.
    bool jobRunning() const;

    // Stops a running job as soon as the worker allows (Cancel plus abort of
    // the transfer) and waits up to `waitMs` for it. True when no job runs
    // any more.
    bool stopJob(unsigned long waitMs);

    // The running job is writing the cartridge: stopping it now would leave
    // it half written.
    bool jobWriting() const;
    // Cancels a job that is writing the cartridge, which then finishes
    // writing and checking it, and calls `then` once it has ended.
    void finishWritingThen(std::function<void()> then);

    // A flash erase moves no data: the bar shows the seconds waited against
    // the most the job waits, so the user sees the job is alive, until
    // endEraseWait() gives it back to the transfer's progress. Plain member
    // functions, not slots: the tab's slots keep their order.
    void setEraseWait(int seconds, int bound);
    void endEraseWait();

  public slots:
    void push_info();
    void push_read_rom();
    void push_read_ram();
    void push_write_flash();
    void push_write_ram();
    void info(QString text);
    void setProgress(int ile, int max);
    void setEnabledButtons(bool stan);
    void print_error(int err);

  private:
    class ConsoleLog;

    // The operation's steps from the table: checks, file, preparation, start.
    void runOperation(JobKind kind);
    // The catalogue name a save dialog proposes: Info's row while the reader
    // shows the cartridge Info read; else none, the identity dropped.
    QString proposedTitle(JobLog& sink);
    void setKeyboardOrder();
    void startJob();
    void applyProgress();
    void showOutcome(int err);

    Settings* settings;
    Console* log;
    QProgressBar* progress;
    QPushButton* cancel;
    QPushButton* infoBtn;
    QPushButton* dump;
    QPushButton* readRam;
    QPushButton* flash;
    QPushButton* writeRam;
    QVBoxLayout* buttonsColumn;
    QHBoxLayout* topRow;
    QVBoxLayout* logBox;
    QHBoxLayout* progressRow;
    QVBoxLayout* mainColumn;
    FamicomThread* thread;
    DumpReportButton* report;

    // Progress reports are shown at most once a frame; the last one wins.
    QTimer progressTimer;
    QElapsedTimer sinceProgress;
    int pendingIle = 0;
    int pendingMax = 1;
    bool eraseShown = false;
    bool running = false;
    // The folder of the last file chosen, by extension ("nes", "sav"): kept
    // for this run only.
    QHash<QString, QString> lastFolders;
    // From the start of the job, for the time it still needs.
    QElapsedTimer jobClock;
    TimeLeft timeLeft;
};
