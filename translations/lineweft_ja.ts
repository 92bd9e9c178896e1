<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>ここにファイルをドラッグ＆ドロップしてください。項目をダブルクリックすると削除されます。| の線を右へウィンドウの外まで動かすと、完全な名前が表示されます。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>挿入する行:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Save File(s) To This Folder</source>
        <translation>ファイルの保存先フォルダー</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>ファイルを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>フォルダーから追加(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>リストをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>サンプルを読み込む(&amp;S)</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>挿入する行のヘルプ</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>X のヘルプ</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>出力先フォルダーを参照</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>挿入を開始(&amp;I)</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>実行全体のプレビュー: 何も書き込まれていません。</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>空の行: 実行時にはスキップされます。</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>テキストファイル内の各 &apos;X&apos; の後に &apos;挿入する行&apos; を挿入</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>テキストファイル内の各 &apos;X&apos; の前に &apos;挿入する行&apos; を挿入</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>各テキストファイルの先頭行として &apos;挿入する行&apos; を挿入</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>各テキストファイルの最終行として &apos;挿入する行&apos; を挿入</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>アプリケーションエラー</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>変更のプレビュー - %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>ファイル %1/%2: %3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>この実行を元に戻す</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>前回の実行を元に戻す…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>実行を元に戻しました。</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>元に戻すための記録を保存できません (%1)。それでも実行しますか? この実行は元に戻せません。</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>この実行はまだ書き込み中です。終わってから元に戻してください。</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>この実行はもう元に戻せる状態にありません。</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>この実行は %1 分のファイルを置き換えます。元に戻すための記録に残せるのは最大 %2 です。それを超えるファイルは元に戻せません。</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>空きを作るため、元に戻すための記録から最も古い実行を削除します。それらはもう元に戻せません: %1。</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>&apos;X&apos; を含む各行の後に &apos;挿入する行&apos; を挿入</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>&apos;X&apos; を含む各行の前に &apos;挿入する行&apos; を挿入</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>何も書き込みませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルの後で停止しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>詳細を表示(&amp;D)...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>詳細を隠す(&amp;D)...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>このファイルには挿入がありません</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>この実行で変更された %n 個のファイルを元に戻しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>検索中: %1 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1（Esc で停止）</translation>
    </message>
</context>
<context>
    <name>lw::app::Form1</name>
    <message>
        <source>Lineweft %1

Inserts lines of text into many text files at once.

Copyright (c) 2026 The Lineweft developers
Released under the %2 License.</source>
        <translation>Lineweft %1

多数のテキストファイルに一度に行を挿入します。

著作権 (c) 2026 Lineweft 開発者
%2 ライセンスの下で公開されています。</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>無効なプロパティ値です</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>このテキストボックスに [newline] と入力すると、改行が挿入されます</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>このテキストボックスに [newline] と入力すると、改行が検索されます。</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>変更のプレビュー</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>実行全体のプレビュー</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>今すぐ停止しますか? 書き込み中のファイルは元のまま残ります。</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>ファイルを追加 - Ctrl または Shift を押しながら複数のファイルを選択できます</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>サンプルファイルが保存されているフォルダーを開きますか? (作業の前に内容を確認できます)</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>見つからないため追加されませんでした:</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>読み込むファイルの拡張子を入力してください:</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>(* はすべてのファイル、txt はすべての txt ファイル、doc はすべての doc ファイル、など)</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>各結果を元のファイルの場所に書き込む</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>サブフォルダーを保つ</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>単語単位で検索</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>各結果は元のファイルの場所へ</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>欠けている所だけ</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>先頭行を一番上に</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation>ファイルが追加されていません。</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>フォルダーが存在しません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>&apos;挿入する行&apos; が入力されていません</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>&apos;X&apos; が入力されていません。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了。</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>処理中: %1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>改行なし</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>変更: %1 -&gt; %2 (%3、%4)</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1: %2 -&gt; %3 (%4)</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>X が見つからないため、変更せずにコピー</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>変更せずにコピー</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>バイナリファイルのため元のまま: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>失敗: %1: %2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>実行停止のため元のまま: %1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation> (リストの途中で停止)</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>各 X の後</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>各 X の前</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>各ファイルの先頭行として</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>各ファイルの最終行として</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>X を含む各行の後</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>X を含む各行の前</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X を単語単位で、大文字と小文字を区別</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X を単語単位で、大文字と小文字を区別しない</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X をどこでも、大文字と小文字を区別</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X をどこでも、大文字と小文字を区別しない</translation>
    </message>
    <message>
        <source>Mode: %1.</source>
        <translation>モード: %1。</translation>
    </message>
    <message>
        <source>Mode: %1; %2.</source>
        <translation>モード: %1、%2。</translation>
    </message>
    <message>
        <source>A link that leads out of the scanned folder, to %1; left as it is</source>
        <translation>走査したフォルダーの外 (%1) を指すリンクのため、そのままにしました</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>「欠けている所だけ」は、X を含む各行の後または前に行全体を挿入するモードとは併用できません。ファイル一覧のメニューでオフにするか、別のモードを選んでください。</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>既にあり、そのまま: %1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>変更 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>X なし %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>変更なしでコピー %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>既にあり %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>バイナリで元のまま %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>停止 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the files: their counts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the counts of a summary</comment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 insertions; %2 more not shown.</source>
        <translation>
            <numerusform>最初の %1 か所の挿入を表示しています。残りの %2 か所は表示されていません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n か所に挿入</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>&apos;%1 --help&apos; を試してください。</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; はパターンではありません</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>(%1、%2 行目)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>または:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>終了ステータス:</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; と &apos;--report -&apos; の両方が標準出力を使うことはできません</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>名前が正しい UTF-8 ではないため、ここではその名前でフォルダーを開けません</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>そのようなフォルダーはありません</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>中断されました</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>すべてのファイルを処理しました</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C で実行を停止。書き込み中のファイルは元のまま</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1: %2 バイトを超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1: 正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>各 X の後に挿入 (大文字と小文字を区別しない)</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>各 X の前に挿入</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>各ファイルの先頭行として挿入</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>各ファイルの最終行として挿入</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>標準出力が端末のとき --diff に色を付ける</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>常に色を付ける</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>色を付けない</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>挿入する行。[newline] は改行を表す</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>挿入する行。UTF-8 ファイルからそのまま読み込む
(先頭のバイトオーダーマークは除去)。
1 MiB 以下の通常のファイル</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X、検索するテキスト。[newline] もここで使える</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X。同様に UTF-8 ファイルから読み込む</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>出力フォルダー。存在している必要がある</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>DIR とそのサブフォルダー内で名前が &quot;.EXT&quot; で終わる
各ファイル (&quot;*&quot; はすべて、&quot;txt,md&quot; は両方)。
繰り返し指定可</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; には拡張子が必要です (* ですべてのファイル)</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; にはファイル名が必要です (- で標準入力)</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>FILE に 1 行に 1 つずつ書かれたファイル
(- で標準入力)。繰り返し指定可</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>--files-from FILE 内の名前は NUL バイトで終わる
(find -print0 や git ls-files -z の出力と同じ)</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; にはパターンが必要です</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>名前、または --folder DIR 以下の (または指定どおりの)
パスがシェルパターン GLOB に一致するファイルを除外
(大文字小文字を問わない)。フォルダーが一致すると中身を
除外。繰り返し指定可</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; にはファイル名が必要です (- で標準出力)</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>FILE にファイルごとに 1 つの JSON オブジェクトを書く
(JSON Lines。- で標準出力、ほかは何も出力しない)</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>すべて検査・実行するが何も書き込まない。各ファイルが
どうなるかと概要を表示</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>この実行では元に戻すための記録を残さない</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>各変更を unified diff として標準出力に表示 (標準出力には
ほかに何も出力しない。--dry-run と併用すると実行で変わる
内容)。GNU patch のバイナリモードでリスト内の
ファイルに適用できる</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>grep -a と同様にすべてのファイルをテキストとして扱う。
指定しない場合、先頭 64 KiB に NUL バイトを含む (UTF-16
のマークがない) ファイルはバイナリとして元のまま残す</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>進行状況の行、&quot;完了。&quot;、概要を表示しない。
失敗は表示される</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>各失敗の後に、プログラムがそれに遭遇した場所を示す</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>このテキストを表示して終了</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>これ以降はすべて FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>不明な %1 &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; は &apos;%2&apos; の後に指定する必要があります</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>&apos;%1 %2&apos; の後には &apos;%3&apos; が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>&apos;%1&apos; は必須です</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; は &apos;--files-from FILE&apos; の名前に使います</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>元に戻せる実行が残っていません</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>元に戻すための記録に実行 &apos;%1&apos; がありません (--runs を参照)</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>実行 &apos;%1&apos; は既に元に戻されています</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>元に戻すための記録を保存できません。何も書き込まれていません (--no-undo で記録なしで実行)</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>この実行は %1 分のファイルを置き換えますが、元に戻すための記録には最大 %2 しか保存できません。それを超えるファイルは元に戻せません</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>一部も元に戻していない最後の実行、または実行 RUN
(--runs が示す名前。最初の取り消しで残ったファイルにも
再度) の各ファイルを、実行が書いた内容のままなら元に
戻す。その後終了する</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>元に戻すための記録にある実行を 1 行に 1 つずつ表示:
id、時刻、モード、変更ファイル数、元に戻し済み
なら &quot;undone&quot; (ファイルが残っていれば &quot;partly undone
(N left)&quot;)。その後終了する</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>実行 &apos;%1&apos; はまだ書き込み中です。終わってから元に戻してください</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>空きを作るため、元に戻すための記録から最も古い実行を削除します。それらはもう元に戻せません: %1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>処理するファイルがありません (ファイル、--folder、または --files-from の一覧を指定してください)</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>--output がありません (--in-place なら各結果を元のファイルの場所に書き込みます)</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>そのようなフォルダーはありません</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>--lines がないか空です</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>--x がないか空白です。after と before のモードはこれを検索します</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2。何も書き込みませんでした</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM が同じように実行を止めた</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>各結果を一覧のファイル自身のフォルダーに書き込む
(どのフォルダーのファイルでも。--output なし)。リンクは
リンクのまま、リンク先が変更される</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>走査した --folder (または一覧のファイルの共通フォルダー)
からの各結果のパスを出力フォルダー内に保ち、必要な
サブフォルダーを作る</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; には実行のオプションもファイルも指定できません</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; と &apos;--lines-file&apos; の両方で行を指定することはできません</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; は X を検索しません: &apos;--x&apos; と &apos;--x-file&apos; を外してください</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; は各結果を元のファイルの場所に書き込みます: &apos;--output&apos; を外してください</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>X を含む各行の後に行全体として挿入</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>X を含む各行の前に行全体として挿入</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>X を単語単位でのみ検索: 直前または直後に文字、数字、_ が
ある箇所は除く</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>X を入力どおりの大文字と小文字でのみ検索</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; と &apos;--keep-tree&apos; は同時に使えません</translation>
    </message>
    <message>
        <source>Reads every FILE, every file that a --folder DIR --ext EXT pair finds and
every file that a --files-from list names, and writes it with the lines
inserted into the output folder under its own name, as &quot;Start Inserting&quot;
does. The files are processed in the order given. Each occurrence of X
stays as the file has it. A lines text of 9 characters or fewer is joined
to the text beside it without a line break: with X two, &quot;one two&quot; and
the lines abc give &quot;one twoabc&quot; (twelve chars would go on a line of its
own). The last line always comes after one line break and ends the file
without one, so a file that ends with a line break gets an empty line
before it. The first line goes after a first line that starts with #!,
after an XML declaration and after a Python encoding line (line 1 or 2),
which must stay first for the file to run or to read as it did;
--above-everything puts it at the very top.</source>
        <translation>各 FILE、--folder DIR --ext EXT の組で見つかる各ファイル、
--files-from のリストにある各ファイルを読み込み、
&quot;挿入を開始&quot; と同じように、行を挿入したものを同じ名前で出
力フォルダーに書き込みます。ファイルは指定された順に処理さ
れます。X の各出現はファイル内のままに保たれます。9 文字以
下の行テキストは改行なしで隣のテキストにつながります: X が
two のとき、&quot;one two&quot; と行 abc からは &quot;one twoabc&quot; になり
ます (twelve chars なら独立した行になります)。最終行は常に
1 つの改行の後に置かれ、改行なしでファイルを終えるため、改
行で終わるファイルではその前に空行ができます。
先頭行は、#! で始まる最初の行、XML 宣言、Python のエンコーディング行
（1 行目または 2 行目）の後に入ります。これらはファイルが従来どおり
動作し読まれるために先頭に残る必要があります。--above-everything は
一番上に入れます。</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>あるファイルで失敗が報告されました。他は処理済み
(--undo: あるファイルがそのまま残されました。
--check: あるファイルが変わります)</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>コマンドラインまたは入力の誤り。何も書き込まれていません
(--check: 読めなかったファイルも含む)</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>行が欠けている所にだけ挿入する: モードが入れる位置に既に
行があるファイルはそのまま残す（「既にあり」）。改行の種類
だけは違っていてもよい</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>先頭行: 行を一番上に入れる。指定しなければ、#! で始まる
最初の行、XML 宣言、Python のエンコーディング行（1 行目
または 2 行目）の後に入る。ファイルはこれらで始まる必要が
ある。バイト順マークは常に先頭のまま</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>何も書き込まず、ジャーナルも残さない。変わるはずの各
ファイルを示す（PATH: N 件の挿入）か、--diff で変更を
表示する。変わるものがあれば終了コード 1、なければ 0、
使い方または読み込みの誤りで 2。--output がなければ
ファイルをその場で調べる。--once と共に: 全ファイルに
行があるか？</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; は &apos;--mode %1&apos; (X を含む各行の後または前に行全体を入れる) とは併用できません</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>読み込み中にファイルが変更されました</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 または %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>%1 (バイトオーダーマーク付き)</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>UTF-8 のバイトオーダーマークの後に %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>文字 &quot;%1&quot; (U+%2) は %3 のファイルに保存できません。ファイルは元のままです</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; はファイルの拡張子ではありません: すべてのファイルには * を、すべての txt ファイルには txt を入力してください</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>名前が正しい UTF-8 ではないため、ここではその名前でファイルを開けません (不正なバイトは \xNN と表示されます)。除外しました</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>どこも指していないリンク (%1) のため、除外しました</translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation>削除しました (その実行で新規作成): %1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1: 実行前のままです。何もすることはありません</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1: 実行後に変更されています。そのままにしました</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1: 以前の内容が保存されていません。そのままにしました</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>元に戻すための記録は、リンクやファイルではなく独立したフォルダーでなければなりません。削除すると Lineweft が作り直します</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>元に戻すための記録は別のユーザー (%1) のものなので使いません。自分のものなら次のコマンドで取り戻してください: chown -R %2 &apos;%3&apos;。そうでなければ削除してください</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>元に戻すための記録に他のユーザーが書き込めるため、使いません。中身を確認してから次のコマンドで閉じてください: chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>以前の内容はもう元に戻すための記録にありません</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1: 実行後にフォルダーが置き換えられたか移動されたため、そのままにしました</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1: 後の実行 %2 で変更されたため、その実行を元に戻すまでそのままにします</translation>
    </message>
    <message numerus="yes">
        <source>%n put back</source>
        <translation>
            <numerusform>元に戻した %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>削除 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>実行前のまま %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>そのまま %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the files: their counts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the counts of a summary</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>lw::output</name>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>処理中にファイルが変更または置き換えられました。ファイルは元のままです</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>アクセスが拒否されました (ファイルは読み取り専用です)</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1。以前の内容は %2 に保存されています</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>システムエラー %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>書き込まれていません: %1 はリストに複数回含まれています。結果は最初の行から書き込まれました</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>書き込まれていません: %1 の結果が、この実行で先にこの名前で書き込まれた %2 の結果を置き換えてしまいます</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>書き込まれていません: %1 の結果が、同じくリストにある %2 を置き換えてしまいます</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>このメッセージのスクリーンショットを %1 にメールで送ってください</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>追加するファイルが多すぎます。</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>&quot;フォルダーから追加&quot; ボタンで追加してみてください。</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>無効なプロシージャ呼び出しまたは引数です (%1)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>保存された文字 U+%1 はスクランブルされたコードではありません</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>文字 U+%1 には %2 のコードがありません</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>設定を保存できません (アクセスが拒否されました)</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>設定を読み込めません (アクセスが拒否されました)</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>設定ファイルが破損しているため、すべてを読み込めませんでした</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>&quot;%1&quot; の値がテキストではありません</translation>
    </message>
</context>
</TS>
