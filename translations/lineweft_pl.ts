<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Przeciągnij i upuść tutaj pliki. Kliknij dwukrotnie element, aby go usunąć. Przesuń linię | w prawo poza okno, aby zobaczyć pełne nazwy.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>Wiersze do wstawienia:</translation>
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
        <translation>Zapisz pliki w tym folderze</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Pasek postępu</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>&amp;Dodaj plik(i)</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>Dodaj &amp;cały folder</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Wczytaj &amp;przykłady</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>Pomoc do wierszy do wstawienia</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>Pomoc do X</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>&amp;Rozpocznij wstawianie</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>Podgląd całego przebiegu: nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>Pusty wiersz: przebieg go pomija.</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>Wstaw &apos;Wiersze do wstawienia&apos; po każdym &apos;X&apos; w plikach tekstowych</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>Wstaw &apos;Wiersze do wstawienia&apos; przed każdym &apos;X&apos; w plikach tekstowych</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>Wstaw &apos;Wiersze do wstawienia&apos; na początku każdego pliku tekstowego</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>Wstaw &apos;Wiersze do wstawienia&apos; na końcu każdego pliku tekstowego</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>Podgląd zmian - %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Poprzedni</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następny</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>Plik %1 z %2: %3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>Cofnij ten przebieg</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>Cofnij ostatni przebieg…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>Przebieg cofnięty.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>Nie można prowadzić dziennika cofania (%1). Uruchomić mimo to? Tego przebiegu nie będzie można cofnąć.</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>To uruchomienie wciąż zapisuje. Cofnij je, gdy się zakończy.</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>Tego uruchomienia nie ma już do cofnięcia.</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>To uruchomienie zastępuje %1 plików; dziennik cofania przechowuje najwyżej %2. Plików ponad to nie da się cofnąć.</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>Aby zrobić miejsce, dziennik cofania usuwa najstarsze uruchomienia, których nie będzie już można cofnąć: %1.</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Kontynuować?</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>Wstaw &apos;Wiersze do wstawienia&apos; po każdym wierszu z &apos;X&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>Wstaw &apos;Wiersze do wstawienia&apos; przed każdym wierszem z &apos;X&apos;</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nic nie zostało zapisane: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Zatrzymano po %1 z %n pliku.</numerusform>
            <numerusform>Zatrzymano po %1 z %n plików.</numerusform>
            <numerusform>Zatrzymano po %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>Pokaż &amp;szczegóły...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>Ukryj &amp;szczegóły...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>Brak wstawień w tym pliku</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>Przywrócić %n plik zmieniony w tym przebiegu?</numerusform>
            <numerusform>Przywrócić %n pliki zmienione w tym przebiegu?</numerusform>
            <numerusform>Przywrócić %n plików zmienionych w tym przebiegu?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>Skanowanie: %1 plik</numerusform>
            <numerusform>Skanowanie: %1 pliki</numerusform>
            <numerusform>Skanowanie: %1 plików</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1 (Esc zatrzymuje)</translation>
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

Wstawia wiersze tekstu do wielu plików tekstowych naraz.

Copyright (c) 2026 Twórcy programu Lineweft
Udostępniono na licencji %2.</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Plik(i)</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Nieprawidłowa wartość właściwości</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>Program wstawi nowy wiersz, jeśli wpiszesz [newline] w tym polu tekstowym</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>Program będzie szukać nowego wiersza, jeśli wpiszesz [newline] w tym polu tekstowym.</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Podgląd zmian</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>Podgląd całego przebiegu</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>Zatrzymać teraz? Zapisywany plik pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Dodaj plik(i) - przytrzymaj Ctrl lub Shift, aby zaznaczyć wiele plików</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Wybierz folder:</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Czy otworzyć folder, w którym są zapisane te pliki przykładowe (aby można je było obejrzeć przed rozpoczęciem pracy)?</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>Nie znaleziono, więc nie dodano:</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>Podaj rozszerzenie plików do wczytania:</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>(* dla wszystkich plików, txt dla wszystkich plików txt, doc dla wszystkich plików doc itd.)</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>Zapisuj każdy wynik obok jego pliku</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>Zachowaj podfoldery</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>Tylko całe wyrazy</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>Każdy wynik obok swojego pliku</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>Tylko tam, gdzie brakuje</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>Pierwszy wiersz ponad wszystkim</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano żadnych plików.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Folder nie istnieje. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>Zapomniano wypełnić pola &apos;Wiersze do wstawienia&apos;</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>Zapomniano wypełnić pola &apos;X&apos;.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Pasek postępu</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Przetwarzanie: %1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>brak końca wiersza</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>Zmieniono: %1 -&gt; %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1: %2 -&gt; %3 (%4)</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>Nie znaleziono X, skopiowano bez zmian</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>Skopiowano bez zmian</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>Plik binarny, pozostawiony bez zmian: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Błąd: %1: %2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>Przebieg zatrzymany; pozostawiono bez zmian: %1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation> (zatrzymano przed końcem listy)</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>po każdym X</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>przed każdym X</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>jako pierwszy wiersz każdego pliku</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>jako ostatni wiersz każdego pliku</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>po każdym wierszu z X</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>przed każdym wierszem z X</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X jako cały wyraz, z dokładną wielkością liter</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X jako cały wyraz, bez rozróżniania wielkości liter</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X w dowolnym miejscu, z dokładną wielkością liter</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X w dowolnym miejscu, bez rozróżniania wielkości liter</translation>
    </message>
    <message>
        <source>Mode: %1.</source>
        <translation>Tryb: %1.</translation>
    </message>
    <message>
        <source>Mode: %1; %2.</source>
        <translation>Tryb: %1; %2.</translation>
    </message>
    <message>
        <source>A link that leads out of the scanned folder, to %1; left as it is</source>
        <translation>Dowiązanie prowadzące poza przeszukany folder, do %1; pozostawione bez zmian</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>„Tylko tam, gdzie brakuje” nie działa z trybami, które wstawiają całe wiersze po lub przed każdym wierszem z X. Wyłącz je w menu listy plików albo wybierz inny tryb.</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>Już na miejscu, pozostawiono bez zmian: %1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n zmieniony</numerusform>
            <numerusform>%n zmienione</numerusform>
            <numerusform>%n zmienionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>%n bez X</numerusform>
            <numerusform>%n bez X</numerusform>
            <numerusform>%n bez X</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>%n skopiowany bez zmian</numerusform>
            <numerusform>%n skopiowane bez zmian</numerusform>
            <numerusform>%n skopiowanych bez zmian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n już na miejscu</numerusform>
            <numerusform>%n już na miejscu</numerusform>
            <numerusform>%n już na miejscu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>%n binarny pozostawiony bez zmian</numerusform>
            <numerusform>%n binarne pozostawione bez zmian</numerusform>
            <numerusform>%n binarnych pozostawionych bez zmian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudany</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n zatrzymany</numerusform>
            <numerusform>%n zatrzymane</numerusform>
            <numerusform>%n zatrzymanych</numerusform>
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
            <numerusform>Pokazano pierwsze %1 wstawień; %2 kolejne nie zostało pokazane.</numerusform>
            <numerusform>Pokazano pierwsze %1 wstawień; %2 kolejne nie zostały pokazane.</numerusform>
            <numerusform>Pokazano pierwsze %1 wstawień; %2 kolejnych nie zostało pokazanych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n wstawienie</numerusform>
            <numerusform>%n wstawienia</numerusform>
            <numerusform>%n wstawień</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Spróbuj &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; nie jest wzorcem</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>(%1 w wierszu %2)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>lub:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Kod wyjścia:</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; i &apos;--report -&apos; nie mogą jednocześnie używać standardowego wyjścia</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>Nazwa nie jest poprawnym UTF-8, więc nie można tu otworzyć folderu o tej nazwie</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Nie ma takiego folderu</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>wszystkie pliki zostały przetworzone</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C przerwał przebieg; zapisywany plik jest bez zmian</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1: większy niż %2 bajt</numerusform>
            <numerusform>%1: większy niż %2 bajty</numerusform>
            <numerusform>%1: większy niż %2 bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1: niepoprawny UTF-8</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>wstaw po każdym X (bez rozróżniania wielkości liter)</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>wstaw przed każdym X</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>wstaw jako pierwszy wiersz każdego pliku</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>wstaw jako ostatni wiersz każdego pliku</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>koloruj --diff, gdy wyjście standardowe jest terminalem</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>zawsze koloruj</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>nigdy nie koloruj</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>wiersze do wstawienia; [newline] oznacza koniec wiersza</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>wiersze do wstawienia, wczytane bez zmian z pliku
UTF-8 (znacznik kolejności bajtów na początku jest
pomijany); zwykły plik o rozmiarze do 1 MiB</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X, szukany tekst; [newline] działa także tutaj</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X, wczytany w ten sam sposób z pliku UTF-8</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>folder wyjściowy; musi istnieć</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>każdy plik w DIR i jego podfolderach, którego nazwa
kończy się na &quot;.EXT&quot; (&quot;*&quot; bierze każdy plik; &quot;txt,md&quot;
obie); można powtarzać</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; wymaga rozszerzenia (* dla każdego pliku)</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; wymaga nazwy pliku (- dla standardowego wejścia)</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>pliki wymienione w FILE, po jednym w wierszu (- dla
standardowego wejścia); można powtarzać</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>nazwy w --files-from FILE kończą się bajtem NUL,
tak jak zapisują je find -print0 i git ls-files -z</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; wymaga wzorca</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>pomiń pliki, których nazwa lub ścieżka poniżej
--folder DIR albo podana pasuje do wzorca powłoki GLOB
(bez względu na wielkość liter); pasujący folder jest
pomijany wraz z zawartością; można powtarzać</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; wymaga nazwy pliku (- dla standardowego wyjścia)</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>zapisz do FILE jeden obiekt JSON na plik (JSON Lines;
- dla wyjścia standardowego, które zawiera tylko to)</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>sprawdź i wykonaj wszystko bez zapisywania; pokaż, co
stałoby się z każdym plikiem, oraz podsumowanie</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>nie prowadź dziennika cofania dla tego przebiegu</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>wypisz każdą zmianę jako ujednolicony diff na wyjście
standardowe, które nie zawiera nic innego (z --dry-run:
co zmieniłby przebieg); GNU patch w trybie binarnym
nakłada go na plik z listy</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>traktuj każdy plik jako tekst, jak grep -a; bez tego plik
z bajtem NUL w pierwszych 64 KiB (i bez znacznika UTF-16)
jest binarny i pozostaje bez zmian</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>nie wypisuj postępu, &quot;Gotowe.&quot; ani podsumowania;
błędy są nadal wypisywane</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>dołącz do każdego błędu miejsce, w którym wystąpił</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>pokaż ten tekst i zakończ</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>pokaż wersję i zakończ</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>wszystko po nim to FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja &apos;%1&apos; wymaga wartości</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>%1: nieznana wartość &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; musi następować po &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>po &apos;%1 %2&apos; musi następować &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>&apos;%1&apos; jest wymagane</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; dotyczy nazw z &apos;--files-from FILE&apos;</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>brak przebiegów do cofnięcia</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>brak przebiegu &apos;%1&apos; w dzienniku cofania (zob. --runs)</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>przebieg &apos;%1&apos; został już cofnięty</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>nie można prowadzić dziennika cofania; niczego nie zapisano (--no-undo uruchamia bez niego)</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>ten przebieg zastępuje pliki o łącznym rozmiarze %1; dziennik cofania przechowuje najwyżej %2; plików ponad ten limit nie będzie można cofnąć</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>przywrócić każdy plik ostatniego uruchomienia, które nie
zostało cofnięte nawet w części, lub uruchomienia RUN (jak
nazywa je --runs, ponownie dla plików pozostawionych przez
pierwsze cofnięcie), jeśli wciąż zawiera to, co zapisało
uruchomienie; potem zakończyć</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>wypisać uruchomienia z dziennika cofania, po jednym w
wierszu: id, czas, tryb, zmienione pliki i &quot;undone&quot; po
cofnięciu (&quot;partly undone (N left)&quot;, dopóki zostają
pliki); potem zakończyć</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>uruchomienie &apos;%1&apos; wciąż zapisuje; cofnij je, gdy się zakończy</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>aby zrobić miejsce, dziennik cofania usuwa najstarsze uruchomienia, których nie będzie już można cofnąć: %1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>brak plików do przetworzenia (podaj pliki, --folder lub listę --files-from)</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>brak --output (albo --in-place zapisuje każdy wynik obok jego pliku)</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>nie ma takiego folderu</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>brak --lines lub jest puste</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>brak --x lub jest puste; tryby after i before go szukają</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM zatrzymał uruchomienie w ten sam sposób</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>zapisać każdy wynik w folderze jego pliku, dla plików
w dowolnych folderach (bez --output); dowiązanie
pozostaje dowiązaniem, zmienia się plik, do którego prowadzi</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>zachować ścieżkę każdego wyniku względem przeszukanego
--folder (lub wspólnego folderu plików) w folderze
wyjściowym, tworząc potrzebne podfoldery</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; nie przyjmuje opcji uruchomienia ani plików</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; i &apos;--lines-file&apos; nie mogą jednocześnie podawać wierszy</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; nie szuka X: pomiń &apos;--x&apos; i &apos;--x-file&apos;</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; zapisuje każdy wynik obok jego pliku: pomiń &apos;--output&apos;</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>wstaw jako całe wiersze po każdym wierszu z X</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>wstaw jako całe wiersze przed każdym wierszem z X</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>szukaj X tylko jako całego wyrazu: nie tam, gdzie tuż
przed nim lub po nim stoi litera, cyfra lub _</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>szukaj X tylko z wielkością liter dokładnie jak wpisano</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; i &apos;--keep-tree&apos; nie mogą iść razem</translation>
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
        <translation>Wczytuje każdy FILE, każdy plik znaleziony przez parę --folder DIR --ext
EXT i każdy plik wymieniony na liście --files-from, i zapisuje go ze
wstawionymi wierszami w folderze wyjściowym pod jego własną nazwą, tak
jak &quot;Rozpocznij wstawianie&quot;. Pliki są przetwarzane w podanej kolejności.
Każde wystąpienie X zostaje takie, jak w pliku. Tekst wierszy o długości
9 znaków lub mniej jest łączony z sąsiednim tekstem bez końca wiersza:
przy X two &quot;one two&quot; i wierszach abc daje &quot;one twoabc&quot; (twelve chars
trafiłoby do osobnego wiersza). Ostatni wiersz zawsze następuje po
jednym końcu wiersza i kończy plik bez niego, więc plik kończący się
końcem wiersza otrzymuje przed nim pusty wiersz.
Pierwszy wiersz trafia za pierwszy wiersz zaczynający się od #!, za
deklarację XML i za wiersz kodowania Pythona (wiersz 1 lub 2), które
muszą zostać na początku, by plik działał lub czytał się jak wcześniej;
--above-everything stawia go na samej górze.</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>zgłoszono błąd dla pliku; pozostałe przetworzono
(--undo: plik pozostawiono bez zmian;
--check: plik by się zmienił)</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>błędne wywołanie lub dane; niczego nie zapisano
(--check: także plik, którego nie dało się odczytać)</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>wstawiaj tylko tam, gdzie brakuje wierszy: plik, w którym
stoją już tam, gdzie tryb je wstawia, pozostaje bez zmian
(&quot;już na miejscu&quot;); różnić się może tylko rodzaj końca
wiersza</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>pierwszy wiersz: wstaw wiersze na samej górze; bez tego
trafiają za pierwszy wiersz zaczynający się od #!,
deklarację XML i wiersz kodowania Pythona (wiersz 1 lub
2), od których plik musi się zaczynać; znacznik kolejności
bajtów zawsze zostaje pierwszy</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>nic nie zapisuj i nie prowadź dziennika; podaj każdy plik,
który by się zmienił (PATH: N wstawień), lub z --diff
pokaż zmianę; kod 1, gdy któryś by się zmienił, 0, gdy
żaden, 2 przy błędzie wywołania lub odczytu; bez --output
pliki są sprawdzane tam, gdzie są. Z --once: czy każdy
plik ma swoje wiersze?</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; nie działa z &apos;--mode %1&apos;, który wstawia całe wiersze po lub przed każdym wierszem z X</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>Plik zmienił się podczas odczytu</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 lub %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>%1 z BOM</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>%1 po znaczniku BOM UTF-8</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>Znaku &quot;%1&quot; (U+%2) nie można zapisać w pliku %3; plik pozostawiono bez zmian</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; nie jest rozszerzeniem pliku: wpisz * dla wszystkich plików, txt dla wszystkich plików txt</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>Nazwa nie jest poprawnym UTF-8, więc nie można tu otworzyć pliku o tej nazwie (nietypowe bajty pokazano jako \xNN); pominięto go</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>Dowiązanie prowadzące donikąd (do %1); pominięte</translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation>Przywrócono: %1</translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation>Usunięto, nowy w tamtym przebiegu: %1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1: nadal jak przed przebiegiem; nic do zrobienia</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1: zmieniony od czasu przebiegu; pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1: jego dawna zawartość nie została zachowana; pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>Dziennik cofania musi być osobnym folderem, nie dowiązaniem ani plikiem; usuń go, a Lineweft utworzy go od nowa</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>Dziennik cofania należy do innego użytkownika (%1), więc nie jest używany; jeśli jest twój, odzyskaj go poleceniem: chown -R %2 &apos;%3&apos;; w przeciwnym razie usuń go</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>Inni mogą zapisywać w dzienniku cofania, więc nie jest używany; sprawdź jego zawartość, a potem zamknij go poleceniem: chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>Jego dawnej zawartości nie ma już w dzienniku cofania</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1: jego folder został zastąpiony lub przeniesiony od czasu uruchomienia; pozostawiony bez zmian</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1: zmieniony przez późniejsze uruchomienie %2; pozostawiony bez zmian, dopóki tamto uruchomienie nie zostanie cofnięte</translation>
    </message>
    <message numerus="yes">
        <source>%n put back</source>
        <translation>
            <numerusform>%n przywrócony</numerusform>
            <numerusform>%n przywrócone</numerusform>
            <numerusform>%n przywróconych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n usunięty</numerusform>
            <numerusform>%n usunięte</numerusform>
            <numerusform>%n usuniętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>%n jak przed przebiegiem</numerusform>
            <numerusform>%n jak przed przebiegiem</numerusform>
            <numerusform>%n jak przed przebiegiem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>%n pozostawiony bez zmian</numerusform>
            <numerusform>%n pozostawione bez zmian</numerusform>
            <numerusform>%n pozostawionych bez zmian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudany</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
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
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>Plik został zmieniony lub zastąpiony podczas przetwarzania; pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>Brak uprawnień (plik jest tylko do odczytu)</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1; jego dawna zawartość jest zachowana w %2</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Błąd systemu %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>Nie zapisano: %1 występuje na liście więcej niż raz; wynik zapisano z jego pierwszego wiersza</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>Nie zapisano: wynik %1 zastąpiłby wynik %2, zapisany pod tą nazwą wcześniej w tym przebiegu</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>Nie zapisano: wynik %1 zastąpiłby plik %2, który też jest na liście</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>w wierszu %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Wyślij zrzut ekranu tego komunikatu e-mailem na adres %1</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Wybrano zbyt wiele plików do dodania.</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Spróbuj dodać je przyciskiem &quot;Dodaj cały folder&quot;.</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument (%1)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>zapisany znak U+%1 nie jest zaciemnionym kodem</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>znak U+%1 nie ma kodu w %2</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>Nie można zapisać ustawień (odmowa dostępu)</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>Nie można odczytać ustawień (odmowa dostępu)</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>Plik ustawień jest uszkodzony i nie można go było odczytać w całości</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>Wartość &quot;%1&quot; nie jest tekstem</translation>
    </message>
</context>
</TS>
