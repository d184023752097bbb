<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CheckScript</name>
    <message>
        <source>dump</source>
        <translation>ダンプ</translation>
    </message>
    <message>
        <source>flash</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>read/write RAM</source>
        <translation>RAM 読み書き</translation>
    </message>
    <message>
        <source>The virtual device did not answer.</source>
        <translation>仮想デバイスが応答しませんでした。</translation>
    </message>
    <message>
        <source>image PRG $%1</source>
        <translation>イメージの PRG $%1</translation>
    </message>
    <message>
        <source>image CHR $%1</source>
        <translation>イメージの CHR $%1</translation>
    </message>
    <message>
        <source>not 8 KiB of the image</source>
        <translation>イメージのどの 8 KiB でもありません</translation>
    </message>
    <message>
        <source>  expected %1</source>
        <translation>  期待値 %1</translation>
    </message>
    <message>
        <source>no board named %1 (zuvuzu-sim --list-boards lists them)</source>
        <translation>%1 という名前の基板はありません (zuvuzu-sim --list-boards で一覧を表示できます)</translation>
    </message>
    <message>
        <source>board %1 does not take PRG %2 KiB with CHR %3 KiB: give --prg and --chr that it takes</source>
        <translation>基板 %1 は PRG %2 KiB と CHR %3 KiB の組み合わせに対応していません。対応する --prg と --chr を指定してください</translation>
    </message>
    <message>
        <source>Dump through the virtual device: board %1, PRG %2 KiB, %3</source>
        <translation>仮想デバイスでダンプ: 基板 %1、PRG %2 KiB、%3</translation>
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
        <translation>ダンプに失敗しました (上のログを参照)</translation>
    </message>
    <message>
        <source>Banks read, 8 KiB each, and where they came from:</source>
        <translation>読み出したバンク (各 8 KiB) とその出どころ:</translation>
    </message>
    <message>
        <source>%1 of %2 banks are not where the image has them</source>
        <translation>%2 バンクのうち %1 バンクがイメージと同じ位置にありません</translation>
    </message>
    <message>
        <source>The dump is the image: all %1 banks in place.</source>
        <translation>ダンプはイメージと一致します: %1 バンクすべてが正しい位置にあります。</translation>
    </message>
    <message>
        <source>%1 line %2, column %3: %4</source>
        <translation>%1 %2 行目 %3 列目: %4</translation>
    </message>
    <message>
        <source> (%1 line %2)</source>
        <translation> (%1 %2 行目)</translation>
    </message>
    <message>
        <source>cannot be loaded: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>the top level failed</source>
        <translation>トップレベルの実行に失敗しました</translation>
    </message>
    <message>
        <source>compiled for %1-bit integers; mapper scripts have 32-bit integers: compile it again with a 32-bit Squirrel 3.1 (squirrel3 -c), or use its source text</source>
        <translation>は %1 ビット整数向けにコンパイルされています。マッパースクリプトの整数は 32 ビットです。32 ビットの Squirrel 3.1 (squirrel3 -c) でコンパイルし直すか、ソーステキストを使ってください</translation>
    </message>
    <message>
        <source>compiled by a Squirrel with %1-byte characters and %2-byte floats, this one has %3 and %4: compile it again with squirrel3 -c, or use its source text</source>
        <translation>は文字が %1 バイト、浮動小数点数が %2 バイトの Squirrel でコンパイルされていますが、このプログラムではそれぞれ %3 と %4 です。squirrel3 -c でコンパイルし直すか、ソーステキストを使ってください</translation>
    </message>
    <message>
        <source>Entry points for each job kind:</source>
        <translation>ジョブの種類ごとのエントリポイント:</translation>
    </message>
    <message>
        <source>%1 takes %2 parameters; the host calls it with %3 (job, size and a number)</source>
        <translation>%1 の引数は %2 個ですが、ホストは %3 個 (ジョブ、サイズ、数値) で呼び出します</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source> (missing: %1)</source>
        <translation> (不足: %1)</translation>
    </message>
    <message>
        <source>%1 defines %2 but not %3: such a job cannot run</source>
        <translation>%1 は %2 を定義していますが %3 がありません。このジョブは実行できません</translation>
    </message>
    <message>
        <source>%1 has only some of its CHR entry points (missing %2)</source>
        <translation>%1 には CHR のエントリポイントが一部しかありません (不足: %2)</translation>
    </message>
    <message>
        <source>power-on view</source>
        <translation>電源投入時の状態</translation>
    </message>
    <message>
        <source>none (after a stopped job the cartridge must be re-plugged)</source>
        <translation>なし (ジョブを停止した後はカートリッジを差し直す必要があります)</translation>
    </message>
    <message>
        <source>%1 takes %2 parameters; the host calls it with %3 (job)</source>
        <translation>%1 の引数は %2 個ですが、ホストは %3 個 (ジョブ) で呼び出します</translation>
    </message>
    <message>
        <source>%1 looks like a misspelt %2: the host only calls %2</source>
        <translation>%1 は %2 の綴り間違いのようです。ホストが呼び出すのは %2 だけです</translation>
    </message>
    <message>
        <source>%1 replaces the host&apos;s native of that name</source>
        <translation>%1 はホストの同名のネイティブ関数を置き換えています</translation>
    </message>
    <message>
        <source>%1 defines no entry point of any job kind</source>
        <translation>%1 にはどの種類のジョブのエントリポイントも定義されていません</translation>
    </message>
    <message>
        <source>Script %1</source>
        <translation>スクリプト %1</translation>
    </message>
    <message>
        <source>Problem: %1 is not a file.</source>
        <translation>問題: %1 はファイルではありません。</translation>
    </message>
    <message>
        <source>Problem: %1 %2.</source>
        <translation>問題: %1 %2。</translation>
    </message>
    <message>
        <source>  compiled form, 32-bit integers</source>
        <translation>  コンパイル済み形式、32 ビット整数</translation>
    </message>
    <message>
        <source>  source text</source>
        <translation>  ソーステキスト</translation>
    </message>
    <message>
        <source>  prints: %1</source>
        <translation>  出力: %1</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>問題: %1</translation>
    </message>
    <message>
        <source>the script&apos;s top level stops: %1</source>
        <translation>スクリプトのトップレベルが停止しました: %1</translation>
    </message>
    <message>
        <source>--board needs the virtual device, which this build does not carry</source>
        <translation>--board には仮想デバイスが必要ですが、このビルドには含まれていません</translation>
    </message>
    <message>
        <source>Problem: %1.</source>
        <translation>問題: %1。</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>問題は見つかりませんでした。</translation>
    </message>
    <message>
        <source>it needs more than %1 MiB of memory, where a job stops it</source>
        <translation>%1 MiB を超えるメモリを必要とします（ジョブではここで停止されます）</translation>
    </message>
    <message>
        <source>(%1 more lines past the 8 MiB a job shows)</source>
        <translation>（ジョブが表示する 8 MiB を超えた %1 行は表示しません）</translation>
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
        <translation type="vanished">read-ram に指定できるのは --mapper、--ram、--auto だけです</translation>
    </message>
    <message>
        <source>write-ram takes only --mapper, --ram and --auto</source>
        <translation type="vanished">write-ram に指定できるのは --mapper、--ram、--auto だけです</translation>
    </message>
    <message>
        <source>flash takes the mapper and sizes from the image header</source>
        <translation type="vanished">flash はマッパー番号とサイズをイメージのヘッダーから取得します</translation>
    </message>
    <message>
        <source>check-script takes only --board, --prg and --chr</source>
        <translation>check-script に指定できるのは --board、--prg、--chr だけです</translation>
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
    <message>
        <source>%1: no such file or folder.</source>
        <translation>%1: そのようなファイルやフォルダーはありません。</translation>
    </message>
    <message>
        <source>%1: key %2 for &quot;%3&quot;.</source>
        <translation>%1: 「%3」のキー %2。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;, its key %3 is built in already.</source>
        <translation>%1: 「%2」、そのキー %3 はすでに内蔵されています。</translation>
    </message>
    <message>
        <source>%1: PRG and CHR are no catalogue row; nothing to learn.</source>
        <translation>%1: PRG と CHR に該当するカタログ行がありません。学習するものはありません。</translation>
    </message>
    <message>
        <source>%1: not a readable iNES image; skipped.</source>
        <translation>%1: 読み込める iNES イメージではありません。スキップしました。</translation>
    </message>
    <message>
        <source>%1 new keys remembered in %2.</source>
        <translation>%1 個の新しいキーを %2 に記録しました。</translation>
    </message>
    <message>
        <source>(no row of this catalogue)</source>
        <translation>(このカタログの行ではありません)</translation>
    </message>
    <message>
        <source>%1 keys remembered in %2.</source>
        <translation>%2 に %1 個のキーが記録されています。</translation>
    </message>
    <message>
        <source>Key %1 is not remembered; keys list shows the keys.</source>
        <translation>キー %1 は記録されていません。keys list でキーを表示できます。</translation>
    </message>
    <message>
        <source>%1 keys forgotten.</source>
        <translation>%1 個のキーを削除しました。</translation>
    </message>
    <message>
        <source>0 (none)</source>
        <translation>0 (なし)</translation>
    </message>
    <message>
        <source>%1 %2: not a %3 size; use one of %4 (KiB)</source>
        <translation>%1 %2: %3 サイズではありません。%4 のいずれか (KiB) を指定してください</translation>
    </message>
    <message>
        <source>--mapper %1: not a mapper number; use 0 to %2</source>
        <translation>--mapper %1: マッパー番号ではありません。0 から %2 を指定してください</translation>
    </message>
    <message>
        <source>--mirroring %1: not a mirroring; use one of %2</source>
        <translation>--mirroring %1: ミラーリングではありません。%2 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>--device needs a folder</source>
        <translation>--device にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>--device %1: a folder name with &apos;;&apos; cannot be used</source>
        <translation>--device %1: &apos;;&apos; を含むフォルダー名は使えません</translation>
    </message>
    <message>
        <source>--device %1: a folder name with &apos;:&apos; cannot be used</source>
        <translation>--device %1: &apos;:&apos; を含むフォルダー名は使えません</translation>
    </message>
    <message>
        <source>keys list takes no arguments</source>
        <translation>keys list には引数を指定できません</translation>
    </message>
    <message>
        <source>keys import needs .nes files or folders that hold them</source>
        <translation>keys import には .nes ファイルか、それを含むフォルダーが必要です</translation>
    </message>
    <message>
        <source>keys forget takes one key (hex, as keys list shows it) or --all</source>
        <translation>keys forget にはキーを 1 つ (keys list の表示と同じ 16 進数) か --all を指定してください</translation>
    </message>
    <message>
        <source>keys needs import, list or forget</source>
        <translation>keys には import、list、forget のいずれかが必要です</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; the commands are %2</source>
        <translation>不明なコマンド &apos;%1&apos; です。コマンドは %2 です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos; です</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 には値を指定できません</translation>
    </message>
    <message>
        <source>no command given; the commands are %1</source>
        <translation>コマンドが指定されていません。コマンドは %1 です</translation>
    </message>
    <message>
        <source>--verify goes with dump and read-ram only</source>
        <translation>--verify は dump と read-ram でのみ使えます</translation>
    </message>
    <message>
        <source>--strict goes with dump only</source>
        <translation type="vanished">--strict は dump でのみ使えます</translation>
    </message>
    <message>
        <source>--board goes with check-script only</source>
        <translation>--board は check-script でのみ使えます</translation>
    </message>
    <message>
        <source>--prg and --chr of check-script size the cartridge of --board; give --board NAME</source>
        <translation>check-script の --prg と --chr は --board のカートリッジのサイズを決めます。--board NAME を指定してください</translation>
    </message>
    <message>
        <source>%1 does not go with %2: %3</source>
        <translation>%1 は %2 と一緒に使えません: %3</translation>
    </message>
    <message>
        <source>--auto takes the settings from the cartridge; it does not go with %1</source>
        <translation>--auto は設定をカートリッジから取得します。%1 と一緒には使えません</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 にはファイルが必要です</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>ファイル名が空です</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos; です</translation>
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
        <translation type="vanished">使い方: norvo-cli COMMAND [FILE] [OPTIONS]

Norvo Driver のウィンドウのジョブを DE Zuvuzu カートリッジリーダー/ライターで
実行します。

コマンド:
  info               挿入されたカートリッジを識別する
  dump FILE.nes      カートリッジを iNES イメージにダンプする
  dump DIR/ --auto   同じく DIR にダンプし、ファイル名をカタログから決める
  read-ram FILE.sav  バッテリーバックアップのセーブ RAM をファイルに読み出す
  write-ram FILE.sav セーブファイルをセーブ RAM に書き込む
  flash FILE.nes     書き換え可能なカートリッジにイメージを書き込む
  check-script FILE.nut  マッパースクリプトをコンパイルし、エントリポイントを一覧表示する
  keys import FILE.nes|DIR...  自分のダンプから最終バンクのキーを学習する
  keys list          記録された最終バンクのキーを表示する
  keys forget KEY|--all  記録されたキーを 1 つ、またはすべて削除する

設定 (角かっこ内は既定値):
  --mapper N         iNES マッパー番号、0 から %1 [0]
  --prg KIB          PRG サイズ: %2 [16]
  --chr KIB          CHR サイズ: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          セーブ RAM サイズ: %5 [0]
  --auto             先にカートリッジを識別し、その設定を使う
  --verify           dump: すべてのバンクを 2 回読み、異なれば失敗にする
  --strict           dump: ファイルを書き込んだが検証できなかったとき (カタログに
                     ない、不一致、全バイトが同じ値) に終了ステータス 3 を返す
  --header FORMAT    dump: ines または nes2 (NES 2.0) [ines]
  --manifest FILE    dump、read-ram、flash: CSV のコレクション台帳 FILE に
                     ジョブの行を追加する
フォルダーへのダンプでは既存のファイルを置き換えません。同じデータのファイルは
そのまま残して何も書き込まず、そうでなければ名前に &quot; (2)&quot;、&quot; (3)&quot; などを付けます。
dump はすべての設定を受け付けます。read-ram と write-ram は --mapper、--ram、
--auto を、flash は --mirroring と --ram を受け付けます (残りはイメージのヘッダー
から取得します)。
check-script は --board NAME を受け付けます: 仮想デバイスの基板 NAME をこの
プロセス内でスクリプトを通してダンプします (リーダーは不要)。カートリッジの
サイズは --prg と --chr で決まり、指定がなければ基板が受け付ける最大のサイズです。

カートリッジの最終バンクのキーが内蔵されておらず記録もされていない場合、info と
--auto はカートリッジを読み出してカタログを検索します。その後 info は --auto が
使う設定を表示します。

共通オプション:
  --old-adapter      旧型 NES アダプタに対応する
  --device DIR       検索せずに DIR をデバイスのルートとして使う
  --help             このヘルプを表示して終了する
  --version          バージョンを表示して終了する

ログは標準出力に、進み具合は標準エラーが端末のときに標準エラーに出力します。
終了ステータス: 0 成功、1 操作の失敗または拒否、2 使い方の誤り、3 (--strict 指定時)
ダンプを書き込んだが検証できなかった、129、130、143 はジョブが SIGHUP、Ctrl-C
(SIGINT)、SIGTERM で停止した。Ctrl-C はダンプとセーブ RAM の読み出しを停止し、
ファイルを書き込みません。write-ram は先にカートリッジのセーブデータをデータ
フォルダーの backups/ にバックアップします。プログラムがこれを削除することは
ありません。
</translation>
    </message>
    <message>
        <source>(built %1)</source>
        <translation>(ビルド日 %1)</translation>
    </message>
    <message>
        <source>erasing the flash chip, %1 (Ctrl-C cancels)</source>
        <translation>フラッシュチップを消去中、%1 (Ctrl-C で中止)</translation>
    </message>
    <message>
        <source>[%1] %2% %3 / %4  %5  %6 left</source>
        <translation>[%1] %2% %3 / %4  %5  残り %6</translation>
    </message>
    <message>
        <source>Stopped: no file was written.</source>
        <translation>停止しました: ファイルは書き込んでいません。</translation>
    </message>
    <message>
        <source>Stopped: the cartridge was not written completely.</source>
        <translation>停止しました: カートリッジは最後まで書き込まれていません。</translation>
    </message>
    <message>
        <source>The job had finished before the stop took effect.</source>
        <translation>停止が効く前にジョブは完了していました。</translation>
    </message>
    <message>
        <source>Interrupted: stopping the search.</source>
        <translation>中断しました: 検索を停止しています。</translation>
    </message>
    <message>
        <source>Interrupted: stopping.</source>
        <translation>中断しました: 停止しています。</translation>
    </message>
    <message>
        <source>Interrupted: stopping the write.</source>
        <translation>中断しました: 書き込みを停止しています。</translation>
    </message>
    <message>
        <source>Interrupted: cancelling at the next check of the erase.</source>
        <translation>中断しました: 次に消去の進み具合を確かめるときに中止します。</translation>
    </message>
    <message>
        <source>Stopping now leaves the cartridge half written. Press Ctrl-C again to stop anyway.</source>
        <translation type="vanished">いま停止するとカートリッジは途中までしか書き込まれません。それでも停止するには、もう一度 Ctrl-C を押してください。</translation>
    </message>
    <message>
        <source>Interrupted again: leaving at once.</source>
        <translation>再び中断しました: すぐに終了します。</translation>
    </message>
    <message>
        <source>Stopped: the key file was not changed.</source>
        <translation>停止しました：キーファイルは変更されていません。</translation>
    </message>
    <message>
        <source> (ambiguous: another cartridge has this key; Info reads the cartridge instead)</source>
        <translation>（あいまい：別のカートリッジも同じキーを持つため、Info はカートリッジを読み取って調べます）</translation>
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
        <translation type="vanished">使い方: norvo-cli COMMAND [FILE] [OPTIONS]

Norvo Driver のウィンドウのジョブを DE Zuvuzu カートリッジリーダー/ライターで
実行します。

コマンド:
  info               挿入されたカートリッジを識別する
  dump FILE.nes      カートリッジを iNES イメージにダンプする
  dump DIR/ --auto   同じく DIR にダンプし、ファイル名をカタログから決める
  read-ram FILE.sav  バッテリーバックアップのセーブ RAM をファイルに読み出す
  write-ram FILE.sav セーブファイルをセーブ RAM に書き込む
  flash FILE.nes     書き換え可能なカートリッジにイメージを書き込む
  check-script FILE.nut  マッパースクリプトをコンパイルし、エントリポイントを一覧表示する
  keys import FILE.nes|DIR...  自分のダンプから最終バンクのキーを学習する
  keys list          記録された最終バンクのキーを表示する
  keys forget KEY|--all  記録されたキーを 1 つ、またはすべて削除する

設定 (角かっこ内は既定値):
  --mapper N         iNES マッパー番号、0 から %1 [0]
  --prg KIB          PRG サイズ: %2 [16]
  --chr KIB          CHR サイズ: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          セーブ RAM サイズ: %5 [0]
  --auto             先にカートリッジを識別し、その設定を使う
  --verify           dump: 各読み取り窓を 2 回読み、2 回続けて一致するまで
                     読み直す（最大 8 回）。一致しなければファイルを書かない
  --strict           dump: ファイルを書き込んだが検証できなかったとき (カタログに
                     ない、不一致、全バイトが同じ値) に終了ステータス 3 を返す
  --header FORMAT    dump: ines または nes2 (NES 2.0) [ines]
  --manifest FILE    dump、read-ram、flash: CSV のコレクション台帳 FILE に
                     ジョブの行を追加する
フォルダーへのダンプでは既存のファイルを置き換えません。同じデータのファイルは
そのまま残して何も書き込まず、そうでなければ名前に &quot; (2)&quot;、&quot; (3)&quot; などを付けます。
dump はすべての設定を受け付けます。read-ram と write-ram は --mapper、--ram、
--auto を、flash は --mirroring と --ram を受け付けます (残りはイメージのヘッダー
から取得します)。
check-script は --board NAME を受け付けます: 仮想デバイスの基板 NAME をこの
プロセス内でスクリプトを通してダンプします (リーダーは不要)。カートリッジの
サイズは --prg と --chr で決まり、指定がなければ基板が受け付ける最大のサイズです。

カートリッジの最終バンクのキーが内蔵されておらず記録もされていない場合、info と
--auto はカートリッジを読み出してカタログを検索します。その後 info は --auto が
使う設定を表示します。

共通オプション:
  --old-adapter      旧型 NES アダプタに対応する
  --device DIR       検索せずに DIR をデバイスのルートとして使う
  --help             このヘルプを表示して終了する
  --version          バージョンを表示して終了する

ログは標準出力に、進み具合は標準エラーが端末のときに標準エラーに出力します。
終了ステータス: 0 成功、1 操作の失敗または拒否、2 使い方の誤り、3 (--strict 指定時)
ダンプを書き込んだが検証できなかった、129、130、143 はジョブが SIGHUP、Ctrl-C
(SIGINT)、SIGTERM で停止した。Ctrl-C はダンプとセーブ RAM の読み出しを停止し、
ファイルを書き込みません。write-ram は先にカートリッジのセーブデータをデータ
フォルダーの backups/ にバックアップします。プログラムがこれを削除することは
ありません。
</translation>
    </message>
    <message>
        <source>--strict goes with dump and flash only</source>
        <translation>--strict は dump と flash でのみ使えます</translation>
    </message>
    <message>
        <source>Press Ctrl-C again to stop at once: the cartridge is then left half written.</source>
        <translation>もう一度 Ctrl-C を押すとすぐに停止します。その場合カートリッジは書きかけのまま残ります。</translation>
    </message>
    <message>
        <source>Interrupted again: stopping the write. The cartridge may be left half written: flash it again.</source>
        <translation>再び中断しました：書き込みを停止します。カートリッジは書きかけの可能性があります。もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Interrupted again: stopping the write. The save RAM may be left half written: write the save again.</source>
        <translation>再び中断しました：書き込みを停止します。セーブ RAM は書きかけの可能性があります。セーブをもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>--guess goes with dump only</source>
        <translation>--guess は dump とだけ使えます</translation>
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
        <translation>使い方: norvo-cli COMMAND [FILE] [OPTIONS]

Norvo Driver のウィンドウのジョブを DE Zuvuzu カートリッジリーダー/ライターで
実行します。

コマンド:
  info               挿入されたカートリッジを識別する
  dump FILE.nes      カートリッジを iNES イメージにダンプする
  dump DIR/ --auto   同じく DIR にダンプし、ファイル名をカタログから決める
  read-ram FILE.sav  バッテリーバックアップのセーブ RAM をファイルに読み出す
  write-ram FILE.sav セーブファイルをセーブ RAM に書き込む
  flash FILE.nes     書き換え可能なカートリッジにイメージを書き込む
  check-script FILE.nut  マッパースクリプトをコンパイルし、エントリポイントを一覧表示する
  keys import FILE.nes|DIR...  自分のダンプから最終バンクのキーを学習する
  keys list          記録された最終バンクのキーを表示する
  keys forget KEY|--all  記録されたキーを 1 つ、またはすべて削除する

設定 (角かっこ内は既定値):
  --mapper N         iNES マッパー番号、0 から %1 [0]
  --prg KIB          PRG サイズ: %2 [16]
  --chr KIB          CHR サイズ: %3 [0]
  --mirroring MODE   %4 [auto]
  --ram KIB          セーブ RAM サイズ: %5 [0]
  --auto             先にカートリッジを識別し、その設定を使う
  --guess            dump：--auto と同じ。データベースにないカートリッジには
                     info が表示する基板の推測を使います
  --verify           dump: 各読み取り窓を 2 回読み、2 回続けて一致するまで
                     読み直す（最大 8 回）。一致しなければファイルを書かない
  --strict           dump: ファイルを書き込んだが検証できなかったとき (カタログに
                     ない、不一致、全バイトが同じ値) に終了ステータス 3 を返す
                     flash: 書き込みを読み返していないときも 3 を返す
  --header FORMAT    dump: ines または nes2 (NES 2.0) [ines]
  --manifest FILE    dump、read-ram、flash: CSV のコレクション台帳 FILE に
                     ジョブの行を追加する
フォルダーへのダンプでは既存のファイルを置き換えません。同じデータのファイルは
そのまま残して何も書き込まず、そうでなければ名前に &quot; (2)&quot;、&quot; (3)&quot; などを付けます。
dump はすべての設定を受け付けます。read-ram と write-ram は --mapper、--ram、
--auto を、flash は --mirroring と --ram を受け付けます (残りはイメージのヘッダー
から取得します)。
check-script は --board NAME を受け付けます: 仮想デバイスの基板 NAME をこの
プロセス内でスクリプトを通してダンプします (リーダーは不要)。カートリッジの
サイズは --prg と --chr で決まり、指定がなければ基板が受け付ける最大のサイズです。

カートリッジの最終バンクのキーが内蔵されておらず記録もされていない場合、info と
--auto はカートリッジを読み出してカタログを検索します。その後 info は --auto が
使う設定を表示します。

共通オプション:
  --old-adapter      旧型 NES アダプタに対応する
  --device DIR       検索せずに DIR をデバイスのルートとして使う
  --help             このヘルプを表示して終了する
  --version          バージョンを表示して終了する

ログは標準出力に、進み具合は標準エラーが端末のときに標準エラーに出力します。
終了ステータス: 0 成功、1 操作の失敗または拒否、2 使い方の誤り、3 (--strict 指定時)
ダンプを書き込んだが検証できなかった、129、130、143 はジョブが SIGHUP、Ctrl-C
(SIGINT)、SIGTERM で停止した。Ctrl-C はダンプとセーブ RAM の読み出しを停止し、
ファイルを書き込みません。カートリッジへの書き込み中は、最初の Ctrl-C でジョブは
書き込みと確認を終えてから終わり、2 回目の Ctrl-C で書きかけのまま停止します。write-ram は先にカートリッジのセーブデータをデータ
フォルダーの backups/ にバックアップします。プログラムがこれを削除することは
ありません。
</translation>
    </message>
    <message>
        <source>--auto takes only what the catalogue knows. The board guess is --mapper %1 --prg %2 --chr %3: dump with --guess instead of --auto to take it.</source>
        <translation>--auto はデータベースが知っていることだけを使います。基板の推測は --mapper %1 --prg %2 --chr %3 です：これを使うには --auto の代わりに --guess で吸い出してください。</translation>
    </message>
    <message>
        <source>%1 takes only --mapper, --ram and --auto</source>
        <translation>%1 に指定できるのは --mapper、--ram、--auto だけです</translation>
    </message>
    <message>
        <source>%1 takes the mapper and sizes from the image header</source>
        <translation>%1 はマッパー番号とサイズをイメージのヘッダーから取得します</translation>
    </message>
</context>
<context>
    <name>DumpReportButton</name>
    <message>
        <source>Dump report...</source>
        <translation>ダンプレポート...</translation>
    </message>
    <message>
        <source>Show the last dump&apos;s bank map, diagnosis and CHR tiles</source>
        <translation>前回のダンプのバンクマップ、診断、CHR タイルを表示します</translation>
    </message>
</context>
<context>
    <name>DumpReportDialog</name>
    <message>
        <source>verified against the catalogue</source>
        <translation>カタログと照合済み</translation>
    </message>
    <message>
        <source>read, not verified</source>
        <translation>読み取り済み、未照合</translation>
    </message>
    <message>
        <source>settled after re-reads</source>
        <translation>再読み込みで安定</translation>
    </message>
    <message>
        <source>unstable: never read the same twice</source>
        <translation>不安定: 2 回続けて同じ内容を読めない</translation>
    </message>
    <message>
        <source>repeats another bank</source>
        <translation>別のバンクと同じ内容</translation>
    </message>
    <message>
        <source>Banks of 8 KiB</source>
        <translation>8 KiB 単位のバンク</translation>
    </message>
    <message>
        <source>Dump report</source>
        <translation>ダンプレポート</translation>
    </message>
    <message>
        <source>No diagnosis: nothing in the reads points to a damaged line or chip.</source>
        <translation>診断なし: 読み取り結果には、損傷した信号線やチップを示すものはありません。</translation>
    </message>
    <message>
        <source>The board has no CHR ROM: no tiles to show.</source>
        <translation>この基板には CHR ROM がありません。表示するタイルはありません。</translation>
    </message>
    <message>
        <source>CHR tiles</source>
        <translation>CHR タイル</translation>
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
    <message>
        <source>The mapper script does not state its board&apos;s chip sizes (flash_limits): the image&apos;s size is not checked against the board.</source>
        <translation>マッパースクリプトに基板のチップサイズ (flash_limits) が書かれていません。イメージのサイズは基板に照らして確認されません。</translation>
    </message>
    <message>
        <source>The image (%1 KiB PRG, %2 KiB CHR) is larger than the board&apos;s flash chips (%3 KiB PRG, %4 KiB CHR): nothing was erased.</source>
        <translation>イメージ (PRG %1 KiB、CHR %2 KiB) が基板のフラッシュチップ (PRG %3 KiB、CHR %4 KiB) より大きいため、何も消去していません。</translation>
    </message>
    <message>
        <source>The board may not show its power-on banks: re-plug the cartridge before the next job.</source>
        <translation>基板が電源投入時のバンクを示していない可能性があります。次のジョブの前にカートリッジを差し直してください。</translation>
    </message>
    <message>
        <source>Device lost.</source>
        <translation>デバイスとの接続が失われました。</translation>
    </message>
    <message>
        <source>The image&apos;s PRG (%1 KiB) or CHR (%2 KiB) does not repeat evenly across what the board reaches of its flash (%3 KiB, %4 KiB), so the board could not show it at every address. Nothing was erased.</source>
        <translation>イメージの PRG (%1 KiB) または CHR (%2 KiB) が、基板から届くフラッシュの範囲 (%3 KiB、%4 KiB) に均等に繰り返して収まらないため、基板がすべてのアドレスでそれを示すことができません。何も消去していません。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save RAM was backed up to %1</source>
        <translation>カートリッジのセーブ RAM を %1 にバックアップしました</translation>
    </message>
    <message>
        <source>Verify failed: %1 does not read back as written. Erase and flash again; if it fails at the same bank, the chip is worn.</source>
        <translation>検証に失敗しました: %1 を読み戻した内容が書き込んだ内容と一致しません。消去してもう一度書き込んでください。同じバンクで再び失敗する場合は、チップが劣化しています。</translation>
    </message>
    <message>
        <source>Verify failed: the save RAM differs from the file from offset 0x%1 on (wrong mapper, RAM left disabled or a bad contact). The old save is in %2</source>
        <translation>検証に失敗しました: セーブ RAM がオフセット 0x%1 以降でファイルと異なります (マッパーの誤り、RAM が無効のまま、または接触不良)。以前のセーブデータは %2 にあります</translation>
    </message>
    <message>
        <source>The two reads differ at %1: clean the cartridge&apos;s contacts and read again. No file was written.</source>
        <translation>2 回の読み出しが %1 で異なります。カートリッジの接点を掃除してから、もう一度読み出してください。ファイルは書き込んでいません。</translation>
    </message>
    <message>
        <source>Warning: every byte of the dump is 0x%1: the slot looks empty or the contacts dirty. Re-seat the cartridge and dump again.</source>
        <translation>警告: ダンプのすべてのバイトが 0x%1 です。スロットが空か、接点が汚れているようです。カートリッジを差し直してから、もう一度ダンプしてください。</translation>
    </message>
    <message>
        <source>%1 bank %2 (offset 0x%3)</source>
        <translation>%1 バンク %2 (オフセット 0x%3)</translation>
    </message>
    <message>
        <source>Warning: this dump does not match &quot;%1&quot;, the cartridge Info identified (PRG CRC 0x%2 expected): clean the contacts, check the settings and dump again.</source>
        <translation>警告: このダンプは「情報」で識別したカートリッジ「%1」と一致しません (PRG CRC は 0x%2 のはず)。接点を掃除し、設定を確認してから、もう一度ダンプしてください。</translation>
    </message>
    <message>
        <source>Cannot make the backup folder %1: free it or make it writable, then write the save again. Nothing was written to the cartridge.</source>
        <translation>バックアップフォルダー %1 を作成できません。その場所を空けるか書き込み可能にしてから、もう一度セーブデータを書き込んでください。カートリッジには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot write the save backup %1: free space in the folder, then write the save again. Nothing was written to the cartridge.</source>
        <translation>セーブデータのバックアップ %1 を書き込めません。フォルダーの空き容量を確保してから、もう一度セーブデータを書き込んでください。カートリッジには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Diagnosis: %1 banks %2 never read the same twice in a row in %3 reads</source>
        <translation>診断: %1 のバンク %2 は %3 回の読み取りで一度も 2 回続けて同じ内容になりませんでした</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 unstable: %3 of %4 bytes changed between reads</source>
        <translation>診断: %1 D%2 が不安定: %4 バイト中 %3 バイトが読み取りごとに変化しました</translation>
    </message>
    <message>
        <source>Diagnosis: %1 does not answer: every byte reads 0xFF (open bus)</source>
        <translation>診断: %1 が応答しません: すべてのバイトが 0xFF（オープンバス）です</translation>
    </message>
    <message>
        <source>Diagnosis: %1 does not answer: every byte reads 0x%2</source>
        <translation>診断: %1 が応答しません: すべてのバイトが 0x%2 です</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 stuck at %3 in every byte of the chip</source>
        <translation>診断: %1 D%2 がチップの全バイトで %3 に固定されています</translation>
    </message>
    <message>
        <source>Diagnosis: %1 D%2 stuck at %3 from bank %4 on</source>
        <translation>診断: %1 D%2 がバンク %4 以降 %3 に固定されています</translation>
    </message>
    <message>
        <source>Diagnosis: %1 A%2 never changes what is read: every two addresses that differ only in it read alike</source>
        <translation>診断: %1 A%2 は読み取り内容を変えません: このビットだけが異なる 2 つのアドレスは常に同じ内容です</translation>
    </message>
    <message>
        <source>Diagnosis: %1 is %2 KiB, smaller than the setting: it is &quot;%3&quot;; set mapper %4, PRG %5 KiB, CHR %6 KiB</source>
        <translation>診断: %1 は %2 KiB で、設定より小さいです: これは「%3」です。マッパー %4、PRG %5 KiB、CHR %6 KiB に設定してください</translation>
    </message>
    <message>
        <source>Diagnosis: PRG matches &quot;%1&quot;, CHR does not</source>
        <translation>診断: PRG は「%1」と一致しますが、CHR は一致しません</translation>
    </message>
    <message>
        <source>Diagnosis: CHR matches &quot;%1&quot;, PRG does not</source>
        <translation>診断: CHR は「%1」と一致しますが、PRG は一致しません</translation>
    </message>
    <message>
        <source>What to do: clean the cartridge&apos;s edge connector with isopropyl alcohol, re-seat it and dump again with &quot;Read twice&quot;.</source>
        <translation>対処: カートリッジの端子をイソプロピルアルコールで清掃し、差し直してから「2 回読み取り」でもう一度ダンプしてください。</translation>
    </message>
    <message>
        <source>What to do: clean the contacts and re-seat the cartridge; if the same line shows again, check that chip&apos;s pin and trace for a lifted leg or a break.</source>
        <translation>対処: 接点を清掃してカートリッジを差し直してください。同じ信号線が再び出る場合は、そのチップのピンと配線に浮きや断線がないか確認してください。</translation>
    </message>
    <message>
        <source>What to do: re-seat the cartridge and dump again; a chip that stays silent is damaged or not enabled by the board (check the mapper setting).</source>
        <translation>対処: カートリッジを差し直してもう一度ダンプしてください。応答しないままのチップは損傷しているか、基板によって有効にされていません（マッパー設定を確認してください）。</translation>
    </message>
    <message>
        <source>What to do: dump again with the settings named above.</source>
        <translation>対処: 上に示した設定でもう一度ダンプしてください。</translation>
    </message>
    <message>
        <source>What to do: clean the contacts and dump again; if the other chip reads the same, the cartridge is a revision or a modification the catalogue does not have.</source>
        <translation>対処: 接点を清掃してもう一度ダンプしてください。もう一方のチップが同じ内容を読むなら、そのカートリッジはカタログにない版か改造品です。</translation>
    </message>
    <message>
        <source>The reads never settled at %1 (8 KiB banks): clean the cartridge&apos;s contacts and dump again. No file was written.</source>
        <translation>%1（8 KiB 単位のバンク）の読み取りが安定しませんでした。カートリッジの接点を清掃してもう一度ダンプしてください。ファイルは書き込まれていません。</translation>
    </message>
    <message numerus="yes">
        <source>Read twice: %n window(s) of %1 needed more reads to settle.</source>
        <translation>
            <numerusform>2 回読み取り: %1 個の読み取り窓のうち %n 個は、安定するまで追加の読み取りが必要でした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Info named &quot;%1&quot; from the last-bank key, which another cartridge shares; the dump&apos;s own PRG and CHR name it.</source>
        <translation>Info は最終バンクのキーから「%1」と判断しましたが、このキーは別のカートリッジと共通です。ダンプ自身の PRG と CHR で名前を付けます。</translation>
    </message>
    <message>
        <source>Cancel noted: the job first finishes writing and checking the cartridge.</source>
        <translation>キャンセルを受け付けました：ジョブはまずカートリッジの書き込みと確認を終えます。</translation>
    </message>
    <message>
        <source>The flash was not read back: the mapper script has no cpu_dump or ppu_dump function, so nothing checked what the chips hold.</source>
        <translation>書き込みは読み返していません：マッパースクリプトに cpu_dump または ppu_dump 関数がないため、チップの内容は確認されていません。</translation>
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
        <source>Can not open DE Zuvuzu.</source>
        <translation>DE Zuvuzu を開けません。</translation>
    </message>
    <message>
        <source>The reader is busy: another program is using it. Try again when it has finished.</source>
        <translation>リーダーは使用中です。別のプログラムが使っています。終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The reader is busy: %1 is using it. Try again when it has finished.</source>
        <translation>リーダーは使用中です。%1 が使っています。終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can not lock the reader for this program: the user&apos;s runtime folder (XDG_RUNTIME_DIR, else /tmp) must be writable.</source>
        <translation>このプログラム用にリーダーをロックできません。ユーザーのランタイムフォルダー (XDG_RUNTIME_DIR、なければ /tmp) が書き込み可能である必要があります。</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</source>
        <translation type="vanished">デバイスとの接続が失われました: このジョブを準備したリーダーがなくなったか、別のものに替わりました。「情報」を押してもう一度探してください。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>ROM File format not suppor.</source>
        <translation>この ROM ファイル形式には対応していません。</translation>
    </message>
    <message>
        <source>The file is shorter than an iNES header (16 bytes): choose a .nes image.</source>
        <translation>ファイルが iNES ヘッダー (16 バイト) より短いです。.nes イメージを選んでください。</translation>
    </message>
    <message>
        <source>The file is not an iNES image (it does not begin with &quot;NES&quot; and 1A): choose a .nes image.</source>
        <translation>このファイルは iNES イメージではありません (&quot;NES&quot; と 1A で始まっていません)。.nes イメージを選んでください。</translation>
    </message>
    <message>
        <source>The image&apos;s header gives no PRG: there is nothing to flash.</source>
        <translation>イメージのヘッダーに PRG がありません。書き込むものがありません。</translation>
    </message>
    <message>
        <source>The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 bytes after the header, and bit 2 of byte 6) and flash again.</source>
        <translation>イメージに 512 バイトのトレーナーがありますが、これを収めるカートリッジはありません。トレーナー (ヘッダーの後の 512 バイトと、バイト 6 のビット 2) を取り除いてから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The image&apos;s PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here holds it.</source>
        <translation>イメージの PRG または CHR が 255 バンクを超えています (NES 2.0 のバイト 9)。これを収められる基板はありません。</translation>
    </message>
    <message>
        <source>The image names mapper %1 (NES 2.0): only mappers 0 to 255 can be flashed.</source>
        <translation>イメージはマッパー %1 (NES 2.0) を指定しています。書き込めるのはマッパー 0 から 255 だけです。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, its header announces %2: the image is cut short.</source>
        <translation>ファイルは %1 バイトですが、ヘッダーには %2 とあります。イメージが途中で切れています。</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to find it again.</source>
        <translation>デバイスとの接続が失われました: このジョブを準備したリーダーがなくなったか、別のものに替わりました。「情報」を押してもう一度探してください。</translation>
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
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作に失敗しました。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました！</translation>
    </message>
</context>
<context>
    <name>KeyStore</name>
    <message>
        <source>Warning: skipped damaged line %1 of %2; the other keys are used.</source>
        <translation>警告: %2 の壊れた %1 行目をスキップしました。ほかのキーは使われます。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: check its permissions.</source>
        <translation>フォルダー %1 を作成できません。アクセス権を確認してください。</translation>
    </message>
    <message>
        <source>Another program holds %1: try again when it has finished.</source>
        <translation type="vanished">別のプログラムが %1 を使っています。終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot write %1: check its permissions.</source>
        <translation>%1 に書き込めません。アクセス権を確認してください。</translation>
    </message>
    <message>
        <source>Cannot write %1: check the free space and its permissions.</source>
        <translation>%1 に書き込めません。空き容量とアクセス権を確認してください。</translation>
    </message>
    <message>
        <source>%1 is not a regular file: move it away, then run the job again.</source>
        <translation>%1 は通常のファイルではありません：移動してから、ジョブをもう一度実行してください。</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): check its permissions.</source>
        <translation>%1 を読み込めません（%2）：アクセス権を確認してください。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, too large for a key file: move it away.</source>
        <translation>%1 は %2 MiB より大きく、キーファイルとしては大きすぎます：移動してください。</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): check the disk.</source>
        <translation>%1 を読み込めません（%2）：ディスクを確認してください。</translation>
    </message>
    <message>
        <source>Stopped while another program held %1: the key file was not changed.</source>
        <translation>別のプログラムが %1 を使用している間に停止しました：キーファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Another program has held %1 for %2 seconds without changing the key file, which was not changed: close that program and try again.</source>
        <translation>別のプログラムが %1 を %2 秒間使用したままキーファイルを変更していないため、キーファイルは変更されていません：そのプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot lock %1 (%2): the key file was not changed.</source>
        <translation>%1 をロックできません（%2）：キーファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Waiting for %1: another program holds it (at most %2 seconds while the key file does not change).</source>
        <translation>%1 を待っています：別のプログラムが使用中です（キーファイルが変化しない間は最大 %2 秒）。</translation>
    </message>
    <message>
        <source>Permission denied: %1 may not be written by this user, so the key file was not changed. Check the permissions of its folder.</source>
        <translation>アクセスが拒否されました：このユーザーは %1 に書き込めないため、キーファイルは変更されていません。フォルダーのアクセス権を確認してください。</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Erasing the flash chip: %v of at most %m s</source>
        <extracomment>%v and %m are the progress bar&apos;s own fields: the seconds waited and the most the job waits. Keep both.</extracomment>
        <translation>フラッシュチップを消去中: %v 秒経過 (最大 %m 秒)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="vanished">情報</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation type="vanished">ダンプ</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation type="vanished">RAM 読み出し</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation type="vanished">フラッシュ書き込み</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation type="vanished">RAM 書き込み</translation>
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
    <message>
        <source>The reader is busy: another program is using it. Try again when it has finished.</source>
        <translation>リーダーは使用中です。別のプログラムが使っています。終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The reader is busy: %1 is using it. Try again when it has finished.</source>
        <translation>リーダーは使用中です。%1 が使っています。終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Can not lock the reader for this program: the user&apos;s runtime folder (XDG_RUNTIME_DIR, else /tmp) must be writable.</source>
        <translation>このプログラム用にリーダーをロックできません。ユーザーのランタイムフォルダー (XDG_RUNTIME_DIR、なければ /tmp) が書き込み可能である必要があります。</translation>
    </message>
    <message>
        <source>Device lost: the reader this job was prepared for is gone or was replaced. Press Info to search for it again.</source>
        <translation type="vanished">デバイスとの接続が失われました: このジョブを準備したリーダーがなくなったか、別のものに替わりました。「情報」を押してもう一度探してください。</translation>
    </message>
    <message>
        <source>Searching the catalogue by reading the cartridge...</source>
        <translation>カートリッジを読み出してカタログを検索しています...</translation>
    </message>
    <message>
        <source>Found by reading the cartridge: PRG CRC-32 %1 and CHR CRC-32 %2 match the catalogue.</source>
        <translation>カートリッジを読み出して見つかりました: PRG CRC-32 %1 と CHR CRC-32 %2 がカタログと一致します。</translation>
    </message>
    <message>
        <source>Search cancelled: the cartridge is not identified. Run Info again, or set the mapper and sizes by hand.</source>
        <translation>検索を中止しました。カートリッジは識別されていません。もう一度「情報」を実行するか、マッパーとサイズを手動で設定してください。</translation>
    </message>
    <message>
        <source>The file is shorter than an iNES header (16 bytes): choose a .nes image.</source>
        <translation>ファイルが iNES ヘッダー (16 バイト) より短いです。.nes イメージを選んでください。</translation>
    </message>
    <message>
        <source>The file is not an iNES image (it does not begin with &quot;NES&quot; and 1A): choose a .nes image.</source>
        <translation>このファイルは iNES イメージではありません (&quot;NES&quot; と 1A で始まっていません)。.nes イメージを選んでください。</translation>
    </message>
    <message>
        <source>The image&apos;s header gives no PRG: there is nothing to flash.</source>
        <translation>イメージのヘッダーに PRG がありません。書き込むものがありません。</translation>
    </message>
    <message>
        <source>The image has a 512-byte trainer, which no cartridge holds: remove it (the 512 bytes after the header, and bit 2 of byte 6) and flash again.</source>
        <translation>イメージに 512 バイトのトレーナーがありますが、これを収めるカートリッジはありません。トレーナー (ヘッダーの後の 512 バイトと、バイト 6 のビット 2) を取り除いてから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The image&apos;s PRG or CHR is larger than 255 banks (NES 2.0 byte 9): no board here holds it.</source>
        <translation>イメージの PRG または CHR が 255 バンクを超えています (NES 2.0 のバイト 9)。これを収められる基板はありません。</translation>
    </message>
    <message>
        <source>The image names mapper %1 (NES 2.0): only mappers 0 to 255 can be flashed.</source>
        <translation>イメージはマッパー %1 (NES 2.0) を指定しています。書き込めるのはマッパー 0 から 255 だけです。</translation>
    </message>
    <message>
        <source>The file holds %1 bytes, its header announces %2: the image is cut short.</source>
        <translation>ファイルは %1 バイトですが、ヘッダーには %2 とあります。イメージが途中で切れています。</translation>
    </message>
    <message>
        <source>%1: the symbolic links lead nowhere; choose another file.</source>
        <translation>%1: シンボリックリンクの先がありません。別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a folder, a device or a FIFO): choose another file.</source>
        <translation>%1 は通常のファイルではありません (フォルダー、デバイス、または FIFO です)。別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>%1 may not be written by this user: choose another file, or allow writing it.</source>
        <translation>このユーザーは %1 に書き込めません。別のファイルを選ぶか、書き込みを許可してください。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist: create it, or choose another folder.</source>
        <translation>フォルダー %1 は存在しません。作成するか、別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The folder %1 may not be written by this user: choose another folder.</source>
        <translation>このユーザーはフォルダー %1 に書き込めません。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>%1 cannot be read: it does not exist, or is no file you may read. Choose the .nes image to flash.</source>
        <translation>%1 を読み込めません。存在しないか、読み込みを許可されたファイルではありません。書き込む .nes イメージを選んでください。</translation>
    </message>
    <message>
        <source>The cartridge did not return to its power-on view after the search: unplug it and plug it in again before the next job.</source>
        <translation>検索の後、カートリッジが電源投入時の状態に戻りませんでした。次のジョブの前にカートリッジを抜いて、もう一度差し込んでください。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder: choose a folder, or give the file&apos;s name without the final separator.</source>
        <translation>%1 はフォルダーではなくファイルです：フォルダーを選ぶか、末尾の区切り文字を付けずにファイル名を指定してください。</translation>
    </message>
    <message>
        <source>%1 cannot be read: it does not exist, or is no regular file you may read. Choose the .sav file to write.</source>
        <translation>%1 を読み込めません：存在しないか、読み込める通常のファイルではありません。書き込む .sav ファイルを選んでください。</translation>
    </message>
    <message>
        <source>The reader was lost during the search: the cartridge is not identified. Plug the reader in again, then run Info.</source>
        <translation>検索中にリーダーとの接続が失われました：カートリッジは識別されていません。リーダーを接続し直してから、「情報」を実行してください。</translation>
    </message>
    <message>
        <source>The cartridge has changed since Info: it is treated as not identified. Press Info to identify it.</source>
        <translation>Info の後にカートリッジが替わりました。未識別として扱います。Info を押して識別してください。</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The letter after &amp; is the button&apos;s Alt key; keep the six of this tab different from each other in every language.</extracomment>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>情報(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Dump</source>
        <translation>ダンプ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Read RAM</source>
        <translation>RAM 読み出し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;FLASH</source>
        <translation>フラッシュ書き込み(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Write RAM</source>
        <translation>RAM 書き込み(&amp;W)</translation>
    </message>
    <message>
        <source>%p% - %1 left</source>
        <extracomment>%p% is the progress bar&apos;s percentage; %1 the time left, as 1:05.</extracomment>
        <translation>%p% - 残り %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Stopped at %p%</source>
        <extracomment>%p% is the progress bar&apos;s percentage where the job ended.</extracomment>
        <translation>%p% で停止しました</translation>
    </message>
    <message>
        <source>Failed at %p%</source>
        <translation>%p% で失敗しました</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>timing NTSC</source>
        <translation>タイミング NTSC</translation>
    </message>
    <message>
        <source>timing PAL</source>
        <translation>タイミング PAL</translation>
    </message>
    <message>
        <source>timing multiple-region</source>
        <translation>タイミング 複数地域</translation>
    </message>
    <message>
        <source>timing Dendy</source>
        <translation>タイミング Dendy</translation>
    </message>
    <message>
        <source>submapper %1</source>
        <translation>サブマッパー %1</translation>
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
        <translation>データベースから取った NES 2.0 ヘッダーの項目：%1。</translation>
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
        <translation>基板の推測：mapper %1、PRG %2 KiB、%3。</translation>
    </message>
    <message>
        <source>It is a guess, not a catalogue entry: the mapper %1 script read %2 KiB of PRG with no bank twice, ending in the bank the cartridge shows at $E000 at power-on, the same when read again (%3 trial reads showed it); the CHR size is where its banks start to repeat. The settings are set to it.</source>
        <translation>これは推測で、データベースの項目ではありません：mapper %1 のスクリプトが PRG を %2 KiB 読み、同じバンクは二度現れず、最後はカートリッジが電源投入時に $E000 に示すバンクで、再度読んでも同じでした（%3 回の試し読みがこれを示しました）。CHR のサイズはそのバンクが繰り返し始める位置です。設定はこの推測にしました。</translation>
    </message>
    <message>
        <source>The boards with registers at $6000-$7FFF were not tried: the save could not be backed up first.</source>
        <translation>$6000-$7FFF にレジスタを持つ基板は試しませんでした：先にセーブをバックアップできませんでした。</translation>
    </message>
    <message>
        <source>Before the boards with registers at $6000-$7FFF are tried, the save area was backed up to %1</source>
        <translation>$6000-$7FFF にレジスタを持つ基板を試す前に、セーブ領域を %1 にバックアップしました</translation>
    </message>
    <message>
        <source>Warning: a byte of the save area at $6000-$7FFF did not read back after the search, and the power-on view showed no save to back up: check the save in the game.</source>
        <translation>警告：検索後、$6000-$7FFF のセーブ領域の一部のバイトが元どおりに読み戻せませんでした。電源投入時の状態ではバックアップできるセーブが見えませんでした：ゲーム内でセーブを確認してください。</translation>
    </message>
    <message>
        <source>Warning: the save area at $6000-$7FFF differs from before the search. Restore it with Write RAM from %1, with the cartridge&apos;s mapper and save-RAM size set.</source>
        <translation>警告：$6000-$7FFF のセーブ領域が検索前と異なります。カートリッジの mapper とセーブ RAM のサイズを設定し、「RAM 書き込み」で %1 から復元してください。</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF was open bus in the power-on view; every byte the search wrote there read back as it was.</source>
        <translation>電源投入時の状態で $6000-$7FFF のセーブ領域はオープンバスでした。検索がそこへ書き込んだバイトはすべて元どおりに読み戻せました。</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF reads as before the search (backup %1).</source>
        <translation>$6000-$7FFF のセーブ領域は検索前と同じに読めます（バックアップ %1）。</translation>
    </message>
    <message>
        <source>The save area at $6000-$7FFF had changed during the search; the kept bytes were written back and read back the same (backup %1).</source>
        <translation>$6000-$7FFF のセーブ領域は検索中に変わっていました。保持したバイトを書き戻し、同じに読み戻せました（バックアップ %1）。</translation>
    </message>
</context>
<context>
    <name>Manifest</name>
    <message>
        <source>The manifest %1 could not be written (%2): the job&apos;s file is kept; add its row later by running the job again with --manifest.</source>
        <translation>マニフェスト %1 に書き込めませんでした (%2)。ジョブのファイルは残っています。後で --manifest を付けてジョブをもう一度実行すると行が追加されます。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Waiting for the manifest %1: another program holds its lock (at most %2 seconds while it does not change it).</source>
        <translation>マニフェスト %1 を待っています：別のプログラムがロックしています（そのプログラムがマニフェストを変更しない間は最大 %2 秒）。</translation>
    </message>
    <message>
        <source>stopped while another program held its lock; the row was not added</source>
        <translation>別のプログラムがロックしている間に停止しました。行は追加されていません</translation>
    </message>
    <message>
        <source>another program has held its lock for %1 seconds without writing to it</source>
        <translation>別のプログラムが %1 秒間ロックしたまま書き込んでいません</translation>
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
        <translation>%1 は %2 ビット整数向けにコンパイルされています。マッパースクリプトの整数は 32 ビットです。32 ビットの Squirrel 3.1 (squirrel3 -c) でコンパイルし直すか、ソーステキストを使ってください。</translation>
    </message>
    <message>
        <source>%1 was compiled by a Squirrel with %2-byte characters and %3-byte floats, this one has %4 and %5: compile it again with squirrel3 -c, or use its source text.</source>
        <translation>%1 は文字が %2 バイト、浮動小数点数が %3 バイトの Squirrel でコンパイルされていますが、このプログラムではそれぞれ %4 と %5 です。squirrel3 -c でコンパイルし直すか、ソーステキストを使ってください。</translation>
    </message>
    <message>
        <source>%1 has no %2 function: this mapper&apos;s script cannot do this job; nothing was transferred.</source>
        <translation>%1 に %2 関数がありません。このマッパーのスクリプトではこの操作はできません。何も転送していません。</translation>
    </message>
    <message>
        <source>Check the mapper (MMC TYPE; --mapper for norvo-cli), or add %1 to the script.</source>
        <translation>マッパー (MMC タイプ、norvo-cli では --mapper) を確認するか、スクリプトに %1 を追加してください。</translation>
    </message>
    <message>
        <source>Stopped by the user.</source>
        <translation>ユーザーが停止しました。</translation>
    </message>
    <message>
        <source>Start verify PRG...</source>
        <translation>PRG の検証を開始します...</translation>
    </message>
    <message>
        <source>Verify PRG finish.</source>
        <translation>PRG の検証が完了しました。</translation>
    </message>
    <message>
        <source>Start verify CHR...</source>
        <translation>CHR の検証を開始します...</translation>
    </message>
    <message>
        <source>Verify CHR finish.</source>
        <translation>CHR の検証が完了しました。</translation>
    </message>
    <message>
        <source>Start second read PRG...</source>
        <translation type="vanished">PRG の 2 回目の読み出しを開始します...</translation>
    </message>
    <message>
        <source>Second read PRG finish.</source>
        <translation type="vanished">PRG の 2 回目の読み出しが完了しました。</translation>
    </message>
    <message>
        <source>Start second read CHR...</source>
        <translation type="vanished">CHR の 2 回目の読み出しを開始します...</translation>
    </message>
    <message>
        <source>Second read CHR finish.</source>
        <translation type="vanished">CHR の 2 回目の読み出しが完了しました。</translation>
    </message>
    <message>
        <source>Start backup SRAM...</source>
        <translation>SRAM のバックアップを開始します...</translation>
    </message>
    <message>
        <source>SRAM backup finish.</source>
        <translation>SRAM のバックアップが完了しました。</translation>
    </message>
    <message>
        <source>Start verify SRAM...</source>
        <translation>SRAM の検証を開始します...</translation>
    </message>
    <message>
        <source>SRAM verify finish.</source>
        <translation>SRAM の検証が完了しました。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s %1 does not answer like a flash chip (it reads %2 %3): it is not rewritable, or it sits badly in the slot. Nothing was erased.</source>
        <translation>カートリッジの %1 がフラッシュチップとして応答しません (読み出し値 %2 %3)。書き換えできないか、スロットへの差し込みが不十分です。何も消去していません。</translation>
    </message>
    <message>
        <source>The flash chip did not finish erasing in 120 seconds: re-seat the cartridge and flash again.</source>
        <translation type="vanished">フラッシュチップの消去が 120 秒以内に終わりませんでした。カートリッジを差し直してから、もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Script error: the mapper script needs more than 64 MiB of memory; it was stopped.</source>
        <translation>スクリプトエラー: マッパースクリプトが 64 MiB を超えるメモリを必要としたため、停止しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n more line(s) of script output were not shown.</source>
        <translation>
            <numerusform>スクリプトの出力のうち、さらに %n 行を表示していません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The script printed more than 8 MiB: its further output is counted, not shown.</source>
        <translation>スクリプトの出力が 8 MiB を超えました。以降の出力は表示せず、行数だけを数えます。</translation>
    </message>
    <message>
        <source>The script&apos;s flash_banks failed: the flash chips were not identified. Nothing was erased.</source>
        <translation>スクリプトの flash_banks が失敗しました：フラッシュチップを識別できませんでした。何も消去していません。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s %1 chip answers the flash ID read with %2, an ID the flash chip table does not know. Nothing was erased. A mask ROM answers with its data: check that the cartridge is rewritable and sits well in the slot. A flash chip the table lacks needs its row (IDs, size, sectors, command decode, erase time from its data sheet) before it can be flashed.</source>
        <translation>カートリッジの %1 チップはフラッシュ ID の読み出しに %2 と答えました。この ID はフラッシュチップ表にありません。何も消去していません。マスク ROM はそのデータで答えます：カートリッジが書き換え可能で、スロットにしっかり挿さっているか確認してください。表にないフラッシュチップは、書き込む前にその行（ID、容量、セクタ、コマンドのデコード、データシートの消去時間）が必要です。</translation>
    </message>
    <message>
        <source>The image&apos;s %1 (%2 KiB) is larger than the cartridge&apos;s %1 chip (%3, %4 KiB). Nothing was erased: flash an image that fits the chip.</source>
        <translation>イメージの %1 (%2 KiB) はカートリッジの %1 チップ (%3、%4 KiB) より大きいです。何も消去していません：チップに収まるイメージを書き込んでください。</translation>
    </message>
    <message>
        <source>The cartridge was written but not read back: flash it again to be sure of it.</source>
        <translation>カートリッジは書き込みましたが読み返していません：確実にするにはもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The save was written but not read back: write it again to be sure of it.</source>
        <translation>セーブは書き込みましたが読み返していません：確実にするにはもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The cartridge may be left half written: flash it again before playing it.</source>
        <translation>カートリッジは書きかけの可能性があります：遊ぶ前にもう一度書き込んでください。</translation>
    </message>
    <message>
        <source>The flash chips are erased: the cartridge holds no game until it is flashed again.</source>
        <translation>フラッシュチップは消去されています：もう一度書き込むまでカートリッジにゲームはありません。</translation>
    </message>
    <message>
        <source>The save RAM may be left half written: write the save again (the old save was backed up first).</source>
        <translation>セーブ RAM は書きかけの可能性があります：セーブをもう一度書き込んでください（古いセーブは先にバックアップしてあります）。</translation>
    </message>
    <message>
        <source>The flash chip did not finish erasing in %1 seconds: re-seat the cartridge and flash again.</source>
        <translation>フラッシュチップが %1 秒以内に消去を終えませんでした：カートリッジを挿し直して、もう一度書き込んでください。</translation>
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
    <message>
        <source>Read twice</source>
        <translation>2 回読み出す</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="vanished">なし</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="vanished">自動</translation>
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
        <translation type="vanished">4 画面</translation>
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
        <translation type="vanished">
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
        <translation type="vanished">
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
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked in; its source
ships with the program, so it can be rebuilt against another Qt.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: %1</source>
        <translation>
フリーソフトウェア: GPL-3.0-or-later、無保証です。
Squirrel: MIT ライセンス。Qt: LGPL-3.0（静的リンク）。ソースを同梱
しているので、別の Qt で再ビルドできます。
カタログ: No-Intro の名称は CC BY-SA 4.0（同一条件で共有）、
MAME は CC0-1.0、Nestopia は GPL-2.0-or-later、
famicom-soft-list は MIT。
すべてのライセンスの全文: %1</translation>
    </message>
    <message>
        <source>
Free software: GPL-3.0-or-later, without any warranty.
Squirrel: MIT licence. Qt: LGPL-3.0, linked dynamically.
Catalogue: No-Intro names under CC BY-SA 4.0, shared alike;
MAME CC0-1.0, Nestopia GPL-2.0-or-later, famicom-soft-list MIT.
Every licence in full: %1</source>
        <translation>
フリーソフトウェア: GPL-3.0-or-later、無保証です。
Squirrel: MIT ライセンス。Qt: LGPL-3.0（動的リンク）。
カタログ: No-Intro の名称は CC BY-SA 4.0（同一条件で共有）、
MAME は CC0-1.0、Nestopia は GPL-2.0-or-later、
famicom-soft-list は MIT。
すべてのライセンスの全文: %1</translation>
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
        <translation type="vanished">ファームウェアの更新に成功しました。</translation>
    </message>
    <message>
        <source>This version of Norvo Driver does not update the reader&apos;s firmware: nothing was changed on the reader.</source>
        <translation>このバージョンの Norvo Driver はリーダーのファームウェアを更新しません。リーダーには何も変更を加えていません。</translation>
    </message>
</context>
</TS>
