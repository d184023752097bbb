<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>詳しくは &apos;norvo-cli --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>info reads the cartridge&apos;s own settings</source>
        <translation>info はカートリッジ自体の設定を読み取ります</translation>
    </message>
    <message>
        <source>read-ram takes only --mapper, --ram and --auto</source>
        <translation>read-ram に指定できるのは --mapper、--ram、--auto だけです</translation>
    </message>
    <message>
        <source>write-ram takes only --mapper, --ram and --auto</source>
        <translation>write-ram に指定できるのは --mapper、--ram、--auto だけです</translation>
    </message>
    <message>
        <source>flash takes the mapper and sizes from the image header</source>
        <translation>flash はマッパー番号とサイズをイメージのヘッダーから取得します</translation>
    </message>
    <message>
        <source>check-script takes only --board, --prg and --chr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--auto takes the settings from the catalogue, which does not know this cartridge: give them instead with --mapper N --ram KIB.</source>
        <translation>--auto はカタログから設定を取得しますが、このカートリッジはカタログにありません。代わりに --mapper N --ram KIB で設定を指定してください。</translation>
    </message>
    <message>
        <source>--auto takes the settings from the catalogue, which does not know this cartridge: give them instead with --mapper N --prg KIB --chr KIB, and --mirroring MODE and --ram KIB where the board needs them.</source>
        <translation>--auto はカタログから設定を取得しますが、このカートリッジはカタログにありません。代わりに --mapper N --prg KIB --chr KIB で設定を指定し、基板が必要とする場合は --mirroring MODE と --ram KIB も指定してください。</translation>
    </message>
    <message>
        <source>The catalogue does not know this cartridge, so the folder gives no file name: give a file name instead, with the settings --mapper N --prg KIB --chr KIB (and --mirroring MODE and --ram KIB where the board needs them).</source>
        <translation>このカートリッジはカタログにないため、フォルダーからファイル名を決められません。代わりにファイル名を指定し、--mapper N --prg KIB --chr KIB で設定を指定してください（基板が必要とする場合は --mirroring MODE と --ram KIB も）。</translation>
    </message>
    <message>
        <source>The cartridge was identified by a row without a name, so the folder gives no file name: give a file name instead.</source>
        <translation>カートリッジは名前のないカタログ行で識別されたため、フォルダーからファイル名を決められません。代わりにファイル名を指定してください。</translation>
    </message>
    <message>
        <source>--header %1: not a header format; use ines or nes2</source>
        <translation>--header %1: ヘッダー形式ではありません。ines か nes2 を指定してください</translation>
    </message>
    <message>
        <source>--manifest needs a file</source>
        <translation>--manifest にはファイルが必要です</translation>
    </message>
    <message>
        <source>--header goes with dump only</source>
        <translation>--header は dump でのみ使えます</translation>
    </message>
    <message>
        <source>--manifest goes with dump, read-ram and flash only</source>
        <translation>--manifest は dump、read-ram、flash でのみ使えます</translation>
    </message>
    <message>
        <source>a folder as the dump&apos;s file takes the file name from the catalogue: add --auto, or give a file name</source>
        <translation>ダンプ先にフォルダーを指定すると、ファイル名はカタログから決まります。--auto を付けるか、ファイル名を指定してください</translation>
    </message>
</context>
<context>
    <name>FamicomThread</name>
    <message>
        <source>Alloc memory failed.</source>
        <translation>メモリの確保に失敗しました。</translation>
    </message>
    <message>
        <source>Load file failed.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM ファイルの長さが正しくありません。</translation>
    </message>
    <message>
        <source>Unknow operate.</source>
        <translation>不明な操作です。</translation>
    </message>
    <message>
        <source>Transfer incomplete: %1 of %2 bytes of %3 moved.</source>
        <translation>転送が完了していません: %3 の %2 バイトのうち %1 バイトしか転送されていません。</translation>
    </message>
    <message>
        <source>PRG CRC: 0x</source>
        <translation>PRG チェックサム CRC: 0x</translation>
    </message>
    <message>
        <source>CHR CRC: 0x</source>
        <translation>CHR チェックサム CRC: 0x</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>ファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>This dump is not in the built-in catalogue.</source>
        <translation>このダンプは内蔵カタログにありません。</translation>
    </message>
    <message>
        <source>Verified: PRG and CHR match the catalogue entry &quot;%1&quot;.</source>
        <translation>検証済み: PRG と CHR がカタログの項目「%1」と一致しました。</translation>
    </message>
    <message>
        <source>Warning: only the PRG matches the catalogue entry &quot;%1&quot;; the CHR differs. Check the CHR size and the cartridge contacts, then dump again.</source>
        <translation>警告: カタログの項目「%1」と一致したのは PRG だけで、CHR が異なります。CHR サイズとカートリッジの接点を確認してから、もう一度ダンプしてください。</translation>
    </message>
    <message>
        <source>Warning: only the CHR matches the catalogue entry &quot;%1&quot;; the PRG differs. Check the PRG size and the cartridge contacts, then dump again.</source>
        <translation>警告: カタログの項目「%1」と一致したのは CHR だけで、PRG が異なります。PRG サイズとカートリッジの接点を確認してから、もう一度ダンプしてください。</translation>
    </message>
    <message>
        <source>Read session key failed.</source>
        <translation>セッションキーの読み出しに失敗しました。</translation>
    </message>
    <message>
        <source>Without header (PRG+CHR): CRC-32 %1, SHA-1 %2</source>
        <translation>ヘッダーなし (PRG+CHR): CRC-32 %1、SHA-1 %2</translation>
    </message>
    <message>
        <source>%1 already holds these bytes: nothing was written.</source>
        <translation>%1 はすでに同じデータを保持しています。何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>%1 holds other bytes: written to %2 instead.</source>
        <translation>%1 は別のデータを保持しています。代わりに %2 に書き込みました。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>「ファームウェア更新」を押すとファームウェアを更新します。</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>ファームウェアの更新を開始します。しばらくお待ちください...</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Erasing the flash chip: %v of at most %m s</source>
        <extracomment>%v and %m are the progress bar&apos;s own fields: the seconds waited and the most the job waits. Keep both.</extracomment>
        <translation>フラッシュチップを消去中: %v 秒経過 (最大 %m 秒)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>ダンプ</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>RAM 読み出し</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>フラッシュ書き込み</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>RAM 書き込み</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>カートリッジの情報を表示します！</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>カートリッジから ROM をダンプします！</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>カートリッジから SRAM を読み出します！</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>書き換え可能なカートリッジに ROM を書き込みます！</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>カートリッジに SRAM を書き込みます！</translation>
    </message>
    <message>
        <source>Norvo Driver Series for FC/NES 3.0 started.</source>
        <translation>Norvo Driver Series for FC/NES 3.0 を起動しました。</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>ROM の保存先...</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM (*.nes)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>ROM からファイルへデータを読み出しています:</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>SRAM の保存先...</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES セーブデータ (*.sav)</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>セーブデータをファイルへ読み出しています:</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>ROM ファイルを選択</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM ファイル (*.nes)</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>次のファイルから ROM をカートリッジに書き込んでいます:</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>セーブファイルを選択</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES セーブファイル (*.sav)</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>次のファイルからセーブデータをカートリッジに書き込んでいます:</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作に失敗しました。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました！</translation>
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
        <translation>RAM サイズを設定してください。</translation>
    </message>
    <message>
        <source>ROM file length error.</source>
        <translation>ROM ファイルの長さが正しくありません。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>この ROM ファイル形式には対応していません。</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>スクリプトファイルがありません:</translation>
    </message>
    <message>
        <source>Can not open DE Zuvuzu.</source>
        <translation>DE Zuvuzu を開けません。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--カートリッジ情報--</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>説明: </translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>発売元: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>発売年: </translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG サイズ: </translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR サイズ: </translation>
    </message>
    <message>
        <source>Read cartridge error.</source>
        <translation>カートリッジの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>The cassette is unstable, try to re-plug.</source>
        <translation>カートリッジの接触が不安定です。差し直してください。</translation>
    </message>
    <message>
        <source>Find black Cartridge.</source>
        <translation>空のカートリッジを検出しました。</translation>
    </message>
    <message>
        <source>Also maybe it&apos;s broken or not insert a cartrigde.</source>
        <translation>カートリッジが壊れているか、挿入されていない可能性もあります。</translation>
    </message>
    <message>
        <source>Cartridge information is not in built-in database.</source>
        <translation>内蔵データベースにこのカートリッジの情報がありません。</translation>
    </message>
    <message>
        <source>Try manual-setting and dump.</source>
        <translation>手動で設定してからダンプしてください。</translation>
    </message>
    <message>
        <source>Debug information: </source>
        <translation>デバッグ情報: </translation>
    </message>
    <message>
        <source>%1, given by %2, does not exist: check the path.</source>
        <translation>%2 で指定された %1 は存在しません。パスを確認してください。</translation>
    </message>
    <message>
        <source>%1, given by %2, is a file, not a folder: give the folder where the reader&apos;s drive is mounted.</source>
        <translation>%2 で指定された %1 はフォルダーではなくファイルです。リーダーのドライブがマウントされているフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>%1, given by %2, holds no N-DRIVER.DMP: that folder is not a reader&apos;s drive; give the folder where the DE Zuvuzu is mounted.</source>
        <translation>%2 で指定された %1 には N-DRIVER.DMP がありません。このフォルダーはリーダーのドライブではありません。DE Zuvuzu がマウントされているフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>No removable drive is a DE Zuvuzu: plug in the reader, wait until its drive appears, then try again.</source>
        <translation>リムーバブルドライブに DE Zuvuzu がありません。リーダーを接続し、ドライブが現れるのを待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5</source>
        <translation>設定: マッパー %1、PRG %2、CHR %3、ミラーリング %4、RAM %5</translation>
    </message>
    <message>
        <source>Settings: mapper %1, PRG %2, CHR %3 (from the image)</source>
        <translation>設定: マッパー %1、PRG %2、CHR %3 (イメージから)</translation>
    </message>
    <message>
        <source>Settings: mapper %1, RAM %2</source>
        <translation>設定: マッパー %1、RAM %2</translation>
    </message>
    <message>
        <source>, old adapter</source>
        <translation>、旧アダプター</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start dump PRG...</source>
        <translation>PRG のダンプを開始します...</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG のダンプが完了しました。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>CHR のダンプを開始します...</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR のダンプが完了しました。</translation>
    </message>
    <message>
        <source>Start erase PRG...</source>
        <translation>PRG の消去を開始します...</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG の消去が完了しました。</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>CHR の消去を開始します...</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR の消去が完了しました。</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>PRG の書き込みを開始します...</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG の書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>CHR の書き込みを開始します...</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR の書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>SRAM の読み出しを開始します...</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM の読み出しが完了しました。</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>SRAM の書き込みを開始します...</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM の書き込みが完了しました。</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>コアスクリプトの実行中にエラーが発生しました
</translation>
    </message>
    <message>
        <source>Device lost while erasing.</source>
        <translation>消去中にデバイスとの接続が失われました。</translation>
    </message>
    <message>
        <source>Unknow operate!</source>
        <translation>不明な操作です！</translation>
    </message>
    <message>
        <source>Erase command not received by the device.</source>
        <translation>消去コマンドがデバイスに届きませんでした。</translation>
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
        <translation>%1 に %2 関数がありません。このマッパーのスクリプトではこの操作はできません。何も転送していません。</translation>
    </message>
    <message>
        <source>Check the mapper (MMC TYPE; --mapper for norvo-cli), or add %1 to the script.</source>
        <translation>マッパー (MMC タイプ、norvo-cli では --mapper) を確認するか、スクリプトに %1 を追加してください。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMC タイプ:</translation>
    </message>
    <message>
        <source>MIR TYPE:</source>
        <translation>ミラーリング:</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG サイズ:</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR サイズ:</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM サイズ:</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>旧型 NES アダプタに対応する</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Norvo Cartridge Driver/Dumper</source>
        <translation>Norvo カートリッジ ドライバ/ダンパー</translation>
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
Norvo プロジェクト</translation>
    </message>
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: /usr/share/doc/norvo/copyright</source>
        <translation>
フリーソフトウェア: GPL-3.0-or-later、無保証です。
Squirrel: MIT ライセンス。Qt: LGPL-3.0（動的リンク）。
カタログ: No-Intro の名称は CC BY-SA 4.0（同一条件で共有）、
MAME は CC0-1.0、Nestopia は GPL-2.0-or-later、
famicom-soft-list は MIT。
すべてのライセンスの全文: /usr/share/doc/norvo/copyright</translation>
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
フリーソフトウェア: GPL-3.0-or-later、無保証です。
Squirrel: MIT ライセンス。Qt: LGPL-3.0（静的リンク）。ソースを同梱
しているので、別の Qt で再ビルドできます。
カタログ: No-Intro の名称は CC BY-SA 4.0（同一条件で共有）、
MAME は CC0-1.0、Nestopia は GPL-2.0-or-later、
famicom-soft-list は MIT。
すべてのライセンスの全文: プログラムと同じフォルダーの NOTICE.txt</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>ウェブサイト: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>メール: </translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>このプログラムとデバイス（あわせて「セット」）では、次のことができます:
- 手持ちのカートリッジからゲームのバックアップを作り、PC で遊ぶ
- カートリッジと PC の間でゲームのセーブデータを転送する
- 自作のゲームを実機で直接テストする
  （書き換え可能なカートリッジが必要です）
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
        <translation>ジョブ実行中</translation>
    </message>
    <message>
        <source>A cartridge job is still running. Closing now stops it, and a cartridge being written is left half written.
Close anyway?</source>
        <translation>カートリッジのジョブがまだ実行中です。いま閉じるとジョブは中止され、書き込み中のカートリッジは途中までしか書き込まれません。
それでも閉じますか？</translation>
    </message>
    <message>
        <source>ZA Voziro 3.0 build - </source>
        <translation>ZA Voziro 3.0 ビルド - </translation>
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
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Update firmware successful.</source>
        <translation>ファームウェアの更新に成功しました。</translation>
    </message>
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>The manifest %1 could not be written (%2): the job&apos;s file is kept; add its row later by running the job again with --manifest.</source>
        <translation>マニフェスト %1 に書き込めませんでした (%2)。ジョブのファイルは残っています。後で --manifest を付けてジョブをもう一度実行すると行が追加されます。</translation>
    </message>
</context>
</TS>
