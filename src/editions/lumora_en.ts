<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>frmMDI</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>B&amp;eenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Abbildungen</source>
        <translation>&amp;Pictures</translation>
    </message>
    <message>
        <source>bitte warten!</source>
        <translation>...please wait!</translation>
    </message>
    <message>
        <source>Offensichtlich starten Sie das Programm zum 1. Mal und müssen den DOS-Pfad auswählen.</source>
        <translation>If you start the program the first time you must select the DOS path.</translation>
    </message>
    <message>
        <source>Wollen Sie zuvor eine Information über die Verzeichnisstruktur sehen   (JA) </source>
        <translation>Would you see an information about the site structure before   (YES) </translation>
    </message>
    <message>
        <source>mit der Auswahl des DOS-Pfades fortfahren   (NEIN) </source>
        <translation>continue selectin the DOS path   (NO) </translation>
    </message>
    <message>
        <source>oder das Programm beenden und nur die Hilfedatei ansehen   (ABBRECHEN)</source>
        <translation>or end the program and look to the helpfile only  (CANCEL)</translation>
    </message>
    <message>
        <source>Programmstart ohne Konfigurationsdatei</source>
        <translation>Start program without setup</translation>
    </message>
    <message>
        <source>Die Hilfeseite „%1“ konnte nicht angezeigt werden.</source>
        <translation>The help page “%1” could not be shown.</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>Ungültiger Abschnittsname: „%1“</source>
        <translation>Invalid section name: “%1”</translation>
    </message>
    <message>
        <source>Ungültiger Schlüssel: „%1“</source>
        <translation>Invalid key: “%1”</translation>
    </message>
    <message>
        <source>Der Wert für „%1“ enthält einen Zeilenumbruch.</source>
        <translation>The value for “%1” contains a line break.</translation>
    </message>
    <message>
        <source>„%1“ enthält Zeichen, die die Einstellungsdatei nicht aufnehmen kann.</source>
        <translation>“%1” contains characters that the settings file cannot hold.</translation>
    </message>
    <message>
        <source>Es ist keine Einstellungsdatei festgelegt.</source>
        <translation>No settings file has been set.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist von einem anderen Programm gesperrt.</source>
        <translation>The file %1 is locked by another program.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>Einstellungsdatei</name>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>Arbeitsgruppe</name>
    <message>
        <source>Arbeitsgruppe</source>
        <translation>Working group</translation>
    </message>
    <message>
        <source>„%1“ ist keine gültige Kurzform einer Gruppe. Eine Kurzform besteht aus genau fünf Buchstaben oder Ziffern.</source>
        <translation>“%1” is not a valid group short form. A short form consists of exactly five letters or digits.</translation>
    </message>
    <message>
        <source>Die Gruppe „%1“ kann nicht eingestellt werden, weil kein gültiges Stammverzeichnis angegeben ist („%2“).</source>
        <translation>The group “%1” cannot be set because no valid base directory has been given (“%2”).</translation>
    </message>
    <message>
        <source>Verzeichnis %1 konnte nicht erstellt werden.</source>
        <translation>Directory %1 could not be created.</translation>
    </message>
</context>
<context>
    <name>RichBox</name>
    <message>
        <source>Ungültiger Eigenschaftswert</source>
        <translation>Invalid property value</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.
%2</source>
        <translation>The file %1 cannot be read.
%2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine RTF-Datei.</source>
        <translation>The file %1 is not an RTF file.</translation>
    </message>
    <message>
        <source>Das Zeichen %1 (U+%2) kann in einer Textdatei nicht gespeichert werden.</source>
        <translation>The character %1 (U+%2) cannot be saved in a text file.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.
%2</source>
        <translation>The file %1 cannot be written.
%2</translation>
    </message>
</context>
<context>
    <name>rtf</name>
    <message>
        <source>Die Daten sind kein RTF-Text.</source>
        <translation>The data is not RTF text.</translation>
    </message>
    <message>
        <source>Der RTF-Text ist unvollständig.</source>
        <translation>The RTF text is incomplete.</translation>
    </message>
</context>
</TS>
