//! Batching of address/value pairs: the reader takes at most eight pairs in
//! one cpu_write call (one command batch).
//! SPDX-License-Identifier: GPL-3.0-or-later
const MAX_PAIRS = 8; // one cpu_write call

// Sends address/value pairs, eight to a call.
function writePairs(job, pairs) {
    for (local i = 0; i < pairs.len(); i += 2 * MAX_PAIRS) {
        local end = i + 2 * MAX_PAIRS < pairs.len() ? i + 2 * MAX_PAIRS : pairs.len();
        local args = [this, job];
        args.extend(pairs.slice(i, end));
        cpu_write.acall(args);
    }
}
