<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Trascina qui i file. Fai doppio clic su un elemento per rimuoverlo. Sposta la linea | verso destra e fuori dalla finestra per vedere i nomi completi.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>Righe da inserire:</translation>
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
        <translation>Salva i file in questa cartella</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>&amp;Aggiungi file</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>Aggiungi &amp;cartella</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Carica file di &amp;esempio</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>Guida alle righe da inserire</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>Guida a X</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>Avvia &amp;inserimento</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>Anteprima dell&apos;intera esecuzione: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>Una riga vuota: l&apos;esecuzione la salta.</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>Inserisci &apos;Righe da inserire&apos; dopo ogni &apos;X&apos; nei file di testo</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>Inserisci &apos;Righe da inserire&apos; prima di ogni &apos;X&apos; nei file di testo</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>Inserisci &apos;Righe da inserire&apos; come prima riga di ogni file di testo</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>Inserisci &apos;Righe da inserire&apos; come ultima riga di ogni file di testo</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Errore dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>Anteprima modifiche - %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>File %1 di %2: %3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>Annulla questa esecuzione</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>Annulla l&apos;ultima esecuzione…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>Esecuzione annullata.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>Il registro di annullamento non può essere tenuto (%1). Eseguire comunque? Questa esecuzione non potrà essere annullata.</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>Questa esecuzione sta ancora scrivendo. Annullala quando è terminata.</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>Questa esecuzione non è più disponibile da annullare.</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>Questa esecuzione sostituisce %1 di file; il registro di annullamento ne conserva al massimo %2. I file oltre questo limite non potranno essere annullati.</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>Per fare spazio, il registro di annullamento scarta le esecuzioni più vecchie, che non potranno più essere annullate: %1.</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>Inserisci &apos;Righe da inserire&apos; dopo ogni riga con &apos;X&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>Inserisci &apos;Righe da inserire&apos; prima di ogni riga con &apos;X&apos;</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Non è stato scritto nulla: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Interrotto dopo %1 di %n file.</numerusform>
            <numerusform>Interrotto dopo %1 di %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>Mostra &amp;dettagli...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>Nascondi &amp;dettagli...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>Nessun inserimento in questo file</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>Ripristinare il file modificato da questa esecuzione?</numerusform>
            <numerusform>Ripristinare i %n file modificati da questa esecuzione?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>Scansione: %1 file</numerusform>
            <numerusform>Scansione: %1 file</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1 (Esc ferma)</translation>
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

Inserisce righe di testo in molti file di testo in una volta sola.

Copyright (c) 2026 Gli sviluppatori di Lineweft
Rilasciato con licenza %2.</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valore di proprietà non valido</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>Il programma inserirà un a capo se scrivi [newline] in questa casella di testo</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>Il programma cercherà un a capo se scrivi [newline] in questa casella di testo.</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Anteprima modifiche</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>Anteprima dell&apos;intera esecuzione</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>Fermare ora? Il file in scrittura resta com&apos;era.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Aggiungi file - Tieni premuto Ctrl o Maiusc per selezionare più file</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleziona la cartella:</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Vuoi che il programma apra la cartella in cui si trovano questi file di esempio (così puoi vederli prima di usarli)?</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>Non trovati, quindi non aggiunti:</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>Inserisci l&apos;estensione dei file da caricare:</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>(* per tutti i file, txt per tutti i file txt, doc per tutti i file doc, ecc.)</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>Scrivi ogni risultato accanto al suo file</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>Mantieni le sottocartelle</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>Solo parole intere</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>Ogni risultato accanto al suo file</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>Solo dove mancano</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>Prima riga sopra tutto</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation>Nessun file aggiunto.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La cartella non esiste. Seleziona un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>Hai dimenticato di compilare &apos;Righe da inserire&apos;</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>Hai dimenticato di compilare &apos;X&apos;.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Elaborazione: %1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>nessun a capo</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>Modificato: %1 -&gt; %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1: %2 -&gt; %3 (%4)</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>X non trovato, copiato senza modifiche</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>Copiato senza modifiche</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>File binario, lasciato com&apos;era: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Non riuscito: %1: %2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>Esecuzione interrotta; lasciato com&apos;era: %1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation> (interrotta prima della fine dell&apos;elenco)</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>dopo ogni X</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>prima di ogni X</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>come prima riga di ogni file</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>come ultima riga di ogni file</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>dopo ogni riga con X</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>prima di ogni riga con X</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X come parola intera, con le maiuscole esatte</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X come parola intera, senza distinguere maiuscole</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X ovunque, con le maiuscole esatte</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X ovunque, senza distinguere maiuscole</translation>
    </message>
    <message>
        <source>Mode: %1.</source>
        <translation>Modalità: %1.</translation>
    </message>
    <message>
        <source>Mode: %1; %2.</source>
        <translation>Modalità: %1; %2.</translation>
    </message>
    <message>
        <source>A link that leads out of the scanned folder, to %1; left as it is</source>
        <translation>Un collegamento che porta fuori dalla cartella esaminata, verso %1; lasciato com’è</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>«Solo dove mancano» non va con le modalità che inseriscono righe intere dopo o prima di ogni riga con X. Disattivalo nel menu dell&apos;elenco dei file, o scegli un&apos;altra modalità.</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>Già presente, lasciato com&apos;era: %1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n modificato</numerusform>
            <numerusform>%n modificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>%n senza X</numerusform>
            <numerusform>%n senza X</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>%n copiato senza modifiche</numerusform>
            <numerusform>%n copiati senza modifiche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n già presente</numerusform>
            <numerusform>%n già presenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>%n binario lasciato com&apos;era</numerusform>
            <numerusform>%n binari lasciati com&apos;erano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n interrotto</numerusform>
            <numerusform>%n interrotti</numerusform>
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
            <numerusform>Vengono mostrati i primi %1 inserimenti; %2 altro non mostrato.</numerusform>
            <numerusform>Vengono mostrati i primi %1 inserimenti; altri %2 non mostrati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n inserimento</numerusform>
            <numerusform>%n inserimenti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prova &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; non è un modello</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>(%1 alla riga %2)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>oppure:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Stato di uscita:</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; e &apos;--report -&apos; non possono usare entrambi lo standard output</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>Il nome non è UTF-8 valido, quindi qui non si può aprire alcuna cartella con esso</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Cartella inesistente</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>ogni file è stato elaborato</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C ha fermato l&apos;esecuzione; file in scrittura intatto</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: non è un file regolare</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1: più grande di %2 byte</numerusform>
            <numerusform>%1: più grande di %2 byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1: non è UTF-8 valido</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>inserire dopo ogni X (senza distinguere maiuscole)</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>inserire prima di ogni X</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>inserire come prima riga di ogni file</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>inserire come ultima riga di ogni file</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>colorare il --diff se lo standard output è un terminale</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>colorarlo sempre</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>non colorarlo mai</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>le righe da inserire; [newline] indica un a capo</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>le righe da inserire, lette tali e quali da un file
UTF-8 (un eventuale BOM iniziale viene scartato); un
file regolare di al massimo 1 MiB</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X, il testo da cercare; anche qui [newline] funziona</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X, letto da un file UTF-8 nello stesso modo</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>la cartella di output; deve esistere</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>ogni file in DIR e nelle sue sottocartelle il cui nome
termina in &quot;.EXT&quot; (&quot;*&quot; prende ogni file; &quot;txt,md&quot;
prende entrambi); ripetibile</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; richiede un&apos;estensione (* per ogni file)</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; richiede un nome di file (- per lo standard input)</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>i file elencati in FILE, uno per riga (- per lo
standard input); ripetibile</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>i nomi in un --files-from FILE finiscono con un byte
NUL, come li scrivono find -print0 e git ls-files -z</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; richiede un modello</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>omettere i file il cui nome, o il cui percorso sotto
un --folder DIR o come indicato, corrisponde al modello
shell GLOB (maiuscole indifferenti); se corrisponde una
cartella, ne omette il contenuto; ripetibile</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; richiede un nome di file (- per lo standard output)</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>scrivere un oggetto JSON per file in FILE (JSON
Lines; - per lo standard output, che non avrà altro)</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>controllare ed eseguire tutto senza scrivere nulla;
mostrare cosa accadrebbe a ogni file, e il riepilogo</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>non tenere registro di annullamento dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>stampare ogni modifica come diff unificato sullo
standard output, che allora non contiene altro (con
--dry-run, cosa cambierebbe un&apos;esecuzione); GNU patch,
in modalità binaria, lo applica a un file dell&apos;elenco</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>trattare ogni file come testo, come fa grep -a; senza,
un file con un byte NUL nei primi 64 KiB (e senza BOM
UTF-16) è binario e resta com&apos;era</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>non mostrare progresso, &quot;Fatto.&quot; né riepilogo;
gli errori vengono comunque mostrati</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>aggiungere a ogni errore il punto in cui è avvenuto</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>mostrare questo testo e uscire</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrare la versione e uscire</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>tutto ciò che segue è un FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>%1 &apos;%2&apos; sconosciuto (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; deve seguire &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>&apos;%1 %2&apos; deve essere seguito da &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>&apos;%1&apos; è obbligatorio</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; riguarda i nomi di un &apos;--files-from FILE&apos;</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>nessuna esecuzione da annullare</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>nessuna esecuzione &apos;%1&apos; nel registro di annullamento (vedi --runs)</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>l&apos;esecuzione &apos;%1&apos; è già annullata</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>il registro di annullamento non può essere tenuto; non è stato scritto nulla (--no-undo esegue senza)</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>questa esecuzione sostituisce %1 di file; il registro di annullamento ne conserva al massimo %2; i file oltre questo limite non potranno essere ripristinati</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>ripristinare ogni file dell’ultima esecuzione non
annullata, nemmeno in parte, o dell’esecuzione RUN (come la
chiama --runs, di nuovo per i file lasciati da un primo
annullamento), dove contiene ancora ciò che l’esecuzione ha
scritto; poi uscire</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>elencare le esecuzioni del registro di annullamento, una
per riga: id, ora, modalità, file modificati e &quot;undone&quot;
una volta annullata (&quot;partly undone (N left)&quot; finché
restano file); poi uscire</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>l’esecuzione &apos;%1&apos; sta ancora scrivendo; annullala quando è terminata</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>per fare spazio, il registro di annullamento scarta le esecuzioni più vecchie, che non potranno più essere annullate: %1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>nessun file su cui lavorare (indica dei file, una --folder o un elenco --files-from)</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>manca --output (oppure --in-place scrive ogni risultato accanto al suo file)</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>cartella inesistente</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>--lines manca o è vuoto</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>--x manca o è vuoto; le modalità after e before lo cercano</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM ha fermato l’esecuzione allo stesso modo</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>scrivere ogni risultato nella cartella del suo file,
per file in qualsiasi cartella (senza --output); un
collegamento resta tale, cambia il file a cui porta</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>mantenere il percorso di ogni risultato sotto la
--folder esaminata (o la cartella comune dei file) nella
cartella di destinazione, creando le sottocartelle necessarie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; non accetta opzioni di un’esecuzione né file</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; e &apos;--lines-file&apos; non possono dare entrambi le righe</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; non cerca alcuna X: ometti &apos;--x&apos; e &apos;--x-file&apos;</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; scrive ogni risultato accanto al suo file: ometti &apos;--output&apos;</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>inserire come righe intere dopo ogni riga con X</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>inserire come righe intere prima di ogni riga con X</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>trovare X solo come parola intera: non dove una lettera,
una cifra o _ sta subito prima o subito dopo</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>trovare X solo con le maiuscole e minuscole digitate</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; e &apos;--keep-tree&apos; non possono andare insieme</translation>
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
        <translation>Legge ogni FILE, ogni file trovato da una coppia --folder DIR --ext EXT e
ogni file indicato da un elenco --files-from, e lo scrive, con le righe
inserite, nella cartella di output con il suo stesso nome, come fa
&quot;Avvia inserimento&quot;. I file sono elaborati nell&apos;ordine indicato. Ogni
occorrenza di X resta come il file la contiene. Un testo di righe di 9
caratteri o meno viene unito al testo accanto senza a capo: con X two,
&quot;one two&quot; e le righe abc danno &quot;one twoabc&quot; (twelve chars andrebbe su
una riga a sé). L&apos;ultima riga viene sempre dopo un a capo e chiude il
file senza a capo, quindi un file che termina con un a capo riceve una
riga vuota prima di essa.
La prima riga va dopo una prima riga che inizia con #!, dopo una
dichiarazione XML e dopo una riga di codifica Python (riga 1 o 2), che
devono restare in testa perché il file funzioni o si legga come prima;
--above-everything la mette in cima.</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>un file non è riuscito; gli altri sono stati elaborati
(--undo: un file è stato lasciato com&apos;è;
--check: un file cambierebbe)</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>riga di comando o input errati; nulla è stato scritto
(--check: anche un file che non si è potuto leggere)</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>inserire solo dove le righe mancano: un file in cui
sono già dove la modalità le mette resta com&apos;è (&quot;già
presente&quot;); può differire solo il tipo di a capo</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>prima riga: mettere le righe in cima; senza, vanno dopo
una prima riga che inizia con #!, una dichiarazione XML e
una riga di codifica Python (riga 1 o 2), con cui un file
deve iniziare; il byte-order mark resta comunque primo</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>non scrivere nulla e non tenere il registro; nominare
ogni file che cambierebbe (PATH: N inserimenti), o con
--diff mostrare la modifica; esce con 1 se qualcuno
cambierebbe, 0 se nessuno, 2 per un errore d&apos;uso o di
lettura; senza --output i file sono controllati dove
sono. Con --once: ogni file ha le sue righe?</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; non va con &apos;--mode %1&apos;, che mette righe intere dopo o prima di ogni riga con X</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>Il file è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 o %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>%1 con BOM</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>%1 dopo un BOM UTF-8</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>Il carattere &quot;%1&quot; (U+%2) non può essere memorizzato in un file %3; il file è stato lasciato com&apos;era</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; non è un&apos;estensione di file: scrivi * per tutti i file, txt per tutti i file txt</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>Il nome non è UTF-8 valido, quindi qui non si può aprire alcun file con esso (i byte anomali sono mostrati come \xNN); è stato omesso</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>Un collegamento che non porta da nessuna parte (a %1); è stato escluso</translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation>Ripristinato: %1</translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation>Rimosso, nuovo in quell&apos;esecuzione: %1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1: ancora come prima dell&apos;esecuzione; niente da fare</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1: modificato dopo l&apos;esecuzione; lasciato com&apos;è</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1: il vecchio contenuto non è stato conservato; lasciato com&apos;è</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>Il registro di annullamento deve essere una cartella a sé, non un collegamento né un file; rimuovilo e Lineweft lo ricrea</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>Il registro di annullamento appartiene a un altro utente (%1), quindi non viene usato; se è tuo, riprendilo con: chown -R %2 &apos;%3&apos;; altrimenti rimuovilo</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>Altri possono scrivere nel registro di annullamento, quindi non viene usato; controlla cosa contiene, poi chiudilo con: chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>Il suo contenuto precedente non è più nel registro di annullamento</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1: la sua cartella è stata sostituita o spostata dopo l’esecuzione; lasciato com’è</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1: modificato dall’esecuzione successiva %2; lasciato com’è finché quell’esecuzione non viene annullata</translation>
    </message>
    <message numerus="yes">
        <source>%n put back</source>
        <translation>
            <numerusform>%n ripristinato</numerusform>
            <numerusform>%n ripristinati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n rimosso</numerusform>
            <numerusform>%n rimossi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>%n come prima dell&apos;esecuzione</numerusform>
            <numerusform>%n come prima dell&apos;esecuzione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>%n lasciato com&apos;è</numerusform>
            <numerusform>%n lasciati come sono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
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
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>Il file è stato modificato o sostituito durante l&apos;elaborazione; è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>Permesso negato (il file è di sola lettura)</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1; il vecchio contenuto è conservato in %2</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Errore di sistema %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>Non scritto: %1 è nell&apos;elenco più di una volta; il risultato è stato scritto dalla sua prima riga</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>Non scritto: il risultato di %1 sostituirebbe quello di %2, scritto con questo nome in precedenza in questa esecuzione</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>Non scritto: il risultato di %1 sostituirebbe %2, che è anch&apos;esso nell&apos;elenco</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>alla riga %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Invia uno screenshot di questo messaggio via e-mail a %1</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Hai selezionato troppi file da aggiungere.</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Prova ad aggiungerli con il pulsante &quot;Aggiungi cartella&quot;.</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>Chiamata di routine o argomento non validi (%1)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>il carattere memorizzato U+%1 non è un codice offuscato</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>il carattere U+%1 non ha un codice in %2</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>Impossibile salvare le impostazioni (accesso negato)</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>Impossibile leggere le impostazioni (accesso negato)</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>Il file delle impostazioni è danneggiato e non è stato possibile leggerlo completamente</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>Il valore di &quot;%1&quot; non è testo</translation>
    </message>
</context>
</TS>
