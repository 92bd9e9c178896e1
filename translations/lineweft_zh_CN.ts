<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>将文件拖放到此处。双击某项可将其移除。将 | 线向右拖出窗口可显示完整名称。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>要插入的行：</translation>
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
        <translation>将文件保存到此文件夹</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>添加文件(&amp;A)</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>添加文件夹中的所有文件(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>清空列表(&amp;C)</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>加载示例文件(&amp;S)</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>“要插入的行”的帮助</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>X 的帮助</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>浏览输出文件夹</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>开始插入(&amp;I)</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>整次运行预览：未写入任何内容。</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>空行：运行时将跳过它。</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>在文本文件中每个 &apos;X&apos; 之后插入 &apos;要插入的行&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>在文本文件中每个 &apos;X&apos; 之前插入 &apos;要插入的行&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>将 &apos;要插入的行&apos; 插入为每个文本文件的第一行</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>将 &apos;要插入的行&apos; 插入为每个文本文件的最后一行</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>预览更改 - %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一个(&amp;N)</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>第 %1 个文件，共 %2 个：%3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>撤销本次运行</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>撤销上次运行…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>运行已撤销。</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>无法保留撤销日志（%1）。仍要运行吗？本次运行将无法撤销。</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>此次运行仍在写入。请在它结束后再撤销。</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>此次运行已不在，无法撤销。</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>此次运行将替换 %1 的文件；撤销日志最多保留 %2。超出部分的文件将无法撤销。</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>为腾出空间，撤销日志将丢弃最早的几次运行，之后它们将无法撤销：%1。</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>在每个包含 &apos;X&apos; 的行之后插入 &apos;要插入的行&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>在每个包含 &apos;X&apos; 的行之前插入 &apos;要插入的行&apos;</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>未写入任何内容：%1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>已在 %n 个文件中的第 %1 个之后停止。</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>显示详细信息(&amp;D)...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>隐藏详细信息(&amp;D)...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>此文件中没有插入</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>要恢复本次运行更改的 %n 个文件吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>正在扫描：%1 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1（按 Esc 停止）</translation>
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

一次向多个文本文件插入文本行。

版权所有 (c) 2026 Lineweft 开发者
依据 %2 许可证发布。</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>无效的属性值</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>在此文本框中输入 [newline] 时，软件将插入一个换行</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>在此文本框中输入 [newline] 时，软件将搜索换行。</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>预览更改</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>预览整次运行</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>立即停止吗？正在写入的文件将保持原样。</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>添加文件 - 按住 Ctrl 或 Shift 可选择多个文件</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>请选择文件夹：</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>是否打开存放这些示例文件的文件夹（以便在使用前查看它们）？</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>未找到，因此未添加：</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>请输入要加载的文件扩展名：</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>（* 表示所有文件，txt 表示所有 txt 文件，doc 表示所有 doc 文件，依此类推。）</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>将每个结果写在其文件旁</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>保留子文件夹</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>每个结果位于其文件旁</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>仅在缺少处</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>首行置于最上</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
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
        <translation>未添加任何文件。</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>文件夹不存在。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>您忘记输入 &apos;要插入的行&apos;</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>您忘记输入 &apos;X&apos;。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>正在处理：%1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>无换行符</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>已更改：%1 -&gt; %2（%3，%4）</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1：%2 -&gt; %3（%4）</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>未找到 X，已原样复制</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>已原样复制</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>二进制文件，保持原样：%1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>失败：%1：%2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>运行已停止；保持原样：%1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation>（在列表结束前停止）</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>在每个 X 之后</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>在每个 X 之前</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>作为每个文件的第一行</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>作为每个文件的最后一行</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>在每个包含 X 的行之后</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>在每个包含 X 的行之前</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X 作为完整单词，区分大小写</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X 作为完整单词，不区分大小写</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X 可在任意位置，区分大小写</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X 可在任意位置，不区分大小写</translation>
    </message>
    <message>
        <source>Mode: %1.</source>
        <translation>模式：%1。</translation>
    </message>
    <message>
        <source>Mode: %1; %2.</source>
        <translation>模式：%1；%2。</translation>
    </message>
    <message>
        <source>A link that leads out of the scanned folder, to %1; left as it is</source>
        <translation>一个指向扫描文件夹之外（%1）的链接；保持原样</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>“仅在缺少处”不能与在每个包含 X 的行之后或之前插入整行的模式一起使用。请在文件列表的菜单中关闭它，或选择其他模式。</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>已存在，保持原样：%1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n 个已更改</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>%n 个不含 X</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>%n 个原样复制</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n 个已存在</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>%n 个二进制文件保持原样</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n 个已停止</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the files: their counts</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the counts of a summary</comment>
        <translation>，</translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 insertions; %2 more not shown.</source>
        <translation>
            <numerusform>显示前 %1 处插入；另有 %2 处未显示。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n 处插入</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>请尝试 &apos;%1 --help&apos;。</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; 不是有效的模式</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>（%1，第 %2 行）</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>或：</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>退出状态：</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; 和 &apos;--report -&apos; 不能同时使用标准输出</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>该名称不是有效的 UTF-8，因此无法在此按该名称打开文件夹</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>没有此文件夹</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>所有文件均已处理</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C 停止了运行；正在写入的文件保持原样</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1：不是普通文件</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1：大于 %2 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1：不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>在每个 X 之后插入（不区分大小写）</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>在每个 X 之前插入</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>插入为每个文件的第一行</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>插入为每个文件的最后一行</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>标准输出为终端时为 --diff 着色</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>始终着色</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>从不着色</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>要插入的行；[newline] 表示换行</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>要插入的行，按原样从 UTF-8 文件读取
（开头的字节顺序标记会被去掉）；须为
不超过 1 MiB 的普通文件</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X，要搜索的文本；[newline] 在此同样有效</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X，以同样方式从 UTF-8 文件读取</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>输出文件夹；必须已存在</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>DIR 及其子文件夹中名称以 &quot;.EXT&quot; 结尾的每个文件
（&quot;*&quot; 表示所有文件；&quot;txt,md&quot; 表示两者）；
可重复使用</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; 需要一个扩展名（* 表示所有文件）</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; 需要一个文件名（- 表示标准输入）</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>FILE 中列出的文件，每行一个（- 表示标准输入）；
可重复使用</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>--files-from FILE 中的名称以 NUL 字节结尾，
与 find -print0 和 git ls-files -z 的输出相同</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; 需要一个模式</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>跳过名称或路径（--folder DIR 之下的或给定的）
与 shell 模式 GLOB 匹配的文件（不区分大小写）；
与文件夹匹配时跳过其中的内容；
可重复使用</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; 需要一个文件名（- 表示标准输出）</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>为每个文件向 FILE 写入一个 JSON 对象（JSON Lines；
- 表示标准输出，此时其中不再有其他内容）</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>检查并执行所有步骤，但不写入任何内容；
输出每个文件的结果以及汇总</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>本次运行不保留撤销日志</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>以统一 diff 格式在标准输出上打印每处更改，此时
标准输出不含其他内容（与 --dry-run 同用时为运行
将做的更改）；GNU patch 以二进制模式可将其应用
于列表中的文件</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>将每个文件视为文本，与 grep -a 相同；否则，前
64 KiB 中含 NUL 字节（且无 UTF-16 标记）的文件
视为二进制文件并保持原样</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>不打印进度行、&quot;完成。&quot;和汇总；
失败仍会打印</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>在每个失败之后注明程序遇到它的位置</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>显示此文本并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>其后的所有内容都是 FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项 &apos;%1&apos; 需要一个值</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>未知的 %1 &apos;%2&apos;（%3）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; 必须位于 &apos;%2&apos; 之后</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>&apos;%1 %2&apos; 之后必须跟有 &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>必须提供 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; 用于 &apos;--files-from FILE&apos; 中的名称</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>没有可撤销的运行</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>撤销日志中没有运行 &apos;%1&apos;（请参阅 --runs）</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>运行 &apos;%1&apos; 已撤销</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>无法保留撤销日志；未写入任何内容（--no-undo 可不使用日志运行）</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>本次运行将替换 %1 的文件；撤销日志最多保留 %2；超出部分的文件将无法撤销</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>还原最近一次（连部分也）未撤销的运行，或运行 RUN
（按 --runs 所示名称，也可再次处理首次撤销留下的文件）
的每个文件，只要它仍保持运行所写的内容；然后退出</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>列出撤销日志中的运行，每行一个：其 id、时间、模式、
更改的文件数，已撤销则为 &quot;undone&quot;（仍有文件待还原时为
&quot;partly undone (N left)&quot;）；然后退出</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>运行 &apos;%1&apos; 仍在写入；请在它结束后再撤销</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>为腾出空间，撤销日志将丢弃最早的几次运行，之后它们将无法撤销：%1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>没有要处理的文件（请指定文件、--folder 或 --files-from 列表）</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>缺少 --output（或用 --in-place 将每个结果写在其文件旁）</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>没有这个文件夹</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>缺少 --lines 或其为空</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>缺少 --x 或其为空白；after 与 before 模式要搜索它</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1：%2；未写入任何内容</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM 以同样方式停止了运行</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>将每个结果写入其所列文件自己的文件夹，适用于任意
文件夹中的文件（不用 --output）；链接仍是链接，
更改的是它所指向的文件</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>在输出文件夹中保留每个结果相对于扫描的 --folder
（或所列文件的共同文件夹）的路径，并按需创建子文件夹</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; 不接受运行的选项，也不接受文件</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; 与 &apos;--lines-file&apos; 不能同时给出要插入的行</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; 不搜索 X：请去掉 &apos;--x&apos; 和 &apos;--x-file&apos;</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; 会将每个结果写在其文件旁：请去掉 &apos;--output&apos;</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>作为整行插入到每个包含 X 的行之后</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>作为整行插入到每个包含 X 的行之前</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>仅将 X 作为完整单词匹配：紧挨其前后是字母、数字或 _
时不匹配</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>仅按输入的大小写精确匹配 X</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; 与 &apos;--keep-tree&apos; 不能同时使用</translation>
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
        <translation>读取每个 FILE、每对 --folder DIR --ext EXT 找
到的每个文件以及 --files-from 列表中列出的每个
文件，插入这些行后以原名写入输出文件夹，与
“开始插入”的效果相同。文件按给定顺序处理。每处
X 都保持文件中的原样。9 个字符或更短的行文本会
与旁边的文本直接相连，不加换行：X 为 two 时，
&quot;one two&quot; 和行 abc 得到 &quot;one twoabc&quot;（twelve
chars 则会单独成行）。最后一行总是在一个换行之
后，且文件结尾不加换行；因此以换行结尾的文件在
该行之前会多出一个空行。
首行插入在以 #! 开头的第一行、XML 声明以及 Python 编码行（第 1 或 2
行）之后，这些行必须保持在最前，文件才能照旧运行或读取；
--above-everything 把它放在最顶端。</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>某个文件报告了失败；其他文件已处理
（--undo：某个文件保持现状；--check：某个文件会改变）</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>命令行或输入有误；未写入任何内容
（--check：也包括无法读取的文件）</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>仅在缺少这些行的地方插入：若文件中这些行已位于该模式
会放置的位置，则保持原样（“已存在”）；只有换行符的种类
可以不同</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>首行模式：把这些行放在最顶端；否则它们放在以 #! 开头的
第一行、XML 声明和 Python 编码行（第 1 或 2 行）之后，
文件必须以这些行开头；字节顺序标记始终在最前</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>不写入任何内容，也不保留日志；列出每个会改变的文件
（PATH: N 处插入），或配合 --diff 显示改动；有文件会改变
时退出码为 1，没有则为 0，用法或读取错误时为 2；未给出
--output 时就地检查文件。配合 --once：每个文件都有这些
行吗？</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; 不能与 &apos;--mode %1&apos; 一起使用，该模式在每个包含 X 的行之后或之前插入整行</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>文件在读取期间发生了更改</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 或 %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>带字节顺序标记的 %1</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>UTF-8 字节顺序标记之后的 %1</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>字符 &quot;%1&quot;（U+%2）无法保存在 %3 文件中；文件保持原样</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; 不是文件扩展名：输入 * 表示所有文件，txt 表示所有 txt 文件</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>该名称不是有效的 UTF-8，因此无法在此按该名称打开文件（其异常字节显示为 \xNN）；已将其跳过</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>一个无效链接（指向 %1）；已略过</translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation>已恢复：%1</translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation>已删除，为该次运行新建：%1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1：仍与运行前相同；无需操作</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1：运行后已被更改；保持现状</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1：未保留其旧内容；保持现状</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>撤销日志必须是独立的文件夹，而不是链接或文件；删除它后 Lineweft 会重新创建</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>撤销日志属于另一个用户（%1），因此不会使用；如果它是您的，请用以下命令收回：chown -R %2 &apos;%3&apos;；否则请删除它</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>其他人可以写入撤销日志，因此不会使用；请检查其内容，然后用以下命令关闭写权限：chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>其旧内容已不在撤销日志中</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1：其文件夹在运行后被替换或移动；保持原样</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1：已被之后的运行 %2 更改；在撤销那次运行之前保持原样</translation>
    </message>
    <message numerus="yes">
        <source>%n put back</source>
        <translation>
            <numerusform>%n 个已恢复</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n 个已删除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>%n 个与运行前相同</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>%n 个保持现状</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the files: their counts</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the counts of a summary</comment>
        <translation>，</translation>
    </message>
</context>
<context>
    <name>lw::output</name>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>文件在处理期间被更改或替换；已保持原样</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>权限被拒绝（文件为只读）</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1；其旧内容保存在 %2 中</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>系统错误 %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>未写入：%1 在列表中出现多次；其结果已按第一行写入</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>未写入：%1 的结果将替换 %2 的结果，而后者已在本次运行中先以此名称写入</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>未写入：%1 的结果将替换同样在列表中的 %2</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>位于第 %1 行</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>请将此消息的屏幕截图通过电子邮件发送至 %1</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>您选择要添加的文件过多。</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>请尝试使用“添加文件夹中的所有文件”按钮添加。</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>无效的过程调用或参数（%1）</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>存储的字符 U+%1 不是加扰后的代码</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>字符 U+%1 在 %2 中没有对应的代码</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>无法保存设置（访问被拒绝）</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>无法读取设置（访问被拒绝）</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>设置文件已损坏，无法完整读取</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>&quot;%1&quot; 的值不是文本</translation>
    </message>
</context>
</TS>
