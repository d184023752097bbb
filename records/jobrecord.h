// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/jobkinds.h"
#include "records/readhistory.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

// A path of the job as UTF-8 text. A text type converts when a
// `pathUtf8(const Text&)` returning std::string is declared beside it (the
// worker's header gives one for QString), so this record needs no toolkit.
class JobPath {
  public:
    JobPath() = default;
    JobPath(std::string utf8) : text(std::move(utf8)) {}
    JobPath(const char* utf8) : text(utf8) {}
    template <typename Text, typename = std::enable_if_t<std::is_same_v<
                                 decltype(pathUtf8(std::declval<const Text&>())), std::string>>>
    JobPath(const Text& other) : text(pathUtf8(other)) {}

    const std::string& utf8() const { return text; }
    bool empty() const { return text.empty(); }

  private:
    std::string text;
};

// What a running job reports: log lines and transfer progress. The worker
// turns them into its signals.
class JobEvents {
  public:
    virtual ~JobEvents() = default;
    // One log entry, UTF-8; a "\n" inside starts a new line.
    virtual void logLine(const std::string& utf8) = 0;
    // `done` units of `total` are done. Called only when the shown value
    // (progressShownValue) changes.
    virtual void progress(int done, int total) = 0;
    // A flash erase wait has lasted `elapsedSeconds` of the `boundSeconds`
    // it waits at most: sent as the wait begins and after every poll that
    // found the chip still erasing. Transfer progress stands still meanwhile.
    virtual void eraseWaiting(int /*elapsedSeconds*/, int /*boundSeconds*/) {}
    // The erase wait is over, however it ended.
    virtual void eraseWaitEnded() {}
    // False when nothing shows progress: the job then reports none.
    virtual bool showsProgress() const { return true; }
};

// Progress as a display shows it: whole percent, 100 only when all is done.
constexpr int kProgressFull = 100;
constexpr int progressShownValue(int done, int total) {
    if (total <= 0 || done >= total) return kProgressFull;
    if (done <= 0) return 0;
    return static_cast<int>(int64_t{done} * kProgressFull / total);
}

// What the preparation fills in from the settings and the chosen file; the
// job runs with it unchanged.
struct JobSettings {
    JobKind kind = kJobDump;
    JobPath fileName;
    JobPath scriptFile;
    int mmcType = 0;
    int prgSize = 0;
    int chrSize = 0;
    int ramSize = 0;
    int mirType = 0;
    bool oldAdapter = false;
    // The last-bank key the preparation read from the cartridge.
    uint32_t lastBankCrc = 0;
    // The PRG and CHR checksums of the catalogue row Info identified for
    // this cartridge; 0 for none.
    uint32_t identifiedPrgCrc = 0;
    uint32_t identifiedChrCrc = 0;
    // A dump into a folder: the file takes the name of the catalogue row its
    // own PRG and CHR are, whatever name it was prepared with.
    bool nameFromDump = false;
    // Dumps: read every window twice, and again until two reads in a row
    // agree (the tool's --verify, the panel's "Read twice"). Save-RAM reads:
    // read the save a second time and fail on the first difference.
    bool readTwice = false;
    // Erase polls before the wait gives up; 0 takes the chips' worst case.
    int erasePollLimit = 0;
};

// What one run of a script moves and where it stands: set by the worker (or
// the search, per trial) before the run, advanced by the natives.
struct TransferCursor {
    // The script the run loads.
    JobPath script;
    // The bytes the run moves on each bus: the settings' sizes for a dump;
    // for a flash what the board reaches of its chips, the image repeated
    // across it; the save's size for a save-RAM job.
    int prgBytes = 0;
    int chrBytes = 0;
    // The key the dump entry points are given as their second argument.
    uint32_t lastBankCrc = 0;
    uint8_t* buffer = nullptr;
    int length = 0;
    int cpuPos = 0;
    int ppuPos = 0;
    // A flash: the image's own PRG and CHR sizes, before it is repeated
    // across what the board reaches; a chip smaller than them is refused.
    int imagePrgBytes = 0;
    int imageChrBytes = 0;
    // The run reads every window until two reads in a row agree, and keeps
    // every read, per window.
    bool settleReads = false;
    ReadHistory readHistory;
};

// What may stop or hold back the job, set from any thread, and the guard the
// catalogue search puts on its trials.
struct JobControls {
    // The window's Cancel: stops a read at once, a write once it is checked.
    std::atomic<int> cancel{0};
    // Set from any thread to stop the transfer before its next device
    // transaction (the command-line tool's Ctrl-C). The job then fails and
    // writes no file. Cleared when a job starts.
    std::atomic<bool> abortRequested{false};
    // Set by the stage driver when a flash begins programming or a save-RAM
    // write begins writing, cleared when the job ends. Meanwhile a Cancel
    // stops nothing: the job finishes writing and reads the cartridge back;
    // only abortRequested cuts it short.
    std::atomic<bool> writing{false};
    // True while the transfer waits for a flash chip to finish erasing; a
    // cancel there leaves the cartridge as it was.
    std::atomic<bool> erasing{false};
    // True while the worker restores the board's power-on view after a stop:
    // the natives then take commands although a stop was asked for.
    std::atomic<bool> restoring{false};

    // Set while a dump script runs on a cartridge whose board is only a guess:
    // the natives then refuse, before anything is sent, every write to
    // $6000-$7FFF (save RAM on most boards), flash unlock cycles and every
    // native that programs, erases or configures flash.
    bool trial = false;
    // Set with `trial` for the boards whose registers sit at $6000-$7FFF,
    // once the search has kept the save: their writes there go out. Flash
    // unlock cycles and commands stay refused.
    bool trialSaveArea = false;
    // Sends such a trial's CPU pairs when one writes into $6000-$7FFF: the
    // save's guard reads each byte written before and after its write and
    // puts back what RAM there held. False when the device did not take them.
    std::function<bool(const int32_t* addresses, const int32_t* values, uint32_t pairs)>
        saveAreaPairs;
    // Writes a save the search keeps to the backups folder: true with the
    // file's path in `where`, else false with the line that says why. Set by
    // the worker; without it the search tries no board that could touch the
    // save it sees.
    std::function<bool(const uint8_t* data, int count, std::string& where)> backUpSave;
    // Asked after every read of a trial; false stops the script there (the
    // read native fails), once the search has seen enough.
    std::function<bool()> trialReadDone;
};

// Where the catalogue search found no row: the board its readings fit best
// (jobs/boardguess.h), a guess; mapper -1 for none. `trialsAgreeing` counts
// the trial reads that showed the same PRG.
struct BoardGuess {
    int mapper = -1;
    int prgSize = 0;
    int chrSize = 0;
    int trialsAgreeing = 0;
};

// How the catalogue search ended.
enum class SearchEnd { NotRun, Found, NotFound, Cancelled, Failed };

// What the job found out about itself, read once its outcome has arrived.
struct JobOutcome {
    // Set by the natives when the device did not take a command batch: a
    // lost erase or bank command leaves the cartridge in an unknown state.
    bool deviceWriteFailed = false;
    // Set by the stage driver once a pass has begun to talk to the board:
    // a pass that fails from then on may leave its registers anywhere.
    bool stagesBegan = false;
    // A stop (abortRequested or cancel) ended the job: it wrote no file.
    bool stoppedByUser = false;
    // A dump wrote its file without a catalogue match, with a mismatch, or
    // with all bytes equal; a flash was not read back (the tool's --strict).
    bool unverified = false;

    // The catalogue search: how it ended, and the ROM row found.
    SearchEnd search = SearchEnd::NotRun;
    int searchRow = -1;
    // Where the search found no row: the board its readings fit best.
    BoardGuess boardGuess;
};

// One cartridge job in four parts, each written by its own layer: the
// settings by the preparation, the cursor by the worker and the natives, the
// controls by whoever stops the job, the outcome by whoever learns it. The
// script layer works on this record alone and reports through `events`.
struct JobRecord {
    JobSettings settings;
    TransferCursor cursor;
    JobControls controls;
    JobOutcome outcome;

    // Where the job's reports go; none are delivered without it.
    JobEvents* events = nullptr;

    // The progress value last delivered to `events`, -1 before the first:
    // a report that would show the same value again costs the receiver a
    // queued signal and a redraw for nothing. Reset by the worker per job.
    int progressShown = -1;

    const JobKindRow& kindRow() const { return jobKindRow(settings.kind); }

    void reportLine(const std::string& utf8) {
        if (events) events->logLine(utf8);
    }
    void reportProgress(int done, int total) {
        if (!events || !events->showsProgress()) return;
        const int shown = progressShownValue(done, total);
        if (shown == progressShown) return;
        progressShown = shown;
        events->progress(done, total);
    }
    void reportEraseWait(int elapsedSeconds, int boundSeconds) {
        if (events) events->eraseWaiting(elapsedSeconds, boundSeconds);
    }
    void reportEraseWaitEnded() {
        if (events) events->eraseWaitEnded();
    }
};
