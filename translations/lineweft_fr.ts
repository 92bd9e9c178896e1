<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Form1</name>
    <message>
        <source>Lineweft</source>
        <translation>Lineweft</translation>
    </message>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <translation>Glissez-déposez des fichiers ici. Double-cliquez sur un élément pour le retirer. Déplacez la ligne | vers la droite, hors de la fenêtre, pour voir les noms complets.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Lines To Insert:</source>
        <translation>Lignes à insérer :</translation>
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
        <translation>Enregistrer les fichiers dans ce dossier</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>&amp;Add File(s)</source>
        <translation>&amp;Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add A&amp;ll File(s) In Folder</source>
        <translation>Ajouter tout un &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Load &amp;Sample/Example Files</source>
        <translation>Charger les &amp;exemples</translation>
    </message>
    <message>
        <source>Help on Lines To Insert</source>
        <translation>Aide sur les lignes à insérer</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Help on X</source>
        <translation>Aide sur X</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Parcourir pour choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Start &amp;Inserting</source>
        <translation>&amp;Lancer l&apos;insertion</translation>
    </message>
</context>
<context>
    <name>lw::app</name>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Preview of the whole run: nothing was written.</source>
        <translation>Aperçu de toute l&apos;exécution : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>An empty row: a run passes it over.</source>
        <translation>Une ligne vide : une exécution l&apos;ignore.</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each &apos;X&apos; in text files</source>
        <translation>Insérer &apos;Lignes à insérer&apos; après chaque &apos;X&apos; dans les fichiers texte</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each &apos;X&apos; in text files</source>
        <translation>Insérer &apos;Lignes à insérer&apos; avant chaque &apos;X&apos; dans les fichiers texte</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as first line in each text file</source>
        <translation>Insérer &apos;Lignes à insérer&apos; en première ligne de chaque fichier texte</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; as last line in each text file</source>
        <translation>Insérer &apos;Lignes à insérer&apos; en dernière ligne de chaque fichier texte</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
    <message>
        <source>Preview Changes - %1</source>
        <translation>Aperçu des modifications – %1</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>File %1 of %2: %3
%4</source>
        <translation>Fichier %1 sur %2 : %3
%4</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Undo This Run</source>
        <translation>Défaire cette exécution</translation>
    </message>
    <message>
        <source>Undo Last Run…</source>
        <translation>Défaire la dernière exécution…</translation>
    </message>
    <message>
        <source>Run undone.</source>
        <translation>Exécution défaite.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept (%1). Run all the same? This run cannot be undone.</source>
        <translation>Le journal d&apos;annulation ne peut pas être tenu (%1). Lancer quand même ? Cette exécution ne pourra pas être annulée.</translation>
    </message>
    <message>
        <source>This run is still writing. Undo it once it has ended.</source>
        <translation>Cette exécution écrit encore. Défaites-la une fois qu’elle est terminée.</translation>
    </message>
    <message>
        <source>This run is no longer there to undo.</source>
        <translation>Cette exécution n’est plus là pour être défaite.</translation>
    </message>
    <message>
        <source>This run replaces %1 of files; the undo journal keeps at most %2. Files beyond that cannot be undone.</source>
        <translation>Cette exécution remplace %1 de fichiers ; le journal d’annulation en garde au plus %2. Les fichiers au-delà ne pourront pas être défaits.</translation>
    </message>
    <message>
        <source>To make room, the undo journal drops its oldest runs, which can then no longer be undone: %1.</source>
        <translation>Pour faire de la place, le journal d’annulation abandonne ses plus anciennes exécutions, qui ne pourront plus être défaites : %1.</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; after each line holding &apos;X&apos;</source>
        <translation>Insérer &apos;Lignes à insérer&apos; après chaque ligne contenant &apos;X&apos;</translation>
    </message>
    <message>
        <source>Insert &apos;Lines To Insert&apos; before each line holding &apos;X&apos;</source>
        <translation>Insérer &apos;Lignes à insérer&apos; avant chaque ligne contenant &apos;X&apos;</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Rien n’a été écrit : %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Arrêté après %1 sur %n fichier.</numerusform>
            <numerusform>Arrêté après %1 sur %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>Afficher les &amp;détails...</translation>
    </message>
    <message>
        <source>Hide &amp;Details...</source>
        <translation>Masquer les &amp;détails...</translation>
    </message>
    <message>
        <source>No insertion in this file</source>
        <translation>Aucune insertion dans ce fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files this run changed?</source>
        <translation>
            <numerusform>Rétablir l&apos;état précédent du fichier modifié par cette exécution ?</numerusform>
            <numerusform>Rétablir l&apos;état précédent des %n fichiers modifiés par cette exécution ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanning: %1 files</source>
        <translation>
            <numerusform>Analyse : %1 fichier</numerusform>
            <numerusform>Analyse : %1 fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Esc stops)</source>
        <translation>%1 (Échap arrête)</translation>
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

Insère des lignes de texte dans de nombreux
fichiers texte en une fois.

Copyright (c) 2026 Les développeurs de Lineweft
Publié sous la licence %2.</translation>
    </message>
    <message>
        <source>File(s)</source>
        <translation>Fichier(s)</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Software will insert a new line if you type [newline] into this text box</source>
        <translation>Le logiciel insérera un saut de ligne si vous tapez [newline] dans cette zone de texte</translation>
    </message>
    <message>
        <source>Software will search for a new line if you type [newline] into this text box.</source>
        <translation>Le logiciel cherchera un saut de ligne si vous tapez [newline] dans cette zone de texte.</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Aperçu des modifications</translation>
    </message>
    <message>
        <source>Preview Whole Run</source>
        <translation>Aperçu de toute l&apos;exécution</translation>
    </message>
    <message>
        <source>Stop now? The file being written is left as it was.</source>
        <translation>Arrêter maintenant ? Le fichier en cours d&apos;écriture reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Ajouter des fichiers – Maintenez Ctrl ou Maj pour sélectionner plusieurs fichiers</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez sélectionner un dossier :</translation>
    </message>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous que le logiciel ouvre le dossier où sont stockés ces fichiers d&apos;exemple (pour les consulter avant de travailler avec eux) ?</translation>
    </message>
    <message>
        <source>Not found, so not added:</source>
        <translation>Introuvables, donc non ajoutés :</translation>
    </message>
    <message>
        <source>Enter file extension to load:</source>
        <translation>Saisissez l&apos;extension des fichiers à charger :</translation>
    </message>
    <message>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
    <message>
        <source>Write Each Result Beside Its File</source>
        <translation>Écrire chaque résultat à côté de son fichier</translation>
    </message>
    <message>
        <source>Keep Sub-Folders</source>
        <translation>Conserver les sous-dossiers</translation>
    </message>
    <message>
        <source>Match Whole Words</source>
        <translation>Mots entiers uniquement</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Each result beside its file</source>
        <translation>Chaque résultat à côté de son fichier</translation>
    </message>
    <message>
        <source>Only Where Missing</source>
        <translation>Seulement là où elles manquent</translation>
    </message>
    <message>
        <source>First Line Above Everything</source>
        <translation>Première ligne tout en haut</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>lw::batch</name>
    <message>
        <source>No files added.</source>
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Le dossier n&apos;existe pas. Veuillez sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>You forgot to input &apos;Lines To Insert&apos;</source>
        <translation>Vous avez oublié de saisir &apos;Lignes à insérer&apos;</translation>
    </message>
    <message>
        <source>You forgot to input &apos;X&apos;.</source>
        <translation>Vous avez oublié de saisir &apos;X&apos;.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Traitement : %1</translation>
    </message>
    <message>
        <source>no line break</source>
        <translation>pas de saut de ligne</translation>
    </message>
    <message>
        <source>Changed: %1 -&gt; %2 (%3, %4)</source>
        <translation>Modifié : %1 -&gt; %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3 (%4)</source>
        <translation>%1 : %2 -&gt; %3 (%4)</translation>
    </message>
    <message>
        <source>X not found, copied unchanged</source>
        <translation>X introuvable, copié sans modification</translation>
    </message>
    <message>
        <source>Copied unchanged</source>
        <translation>Copié sans modification</translation>
    </message>
    <message>
        <source>Binary file, left as it was: %1 -&gt; %2</source>
        <translation>Fichier binaire, laissé tel quel : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Failed: %1: %2</source>
        <translation>Échec : %1 : %2</translation>
    </message>
    <message>
        <source>Run stopped; left as it was: %1 -&gt; %2</source>
        <translation>Exécution arrêtée ; laissé tel quel : %1 -&gt; %2</translation>
    </message>
    <message>
        <source> (stopped before the end of the list)</source>
        <translation> (arrêté avant la fin de la liste)</translation>
    </message>
    <message>
        <source>after each X</source>
        <translation>après chaque X</translation>
    </message>
    <message>
        <source>before each X</source>
        <translation>avant chaque X</translation>
    </message>
    <message>
        <source>as the first line of each file</source>
        <translation>en première ligne de chaque fichier</translation>
    </message>
    <message>
        <source>as the last line of each file</source>
        <translation>en dernière ligne de chaque fichier</translation>
    </message>
    <message>
        <source>after each line holding X</source>
        <translation>après chaque ligne contenant X</translation>
    </message>
    <message>
        <source>before each line holding X</source>
        <translation>avant chaque ligne contenant X</translation>
    </message>
    <message>
        <source>X as a whole word, in its exact letter case</source>
        <translation>X en mot entier, en respectant la casse</translation>
    </message>
    <message>
        <source>X as a whole word, in any letter case</source>
        <translation>X en mot entier, sans tenir compte de la casse</translation>
    </message>
    <message>
        <source>X anywhere, in its exact letter case</source>
        <translation>X n&apos;importe où, en respectant la casse</translation>
    </message>
    <message>
        <source>X anywhere, in any letter case</source>
        <translation>X n&apos;importe où, sans tenir compte de la casse</translation>
    </message>
    <message>
        <source>Mode: %1.</source>
        <translation>Mode : %1.</translation>
    </message>
    <message>
        <source>Mode: %1; %2.</source>
        <translation>Mode : %1 ; %2.</translation>
    </message>
    <message>
        <source>A link that leads out of the scanned folder, to %1; left as it is</source>
        <translation>Un lien qui mène hors du dossier parcouru, vers %1 ; laissé tel quel</translation>
    </message>
    <message>
        <source>&quot;Only Where Missing&quot; does not go with the modes that insert whole lines after or before each line holding X. Turn it off in the file list&apos;s menu, or choose another mode.</source>
        <translation>« Seulement là où elles manquent » ne va pas avec les modes qui insèrent des lignes entières après ou avant chaque ligne contenant X. Désactivez-le dans le menu de la liste des fichiers, ou choisissez un autre mode.</translation>
    </message>
    <message>
        <source>Already there, left as it was: %1 -&gt; %2 (%3)</source>
        <translation>Déjà présent, laissé tel quel : %1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n modifié</numerusform>
            <numerusform>%n modifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without X</source>
        <translation>
            <numerusform>%n sans X</numerusform>
            <numerusform>%n sans X</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copied unchanged</source>
        <translation>
            <numerusform>%n copié sans modification</numerusform>
            <numerusform>%n copiés sans modification</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n déjà présent</numerusform>
            <numerusform>%n déjà présents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n binary left as it was</source>
        <translation>
            <numerusform>%n binaire laissé tel quel</numerusform>
            <numerusform>%n binaires laissés tels quels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n arrêté</numerusform>
            <numerusform>%n arrêtés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the files: their counts</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the counts of a summary</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 insertions; %2 more not shown.</source>
        <translation>
            <numerusform>Affichage des %1 premières insertions ; %2 autre non affichée.</numerusform>
            <numerusform>Affichage des %1 premières insertions ; %2 autres non affichées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n insertions</source>
        <translation>
            <numerusform>%n insertion</numerusform>
            <numerusform>%n insertions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lw::cli</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;--exclude %1&apos; is no pattern</source>
        <translation>&apos;--exclude %1&apos; n&apos;est pas un motif</translation>
    </message>
    <message>
        <source>(%1 at line %2)</source>
        <translation>(%1 à la ligne %2)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Usage : %1</translation>
    </message>
    <message>
        <source>or:</source>
        <translation>ou :</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Code de sortie :</translation>
    </message>
    <message>
        <source>&apos;--diff&apos; and &apos;--report -&apos; cannot both have standard output</source>
        <translation>&apos;--diff&apos; et &apos;--report -&apos; ne peuvent pas utiliser tous deux la sortie standard</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no folder can be opened by it here</source>
        <translation>Le nom n&apos;est pas en UTF-8 valide, aucun dossier ne peut donc être ouvert par ce nom ici</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Dossier inexistant</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>every file was done</source>
        <translation>chaque fichier a été traité</translation>
    </message>
    <message>
        <source>Ctrl-C stopped the run; the file being written was left as it was</source>
        <translation>Ctrl-C a arrêté l&apos;exécution ; le fichier en cours
d&apos;écriture est resté tel quel</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1 : pas un fichier ordinaire</translation>
    </message>
    <message numerus="yes">
        <source>%1: larger than %2 bytes</source>
        <translation>
            <numerusform>%1 : plus grand que %2 octet</numerusform>
            <numerusform>%1 : plus grand que %2 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not valid UTF-8</source>
        <translation>%1 : UTF-8 non valide</translation>
    </message>
    <message>
        <source>insert after each X (case-insensitive)</source>
        <translation>insérer après chaque X (sans tenir compte de la casse)</translation>
    </message>
    <message>
        <source>insert before each X</source>
        <translation>insérer avant chaque X</translation>
    </message>
    <message>
        <source>insert as the first line of each file</source>
        <translation>insérer en première ligne de chaque fichier</translation>
    </message>
    <message>
        <source>insert as the last line of each file</source>
        <translation>insérer en dernière ligne de chaque fichier</translation>
    </message>
    <message>
        <source>colour the --diff when standard output is a terminal</source>
        <translation>colorer le --diff si la sortie standard est un terminal</translation>
    </message>
    <message>
        <source>colour it always</source>
        <translation>toujours colorer</translation>
    </message>
    <message>
        <source>never colour it</source>
        <translation>ne jamais colorer</translation>
    </message>
    <message>
        <source>the lines to insert; [newline] stands for a line break</source>
        <translation>les lignes à insérer ; [newline] représente un saut de
ligne</translation>
    </message>
    <message>
        <source>the lines to insert, read from a UTF-8 file as it is
(a byte-order mark at its start is dropped); a
regular file of at most 1 MiB</source>
        <translation>les lignes à insérer, lues telles quelles dans un
fichier UTF-8 (une marque d&apos;ordre des octets au
début est retirée) ; un fichier ordinaire de 1 MiB
au plus</translation>
    </message>
    <message>
        <source>X, the text to search for; [newline] works here too</source>
        <translation>X, le texte à chercher ; [newline] fonctionne ici aussi</translation>
    </message>
    <message>
        <source>X, read from a UTF-8 file in the same way</source>
        <translation>X, lu de la même façon dans un fichier UTF-8</translation>
    </message>
    <message>
        <source>the output folder; it must exist</source>
        <translation>le dossier de sortie ; il doit exister</translation>
    </message>
    <message>
        <source>every file in DIR and its sub-folders whose name ends in
&quot;.EXT&quot; (&quot;*&quot; takes every file; &quot;txt,md&quot; takes both);
may be repeated</source>
        <translation>chaque fichier de DIR et de ses sous-dossiers dont le
nom finit par &quot;.EXT&quot; (&quot;*&quot; prend tous les fichiers ;
&quot;txt,md&quot; prend les deux) ; répétable</translation>
    </message>
    <message>
        <source>&apos;--ext&apos; needs an extension (* for every file)</source>
        <translation>&apos;--ext&apos; demande une extension (* pour tous les fichiers)</translation>
    </message>
    <message>
        <source>&apos;--files-from&apos; needs a file name (- for standard input)</source>
        <translation>&apos;--files-from&apos; demande un nom de fichier (- pour l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>the files named in FILE, one per line (- for standard
input); may be repeated</source>
        <translation>les fichiers nommés dans FILE, un par ligne (- pour
l&apos;entrée standard) ; répétable</translation>
    </message>
    <message>
        <source>the names in a --files-from FILE end in a NUL byte, as
find -print0 and git ls-files -z write them</source>
        <translation>les noms d&apos;un --files-from FILE finissent par un octet
NUL, comme les écrivent find -print0 et git ls-files
-z</translation>
    </message>
    <message>
        <source>&apos;--exclude&apos; needs a pattern</source>
        <translation>&apos;--exclude&apos; demande un motif</translation>
    </message>
    <message>
        <source>leave out the files whose name, or whose path below a
--folder DIR or as given, matches the shell pattern GLOB
(any case); a match on a folder leaves out what is in
it; may be repeated</source>
        <translation>omettre les fichiers dont le nom, ou le chemin sous un
--folder DIR ou tel que donné, correspond au motif shell
GLOB (sans tenir compte de la casse) ; si un dossier
correspond, son contenu est omis ; répétable</translation>
    </message>
    <message>
        <source>&apos;--report&apos; needs a file name (- for standard output)</source>
        <translation>&apos;--report&apos; demande un nom de fichier (- pour la sortie standard)</translation>
    </message>
    <message>
        <source>write one JSON object per file to FILE (JSON Lines;
- for standard output, which then holds nothing else)</source>
        <translation>écrire un objet JSON par fichier dans FILE (JSON
Lines ; - pour la sortie standard, qui ne contient
alors rien d&apos;autre)</translation>
    </message>
    <message>
        <source>check and run everything but write nothing; print what
would become of every file, and the summary</source>
        <translation>tout vérifier et exécuter mais ne rien écrire ;
afficher ce que deviendrait chaque fichier, et le
résumé</translation>
    </message>
    <message>
        <source>keep no undo journal of this run</source>
        <translation>ne tenir aucun journal d&apos;annulation pour cette exécution</translation>
    </message>
    <message>
        <source>print every change as a unified diff on standard output,
which then holds nothing else (with --dry-run, what a run
would change); GNU patch, in its binary mode, applies
it to a listed file</source>
        <translation>afficher chaque modification en diff unifié sur la sortie
standard, qui ne contient alors rien d&apos;autre (avec
--dry-run, ce qu&apos;une exécution changerait) ; GNU patch,
en mode binaire, l&apos;applique à un fichier de la liste</translation>
    </message>
    <message>
        <source>treat every file as text, as grep -a does; without it a
file holding a NUL byte in its first 64 KiB (and no UTF-16
mark) is binary and left as it was</source>
        <translation>traiter chaque fichier comme du texte, comme grep -a ;
sans cela, un fichier contenant un octet NUL dans ses
premiers 64 KiB (et sans marque UTF-16) est binaire et
laissé tel quel</translation>
    </message>
    <message>
        <source>print no progress line, no &quot;Done.&quot; and no summary;
failures are still printed</source>
        <translation>n&apos;afficher ni ligne de progression, ni &quot;Terminé.&quot;,
ni résumé ; les échecs sont toujours affichés</translation>
    </message>
    <message>
        <source>follow each failure with where the program met it</source>
        <translation>indiquer après chaque échec où le programme l&apos;a rencontré</translation>
    </message>
    <message>
        <source>show this text and exit</source>
        <translation>afficher ce texte et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>everything after it is a FILE</source>
        <translation>tout ce qui suit est un FILE</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>unknown %1 &apos;%2&apos; (%3)</source>
        <translation>valeur inconnue pour %1 : &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; must follow &apos;%2&apos;</source>
        <translation>&apos;%1&apos; doit suivre &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; must be followed by &apos;%3&apos;</source>
        <translation>&apos;%1 %2&apos; doit être suivi de &apos;%3&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is required</source>
        <translation>&apos;%1&apos; est obligatoire</translation>
    </message>
    <message>
        <source>&apos;--null&apos; is for the names of a &apos;--files-from FILE&apos;</source>
        <translation>&apos;--null&apos; concerne les noms d&apos;un &apos;--files-from FILE&apos;</translation>
    </message>
    <message>
        <source>no run left to undo</source>
        <translation>aucune exécution à annuler</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the undo journal (see --runs)</source>
        <translation>aucune exécution &apos;%1&apos; dans le journal d&apos;annulation (voir --runs)</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is undone already</source>
        <translation>l&apos;exécution &apos;%1&apos; est déjà annulée</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept; nothing was written (--no-undo runs without it)</source>
        <translation>le journal d&apos;annulation ne peut pas être tenu ; rien n&apos;a été écrit (--no-undo s&apos;exécute sans lui)</translation>
    </message>
    <message>
        <source>this run replaces %1 of files; the undo journal keeps at most %2; files beyond that cannot be undone</source>
        <translation>cette exécution remplace %1 de fichiers ; le journal d&apos;annulation en garde au plus %2 ; les fichiers au-delà ne pourront pas être rétablis</translation>
    </message>
    <message>
        <source>put back every file of the last run not undone, even in
part, or of run RUN (as --runs names it, again for the
files a first undo left), where it still holds what the
run wrote; then exit</source>
        <translation>remettre chaque fichier de la dernière exécution non
défaite, même en partie, ou de l’exécution RUN (telle que
--runs la nomme, à nouveau pour les fichiers laissés par
une première annulation), là où il contient encore ce que
l’exécution a écrit ; puis quitter</translation>
    </message>
    <message>
        <source>list the runs of the undo journal, one a line: its id,
time, mode, files changed, and &quot;undone&quot; once it is
(&quot;partly undone (N left)&quot; while files stay to put
back); then exit</source>
        <translation>lister les exécutions du journal d’annulation, une par
ligne : son id, l’heure, le mode, les fichiers modifiés,
et &quot;undone&quot; une fois défaite (&quot;partly undone (N left)&quot;
tant qu’il reste des fichiers) ; puis quitter</translation>
    </message>
    <message>
        <source>run &apos;%1&apos; is still writing; undo it once it has ended</source>
        <translation>l’exécution &apos;%1&apos; écrit encore ; défaites-la une fois terminée</translation>
    </message>
    <message>
        <source>to make room, the undo journal drops the oldest runs, which can no longer be undone: %1</source>
        <translation>pour faire de la place, le journal d’annulation abandonne les plus anciennes exécutions, qui ne pourront plus être défaites : %1</translation>
    </message>
    <message>
        <source>no files to work on (name files, a --folder or a --files-from list)</source>
        <translation>aucun fichier à traiter (nommez des fichiers, un --folder ou une liste --files-from)</translation>
    </message>
    <message>
        <source>--output is missing (or --in-place writes each result beside its file)</source>
        <translation>--output manque (ou --in-place écrit chaque résultat à côté de son fichier)</translation>
    </message>
    <message>
        <source>--output %1: %2</source>
        <translation>--output %1 : %2</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>--lines is missing or empty</source>
        <translation>--lines manque ou est vide</translation>
    </message>
    <message>
        <source>--x is missing or blank; the after and before modes search for it</source>
        <translation>--x manque ou est vide ; les modes after et before le cherchent</translation>
    </message>
    <message>
        <source>%1: %2; nothing was written</source>
        <translation>%1 : %2 ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>SIGTERM stopped the run in the same way</source>
        <translation>SIGTERM a arrêté l’exécution de la même façon</translation>
    </message>
    <message>
        <source>write each result in its listed file&apos;s own folder,
for files in any folders (no --output); a listed
link stays a link, and where it leads is changed</source>
        <translation>écrire chaque résultat dans le dossier de son fichier,
pour des fichiers dans n’importe quels dossiers (sans
--output) ; un lien reste un lien, sa cible est modifiée</translation>
    </message>
    <message>
        <source>keep each result&apos;s path below the scanned --folder
(or the listed files&apos; common folder) inside the
output folder, making its sub-folders as needed</source>
        <translation>garder le chemin de chaque résultat sous le --folder
parcouru (ou le dossier commun des fichiers) dans le
dossier de sortie, en créant les sous-dossiers nécessaires</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes no option of a run and no file</source>
        <translation>&apos;%1&apos; ne prend ni option d’exécution ni fichier</translation>
    </message>
    <message>
        <source>&apos;--lines&apos; and &apos;--lines-file&apos; cannot both give the lines</source>
        <translation>&apos;--lines&apos; et &apos;--lines-file&apos; ne peuvent pas donner tous deux les lignes</translation>
    </message>
    <message>
        <source>&apos;--mode %1&apos; searches for no X: leave out &apos;--x&apos; and &apos;--x-file&apos;</source>
        <translation>&apos;--mode %1&apos; ne cherche aucun X : omettez &apos;--x&apos; et &apos;--x-file&apos;</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; writes each result beside its file: leave out &apos;--output&apos;</source>
        <translation>&apos;--in-place&apos; écrit chaque résultat à côté de son fichier : omettez &apos;--output&apos;</translation>
    </message>
    <message>
        <source>insert as whole lines after each line holding X</source>
        <translation>insérer en lignes entières après chaque ligne contenant X</translation>
    </message>
    <message>
        <source>insert as whole lines before each line holding X</source>
        <translation>insérer en lignes entières avant chaque ligne contenant X</translation>
    </message>
    <message>
        <source>match X only as a whole word: not where a letter, digit
or _ stands just before or after it</source>
        <translation>ne trouver X qu&apos;en mot entier : pas là où une lettre, un
chiffre ou _ le précède ou le suit immédiatement</translation>
    </message>
    <message>
        <source>match X in its letter case only, exactly as typed</source>
        <translation>ne trouver X que dans sa casse, exactement comme saisi</translation>
    </message>
    <message>
        <source>&apos;--in-place&apos; and &apos;--keep-tree&apos; cannot go together</source>
        <translation>&apos;--in-place&apos; et &apos;--keep-tree&apos; ne vont pas ensemble</translation>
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
        <translation>Lit chaque FILE, chaque fichier trouvé par une paire --folder DIR --ext
EXT et chaque fichier nommé par une liste --files-from, et l&apos;écrit avec
les lignes insérées dans le dossier de sortie sous son propre nom, comme
le fait &quot;Lancer l&apos;insertion&quot;. Les fichiers sont traités dans l&apos;ordre
donné. Chaque occurrence de X reste telle que le fichier l&apos;a. Un texte de
lignes de 9 caractères ou moins est collé au texte voisin sans saut de
ligne : avec X two, &quot;one two&quot; et les lignes abc donnent &quot;one twoabc&quot;
(twelve chars irait sur sa propre ligne). La dernière ligne vient
toujours après un saut de ligne et termine le fichier sans saut de ligne
; un fichier qui finit par un saut de ligne reçoit donc une ligne vide
avant elle.
La première ligne va après une première ligne qui commence par #!, après
une déclaration XML et après une ligne d&apos;encodage Python (ligne 1 ou 2),
qui doivent rester en tête pour que le fichier s&apos;exécute ou se lise comme
avant ; --above-everything la met tout en haut.</translation>
    </message>
    <message>
        <source>a failure was reported for a file; the others were done
(--undo: a file was left as it is; --check: a file would
change)</source>
        <translation>un échec a été signalé pour un fichier ; les autres ont
été traités
(--undo : un fichier a été laissé tel quel ;
--check : un fichier changerait)</translation>
    </message>
    <message>
        <source>a wrong command line or input; nothing was written
(--check: also a file that could not be read)</source>
        <translation>commande ou entrée incorrecte ; rien n&apos;a été écrit
(--check : aussi un fichier qui n&apos;a pas pu être lu)</translation>
    </message>
    <message>
        <source>insert only where the lines are missing: a file where
they already stand where the mode puts them is left as
it is (&quot;already there&quot;); only the kind of line break
may differ</source>
        <translation>n&apos;insérer que là où les lignes manquent : un fichier où
elles se trouvent déjà là où le mode les met est laissé
tel quel (« déjà présent ») ; seul le type de saut de
ligne peut différer</translation>
    </message>
    <message>
        <source>first line: put the lines at the very top; without it they
go after a first line starting with #!, an XML declaration
and a Python encoding line (line 1 or 2), which a file must
start with; the byte-order mark stays first either way</source>
        <translation>première ligne : mettre les lignes tout en haut ; sans
cela, elles vont après une première ligne commençant par
#!, une déclaration XML et une ligne d&apos;encodage Python
(ligne 1 ou 2), par lesquelles un fichier doit commencer ;
la marque d&apos;ordre des octets reste en tête dans tous les cas</translation>
    </message>
    <message>
        <source>write nothing and keep no journal; name each file that
would change (PATH: N insertions), or with --diff show
the change; exit 1 when any would change, 0 when none,
2 on a usage or read error; without --output the files
are checked where they stand. With --once: does every
file have its lines?</source>
        <translation>ne rien écrire et ne tenir aucun journal ; nommer chaque
fichier qui changerait (PATH: N insertions), ou avec
--diff montrer le changement ; sortie 1 si l&apos;un
changerait, 0 si aucun, 2 en cas d&apos;erreur d&apos;usage ou de
lecture ; sans --output, les fichiers sont vérifiés là
où ils sont. Avec --once : chaque fichier a-t-il ses
lignes ?</translation>
    </message>
    <message>
        <source>&apos;--once&apos; does not go with &apos;--mode %1&apos;, which puts whole lines after or before each line holding X</source>
        <translation>&apos;--once&apos; ne va pas avec &apos;--mode %1&apos;, qui met des lignes entières après ou avant chaque ligne contenant X</translation>
    </message>
</context>
<context>
    <name>lw::engine</name>
    <message>
        <source>The file changed while it was read</source>
        <translation>Le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>UTF-8 or %1</source>
        <translation>UTF-8 ou %1</translation>
    </message>
    <message>
        <source>%1 with byte-order mark</source>
        <translation>%1 avec marque d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>%1 after a UTF-8 byte-order mark</source>
        <translation>%1 après une marque d&apos;ordre des octets UTF-8</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot be stored in a %3 file; the file was left as it was</source>
        <translation>Le caractère &quot;%1&quot; (U+%2) ne peut pas être enregistré dans un fichier %3 ; le fichier a été laissé tel quel</translation>
    </message>
</context>
<context>
    <name>lw::folders</name>
    <message>
        <source>&quot;%1&quot; is no file extension: type * for all files, txt for all txt files</source>
        <translation>&quot;%1&quot; n&apos;est pas une extension de fichier : tapez * pour tous les fichiers, txt pour tous les fichiers txt</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8, so no file can be opened by it here (its odd bytes are shown as \xNN); it was left out</source>
        <translation>Le nom n&apos;est pas en UTF-8 valide, aucun fichier ne peut donc être ouvert par ce nom ici (ses octets invalides sont affichés en \xNN) ; il a été omis</translation>
    </message>
    <message>
        <source>A link that leads nowhere (to %1); it was left out</source>
        <translation>Un lien qui ne mène nulle part (vers %1) ; il a été laissé de côté</translation>
    </message>
</context>
<context>
    <name>lw::journal</name>
    <message>
        <source>Put back: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Removed, new in that run: %1</source>
        <translation>Supprimé, nouveau dans cette exécution : %1</translation>
    </message>
    <message>
        <source>%1: still as it was before the run; nothing to do</source>
        <translation>%1 : toujours tel qu&apos;avant l&apos;exécution ; rien à faire</translation>
    </message>
    <message>
        <source>%1: changed since the run; left as it is</source>
        <translation>%1 : modifié depuis l&apos;exécution ; laissé tel quel</translation>
    </message>
    <message>
        <source>%1: its old content was not kept; left as it is</source>
        <translation>%1 : son ancien contenu n&apos;a pas été gardé ; laissé tel quel</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>The undo journal must be a folder of its own, not a link or a file; remove it and Lineweft makes it anew</source>
        <translation>Le journal d’annulation doit être un dossier à part entière, ni un lien ni un fichier ; supprimez-le et Lineweft le recrée</translation>
    </message>
    <message>
        <source>The undo journal belongs to another user (%1), so it is not used; if it is yours, take it back with: chown -R %2 &apos;%3&apos;; otherwise remove it</source>
        <translation>Le journal d’annulation appartient à un autre utilisateur (%1) et n’est donc pas utilisé ; s’il est à vous, reprenez-le avec : chown -R %2 &apos;%3&apos; ; sinon supprimez-le</translation>
    </message>
    <message>
        <source>Others may write to the undo journal, so it is not used; check what it holds, then close it with: chmod go-w &apos;%1&apos;</source>
        <translation>D’autres peuvent écrire dans le journal d’annulation, il n’est donc pas utilisé ; vérifiez son contenu, puis fermez-le avec : chmod go-w &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Its old content is no longer in the undo journal</source>
        <translation>Son ancien contenu n’est plus dans le journal d’annulation</translation>
    </message>
    <message>
        <source>%1: its folder was replaced or moved since the run; left as it is</source>
        <translation>%1 : son dossier a été remplacé ou déplacé depuis l’exécution ; laissé tel quel</translation>
    </message>
    <message>
        <source>%1: changed by the later run %2; left as it is until that run is undone</source>
        <translation>%1 : modifié par l’exécution ultérieure %2 ; laissé tel quel tant que cette exécution n’est pas défaite</translation>
    </message>
    <message numerus="yes">
        <source>%n put back</source>
        <translation>
            <numerusform>%n remis dans l&apos;état précédent</numerusform>
            <numerusform>%n remis dans l&apos;état précédent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n supprimé</numerusform>
            <numerusform>%n supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n as before the run</source>
        <translation>
            <numerusform>%n comme avant l&apos;exécution</numerusform>
            <numerusform>%n comme avant l&apos;exécution</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left as it is</source>
        <translation>
            <numerusform>%n laissé tel quel</numerusform>
            <numerusform>%n laissés tels quels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the files: their counts</comment>
        <translation>%1 : %2</translation>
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
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file was changed or replaced while it was processed; it was left as it was</source>
        <translation>Le fichier a été modifié ou remplacé pendant son traitement ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>Permission denied (the file is read-only)</source>
        <translation>Permission refusée (le fichier est en lecture seule)</translation>
    </message>
    <message>
        <source>%1; its old content is kept in %2</source>
        <translation>%1 ; son ancien contenu est gardé dans %2</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Erreur système %1</translation>
    </message>
    <message>
        <source>Not written: %1 is in the list more than once; its result was written from its first row</source>
        <translation>Non écrit : %1 figure plusieurs fois dans la liste ; son résultat a été écrit depuis sa première ligne</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace that of %2, written under this name earlier in this run</source>
        <translation>Non écrit : le résultat de %1 remplacerait celui de %2, écrit sous ce nom plus tôt dans cette exécution</translation>
    </message>
    <message>
        <source>Not written: the result of %1 would replace %2, which is in the list too</source>
        <translation>Non écrit : le résultat de %1 remplacerait %2, qui figure aussi dans la liste</translation>
    </message>
</context>
<context>
    <name>lw::report</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Échec inconnu</translation>
    </message>
    <message>
        <source>at line %1</source>
        <translation>à la ligne %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Veuillez envoyer une capture d&apos;écran de ce message par e-mail à %1</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Vous avez sélectionné trop de fichiers à ajouter.</translation>
    </message>
    <message>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Veuillez essayer avec le bouton &quot;Ajouter tout un dossier&quot;.</translation>
    </message>
</context>
<context>
    <name>lw::samples</name>
    <message>
        <source>Invalid procedure call or argument (%1)</source>
        <translation>Appel de procédure ou argument non valide (%1)</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>the stored character U+%1 is not a scrambled code</source>
        <translation>le caractère enregistré U+%1 n&apos;est pas un code brouillé</translation>
    </message>
    <message>
        <source>the character U+%1 has no code in %2</source>
        <translation>le caractère U+%1 n&apos;a pas de code dans %2</translation>
    </message>
</context>
<context>
    <name>lw::settings</name>
    <message>
        <source>The settings cannot be saved (access denied)</source>
        <translation>Les paramètres ne peuvent pas être enregistrés (accès refusé)</translation>
    </message>
    <message>
        <source>The settings cannot be read (access denied)</source>
        <translation>Les paramètres ne peuvent pas être lus (accès refusé)</translation>
    </message>
    <message>
        <source>The settings file is damaged and could not be read completely</source>
        <translation>Le fichier de paramètres est endommagé et n&apos;a pas pu être lu entièrement</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not text</source>
        <translation>La valeur de &quot;%1&quot; n&apos;est pas du texte</translation>
    </message>
</context>
</TS>
