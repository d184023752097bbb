// SPDX-License-Identifier: GPL-3.0-or-later
// Skips a test where FUSE cannot mount the virtual device here, and fails it
// where the mount given did not come up. Include it after the test
// framework's own header (Qt Test or GoogleTest), whose skip it uses.
#pragma once

#include "simmount.h"

#include <string>

#if defined(GTEST_SKIP)
#define NORVO_SKIP_TEST(why) GTEST_SKIP() << (why)
#define NORVO_REQUIRE_MOUNTED(mount) ASSERT_TRUE((mount).ok()) << (mount).error()
#elif defined(QSKIP)
#define NORVO_SKIP_TEST(why) QSKIP(qPrintable(QString::fromStdString(why)))
#define NORVO_REQUIRE_MOUNTED(mount) QVERIFY2((mount).ok(), (mount).error().c_str())
#else
#error "include <QtTest> or <gtest/gtest.h> before requiresim.h"
#endif

#define REQUIRE_SIM(mount)                                                                         \
    do {                                                                                           \
        if (!SimMount::unavailableReason().empty())                                                \
            NORVO_SKIP_TEST("virtual device unavailable: " + SimMount::unavailableReason());       \
        NORVO_REQUIRE_MOUNTED(mount);                                                              \
    } while (0)
