<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CheckScript</name>
    <message>
        <source>dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read/write RAM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;norvo-cli --help&apos; for more information.</source>
        <translation>更多信息请运行 &apos;norvo-cli --help&apos;。</translation>
    </message>
    <message>
        <source>info reads the cartridge&apos;s own settings</source>
        <translation>info 会读取卡带本身的设置</translation>
    </message>
    <message>
        <source>read-ram takes only --mapper, --ram and --auto</source>
        <translation>read-ram 只接受 --mapper、--ram 和 --auto</translation>
    </message>
    <message>
        <source>write-ram takes only --mapper, --ram and --auto</source>
        <translation>write-ram 只接受 --mapper、--ram 和 --auto</translation>
    </message>
    <message>
        <source>flash takes the mapper and sizes from the image header</source>
        <translation>flash 从映像文件头读取 mapper 和大小</translation>
    </message>
    <message>
        <source>check-script takes only --board, --prg and --chr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--auto takes the settings from the catalogue, which does not know this cartridge: give them instead with --mapper N --ram KIB.</source>
        <translation>--auto 从数据库获取设置，但数据库中没有此卡带：请改用 --mapper N --ram KIB 指定设置。</translation>
    </message>
    <message>
        <source>--auto takes the settings from the catalogue, which does not know this cartridge: give them instead with --mapper N --prg KIB --chr KIB, and --mirroring MODE and --ram KIB where the board needs them.</source>
        <translation>--auto 从数据库获取设置，但数据库中没有此卡带：请改用 --mapper N --prg KIB --chr KIB 指定设置，电路板需要时再加上 --mirroring MODE 和 --ram KIB。</translation>
    </message>
    <message>
        <source>The catalogue does not know this cartridge, so the folder gives no file name: give a file name instead, with the settings --mapper N --prg KIB --chr KIB (and --mirroring MODE and --ram KIB where the board needs them).</source>
        <translation>数据库中没有此卡带，因此文件夹无法给出文件名：请改为指定文件名，并用 --mapper N --prg KIB --chr KIB 指定设置（电路板需要时再加上 --mirroring MODE 和 --ram KIB）。</translation>
    </message>
    <message>
        <source>The cartridge was identified by a row without a name, so the folder gives no file name: give a file name instead.</source>
        <translation>识别出的数据库条目没有名称，因此文件夹无法给出文件名：请改为指定文件名。</translation>
    </message>
    <message>
        <source>--header %1: not a header format; use ines or nes2</source>
        <translation>--header %1：不是文件头格式；请使用 ines 或 nes2</translation>
    </message>
    <message>
        <source>--manifest needs a file</source>
        <translation>--manifest 需要一个文件</translation>
    </message>
    <message>
        <source>--header goes with dump only</source>
        <translation>--header 只能与 dump 一起使用</translation>
    </message>
    <message>
        <source>--manifest goes with dump, read-ram and flash only</source>
        <translation>--manifest 只能与 dump、read-ram 和 flash 一起使用</translation>
    </message>
    <message>
        <source>a folder as the dump&apos;s file takes the file name from the catalogue: add --auto, or give a file name</source>
        <translation>以文件夹作为导出目标时，文件名取自数据库：请加上 --auto，或指定文件名</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Alloc memory failed.</source>
        <translation>内存分配失败。</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>文件载入失败。</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM 文件长度错误。</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>未知操作。</translation>
    </message>
    <message>
        <source>Transfer incomplete: %1 of %2 bytes of %3 moved.</source>
        <translation>传输未完成：%3 共 %2 字节，仅传输了 %1 字节。</translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG 校验值 CRC：0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR 校验值 CRC：0x</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>文件保存错误。</translation>
    </message>
    <message>
        <source>This dump is not in the built-in catalogue.</source>
        <translation>内置数据库中没有此导出结果。</translation>
    </message>
    <message>
        <source>Verified: PRG and CHR match the catalogue entry &quot;%1&quot;.</source>
        <translation>校验通过：PRG 和 CHR 均与数据库条目“%1”一致。</translation>
    </message>
    <message>
        <source>Warning: only the PRG matches the catalogue entry &quot;%1&quot;; the CHR differs. Check the CHR size and the cartridge contacts, then dump again.</source>
        <translation>警告：只有 PRG 与数据库条目“%1”一致，CHR 不一致。请检查 CHR 大小和卡带触点，然后重新导出。</translation>
    </message>
    <message>
        <source>Warning: only the CHR matches the catalogue entry &quot;%1&quot;; the PRG differs. Check the PRG size and the cartridge contacts, then dump again.</source>
        <translation>警告：只有 CHR 与数据库条目“%1”一致，PRG 不一致。请检查 PRG 大小和卡带触点，然后重新导出。</translation>
    </message>
    <message>
        <source>Read session key failed.</source>
        <translation>读取会话密钥失败。</translation>
    </message>
    <message>
        <source>Without header (PRG+CHR): CRC-32 %1, SHA-1 %2</source>
        <translation>不含文件头 (PRG+CHR)：CRC-32 %1，SHA-1 %2</translation>
    </message>
    <message>
        <source>%1 already holds these bytes: nothing was written.</source>
        <translation>%1 已包含完全相同的数据：未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 holds other bytes: written to %2 instead.</source>
        <translation>%1 包含不同的数据：已改为写入 %2。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>请按“更新固件”以更新固件。</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>开始更新固件，请稍候……</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Erasing the flash chip: %v of at most %m s</source>
        <extracomment>%v and %m are the progress bar&apos;s own fields: the seconds waited and the most the job waits. Keep both.</extracomment>
        <translation>正在擦除闪存芯片：已等待 %v 秒，最多 %m 秒</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>读取 RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>烧录</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>写入 RAM</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>显示卡带信息！</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>从卡带导出 ROM！</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>从卡带读取 SRAM！</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>将 ROM 烧录到可写卡带！</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>将 SRAM 写入卡带！</translation>
    </message>
    <message>
        <source>Norvo Driver Series for FC/NES 3.0 started.</source>
        <translation>Norvo Driver Series for FC/NES 3.0 已启动。</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>将 ROM 保存到……</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>正在从 ROM 读取数据到文件：</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>将 SRAM 保存到……</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES 存档 (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>正在读取存档到文件：</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>选择 ROM 文件</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM 文件 (*.nes)</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>正在将以下文件中的 ROM 写入卡带：</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>选择存档文件</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES 存档文件 (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>正在将以下文件中的存档写入卡带：</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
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
        <translation>请设置 RAM 大小。</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM 文件长度错误。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>不支持此 ROM 文件格式。</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>脚本文件不存在：</translation>
    </message>
    <message>
        <source>Can not open DE Zuvuzu.</source>
        <translation>无法打开 DE Zuvuzu。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化错误。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--卡带信息--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>发行商：</translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>年份：</translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG 大小：</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR 大小：</translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>读取卡带出错。</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>卡带接触不稳定，请重新插拔。</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>检测到空白卡带。</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>也可能是卡带已损坏或未插入卡带。</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>内置数据库中没有此卡带的信息。</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>请尝试手动设置后导出。</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>调试信息：</translation>
    </message>
    <message>
        <source>%1, given by %2, does not exist: check the path.</source>
        <translation>%2 指定的 %1 不存在：请检查路径。</translation>
    </message>
    <message>
        <source>%1, given by %2, is a file, not a folder: give the folder where the reader&apos;s drive is mounted.</source>
        <translation>%2 指定的 %1 是文件而不是文件夹：请指定读卡器驱动器所挂载的文件夹。</translation>
    </message>
    <message>
        <source>%1, given by %2, holds no N-DRIVER.DMP: that folder is not a reader&apos;s drive; give the folder where the DE Zuvuzu is mounted.</source>
        <translation>%2 指定的 %1 中没有 N-DRIVER.DMP：该文件夹不是读卡器的驱动器；请指定 DE Zuvuzu 所挂载的文件夹。</translation>
    </message>
    <message>
        <source>No removable drive is a DE Zuvuzu: plug in the reader, wait until its drive appears, then try again.</source>
        <translation>可移动驱动器中没有 DE Zuvuzu：请插入读卡器，等待其驱动器出现后重试。</translation>
    </message>
    <message>
        <source>Settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5</source>
        <translation>设置：mapper %1，PRG %2，CHR %3，镜像 %4，RAM %5</translation>
    </message>
    <message>
        <source>Settings: mapper %1, PRG %2, CHR %3 (from the image)</source>
        <translation>设置：mapper %1，PRG %2，CHR %3（取自映像文件）</translation>
    </message>
    <message>
        <source>Settings: mapper %1, RAM %2</source>
        <translation>设置：mapper %1，RAM %2</translation>
    </message>
    <message>
        <source>, old adapter</source>
        <translation>，旧版适配器</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start dump PRG...</source>
        <translation>开始导出 PRG……</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG 导出完成。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>开始导出 CHR……</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR 导出完成。</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>开始擦除 PRG……</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG 擦除完成。</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>开始擦除 CHR……</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR 擦除完成。</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>开始烧录 PRG……</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG 烧录完成。</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>开始烧录 CHR……</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR 烧录完成。</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>开始读取 SRAM……</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM 读取完成。</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>开始写入 SRAM……</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM 写入完成。</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>核心脚本运行出错
</translation>
    </message>
    <message>
        <source>Device lost while erasing.</source>
        <translation>擦除过程中与设备的连接中断。</translation>
    </message>
    <message>
        <source>Unknow operate!</source>
        <translation>未知操作！</translation>
    </message>
    <message>
        <source>Erase command not received by the device.</source>
        <translation>设备未收到擦除命令。</translation>
    </message>
    <message>
        <source>%1 was compiled for %2-bit integers; mapper scripts have 32-bit integers: compile it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was compiled by a Squirrel with %2-byte characters and %3-byte floats, this one has %4 and %5: compile it again with squirrel3 -c, or use its source text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no %2 function: this mapper&apos;s script cannot do this job; nothing was transferred.</source>
        <translation>%1 中没有 %2 函数：此 mapper 的脚本无法执行该操作；没有传输任何数据。</translation>
    </message>
    <message>
        <source>Check the mapper (MMC TYPE; --mapper for norvo-cli), or add %1 to the script.</source>
        <translation>请检查 mapper（MMC 类型；norvo-cli 使用 --mapper），或在脚本中添加 %1。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMC 类型：</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>镜像类型：</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG 大小：</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR 大小：</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM 大小：</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>启用旧版 NES 转接器支持</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Norvo Cartridge Driver/Dumper</source>
        <translation>Norvo 卡带驱动/导出工具</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable
Copyright (c) 2003-2016
Alberto Demichelis

</source>
        <translation>* Squirrel 3.1 stable
版权所有 (c) 2003-2016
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
版权所有 (C) 2016
The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Copyright (c) 2016-</source>
        <translation>版权所有 (c) 2016-</translation>
    </message>
    <message>
        <source>2026</source>
        <translation>2026</translation>
    </message>
    <message>
        <source>
Norvo Project</source>
        <translation>
Norvo 项目</translation>
    </message>
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: /usr/share/doc/norvo/copyright</source>
        <translation>
自由软件：GPL-3.0-or-later，不提供任何担保。
Squirrel：MIT 许可证。Qt：LGPL-3.0，动态链接。
目录：No-Intro 名称采用 CC BY-SA 4.0，以相同方式共享；
MAME 为 CC0-1.0，Nestopia 为 GPL-2.0-or-later，
famicom-soft-list 为 MIT。
全部许可证全文：/usr/share/doc/norvo/copyright</translation>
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
自由软件：GPL-3.0-or-later，不提供任何担保。
Squirrel：MIT 许可证。Qt：LGPL-3.0，静态链接；随程序附带源代码，
因此可以用其他 Qt 重新构建。
目录：No-Intro 名称采用 CC BY-SA 4.0，以相同方式共享；
MAME 为 CC0-1.0，Nestopia 为 GPL-2.0-or-later，
famicom-soft-list 为 MIT。
全部许可证全文：程序所在文件夹中的 NOTICE.txt</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>本程序与设备（合称“套件”）可以：
- 为自己拥有的卡带制作游戏备份，并在电脑上游玩；
- 在卡带与电脑之间传输游戏存档；
- 直接在主机上测试自己编写的游戏
  （需要可重写卡带）。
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
        <translation>任务进行中</translation>
    </message>
    <message>
        <source>A cartridge job is still running. Closing now stops it, and a cartridge being written is left half written.
Close anyway?</source>
        <translation>卡带任务仍在进行。现在关闭将中止该任务，正在写入的卡带会只写入一部分。
仍要关闭吗？</translation>
    </message>
    <message>
        <source>ZA Voziro 3.0 build - </source>
        <translation>ZA Voziro 3.0 构建 - </translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Update firmware successful.</source>
        <translation>固件更新成功。</translation>
    </message>
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>The manifest %1 could not be written (%2): the job&apos;s file is kept; add its row later by running the job again with --manifest.</source>
        <translation>无法写入清单 %1（%2）：作业的文件已保留；之后可再次以 --manifest 运行该作业来补上这一行。</translation>
    </message>
</context>
</TS>
