<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CheckScript</name>
    <message>
        <source>dump</source>
        <translation>dump</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>flash</translation>
    </message>
    <message>
        <source>read/write RAM</source>
        <translation>read/write RAM</translation>
    </message>
    <message>
        <source>The virtual device did not answer.</source>
        <translation>The virtual device did not answer.</translation>
    </message>
    <message>
        <source>image PRG $%1</source>
        <translation>image PRG $%1</translation>
    </message>
    <message>
        <source>image CHR $%1</source>
        <translation>image CHR $%1</translation>
    </message>
    <message>
        <source>not 8 KiB of the image</source>
        <translation>not 8 KiB of the image</translation>
    </message>
    <message>
        <source>  expected %1</source>
        <translation>  expected %1</translation>
    </message>
    <message>
        <source>no board named %1 (zuvuzu-sim --list-boards lists them)</source>
        <translation>no board named %1 (zuvuzu-sim --list-boards lists them)</translation>
    </message>
    <message>
        <source>board %1 does not take PRG %2 KiB with CHR %3 KiB: give --prg and --chr that it takes</source>
        <translation>board %1 does not take PRG %2 KiB with CHR %3 KiB: give --prg and --chr that it takes</translation>
    </message>
    <message>
        <source>Dump through the virtual device: board %1, PRG %2 KiB, %3</source>
        <translation>Dump through the virtual device: board %1, PRG %2 KiB, %3</translation>
    </message>
    <message>
        <source>CHR %1 KiB</source>
        <translation>CHR %1 KiB</translation>
    </message>
    <message>
        <source>CHR RAM</source>
        <translation>CHR RAM</translation>
    </message>
    <message>
        <source>the dump failed (see its log above)</source>
        <translation>the dump failed (see its log above)</translation>
    </message>
    <message>
        <source>Banks read, 8 KiB each, and where they came from:</source>
        <translation>Banks read, 8 KiB each, and where they came from:</translation>
    </message>
    <message>
        <source>%1 of %2 banks are not where the image has them</source>
        <translation>%1 of %2 banks are not where the image has them</translation>
    </message>
    <message>
        <source>The dump is the image: all %1 banks in place.</source>
        <translation>The dump is the image: all %1 banks in place.</translation>
    </message>
    <message>
        <source>%1 line %2, column %3: %4</source>
        <translation>%1 line %2, column %3: %4</translation>
    </message>
    <message>
        <source> (%1 line %2)</source>
        <translation> (%1 line %2)</translation>
    </message>
    <message>
        <source>cannot be loaded: %1</source>
        <translation>cannot be loaded: %1</translation>
    </message>
    <message>
        <source>the top level failed</source>
        <translation>the top level failed</translation>
    </message>
    <message>
        <source>compiled for %1-bit integers; mapper scripts have 32-bit integers: compile it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source text</source>
        <translation>compiled for %1-bit integers; mapper scripts have 32-bit integers: compile it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source text</translation>
    </message>
    <message>
        <source>compiled by a Squirrel with %1-byte characters and %2-byte floats, this one has %3 and %4: compile it again with squirrel3 -c, or use its source text</source>
        <translation>compiled by a Squirrel with %1-byte characters and %2-byte floats, this one has %3 and %4: compile it again with squirrel3 -c, or use its source text</translation>
    </message>
    <message>
        <source>Entry points for each job kind:</source>
        <translation>Entry points for each job kind:</translation>
    </message>
    <message>
        <source>%1 takes %2 parameters; the host calls it with %3 (job, size and a number)</source>
        <translation>%1 takes %2 parameters; the host calls it with %3 (job, size and a number)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source> (missing: %1)</source>
        <translation> (missing: %1)</translation>
    </message>
    <message>
        <source>%1 defines %2 but not %3: such a job cannot run</source>
        <translation>%1 defines %2 but not %3: such a job cannot run</translation>
    </message>
    <message>
        <source>%1 has only some of its CHR entry points (missing %2)</source>
        <translation>%1 has only some of its CHR entry points (missing %2)</translation>
    </message>
    <message>
        <source>power-on view</source>
        <translation>power-on view</translation>
    </message>
    <message>
        <source>none (after a stopped job the cartridge must be re-plugged)</source>
        <translation>none (after a stopped job the cartridge must be re-plugged)</translation>
    </message>
    <message>
        <source>%1 takes %2 parameters; the host calls it with %3 (job)</source>
        <translation>%1 takes %2 parameters; the host calls it with %3 (job)</translation>
    </message>
    <message>
        <source>%1 looks like a misspelt %2: the host only calls %2</source>
        <translation>%1 looks like a misspelt %2: the host only calls %2</translation>
    </message>
    <message>
        <source>%1 replaces the host&apos;s native of that name</source>
        <translation>%1 replaces the host&apos;s native of that name</translation>
    </message>
    <message>
        <source>%1 defines no entry point of any job kind</source>
        <translation>%1 defines no entry point of any job kind</translation>
    </message>
    <message>
        <source>Script %1</source>
        <translation>Script %1</translation>
    </message>
    <message>
        <source>Problem: %1 is not a file.</source>
        <translation>Problem: %1 is not a file.</translation>
    </message>
    <message>
        <source>Problem: %1 %2.</source>
        <translation>Problem: %1 %2.</translation>
    </message>
    <message>
        <source>  compiled form, 32-bit integers</source>
        <translation>  compiled form, 32-bit integers</translation>
    </message>
    <message>
        <source>  source text</source>
        <translation>  source text</translation>
    </message>
    <message>
        <source>  prints: %1</source>
        <translation>  prints: %1</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>the script&apos;s top level stops: %1</source>
        <translation>the script&apos;s top level stops: %1</translation>
    </message>
    <message>
        <source>--board needs the virtual device, which this build does not carry</source>
        <translation>--board needs the virtual device, which this build does not carry</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>Problem: %1.</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>it needs more than %1 MiB of memory, where a job stops it</source>
        <translation>it needs more than %1 MiB of memory, where a job stops it</translation>
    </message>
    <message>
        <source>(%1 more lines past the 8 MiB a job shows)</source>
        <translation>(%1 more lines past the 8 MiB a job shows)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;norvo-cli --help&apos; for more information.</source>
        <translation>Try &apos;norvo-cli --help&apos; for more information.</translation>
    </message>
    <message>
        <source>info reads the cartridge&apos;s own settings</source>
        <translation>info reads the cartridge&apos;s own settings</translation>
    </message>
    <message>
        <source>read-ram takes only --mapper, --ram and --auto</source>
        <translation type="vanished">read-ram takes only --mapper, --ram and --auto</translation>
    </message>
    <message>
        <source>write-ram takes only --mapper, --ram and --auto</source>
        <translation type="vanished">write-ram takes only --mapper, --ram and --auto</translation>
    </message>
    <message>
        <source>flash takes the mapper and sizes from the image header</source>
        <translation type="vanished">flash takes the mapper and sizes from the image header</translation>
    </message>
    <message>
        <source>check-script takes only --board, --prg and --chr</source>
        <translation>check-script takes only --board, --prg and --chr</translation>
    </message>
    <message>
        <source>--auto takes the settings from the catalogue, which does not know this cartridge: give them instead with --mapper N --ram KIB.</source>
        <translation>--auto takes the settings from the catalogue, which does not know this cartridge: give them instead with --mapper N --ram KIB.</translation>
    </message>
    <message>
        <source>--auto takes the settings from the catalogue, which does not know this cartridge: give them instead with --mapper N --prg KIB --chr KIB, and --mirroring MODE and --ram KIB where the board needs them.</source>
        <translation>--auto takes the settings from the catalogue, which does not know this cartridge: give them instead with --mapper N --prg KIB --chr KIB, and --mirroring MODE and --ram KIB where the board needs them.</translation>
    </message>
    <message>
        <source>The catalogue does not know this cartridge, so the folder gives no file name: give a file name instead, with the settings --mapper N --prg KIB --chr KIB (and --mirroring MODE and --ram KIB where the board needs them).</source>
        <translation>The catalogue does not know this cartridge, so the folder gives no file name: give a file name instead, with the settings --mapper N --prg KIB --chr KIB (and --mirroring MODE and --ram KIB where the board needs them).</translation>
    </message>
    <message>
        <source>The cartridge was identified by a row without a name, so the folder gives no file name: give a file name instead.</source>
        <translation>The cartridge was identified by a row without a name, so the folder gives no file name: give a file name instead.</translation>
    </message>
    <message>
        <source>--header %1: not a header format; use ines or nes2</source>
        <translation>--header %1: not a header format; use ines or nes2</translation>
    </message>
    <message>
        <source>--manifest needs a file</source>
        <translation>--manifest needs a file</translation>
    </message>
    <message>
        <source>--header goes with dump only</source>
        <translation>--header goes with dump only</translation>
    </message>
    <message>
        <source>--manifest goes with dump, read-ram and flash only</source>
        <translation>--manifest goes with dump, read-ram and flash only</translation>
    </message>
    <message>
        <source>a folder as the dump&apos;s file takes the file name from the catalogue: add --auto, or give a file name</source>
        <translation>a folder as the dump&apos;s file takes the file name from the catalogue: add --auto, or give a file name</translation>
    </message>
    <message>
        <source>%1: no such file or folder.</source>
        <translation>%1: no such file or folder.</translation>
    </message>
    <message>
        <source>%1: key %2 for &quot;%3&quot;.</source>
        <translation>%1: key %2 for &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;, its key %3 is built in already.</source>
        <translation>%1: &quot;%2&quot;, its key %3 is built in already.</translation>
    </message>
    <message>
        <source>%1: PRG and CHR are no catalogue row; nothing to learn.</source>
        <translation>%1: PRG and CHR are no catalogue row; nothing to learn.</translation>
    </message>
    <message>
        <source>%1: not a readable iNES image; skipped.</source>
        <translation>%1: not a readable iNES image; skipped.</translation>
    </message>
    <message>
        <source>%1 new keys remembered in %2.</source>
        <translation>%1 new keys remembered in %2.</translation>
    </message>
    <message>
        <source>(no row of this catalogue)</source>
        <translation>(no row of this catalogue)</translation>
    </message>
    <message>
        <source>%1 keys remembered in %2.</source>
        <translation>%1 keys remembered in %2.</translation>
    </message>
    <message>
        <source>Key %1 is not remembered; keys list shows the keys.</source>
        <translation>Key %1 is not remembered; keys list shows the keys.</translation>
    </message>
    <message>
        <source>%1 keys forgotten.</source>
        <translation>%1 keys forgotten.</translation>
    </message>
    <message>
        <source>0 (none)</source>
        <translation>0 (none)</translation>
    </message>
    <message>
        <source>%1 %2: not a %3 size; use one of %4 (KiB)</source>
        <translation>%1 %2: not a %3 size; use one of %4 (KiB)</translation>
    </message>
    <message>
        <source>--mapper %1: not a mapper number; use 0 to %2</source>
        <translation>--mapper %1: not a mapper number; use 0 to %2</translation>
    </message>
    <message>
        <source>--mirroring %1: not a mirroring; use one of %2</source>
        <translation>--mirroring %1: not a mirroring; use one of %2</translation>
    </message>
    <message>
        <source>--device needs a folder</source>
        <translation>--device needs a folder</translation>
    </message>
    <message>
        <source>--device %1: a folder name with &apos;;&apos; cannot be used</source>
        <translation>--device %1: a folder name with &apos;;&apos; cannot be used</translation>
    </message>
    <message>
        <source>--device %1: a folder name with &apos;:&apos; cannot be used</source>
        <translation>--device %1: a folder name with &apos;:&apos; cannot be used</translation>
    </message>
    <message>
        <source>keys list takes no arguments</source>
        <translation>keys list takes no arguments</translation>
    </message>
    <message>
        <source>keys import needs .nes files or folders that hold them</source>
        <translation>keys import needs .nes files or folders that hold them</translation>
    </message>
    <message>
        <source>keys forget takes one key (hex, as keys list shows it) or --all</source>
        <translation>keys forget takes one key (hex, as keys list shows it) or --all</translation>
    </message>
    <message>
        <source>keys needs import, list or forget</source>
        <translation>keys needs import, list or forget</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; the commands are %2</source>
        <translation>unknown command &apos;%1&apos;; the commands are %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>no command given; the commands are %1</source>
        <translation>no command given; the commands are %1</translation>
    </message>
    <message>
        <source>--verify goes with dump and read-ram only</source>
        <translation>--verify goes with dump and read-ram only</translation>
    </message>
    <message>
        <source>--strict goes with dump only</source>
        <translation type="vanished">--strict goes with dump only</translation>
    </message>
    <message>
        <source>--board goes with check-script only</source>
        <translation>--board goes with check-script only</translation>
    </message>
    <message>
        <source>--prg and --chr of check-script size the cartridge of --board; give --board NAME</source>
        <translation>--prg and --chr of check-script size the cartridge of --board; give --board NAME</translation>
    </message>
    <message>
        <source>%1 does not go with %2: %3</source>
        <translation>%1 does not go with %2: %3</translation>
    </message>
    <message>
        <source>--auto takes the settings from the cartridge; it does not go with %1</source>
        <translation>--auto takes the settings from the cartridge; it does not go with %1</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 needs a file</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>the file name is empty</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: norvo-cli COMMAND [FILE] [OPTIONS]

Runs the jobs of the Norvo Driver window on a DE Zuvuzu cartridge
reader/writer.

Commands:
  info               identify the inserted cartridge
  dump FILE.nes      dump the cartridge into an iNES image
  dump DIR/ --auto   the same into DIR, the file named after the catalogue
  read-ram FILE.sav  read the battery save RAM into a file
  write-ram FILE.sav write a save file into the save RAM
  flash FILE.nes     write an image onto a rewritable cartridge
  check-script FILE.nut  compile a mapper script, list its entry points
  keys import FILE.nes|DIR...  learn the last-bank keys of your own dumps
  keys list          show the remembered last-bank keys
  keys forget KEY|--all  drop one remembered key, or all of them

Settings (defaults in brackets):
  --mapper N         iNES mapper number, 0 to %1 [0]
  --prg KIB          PRG size: %2 [16]
  --chr KIB          CHR size: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          save RAM size: %5 [0]
  --auto             identify the cartridge first and use its settings
  --verify           dump: read every bank twice, fail where they differ
  --strict           dump: exit status 3 when the file is written but not
                     verified (not in the catalogue, a mismatch, all bytes
                     equal)
  --header FORMAT    dump: ines or nes2 (NES 2.0) [ines]
  --manifest FILE    dump, read-ram, flash: append a row for the job to the
                     CSV collection manifest FILE
A dump into a folder never replaces a file: one that holds the same bytes is
kept and nothing is written, else the name gets &quot; (2)&quot;, &quot; (3)&quot; and so on.
dump takes every setting; read-ram and write-ram take --mapper, --ram and
--auto; flash takes --mirroring and --ram (the image header gives the rest).
check-script takes --board NAME: dump the virtual device&apos;s board NAME through
the script in this process (no reader needed), its cartridge sized by --prg
and --chr or else the largest the board takes.

info and --auto search the catalogue by reading the cartridge when its
last-bank key is neither built in nor remembered; info then prints the
settings --auto would use.

Common options:
  --old-adapter      enable old NES adapter support
  --device DIR       use DIR as the device&apos;s root instead of searching
  --help             show this help and exit
  --version          show the version and exit

The log goes to standard output, progress to standard error when it is a
terminal. Exit status: 0 success, 1 operation failure or refusal, 2 usage
error, 3 (with --strict) a dump written but not verified, 129, 130 and 143
a job stopped by SIGHUP, Ctrl-C (SIGINT) and SIGTERM. Ctrl-C stops a dump
or save-RAM read and writes no file. write-ram first backs the cartridge&apos;s
save up into the data folder&apos;s backups/, never deleted by the program.
</source>
        <translation type="vanished">Usage: norvo-cli COMMAND [FILE] [OPTIONS]

Runs the jobs of the Norvo Driver window on a DE Zuvuzu cartridge
reader/writer.

Commands:
  info               identify the inserted cartridge
  dump FILE.nes      dump the cartridge into an iNES image
  dump DIR/ --auto   the same into DIR, the file named after the catalogue
  read-ram FILE.sav  read the battery save RAM into a file
  write-ram FILE.sav write a save file into the save RAM
  flash FILE.nes     write an image onto a rewritable cartridge
  check-script FILE.nut  compile a mapper script, list its entry points
  keys import FILE.nes|DIR...  learn the last-bank keys of your own dumps
  keys list          show the remembered last-bank keys
  keys forget KEY|--all  drop one remembered key, or all of them

Settings (defaults in brackets):
  --mapper N         iNES mapper number, 0 to %1 [0]
  --prg KIB          PRG size: %2 [16]
  --chr KIB          CHR size: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          save RAM size: %5 [0]
  --auto             identify the cartridge first and use its settings
  --verify           dump: read every bank twice, fail where they differ
  --strict           dump: exit status 3 when the file is written but not
                     verified (not in the catalogue, a mismatch, all bytes
                     equal)
  --header FORMAT    dump: ines or nes2 (NES 2.0) [ines]
  --manifest FILE    dump, read-ram, flash: append a row for the job to the
                     CSV collection manifest FILE
A dump into a folder never replaces a file: one that holds the same bytes is
kept and nothing is written, else the name gets &quot; (2)&quot;, &quot; (3)&quot; and so on.
dump takes every setting; read-ram and write-ram take --mapper, --ram and
--auto; flash takes --mirroring and --ram (the image header gives the rest).
check-script takes --board NAME: dump the virtual device&apos;s board NAME through
the script in this process (no reader needed), its cartridge sized by --prg
and --chr or else the largest the board takes.

info and --auto search the catalogue by reading the cartridge when its
last-bank key is neither built in nor remembered; info then prints the
settings --auto would use.

Common options:
  --old-adapter      enable old NES adapter support
  --device DIR       use DIR as the device&apos;s root instead of searching
  --help             show this help and exit
  --version          show the version and exit

The log goes to standard output, progress to standard error when it is a
terminal. Exit status: 0 success, 1 operation failure or refusal, 2 usage
error, 3 (with --strict) a dump written but not verified, 129, 130 and 143
a job stopped by SIGHUP, Ctrl-C (SIGINT) and SIGTERM. Ctrl-C stops a dump
or save-RAM read and writes no file. write-ram first backs the cartridge&apos;s
save up into the data folder&apos;s backups/, never deleted by the program.
</translation>
    </message>
    <message>
        <source>(built %1)</source>
        <translation>(built %1)</translation>
    </message>
    <message>
        <source>erasing the flash chip, %1 (Ctrl-C cancels)</source>
        <translation>erasing the flash chip, %1 (Ctrl-C cancels)</translation>
    </message>
    <message>
        <source>[%1] %2% %3 / %4  %5  %6 left</source>
        <translation>[%1] %2% %3 / %4  %5  %6 left</translation>
    </message>
    <message>
        <source>Stopped: no file was written.</source>
        <translation>Stopped: no file was written.</translation>
    </message>
    <message>
        <source>Stopped: the cartridge was not written completely.</source>
        <translation>Stopped: the cartridge was not written completely.</translation>
    </message>
    <message>
        <source>The job had finished before the stop took effect.</source>
        <translation>The job had finished before the stop took effect.</translation>
    </message>
    <message>
        <source>Interrupted: stopping the search.</source>
        <translation>Interrupted: stopping the search.</translation>
    </message>
    <message>
        <source>Interrupted: stopping.</source>
        <translation>Interrupted: stopping.</translation>
    </message>
    <message>
        <source>Interrupted: stopping the write.</source>
        <translation>Interrupted: stopping the write.</translation>
    </message>
    <message>
        <source>Interrupted: cancelling at the next check of the erase.</source>
        <translation>Interrupted: cancelling at the next check of the erase.</translation>
    </message>
    <message>
        <source>Stopping now leaves the cartridge half written. Press Ctrl-C again to stop anyway.</source>
        <translation type="vanished">Stopping now leaves the cartridge half written. Press Ctrl-C again to stop anyway.</translation>
    </message>
    <message>
        <source>Interrupted again: leaving at once.</source>
        <translation>Interrupted again: leaving at once.</translation>
    </message>
    <message>
        <source>Stopped: the key file was not changed.</source>
        <translation>Stopped: the key file was not changed.</translation>
    </message>
    <message>
        <source> (ambiguous: another cartridge has this key; Info reads the cartridge instead)</source>
        <translation> (ambiguous: another cartridge has this key; Info reads the cartridge instead)</translation>
    </message>
    <message>
        <source>Usage: norvo-cli COMMAND [FILE] [OPTIONS]

Runs the jobs of the Norvo Driver window on a DE Zuvuzu cartridge
reader/writer.

Commands:
  info               identify the inserted cartridge
  dump FILE.nes      dump the cartridge into an iNES image
  dump DIR/ --auto   the same into DIR, the file named after the catalogue
  read-ram FILE.sav  read the battery save RAM into a file
  write-ram FILE.sav write a save file into the save RAM
  flash FILE.nes     write an image onto a rewritable cartridge
  check-script FILE.nut  compile a mapper script, list its entry points
  keys import FILE.nes|DIR...  learn the last-bank keys of your own dumps
  keys list          show the remembered last-bank keys
  keys forget KEY|--all  drop one remembered key, or all of them

Settings (defaults in brackets):
  --mapper N         iNES mapper number, 0 to %1 [0]
  --prg KIB          PRG size: %2 [16]
  --chr KIB          CHR size: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          save RAM size: %5 [0]
  --auto             identify the cartridge first and use its settings
  --verify           dump: read every window twice, and again until two
                     reads agree (at most 8); no file where one never does
  --strict           dump: exit status 3 when the file is written but not
                     verified (not in the catalogue, a mismatch, all bytes
                     equal)
  --header FORMAT    dump: ines or nes2 (NES 2.0) [ines]
  --manifest FILE    dump, read-ram, flash: append a row for the job to the
                     CSV collection manifest FILE
A dump into a folder never replaces a file: one that holds the same bytes is
kept and nothing is written, else the name gets &quot; (2)&quot;, &quot; (3)&quot; and so on.
dump takes every setting; read-ram and write-ram take --mapper, --ram and
--auto; flash takes --mirroring and --ram (the image header gives the rest).
check-script takes --board NAME: dump the virtual device&apos;s board NAME through
the script in this process (no reader needed), its cartridge sized by --prg
and --chr or else the largest the board takes.

info and --auto search the catalogue by reading the cartridge when its
last-bank key is neither built in nor remembered; info then prints the
settings --auto would use.

Common options:
  --old-adapter      enable old NES adapter support
  --device DIR       use DIR as the device&apos;s root instead of searching
  --help             show this help and exit
  --version          show the version and exit

The log goes to standard output, progress to standard error when it is a
terminal. Exit status: 0 success, 1 operation failure or refusal, 2 usage
error, 3 (with --strict) a dump written but not verified, 129, 130 and 143
a job stopped by SIGHUP, Ctrl-C (SIGINT) and SIGTERM. Ctrl-C stops a dump
or save-RAM read and writes no file. write-ram first backs the cartridge&apos;s
save up into the data folder&apos;s backups/, never deleted by the program.
</source>
        <translation type="vanished">Usage: norvo-cli COMMAND [FILE] [OPTIONS]

Runs the jobs of the Norvo Driver window on a DE Zuvuzu cartridge
reader/writer.

Commands:
  info               identify the inserted cartridge
  dump FILE.nes      dump the cartridge into an iNES image
  dump DIR/ --auto   the same into DIR, the file named after the catalogue
  read-ram FILE.sav  read the battery save RAM into a file
  write-ram FILE.sav write a save file into the save RAM
  flash FILE.nes     write an image onto a rewritable cartridge
  check-script FILE.nut  compile a mapper script, list its entry points
  keys import FILE.nes|DIR...  learn the last-bank keys of your own dumps
  keys list          show the remembered last-bank keys
  keys forget KEY|--all  drop one remembered key, or all of them

Settings (defaults in brackets):
  --mapper N         iNES mapper number, 0 to %1 [0]
  --prg KIB          PRG size: %2 [16]
  --chr KIB          CHR size: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          save RAM size: %5 [0]
  --auto             identify the cartridge first and use its settings
  --verify           dump: read every window twice, and again until two
                     reads agree (at most 8); no file where one never does
  --strict           dump: exit status 3 when the file is written but not
                     verified (not in the catalogue, a mismatch, all bytes
                     equal)
  --header FORMAT    dump: ines or nes2 (NES 2.0) [ines]
  --manifest FILE    dump, read-ram, flash: append a row for the job to the
                     CSV collection manifest FILE
A dump into a folder never replaces a file: one that holds the same bytes is
kept and nothing is written, else the name gets &quot; (2)&quot;, &quot; (3)&quot; and so on.
dump takes every setting; read-ram and write-ram take --mapper, --ram and
--auto; flash takes --mirroring and --ram (the image header gives the rest).
check-script takes --board NAME: dump the virtual device&apos;s board NAME through
the script in this process (no reader needed), its cartridge sized by --prg
and --chr or else the largest the board takes.

info and --auto search the catalogue by reading the cartridge when its
last-bank key is neither built in nor remembered; info then prints the
settings --auto would use.

Common options:
  --old-adapter      enable old NES adapter support
  --device DIR       use DIR as the device&apos;s root instead of searching
  --help             show this help and exit
  --version          show the version and exit

The log goes to standard output, progress to standard error when it is a
terminal. Exit status: 0 success, 1 operation failure or refusal, 2 usage
error, 3 (with --strict) a dump written but not verified, 129, 130 and 143
a job stopped by SIGHUP, Ctrl-C (SIGINT) and SIGTERM. Ctrl-C stops a dump
or save-RAM read and writes no file. write-ram first backs the cartridge&apos;s
save up into the data folder&apos;s backups/, never deleted by the program.
</translation>
    </message>
    <message>
        <source>--strict goes with dump and flash only</source>
        <translation>--strict goes with dump and flash only</translation>
    </message>
    <message>
        <source>Press Ctrl-C again to stop at once: the cartridge is then left half written.</source>
        <translation>Press Ctrl-C again to stop at once: the cartridge is then left half written.</translation>
    </message>
    <message>
        <source>Interrupted again: stopping the write. The cartridge may be left half written: flash it again.</source>
        <translation>Interrupted again: stopping the write. The cartridge may be left half written: flash it again.</translation>
    </message>
    <message>
        <source>Interrupted again: stopping the write. The save RAM may be left half written: write the save again.</source>
        <translation>Interrupted again: stopping the write. The save RAM may be left half written: write the save again.</translation>
    </message>
    <message>
        <source>--guess goes with dump only</source>
        <translation>--guess goes with dump only</translation>
    </message>
    <message>
        <source>Usage: norvo-cli COMMAND [FILE] [OPTIONS]

Runs the jobs of the Norvo Driver window on a DE Zuvuzu cartridge
reader/writer.

Commands:
  info               identify the inserted cartridge
  dump FILE.nes      dump the cartridge into an iNES image
  dump DIR/ --auto   the same into DIR, the file named after the catalogue
  read-ram FILE.sav  read the battery save RAM into a file
  write-ram FILE.sav write a save file into the save RAM
  flash FILE.nes     write an image onto a rewritable cartridge
  check-script FILE.nut  compile a mapper script, list its entry points
  keys import FILE.nes|DIR...  learn the last-bank keys of your own dumps
  keys list          show the remembered last-bank keys
  keys forget KEY|--all  drop one remembered key, or all of them

Settings (defaults in brackets):
  --mapper N         iNES mapper number, 0 to %1 [0]
  --prg KIB          PRG size: %2 [16]
  --chr KIB          CHR size: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          save RAM size: %5 [0]
  --auto             identify the cartridge first and use its settings
  --guess            dump: as --auto, and for a cartridge in no catalogue
                     take the board guess that info prints
  --verify           dump: read every window twice, and again until two
                     reads agree (at most 8); no file where one never does
  --strict           dump: exit status 3 when the file is written but not
                     verified (not in the catalogue, a mismatch, all bytes
                     equal); flash: when nothing read the flash back
  --header FORMAT    dump: ines or nes2 (NES 2.0) [ines]
  --manifest FILE    dump, read-ram, flash: append a row for the job to the
                     CSV collection manifest FILE
A dump into a folder never replaces a file: one that holds the same bytes is
kept and nothing is written, else the name gets &quot; (2)&quot;, &quot; (3)&quot; and so on.
dump takes every setting; read-ram and write-ram take --mapper, --ram and
--auto; flash takes --mirroring and --ram (the image header gives the rest).
check-script takes --board NAME: dump the virtual device&apos;s board NAME through
the script in this process (no reader needed), its cartridge sized by --prg
and --chr or else the largest the board takes.

info and --auto search the catalogue by reading the cartridge when its
last-bank key is neither built in nor remembered; info then prints the
settings --auto would use.

Common options:
  --old-adapter      enable old NES adapter support
  --device DIR       use DIR as the device&apos;s root instead of searching
  --help             show this help and exit
  --version          show the version and exit

The log goes to standard output, progress to standard error when it is a
terminal. Exit status: 0 success, 1 operation failure or refusal, 2 usage
error, 3 (with --strict) a dump written but not verified, 129, 130 and 143
a job stopped by SIGHUP, Ctrl-C (SIGINT) and SIGTERM. Ctrl-C stops a dump
or save-RAM read and writes no file. While the cartridge is written, the
first Ctrl-C lets the job finish writing and checking it; the second stops
it, the cartridge half written. write-ram first backs the cartridge&apos;s
save up into the data folder&apos;s backups/, never deleted by the program.
</source>
        <translation>Usage: norvo-cli COMMAND [FILE] [OPTIONS]

Runs the jobs of the Norvo Driver window on a DE Zuvuzu cartridge
reader/writer.

Commands:
  info               identify the inserted cartridge
  dump FILE.nes      dump the cartridge into an iNES image
  dump DIR/ --auto   the same into DIR, the file named after the catalogue
  read-ram FILE.sav  read the battery save RAM into a file
  write-ram FILE.sav write a save file into the save RAM
  flash FILE.nes     write an image onto a rewritable cartridge
  check-script FILE.nut  compile a mapper script, list its entry points
  keys import FILE.nes|DIR...  learn the last-bank keys of your own dumps
  keys list          show the remembered last-bank keys
  keys forget KEY|--all  drop one remembered key, or all of them

Settings (defaults in brackets):
  --mapper N         iNES mapper number, 0 to %1 [0]
  --prg KIB          PRG size: %2 [16]
  --chr KIB          CHR size: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          save RAM size: %5 [0]
  --auto             identify the cartridge first and use its settings
  --guess            dump: as --auto, and for a cartridge in no catalogue
                     take the board guess that info prints
  --verify           dump: read every window twice, and again until two
                     reads agree (at most 8); no file where one never does
  --strict           dump: exit status 3 when the file is written but not
                     verified (not in the catalogue, a mismatch, all bytes
                     equal); flash: when nothing read the flash back
  --header FORMAT    dump: ines or nes2 (NES 2.0) [ines]
  --manifest FILE    dump, read-ram, flash: append a row for the job to the
                     CSV collection manifest FILE
A dump into a folder never replaces a file: one that holds the same bytes is
kept and nothing is written, else the name gets &quot; (2)&quot;, &quot; (3)&quot; and so on.
dump takes every setting; read-ram and write-ram take --mapper, --ram and
--auto; flash takes --mirroring and --ram (the image header gives the rest).
check-script takes --board NAME: dump the virtual device&apos;s board NAME through
the script in this process (no reader needed), its cartridge sized by --prg
and --chr or else the largest the board takes.

info and --auto search the catalogue by reading the cartridge when its
last-bank key is neither built in nor remembered; info then prints the
settings --auto would use.

Common options:
  --old-adapter      enable old NES adapter support
  --device DIR       use DIR as the device&apos;s root instead of searching
  --help             show this help and exit
  --version          show the version and exit

The log goes to standard output, progress to standard error when it is a
terminal. Exit status: 0 success, 1 operation failure or refusal, 2 usage
error, 3 (with --strict) a dump written but not verified, 129, 130 and 143
a job stopped by SIGHUP, Ctrl-C (SIGINT) and SIGTERM. Ctrl-C stops a dump
or save-RAM read and writes no file. While the cartridge is written, the
first Ctrl-C lets the job finish writing and checking it; the second stops
it, the cartridge half written. write-ram first backs the cartridge&apos;s
save up into the data folder&apos;s backups/, never deleted by the program.
</translation>
    </message>
    <message>
        <source>--auto takes only what the catalogue knows. The board guess is --mapper %1 --prg %2 --chr %3: dump with --guess instead of --auto to take it.</source>
        <translation>--auto takes only what the catalogue knows. The board guess is --mapper %1 --prg %2 --chr %3: dump with --guess instead of --auto to take it.</translation>
    </message>
    <message>
        <source>%1 takes only --mapper, --ram and --auto</source>
        <translation>%1 takes only --mapper, --ram and --auto</translation>
    </message>
    <message>
        <source>%1 takes the mapper and sizes from the image header</source>
        <translation>%1 takes the mapper and sizes from the image header</translation>
    </message>
</context>
<context>
    <name>DumpReportButton</name>
    <message>
        <source>Dump report...</source>
        <translation>Dump report...</translation>
    </message>
    <message>
        <source>Show the last dump&apos;s bank map, diagnosis and CHR tiles</source>
        <translation>Show the last dump&apos;s bank map, diagnosis and CHR tiles</translation>
    </message>
</context>
<context>
    <name>DumpReportDialog</name>
    <message>
        <source>verified against the catalogue</source>
        <translation>verified against the catalogue</translation>
    </message>
    <message>
        <source>read, not verified</source>
        <translation>read, not verified</translation>
    </message>
    <message>
        <source>settled after re-reads</source>
        <translation>settled after re-reads</translation>
    </message>
    <message>
        <source>unstable: never read the same twice</source>
        <translation>unstable: never read the same twice</translation>
    </message>
    <message>
        <source>repeats another bank</source>
        <translation>repeats another bank</translation>
    </message>
    <message>
        <source>Banks of 8 KiB</source>
        <translation>Banks of 8 KiB</translation>
    </message>
    <message>
        <source>Dump report</source>
        <translation>Dump report</translation>
    </message>
    <message>
        <source>No diagnosis: nothing in the reads points to a damaged line or chip.</source>
        <translation>No diagnosis: nothing in the reads points to a damaged line or chip.</translation>
    </message>
    <message>
        <source>The board has no CHR ROM: no tiles to show.</source>
        <translation>The board has no CHR ROM: no tiles to show.</translation>
    </message>
    <message>
        <source>CHR tiles</source>
        <translation>CHR tiles</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Alloc memory failed.</source>
        <translation>Alloc memory failed.</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>Load file failed.</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM file length error.</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>Unknow operate.</translation>
    </message>
    <message>
        <source>Transfer incomplete: %1 of %2 bytes of %3 moved.</source>
        <translation>Transfer incomplete: %1 of %2 bytes of %3 moved.</translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG CRC: 0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR CRC: 0x</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>Save file error.</translation>
    </message>
    <message>
        <source>This dump is not in the built-in catalogue.</source>
        <translation>This dump is not in the built-in catalogue.</translation>
    </message>
    <message>
        <source>Verified: PRG and CHR match the catalogue entry &quot;%1&quot;.</source>
        <translation>Verified: PRG and CHR match the catalogue entry &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Warning: only the PRG matches the catalogue entry &quot;%1&quot;; the CHR differs. Check the CHR size and the cartridge contacts, then dump again.</source>
        <translation>Warning: only the PRG matches the catalogue entry &quot;%1&quot;; the CHR differs. Check the CHR size and the cartridge contacts, then dump again.</translation>
    </message>
    <message>
        <source>Warning: only the CHR matches the catalogue entry &quot;%1&quot;; the PRG differs. Check the PRG size and the cartridge contacts, then dump again.</source>
        <translation>Warning: only the CHR matches the catalogue entry &quot;%1&quot;; the PRG differs. Check the PRG size and the cartridge contacts, then dump again.</translation>
    </message>
    <message>
        <source>Read session key failed.</source>
        <translation>Read session key failed.</translation>
    </message>
    <message>
        <source>Without header (PRG+CHR): CRC-32 %1, SHA-1 %2</source>
        <translation>Without header (PRG+CHR): CRC-32 %1, SHA-1 %2</translation>
    </message>
    <message>
        <source>%1 already holds these bytes: nothing was written.</source>
        <translation>%1 already holds these bytes: nothing was written.</translation>
    </message>
    <message>
        <source>%1 holds other bytes: written to %2 instead.</source>
        <translation>%1 holds other bytes: written to %2 instead.</translation>
    </message>
    <message>
        <source>The mapper script does not state its board&apos;s chip sizes (flash_limits): the image&apos;s size is not checked against the board.</source>
        <translation>The mapper script does not state its board&apos;s chip sizes (flash_limits): the image&apos;s size is not checked against the board.</translation>
    </message>
    <message>
        <source>The image (%1 KiB PRG, %2 KiB CHR) is larger than the board&apos;s flash chips (%3 KiB PRG, %4 KiB CHR): nothing was erased.</source>
        <translation>The image (%1 KiB PRG, %2 KiB CHR) is larger than the board&apos;s flash chips (%3 KiB PRG, %4 KiB CHR): nothing was erased.</translation>
    </message>
    <message>
        <source>The board may not show its power-on banks: re-plug the cartridge before the next job.</source>
        <translation>The board may not show its power-on banks: re-plug the cartridge before the next job.</translation>
    </message>
    <message>
        <source>Device lost.</source>
        <translation>Device lost.</translation>
    </message>
    <message>
        <source>The image&apos;s PRG (%1 KiB) or CHR (%2 KiB) does not repeat evenly across what the board reaches of its flash (%3 KiB, %4 KiB), so the board could not show it at every address. Nothing was erased.</source>
        <translation>The image&apos;s PRG (%1 KiB) or CHR (%2 KiB) does not repeat evenly across what the board reaches of its flash (%3 KiB, %4 KiB), so the board could not show it at every address. Nothing was erased.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save RAM was backed up to %1</source>
        <translation>The cartridge&apos;s save RAM was backed up to %1</translation>
    </message>
    <message>
        <source>Verify failed: %1 does not read back as written. Erase and flash again; if it fails at the same bank, the chip is worn.</source>
        <translation>Verify failed: %1 does not read back as written. Erase and flash again; if it fails at the same bank, the chip is worn.</translation>
    </message>
    <message>
        <source>Verify failed: the save RAM differs from the file from offset 0x%1 on (wrong mapper, RAM left disabled or a bad contact). The old save is in %2</source>
        <translation>Verify failed: the save RAM differs from the file from offset 0x%1 on (wrong mapper, RAM left disabled or a bad contact). The old save is in %2</translation>
    </message>
    <message>
        <source>The two reads differ at %1: clean the cartridge&apos;s contacts and read again. No file was written.</source>
        <translation>The two reads differ at %1: clean the cartridge&apos;s contacts and read again. No file was written.</translation>
    </message>
    <message>
        <source>Warning: every byte of the dump is 0x%1: the slot looks empty or the contacts dirty. Re-seat the cartridge and dump again.</source>
        <translation>Warning: every byte of the dump is 0x%1: the slot looks empty or the contacts dirty. Re-seat the cartridge and dump again.</translation>
    </message>
    <message>
        <source>%1 bank %2 (offset 0x%3)</source>
        <translation>%1 bank %2 (offset 0x%3)</translation>
    </message>
    <message>
        <source>Warning: this dump does not match &quot;%1&quot;, the cartridge Info identified (PRG CRC 0x%2 expected): clean the contacts, check the settings and dump again.</source>
        <translation>Warning: this dump does not match &quot;%1&quot;, the cartridge Info identified (PRG CRC 0x%2 expected): clean the contacts, check the settings and dump again.</translation>
    </message>
    <message>
        <source>Cannot make the backup folder %1: free it or make it writable, then write the save again. Nothing was written to the cartridge.</source>
        <translation>Cannot make the backup folder %1: free it or make it writable, then write the save again. Nothing was written to the cartridge.</translation>
    </message>
    <message>
        <source>Cannot write the save backup %1: free space in the folder, then write the save again. Nothing was written to the cartridge.</source>
        <translation>Cannot write the save backup %1: free space in the folder, then write the save again. Nothing was written to the cartridge.</translation>
    </message>
    <message>
        <source>Diagnosis: %1 banks %2 never read the same twice in a row in %3 reads</source>
        <translation>Diagnosis: %1 banks %2 never read the same twice in a row in %3 reads</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 unstable: %3 of %4 bytes changed between reads</source>
        <translation>Diagnosis: %1 D%2 unstable: %3 of %4 bytes changed between reads</translation>
    </message>
    <message>
        <source>Diagnosis: %1 does not answer: every byte reads 0xFF (open bus)</source>
        <translation>Diagnosis: %1 does not answer: every byte reads 0xFF (open bus)</translation>
    </message>
    <message>
        <source>Diagnosis: %1 does not answer: every byte reads 0x%2</source>
        <translation>Diagnosis: %1 does not answer: every byte reads 0x%2</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 stuck at %3 in every byte of the chip</source>
        <translation>Diagnosis: %1 D%2 stuck at %3 in every byte of the chip</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 stuck at %3 from bank %4 on</source>
        <translation>Diagnosis: %1 D%2 stuck at %3 from bank %4 on</translation>
    </message>
    <message>
        <source>Diagnosis: %1 A%2 never changes what is read: every two addresses that differ only in it read alike</source>
        <translation>Diagnosis: %1 A%2 never changes what is read: every two addresses that differ only in it read alike</translation>
    </message>
    <message>
        <source>Diagnosis: %1 is %2 KiB, smaller than the setting: it is &quot;%3&quot;; set mapper %4, PRG %5 KiB, CHR %6 KiB</source>
        <translation>Diagnosis: %1 is %2 KiB, smaller than the setting: it is &quot;%3&quot;; set mapper %4, PRG %5 KiB, CHR %6 KiB</translation>
    </message>
    <message>
        <source>Diagnosis: PRG matches &quot;%1&quot;, CHR does not</source>
        <translation>Diagnosis: PRG matches &quot;%1&quot;, CHR does not</translation>
    </message>
    <message>
        <source>Diagnosis: CHR matches &quot;%1&quot;, PRG does not</source>
        <translation>Diagnosis: CHR matches &quot;%1&quot;, PRG does not</translation>
    </message>
    <message>
        <source>What to do: clean the cartridge&apos;s edge connector with isopropyl alcohol, re-seat it and dump again with &quot;Read twice&quot;.</source>
        <translation>What to do: clean the cartridge&apos;s edge connector with isopropyl alcohol, re-seat it and dump again with &quot;Read twice&quot;.</translation>
    </message>
    <message>
        <source>What to do: clean the contacts and re-seat the cartridge; if the same line shows again, check that chip&apos;s pin and trace for a lifted leg or a break.</source>
        <translation>What to do: clean the contacts and re-seat the cartridge; if the same line shows again, check that chip&apos;s pin and trace for a lifted leg or a break.</translation>
    </message>
    <message>
        <source>What to do: re-seat the cartridge and dump again; a chip that stays silent is damaged or not enabled by the board (check the mapper setting).</source>
        <translation>What to do: re-seat the cartridge and dump again; a chip that stays silent is damaged or not enabled by the board (check the mapper setting).</translation>
    </message>
    <message>
        <source>What to do: dump again with the settings named above.</source>
        <translation>What to do: dump again with the settings named above.</translation>
    </message>
    <message>
        <source>What to do: clean the contacts and dump again; if the other chip reads the same, the cartridge is a revision or a modification the catalogue does not have.</source>
        <translation>What to do: clean the contacts and dump again; if the other chip reads the same, the cartridge is a revision or a modification the catalogue does not have.</translation>
    </message>
    <message>
        <source>The reads never settled at %1 (8 KiB banks): clean the cartridge&apos;s contacts and dump again. No file was written.</source>
        <translation>The reads never settled at %1 (8 KiB banks): clean the cartridge&apos;s contacts and dump again. No file was written.</translation>
    </message>
    <message numerus="yes">
        <source>Read twice: %n window(s) of %1 needed more reads to settle.</source>
        <translation>
            <numerusform>Read twice: %n window of %1 needed more reads to settle.</numerusform>
            <numerusform>Read twice: %n windows of %1 needed more reads to settle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Info named &quot;%1&quot; from the last-bank key, which another cartridge shares; the dump&apos;s own PRG and CHR name it.</source>
        <translation>Info named &quot;%1&quot; from the last-bank key, which another cartridge shares; the dump&apos;s own PRG and CHR name it.</translation>
    </message>
    <message>
        <source>Cancel noted: the job first finishes writing and checking the cartridge.</source>
        <translation>Cancel noted: the job first finishes writing and checking the cartridge.</translation>
    </message>
    <message>
        <source>The flash was not read back: the mapper script has no cpu_dump or ppu_dump function, so nothing checked what the chips hold.</source>
        <translation>The flash was not read back: the mapper script has no cpu_dump or ppu_dump function, so nothing checked what the chips hold.</translation>
    </message>
    <message>
        <source>%1, given by %2, does not exist: check the path.</source>
        <translation>%1, given by %2, does not exist: check the path.</translation>
    </message>
    <message>
        <source>%1, given by %2, is a file, not a folder: give the folder where the reader&apos;s drive is mounted.</source>
        <translation>%1, given by %2, is a file, not a folder: give the folder where the reader&apos;s drive is mounted.</translation>
    </message>
    <message>
        <source>%1, given by %2, holds no N-DRIVER.DMP: that folder is not a reader&apos;s drive; give the folder where the DE Zuvuzu is mounted.</source>
        <translation>%1, given by %2, holds no N-DRIVER.DMP: that folder is not a reader&apos;s drive; give the folder where the DE Zuvuzu is mounted.</translation>
    </message>
    <message>
        <source>No removable drive is a DE Zuvuzu: plug in the reader, wait until its drive appears, then try again.</source>
        <translation>No removable drive is a DE Zuvuzu: plug in the reader, wait until its drive appears, then try again.</translation>
    </message>
    <message>
        <source>Can not open DE Zuvuzu.</source>
        <translation>Can not open DE Zuvuzu.</translation>
    </message>
    <message>
        <source>The reader is busy: another program is using it. Try again when it has finished.</source>
        <translation>The reader is busy: another program is using it. Try again when it has finished.</translation>
    </message>
    <message>
        <source>The reader is busy: %1 is using it. Try again when it has finished.</source>
        <translation>The reader is busy: %1 is using it. Try again when it has finished.</translation>
    </message>
    <message>
        <source>Can not lock the reader for this program: the user&apos;s runtime folder (XDG_RUNTIME_DIR, else /tmp) must be writable.</source>
        <translation>Can not lock the reader for this program: the user&apos;s runtime folder (XDG_RUNTIME_DIR, else /tmp) must be writable.</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</source>
        <translation type="vanished">Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>Initialize device error.</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>ROM File format not suppor.</translation>
    </message>
    <message>
        <source>The file is shorter than an iNES header (16 bytes): choose a .nes image.</source>
        <translation>The file is shorter than an iNES header (16 bytes): choose a .nes image.</translation>
    </message>
    <message>
        <source>The file is not an iNES image (it does not begin with &quot;NES&quot; and 1A): choose a .nes image.</source>
        <translation>The file is not an iNES image (it does not begin with &quot;NES&quot; and 1A): choose a .nes image.</translation>
    </message>
    <message>
        <source>The image&apos;s header gives no PRG: there is nothing to flash.</source>
        <translation>The image&apos;s header gives no PRG: there is nothing to flash.</translation>
    </message>
    <message>
        <source>The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 bytes after the header, and bit 2 of byte 6) and flash again.</source>
        <translation>The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 bytes after the header, and bit 2 of byte 6) and flash again.</translation>
    </message>
    <message>
        <source>The image&apos;s PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here holds it.</source>
        <translation>The image&apos;s PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here holds it.</translation>
    </message>
    <message>
        <source>The image names mapper %1 (NES 2.0): only mappers 0 to 255 can be flashed.</source>
        <translation>The image names mapper %1 (NES 2.0): only mappers 0 to 255 can be flashed.</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, its header announces %2: the image is cut short.</source>
        <translation>The file holds %1 bytes, its header announces %2: the image is cut short.</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to find it again.</source>
        <translation>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to find it again.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>Update Firmware</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>Press &quot;Update Firmware&quot; to update firmware.</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>Starting update firmware , pelase wait...</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;Operation failure.</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Success!</translation>
    </message>
</context>
<context>
    <name>KeyStore</name>
    <message>
        <source>Warning: skipped damaged line %1 of %2; the other keys are used.</source>
        <translation>Warning: skipped damaged line %1 of %2; the other keys are used.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: check its permissions.</source>
        <translation>Cannot create the folder %1: check its permissions.</translation>
    </message>
    <message>
        <source>Another program holds %1: try again when it has finished.</source>
        <translation type="vanished">Another program holds %1: try again when it has finished.</translation>
    </message>
    <message>
        <source>Cannot write %1: check its permissions.</source>
        <translation>Cannot write %1: check its permissions.</translation>
    </message>
    <message>
        <source>Cannot write %1: check the free space and its permissions.</source>
        <translation>Cannot write %1: check the free space and its permissions.</translation>
    </message>
    <message>
        <source>%1 is not a regular file: move it away, then run the job again.</source>
        <translation>%1 is not a regular file: move it away, then run the job again.</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): check its permissions.</source>
        <translation>Cannot read %1 (%2): check its permissions.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, too large for a key file: move it away.</source>
        <translation>%1 is larger than %2 MiB, too large for a key file: move it away.</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): check the disk.</source>
        <translation>Cannot read %1 (%2): check the disk.</translation>
    </message>
    <message>
        <source>Stopped while another program held %1: the key file was not changed.</source>
        <translation>Stopped while another program held %1: the key file was not changed.</translation>
    </message>
    <message>
        <source>Another program has held %1 for %2 seconds without changing the key file, which was not changed: close that program and try again.</source>
        <translation>Another program has held %1 for %2 seconds without changing the key file, which was not changed: close that program and try again.</translation>
    </message>
    <message>
        <source>Cannot lock %1 (%2): the key file was not changed.</source>
        <translation>Cannot lock %1 (%2): the key file was not changed.</translation>
    </message>
    <message>
        <source>Waiting for %1: another program holds it (at most %2 seconds while the key file does not change).</source>
        <translation>Waiting for %1: another program holds it (at most %2 seconds while the key file does not change).</translation>
    </message>
    <message>
        <source>Permission denied: %1 may not be written by this user, so the key file was not changed. Check the permissions of its folder.</source>
        <translation>Permission denied: %1 may not be written by this user, so the key file was not changed. Check the permissions of its folder.</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancel</translation>
    </message>
    <message>
        <source>Erasing the flash chip: %v of at most %m s</source>
        <extracomment>%v and %m are the progress bar&apos;s own fields: the seconds waited and the most the job waits. Keep both.</extracomment>
        <translation>Erasing the flash chip: %v of at most %m s</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="vanished">Info</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation type="vanished">Dump</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation type="vanished">Read RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation type="vanished">FLASH</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation type="vanished">Write RAM</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>Show cartridge information!</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>Dump ROM from cartridge!</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>Read SRAM from cartridge!</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>Flash ROM to a writeable cartridge!</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>Write SRAM to cartridge!</translation>
    </message>
    <message>
        <source>Norvo Driver Series for FC/NES 3.0 started.</source>
        <translation>Norvo Driver Series for FC/NES 3.0 started.</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>Read ROM to...</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES Rom (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>Reading data from ROM to file:</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>Read SRAM to...</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES Save (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>Reading save to file:</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>Get ROM File.</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM Files (*.nes)</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>Writing rom to cartridge from file:</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>Get Save File.</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES Save Files (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>Writing save to cartridge from file:</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;Operation failure.</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;Success!</translation>
    </message>
    <message>
        <source>/mapper/</source>
        <translation>/mapper/</translation>
    </message>
    <message>
        <source>.nut</source>
        <translation>.nut</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>Please set ram size.</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM file length error.</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>ROM File format not suppor.</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>Not exists script file :</translation>
    </message>
    <message>
        <source>Can not open DE Zuvuzu.</source>
        <translation>Can not open DE Zuvuzu.</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>Initialize device error.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--Cartridge information--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>Publisher: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>Year: </translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG Size: </translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR Size: </translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>Read cartridge error.</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>The cassette is unstable, try to re-plug.</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>Find black Cartridge.</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>Also maybe it&apos;s broken or not insert a cartrigde.</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>Cartridge information is not in built-in database.</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>Try manual-setting and dump.</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>Debug information: </translation>
    </message>
    <message>
        <source>%1, given by %2, does not exist: check the path.</source>
        <translation>%1, given by %2, does not exist: check the path.</translation>
    </message>
    <message>
        <source>%1, given by %2, is a file, not a folder: give the folder where the reader&apos;s drive is mounted.</source>
        <translation>%1, given by %2, is a file, not a folder: give the folder where the reader&apos;s drive is mounted.</translation>
    </message>
    <message>
        <source>%1, given by %2, holds no N-DRIVER.DMP: that folder is not a reader&apos;s drive; give the folder where the DE Zuvuzu is mounted.</source>
        <translation>%1, given by %2, holds no N-DRIVER.DMP: that folder is not a reader&apos;s drive; give the folder where the DE Zuvuzu is mounted.</translation>
    </message>
    <message>
        <source>No removable drive is a DE Zuvuzu: plug in the reader, wait until its drive appears, then try again.</source>
        <translation>No removable drive is a DE Zuvuzu: plug in the reader, wait until its drive appears, then try again.</translation>
    </message>
    <message>
        <source>Settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5</source>
        <translation>Settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5</translation>
    </message>
    <message>
        <source>Settings: mapper %1, PRG %2, CHR %3 (from the image)</source>
        <translation>Settings: mapper %1, PRG %2, CHR %3 (from the image)</translation>
    </message>
    <message>
        <source>Settings: mapper %1, RAM %2</source>
        <translation>Settings: mapper %1, RAM %2</translation>
    </message>
    <message>
        <source>, old adapter</source>
        <translation>, old adapter</translation>
    </message>
    <message>
        <source>The reader is busy: another program is using it. Try again when it has finished.</source>
        <translation>The reader is busy: another program is using it. Try again when it has finished.</translation>
    </message>
    <message>
        <source>The reader is busy: %1 is using it. Try again when it has finished.</source>
        <translation>The reader is busy: %1 is using it. Try again when it has finished.</translation>
    </message>
    <message>
        <source>Can not lock the reader for this program: the user&apos;s runtime folder (XDG_RUNTIME_DIR, else /tmp) must be writable.</source>
        <translation>Can not lock the reader for this program: the user&apos;s runtime folder (XDG_RUNTIME_DIR, else /tmp) must be writable.</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</source>
        <translation type="vanished">Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</translation>
    </message>
    <message>
        <source>Searching the catalogue by reading the cartridge...</source>
        <translation>Searching the catalogue by reading the cartridge...</translation>
    </message>
    <message>
        <source>Found by reading the cartridge: PRG CRC-32 %1 and CHR CRC-32 %2 match the catalogue.</source>
        <translation>Found by reading the cartridge: PRG CRC-32 %1 and CHR CRC-32 %2 match the catalogue.</translation>
    </message>
    <message>
        <source>Search cancelled: the cartridge is not identified. Run Info again, or set the mapper and sizes by hand.</source>
        <translation>Search cancelled: the cartridge is not identified. Run Info again, or set the mapper and sizes by hand.</translation>
    </message>
    <message>
        <source>The file is shorter than an iNES header (16 bytes): choose a .nes image.</source>
        <translation>The file is shorter than an iNES header (16 bytes): choose a .nes image.</translation>
    </message>
    <message>
        <source>The file is not an iNES image (it does not begin with &quot;NES&quot; and 1A): choose a .nes image.</source>
        <translation>The file is not an iNES image (it does not begin with &quot;NES&quot; and 1A): choose a .nes image.</translation>
    </message>
    <message>
        <source>The image&apos;s header gives no PRG: there is nothing to flash.</source>
        <translation>The image&apos;s header gives no PRG: there is nothing to flash.</translation>
    </message>
    <message>
        <source>The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 bytes after the header, and bit 2 of byte 6) and flash again.</source>
        <translation>The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 bytes after the header, and bit 2 of byte 6) and flash again.</translation>
    </message>
    <message>
        <source>The image&apos;s PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here holds it.</source>
        <translation>The image&apos;s PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here holds it.</translation>
    </message>
    <message>
        <source>The image names mapper %1 (NES 2.0): only mappers 0 to 255 can be flashed.</source>
        <translation>The image names mapper %1 (NES 2.0): only mappers 0 to 255 can be flashed.</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, its header announces %2: the image is cut short.</source>
        <translation>The file holds %1 bytes, its header announces %2: the image is cut short.</translation>
    </message>
    <message>
        <source>%1: the symbolic links lead nowhere; choose another file.</source>
        <translation>%1: the symbolic links lead nowhere; choose another file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a folder, a device or a FIFO): choose another file.</source>
        <translation>%1 is not a regular file (a folder, a device or a FIFO): choose another file.</translation>
    </message>
    <message>
        <source>%1 may not be written by this user: choose another file, or allow writing it.</source>
        <translation>%1 may not be written by this user: choose another file, or allow writing it.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist: create it, or choose another folder.</source>
        <translation>The folder %1 does not exist: create it, or choose another folder.</translation>
    </message>
    <message>
        <source>The folder %1 may not be written by this user: choose another folder.</source>
        <translation>The folder %1 may not be written by this user: choose another folder.</translation>
    </message>
    <message>
        <source>%1 cannot be read: it does not exist, or is no file you may read. Choose the .nes image to flash.</source>
        <translation>%1 cannot be read: it does not exist, or is no file you may read. Choose the .nes image to flash.</translation>
    </message>
    <message>
        <source>The cartridge did not return to its power-on view after the search: unplug it and plug it in again before the next job.</source>
        <translation>The cartridge did not return to its power-on view after the search: unplug it and plug it in again before the next job.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder: choose a folder, or give the file&apos;s name without the final separator.</source>
        <translation>%1 is a file, not a folder: choose a folder, or give the file&apos;s name without the final separator.</translation>
    </message>
    <message>
        <source>%1 cannot be read: it does not exist, or is no regular file you may read. Choose the .sav file to write.</source>
        <translation>%1 cannot be read: it does not exist, or is no regular file you may read. Choose the .sav file to write.</translation>
    </message>
    <message>
        <source>The reader was lost during the search: the cartridge is not identified. Plug the reader in again, then run Info.</source>
        <translation>The reader was lost during the search: the cartridge is not identified. Plug the reader in again, then run Info.</translation>
    </message>
    <message>
        <source>The cartridge has changed since Info: it is treated as not identified. Press Info to identify it.</source>
        <translation>The cartridge has changed since Info: it is treated as not identified. Press Info to identify it.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The letter after &amp; is the button&apos;s Alt key; keep the six of this tab different from each other in every language.</extracomment>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Dump</source>
        <translation>&amp;Dump</translation>
    </message>
    <message>
        <source>&amp;Read RAM</source>
        <translation>&amp;Read RAM</translation>
    </message>
    <message>
        <source>&amp;FLASH</source>
        <translation>&amp;FLASH</translation>
    </message>
    <message>
        <source>&amp;Write RAM</source>
        <translation>&amp;Write RAM</translation>
    </message>
    <message>
        <source>%p% - %1 left</source>
        <extracomment>%p% is the progress bar&apos;s percentage; %1 the time left, as 1:05.</extracomment>
        <translation>%p% - %1 left</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Stopped at %p%</source>
        <extracomment>%p% is the progress bar&apos;s percentage where the job ended.</extracomment>
        <translation>Stopped at %p%</translation>
    </message>
    <message>
        <source>Failed at %p%</source>
        <translation>Failed at %p%</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>timing NTSC</source>
        <translation>timing NTSC</translation>
    </message>
    <message>
        <source>timing PAL</source>
        <translation>timing PAL</translation>
    </message>
    <message>
        <source>timing multiple-region</source>
        <translation>timing multiple-region</translation>
    </message>
    <message>
        <source>timing Dendy</source>
        <translation>timing Dendy</translation>
    </message>
    <message>
        <source>submapper %1</source>
        <translation>submapper %1</translation>
    </message>
    <message>
        <source>PRG-RAM %1</source>
        <translation>PRG-RAM %1</translation>
    </message>
    <message>
        <source>PRG-NVRAM %1</source>
        <translation>PRG-NVRAM %1</translation>
    </message>
    <message>
        <source>CHR-RAM %1</source>
        <translation>CHR-RAM %1</translation>
    </message>
    <message>
        <source>NES 2.0 header fields from the catalogue: %1.</source>
        <translation>NES 2.0 header fields from the catalogue: %1.</translation>
    </message>
    <message>
        <source>CHR RAM</source>
        <translation>CHR RAM</translation>
    </message>
    <message>
        <source>CHR %1 KiB</source>
        <translation>CHR %1 KiB</translation>
    </message>
    <message>
        <source>Board guess: mapper %1, PRG %2 KiB, %3.</source>
        <translation>Board guess: mapper %1, PRG %2 KiB, %3.</translation>
    </message>
    <message>
        <source>It is a guess, not a catalogue entry: the mapper %1 script read %2 KiB of PRG with no bank twice, ending in the bank the cartridge shows at $E000 at power-on, the same when read again (%3 trial reads showed it); the CHR size is where its banks start to repeat. The settings are set to it.</source>
        <translation>It is a guess, not a catalogue entry: the mapper %1 script read %2 KiB of PRG with no bank twice, ending in the bank the cartridge shows at $E000 at power-on, the same when read again (%3 trial reads showed it); the CHR size is where its banks start to repeat. The settings are set to it.</translation>
    </message>
    <message>
        <source>The boards with registers at $6000-$7FFF were not tried: the save could not be backed up first.</source>
        <translation>The boards with registers at $6000-$7FFF were not tried: the save could not be backed up first.</translation>
    </message>
    <message>
        <source>Before the boards with registers at $6000-$7FFF are tried, the save area was backed up to %1</source>
        <translation>Before the boards with registers at $6000-$7FFF are tried, the save area was backed up to %1</translation>
    </message>
    <message>
        <source>Warning: a byte of the save area at $6000-$7FFF did not read back after the search, and the power-on view showed no save to back up: check the save in the game.</source>
        <translation>Warning: a byte of the save area at $6000-$7FFF did not read back after the search, and the power-on view showed no save to back up: check the save in the game.</translation>
    </message>
    <message>
        <source>Warning: the save area at $6000-$7FFF differs from before the search. Restore it with Write RAM from %1, with the cartridge&apos;s mapper and save-RAM size set.</source>
        <translation>Warning: the save area at $6000-$7FFF differs from before the search. Restore it with Write RAM from %1, with the cartridge&apos;s mapper and save-RAM size set.</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF was open bus in the power-on view; every byte the search wrote there read back as it was.</source>
        <translation>The save area at $6000-$7FFF was open bus in the power-on view; every byte the search wrote there read back as it was.</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF reads as before the search (backup %1).</source>
        <translation>The save area at $6000-$7FFF reads as before the search (backup %1).</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF had changed during the search; the kept bytes were written back and read back the same (backup %1).</source>
        <translation>The save area at $6000-$7FFF had changed during the search; the kept bytes were written back and read back the same (backup %1).</translation>
    </message>
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>The manifest %1 could not be written (%2): the job&apos;s file is kept; add its row later by running the job again with --manifest.</source>
        <translation>The manifest %1 could not be written (%2): the job&apos;s file is kept; add its row later by running the job again with --manifest.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Waiting for the manifest %1: another program holds its lock (at most %2 seconds while it does not change it).</source>
        <translation>Waiting for the manifest %1: another program holds its lock (at most %2 seconds while it does not change it).</translation>
    </message>
    <message>
        <source>stopped while another program held its lock; the row was not added</source>
        <translation>stopped while another program held its lock; the row was not added</translation>
    </message>
    <message>
        <source>another program has held its lock for %1 seconds without writing to it</source>
        <translation>another program has held its lock for %1 seconds without writing to it</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start dump PRG...</source>
        <translation>Start dump PRG...</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>Dump PRG finish.</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>Start dump CHR...</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>Dump CHR finish.</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>Start erase PRG...</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>Erase PRG finish.</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>Start erase CHR...</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>Erase CHR finish.</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>Start flash PRG...</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>Flash PRG finish.</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>Start flash CHR...</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>Flash CHR finish.</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>Start read SRAM...</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM read finish.</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>Start write SRAM...</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM write finish.</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>dump core script error
</translation>
    </message>
    <message>
        <source>Device lost while erasing.</source>
        <translation>Device lost while erasing.</translation>
    </message>
    <message>
        <source>Unknow operate!</source>
        <translation>Unknow operate!</translation>
    </message>
    <message>
        <source>Erase command not received by the device.</source>
        <translation>Erase command not received by the device.</translation>
    </message>
    <message>
        <source>%1 was compiled for %2-bit integers; mapper scripts have 32-bit integers: compile it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source text.</source>
        <translation>%1 was compiled for %2-bit integers; mapper scripts have 32-bit integers: compile it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source text.</translation>
    </message>
    <message>
        <source>%1 was compiled by a Squirrel with %2-byte characters and %3-byte floats, this one has %4 and %5: compile it again with squirrel3 -c, or use its source text.</source>
        <translation>%1 was compiled by a Squirrel with %2-byte characters and %3-byte floats, this one has %4 and %5: compile it again with squirrel3 -c, or use its source text.</translation>
    </message>
    <message>
        <source>%1 has no %2 function: this mapper&apos;s script cannot do this job; nothing was transferred.</source>
        <translation>%1 has no %2 function: this mapper&apos;s script cannot do this job; nothing was transferred.</translation>
    </message>
    <message>
        <source>Check the mapper (MMC TYPE; --mapper for norvo-cli), or add %1 to the script.</source>
        <translation>Check the mapper (MMC TYPE; --mapper for norvo-cli), or add %1 to the script.</translation>
    </message>
    <message>
        <source>Stopped by the user.</source>
        <translation>Stopped by the user.</translation>
    </message>
    <message>
        <source>Start verify PRG...</source>
        <translation>Start verify PRG...</translation>
    </message>
    <message>
        <source>Verify PRG finish.</source>
        <translation>Verify PRG finish.</translation>
    </message>
    <message>
        <source>Start verify CHR...</source>
        <translation>Start verify CHR...</translation>
    </message>
    <message>
        <source>Verify CHR finish.</source>
        <translation>Verify CHR finish.</translation>
    </message>
    <message>
        <source>Start second read PRG...</source>
        <translation type="vanished">Start second read PRG...</translation>
    </message>
    <message>
        <source>Second read PRG finish.</source>
        <translation type="vanished">Second read PRG finish.</translation>
    </message>
    <message>
        <source>Start second read CHR...</source>
        <translation type="vanished">Start second read CHR...</translation>
    </message>
    <message>
        <source>Second read CHR finish.</source>
        <translation type="vanished">Second read CHR finish.</translation>
    </message>
    <message>
        <source>Start backup SRAM...</source>
        <translation>Start backup SRAM...</translation>
    </message>
    <message>
        <source>SRAM backup finish.</source>
        <translation>SRAM backup finish.</translation>
    </message>
    <message>
        <source>Start verify SRAM...</source>
        <translation>Start verify SRAM...</translation>
    </message>
    <message>
        <source>SRAM verify finish.</source>
        <translation>SRAM verify finish.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s %1 does not answer like a flash chip (it reads %2 %3): it is not rewritable, or it sits badly in the slot. Nothing was erased.</source>
        <translation>The cartridge&apos;s %1 does not answer like a flash chip (it reads %2 %3): it is not rewritable, or it sits badly in the slot. Nothing was erased.</translation>
    </message>
    <message>
        <source>The flash chip did not finish erasing in 120 seconds: re-seat the cartridge and flash again.</source>
        <translation type="vanished">The flash chip did not finish erasing in 120 seconds: re-seat the cartridge and flash again.</translation>
    </message>
    <message>
        <source>Script error: the mapper script needs more than 64 MiB of memory; it was stopped.</source>
        <translation>Script error: the mapper script needs more than 64 MiB of memory; it was stopped.</translation>
    </message>
    <message numerus="yes">
        <source>%n more line(s) of script output were not shown.</source>
        <translation>
            <numerusform>%n more line of script output was not shown.</numerusform>
            <numerusform>%n more lines of script output were not shown.</numerusform>
        </translation>
    </message>
    <message>
        <source>The script printed more than 8 MiB: its further output is counted, not shown.</source>
        <translation>The script printed more than 8 MiB: its further output is counted, not shown.</translation>
    </message>
    <message>
        <source>The script&apos;s flash_banks failed: the flash chips were not identified. Nothing was erased.</source>
        <translation>The script&apos;s flash_banks failed: the flash chips were not identified. Nothing was erased.</translation>
    </message>
    <message>
        <source>The cartridge&apos;s %1 chip answers the flash ID read with %2, an ID the flash chip table does not know. Nothing was erased. A mask ROM answers with its data: check that the cartridge is rewritable and sits well in the slot. A flash chip the table lacks needs its row (IDs, size, sectors, command decode, erase time from its data sheet) before it can be flashed.</source>
        <translation>The cartridge&apos;s %1 chip answers the flash ID read with %2, an ID the flash chip table does not know. Nothing was erased. A mask ROM answers with its data: check that the cartridge is rewritable and sits well in the slot. A flash chip the table lacks needs its row (IDs, size, sectors, command decode, erase time from its data sheet) before it can be flashed.</translation>
    </message>
    <message>
        <source>The image&apos;s %1 (%2 KiB) is larger than the cartridge&apos;s %1 chip (%3, %4 KiB). Nothing was erased: flash an image that fits the chip.</source>
        <translation>The image&apos;s %1 (%2 KiB) is larger than the cartridge&apos;s %1 chip (%3, %4 KiB). Nothing was erased: flash an image that fits the chip.</translation>
    </message>
    <message>
        <source>The cartridge was written but not read back: flash it again to be sure of it.</source>
        <translation>The cartridge was written but not read back: flash it again to be sure of it.</translation>
    </message>
    <message>
        <source>The save was written but not read back: write it again to be sure of it.</source>
        <translation>The save was written but not read back: write it again to be sure of it.</translation>
    </message>
    <message>
        <source>The cartridge may be left half written: flash it again before playing it.</source>
        <translation>The cartridge may be left half written: flash it again before playing it.</translation>
    </message>
    <message>
        <source>The flash chips are erased: the cartridge holds no game until it is flashed again.</source>
        <translation>The flash chips are erased: the cartridge holds no game until it is flashed again.</translation>
    </message>
    <message>
        <source>The save RAM may be left half written: write the save again (the old save was backed up first).</source>
        <translation>The save RAM may be left half written: write the save again (the old save was backed up first).</translation>
    </message>
    <message>
        <source>The flash chip did not finish erasing in %1 seconds: re-seat the cartridge and flash again.</source>
        <translation>The flash chip did not finish erasing in %1 seconds: re-seat the cartridge and flash again.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMC TYPE:</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>MIR TYPE:</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG SIZE:</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR SIZE:</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM SIZE:</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>Enable old NES adapter support</translation>
    </message>
    <message>
        <source>Read twice</source>
        <translation>Read twice</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="vanished">NONE</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="vanished">AUTO</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation type="vanished">HORIZONTAL</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation type="vanished">VERTICAL</translation>
    </message>
    <message>
        <source>4-SCREEN</source>
        <translation type="vanished">4-SCREEN</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Norvo Cartridge Driver/Dumper</source>
        <translation>Norvo Cartridge Driver/Dumper</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable
Copyright (c) 2003-2016
Alberto Demichelis

</source>
        <translation>* Squirrel 3.1 stable
Copyright (c) 2003-2016
Alberto Demichelis

</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source>
Copyright (C) 2016
The Qt Company Ltd.</source>
        <translation>
Copyright (C) 2016
The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Copyright (c) 2016-</source>
        <translation>Copyright (c) 2016-</translation>
    </message>
    <message>
        <source>2026</source>
        <translation>2026</translation>
    </message>
    <message>
        <source>
Norvo Project</source>
        <translation>
Norvo Project</translation>
    </message>
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: /usr/share/doc/norvo/copyright</source>
        <translation type="vanished">
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: /usr/share/doc/norvo/copyright</translation>
    </message>
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked in; its source
ships with the program, so it can be rebuilt against another Qt.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: NOTICE.txt beside the program</source>
        <translation type="vanished">
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked in; its source
ships with the program, so it can be rebuilt against another Qt.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: NOTICE.txt beside the program</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>Web site: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</translation>
    </message>
    <message>
        <source>ZU Vidozuvur Ivarov</source>
        <translation>ZU Vidozuvur Ivarov</translation>
    </message>
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked in; its source
ships with the program, so it can be rebuilt against another Qt.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: %1</source>
        <translation>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked in; its source
ships with the program, so it can be rebuilt against another Qt.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: %1</translation>
    </message>
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: %1</source>
        <translation>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: %1</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Job running</source>
        <translation>Job running</translation>
    </message>
    <message>
        <source>A cartridge job is still running. Closing now stops it, and a cartridge being written is left half written.
Close anyway?</source>
        <translation>A cartridge job is still running. Closing now stops it, and a cartridge being written is left half written.
Close anyway?</translation>
    </message>
    <message>
        <source>ZA Voziro 3.0 build - </source>
        <translation>ZA Voziro 3.0 build - </translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Update firmware successful.</source>
        <translation type="vanished">Update firmware successful.</translation>
    </message>
    <message>
        <source>This version of Norvo Driver does not update the reader&apos;s firmware: nothing was changed on the reader.</source>
        <translation>This version of Norvo Driver does not update the reader&apos;s firmware: nothing was changed on the reader.</translation>
    </message>
</context>
</TS>
