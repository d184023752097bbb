#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adds the last-bank keys of .nes images you own to tools/cartdb/lastbank-keys.csv.

    python3 tools/cartdb/keys-from-nes.py [--keys FILE] [--dry-run] IMAGE.nes...

At power-on the reader shows the last 8 KiB of a cartridge's PRG ROM at CPU
$E000-$FFFF, so the key is the CRC-32 of the image's last 8 KiB of PRG.  Keys
are merged by PRG CRC and size; a key that contradicts the list is reported
and not written.  Run generate.py afterwards to rebuild the tables.
"""

import argparse
import csv
import pathlib
import sys
import zlib

KEYS = pathlib.Path(__file__).resolve().parent / "lastbank-keys.csv"
FIELDS = ["prg_crc", "prg_size", "last_bank_crc", "source"]

INES_MAGIC = b"NES\x1a"
HEADER_SIZE = 16
TRAINER_SIZE = 512
TRAINER_FLAG = 0x04  # byte 6
NES2_MASK, NES2_VALUE = 0x0C, 0x08  # byte 7: the NES 2.0 identifier
PRG_UNIT = 16384  # iNES counts PRG ROM in 16 KiB units
LAST_BANK = 8192


def prg_size_of(header):
    lsb = header[4]
    if (header[7] & NES2_MASK) == NES2_VALUE:
        msb = header[9] & 0x0F
        if msb == 0x0F:
            # Exponent-multiplier form: 2^E * (2M + 1) bytes.
            exponent, multiplier = lsb >> 2, lsb & 0x03
            return (1 << exponent) * (multiplier * 2 + 1)
        return ((msb << 8) | lsb) * PRG_UNIT
    return lsb * PRG_UNIT


def key_of_image(data):
    """(PRG CRC, PRG size, last-bank key) of an iNES image, or an error text."""
    if len(data) < HEADER_SIZE or data[:4] != INES_MAGIC:
        return "not an iNES image"
    header = data[:HEADER_SIZE]
    start = HEADER_SIZE + (TRAINER_SIZE if header[6] & TRAINER_FLAG else 0)
    size = prg_size_of(header)
    if size < LAST_BANK or size % LAST_BANK:
        return "PRG size %d is not a whole number of 8 KiB banks" % size
    prg = data[start:start + size]
    if len(prg) != size:
        return "image shorter than its PRG size"
    return zlib.crc32(prg), size, zlib.crc32(prg[-LAST_BANK:])


def read_list(path):
    if not path.exists():
        return {}
    with open(path, encoding="utf-8", newline="") as f:
        return {
            (int(r["prg_crc"], 16), int(r["prg_size"])): (int(r["last_bank_crc"], 16), r["source"])
            for r in csv.DictReader(f)
        }


def write_list(path, entries):
    with open(path, "w", encoding="utf-8", newline="") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(FIELDS)
        for (prg_crc, prg_size), (key, source) in sorted(entries.items()):
            writer.writerow(["%08X" % prg_crc, prg_size, "%08X" % key, source])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("images", nargs="+", type=pathlib.Path)
    parser.add_argument("--keys", type=pathlib.Path, default=KEYS, help="key list to update")
    parser.add_argument("--dry-run", action="store_true", help="report without writing")
    args = parser.parse_args(argv)

    entries = read_list(args.keys)
    added = 0
    failures = 0
    for path in args.images:
        try:
            result = key_of_image(path.read_bytes())
        except OSError as error:
            result = str(error)
        if isinstance(result, str):
            print("%s: %s" % (path, result), file=sys.stderr)
            failures += 1
            continue
        prg_crc, prg_size, key = result
        known = entries.get((prg_crc, prg_size))
        if known and known[0] != key:
            print("%s: key %08X contradicts %08X listed for PRG %08X"
                  % (path, key, known[0], prg_crc), file=sys.stderr)
            failures += 1
            continue
        if known:
            print("%s: PRG %08X already listed" % (path, prg_crc))
            continue
        entries[(prg_crc, prg_size)] = (key, path.stem)
        added += 1
        print("%s: PRG %08X (%d bytes) key %08X" % (path, prg_crc, prg_size, key))
    if added and not args.dry_run:
        write_list(args.keys, entries)
    print("%d key(s) added" % added + (" (dry run)" if args.dry_run and added else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
