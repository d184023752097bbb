// SPDX-License-Identifier: GPL-3.0-or-later
// The self-check of the job kinds' table: every row, every pass and every
// stage keeps the rules the worker, the stage driver and the natives rely on.
#include "records/jobkinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

bool readsOnly(JobNatives natives) {
    return natives == JobNatives::Dump || natives == JobNatives::ReadRam;
}

void checkStage(const JobKindRow& row, const JobPass& pass, const JobStage& stage) {
    SCOPED_TRACE(stage.entryPoint ? stage.entryPoint : "(no entry point)");
    ASSERT_NE(stage.entryPoint, nullptr);
    EXPECT_NE(std::string(stage.start), "");
    EXPECT_NE(std::string(stage.finish), "");
    // Only the transfer of a writing kind's own pass writes the cartridge:
    // from there on a Cancel lets the job finish and read back.
    EXPECT_EQ(stage.writes,
              row.writesCartridge && pass.role == ScriptPass::Job && stage.transfer);
    // An erase is waited for on its own bus, and only a flash erases.
    if (stage.wait != EraseWait::None) {
        EXPECT_EQ(pass.natives, JobNatives::Flash);
        EXPECT_FALSE(stage.transfer);
        EXPECT_EQ(stage.chrStage, stage.wait == EraseWait::Chr);
    } else {
        EXPECT_TRUE(stage.transfer);
    }
}

void checkPass(const JobKindRow& row, const JobPass& pass) {
    SCOPED_TRACE(static_cast<int>(pass.role));
    ASSERT_GT(pass.stageCount, 0);
    // What checks or backs up a job only reads.
    if (pass.role != ScriptPass::Job) {
        EXPECT_TRUE(readsOnly(pass.natives));
    }
    // A read-back, and only a read-back, is judged against the job's buffer.
    EXPECT_EQ(pass.compare != ReadBackCompare::None, pass.role == ScriptPass::ReadBack);
    EXPECT_EQ(pass.differs != nullptr, pass.compare != ReadBackCompare::None);
    // Only a dump's own reads settle window by window.
    if (pass.settles) {
        EXPECT_EQ(pass.role, ScriptPass::Job);
        EXPECT_EQ(pass.natives, JobNatives::Dump);
    }
    // Only a kind that writes leaves something behind when it is stopped.
    if (!row.writesCartridge) {
        EXPECT_EQ(pass.stopWhileWriting, nullptr);
        EXPECT_EQ(pass.stopAfterErase, nullptr);
    }
    for (int i = 0; i < pass.stageCount; ++i)
        checkStage(row, pass, pass.stages[i]);
}

TEST(JobKinds, EveryRowKeepsTheRules) {
    int count = 0;
    const JobKindRow* rows = jobKindRows(count);
    ASSERT_EQ(count, kJobSearch + 1);
    std::set<std::string> commands;
    for (int i = 0; i < count; ++i) {
        const JobKindRow& row = rows[i];
        SCOPED_TRACE(row.command);
        EXPECT_EQ(&jobKindRow(row.kind), &row) << "a row out of the kinds' order";
        EXPECT_TRUE(commands.insert(row.command).second) << "a command named twice";
        EXPECT_NE(std::string(row.entry), "");
        // A save job needs the RAM size; an image job takes its sizes elsewhere.
        EXPECT_EQ(row.needsRamSize, row.memory == JobMemory::SaveRam);
        // What a job writes it reads back (or says why not).
        if (row.writesCartridge) {
            EXPECT_NE(row.pass(ScriptPass::ReadBack), nullptr);
        }
        if (row.kind == kJobSearch) {
            EXPECT_EQ(row.passCount, 0);
            continue;
        }
        EXPECT_NE(row.file, JobFile::None);
        EXPECT_NE(std::string(row.caption), "");
        EXPECT_NE(std::string(row.filter), "");
        std::set<ScriptPass> roles;
        for (int p = 0; p < row.passCount; ++p) {
            EXPECT_TRUE(roles.insert(row.passes[p].role).second) << "a pass role twice";
            checkPass(row, row.passes[p]);
        }
        EXPECT_EQ(roles.count(ScriptPass::Job), 1u);
        // The writing natives belong to the kinds that write.
        EXPECT_EQ(!readsOnly(row.pass(ScriptPass::Job)->natives), row.writesCartridge);
    }
}

} // namespace
