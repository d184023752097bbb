<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CheckScript</name>
    <message>
        <source>dump</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>烧录</translation>
    </message>
    <message>
        <source>read/write RAM</source>
        <translation>读写 RAM</translation>
    </message>
    <message>
        <source>The virtual device did not answer.</source>
        <translation>虚拟设备没有应答。</translation>
    </message>
    <message>
        <source>image PRG $%1</source>
        <translation>映像文件 PRG $%1</translation>
    </message>
    <message>
        <source>image CHR $%1</source>
        <translation>映像文件 CHR $%1</translation>
    </message>
    <message>
        <source>not 8 KiB of the image</source>
        <translation>不是映像文件中的 8 KiB</translation>
    </message>
    <message>
        <source>  expected %1</source>
        <translation>  应为 %1</translation>
    </message>
    <message>
        <source>no board named %1 (zuvuzu-sim --list-boards lists them)</source>
        <translation>没有名为 %1 的电路板（zuvuzu-sim --list-boards 会列出所有电路板）</translation>
    </message>
    <message>
        <source>board %1 does not take PRG %2 KiB with CHR %3 KiB: give --prg and --chr that it takes</source>
        <translation>电路板 %1 不支持 PRG %2 KiB 搭配 CHR %3 KiB：请指定它支持的 --prg 和 --chr</translation>
    </message>
    <message>
        <source>Dump through the virtual device: board %1, PRG %2 KiB, %3</source>
        <translation>通过虚拟设备导出：电路板 %1，PRG %2 KiB，%3</translation>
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
        <translation>导出失败（见上面的日志）</translation>
    </message>
    <message>
        <source>Banks read, 8 KiB each, and where they came from:</source>
        <translation>读取的存储体（每个 8 KiB）及其来源：</translation>
    </message>
    <message>
        <source>%1 of %2 banks are not where the image has them</source>
        <translation>%2 个存储体中有 %1 个不在映像文件中对应的位置</translation>
    </message>
    <message>
        <source>The dump is the image: all %1 banks in place.</source>
        <translation>导出结果与映像文件一致：全部 %1 个存储体都在正确位置。</translation>
    </message>
    <message>
        <source>%1 line %2, column %3: %4</source>
        <translation>%1 第 %2 行，第 %3 列：%4</translation>
    </message>
    <message>
        <source> (%1 line %2)</source>
        <translation>（%1 第 %2 行）</translation>
    </message>
    <message>
        <source>cannot be loaded: %1</source>
        <translation>无法载入：%1</translation>
    </message>
    <message>
        <source>the top level failed</source>
        <translation>顶层代码运行失败</translation>
    </message>
    <message>
        <source>compiled for %1-bit integers; mapper scripts have 32-bit integers: compile it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source text</source>
        <translation>是按 %1 位整数编译的；mapper 脚本使用 32 位整数：请用 32 位的 Squirrel 3.1（squirrel3 -c）重新编译，或使用其源代码文本</translation>
    </message>
    <message>
        <source>compiled by a Squirrel with %1-byte characters and %2-byte floats, this one has %3 and %4: compile it again with squirrel3 -c, or use its source text</source>
        <translation>是由字符为 %1 字节、浮点数为 %2 字节的 Squirrel 编译的，而本程序的分别为 %3 和 %4：请用 squirrel3 -c 重新编译，或使用其源代码文本</translation>
    </message>
    <message>
        <source>Entry points for each job kind:</source>
        <translation>各类任务的入口函数：</translation>
    </message>
    <message>
        <source>%1 takes %2 parameters; the host calls it with %3 (job, size and a number)</source>
        <translation>%1 有 %2 个参数；主程序调用它时传入 %3 个（任务、大小和一个数字）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source> (missing: %1)</source>
        <translation>（缺少：%1）</translation>
    </message>
    <message>
        <source>%1 defines %2 but not %3: such a job cannot run</source>
        <translation>%1 定义了 %2 但没有定义 %3：这类任务无法运行</translation>
    </message>
    <message>
        <source>%1 has only some of its CHR entry points (missing %2)</source>
        <translation>%1 只有部分 CHR 入口函数（缺少 %2）</translation>
    </message>
    <message>
        <source>power-on view</source>
        <translation>上电状态</translation>
    </message>
    <message>
        <source>none (after a stopped job the cartridge must be re-plugged)</source>
        <translation>无（任务被停止后必须重新插拔卡带）</translation>
    </message>
    <message>
        <source>%1 takes %2 parameters; the host calls it with %3 (job)</source>
        <translation>%1 有 %2 个参数；主程序调用它时传入 %3 个（任务）</translation>
    </message>
    <message>
        <source>%1 looks like a misspelt %2: the host only calls %2</source>
        <translation>%1 看起来像拼错的 %2：主程序只会调用 %2</translation>
    </message>
    <message>
        <source>%1 replaces the host&apos;s native of that name</source>
        <translation>%1 替换了主程序中同名的原生函数</translation>
    </message>
    <message>
        <source>%1 defines no entry point of any job kind</source>
        <translation>%1 没有定义任何一类任务的入口函数</translation>
    </message>
    <message>
        <source>Script %1</source>
        <translation>脚本 %1</translation>
    </message>
    <message>
        <source>Problem: %1 is not a file.</source>
        <translation>问题：%1 不是文件。</translation>
    </message>
    <message>
        <source>Problem: %1 %2.</source>
        <translation>问题：%1 %2。</translation>
    </message>
    <message>
        <source>  compiled form, 32-bit integers</source>
        <translation>  编译形式，32 位整数</translation>
    </message>
    <message>
        <source>  source text</source>
        <translation>  源代码文本</translation>
    </message>
    <message>
        <source>  prints: %1</source>
        <translation>  输出：%1</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>问题：%1</translation>
    </message>
    <message>
        <source>the script&apos;s top level stops: %1</source>
        <translation>脚本的顶层代码中止：%1</translation>
    </message>
    <message>
        <source>--board needs the virtual device, which this build does not carry</source>
        <translation>--board 需要虚拟设备，而此版本不包含虚拟设备</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>问题：%1。</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>没有发现问题。</translation>
    </message>
    <message>
        <source>it needs more than %1 MiB of memory, where a job stops it</source>
        <translation>它需要超过 %1 MiB 的内存，任务在此时会将其停止</translation>
    </message>
    <message>
        <source>(%1 more lines past the 8 MiB a job shows)</source>
        <translation>（另有 %1 行超出任务显示的 8 MiB，未显示）</translation>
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
        <translation type="vanished">read-ram 只接受 --mapper、--ram 和 --auto</translation>
    </message>
    <message>
        <source>write-ram takes only --mapper, --ram and --auto</source>
        <translation type="vanished">write-ram 只接受 --mapper、--ram 和 --auto</translation>
    </message>
    <message>
        <source>flash takes the mapper and sizes from the image header</source>
        <translation type="vanished">flash 从映像文件头读取 mapper 和大小</translation>
    </message>
    <message>
        <source>check-script takes only --board, --prg and --chr</source>
        <translation>check-script 只接受 --board、--prg 和 --chr</translation>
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
    <message>
        <source>%1: no such file or folder.</source>
        <translation>%1：没有这个文件或文件夹。</translation>
    </message>
    <message>
        <source>%1: key %2 for &quot;%3&quot;.</source>
        <translation>%1：“%3”的键值 %2。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;, its key %3 is built in already.</source>
        <translation>%1：“%2”，其键值 %3 已内置。</translation>
    </message>
    <message>
        <source>%1: PRG and CHR are no catalogue row; nothing to learn.</source>
        <translation>%1：PRG 和 CHR 不对应任何数据库条目；没有可学习的内容。</translation>
    </message>
    <message>
        <source>%1: not a readable iNES image; skipped.</source>
        <translation>%1：不是可读取的 iNES 映像文件；已跳过。</translation>
    </message>
    <message>
        <source>%1 new keys remembered in %2.</source>
        <translation>已将 %1 个新键值记录到 %2。</translation>
    </message>
    <message>
        <source>(no row of this catalogue)</source>
        <translation>（不在此数据库中）</translation>
    </message>
    <message>
        <source>%1 keys remembered in %2.</source>
        <translation>%2 中记录了 %1 个键值。</translation>
    </message>
    <message>
        <source>Key %1 is not remembered; keys list shows the keys.</source>
        <translation>没有记录键值 %1；keys list 会显示已记录的键值。</translation>
    </message>
    <message>
        <source>%1 keys forgotten.</source>
        <translation>已删除 %1 个键值。</translation>
    </message>
    <message>
        <source>0 (none)</source>
        <translation>0（无）</translation>
    </message>
    <message>
        <source>%1 %2: not a %3 size; use one of %4 (KiB)</source>
        <translation>%1 %2：不是 %3 大小；请使用 %4 之一（KiB）</translation>
    </message>
    <message>
        <source>--mapper %1: not a mapper number; use 0 to %2</source>
        <translation>--mapper %1：不是 mapper 编号；请使用 0 到 %2</translation>
    </message>
    <message>
        <source>--mirroring %1: not a mirroring; use one of %2</source>
        <translation>--mirroring %1：不是镜像类型；请使用 %2 之一</translation>
    </message>
    <message>
        <source>--device needs a folder</source>
        <translation>--device 需要一个文件夹</translation>
    </message>
    <message>
        <source>--device %1: a folder name with &apos;;&apos; cannot be used</source>
        <translation>--device %1：不能使用含有 &apos;;&apos; 的文件夹名</translation>
    </message>
    <message>
        <source>--device %1: a folder name with &apos;:&apos; cannot be used</source>
        <translation>--device %1：不能使用含有 &apos;:&apos; 的文件夹名</translation>
    </message>
    <message>
        <source>keys list takes no arguments</source>
        <translation>keys list 不接受参数</translation>
    </message>
    <message>
        <source>keys import needs .nes files or folders that hold them</source>
        <translation>keys import 需要 .nes 文件或包含它们的文件夹</translation>
    </message>
    <message>
        <source>keys forget takes one key (hex, as keys list shows it) or --all</source>
        <translation>keys forget 只接受一个键值（十六进制，与 keys list 显示的相同）或 --all</translation>
    </message>
    <message>
        <source>keys needs import, list or forget</source>
        <translation>keys 需要 import、list 或 forget</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; the commands are %2</source>
        <translation>未知命令 &apos;%1&apos;；可用命令为 %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>no command given; the commands are %1</source>
        <translation>未指定命令；可用命令为 %1</translation>
    </message>
    <message>
        <source>--verify goes with dump and read-ram only</source>
        <translation>--verify 只能与 dump 和 read-ram 一起使用</translation>
    </message>
    <message>
        <source>--strict goes with dump only</source>
        <translation type="vanished">--strict 只能与 dump 一起使用</translation>
    </message>
    <message>
        <source>--board goes with check-script only</source>
        <translation>--board 只能与 check-script 一起使用</translation>
    </message>
    <message>
        <source>--prg and --chr of check-script size the cartridge of --board; give --board NAME</source>
        <translation>check-script 的 --prg 和 --chr 用于指定 --board 的卡带大小；请指定 --board NAME</translation>
    </message>
    <message>
        <source>%1 does not go with %2: %3</source>
        <translation>%1 不能与 %2 一起使用：%3</translation>
    </message>
    <message>
        <source>--auto takes the settings from the cartridge; it does not go with %1</source>
        <translation>--auto 从卡带获取设置；它不能与 %1 一起使用</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 需要一个文件</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数 &apos;%1&apos;</translation>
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
        <translation type="vanished">用法：norvo-cli COMMAND [FILE] [OPTIONS]

在 DE Zuvuzu 卡带读写器上执行 Norvo Driver 窗口中的任务。

命令：
  info               识别插入的卡带
  dump FILE.nes      将卡带导出为 iNES 映像文件
  dump DIR/ --auto   同上，导出到 DIR 中，文件名取自数据库
  read-ram FILE.sav  将电池存档 RAM 读取到文件
  write-ram FILE.sav 将存档文件写入存档 RAM
  flash FILE.nes     将映像文件烧录到可重写卡带
  check-script FILE.nut  编译 mapper 脚本，列出其入口函数
  keys import FILE.nes|DIR...  从自己的导出结果中学习末存储体键值
  keys list          显示已记录的末存储体键值
  keys forget KEY|--all  删除一个已记录的键值，或全部删除

设置（方括号中为默认值）：
  --mapper N         iNES mapper 编号，0 到 %1 [0]
  --prg KIB          PRG 大小：%2 [16]
  --chr KIB          CHR 大小：%3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          存档 RAM 大小：%5 [0]
  --auto             先识别卡带，再使用其设置
  --verify           dump：每个存储体读取两次，不一致时失败
  --strict           dump：文件已写入但未经校验时（不在数据库中、不一致、
                     所有字节相同）以退出状态 3 结束
  --header FORMAT    dump：ines 或 nes2（NES 2.0）[ines]
  --manifest FILE    dump、read-ram、flash：在 CSV 收藏清单 FILE 中为该任务
                     追加一行
导出到文件夹时绝不替换已有文件：内容完全相同的文件保留不动，不写入任何内容；
否则文件名加上 &quot; (2)&quot;、&quot; (3)&quot; 等。
dump 接受所有设置；read-ram 和 write-ram 接受 --mapper、--ram 和 --auto；
flash 接受 --mirroring 和 --ram（其余由映像文件头给出）。
check-script 接受 --board NAME：在本进程中通过该脚本导出虚拟设备的电路板 NAME
（无需读卡器），其卡带大小由 --prg 和 --chr 指定，否则取该电路板支持的最大值。

当卡带的末存储体键值既非内置也未记录时，info 和 --auto 会通过读取卡带在数据库
中查找；之后 info 会显示 --auto 将使用的设置。

通用选项：
  --old-adapter      启用旧版 NES 转接器支持
  --device DIR       使用 DIR 作为设备的根目录，而不是自动查找
  --help             显示此帮助并退出
  --version          显示版本并退出

日志写到标准输出；标准错误是终端时，进度写到标准错误。退出状态：0 成功，1 操作
失败或被拒绝，2 用法错误，3（使用 --strict 时）导出已写入但未经校验，129、130
和 143 表示任务被 SIGHUP、Ctrl-C（SIGINT）和 SIGTERM 停止。Ctrl-C 会停止导出或
存档 RAM 读取，且不写入任何文件。write-ram 会先将卡带的存档备份到数据文件夹的
backups/ 中，程序永远不会删除这些备份。
</translation>
    </message>
    <message>
        <source>(built %1)</source>
        <translation>（构建于 %1）</translation>
    </message>
    <message>
        <source>erasing the flash chip, %1 (Ctrl-C cancels)</source>
        <translation>正在擦除闪存芯片，%1（按 Ctrl-C 取消）</translation>
    </message>
    <message>
        <source>[%1] %2% %3 / %4  %5  %6 left</source>
        <translation>[%1] %2% %3 / %4  %5  剩余 %6</translation>
    </message>
    <message>
        <source>Stopped: no file was written.</source>
        <translation>已停止：未写入任何文件。</translation>
    </message>
    <message>
        <source>Stopped: the cartridge was not written completely.</source>
        <translation>已停止：卡带没有完整写入。</translation>
    </message>
    <message>
        <source>The job had finished before the stop took effect.</source>
        <translation>停止生效之前任务已经完成。</translation>
    </message>
    <message>
        <source>Interrupted: stopping the search.</source>
        <translation>已中断：正在停止查找。</translation>
    </message>
    <message>
        <source>Interrupted: stopping.</source>
        <translation>已中断：正在停止。</translation>
    </message>
    <message>
        <source>Interrupted: stopping the write.</source>
        <translation>已中断：正在停止写入。</translation>
    </message>
    <message>
        <source>Interrupted: cancelling at the next check of the erase.</source>
        <translation>已中断：将在下次检查擦除进度时取消。</translation>
    </message>
    <message>
        <source>Stopping now leaves the cartridge half written. Press Ctrl-C again to stop anyway.</source>
        <translation type="vanished">现在停止会使卡带只写入一部分。仍要停止请再按一次 Ctrl-C。</translation>
    </message>
    <message>
        <source>Interrupted again: leaving at once.</source>
        <translation>再次中断：立即退出。</translation>
    </message>
    <message>
        <source>Stopped: the key file was not changed.</source>
        <translation>已停止：键值文件未被更改。</translation>
    </message>
    <message>
        <source> (ambiguous: another cartridge has this key; Info reads the cartridge instead)</source>
        <translation>（有歧义：另一张卡带也有这个键值；Info 会改为读取卡带）</translation>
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
        <translation type="vanished">用法：norvo-cli COMMAND [FILE] [OPTIONS]

在 DE Zuvuzu 卡带读写器上执行 Norvo Driver 窗口中的任务。

命令：
  info               识别插入的卡带
  dump FILE.nes      将卡带导出为 iNES 映像文件
  dump DIR/ --auto   同上，导出到 DIR 中，文件名取自数据库
  read-ram FILE.sav  将电池存档 RAM 读取到文件
  write-ram FILE.sav 将存档文件写入存档 RAM
  flash FILE.nes     将映像文件烧录到可重写卡带
  check-script FILE.nut  编译 mapper 脚本，列出其入口函数
  keys import FILE.nes|DIR...  从自己的导出结果中学习末存储体键值
  keys list          显示已记录的末存储体键值
  keys forget KEY|--all  删除一个已记录的键值，或全部删除

设置（方括号中为默认值）：
  --mapper N         iNES mapper 编号，0 到 %1 [0]
  --prg KIB          PRG 大小：%2 [16]
  --chr KIB          CHR 大小：%3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          存档 RAM 大小：%5 [0]
  --auto             先识别卡带，再使用其设置
  --verify           dump：每个读取窗口读取两次，不一致时再读，直到连续两次
                     一致（最多 8 次）；始终不一致时不写文件
  --strict           dump：文件已写入但未经校验时（不在数据库中、不一致、
                     所有字节相同）以退出状态 3 结束
  --header FORMAT    dump：ines 或 nes2（NES 2.0）[ines]
  --manifest FILE    dump、read-ram、flash：在 CSV 收藏清单 FILE 中为该任务
                     追加一行
导出到文件夹时绝不替换已有文件：内容完全相同的文件保留不动，不写入任何内容；
否则文件名加上 &quot; (2)&quot;、&quot; (3)&quot; 等。
dump 接受所有设置；read-ram 和 write-ram 接受 --mapper、--ram 和 --auto；
flash 接受 --mirroring 和 --ram（其余由映像文件头给出）。
check-script 接受 --board NAME：在本进程中通过该脚本导出虚拟设备的电路板 NAME
（无需读卡器），其卡带大小由 --prg 和 --chr 指定，否则取该电路板支持的最大值。

当卡带的末存储体键值既非内置也未记录时，info 和 --auto 会通过读取卡带在数据库
中查找；之后 info 会显示 --auto 将使用的设置。

通用选项：
  --old-adapter      启用旧版 NES 转接器支持
  --device DIR       使用 DIR 作为设备的根目录，而不是自动查找
  --help             显示此帮助并退出
  --version          显示版本并退出

日志写到标准输出；标准错误是终端时，进度写到标准错误。退出状态：0 成功，1 操作
失败或被拒绝，2 用法错误，3（使用 --strict 时）导出已写入但未经校验，129、130
和 143 表示任务被 SIGHUP、Ctrl-C（SIGINT）和 SIGTERM 停止。Ctrl-C 会停止导出或
存档 RAM 读取，且不写入任何文件。write-ram 会先将卡带的存档备份到数据文件夹的
backups/ 中，程序永远不会删除这些备份。
</translation>
    </message>
    <message>
        <source>--strict goes with dump and flash only</source>
        <translation>--strict 只能与 dump 或 flash 一起使用</translation>
    </message>
    <message>
        <source>Press Ctrl-C again to stop at once: the cartridge is then left half written.</source>
        <translation>再按一次 Ctrl-C 可立即停止：卡带随后会只写入一部分。</translation>
    </message>
    <message>
        <source>Interrupted again: stopping the write. The cartridge may be left half written: flash it again.</source>
        <translation>再次中断：正在停止写入。卡带可能只写入了一部分：请重新烧录。</translation>
    </message>
    <message>
        <source>Interrupted again: stopping the write. The save RAM may be left half written: write the save again.</source>
        <translation>再次中断：正在停止写入。存档 RAM 可能只写入了一部分：请重新写入存档。</translation>
    </message>
    <message>
        <source>--guess goes with dump only</source>
        <translation>--guess 只能与 dump 一起使用</translation>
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
        <translation>用法：norvo-cli COMMAND [FILE] [OPTIONS]

在 DE Zuvuzu 卡带读写器上执行 Norvo Driver 窗口中的任务。

命令：
  info               识别插入的卡带
  dump FILE.nes      将卡带导出为 iNES 映像文件
  dump DIR/ --auto   同上，导出到 DIR 中，文件名取自数据库
  read-ram FILE.sav  将电池存档 RAM 读取到文件
  write-ram FILE.sav 将存档文件写入存档 RAM
  flash FILE.nes     将映像文件烧录到可重写卡带
  check-script FILE.nut  编译 mapper 脚本，列出其入口函数
  keys import FILE.nes|DIR...  从自己的导出结果中学习末存储体键值
  keys list          显示已记录的末存储体键值
  keys forget KEY|--all  删除一个已记录的键值，或全部删除

设置（方括号中为默认值）：
  --mapper N         iNES mapper 编号，0 到 %1 [0]
  --prg KIB          PRG 大小：%2 [16]
  --chr KIB          CHR 大小：%3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          存档 RAM 大小：%5 [0]
  --auto             先识别卡带，再使用其设置
  --guess            dump：与 --auto 相同，对于不在数据库中的卡带，
                     采用 info 显示的电路板推测
  --verify           dump：每个读取窗口读取两次，不一致时再读，直到连续两次
                     一致（最多 8 次）；始终不一致时不写文件
  --strict           dump：文件已写入但未经校验时（不在数据库中、不一致、
                     所有字节相同）以退出状态 3 结束
                     flash：烧录内容未经回读时也以退出状态 3 结束
  --header FORMAT    dump：ines 或 nes2（NES 2.0）[ines]
  --manifest FILE    dump、read-ram、flash：在 CSV 收藏清单 FILE 中为该任务
                     追加一行
导出到文件夹时绝不替换已有文件：内容完全相同的文件保留不动，不写入任何内容；
否则文件名加上 &quot; (2)&quot;、&quot; (3)&quot; 等。
dump 接受所有设置；read-ram 和 write-ram 接受 --mapper、--ram 和 --auto；
flash 接受 --mirroring 和 --ram（其余由映像文件头给出）。
check-script 接受 --board NAME：在本进程中通过该脚本导出虚拟设备的电路板 NAME
（无需读卡器），其卡带大小由 --prg 和 --chr 指定，否则取该电路板支持的最大值。

当卡带的末存储体键值既非内置也未记录时，info 和 --auto 会通过读取卡带在数据库
中查找；之后 info 会显示 --auto 将使用的设置。

通用选项：
  --old-adapter      启用旧版 NES 转接器支持
  --device DIR       使用 DIR 作为设备的根目录，而不是自动查找
  --help             显示此帮助并退出
  --version          显示版本并退出

日志写到标准输出；标准错误是终端时，进度写到标准错误。退出状态：0 成功，1 操作
失败或被拒绝，2 用法错误，3（使用 --strict 时）导出已写入但未经校验，129、130
和 143 表示任务被 SIGHUP、Ctrl-C（SIGINT）和 SIGTERM 停止。Ctrl-C 会停止导出或
存档 RAM 读取，且不写入任何文件。写入卡带期间，第一次 Ctrl-C 会让任务先完成
卡带的写入和校验；第二次 Ctrl-C 会停止任务，卡带只写入一部分。write-ram 会先将卡带的存档备份到数据文件夹的
backups/ 中，程序永远不会删除这些备份。
</translation>
    </message>
    <message>
        <source>--auto takes only what the catalogue knows. The board guess is --mapper %1 --prg %2 --chr %3: dump with --guess instead of --auto to take it.</source>
        <translation>--auto 只采用数据库已知的信息。电路板推测为 --mapper %1 --prg %2 --chr %3：要采用它，请用 --guess 代替 --auto 导出。</translation>
    </message>
    <message>
        <source>%1 takes only --mapper, --ram and --auto</source>
        <translation>%1 只接受 --mapper、--ram 和 --auto</translation>
    </message>
    <message>
        <source>%1 takes the mapper and sizes from the image header</source>
        <translation>%1 从映像文件头读取 mapper 和大小</translation>
    </message>
</context>
<context>
    <name>DumpReportButton</name>
    <message>
        <source>Dump report...</source>
        <translation>导出报告...</translation>
    </message>
    <message>
        <source>Show the last dump&apos;s bank map, diagnosis and CHR tiles</source>
        <translation>显示上次导出的存储体图、诊断和 CHR 图块</translation>
    </message>
</context>
<context>
    <name>DumpReportDialog</name>
    <message>
        <source>verified against the catalogue</source>
        <translation>已与数据库核对</translation>
    </message>
    <message>
        <source>read, not verified</source>
        <translation>已读取，未核对</translation>
    </message>
    <message>
        <source>settled after re-reads</source>
        <translation>重读后已稳定</translation>
    </message>
    <message>
        <source>unstable: never read the same twice</source>
        <translation>不稳定：从未连续两次读到相同内容</translation>
    </message>
    <message>
        <source>repeats another bank</source>
        <translation>与另一个存储体相同</translation>
    </message>
    <message>
        <source>Banks of 8 KiB</source>
        <translation>8 KiB 存储体</translation>
    </message>
    <message>
        <source>Dump report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>No diagnosis: nothing in the reads points to a damaged line or chip.</source>
        <translation>无诊断：读取结果没有指向任何损坏的信号线或芯片。</translation>
    </message>
    <message>
        <source>The board has no CHR ROM: no tiles to show.</source>
        <translation>该基板没有 CHR ROM：没有可显示的图块。</translation>
    </message>
    <message>
        <source>CHR tiles</source>
        <translation>CHR 图块</translation>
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
    <message>
        <source>The mapper script does not state its board&apos;s chip sizes (flash_limits): the image&apos;s size is not checked against the board.</source>
        <translation>mapper 脚本没有给出其电路板的芯片大小（flash_limits）：不会根据电路板检查映像文件的大小。</translation>
    </message>
    <message>
        <source>The image (%1 KiB PRG, %2 KiB CHR) is larger than the board&apos;s flash chips (%3 KiB PRG, %4 KiB CHR): nothing was erased.</source>
        <translation>映像文件（PRG %1 KiB，CHR %2 KiB）大于电路板的闪存芯片（PRG %3 KiB，CHR %4 KiB）：未擦除任何内容。</translation>
    </message>
    <message>
        <source>The board may not show its power-on banks: re-plug the cartridge before the next job.</source>
        <translation>电路板可能没有回到上电时的存储体：请在下一个任务前重新插拔卡带。</translation>
    </message>
    <message>
        <source>Device lost.</source>
        <translation>与设备的连接中断。</translation>
    </message>
    <message>
        <source>The image&apos;s PRG (%1 KiB) or CHR (%2 KiB) does not repeat evenly across what the board reaches of its flash (%3 KiB, %4 KiB), so the board could not show it at every address. Nothing was erased.</source>
        <translation>映像文件的 PRG（%1 KiB）或 CHR（%2 KiB）无法在电路板可访问的闪存范围（%3 KiB，%4 KiB）内均匀重复，因此电路板无法在每个地址上呈现它。未擦除任何内容。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save RAM was backed up to %1</source>
        <translation>卡带的存档 RAM 已备份到 %1</translation>
    </message>
    <message>
        <source>Verify failed: %1 does not read back as written. Erase and flash again; if it fails at the same bank, the chip is worn.</source>
        <translation>校验失败：%1 读回的数据与写入的不一致。请重新擦除并烧录；如果在同一存储体再次失败，说明芯片已磨损。</translation>
    </message>
    <message>
        <source>Verify failed: the save RAM differs from the file from offset 0x%1 on (wrong mapper, RAM left disabled or a bad contact). The old save is in %2</source>
        <translation>校验失败：存档 RAM 自偏移 0x%1 起与文件不一致（mapper 错误、RAM 未启用或接触不良）。旧存档位于 %2</translation>
    </message>
    <message>
        <source>The two reads differ at %1: clean the cartridge&apos;s contacts and read again. No file was written.</source>
        <translation>两次读取在 %1 处不一致：请清洁卡带触点后重新读取。未写入任何文件。</translation>
    </message>
    <message>
        <source>Warning: every byte of the dump is 0x%1: the slot looks empty or the contacts dirty. Re-seat the cartridge and dump again.</source>
        <translation>警告：导出结果的每个字节都是 0x%1：卡槽似乎为空或触点脏污。请重新插好卡带后再次导出。</translation>
    </message>
    <message>
        <source>%1 bank %2 (offset 0x%3)</source>
        <translation>%1 存储体 %2（偏移 0x%3）</translation>
    </message>
    <message>
        <source>Warning: this dump does not match &quot;%1&quot;, the cartridge Info identified (PRG CRC 0x%2 expected): clean the contacts, check the settings and dump again.</source>
        <translation>警告：此导出结果与“信息”识别出的卡带“%1”不一致（应为 PRG CRC 0x%2）：请清洁触点、检查设置后重新导出。</translation>
    </message>
    <message>
        <source>Cannot make the backup folder %1: free it or make it writable, then write the save again. Nothing was written to the cartridge.</source>
        <translation>无法创建备份文件夹 %1：请腾出该位置或使其可写，然后重新写入存档。没有向卡带写入任何内容。</translation>
    </message>
    <message>
        <source>Cannot write the save backup %1: free space in the folder, then write the save again. Nothing was written to the cartridge.</source>
        <translation>无法写入存档备份 %1：请在该文件夹中腾出空间，然后重新写入存档。没有向卡带写入任何内容。</translation>
    </message>
    <message>
        <source>Diagnosis: %1 banks %2 never read the same twice in a row in %3 reads</source>
        <translation>诊断：%1 存储体 %2 在 %3 次读取中从未连续两次读到相同内容</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 unstable: %3 of %4 bytes changed between reads</source>
        <translation>诊断：%1 D%2 不稳定：%4 个字节中有 %3 个在两次读取之间发生变化</translation>
    </message>
    <message>
        <source>Diagnosis: %1 does not answer: every byte reads 0xFF (open bus)</source>
        <translation>诊断：%1 无响应：每个字节都读到 0xFF（总线悬空）</translation>
    </message>
    <message>
        <source>Diagnosis: %1 does not answer: every byte reads 0x%2</source>
        <translation>诊断：%1 无响应：每个字节都读到 0x%2</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 stuck at %3 in every byte of the chip</source>
        <translation>诊断：%1 D%2 在芯片的每个字节中都固定为 %3</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 stuck at %3 from bank %4 on</source>
        <translation>诊断：%1 D%2 从存储体 %4 起固定为 %3</translation>
    </message>
    <message>
        <source>Diagnosis: %1 A%2 never changes what is read: every two addresses that differ only in it read alike</source>
        <translation>诊断：%1 A%2 从不改变读到的内容：仅在该位不同的每两个地址读到相同数据</translation>
    </message>
    <message>
        <source>Diagnosis: %1 is %2 KiB, smaller than the setting: it is &quot;%3&quot;; set mapper %4, PRG %5 KiB, CHR %6 KiB</source>
        <translation>诊断：%1 为 %2 KiB，小于设置值：这是“%3”；请设置 Mapper %4、PRG %5 KiB、CHR %6 KiB</translation>
    </message>
    <message>
        <source>Diagnosis: PRG matches &quot;%1&quot;, CHR does not</source>
        <translation>诊断：PRG 与“%1”一致，CHR 不一致</translation>
    </message>
    <message>
        <source>Diagnosis: CHR matches &quot;%1&quot;, PRG does not</source>
        <translation>诊断：CHR 与“%1”一致，PRG 不一致</translation>
    </message>
    <message>
        <source>What to do: clean the cartridge&apos;s edge connector with isopropyl alcohol, re-seat it and dump again with &quot;Read twice&quot;.</source>
        <translation>处理方法：用异丙醇清洁卡带的金手指，重新插好后勾选“读取两次”再次导出。</translation>
    </message>
    <message>
        <source>What to do: clean the contacts and re-seat the cartridge; if the same line shows again, check that chip&apos;s pin and trace for a lifted leg or a break.</source>
        <translation>处理方法：清洁触点并重新插好卡带；如果同一信号线再次出现，请检查该芯片的引脚和走线是否翘起或断裂。</translation>
    </message>
    <message>
        <source>What to do: re-seat the cartridge and dump again; a chip that stays silent is damaged or not enabled by the board (check the mapper setting).</source>
        <translation>处理方法：重新插好卡带后再次导出；始终无响应的芯片已损坏，或未被基板启用（请检查 Mapper 设置）。</translation>
    </message>
    <message>
        <source>What to do: dump again with the settings named above.</source>
        <translation>处理方法：按上面给出的设置再次导出。</translation>
    </message>
    <message>
        <source>What to do: clean the contacts and dump again; if the other chip reads the same, the cartridge is a revision or a modification the catalogue does not have.</source>
        <translation>处理方法：清洁触点后再次导出；如果另一块芯片读到的内容仍然相同，则该卡带是数据库中没有的版本或改装版。</translation>
    </message>
    <message>
        <source>The reads never settled at %1 (8 KiB banks): clean the cartridge&apos;s contacts and dump again. No file was written.</source>
        <translation>%1（8 KiB 存储体）的读取始终不稳定：请清洁卡带触点后再次导出。未写入任何文件。</translation>
    </message>
    <message numerus="yes">
        <source>Read twice: %n window(s) of %1 needed more reads to settle.</source>
        <translation>
            <numerusform>读取两次：%1 个读取窗口中有 %n 个需要多次读取才稳定。</numerusform>
        </translation>
    </message>
    <message>
        <source>Info named &quot;%1&quot; from the last-bank key, which another cartridge shares; the dump&apos;s own PRG and CHR name it.</source>
        <translation>Info 根据末存储体键值将其识别为“%1”，但另一张卡带也有这个键值；现按本次转储自身的 PRG 和 CHR 命名。</translation>
    </message>
    <message>
        <source>Cancel noted: the job first finishes writing and checking the cartridge.</source>
        <translation>已收到取消：任务会先完成卡带的写入和校验。</translation>
    </message>
    <message>
        <source>The flash was not read back: the mapper script has no cpu_dump or ppu_dump function, so nothing checked what the chips hold.</source>
        <translation>烧录内容未回读：映射器脚本没有 cpu_dump 或 ppu_dump 函数，因此没有检查芯片中的内容。</translation>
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
        <source>Can not open DE Zuvuzu.</source>
        <translation>无法打开 DE Zuvuzu。</translation>
    </message>
    <message>
        <source>The reader is busy: another program is using it. Try again when it has finished.</source>
        <translation>读卡器正忙：另一个程序正在使用它。请在其完成后重试。</translation>
    </message>
    <message>
        <source>The reader is busy: %1 is using it. Try again when it has finished.</source>
        <translation>读卡器正忙：%1 正在使用它。请在其完成后重试。</translation>
    </message>
    <message>
        <source>Can not lock the reader for this program: the user&apos;s runtime folder (XDG_RUNTIME_DIR, else /tmp) must be writable.</source>
        <translation>无法为本程序锁定读卡器：用户的运行时文件夹（XDG_RUNTIME_DIR，否则为 /tmp）必须可写。</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</source>
        <translation type="vanished">与设备的连接中断：为此任务准备的读卡器已不存在或已被更换。请按“信息”重新查找。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化错误。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>不支持此 ROM 文件格式。</translation>
    </message>
    <message>
        <source>The file is shorter than an iNES header (16 bytes): choose a .nes image.</source>
        <translation>文件比 iNES 文件头（16 字节）还短：请选择一个 .nes 映像文件。</translation>
    </message>
    <message>
        <source>The file is not an iNES image (it does not begin with &quot;NES&quot; and 1A): choose a .nes image.</source>
        <translation>该文件不是 iNES 映像文件（开头不是 &quot;NES&quot; 和 1A）：请选择一个 .nes 映像文件。</translation>
    </message>
    <message>
        <source>The image&apos;s header gives no PRG: there is nothing to flash.</source>
        <translation>映像文件头中没有 PRG：没有可烧录的内容。</translation>
    </message>
    <message>
        <source>The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 bytes after the header, and bit 2 of byte 6) and flash again.</source>
        <translation>映像文件带有 512 字节的 trainer，任何卡带都无法容纳：请将其删除（文件头之后的 512 字节，以及字节 6 的位 2）后重新烧录。</translation>
    </message>
    <message>
        <source>The image&apos;s PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here holds it.</source>
        <translation>映像文件的 PRG 或 CHR 超过 255 个存储体（NES 2.0 字节 9）：这里没有电路板能容纳它。</translation>
    </message>
    <message>
        <source>The image names mapper %1 (NES 2.0): only mappers 0 to 255 can be flashed.</source>
        <translation>映像文件指定的是 mapper %1（NES 2.0）：只能烧录 mapper 0 到 255。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, its header announces %2: the image is cut short.</source>
        <translation>文件有 %1 字节，而其文件头声明为 %2：映像文件不完整。</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to find it again.</source>
        <translation>与设备的连接中断：为此任务准备的读卡器已不存在或已被更换。请按“信息”重新查找。</translation>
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
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
    </message>
</context>
<context>
    <name>KeyStore</name>
    <message>
        <source>Warning: skipped damaged line %1 of %2; the other keys are used.</source>
        <translation>警告：已跳过 %2 中损坏的第 %1 行；其他键值照常使用。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: check its permissions.</source>
        <translation>无法创建文件夹 %1：请检查其权限。</translation>
    </message>
    <message>
        <source>Another program holds %1: try again when it has finished.</source>
        <translation type="vanished">另一个程序正在使用 %1：请在其完成后重试。</translation>
    </message>
    <message>
        <source>Cannot write %1: check its permissions.</source>
        <translation>无法写入 %1：请检查其权限。</translation>
    </message>
    <message>
        <source>Cannot write %1: check the free space and its permissions.</source>
        <translation>无法写入 %1：请检查可用空间和其权限。</translation>
    </message>
    <message>
        <source>%1 is not a regular file: move it away, then run the job again.</source>
        <translation>%1 不是普通文件：请将其移走，然后重新运行任务。</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): check its permissions.</source>
        <translation>无法读取 %1（%2）：请检查其权限。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, too large for a key file: move it away.</source>
        <translation>%1 大于 %2 MiB，对键值文件来说太大：请将其移走。</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): check the disk.</source>
        <translation>无法读取 %1（%2）：请检查磁盘。</translation>
    </message>
    <message>
        <source>Stopped while another program held %1: the key file was not changed.</source>
        <translation>在另一个程序占用 %1 时已停止：键值文件未被更改。</translation>
    </message>
    <message>
        <source>Another program has held %1 for %2 seconds without changing the key file, which was not changed: close that program and try again.</source>
        <translation>另一个程序已占用 %1 达 %2 秒而未更改键值文件，键值文件未被更改：请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>Cannot lock %1 (%2): the key file was not changed.</source>
        <translation>无法锁定 %1（%2）：键值文件未被更改。</translation>
    </message>
    <message>
        <source>Waiting for %1: another program holds it (at most %2 seconds while the key file does not change).</source>
        <translation>正在等待 %1：另一个程序正在占用它（键值文件没有变化时最多等待 %2 秒）。</translation>
    </message>
    <message>
        <source>Permission denied: %1 may not be written by this user, so the key file was not changed. Check the permissions of its folder.</source>
        <translation>权限不足：当前用户无权写入 %1，因此键值文件未被更改。请检查其所在文件夹的权限。</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Erasing the flash chip: %v of at most %m s</source>
        <extracomment>%v and %m are the progress bar&apos;s own fields: the seconds waited and the most the job waits. Keep both.</extracomment>
        <translation>正在擦除闪存芯片：已等待 %v 秒，最多 %m 秒</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="vanished">信息</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation type="vanished">导出</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation type="vanished">读取 RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation type="vanished">烧录</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation type="vanished">写入 RAM</translation>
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
        <translation>设置：MMC 类型 %1，PRG %2，CHR %3，镜像 %4，RAM %5</translation>
    </message>
    <message>
        <source>Settings: mapper %1, PRG %2, CHR %3 (from the image)</source>
        <translation>设置：MMC 类型 %1，PRG %2，CHR %3（取自映像文件）</translation>
    </message>
    <message>
        <source>Settings: mapper %1, RAM %2</source>
        <translation>设置：MMC 类型 %1，RAM %2</translation>
    </message>
    <message>
        <source>, old adapter</source>
        <translation>，旧版适配器</translation>
    </message>
    <message>
        <source>The reader is busy: another program is using it. Try again when it has finished.</source>
        <translation>读卡器正忙：另一个程序正在使用它。请在其完成后重试。</translation>
    </message>
    <message>
        <source>The reader is busy: %1 is using it. Try again when it has finished.</source>
        <translation>读卡器正忙：%1 正在使用它。请在其完成后重试。</translation>
    </message>
    <message>
        <source>Can not lock the reader for this program: the user&apos;s runtime folder (XDG_RUNTIME_DIR, else /tmp) must be writable.</source>
        <translation>无法为本程序锁定读卡器：用户的运行时文件夹（XDG_RUNTIME_DIR，否则为 /tmp）必须可写。</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</source>
        <translation type="vanished">与设备的连接中断：为此任务准备的读卡器已不存在或已被更换。请按“信息”重新查找。</translation>
    </message>
    <message>
        <source>Searching the catalogue by reading the cartridge...</source>
        <translation>正在读取卡带以在数据库中查找……</translation>
    </message>
    <message>
        <source>Found by reading the cartridge: PRG CRC-32 %1 and CHR CRC-32 %2 match the catalogue.</source>
        <translation>通过读取卡带找到：PRG CRC-32 %1 和 CHR CRC-32 %2 与数据库一致。</translation>
    </message>
    <message>
        <source>Search cancelled: the cartridge is not identified. Run Info again, or set the mapper and sizes by hand.</source>
        <translation>查找已取消：未能识别卡带。请再次运行“信息”，或手动设置 mapper 和大小。</translation>
    </message>
    <message>
        <source>The file is shorter than an iNES header (16 bytes): choose a .nes image.</source>
        <translation>文件比 iNES 文件头（16 字节）还短：请选择一个 .nes 映像文件。</translation>
    </message>
    <message>
        <source>The file is not an iNES image (it does not begin with &quot;NES&quot; and 1A): choose a .nes image.</source>
        <translation>该文件不是 iNES 映像文件（开头不是 &quot;NES&quot; 和 1A）：请选择一个 .nes 映像文件。</translation>
    </message>
    <message>
        <source>The image&apos;s header gives no PRG: there is nothing to flash.</source>
        <translation>映像文件头中没有 PRG：没有可烧录的内容。</translation>
    </message>
    <message>
        <source>The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 bytes after the header, and bit 2 of byte 6) and flash again.</source>
        <translation>映像文件带有 512 字节的 trainer，任何卡带都无法容纳：请将其删除（文件头之后的 512 字节，以及字节 6 的位 2）后重新烧录。</translation>
    </message>
    <message>
        <source>The image&apos;s PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here holds it.</source>
        <translation>映像文件的 PRG 或 CHR 超过 255 个存储体（NES 2.0 字节 9）：这里没有电路板能容纳它。</translation>
    </message>
    <message>
        <source>The image names mapper %1 (NES 2.0): only mappers 0 to 255 can be flashed.</source>
        <translation>映像文件指定的是 mapper %1（NES 2.0）：只能烧录 mapper 0 到 255。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, its header announces %2: the image is cut short.</source>
        <translation>文件有 %1 字节，而其文件头声明为 %2：映像文件不完整。</translation>
    </message>
    <message>
        <source>%1: the symbolic links lead nowhere; choose another file.</source>
        <translation>%1：符号链接指向不存在的目标；请选择其他文件。</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a folder, a device or a FIFO): choose another file.</source>
        <translation>%1 不是普通文件（而是文件夹、设备或 FIFO）：请选择其他文件。</translation>
    </message>
    <message>
        <source>%1 may not be written by this user: choose another file, or allow writing it.</source>
        <translation>当前用户无权写入 %1：请选择其他文件，或允许写入该文件。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist: create it, or choose another folder.</source>
        <translation>文件夹 %1 不存在：请创建它，或选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 may not be written by this user: choose another folder.</source>
        <translation>当前用户无权写入文件夹 %1：请选择其他文件夹。</translation>
    </message>
    <message>
        <source>%1 cannot be read: it does not exist, or is no file you may read. Choose the .nes image to flash.</source>
        <translation>无法读取 %1：它不存在，或不是您可读取的文件。请选择要烧录的 .nes 映像文件。</translation>
    </message>
    <message>
        <source>The cartridge did not return to its power-on view after the search: unplug it and plug it in again before the next job.</source>
        <translation>查找结束后卡带没有回到上电时的状态：请在下一个任务前拔下卡带并重新插入。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder: choose a folder, or give the file&apos;s name without the final separator.</source>
        <translation>%1 是文件而不是文件夹：请选择一个文件夹，或去掉末尾的分隔符以指定该文件名。</translation>
    </message>
    <message>
        <source>%1 cannot be read: it does not exist, or is no regular file you may read. Choose the .sav file to write.</source>
        <translation>无法读取 %1：它不存在，或不是您可读取的普通文件。请选择要写入的 .sav 文件。</translation>
    </message>
    <message>
        <source>The reader was lost during the search: the cartridge is not identified. Plug the reader in again, then run Info.</source>
        <translation>查找过程中与读卡器的连接中断：未能识别卡带。请重新插入读卡器，然后运行“信息”。</translation>
    </message>
    <message>
        <source>The cartridge has changed since Info: it is treated as not identified. Press Info to identify it.</source>
        <translation>自上次 Info 以来卡带已更换：现视为未识别。请按 Info 进行识别。</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The letter after &amp; is the button&apos;s Alt key; keep the six of this tab different from each other in every language.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>信息(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Dump</source>
        <translation>导出(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Read RAM</source>
        <translation>读取 RAM(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;FLASH</source>
        <translation>烧录(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Write RAM</source>
        <translation>写入 RAM(&amp;W)</translation>
    </message>
    <message>
        <source>%p% - %1 left</source>
        <extracomment>%p% is the progress bar&apos;s percentage; %1 the time left, as 1:05.</extracomment>
        <translation>%p% - 剩余 %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Stopped at %p%</source>
        <extracomment>%p% is the progress bar&apos;s percentage where the job ended.</extracomment>
        <translation>已在 %p% 处停止</translation>
    </message>
    <message>
        <source>Failed at %p%</source>
        <translation>在 %p% 处失败</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>timing NTSC</source>
        <translation>时序 NTSC</translation>
    </message>
    <message>
        <source>timing PAL</source>
        <translation>时序 PAL</translation>
    </message>
    <message>
        <source>timing multiple-region</source>
        <translation>时序 多区域</translation>
    </message>
    <message>
        <source>timing Dendy</source>
        <translation>时序 Dendy</translation>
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
        <translation>取自数据库的 NES 2.0 文件头字段：%1。</translation>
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
        <translation>电路板推测：mapper %1，PRG %2 KiB，%3。</translation>
    </message>
    <message>
        <source>It is a guess, not a catalogue entry: the mapper %1 script read %2 KiB of PRG with no bank twice, ending in the bank the cartridge shows at $E000 at power-on, the same when read again (%3 trial reads showed it); the CHR size is where its banks start to repeat. The settings are set to it.</source>
        <translation>这是推测，不是数据库条目：mapper %1 的脚本读取了 %2 KiB 的 PRG，没有重复的存储体，最后一个存储体就是卡带上电时在 $E000 显示的存储体，再次读取结果相同（%3 次试读显示了这一结果）；CHR 大小取自其存储体开始重复的位置。设置已按此推测填写。</translation>
    </message>
    <message>
        <source>The boards with registers at $6000-$7FFF were not tried: the save could not be backed up first.</source>
        <translation>未尝试寄存器位于 $6000-$7FFF 的电路板：无法先备份存档。</translation>
    </message>
    <message>
        <source>Before the boards with registers at $6000-$7FFF are tried, the save area was backed up to %1</source>
        <translation>在尝试寄存器位于 $6000-$7FFF 的电路板之前，存档区已备份到 %1</translation>
    </message>
    <message>
        <source>Warning: a byte of the save area at $6000-$7FFF did not read back after the search, and the power-on view showed no save to back up: check the save in the game.</source>
        <translation>警告：查找结束后，$6000-$7FFF 存档区中有字节未能按原样读回，且上电状态下没有可备份的存档：请在游戏中检查存档。</translation>
    </message>
    <message>
        <source>Warning: the save area at $6000-$7FFF differs from before the search. Restore it with Write RAM from %1, with the cartridge&apos;s mapper and save-RAM size set.</source>
        <translation>警告：$6000-$7FFF 存档区与查找前不同。请设置好卡带的 mapper 和存档 RAM 大小，用“写入 RAM”从 %1 恢复。</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF was open bus in the power-on view; every byte the search wrote there read back as it was.</source>
        <translation>上电状态下 $6000-$7FFF 存档区为开路总线；查找写入该处的每个字节都按原样读回。</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF reads as before the search (backup %1).</source>
        <translation>$6000-$7FFF 存档区读出与查找前相同（备份 %1）。</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF had changed during the search; the kept bytes were written back and read back the same (backup %1).</source>
        <translation>$6000-$7FFF 存档区在查找期间发生了变化；已写回保留的字节，读回结果一致（备份 %1）。</translation>
    </message>
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>The manifest %1 could not be written (%2): the job&apos;s file is kept; add its row later by running the job again with --manifest.</source>
        <translation>无法写入清单 %1（%2）：作业的文件已保留；之后可再次以 --manifest 运行该作业来补上这一行。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>Waiting for the manifest %1: another program holds its lock (at most %2 seconds while it does not change it).</source>
        <translation>正在等待清单 %1：另一个程序持有它的锁（该程序不修改清单时最多等待 %2 秒）。</translation>
    </message>
    <message>
        <source>stopped while another program held its lock; the row was not added</source>
        <translation>在另一个程序持有其锁时已停止；未添加这一行</translation>
    </message>
    <message>
        <source>another program has held its lock for %1 seconds without writing to it</source>
        <translation>另一个程序持有其锁已达 %1 秒而未写入</translation>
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
        <translation>%1 是按 %2 位整数编译的；mapper 脚本使用 32 位整数：请用 32 位的 Squirrel 3.1（squirrel3 -c）重新编译，或使用其源代码文本。</translation>
    </message>
    <message>
        <source>%1 was compiled by a Squirrel with %2-byte characters and %3-byte floats, this one has %4 and %5: compile it again with squirrel3 -c, or use its source text.</source>
        <translation>%1 是由字符为 %2 字节、浮点数为 %3 字节的 Squirrel 编译的，而本程序的分别为 %4 和 %5：请用 squirrel3 -c 重新编译，或使用其源代码文本。</translation>
    </message>
    <message>
        <source>%1 has no %2 function: this mapper&apos;s script cannot do this job; nothing was transferred.</source>
        <translation>%1 中没有 %2 函数：此 mapper 的脚本无法执行该操作；没有传输任何数据。</translation>
    </message>
    <message>
        <source>Check the mapper (MMC TYPE; --mapper for norvo-cli), or add %1 to the script.</source>
        <translation>请检查 mapper（MMC 类型；norvo-cli 使用 --mapper），或在脚本中添加 %1。</translation>
    </message>
    <message>
        <source>Stopped by the user.</source>
        <translation>已被用户停止。</translation>
    </message>
    <message>
        <source>Start verify PRG...</source>
        <translation>开始校验 PRG……</translation>
    </message>
    <message>
        <source>Verify PRG finish.</source>
        <translation>PRG 校验完成。</translation>
    </message>
    <message>
        <source>Start verify CHR...</source>
        <translation>开始校验 CHR……</translation>
    </message>
    <message>
        <source>Verify CHR finish.</source>
        <translation>CHR 校验完成。</translation>
    </message>
    <message>
        <source>Start second read PRG...</source>
        <translation type="vanished">开始第二次读取 PRG……</translation>
    </message>
    <message>
        <source>Second read PRG finish.</source>
        <translation type="vanished">PRG 第二次读取完成。</translation>
    </message>
    <message>
        <source>Start second read CHR...</source>
        <translation type="vanished">开始第二次读取 CHR……</translation>
    </message>
    <message>
        <source>Second read CHR finish.</source>
        <translation type="vanished">CHR 第二次读取完成。</translation>
    </message>
    <message>
        <source>Start backup SRAM...</source>
        <translation>开始备份 SRAM……</translation>
    </message>
    <message>
        <source>SRAM backup finish.</source>
        <translation>SRAM 备份完成。</translation>
    </message>
    <message>
        <source>Start verify SRAM...</source>
        <translation>开始校验 SRAM……</translation>
    </message>
    <message>
        <source>SRAM verify finish.</source>
        <translation>SRAM 校验完成。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s %1 does not answer like a flash chip (it reads %2 %3): it is not rewritable, or it sits badly in the slot. Nothing was erased.</source>
        <translation>卡带的 %1 没有像闪存芯片那样应答（读到 %2 %3）：它不可重写，或在卡槽中接触不良。未擦除任何内容。</translation>
    </message>
    <message>
        <source>The flash chip did not finish erasing in 120 seconds: re-seat the cartridge and flash again.</source>
        <translation type="vanished">闪存芯片在 120 秒内未完成擦除：请重新插好卡带后再次烧录。</translation>
    </message>
    <message>
        <source>Script error: the mapper script needs more than 64 MiB of memory; it was stopped.</source>
        <translation>脚本错误：mapper 脚本需要超过 64 MiB 的内存；已将其停止。</translation>
    </message>
    <message numerus="yes">
        <source>%n more line(s) of script output were not shown.</source>
        <translation>
            <numerusform>另有 %n 行脚本输出未显示。</numerusform>
        </translation>
    </message>
    <message>
        <source>The script printed more than 8 MiB: its further output is counted, not shown.</source>
        <translation>脚本输出超过 8 MiB：之后的输出只计数，不再显示。</translation>
    </message>
    <message>
        <source>The script&apos;s flash_banks failed: the flash chips were not identified. Nothing was erased.</source>
        <translation>脚本的 flash_banks 失败：未能识别闪存芯片。没有擦除任何内容。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s %1 chip answers the flash ID read with %2, an ID the flash chip table does not know. Nothing was erased. A mask ROM answers with its data: check that the cartridge is rewritable and sits well in the slot. A flash chip the table lacks needs its row (IDs, size, sectors, command decode, erase time from its data sheet) before it can be flashed.</source>
        <translation>卡带的 %1 芯片对闪存 ID 读取的应答为 %2，闪存芯片表中没有这个 ID。没有擦除任何内容。掩膜 ROM 会以其数据作答：请确认卡带可重写并且插好。表中缺少的闪存芯片需要先添加一行（ID、容量、扇区、命令译码、数据手册中的擦除时间）才能烧录。</translation>
    </message>
    <message>
        <source>The image&apos;s %1 (%2 KiB) is larger than the cartridge&apos;s %1 chip (%3, %4 KiB). Nothing was erased: flash an image that fits the chip.</source>
        <translation>映像的 %1（%2 KiB）比卡带的 %1 芯片（%3，%4 KiB）大。没有擦除任何内容：请烧录适合该芯片的映像。</translation>
    </message>
    <message>
        <source>The cartridge was written but not read back: flash it again to be sure of it.</source>
        <translation>卡带已写入但未回读：如需确认，请重新烧录。</translation>
    </message>
    <message>
        <source>The save was written but not read back: write it again to be sure of it.</source>
        <translation>存档已写入但未回读：如需确认，请重新写入。</translation>
    </message>
    <message>
        <source>The cartridge may be left half written: flash it again before playing it.</source>
        <translation>卡带可能只写入了一部分：游玩前请重新烧录。</translation>
    </message>
    <message>
        <source>The flash chips are erased: the cartridge holds no game until it is flashed again.</source>
        <translation>闪存芯片已被擦除：在重新烧录之前，卡带中没有游戏。</translation>
    </message>
    <message>
        <source>The save RAM may be left half written: write the save again (the old save was backed up first).</source>
        <translation>存档 RAM 可能只写入了一部分：请重新写入存档（旧存档已事先备份）。</translation>
    </message>
    <message>
        <source>The flash chip did not finish erasing in %1 seconds: re-seat the cartridge and flash again.</source>
        <translation>闪存芯片在 %1 秒内未完成擦除：请重新插好卡带后再次烧录。</translation>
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
    <message>
        <source>Read twice</source>
        <translation>读取两次</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="vanished">无</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="vanished">自动</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation type="vanished">水平</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation type="vanished">垂直</translation>
    </message>
    <message>
        <source>4-SCREEN</source>
        <translation type="vanished">四屏</translation>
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
        <translation type="vanished">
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
        <translation type="vanished">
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
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked in; its source
ships with the program, so it can be rebuilt against another Qt.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: %1</source>
        <translation>
自由软件：GPL-3.0-or-later，不提供任何担保。
Squirrel：MIT 许可证。Qt：LGPL-3.0，静态链接；随程序附带源代码，
因此可以用其他 Qt 重新构建。
目录：No-Intro 名称采用 CC BY-SA 4.0，以相同方式共享；
MAME 为 CC0-1.0，Nestopia 为 GPL-2.0-or-later，
famicom-soft-list 为 MIT。
全部许可证全文：%1</translation>
    </message>
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: %1</source>
        <translation>
自由软件：GPL-3.0-or-later，不提供任何担保。
Squirrel：MIT 许可证。Qt：LGPL-3.0，动态链接。
目录：No-Intro 名称采用 CC BY-SA 4.0，以相同方式共享；
MAME 为 CC0-1.0，Nestopia 为 GPL-2.0-or-later，
famicom-soft-list 为 MIT。
全部许可证全文：%1</translation>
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
        <translation type="vanished">固件更新成功。</translation>
    </message>
    <message>
        <source>This version of Norvo Driver does not update the reader&apos;s firmware: nothing was changed on the reader.</source>
        <translation>此版本的 Norvo Driver 不会更新读卡器的固件：读卡器上没有任何改动。</translation>
    </message>
</context>
</TS>
