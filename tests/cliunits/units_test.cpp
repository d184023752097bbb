// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's pieces in-process: command-line reading, the settings selector,
// the interrupt policy, the progress line and the splitting of log entries.
#include "app/cli/checkscript.h"
#include "app/cli/interrupt.h"
#include "app/cli/options.h"
#include "app/cli/output.h"
#include "app/cli/progressmeter.h"
#include "jobs/famicomthread.h"
#include "jobs/recordselector.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int KiB = 1024;

QStringList split(const char* line) {
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

struct GoodLine {
    const char* line;
    Command command;
    JobKind job; // of Command::Job
    int mapper, prgKiB, chrKiB, mirroring, ramKiB;
    bool oldAdapter, autoSettings;
};

TEST(CommandLine, ReadsSettingsAsThePanelHoldsThem) {
    const int V = kMirrorVertical, H = kMirrorHorizontal, A = kMirrorAuto, F = kMirrorFourScreen;
    const GoodLine cases[] = {
        // The panel's initial values: mapper 0, AUTO, 16 K, none, none.
        {"info", Command::Info, kJobDump, 0, 16, 0, A, 0, false, false},
        {"dump a.nes", Command::Job, kJobDump, 0, 16, 0, A, 0, false, false},
        {"dump a.nes --mapper 4 --prg 256 --chr 128 --mirroring vertical --ram 8", Command::Job,
         kJobDump, 4, 256, 128, V, 8, false, false},
        {"--mapper=66 dump --prg=2048 a.nes --chr 1024", Command::Job, kJobDump, 66, 2048, 1024, A,
         0, false, false},
        {"dump a.nes --mirroring 4-SCREEN --chr 0", Command::Job, kJobDump, 0, 16, 0, F, 0, false,
         false},
        {"dump a.nes --mirroring Horizontal", Command::Job, kJobDump, 0, 16, 0, H, 0, false, false},
        {"dump a.nes --auto --old-adapter", Command::Job, kJobDump, 0, 16, 0, A, 0, true, true},
        {"read-ram a.sav --mapper 255 --ram 32", Command::Job, kJobReadRam, 255, 16, 0, A, 32,
         false, false},
        {"write-ram a.sav --ram 16", Command::Job, kJobWriteRam, 0, 16, 0, A, 16, false, false},
        {"flash a.nes --mirroring vertical --ram 8", Command::Job, kJobFlash, 0, 16, 0, V, 8, false,
         false},
        {"dump a.nes --mapper 1 --mapper 2", Command::Job, kJobDump, 2, 16, 0, A, 0, false, false},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        const ParseResult result = parseCommandLine(split(c.line));
        ASSERT_EQ(result.kind, ParseResult::Run) << qPrintable(result.message);
        const SettingsRecord& got = result.options.settings;
        EXPECT_EQ(result.options.command, c.command);
        if (c.command == Command::Job) {
            EXPECT_EQ(result.options.job, c.job);
        }
        EXPECT_EQ(got.mmcType, c.mapper);
        EXPECT_EQ(got.prgSize, c.prgKiB * KiB);
        EXPECT_EQ(got.chrSize, c.chrKiB * KiB);
        EXPECT_EQ(got.mirType, c.mirroring);
        EXPECT_EQ(got.ramSize, c.ramKiB * KiB);
        EXPECT_EQ(got.oldAdapter, c.oldAdapter);
        EXPECT_EQ(result.options.autoSettings, c.autoSettings);
    }
}

TEST(CommandLine, MakesPathsAbsolute) {
    const ParseResult result =
        parseCommandLine({"dump", "--device", "mnt/../dev", "--", "-odd name.nes"});
    ASSERT_EQ(result.kind, ParseResult::Run) << qPrintable(result.message);
    EXPECT_EQ(result.options.file, QDir::current().absoluteFilePath("-odd name.nes"));
    EXPECT_EQ(result.options.deviceDir, QDir::current().absoluteFilePath("dev"));
}

// The device folder becomes one entry of the list the device is found in: a name
// holding the list's separator is refused, and on Windows a drive letter's
// colon is no separator.
TEST(CommandLine, DeviceFolderFitsTheRootsList) {
#ifdef _WIN32
    const ParseResult drive = parseCommandLine({"info", "--device", "E:\\"});
    ASSERT_EQ(drive.kind, ParseResult::Run) << qPrintable(drive.message);
    EXPECT_EQ(drive.options.deviceDir, QStringLiteral("E:/"));
    const char* const listed = "E:\\;F:\\";
#else
    const char* const listed = "/a:/b";
#endif
    const ParseResult list = parseCommandLine({"info", "--device", listed});
    EXPECT_EQ(list.kind, ParseResult::UsageError);
    EXPECT_TRUE(list.message.contains(QStringLiteral("cannot be used")))
        << qPrintable(list.message);
}

// A folder is an existing one or a name that ends in a separator; the
// manifest's path is made absolute like the file's.
TEST(CommandLine, ReadsTheCollectionOptions) {
    struct Case {
        std::vector<const char*> args;
        bool folder;
        HeaderFormat header;
        const char* manifest;
    };
    const QString here = QDir::currentPath();
    const Case cases[] = {
        {{"dump", "a.nes"}, false, HeaderFormat::Ines, ""},
        {{"dump", "box/", "--auto", "--manifest", "box.csv"}, true, HeaderFormat::Ines, "box.csv"},
        {{"dump", ".", "--auto", "--header", "nes2"}, true, HeaderFormat::Nes20, ""},
        {{"dump", "a.nes", "--header=ines", "--manifest=../m.csv"},
         false,
         HeaderFormat::Ines,
         "../m.csv"},
        {{"flash", "a.nes", "--manifest", "m.csv"}, false, HeaderFormat::Ines, "m.csv"},
        // Only a dump takes a folder; a save read of one fails on the folder.
        {{"read-ram", ".", "--ram", "8"}, false, HeaderFormat::Ines, ""},
    };
    for (const Case& c : cases) {
        QStringList args;
        for (const char* arg : c.args)
            args << QString::fromUtf8(arg);
        SCOPED_TRACE(qPrintable(args.join(' ')));
        const ParseResult result = parseCommandLine(args);
        ASSERT_EQ(result.kind, ParseResult::Run) << qPrintable(result.message);
        EXPECT_EQ(result.options.folderTarget, c.folder);
        EXPECT_EQ(result.options.header, c.header);
        EXPECT_EQ(result.options.manifest,
                  *c.manifest ? QDir::cleanPath(QDir(here).absoluteFilePath(c.manifest))
                              : QString());
    }
}

TEST(CommandLine, HelpAndVersionWinOverErrors) {
    EXPECT_EQ(parseCommandLine({"dump", "--prg", "7", "--help"}).kind, ParseResult::Help);
    EXPECT_EQ(parseCommandLine({"-h"}).kind, ParseResult::Help);
    EXPECT_EQ(parseCommandLine({"bogus", "--version"}).kind, ParseResult::Version);
    // After "--" they are file names.
    EXPECT_EQ(parseCommandLine({"dump", "--", "--help"}).kind, ParseResult::Run);
}

// Every kind with a file of its own is a command under its row's name, and
// takes the options that fit its job: a second read where it reads into a
// file, --strict where its outcome has a verdict, a header format and a
// board guess where it makes an image, a manifest row where it is listed,
// and the settings its job runs with.
TEST(CommandLine, JobCommandsTakeTheOptionsThatFitTheirJob) {
    struct Case {
        std::vector<const char*> option;
        std::vector<JobKind> goesWith;
    };
    const std::vector<JobKind> every = {kJobDump, kJobFlash, kJobReadRam, kJobWriteRam};
    const Case cases[] = {
        {{}, every},
        {{"--old-adapter"}, every},
        {{"--device", "dev"}, every},
        {{"--verify"}, {kJobDump, kJobReadRam}},
        {{"--strict"}, {kJobDump, kJobFlash}},
        {{"--header", "nes2"}, {kJobDump}},
        {{"--guess"}, {kJobDump}},
        {{"--manifest", "m.csv"}, {kJobDump, kJobFlash, kJobReadRam}},
        {{"--board", "nrom"}, {}},
        {{"--mapper", "4"}, {kJobDump, kJobReadRam, kJobWriteRam}},
        {{"--prg", "32"}, {kJobDump}},
        {{"--chr", "8"}, {kJobDump}},
        {{"--mirroring", "vertical"}, {kJobDump, kJobFlash}},
        {{"--ram", "8"}, every},
        {{"--auto"}, {kJobDump, kJobReadRam, kJobWriteRam}},
    };
    int count = 0;
    const JobKindRow* rows = jobKindRows(count);
    int commands = 0;
    for (int k = 0; k < count; ++k) {
        const JobKindRow& row = rows[k];
        if (row.file == JobFile::None) {
            EXPECT_EQ(parseCommandLine({row.command, "a.file"}).kind, ParseResult::UsageError);
            continue;
        }
        ++commands;
        for (const Case& c : cases) {
            QStringList args{row.command, "a.file"};
            for (const char* arg : c.option)
                args << arg;
            SCOPED_TRACE(qPrintable(args.join(' ')));
            const ParseResult result = parseCommandLine(args);
            const bool goes =
                std::find(c.goesWith.begin(), c.goesWith.end(), row.kind) != c.goesWith.end();
            ASSERT_EQ(result.kind, goes ? ParseResult::Run : ParseResult::UsageError)
                << qPrintable(result.message);
            if (!goes && result.message.contains(" goes with ")) {
                // The refusal names the commands that take the option.
                for (JobKind taker : c.goesWith)
                    EXPECT_TRUE(result.message.contains(jobKindRow(taker).command))
                        << qPrintable(result.message);
                EXPECT_FALSE(result.message.contains(row.command)) << qPrintable(result.message);
            }
            if (!goes) continue;
            EXPECT_EQ(result.options.command, Command::Job);
            EXPECT_EQ(result.options.job, row.kind);
        }
    }
    EXPECT_EQ(commands, int(every.size()));
    // Every option has its case here and is told of in the help.
    for (const QString& name : optionNames()) {
        const bool cased = std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) {
            return !c.option.empty() && name == c.option.front();
        });
        EXPECT_TRUE(cased) << qPrintable(name);
        EXPECT_TRUE(helpText().contains(name + " ")) << qPrintable(name);
    }
}

// check-script names every entry point some pass of a job calls, and lists
// each job's own stages under one kind, in their order: a kind whose stages
// call new entry points needs a name in the report.
TEST(CheckScript, ListsTheEntryPointsOfEveryJobsStages) {
    const auto stagesOf = [](const JobPass& pass) {
        std::vector<std::pair<std::string, bool>> entries;
        for (int i = 0; i < pass.stageCount; ++i)
            entries.emplace_back(pass.stages[i].entryPoint, pass.stages[i].chrStage);
        return entries;
    };
    std::vector<std::vector<std::pair<std::string, bool>>> listed;
    std::vector<std::pair<std::string, bool>> every;
    for (const JobKindEntryPoints& kind : jobKindEntryPoints()) {
        listed.emplace_back();
        for (const EntryPointRow& e : kind.entryPoints) {
            listed.back().emplace_back(e.name, e.chrStage);
            every.emplace_back(e.name, e.chrStage);
        }
    }
    int count = 0;
    const JobKindRow* rows = jobKindRows(count);
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(rows[k].command);
        for (int p = 0; p < rows[k].passCount; ++p)
            for (const auto& entry : stagesOf(rows[k].passes[p]))
                EXPECT_NE(std::find(every.begin(), every.end(), entry), every.end()) << entry.first;
        if (const JobPass* job = rows[k].pass(ScriptPass::Job)) {
            EXPECT_NE(std::find(listed.begin(), listed.end(), stagesOf(*job)), listed.end());
        }
    }
}

TEST(RecordSelector, KeepsTheValueWhenTheListLacksIt) {
    SettingsRecord record;
    RecordSelector select(record);
    select.selectPrgSize(147456); // a catalogued size that the PRG list lacks
    select.selectChrSize(12288);
    select.selectMirType(2); // code 2 is not used
    select.selectRamSize(1024);
    EXPECT_EQ(record.prgSize, 16384);
    EXPECT_EQ(record.chrSize, 0);
    EXPECT_EQ(record.mirType, kMirrorAuto);
    EXPECT_EQ(record.ramSize, 0);

    select.selectMmcType(4);
    select.selectPrgSize(2048 * KiB);
    select.selectChrSize(8 * KiB);
    select.selectMirType(kMirrorFourScreen);
    select.selectRamSize(8 * KiB);
    select.setPrgCrc(0xDEADBEEF);
    EXPECT_EQ(record.mmcType, 4);
    EXPECT_EQ(record.prgSize, 2048 * KiB);
    EXPECT_EQ(record.chrSize, 8 * KiB);
    EXPECT_EQ(record.mirType, kMirrorFourScreen);
    EXPECT_EQ(record.ramSize, 8 * KiB);
    EXPECT_EQ(record.prgCrc, 0xDEADBEEFu);
}

// What the job does when an interrupt arrives.
enum class Phase { Transfer, Erasing, Writing };

struct InterruptCase {
    const char* name;
    JobKind kind;
    std::vector<Phase> phases; // at each interrupt
    std::vector<InterruptAction> actions;
};

TEST(Interrupt, StopsReadsAtOnceAndLetsAWriteFinishBeforeTheWayOut) {
    using A = InterruptAction;
    using P = Phase;
    const InterruptCase cases[] = {
        {"dump", kJobDump, {P::Transfer, P::Transfer}, {A::Abort, A::ForceExit}},
        {"read-ram", kJobReadRam, {P::Transfer}, {A::Abort}},
        // The backup before a save-RAM write writes nothing to the cartridge.
        {"write-ram backup", kJobWriteRam, {P::Transfer, P::Transfer}, {A::Abort, A::ForceExit}},
        {"write-ram writing",
         kJobWriteRam,
         {P::Writing, P::Writing, P::Writing},
         {A::FinishWrite, A::AbortWrite, A::ForceExit}},
        {"flash programming", kJobFlash, {P::Writing, P::Writing}, {A::FinishWrite, A::AbortWrite}},
        {"flash erase wait", kJobFlash, {P::Erasing, P::Erasing}, {A::CancelErase, A::CancelErase}},
        // The erase ended before the cancel was seen: programming goes on.
        {"flash erase, then programming",
         kJobFlash,
         {P::Erasing, P::Writing, P::Writing},
         {A::CancelErase, A::FinishWrite, A::AbortWrite}},
        // The read-back after the writing: the second interrupt still stops.
        {"flash finishing, then read-back",
         kJobFlash,
         {P::Writing, P::Transfer},
         {A::FinishWrite, A::AbortWrite}},
    };
    for (const InterruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        InterruptState state;
        for (size_t i = 0; i < c.actions.size(); ++i)
            EXPECT_EQ(decideInterrupt(jobKindRow(c.kind), c.phases[i] == P::Erasing,
                                      c.phases[i] == P::Writing, state),
                      c.actions[i])
                << i;
    }
}

TEST(Progress, ShowsBytesRateAndTimeLeft) {
    ProgressMeter meter;
    meter.sample(0, 0, 1024 * KiB);
    EXPECT_EQ(meter.render(200), "[------------------------]   0% 0 B / 1.00 MiB  --  --:-- left");
    meter.sample(1000, 256 * KiB, 1024 * KiB);
    // 256 KiB a second, 768 KiB to go.
    EXPECT_EQ(meter.render(200),
              "[######------------------]  25% 256.0 KiB / 1.00 MiB  256.0 KiB/s  0:03 left");
    EXPECT_EQ(meter.render(10), "[######---");
    EXPECT_EQ(meter.render(200, 65000), "erasing the flash chip, 1:05 (Ctrl-C cancels)");
}

TEST(Progress, ForgetsTheRateOfAnEarlierStage) {
    ProgressMeter meter;
    meter.sample(0, 16, 4096 + 16);
    meter.sample(1000, 4096 + 16, 4096 + 16);
    EXPECT_GT(meter.rate(), 0);
    meter.sample(1100, 0, 8192); // the next job or stage starts lower
    EXPECT_LT(meter.rate(), 0);
    meter.sample(1200, 4096, 8192);
    EXPECT_LT(meter.rate(), 0) << "less than 200 ms is too little to tell";
}

TEST(Progress, FormatsSizesAndDurations) {
    EXPECT_EQ(formatBytes(1023), "1023 B");
    EXPECT_EQ(formatBytes(1536), "1.5 KiB");
    EXPECT_EQ(formatBytes(3 * 1024 * 1024 / 2), "1.50 MiB");
    EXPECT_EQ(formatDuration(7), "0:07");
    EXPECT_EQ(formatDuration(754), "12:34");
    EXPECT_EQ(formatDuration(3723), "1:02:03");
}

TEST(LogLines, EveryLineBreakOfAnEntryStartsALine) {
    const struct {
        const char* entry;
        QStringList lines;
    } cases[] = {
        {"Start dump PRG...", {"Start dump PRG..."}},
        {"Reading data from ROM to file:\n/tmp/a.nes",
         {"Reading data from ROM to file:", "/tmp/a.nes"}},
        {"\r\n--Cartridge information--", {"", "--Cartridge information--"}},
        {"dump core script error\n", {"dump core script error", ""}},
        {"a\rb", {"a", "b"}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logLines(QString::fromUtf8(c.entry)), c.lines) << c.entry;
}

} // namespace
