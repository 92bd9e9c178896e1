<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Arraste e solte arquivos aqui. Clique duas vezes em um item para removê-lo. Mova a linha | para a direita e para fora da janela para ver os nomes completos.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>Linhas a inserir:</translation>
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
        <translation>Salvar arquivo(s) nesta pasta</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>&amp;Adicionar arquivo(s)</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>Adicionar toda a &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Carregar &amp;exemplos</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>Ajuda sobre as linhas a inserir</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>Ajuda sobre X</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Escolher a pasta de saída</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>&amp;Iniciar inserção</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>Prévia da execução completa: nada foi gravado.</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>Uma linha vazia: a execução a ignora.</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>Inserir &apos;Linhas a inserir&apos; após cada &apos;X&apos; nos arquivos de texto</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>Inserir &apos;Linhas a inserir&apos; antes de cada &apos;X&apos; nos arquivos de texto</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>Inserir &apos;Linhas a inserir&apos; na primeira linha de cada arquivo de texto</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>Inserir &apos;Linhas a inserir&apos; na última linha de cada arquivo de texto</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>Prévia das alterações - %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>Arquivo %1 de %2: %3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>Desfazer esta execução</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>Desfazer a última execução…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>Execução desfeita.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>O registro para desfazer não pode ser mantido (%1). Executar mesmo assim? Esta execução não poderá ser desfeita.</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>Esta execução ainda está gravando. Desfaça-a quando terminar.</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>Esta execução não está mais disponível para desfazer.</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>Esta execução substitui %1 de arquivos; o registro para desfazer guarda no máximo %2. Os arquivos além disso não poderão ser desfeitos.</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>Para abrir espaço, o registro para desfazer descarta suas execuções mais antigas, que não poderão mais ser desfeitas: %1.</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Continuar?</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>Inserir &apos;Linhas a inserir&apos; após cada linha com &apos;X&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>Inserir &apos;Linhas a inserir&apos; antes de cada linha com &apos;X&apos;</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nada foi gravado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Parado após %1 de %n arquivo.</numerusform>
            <numerusform>Parado após %1 de %n arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>Mostrar &amp;detalhes...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>Ocultar &amp;detalhes...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>Nenhuma inserção neste arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>Restaurar o arquivo que esta execução alterou?</numerusform>
            <numerusform>Restaurar os %n arquivos que esta execução alterou?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>Verificando: %1 arquivo</numerusform>
            <numerusform>Verificando: %1 arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1 (Esc para)</translation>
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

Insere linhas de texto em muitos arquivos de texto de uma só vez.

Copyright (c) 2026 Os desenvolvedores do Lineweft
Distribuído sob a licença %2.</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Arquivo(s)</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propriedade inválido</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>O programa inserirá uma quebra de linha se você digitar [newline] nesta caixa de texto</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>O programa procurará uma quebra de linha se você digitar [newline] nesta caixa de texto.</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Prévia das alterações</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>Prévia da execução completa</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>Parar agora? O arquivo que está sendo gravado fica como estava.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Adicionar arquivo(s) - Mantenha Ctrl ou Shift pressionado para selecionar vários arquivos</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione a pasta:</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Deseja que o programa abra a pasta onde estes arquivos de exemplo estão guardados (para que você possa vê-los antes de trabalhar com eles)?</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>Não encontrado(s), portanto não adicionado(s):</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>Digite a extensão de arquivo a carregar:</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>(* para todos os arquivos, txt para todos os arquivos txt, doc para todos os arquivos doc etc.)</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>Gravar cada resultado ao lado de seu arquivo</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>Manter subpastas</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>Somente palavras inteiras</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>Cada resultado ao lado de seu arquivo</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>Só onde faltar</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>Primeira linha acima de tudo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation>Nenhum arquivo adicionado.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>A pasta não existe. Selecione outra pasta.</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>Você esqueceu de preencher &apos;Linhas a inserir&apos;</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>Você esqueceu de preencher &apos;X&apos;.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Processando: %1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>sem quebra de linha</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>Alterado: %1 -&gt; %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1: %2 -&gt; %3 (%4)</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>X não encontrado, copiado sem alterações</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>Copiado sem alterações</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>Arquivo binário, deixado como estava: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Falha: %1: %2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>Execução interrompida; deixado como estava: %1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation> (interrompida antes do fim da lista)</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>após cada X</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>antes de cada X</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>como primeira linha de cada arquivo</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>como última linha de cada arquivo</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>após cada linha com X</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>antes de cada linha com X</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X como palavra inteira, com as maiúsculas exatas</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X como palavra inteira, sem diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X em qualquer lugar, com as maiúsculas exatas</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X em qualquer lugar, sem diferenciar maiúsculas</translation>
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
        <translation>Um link que leva para fora da pasta percorrida, para %1; deixado como está</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>&quot;Só onde faltar&quot; não combina com os modos que inserem linhas inteiras após ou antes de cada linha com X. Desative-o no menu da lista de arquivos, ou escolha outro modo.</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>Já estava lá, deixado como estava: %1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n alterado</numerusform>
            <numerusform>%n alterados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>%n sem X</numerusform>
            <numerusform>%n sem X</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>%n copiado sem alterações</numerusform>
            <numerusform>%n copiados sem alterações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n já estava lá</numerusform>
            <numerusform>%n já estavam lá</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>%n binário deixado como estava</numerusform>
            <numerusform>%n binários deixados como estavam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n interrompido</numerusform>
            <numerusform>%n interrompidos</numerusform>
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
            <numerusform>Mostrando as primeiras %1 inserções; mais %2 não mostrada.</numerusform>
            <numerusform>Mostrando as primeiras %1 inserções; mais %2 não mostradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n inserção</numerusform>
            <numerusform>%n inserções</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Experimente &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; não é um padrão</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>(%1 na linha %2)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>ou:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Status de saída:</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; e &apos;--report -&apos; não podem usar ambos a saída padrão</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>O nome não é UTF-8 válido, então nenhuma pasta pode ser aberta por ele aqui</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Pasta inexistente</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>todos os arquivos foram processados</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C parou a execução; o arquivo em gravação não mudou</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1: maior que %2 byte</numerusform>
            <numerusform>%1: maior que %2 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1: não é UTF-8 válido</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>inserir após cada X (sem diferenciar maiúsculas)</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>inserir antes de cada X</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>inserir como primeira linha de cada arquivo</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>inserir como última linha de cada arquivo</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>colorir o --diff quando a saída padrão for um terminal</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>colorir sempre</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>nunca colorir</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>as linhas a inserir; [newline] é uma quebra de linha</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>as linhas a inserir, lidas como estão de um arquivo
UTF-8 (uma marca de ordem de bytes no início é
descartada); arquivo comum de no máximo 1 MiB</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X, o texto a procurar; [newline] funciona aqui também</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X, lido de um arquivo UTF-8 da mesma forma</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>a pasta de saída; ela precisa existir</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>cada arquivo em DIR e subpastas cujo nome termina em
&quot;.EXT&quot; (&quot;*&quot; pega todos os arquivos; &quot;txt,md&quot; pega os
dois); pode ser repetido</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; precisa de uma extensão (* para todos os arquivos)</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; precisa de um nome de arquivo (- para a entrada padrão)</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>os arquivos nomeados em FILE, um por linha (- para a
entrada padrão); pode ser repetido</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>os nomes de um --files-from FILE terminam em byte NUL,
como find -print0 e git ls-files -z os gravam</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; precisa de um padrão</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>omitir os arquivos cujo nome, ou cujo caminho abaixo de
um --folder DIR ou como dado, corresponde ao padrão de
shell GLOB (qualquer caixa); uma pasta correspondente
omite tudo o que ela contém; pode ser repetido</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; precisa de um nome de arquivo (- para a saída padrão)</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>gravar um objeto JSON por arquivo em FILE
(JSON Lines; - para a saída padrão, que só terá isso)</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>verificar e executar tudo sem gravar nada; mostrar o
que aconteceria com cada arquivo, e o resumo</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>não manter registro para desfazer desta execução</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>mostrar cada alteração como diff unificado na saída
padrão, que então não contém mais nada (com --dry-run, o
que uma execução alteraria); o GNU patch, no modo
binário, o aplica a um arquivo da lista</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>tratar todo arquivo como texto, como faz grep -a; sem
isso, um arquivo com um byte NUL nos primeiros 64 KiB (e
sem marca UTF-16) é binário e fica como estava</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>não mostrar progresso, &quot;Concluído.&quot; nem resumo;
as falhas ainda são mostradas</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>seguir cada falha com o ponto onde o programa a encontrou</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>mostrar este texto e sair</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar a versão e sair</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>tudo o que vier depois é um FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>%1 &apos;%2&apos; desconhecido (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; deve vir depois de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>&apos;%1 %2&apos; deve ser seguido de &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>&apos;%1&apos; é obrigatório</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; é para os nomes de um &apos;--files-from FILE&apos;</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>nenhuma execução restante para desfazer</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>nenhuma execução &apos;%1&apos; no registro para desfazer (veja --runs)</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>a execução &apos;%1&apos; já foi desfeita</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>o registro para desfazer não pode ser mantido; nada foi gravado (--no-undo executa sem ele)</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>esta execução substitui %1 de arquivos; o registro para desfazer guarda no máximo %2; os arquivos além disso não poderão ser desfeitos</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>restaurar cada arquivo da última execução não desfeita,
nem mesmo em parte, ou da execução RUN (como --runs a
chama, de novo para os arquivos que um primeiro desfazer
deixou), onde ainda contém o que a execução gravou; depois
sair</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>listar as execuções do registro para desfazer, uma por
linha: id, hora, modo, arquivos alterados e &quot;undone&quot;
quando desfeita (&quot;partly undone (N left)&quot; enquanto
restarem arquivos); depois sair</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>a execução &apos;%1&apos; ainda está gravando; desfaça-a quando terminar</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>para abrir espaço, o registro para desfazer descarta as execuções mais antigas, que não poderão mais ser desfeitas: %1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>nenhum arquivo para processar (indique arquivos, uma --folder ou uma lista --files-from)</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>falta --output (ou --in-place grava cada resultado ao lado de seu arquivo)</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1: %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>pasta inexistente</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>--lines está ausente ou vazio</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>--x está ausente ou em branco; os modos after e before o procuram</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; nada foi gravado</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM parou a execução da mesma forma</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>gravar cada resultado na pasta de seu arquivo, para
arquivos em quaisquer pastas (sem --output); um link
continua link, e o destino dele é alterado</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>manter o caminho de cada resultado abaixo da --folder
percorrida (ou da pasta comum dos arquivos) dentro da
pasta de saída, criando as subpastas necessárias</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; não aceita opções de uma execução nem arquivos</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; e &apos;--lines-file&apos; não podem ambos dar as linhas</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; não procura X: omita &apos;--x&apos; e &apos;--x-file&apos;</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; grava cada resultado ao lado de seu arquivo: omita &apos;--output&apos;</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>inserir como linhas inteiras após cada linha com X</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>inserir como linhas inteiras antes de cada linha com X</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>encontrar X só como palavra inteira: não onde uma letra,
um dígito ou _ vem logo antes ou logo depois</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>encontrar X só com as maiúsculas e minúsculas digitadas</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; e &apos;--keep-tree&apos; não podem ser usados juntos</translation>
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
        <translation>Lê cada FILE, cada arquivo que um par --folder DIR --ext EXT encontra e
cada arquivo que uma lista --files-from nomeia, e o grava com as linhas
inseridas na pasta de saída com o próprio nome, como &quot;Iniciar inserção&quot;
faz. Os arquivos são processados na ordem dada. Cada ocorrência de X fica
como está no arquivo. Um texto de linhas de 9 caracteres ou menos é unido
ao texto ao lado sem quebra de linha: com X two, &quot;one two&quot; e as linhas
abc dão &quot;one twoabc&quot; (twelve chars ficaria em uma linha própria). A
última linha sempre vem após uma quebra de linha e termina o arquivo sem
nenhuma, então um arquivo que termina com quebra de linha recebe uma
linha vazia antes dela.
A primeira linha vai depois de uma primeira linha que começa com #!,
depois de uma declaração XML e depois de uma linha de codificação Python
(linha 1 ou 2), que precisam ficar primeiro para o arquivo rodar ou ser
lido como antes; --above-everything a coloca bem no topo.</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>houve falha em um arquivo; os outros foram processados
(--undo: um arquivo foi deixado como está;
--check: um arquivo mudaria)</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>linha de comando ou entrada errada; nada foi gravado
(--check: também um arquivo que não pôde ser lido)</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>inserir só onde as linhas faltam: um arquivo em que
elas já estão onde o modo as coloca é deixado como está
(&quot;já estava lá&quot;); só o tipo de quebra de linha pode
diferir</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>primeira linha: colocar as linhas bem no topo; sem isso
elas vão depois de uma primeira linha que começa com #!,
de uma declaração XML e de uma linha de codificação
Python (linha 1 ou 2), com as quais um arquivo deve
começar; a marca de ordem de bytes fica sempre primeiro</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>não gravar nada nem manter diário; nomear cada arquivo
que mudaria (PATH: N inserções), ou com --diff mostrar a
mudança; sai com 1 se algum mudaria, 0 se nenhum, 2 em
erro de uso ou de leitura; sem --output os arquivos são
verificados onde estão. Com --once: cada arquivo tem
suas linhas?</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; não combina com &apos;--mode %1&apos;, que põe linhas inteiras após ou antes de cada linha com X</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>O arquivo foi alterado enquanto era lido</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 ou %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>%1 com marca de ordem de bytes</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>%1 após uma marca de ordem de bytes UTF-8</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>O caractere &quot;%1&quot; (U+%2) não pode ser armazenado em um arquivo %3; o arquivo ficou como estava</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; não é uma extensão de arquivo: digite * para todos os arquivos, txt para todos os arquivos txt</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>O nome não é UTF-8 válido, então nenhum arquivo pode ser aberto por ele aqui (seus bytes estranhos aparecem como \xNN); ele foi omitido</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>Um link que não leva a lugar nenhum (para %1); foi deixado de fora</translation>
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
        <translation>Removido, novo naquela execução: %1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1: ainda como antes da execução; nada a fazer</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1: alterado desde a execução; deixado como está</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1: seu conteúdo antigo não foi guardado; deixado como está</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>O registro para desfazer deve ser uma pasta própria, não um link nem um arquivo; remova-o e o Lineweft o cria de novo</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>O registro para desfazer pertence a outro usuário (%1), por isso não é usado; se for seu, recupere-o com: chown -R %2 &apos;%3&apos;; caso contrário, remova-o</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>Outros podem gravar no registro para desfazer, por isso não é usado; verifique o que ele contém e depois feche-o com: chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>Seu conteúdo anterior não está mais no registro para desfazer</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1: sua pasta foi substituída ou movida desde a execução; deixado como está</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1: alterado pela execução posterior %2; deixado como está até que essa execução seja desfeita</translation>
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
            <numerusform>%n removido</numerusform>
            <numerusform>%n removidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>%n como antes da execução</numerusform>
            <numerusform>%n como antes da execução</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>%n deixado como está</numerusform>
            <numerusform>%n deixados como estão</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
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
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>O arquivo foi alterado ou substituído durante o processamento; ficou como estava</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>Permissão negada (o arquivo é somente leitura)</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1; seu conteúdo antigo está guardado em %2</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Erro do sistema %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>Não gravado: %1 está na lista mais de uma vez; seu resultado foi gravado a partir da primeira ocorrência</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>Não gravado: o resultado de %1 substituiria o de %2, gravado com este nome antes nesta execução</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>Não gravado: o resultado de %1 substituiria %2, que também está na lista</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Falha desconhecida</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>na linha %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Envie uma captura de tela desta mensagem por e-mail para %1</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Você selecionou arquivos demais para adicionar.</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Tente adicioná-los com o botão &quot;Adicionar toda a pasta&quot;.</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>Chamada de procedimento ou argumento inválido (%1)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>o caractere armazenado U+%1 não é um código embaralhado</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>o caractere U+%1 não tem código em %2</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>As configurações não podem ser salvas (acesso negado)</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>As configurações não podem ser lidas (acesso negado)</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>O arquivo de configurações está danificado e não pôde ser lido por completo</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>O valor de &quot;%1&quot; não é texto</translation>
    </message>
</context>
</TS>
