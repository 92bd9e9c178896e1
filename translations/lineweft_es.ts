<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arrastre y suelte archivos aquí. Haga doble clic en un elemento para quitarlo. Mueva la línea | a la derecha y fuera de la ventana para ver los nombres completos.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>Líneas a insertar:</translation>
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
        <translation>Guardar archivos en esta carpeta</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>&amp;Añadir archivos</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>Añadir toda la &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Cargar &amp;ejemplos</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>Ayuda sobre las líneas a insertar</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>Ayuda sobre X</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>&amp;Iniciar inserción</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>Vista previa de toda la ejecución: no se escribió nada.</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>Una fila vacía: una ejecución la omite.</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>Insertar &apos;Líneas a insertar&apos; después de cada &apos;X&apos; en archivos de texto</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>Insertar &apos;Líneas a insertar&apos; antes de cada &apos;X&apos; en archivos de texto</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>Insertar &apos;Líneas a insertar&apos; como primera línea de cada archivo</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>Insertar &apos;Líneas a insertar&apos; como última línea de cada archivo</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>Vista previa de los cambios – %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>Archivo %1 de %2: %3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>Deshacer esta ejecución</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>Deshacer la última ejecución…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>Ejecución deshecha.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>No se puede mantener el registro para deshacer (%1). ¿Ejecutar de todos modos? Esta ejecución no se podrá deshacer.</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>Esta ejecución aún está escribiendo. Deshágala cuando haya terminado.</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>Esta ejecución ya no está disponible para deshacer.</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>Esta ejecución reemplaza %1 de archivos; el registro para deshacer guarda como máximo %2. Los archivos que excedan eso no se podrán deshacer.</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>Para hacer sitio, el registro para deshacer descarta sus ejecuciones más antiguas, que ya no se podrán deshacer: %1.</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>Insertar &apos;Líneas a insertar&apos; después de cada línea con &apos;X&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>Insertar &apos;Líneas a insertar&apos; antes de cada línea con &apos;X&apos;</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>No se escribió nada: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Detenido tras %1 de %n archivo.</numerusform>
            <numerusform>Detenido tras %1 de %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>Mostrar &amp;detalles...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>Ocultar &amp;detalles...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>Ninguna inserción en este archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>¿Restaurar el %n archivo que cambió esta ejecución?</numerusform>
            <numerusform>¿Restaurar los %n archivos que cambió esta ejecución?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>Buscando: %1 archivo</numerusform>
            <numerusform>Buscando: %1 archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1 (Esc detiene)</translation>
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

Inserta líneas de texto en muchos archivos
de texto a la vez.

Copyright (c) 2026 Los desarrolladores de Lineweft
Publicado bajo la licencia %2.</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Archivo(s)</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>El programa insertará un salto de línea si escribe [newline] en este cuadro de texto</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>El programa buscará un salto de línea si escribe [newline] en este cuadro de texto.</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Vista previa de los cambios</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>Vista previa de toda la ejecución</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>¿Detener ahora? El archivo que se está escribiendo queda como estaba.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Añadir archivos – Mantenga pulsado Ctrl o Mayús para seleccionar varios archivos</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Quiere que el programa abra la carpeta donde se guardan estos archivos de ejemplo (para que pueda verlos antes de trabajar con ellos)?</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>No encontrados, por lo que no se añadieron:</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>Escriba la extensión de los archivos que quiere cargar:</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>Escribir cada resultado junto a su archivo</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>Conservar subcarpetas</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>Solo palabras completas</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>Cada resultado junto a su archivo</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>Solo donde falten</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>Primera línea encima de todo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation>No se ha añadido ningún archivo.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>Ha olvidado escribir &apos;Líneas a insertar&apos;</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>Ha olvidado escribir &apos;X&apos;.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Procesando: %1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>sin salto de línea</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>Cambiado: %1 -&gt; %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1: %2 -&gt; %3 (%4)</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>X no encontrado, copiado sin cambios</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>Copiado sin cambios</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>Archivo binario, dejado como estaba: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Error: %1: %2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>Ejecución detenida; dejado como estaba: %1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation> (detenido antes del final de la lista)</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>después de cada X</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>antes de cada X</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>como primera línea de cada archivo</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>como última línea de cada archivo</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>después de cada línea con X</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>antes de cada línea con X</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X como palabra completa, con sus mayúsculas exactas</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X como palabra completa, sin distinguir mayúsculas</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X en cualquier parte, con sus mayúsculas exactas</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X en cualquier parte, sin distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Mode: %1.</source>
        <translation>Modo: %1.</translation>
    </message>
    <message>
        <source>Mode: %1; %2.</source>
        <translation>Modo: %1; %2.</translation>
    </message>
    <message>
        <source>A link that leads out of the scanned folder, to %1; left as it is</source>
        <translation>Un enlace que sale de la carpeta recorrida, hacia %1; se deja como está</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>«Solo donde falten» no va con los modos que insertan líneas completas después o antes de cada línea con X. Desactívelo en el menú de la lista de archivos, o elija otro modo.</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>Ya estaba, se dejó como estaba: %1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n cambiado</numerusform>
            <numerusform>%n cambiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>%n sin X</numerusform>
            <numerusform>%n sin X</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>%n copiado sin cambios</numerusform>
            <numerusform>%n copiados sin cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n ya estaba</numerusform>
            <numerusform>%n ya estaban</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>%n binario dejado como estaba</numerusform>
            <numerusform>%n binarios dejados como estaban</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n con error</numerusform>
            <numerusform>%n con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n detenido</numerusform>
            <numerusform>%n detenidos</numerusform>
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
            <numerusform>Se muestran las primeras %1 inserciones; otra %2 no se muestra.</numerusform>
            <numerusform>Se muestran las primeras %1 inserciones; otras %2 no se muestran.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n inserción</numerusform>
            <numerusform>%n inserciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; no es un patrón</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>(%1 en la línea %2)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>o:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; y &apos;--report -&apos; no pueden usar ambos la salida estándar</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>El nombre no es UTF-8 válido, por lo que aquí no se puede abrir ninguna carpeta con él</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>No existe la carpeta</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>se procesaron todos los archivos</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C detuvo la ejecución; el archivo que se escribía
quedó como estaba</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1: mayor de %2 byte</numerusform>
            <numerusform>%1: mayor de %2 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1: no es UTF-8 válido</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>insertar después de cada X (sin distinguir mayúsculas)</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>insertar antes de cada X</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>insertar como primera línea de cada archivo</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>insertar como última línea de cada archivo</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>colorear el --diff si la salida estándar es un terminal</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>colorear siempre</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>no colorear nunca</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>las líneas a insertar; [newline] indica un salto de línea</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>las líneas a insertar, leídas tal cual de un archivo
UTF-8 (se descarta una marca de orden de bytes al
inicio); un archivo normal de 1 MiB como máximo</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X, el texto que buscar; [newline] también sirve aquí</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X, leído de igual forma de un archivo UTF-8</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>la carpeta de salida; debe existir</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>cada archivo de DIR y sus subcarpetas cuyo nombre
termina en &quot;.EXT&quot; (&quot;*&quot; toma todos los archivos; &quot;txt,md&quot;
toma ambos); se puede repetir</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; necesita una extensión (* para todos los archivos)</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; necesita un nombre de archivo (- para la entrada estándar)</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>los archivos nombrados en FILE, uno por línea (- para
la entrada estándar); se puede repetir</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>los nombres de un --files-from FILE terminan en un
byte NUL, como los escriben find -print0 y git
ls-files -z</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; necesita un patrón</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>omitir los archivos cuyo nombre, o cuya ruta bajo un
--folder DIR o tal como se dio, coincide con el patrón
de shell GLOB (sin distinguir mayúsculas); si coincide
una carpeta, se omite su contenido; se puede repetir</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; necesita un nombre de archivo (- para la salida estándar)</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>escribir un objeto JSON por archivo en FILE (JSON
Lines; - para la salida estándar, que entonces no
contiene nada más)</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>comprobar y ejecutar todo pero no escribir nada;
mostrar qué sería de cada archivo, y el resumen</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>no guardar registro para deshacer de esta ejecución</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>mostrar cada cambio como diff unificado en la salida
estándar, que entonces no contiene nada más (con
--dry-run, lo que cambiaría una ejecución); GNU patch, en
modo binario, lo aplica a un archivo de la lista</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>tratar cada archivo como texto, como grep -a; sin esto, un
archivo con un byte NUL en sus primeros 64 KiB (y sin
marca UTF-16) es binario y se deja como estaba</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>no mostrar línea de progreso, ni &quot;Terminado.&quot; ni
resumen; los errores se siguen mostrando</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>indicar tras cada error dónde lo encontró el programa</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>mostrar este texto y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>todo lo que sigue es un FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>valor desconocido para %1: &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; debe ir después de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>&apos;%1 %2&apos; debe ir seguido de &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>&apos;%1&apos; es obligatorio</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; es para los nombres de un &apos;--files-from FILE&apos;</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>no queda ninguna ejecución por deshacer</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>no hay ninguna ejecución &apos;%1&apos; en el registro para deshacer (vea --runs)</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>la ejecución &apos;%1&apos; ya está deshecha</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>no se puede mantener el registro para deshacer; no se escribió nada (--no-undo se ejecuta sin él)</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>esta ejecución reemplaza %1 de archivos; el registro para deshacer guarda como máximo %2; los archivos que excedan ese límite no se podrán restaurar</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>restaurar cada archivo de la última ejecución no deshecha,
ni siquiera en parte, o de la ejecución RUN (como la
nombra --runs, de nuevo para los archivos que dejó un
primer deshacer), donde aún contiene lo que escribió la
ejecución; luego salir</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>listar las ejecuciones del registro para deshacer, una
por línea: su id, hora, modo, archivos cambiados y
&quot;undone&quot; una vez deshecha (&quot;partly undone (N left)&quot;
mientras queden archivos); luego salir</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>la ejecución &apos;%1&apos; aún está escribiendo; deshágala cuando haya terminado</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>para hacer sitio, el registro para deshacer descarta las ejecuciones más antiguas, que ya no se podrán deshacer: %1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>no hay archivos con los que trabajar (indique archivos, un --folder o una lista --files-from)</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>falta --output (o --in-place escribe cada resultado junto a su archivo)</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>no existe la carpeta</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>--lines falta o está vacío</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>--x falta o está en blanco; los modos after y before lo buscan</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; no se escribió nada</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM detuvo la ejecución de la misma manera</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>escribir cada resultado en la carpeta de su archivo,
para archivos en cualquier carpeta (sin --output); un
enlace sigue siendo enlace y se cambia su destino</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>conservar la ruta de cada resultado bajo el --folder
recorrido (o la carpeta común de los archivos) dentro de la
carpeta de salida, creando las subcarpetas necesarias</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; no admite opciones de una ejecución ni archivos</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; y &apos;--lines-file&apos; no pueden dar ambos las líneas</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; no busca ninguna X: omita &apos;--x&apos; y &apos;--x-file&apos;</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; escribe cada resultado junto a su archivo: omita &apos;--output&apos;</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>insertar como líneas completas después de cada línea con X</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>insertar como líneas completas antes de cada línea con X</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>buscar X solo como palabra completa: no donde justo antes
o después haya una letra, una cifra o _</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>buscar X solo con sus mayúsculas y minúsculas exactas</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; y &apos;--keep-tree&apos; no pueden ir juntos</translation>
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
        <translation>Lee cada FILE, cada archivo que encuentra un par --folder DIR --ext EXT y
cada archivo que nombra una lista --files-from, y lo escribe con las
líneas insertadas en la carpeta de salida con su propio nombre, como hace
&quot;Iniciar inserción&quot;. Los archivos se procesan en el orden dado. Cada
aparición de X queda tal como la tiene el archivo. Un texto de líneas de
9 caracteres o menos se une al texto contiguo sin salto de línea: con X
two, &quot;one two&quot; y las líneas abc dan &quot;one twoabc&quot; (twelve chars iría en
una línea propia). La última línea siempre va tras un salto de línea y
termina el archivo sin ninguno, así que un archivo que termina en salto
de línea recibe una línea vacía antes de ella.
La primera línea va después de una primera línea que empieza por #!,
después de una declaración XML y después de una línea de codificación de
Python (línea 1 o 2), que deben quedar primero para que el archivo se
ejecute o se lea como antes; --above-everything la pone arriba del todo.</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>se informó de un error en un archivo; los demás se
procesaron
(--undo: un archivo se dejó como está;
--check: un archivo cambiaría)</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>línea de órdenes o entrada incorrecta; no se escribió nada
(--check: también un archivo que no se pudo leer)</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>insertar solo donde faltan las líneas: un archivo donde
ya están donde el modo las pone se deja como está
(&quot;ya estaba&quot;); solo puede diferir el tipo de salto de
línea</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>primera línea: poner las líneas arriba del todo; sin
esto van después de una primera línea que empieza por #!,
de una declaración XML y de una línea de codificación de
Python (línea 1 o 2), con las que un archivo debe empezar;
la marca de orden de bytes queda primero en todo caso</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>no escribir nada ni llevar diario; nombrar cada archivo
que cambiaría (PATH: N inserciones), o con --diff mostrar
el cambio; sale con 1 si alguno cambiaría, 0 si ninguno,
2 ante un error de uso o de lectura; sin --output los
archivos se comprueban donde están. Con --once: ¿tiene
cada archivo sus líneas?</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; no va con &apos;--mode %1&apos;, que pone líneas completas después o antes de cada línea con X</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>El archivo cambió mientras se leía</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 o %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>%1 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>%1 tras una marca de orden de bytes UTF-8</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>El carácter &quot;%1&quot; (U+%2) no se puede guardar en un archivo %3; el archivo se dejó como estaba</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; no es una extensión de archivo: escriba * para todos los archivos, txt para todos los archivos txt</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>El nombre no es UTF-8 válido, por lo que aquí no se puede abrir ningún archivo con él (sus bytes extraños se muestran como \xNN); se omitió</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>Un enlace que no lleva a ninguna parte (a %1); se omitió</translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation>Restaurado: %1</translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation>Eliminado, nuevo en esa ejecución: %1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1: sigue como antes de la ejecución; nada que hacer</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1: cambiado desde la ejecución; se deja como está</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1: no se guardó su contenido anterior; se deja como está</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>El registro para deshacer debe ser una carpeta propia, no un enlace ni un archivo; elimínelo y Lineweft lo creará de nuevo</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>El registro para deshacer pertenece a otro usuario (%1), así que no se usa; si es suyo, recupérelo con: chown -R %2 &apos;%3&apos;; si no, elimínelo</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>Otros pueden escribir en el registro para deshacer, así que no se usa; revise su contenido y luego ciérrelo con: chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>Su contenido anterior ya no está en el registro para deshacer</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1: su carpeta fue reemplazada o movida desde la ejecución; se deja como está</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1: cambiado por la ejecución posterior %2; se deja como está hasta que esa ejecución se deshaga</translation>
    </message>
    <message numerus="yes">
        <source>%n put back</source>
        <translation>
            <numerusform>%n restaurado</numerusform>
            <numerusform>%n restaurados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n eliminado</numerusform>
            <numerusform>%n eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>%n como antes de la ejecución</numerusform>
            <numerusform>%n como antes de la ejecución</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>%n dejado como está</numerusform>
            <numerusform>%n dejados como están</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n con error</numerusform>
            <numerusform>%n con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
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
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>El archivo se cambió o reemplazó mientras se procesaba; se dejó como estaba</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>Permiso denegado (el archivo es de solo lectura)</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1; su contenido anterior se guarda en %2</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Error del sistema %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>No escrito: %1 está en la lista más de una vez; su resultado se escribió desde su primera fila</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>No escrito: el resultado de %1 reemplazaría el de %2, escrito con este nombre antes en esta ejecución</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>No escrito: el resultado de %1 reemplazaría %2, que también está en la lista</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>en la línea %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a %1</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Ha seleccionado demasiados archivos para añadir.</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Pruebe a añadirlos con el botón &quot;Añadir toda la carpeta&quot;.</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>Llamada a procedimiento o argumento no válido (%1)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>el carácter guardado U+%1 no es un código cifrado</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>el carácter U+%1 no tiene código en %2</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>No se pueden guardar los ajustes (acceso denegado)</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>No se pueden leer los ajustes (acceso denegado)</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>El archivo de ajustes está dañado y no se pudo leer por completo</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>El valor de &quot;%1&quot; no es texto</translation>
    </message>
</context>
</TS>
