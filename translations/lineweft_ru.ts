<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Перетащите файлы сюда. Двойной щелчок по строке удаляет её. Сдвиньте линию | вправо за край окна, чтобы увидеть полные имена.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>Вставляемые строки:</translation>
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
        <translation>Сохранять файлы в эту папку</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>&amp;Добавить файлы</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>&amp;Все файлы из папки</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Загрузить &amp;примеры</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>Справка о вставляемых строках</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+С</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>Справка о X</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Выбрать папку для результатов</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+Б</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>&amp;Начать вставку</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>Просмотр всего запуска: ничего не записано.</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>Пустая строка: при запуске она пропускается.</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>Вставить &apos;Вставляемые строки&apos; после каждого &apos;X&apos; в текстовых файлах</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>Вставить &apos;Вставляемые строки&apos; перед каждым &apos;X&apos; в текстовых файлах</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>Вставить &apos;Вставляемые строки&apos; первой строкой текстовых файлов</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>Вставить &apos;Вставляемые строки&apos; последней строкой текстовых файлов</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>Просмотр изменений - %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>Файл %1 из %2: %3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>Отменить этот запуск</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>Отменить последний запуск…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>Запуск отменён.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>Журнал отмены вести невозможно (%1). Всё равно запустить? Этот запуск нельзя будет отменить.</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>Этот запуск ещё записывает файлы. Отмените его, когда он закончится.</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>Этого запуска больше нет, отменять нечего.</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>Этот запуск заменяет файлы объёмом %1; журнал отмены хранит не более %2. Файлы сверх этого отменить будет нельзя.</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>Чтобы освободить место, журнал отмены удаляет самые старые запуски, которые потом нельзя будет отменить: %1.</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>Вставить &apos;Вставляемые строки&apos; после каждой строки с &apos;X&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>Вставить &apos;Вставляемые строки&apos; перед каждой строкой с &apos;X&apos;</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Ничего не записано: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Остановлено после %1 из %n файла.</numerusform>
            <numerusform>Остановлено после %1 из %n файлов.</numerusform>
            <numerusform>Остановлено после %1 из %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>Показать &amp;подробности...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>Скрыть &amp;подробности...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>В этом файле нет вставок</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>Вернуть %n файл, изменённый этим запуском?</numerusform>
            <numerusform>Вернуть %n файла, изменённых этим запуском?</numerusform>
            <numerusform>Вернуть %n файлов, изменённых этим запуском?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>Сканирование: %1 файл</numerusform>
            <numerusform>Сканирование: %1 файла</numerusform>
            <numerusform>Сканирование: %1 файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1 (Esc — остановить)</translation>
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

Вставляет строки текста во множество файлов сразу.

© 2026 Разработчики Lineweft
Распространяется по лицензии %2.</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>Программа вставит перевод строки, если ввести [newline] в это поле</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>Программа будет искать перевод строки, если ввести [newline] в это поле.</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Просмотр изменений</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>Просмотр всего запуска</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>Остановить сейчас? Записываемый файл останется как был.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Добавить файлы — удерживайте Ctrl или Shift, чтобы выбрать несколько</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку, в которой хранятся файлы примеров (чтобы просмотреть их перед работой)?</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>Не найдены и потому не добавлены:</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>Введите расширение загружаемых файлов:</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>(* — все файлы, txt — все файлы txt, doc — все файлы doc и т. д.)</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>Записывать каждый результат рядом с его файлом</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>Сохранять подпапки</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>Только слово целиком</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>Каждый результат рядом с его файлом</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>Только где нет</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>Первая строка выше всего</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Папка не существует. Выберите другую папку.</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>Вы не ввели &apos;Вставляемые строки&apos;</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>Вы не ввели &apos;X&apos;.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Обработка: %1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>без перевода строки</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>Изменён: %1 -&gt; %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1: %2 -&gt; %3 (%4)</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>X не найден, скопирован без изменений</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>Скопирован без изменений</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>Двоичный файл, оставлен как был: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Ошибка: %1: %2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>Запуск остановлен; оставлен как был: %1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation> (остановлено до конца списка)</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>после каждого X</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>перед каждым X</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>первой строкой каждого файла</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>последней строкой каждого файла</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>после каждой строки с X</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>перед каждой строкой с X</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X как целое слово, с учётом регистра</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X как целое слово, без учёта регистра</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X где угодно, с учётом регистра</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X где угодно, без учёта регистра</translation>
    </message>
    <message>
        <source>Mode: %1.</source>
        <translation>Режим: %1.</translation>
    </message>
    <message>
        <source>Mode: %1; %2.</source>
        <translation>Режим: %1; %2.</translation>
    </message>
    <message>
        <source>A link that leads out of the scanned folder, to %1; left as it is</source>
        <translation>Ссылка ведёт за пределы просмотренной папки, в %1; оставлена как есть</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>«Только где нет» не сочетается с режимами, которые вставляют целые строки после или перед каждой строкой с X. Выключите его в меню списка файлов или выберите другой режим.</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>Уже есть, оставлен как был: %1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n изменён</numerusform>
            <numerusform>%n изменены</numerusform>
            <numerusform>%n изменено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>%n без X</numerusform>
            <numerusform>%n без X</numerusform>
            <numerusform>%n без X</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>%n скопирован без изменений</numerusform>
            <numerusform>%n скопированы без изменений</numerusform>
            <numerusform>%n скопировано без изменений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n уже на месте</numerusform>
            <numerusform>%n уже на месте</numerusform>
            <numerusform>%n уже на месте</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>%n двоичный оставлен как был</numerusform>
            <numerusform>%n двоичных оставлены как были</numerusform>
            <numerusform>%n двоичных оставлено как было</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n остановлен</numerusform>
            <numerusform>%n остановлены</numerusform>
            <numerusform>%n остановлено</numerusform>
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
            <numerusform>Показаны первые %1 вставок; ещё %2 не показана.</numerusform>
            <numerusform>Показаны первые %1 вставок; ещё %2 не показаны.</numerusform>
            <numerusform>Показаны первые %1 вставок; ещё %2 не показано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n вставка</numerusform>
            <numerusform>%n вставки</numerusform>
            <numerusform>%n вставок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Попробуйте &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; не является шаблоном</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>(%1, строка %2)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>или:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код возврата:</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; и &apos;--report -&apos; не могут оба использовать стандартный вывод</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>Имя не в кодировке UTF-8, поэтому открыть папку по нему здесь нельзя</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Нет такой папки</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>все файлы обработаны</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C остановил запуск; записываемый файл остался как был</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: не обычный файл</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1: больше %2 байта</numerusform>
            <numerusform>%1: больше %2 байт</numerusform>
            <numerusform>%1: больше %2 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1: недопустимый UTF-8</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>вставить после каждого X (без учёта регистра)</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>вставить перед каждым X</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>вставить первой строкой каждого файла</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>вставить последней строкой каждого файла</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>цветной --diff, если стандартный вывод — терминал</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>всегда в цвете</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>никогда не раскрашивать</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>вставляемые строки; [newline] означает перевод строки</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>вставляемые строки из файла UTF-8 как есть (метка
порядка байтов в начале отбрасывается); обычный
файл не больше 1 MiB</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X, искомый текст; [newline] здесь тоже работает</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X, прочитанный так же из файла UTF-8</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>выходная папка; она должна существовать</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>каждый файл в DIR и её подпапках с именем на &quot;.EXT&quot;
(&quot;*&quot; берёт все файлы; &quot;txt,md&quot; берёт оба);
можно повторять</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; требует расширение (* для всех файлов)</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; требует имя файла (- для стандартного ввода)</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>файлы, перечисленные в FILE, по одному в строке
(- для стандартного ввода); можно повторять</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>имена в --files-from FILE оканчиваются байтом NUL, как
их пишут find -print0 и git ls-files -z</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; требует шаблон</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>пропустить файлы, чьё имя или путь под --folder DIR или
как указан совпадает с шаблоном оболочки GLOB (любой
регистр); совпадение с папкой пропускает её содержимое;
можно повторять</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; требует имя файла (- для стандартного вывода)</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>записать в FILE по объекту JSON на файл (JSON Lines;
- для стандартного вывода, где больше ничего нет)</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>проверить и выполнить всё, но ничего не записывать;
вывести, что стало бы с каждым файлом, и итог</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>не вести журнал отмены для этого запуска</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>вывести каждое изменение как unified diff на стандартный
вывод, где больше ничего нет (с --dry-run — что изменил
бы запуск); GNU patch в двоичном режиме применяет его
к файлу из списка</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>считать каждый файл текстом, как grep -a; без этого
файл с байтом NUL в первых 64 KiB (и без метки UTF-16)
считается двоичным и остаётся как был</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>не выводить строку хода, &quot;Готово.&quot; и итог; ошибки
по-прежнему выводятся</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>после каждой ошибки указать, где программа её встретила</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>показать этот текст и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>всё после него — FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру &apos;%1&apos; нужно значение</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>неизвестный %1 &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; должен идти после &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>после &apos;%1 %2&apos; должен идти &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>&apos;%1&apos; обязателен</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; относится к именам из &apos;--files-from FILE&apos;</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>не осталось запусков для отмены</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>в журнале отмены нет запуска &apos;%1&apos; (см. --runs)</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>запуск &apos;%1&apos; уже отменён</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>журнал отмены вести невозможно; ничего не записано (--no-undo запускает без него)</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>этот запуск заменяет %1 файлов; журнал отмены хранит не более %2; файлы сверх этого нельзя будет вернуть</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>вернуть каждый файл последнего запуска, не отменённого
даже частично, или запуска RUN (как его называет --runs,
снова для файлов, оставленных первой отменой), если файл
всё ещё содержит записанное запуском; затем выйти</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>вывести запуски из журнала отмены, по одному в строке:
id, время, режим, изменённые файлы и &quot;undone&quot; после
отмены (&quot;partly undone (N left)&quot;, пока остаются
файлы); затем выйти</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>запуск &apos;%1&apos; ещё записывает файлы; отмените его, когда он закончится</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>чтобы освободить место, журнал отмены удаляет самые старые запуски, которые потом нельзя будет отменить: %1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>нет файлов для работы (укажите файлы, --folder или список --files-from)</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>не указан --output (или --in-place записывает каждый результат рядом с его файлом)</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>нет такой папки</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>--lines не указан или пуст</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>--x не указан или пуст; режимы after и before ищут его</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; ничего не записано</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM остановил запуск тем же образом</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>записывать каждый результат в папку его файла, для
файлов в любых папках (без --output); ссылка остаётся
ссылкой, меняется файл, на который она ведёт</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>сохранять путь каждого результата относительно
просмотренной --folder (или общей папки файлов) в
выходной папке, создавая нужные подпапки</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; не принимает параметров запуска и файлов</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; и &apos;--lines-file&apos; не могут вместе задавать строки</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; не ищет X: уберите &apos;--x&apos; и &apos;--x-file&apos;</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; записывает каждый результат рядом с его файлом: уберите &apos;--output&apos;</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>вставить целыми строками после каждой строки с X</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>вставить целыми строками перед каждой строкой с X</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>искать X только как целое слово: не там, где сразу до
или после него стоит буква, цифра или _</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>искать X только с учётом регистра, точно как введено</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; и &apos;--keep-tree&apos; несовместимы</translation>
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
        <translation>Читает каждый FILE, каждый файл, найденный парой --folder DIR --ext EXT,
и каждый файл из списка --files-from и записывает его со вставленными
строками в выходную папку под его собственным именем, как кнопка
&quot;Начать вставку&quot;. Файлы обрабатываются в заданном порядке. Каждое
вхождение X остаётся таким, как в файле. Текст строк из 9 символов или
меньше присоединяется к соседнему тексту без перевода строки: с X two
&quot;one two&quot; и строки abc дают &quot;one twoabc&quot; (twelve chars встали бы на
отдельную строку). Последняя строка всегда идёт после одного перевода
строки и завершает файл без него, так что перед ней в файле, который
оканчивается переводом строки, появляется пустая строка.
Первая строка идёт после первой строки, начинающейся с #!, после
объявления XML и после строки кодировки Python (строка 1 или 2),
которые должны оставаться первыми, чтобы файл запускался или читался
как прежде; --above-everything ставит её в самый верх.</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>для файла сообщено об ошибке; остальные обработаны
(--undo: файл оставлен как есть;
--check: файл изменился бы)</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>неверная командная строка или ввод; ничего не записано
(--check: также файл, который не удалось прочитать)</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>вставлять только там, где строк нет: файл, в котором они
уже стоят там, куда их ставит режим, остаётся как есть
(«уже есть»); отличаться может только вид перевода
строки</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>первая строка: ставить строки в самый верх; без этого
они идут после первой строки, начинающейся с #!,
объявления XML и строки кодировки Python (строка 1 или
2), с которых должен начинаться файл; метка порядка байтов
всегда остаётся первой</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>ничего не записывать и не вести журнал; назвать каждый
файл, который изменился бы (PATH: N вставок), или с
--diff показать изменение; код 1, если какой-то
изменился бы, 0, если ни один, 2 при ошибке вызова или
чтения; без --output файлы проверяются на месте. С
--once: у каждого ли файла есть его строки?</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; не сочетается с &apos;--mode %1&apos;, который вставляет целые строки после или перед каждой строкой с X</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>Файл изменился во время чтения</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 или %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>%1 с меткой порядка байтов</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>%1 после метки порядка байтов UTF-8</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>Символ &quot;%1&quot; (U+%2) нельзя сохранить в файле %3; файл оставлен как был</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; не является расширением файла: введите * для всех файлов, txt для всех файлов txt</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>Имя не в кодировке UTF-8, поэтому открыть файл по нему здесь нельзя (его странные байты показаны как \xNN); он пропущен</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>Ссылка никуда не ведёт (на %1); пропущена</translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation>Возвращён: %1</translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation>Удалён, создан тем запуском: %1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1: всё ещё как до запуска; делать нечего</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1: изменён после запуска; оставлен как есть</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1: его прежнее содержимое не сохранено; оставлен как есть</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>Журнал отмены должен быть отдельной папкой, а не ссылкой или файлом; удалите его, и Lineweft создаст его заново</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>Журнал отмены принадлежит другому пользователю (%1), поэтому не используется; если он ваш, верните его командой: chown -R %2 &apos;%3&apos;; иначе удалите его</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>Другие могут записывать в журнал отмены, поэтому он не используется; проверьте его содержимое, затем закройте его командой: chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>Его прежнего содержимого больше нет в журнале отмены</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1: его папка была заменена или перемещена после запуска; оставлен как есть</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1: изменён более поздним запуском %2; оставлен как есть, пока тот запуск не отменён</translation>
    </message>
    <message numerus="yes">
        <source>%n put back</source>
        <translation>
            <numerusform>%n возвращён</numerusform>
            <numerusform>%n возвращены</numerusform>
            <numerusform>%n возвращено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n удалён</numerusform>
            <numerusform>%n удалены</numerusform>
            <numerusform>%n удалено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>%n как до запуска</numerusform>
            <numerusform>%n как до запуска</numerusform>
            <numerusform>%n как до запуска</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>%n оставлен как есть</numerusform>
            <numerusform>%n оставлены как есть</numerusform>
            <numerusform>%n оставлено как есть</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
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
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>Файл был изменён или заменён во время обработки; он оставлен как был</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>Доступ запрещён (файл только для чтения)</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1; его прежнее содержимое сохранено в %2</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Системная ошибка %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>Не записан: %1 есть в списке больше одного раза; его результат записан из первой строки</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>Не записан: результат %1 заменил бы результат %2, записанный под этим именем ранее в этом запуске</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>Не записан: результат %1 заменил бы %2, который тоже есть в списке</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>в строке %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Пожалуйста, отправьте снимок экрана с этим сообщением на %1</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Вы выбрали слишком много файлов для добавления.</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Попробуйте добавить их кнопкой &quot;Все файлы из папки&quot;.</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>Недопустимый вызов процедуры или аргумент (%1)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>сохранённый символ U+%1 не является зашифрованным кодом</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>у символа U+%1 нет кода в %2</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>Не удаётся сохранить настройки (доступ запрещён)</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>Не удаётся прочитать настройки (доступ запрещён)</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>Файл настроек повреждён и не может быть прочитан полностью</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>Значение &quot;%1&quot; не является текстом</translation>
    </message>
</context>
</TS>
