// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled-script fixtures made at test time: a script compiled by this
// host's VM, and the same closure stream laid out as a VM with 64-bit
// integers writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The closure stream of the script text as sq_writeclosure writes it here,
// led by the bytecode mark; empty when the text does not compile.
std::vector<uint8_t> compileHere(const std::string& source, const std::string& name);

// The same stream with every integer field widened to 8 bytes and the
// header's integer size set to 8, as a 64-bit compiler writes it; empty when
// the input is not a closure stream of this host's layout.
std::vector<uint8_t> widenTo64BitIntegers(const std::vector<uint8_t>& stream);
