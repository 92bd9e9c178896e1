<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Dateien hierher ziehen und ablegen. Doppelklick auf einen Eintrag entfernt ihn. Die Linie | nach rechts aus dem Fenster ziehen, um die vollständigen Namen zu sehen.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>Einzufügende Zeilen:</translation>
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
        <translation>Dateien in diesem Ordner speichern</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>&amp;Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>&amp;Alle Dateien im Ordner</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>&amp;Beispieldateien laden</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>Hilfe zu den einzufügenden Zeilen</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>Hilfe zu X</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>Einfügen &amp;starten</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>Vorschau des ganzen Laufs: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>Eine leere Zeile: Ein Lauf überspringt sie.</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>&apos;Einzufügende Zeilen&apos; nach jedem &apos;X&apos; in Textdateien einfügen</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>&apos;Einzufügende Zeilen&apos; vor jedem &apos;X&apos; in Textdateien einfügen</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>&apos;Einzufügende Zeilen&apos; als erste Zeile jeder Textdatei einfügen</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>&apos;Einzufügende Zeilen&apos; als letzte Zeile jeder Textdatei einfügen</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>Änderungen anzeigen – %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>Datei %1 von %2: %3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>Diesen Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>Letzten Lauf rückgängig machen…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>Lauf rückgängig gemacht.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>Das Rückgängig-Journal kann nicht geführt werden (%1). Trotzdem ausführen? Dieser Lauf lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>Dieser Lauf schreibt noch. Machen Sie ihn rückgängig, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>Dieser Lauf ist nicht mehr zum Rückgängigmachen da.</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>Dieser Lauf ersetzt %1 an Dateien; das Rückgängig-Journal behält höchstens %2. Dateien darüber hinaus können nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>Um Platz zu schaffen, verwirft das Rückgängig-Journal seine ältesten Läufe, die dann nicht mehr rückgängig gemacht werden können: %1.</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>&apos;Einzufügende Zeilen&apos; nach jeder Zeile mit &apos;X&apos; einfügen</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>&apos;Einzufügende Zeilen&apos; vor jeder Zeile mit &apos;X&apos; einfügen</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nichts wurde geschrieben: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Angehalten nach %1 von %n Datei.</numerusform>
            <numerusform>Angehalten nach %1 von %n Dateien.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>&amp;Details anzeigen...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>&amp;Details ausblenden...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>Keine Einfügung in dieser Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>Die %n Datei, die dieser Lauf geändert hat, wiederherstellen?</numerusform>
            <numerusform>Die %n Dateien, die dieser Lauf geändert hat, wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>Durchsuche: %1 Datei</numerusform>
            <numerusform>Durchsuche: %1 Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1 (Esc hält an)</translation>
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

Fügt Textzeilen in viele Textdateien zugleich ein.

Copyright (c) 2026 Die Lineweft-Entwickler
Veröffentlicht unter der %2-Lizenz.</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Datei(en)</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>Wenn Sie [newline] in dieses Textfeld eingeben, fügt das Programm einen Zeilenumbruch ein</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>Wenn Sie [newline] in dieses Textfeld eingeben, sucht das Programm nach einem Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Änderungen anzeigen</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>Vorschau des ganzen Laufs</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>Jetzt anhalten? Die Datei, die gerade geschrieben wird, bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Dateien hinzufügen – Strg oder Umschalt gedrückt halten, um mehrere Dateien auszuwählen</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte Ordner auswählen:</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll das Programm den Ordner öffnen, in dem diese Beispieldateien liegen (damit Sie sie ansehen können, bevor Sie damit arbeiten)?</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>Nicht gefunden, daher nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>Dateiendung zum Laden eingeben:</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>Jedes Ergebnis neben seine Datei schreiben</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>Unterordner beibehalten</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>Nur ganze Wörter</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>Jedes Ergebnis neben seiner Datei</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>Nur wo es fehlt</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>Erste Zeile über allem</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Der Ordner existiert nicht. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>Sie haben vergessen, &apos;Einzufügende Zeilen&apos; einzugeben</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>Sie haben vergessen, &apos;X&apos; einzugeben.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Verarbeite: %1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>kein Zeilenumbruch</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>Geändert: %1 -&gt; %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1: %2 -&gt; %3 (%4)</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>X nicht gefunden, unverändert kopiert</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>Unverändert kopiert</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>Binärdatei, belassen, wie sie war: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Fehlgeschlagen: %1: %2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>Lauf angehalten; belassen, wie sie war: %1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation> (vor dem Ende der Liste angehalten)</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>nach jedem X</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>vor jedem X</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>als erste Zeile jeder Datei</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>als letzte Zeile jeder Datei</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>nach jeder Zeile mit X</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>vor jeder Zeile mit X</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X als ganzes Wort, in genau dieser Schreibung</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X als ganzes Wort, in beliebiger Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X überall, in genau dieser Schreibung</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X überall, in beliebiger Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Mode: %1.</source>
        <translation>Modus: %1.</translation>
    </message>
    <message>
        <source>Mode: %1; %2.</source>
        <translation>Modus: %1; %2.</translation>
    </message>
    <message>
        <source>A link that leads out of the scanned folder, to %1; left as it is</source>
        <translation>Ein Link, der aus dem durchsuchten Ordner hinausführt, nach %1; unverändert gelassen</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>„Nur wo es fehlt“ passt nicht zu den Modi, die ganze Zeilen nach oder vor jeder Zeile mit X einfügen. Schalten Sie es im Menü der Dateiliste aus, oder wählen Sie einen anderen Modus.</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>Schon vorhanden, belassen: %1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>%n ohne X</numerusform>
            <numerusform>%n ohne X</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>%n unverändert kopiert</numerusform>
            <numerusform>%n unverändert kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n schon vorhanden</numerusform>
            <numerusform>%n schon vorhanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>%n binär, belassen, wie sie war</numerusform>
            <numerusform>%n binär, belassen, wie sie waren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n angehalten</numerusform>
            <numerusform>%n angehalten</numerusform>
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
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 insertions; %2 more not shown.</source>
        <translation>
            <numerusform>Die ersten %1 Einfügungen werden gezeigt; %2 weitere nicht.</numerusform>
            <numerusform>Die ersten %1 Einfügungen werden gezeigt; %2 weitere nicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n Einfügung</numerusform>
            <numerusform>%n Einfügungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Versuchen Sie &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; ist kein Muster</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>(%1 in Zeile %2)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>oder:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Exit-Status:</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; und &apos;--report -&apos; können nicht beide die Standardausgabe nutzen</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>Der Name ist kein gültiges UTF-8, daher kann hier kein Ordner unter ihm geöffnet werden</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Kein solcher Ordner</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>jede Datei wurde verarbeitet</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C hat den Lauf angehalten; die Datei in Arbeit blieb,
wie sie war</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1: größer als %2 Byte</numerusform>
            <numerusform>%1: größer als %2 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1: kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>nach jedem X einfügen (ohne Beachtung der
Groß-/Kleinschreibung)</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>vor jedem X einfügen</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>als erste Zeile jeder Datei einfügen</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>als letzte Zeile jeder Datei einfügen</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>das --diff einfärben, wenn die Standardausgabe ein
Terminal ist</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>immer einfärben</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>nie einfärben</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>die einzufügenden Zeilen; [newline] steht für einen
Zeilenumbruch</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>die einzufügenden Zeilen, unverändert aus einer
UTF-8-Datei gelesen (eine Byte-Order-Mark am Anfang
wird verworfen); eine reguläre Datei von höchstens 1
MiB</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X, der zu suchende Text; [newline] geht auch hier</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X, auf dieselbe Weise aus einer UTF-8-Datei gelesen</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>der Ausgabeordner; er muss existieren</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>jede Datei in DIR und seinen Unterordnern, deren Name
auf &quot;.EXT&quot; endet (&quot;*&quot; nimmt jede Datei; &quot;txt,md&quot; nimmt
beide); wiederholbar</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; braucht eine Endung (* für jede Datei)</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; braucht einen Dateinamen (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>die in FILE genannten Dateien, eine pro Zeile (- für
die Standardeingabe); wiederholbar</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>die Namen in einer --files-from FILE enden mit einem
NUL-Byte, wie find -print0 und git ls-files -z sie
schreiben</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; braucht ein Muster</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>die Dateien auslassen, deren Name oder deren Pfad unter
einem --folder DIR oder wie angegeben auf das
Shell-Muster GLOB passt (Groß-/Kleinschreibung egal);
passt ein Ordner, wird sein Inhalt ausgelassen;
wiederholbar</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; braucht einen Dateinamen (- für die Standardausgabe)</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>ein JSON-Objekt pro Datei nach FILE schreiben (JSON
Lines; - für die Standardausgabe, die dann nichts
anderes enthält)</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>alles prüfen und ausführen, aber nichts schreiben;
ausgeben, was aus jeder Datei würde, und die
Zusammenfassung</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>kein Rückgängig-Journal für diesen Lauf führen</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>jede Änderung als Unified Diff auf der Standardausgabe
ausgeben, die dann nichts anderes enthält (mit --dry-run,
was ein Lauf ändern würde); GNU patch wendet ihn im
Binärmodus auf eine gelistete Datei an</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>jede Datei als Text behandeln, wie grep -a; ohne dies ist
eine Datei mit einem NUL-Byte in ihren ersten 64 KiB (und
ohne UTF-16-Mark) binär und bleibt, wie sie war</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>keine Fortschrittszeile, kein &quot;Fertig.&quot; und keine
Zusammenfassung ausgeben; Fehler werden weiterhin
ausgegeben</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>zu jedem Fehler angeben, wo das Programm auf ihn stieß</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>diesen Text zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>alles danach ist eine FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>unbekannter Wert für %1: &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; muss auf &apos;%2&apos; folgen</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>auf &apos;%1 %2&apos; muss &apos;%3&apos; folgen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>&apos;%1&apos; ist erforderlich</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; gilt für die Namen einer &apos;--files-from FILE&apos;</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>kein Lauf mehr zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>kein Lauf &apos;%1&apos; im Rückgängig-Journal (siehe --runs)</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>Lauf &apos;%1&apos; ist bereits rückgängig gemacht</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>das Rückgängig-Journal kann nicht geführt werden; nichts wurde geschrieben (--no-undo läuft ohne es)</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>dieser Lauf ersetzt %1 an Dateien; das Rückgängig-Journal behält höchstens %2; Dateien darüber hinaus lassen sich nicht rückgängig machen</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>jede Datei des letzten nicht (auch nicht teilweise)
rückgängig gemachten Laufs oder des Laufs RUN (wie
--runs ihn nennt, erneut für die Dateien, die ein erstes
Rückgängigmachen ließ) wiederherstellen, wo sie noch
enthält, was der Lauf schrieb; dann beenden</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>die Läufe des Rückgängig-Journals auflisten, einer pro
Zeile: seine ID, Zeit, Modus, geänderte Dateien und
&quot;undone&quot;, sobald er rückgängig gemacht ist (&quot;partly
undone (N left)&quot;, solange Dateien übrig sind); dann
beenden</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>Lauf &apos;%1&apos; schreibt noch; machen Sie ihn rückgängig, wenn er beendet ist</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>um Platz zu schaffen, verwirft das Rückgängig-Journal die ältesten Läufe, die dann nicht mehr rückgängig gemacht werden können: %1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>keine Dateien zu bearbeiten (nennen Sie Dateien, einen --folder oder eine --files-from-Liste)</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>--output fehlt (oder --in-place schreibt jedes Ergebnis neben seine Datei)</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>kein solcher Ordner</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>--lines fehlt oder ist leer</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>--x fehlt oder ist leer; die Modi after und before suchen danach</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM hat den Lauf auf dieselbe Weise angehalten</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>jedes Ergebnis in den Ordner seiner Datei schreiben,
für Dateien in beliebigen Ordnern (kein --output); ein
Link bleibt ein Link, geändert wird, wohin er führt</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>den Pfad jedes Ergebnisses unterhalb des durchsuchten
--folder (oder des gemeinsamen Ordners der Dateien) im
Ausgabeordner beibehalten und Unterordner nach Bedarf anlegen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; nimmt keine Option eines Laufs und keine Datei</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; und &apos;--lines-file&apos; können nicht beide die Zeilen angeben</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; sucht kein X: lassen Sie &apos;--x&apos; und &apos;--x-file&apos; weg</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; schreibt jedes Ergebnis neben seine Datei: lassen Sie &apos;--output&apos; weg</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>als ganze Zeilen nach jeder Zeile mit X einfügen</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>als ganze Zeilen vor jeder Zeile mit X einfügen</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>X nur als ganzes Wort finden: nicht, wo direkt davor
oder danach ein Buchstabe, eine Ziffer oder _ steht</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>X nur in genau der eingegebenen Groß-/Kleinschreibung
finden</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; und &apos;--keep-tree&apos; passen nicht zusammen</translation>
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
        <translation>Liest jede FILE, jede Datei, die ein Paar --folder DIR --ext EXT findet,
und jede Datei, die eine --files-from-Liste nennt, und schreibt sie mit
den eingefügten Zeilen unter ihrem eigenen Namen in den Ausgabeordner,
wie es &quot;Einfügen starten&quot; tut. Die Dateien werden in der angegebenen
Reihenfolge verarbeitet. Jedes Vorkommen von X bleibt, wie die Datei es
hat. Ein Zeilentext von 9 Zeichen oder weniger wird ohne Zeilenumbruch an
den Text daneben angefügt: mit X two ergeben &quot;one two&quot; und die Zeilen abc
&quot;one twoabc&quot; (twelve chars käme in eine eigene Zeile). Die letzte Zeile
folgt immer nach einem Zeilenumbruch und beendet die Datei ohne einen,
sodass eine Datei, die mit einem Zeilenumbruch endet, davor eine
Leerzeile erhält.
Die erste Zeile kommt nach einer ersten Zeile, die mit #! beginnt, nach
einer XML-Deklaration und nach einer Python-Kodierungszeile (Zeile 1
oder 2), die zuerst stehen müssen, damit die Datei läuft oder sich liest
wie zuvor; --above-everything setzt sie ganz nach oben.</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>für eine Datei wurde ein Fehler gemeldet; die anderen
wurden verarbeitet
(--undo: eine Datei wurde belassen, wie sie ist;
--check: eine Datei würde sich ändern)</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>falsche Befehlszeile oder Eingabe; nichts geschrieben
(--check: auch eine Datei, die nicht gelesen werden konnte)</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>nur einfügen, wo die Zeilen fehlen: eine Datei, in der
sie schon dort stehen, wo der Modus sie einfügt, bleibt,
wie sie ist (&quot;schon vorhanden&quot;); nur die Art des
Zeilenumbruchs darf abweichen</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>erste Zeile: die Zeilen ganz oben einfügen; ohne dies
kommen sie nach einer ersten Zeile, die mit #! beginnt,
einer XML-Deklaration und einer Python-Kodierungszeile
(Zeile 1 oder 2), mit denen eine Datei beginnen muss; die
Bytereihenfolge-Markierung bleibt in jedem Fall zuerst</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>nichts schreiben und kein Journal führen; jede Datei
nennen, die sich ändern würde (PATH: N Einfügungen), oder
mit --diff die Änderung zeigen; Exit 1, wenn sich eine
ändern würde, 0, wenn keine, 2 bei einem Aufruf- oder
Lesefehler; ohne --output werden die Dateien dort
geprüft, wo sie stehen. Mit --once: hat jede Datei ihre
Zeilen?</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; passt nicht zu &apos;--mode %1&apos;, der ganze Zeilen nach oder vor jeder Zeile mit X einfügt</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>Die Datei wurde geändert, während sie gelesen wurde</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 oder %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>%1 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>%1 nach einer UTF-8-Byte-Order-Mark</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>Das Zeichen &quot;%1&quot; (U+%2) kann nicht in einer %3-Datei gespeichert werden; die Datei blieb, wie sie war</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; ist keine Dateiendung: Geben Sie * für alle Dateien ein, txt für alle txt-Dateien</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>Der Name ist kein gültiges UTF-8, daher kann hier keine Datei unter ihm geöffnet werden (seine ungültigen Bytes werden als \xNN gezeigt); er wurde ausgelassen</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>Ein Link, der ins Leere führt (nach %1); ausgelassen</translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation>Entfernt, neu in jenem Lauf: %1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1: noch wie vor dem Lauf; nichts zu tun</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1: seit dem Lauf geändert; belassen, wie sie ist</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1: ihr alter Inhalt wurde nicht behalten; belassen, wie sie ist</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>Das Rückgängig-Journal muss ein eigener Ordner sein, kein Link und keine Datei; entfernen Sie es, und Lineweft legt es neu an</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>Das Rückgängig-Journal gehört einem anderen Benutzer (%1) und wird daher nicht verwendet; wenn es Ihres ist, holen Sie es zurück mit: chown -R %2 &apos;%3&apos;; andernfalls entfernen Sie es</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>Andere dürfen in das Rückgängig-Journal schreiben, daher wird es nicht verwendet; prüfen Sie seinen Inhalt und schließen Sie es dann mit: chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>Sein alter Inhalt ist nicht mehr im Rückgängig-Journal</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1: sein Ordner wurde seit dem Lauf ersetzt oder verschoben; unverändert gelassen</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1: vom späteren Lauf %2 geändert; bleibt unverändert, bis dieser Lauf rückgängig gemacht ist</translation>
    </message>
    <message numerus="yes">
        <source>%n put back</source>
        <translation>
            <numerusform>%n wiederhergestellt</numerusform>
            <numerusform>%n wiederhergestellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n entfernt</numerusform>
            <numerusform>%n entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>%n wie vor dem Lauf</numerusform>
            <numerusform>%n wie vor dem Lauf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>%n belassen, wie sie ist</numerusform>
            <numerusform>%n belassen, wie sie sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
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
        <translation>, </translation>
    </message>
</context>
<context>
    <name>lw::output</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>Die Datei wurde während der Verarbeitung geändert oder ersetzt; sie blieb, wie sie war</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>Zugriff verweigert (die Datei ist schreibgeschützt)</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1; ihr alter Inhalt ist in %2 aufbewahrt</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>Nicht geschrieben: %1 steht mehr als einmal in der Liste; ihr Ergebnis wurde aus ihrer ersten Zeile geschrieben</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>Nicht geschrieben: Das Ergebnis von %1 würde das von %2 ersetzen, das früher in diesem Lauf unter diesem Namen geschrieben wurde</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>Nicht geschrieben: Das Ergebnis von %1 würde %2 ersetzen, das ebenfalls in der Liste steht</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>in Zeile %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Bitte senden Sie einen Screenshot dieser Meldung per E-Mail an %1</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Sie haben zu viele Dateien zum Hinzufügen ausgewählt.</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Bitte versuchen Sie es über die Schaltfläche &quot;Alle Dateien im Ordner&quot;.</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument (%1)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>das gespeicherte Zeichen U+%1 ist kein verschlüsselter Code</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>das Zeichen U+%1 hat keinen Code in %2</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>Die Einstellungen können nicht gespeichert werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>Die Einstellungen können nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>Die Einstellungsdatei ist beschädigt und konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>Der Wert von &quot;%1&quot; ist kein Text</translation>
    </message>
</context>
</TS>
