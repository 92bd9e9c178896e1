<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All File(s) In Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File(s) To This Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning: %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back the %1 files this run changed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Go on? Files beyond that cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::app::Form1</name>
    <message>
        <source>Lineweft %1

Inserts lines of text into many text files at once.

Copyright (c) 2026 The Lineweft developers
Released under the %2 License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 insertion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 insertions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 changed, %3 %4, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copied unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 binary left as it was, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the first %1 insertions; %2 more not shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation type="unfinished"></translation>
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
before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put back every file of the last run that is not undone
yet, or of run RUN (as --runs names it), where it still
holds what the run wrote; then exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is;
then exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as before the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::output</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
