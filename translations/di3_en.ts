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
        <translation>read-ram takes only --mapper, --ram and --auto</translation>
    </message>
    <message>
        <source>write-ram takes only --mapper, --ram and --auto</source>
        <translation>write-ram takes only --mapper, --ram and --auto</translation>
    </message>
    <message>
        <source>flash takes the mapper and sizes from the image header</source>
        <translation>flash takes the mapper and sizes from the image header</translation>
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
        <translation type="vanished">ROM file length error.</translation>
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
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Erasing the flash chip: %v of at most %m s</source>
        <extracomment>%v and %m are the progress bar&apos;s own fields: the seconds waited and the most the job waits. Keep both.</extracomment>
        <translation>Erasing the flash chip: %v of at most %m s</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>Dump</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>Read RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>Write RAM</translation>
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
        <translation>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</translation>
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
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>The manifest %1 could not be written (%2): the job&apos;s file is kept; add its row later by running the job again with --manifest.</source>
        <translation>The manifest %1 could not be written (%2): the job&apos;s file is kept; add its row later by running the job again with --manifest.</translation>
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
        <translation>Start second read PRG...</translation>
    </message>
    <message>
        <source>Second read PRG finish.</source>
        <translation>Second read PRG finish.</translation>
    </message>
    <message>
        <source>Start second read CHR...</source>
        <translation>Start second read CHR...</translation>
    </message>
    <message>
        <source>Second read CHR finish.</source>
        <translation>Second read CHR finish.</translation>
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
        <translation>The flash chip did not finish erasing in 120 seconds: re-seat the cartridge and flash again.</translation>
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
        <translation>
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
        <translation>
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
