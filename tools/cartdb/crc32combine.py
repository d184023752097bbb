# SPDX-License-Identifier: GPL-3.0-or-later
"""CRC-32 of a concatenation from the CRC-32s of its parts.

The CRC-32 used by zlib (reflected polynomial 0xEDB88320) is linear over GF(2):
appending n zero bytes to a message multiplies its CRC register by a fixed
32x32 bit matrix.  Squaring the matrix for one zero bit gives the operators
for 2, 4, 8, ... bits, so the operator for any length is a product of
O(log n) squarings.  Then crc(A + B) = op(len B) * crc(A) xor crc(B).
"""

POLYNOMIAL = 0xEDB88320


def _times(matrix, vector):
    """Multiplies a 32x32 GF(2) matrix (a list of 32 column words) by a vector."""
    total = 0
    column = 0
    while vector:
        if vector & 1:
            total ^= matrix[column]
        vector >>= 1
        column += 1
    return total


def _square(matrix):
    return [_times(matrix, column) for column in matrix]


def crc32_combine(crc_a, crc_b, length_b):
    """CRC-32 of A followed by B, given crc(A), crc(B) and the length of B."""
    if length_b <= 0:
        return crc_a
    # One zero bit shifts the register right and folds the polynomial in.
    one_bit = [POLYNOMIAL] + [1 << (row - 1) for row in range(1, 32)]
    two_bits = _square(one_bit)
    operator = _square(two_bits)  # four bits
    crc = crc_a
    remaining = length_b  # in bytes: the first squaring below reaches 8 bits
    while remaining:
        operator = _square(operator)
        if remaining & 1:
            crc = _times(operator, crc)
        remaining >>= 1
    return crc ^ crc_b


def combine_parts(parts):
    """CRC-32 of the concatenation of (crc, size) parts, and its total size."""
    crc = 0
    size = 0
    for part_crc, part_size in parts:
        crc = crc32_combine(crc, part_crc, part_size) if size else part_crc
        size += part_size
    return crc, size
