<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>HTML_erzeugen</name>
    <message>
        <source>Die Seiten von %1 hätten dieselben Namen wie die Seiten von %2 und würden sie ersetzen. Die Seiten werden nicht erzeugt; bitte benennen Sie einen der beiden Schlüssel um.</source>
        <translation>The pages of %1 would have the same names as the pages of %2 and would replace them. The pages are not built; please rename one of the two keys.</translation>
    </message>
</context>
<context>
    <name>Formatieren</name>
    <message>
        <source>Die Formatierung läuft noch. Soll sie abgebrochen werden?</source>
        <translation>Formatting is still running. Cancel it?</translation>
    </message>
    <message>
        <source>Formatieren</source>
        <translation>Formatting</translation>
    </message>
    <message>
        <source>Der Schlüssel wird formatiert ...</source>
        <translation>Formatting the key ...</translation>
    </message>
</context>
<context>
    <name>Abkuerzungen</name>
    <message>
        <source>Das Zeichen %1 (U+%2) kann in einer Abkürzungsliste nicht gespeichert werden.</source>
        <translation>The character %1 (U+%2) cannot be saved in an abbreviation list.</translation>
    </message>
</context>
<context>
    <name>Suchlauf</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>suche</name>
    <message>
        <source>Suchen und Ersetzen</source>
        <translation>Search and replace</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Text &amp;neu</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>Te&amp;xt öffnen</source>
        <translation>Open text</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Über...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Produktinformation</source>
        <translation>&amp;Product information</translation>
    </message>
    <message>
        <source>Aktuelle Datei</source>
        <translation>Current file</translation>
    </message>
    <message>
        <source>S&amp;uchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Texte nur suchen</source>
        <translation>Only search text</translation>
    </message>
    <message>
        <source>E&amp;rsetzen</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Texte suchen und ggf. ersetzen</source>
        <translation>Search and replace</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>recognize capitals</translation>
    </message>
    <message>
        <source>weitersuchen</source>
        <translation>search again</translation>
    </message>
    <message>
        <source>Im geöffneten Text weitersuchen</source>
        <translation>Search again in the open text file</translation>
    </message>
    <message>
        <source>ersetzen</source>
        <translation>replace</translation>
    </message>
    <message>
        <source>Gefundenen und markierten Text ersetzen</source>
        <translation>Repace found text</translation>
    </message>
    <message>
        <source>alle ersetzen</source>
        <translation>&amp;Replace all</translation>
    </message>
    <message>
        <source>Alle zu findenden Texte ersetzen</source>
        <translation>Replace all found text files</translation>
    </message>
    <message>
        <source>Genuszeichen für 'männlich' in Text einfügen</source>
        <translation>Insert male gender icon</translation>
    </message>
    <message>
        <source>Genuszeichen 'weiblich' in Text einfügen</source>
        <translation>Insert female gender icon</translation>
    </message>
    <message>
        <source>Genuszeichen 'zwittrig' in Text einfügen</source>
        <translation>Insert bisexual icon</translation>
    </message>
    <message>
        <source>Zeichen für 'einjährige Pflanze'</source>
        <translation>Icon for 'yearlong plant'</translation>
    </message>
    <message>
        <source>Zeichen für 'zweijährige Pflanze'</source>
        <translation>Icon for 'biennial plant'</translation>
    </message>
    <message>
        <source>Zeichen für 'ausdauernde Pflanze'</source>
        <translation>Icon for 'perennial plant'</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Schlie&amp;ßen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Suchprogramm beenden</source>
        <translation>Quit search program</translation>
    </message>
    <message>
        <source>Andere texte im Verzeichnis durchsuchen</source>
        <translation>Search other text files in the directory</translation>
    </message>
    <message>
        <source>Abkürzungen ersetzen</source>
        <translation>Replace shortcuts</translation>
    </message>
    <message>
        <source>Dateiende erreicht. Suche vorn vorn beginnen?</source>
        <translation>End of file. Start again?</translation>
    </message>
    <message>
        <source>Der Text wird ersetzt ...</source>
        <translation>Replacing ...</translation>
    </message>
    <message>
        <source>Es wurde nichts ersetzt.</source>
        <translation>Nothing was replaced.</translation>
    </message>
    <message>
        <source>„%1“ nicht gefunden, es wurde nichts ersetzt.</source>
        <translation>"%1" not found, nothing was replaced.</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Dateiliste</source>
        <translation>File list</translation>
    </message>
    <message>
        <source>&amp;Einzeln</source>
        <translation>&amp;Separate</translation>
    </message>
    <message>
        <source>Nur die ausgewählte Datei durchsuchen</source>
        <translation>Search selected file only</translation>
    </message>
    <message>
        <source>&amp;Nächste</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Suche mit dem nächsten Text fortsetzen</source>
        <translation>Continue with next text</translation>
    </message>
    <message>
        <source>&amp;Alle</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Alle Texte des Verzeichnisses durchsuchen; Beginn mit dem ersten</source>
        <translation>Search all text files in the directory; start with the first.</translation>
    </message>
    <message>
        <source>Keine Datei ausgewählt</source>
        <translation>No file selected</translation>
    </message>
    <message>
        <source>Datei durchsuchen</source>
        <translation>Search file</translation>
    </message>
    <message>
        <source>nicht lesbar: %1</source>
        <translation>not readable: %1</translation>
    </message>
    <message>
        <source>Fertig !</source>
        <translation>Finished !</translation>
    </message>
    <message>
        <source>Unterbrochen</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Liste neu</source>
        <translation>New list</translation>
    </message>
    <message>
        <source>übernehmen</source>
        <translation>accept</translation>
    </message>
    <message>
        <source>Die Änderungen der Liste sind nicht übernommen. Verwerfen?</source>
        <translation>The changes to the list have not been accepted. Discard them?</translation>
    </message>
    <message>
        <source>Die Abkürzungsliste „%1“ wurde nicht gespeichert.</source>
        <translation>The abbreviation list “%1” was not saved.</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Während die Meldung offen war, kamen %1 weitere Meldungen des DDE-Dienstes.</source>
        <translation>While the message was open, %1 more messages of the DDE service came.</translation>
    </message>
    <message>
        <source>Online-Zeit</source>
        <translation>Online connection time</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Datei &apos;%1&apos; nicht verfügbar</source>
        <translation>File &apos;%1&apos; not available</translation>
    </message>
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
    <message>
        <source>Tabellenfenster auswählen</source>
        <translation>Select table view</translation>
    </message>
    <message>
        <source>Sollen die Änderungen in %1 in den Rohtext übertragen werden</source>
        <translation>Should the changes %1 transfer to raw text</translation>
    </message>
    <message>
        <source>Trennungspunkt wechseln</source>
        <translation>Change key number</translation>
    </message>
    <message>
        <source> Buch konnte nicht gesichert werden</source>
        <translation> Book could not be saved</translation>
    </message>
    <message>
        <source>Rohtext / formatierter Text</source>
        <translation>Raw text / formatted text</translation>
    </message>
    <message>
        <source>Ganzes Album ein-/ausschalten</source>
        <translation>Whole album on/off</translation>
    </message>
    <message>
        <source>Bild einlesen über Twain-Schnittstelle</source>
        <translation>Get pictures from TWAIN interface</translation>
    </message>
    <message>
        <source>Bild einlesen aus Zwischenablage</source>
        <translation>Take picture from clipboard</translation>
    </message>
    <message>
        <source>HTML Seite</source>
        <translation>HTML view</translation>
    </message>
    <message>
        <source>&amp;Neues Album...</source>
        <translation>New &amp;album...</translation>
    </message>
    <message>
        <source>Wechseln auf HTML-Seite</source>
        <translation>Change to HTML view</translation>
    </message>
</context>
<context>
    <name>Dateiliste</name>
    <message>
        <source>Der Eintrag „%1“ enthält einen Zeilenumbruch.</source>
        <translation>The entry “%1” contains a line break.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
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
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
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
        <source>„%1“ ist keine gültige Kurzform einer Gruppe. Eine Kurzform besteht aus genau fünf Buchstaben, Ziffern, „_“ oder „-“.</source>
        <translation>“%1” is not a valid group short form. A short form consists of exactly five letters, digits, “_” or “-”.</translation>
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
    <name>Seitenbeigaben</name>
    <message>
        <source>Die Seitendateien haben keinen Ort: kein Stammverzeichnis oder keine Gruppe.</source>
        <translation>The page files have no place: no base directory or no group.</translation>
    </message>
    <message>
        <source>Verzeichnis %1 konnte nicht erstellt werden.</source>
        <translation>Directory %1 could not be created.</translation>
    </message>
    <message>
        <source>Die Seitendatei %1 fehlt im Programm.</source>
        <translation>The page file %1 is missing from the program.</translation>
    </message>
</context>
<context>
    <name>SichereDatei</name>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Die Datei ist nicht geöffnet.</source>
        <translation>The file is not open.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist von einem anderen Programm gesperrt.</source>
        <translation>The file %1 is locked by another program.</translation>
    </message>
    <message>
        <source>Die alten Fassungen liegen in: %1</source>
        <translation>The old versions are in: %1</translation>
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
<context>
    <name>Uebertragung</name>
    <message>
        <source>Übertragung läuft: %1</source>
        <translation>Transfer in progress: %1</translation>
    </message>
    <message>
        <source>Übertragung nicht möglich: %1</source>
        <translation>Transfer not possible: %1</translation>
    </message>
    <message>
        <source>Die Antwort ist größer als %1 Bytes: %2</source>
        <translation>The response is larger than %1 bytes: %2</translation>
    </message>
    <message>
        <source>Übertragung abgebrochen: %1</source>
        <translation>Transfer cancelled: %1</translation>
    </message>
    <message>
        <source>Zeitlimit überschritten: %1</source>
        <translation>Time limit exceeded: %1</translation>
    </message>
    <message>
        <source>Der Server antwortet mit HTTP-Status %1: %2</source>
        <translation>The server answers with HTTP status %1: %2</translation>
    </message>
    <message>
        <source>Adresse nicht erlaubt (nur http und https): %1</source>
        <translation>Address not allowed (only http and https): %1</translation>
    </message>
    <message>
        <source>Übertragung fehlgeschlagen: %1 (%2)</source>
        <translation>Transfer failed: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>FtpSitzung</name>
    <message>
        <source>Keine Antwort vom Server seit %1 Sekunden: Übertragung abgebrochen</source>
        <translation>No answer from the server for %1 seconds: transfer ended</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server ist abgebrochen</source>
        <translation>The connection to the server broke</translation>
    </message>
    <message>
        <source>Keine Verbindung</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Der Server ist noch mit einer Anfrage beschäftigt</source>
        <translation>The server is still busy with a request</translation>
    </message>
    <message>
        <source>Übertragung nicht möglich: %1</source>
        <translation>Transfer not possible: %1</translation>
    </message>
    <message>
        <source>Ungültiger Host-Name: %1</source>
        <translation>Invalid host name: %1</translation>
    </message>
    <message>
        <source>Unzulässiger Name</source>
        <translation>Name not allowed</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht gelesen werden</source>
        <translation>File %1 cannot be read</translation>
    </message>
    <message>
        <source>Der Server %1 bietet keine Verschlüsselung an</source>
        <translation>The server %1 offers no encryption</translation>
    </message>
    <message>
        <source>Der Server %1 zeigt ein anderes Zertifikat als das vertraute</source>
        <translation>The server %1 shows another certificate than the trusted one</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers %1 kann nicht geprüft werden</source>
        <translation>The certificate of the server %1 cannot be verified</translation>
    </message>
    <message>
        <source>Die Datei %1 kam unvollständig an (%2 von %3 Bytes) und steht verkürzt auf dem Server.</source>
        <translation>The file %1 arrived incomplete (%2 of %3 bytes) and stands cut short on the server.</translation>
    </message>
    <message>
        <source>Die Datei %1 kam unvollständig an (%2 von %3 Bytes) und wurde nicht veröffentlicht.</source>
        <translation>The file %1 arrived incomplete (%2 of %3 bytes) and was not published.</translation>
    </message>
    <message>
        <source>Die Datei %1 hat auf dem Server eine andere Größe als hier (%2 statt %3 Bytes) und wurde nicht veröffentlicht.</source>
        <translation>The file %1 has another size on the server than here (%2 instead of %3 bytes) and was not published.</translation>
    </message>
    <message>
        <source>Die Datei %1 hat auf dem Server eine andere Größe als hier (%2 statt %3 Bytes).</source>
        <translation>The file %1 has another size on the server than here (%2 instead of %3 bytes).</translation>
    </message>
    <message>
        <source>Der Server ließ weder die neue noch die alte Fassung auf den Namen umbenennen (%1)</source>
        <translation>The server would rename neither the new nor the old version to the name (%1)</translation>
    </message>
    <message>
        <source>Der Server verlangt auf jeder Datenverbindung die TLS-Sitzung der Anmeldung und wies die Datei %1 deshalb ab. Sein Betreiber kann das abstellen (bei vsftpd mit require_ssl_reuse=NO).</source>
        <translation>The server demands the login&apos;s TLS session on every data connection and so refused the file %1. Its owner can turn that off (with vsftpd: require_ssl_reuse=NO).</translation>
    </message>
    <message>
        <source>Die Größe der Datei %1 auf dem Server ließ sich nicht prüfen: das Verzeichnis des Servers nennt ihre Größe nicht. Sie steht ungeprüft auf dem Server.</source>
        <translation>The size of the file %1 on the server could not be checked: the server&apos;s listing does not give its size. It stands unchecked on the server.</translation>
    </message>
    <message>
        <source>Die Größe der Datei %1 auf dem Server ließ sich nicht prüfen: das Verzeichnis des Servers nennt ihre Größe nicht. Sie wurde nicht veröffentlicht.</source>
        <translation>The size of the file %1 on the server could not be checked: the server&apos;s listing does not give its size. It was not published.</translation>
    </message>
    <message>
        <source>%1. Die neue Fassung steht dennoch ganz unter ihrem Namen: eine neue Verbindung hat sie an ihren Platz gebracht.</source>
        <translation>%1. The new version stands whole under its name all the same: a new connection put it in its place.</translation>
    </message>
</context>
<context>
    <name>Exportlauf</name>
    <message>
        <source>Die Verbindung zum Server ist abgebrochen und lässt sich nicht wieder aufbauen: %1 und die Dateien danach wurden nicht gesendet.</source>
        <translation>The connection to the server broke and cannot be made again: %1 and the files after it were not sent.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server ist abgebrochen und lässt sich nicht wieder aufbauen; der Lauf endete bei %1.</source>
        <translation>The connection to the server broke and cannot be made again; the run ended at %1.</translation>
    </message>
    <message>
        <source>%1 fehlt jetzt auf dem Server: die alte Fassung liegt dort als %2, bis die nächste Verbindung zu diesem Server sie zurücklegt oder die Datei wieder gesendet wird.</source>
        <translation>%1 is missing on the server now: its old version lies there as %2 until the next connection to this server puts it back or the file is sent again.</translation>
    </message>
    <message>
        <source>%1: nicht ersetzt, der Server erlaubt kein Umbenennen</source>
        <translation>%1: not replaced, the server does not allow renaming</translation>
    </message>
    <message>
        <source>Verzeichnis %1 konnte nicht erstellt werden.</source>
        <translation>Directory %1 could not be created.</translation>
    </message>
    <message>
        <source>%1: Fundortbild %2 fehlt</source>
        <translation>%1: locality picture %2 is missing</translation>
    </message>
    <message>
        <source>%1: abgewiesen, kein Dateiname in seinem Ordner</source>
        <translation>%1: refused, not a file name inside its folder</translation>
    </message>
    <message>
        <source>%1: Datei fehlt</source>
        <translation>%1: file is missing</translation>
    </message>
    <message>
        <source>%1: konnte nicht gelöscht werden</source>
        <translation>%1: could not be deleted</translation>
    </message>
</context>
<context>
    <name>frmExport</name>
    <message>
        <source>Die Seite von %1 wurde nicht erzeugt: nichts davon wird exportiert.</source>
        <translation>The page of %1 was not built: nothing of it is exported.</translation>
    </message>
    <message>
        <source>Der Server %1 erlaubt kein Umbenennen: die Dateien können nicht erst unter einem vorläufigen Namen ankommen und dann die alten ersetzen. Die Dateien direkt unter ihrem Namen senden? Bricht eine Übertragung ab, bleibt die Datei auf dem Server unvollständig, bis sie wieder gesendet wird.</source>
        <translation>The server %1 does not allow renaming: the files cannot arrive under a temporary name first and then replace the old ones. Send the files directly under their names? If a transfer breaks off, the file on the server stays incomplete until it is sent again.</translation>
    </message>
    <message>
        <source>Bestimmungstabelle exportieren</source>
        <translation>Export key</translation>
    </message>
    <message>
        <source>Das Zielverzeichnis %1 ist das Basisverzeichnis %2, liegt darin oder enthält es: der Export würde die Bestimmungstabellen selbst überschreiben. Bitte ein Verzeichnis außerhalb des Basisverzeichnisses wählen.</source>
        <translation>The target directory %1 is the base directory %2, lies inside it or contains it: the export would overwrite the keys themselves. Please choose a directory outside the base directory.</translation>
    </message>
    <message>
        <source>Lokal</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Entfernt</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Ziel&amp;verzeichnis:</source>
        <translation>Target directory:</translation>
    </message>
    <message>
        <source>&amp;Wählen...</source>
        <translation>&amp;Choose...</translation>
    </message>
    <message>
        <source>Neues Verzeichnis</source>
        <translation>New directory</translation>
    </message>
    <message>
        <source>Freier Speicher (Byte)</source>
        <translation>Free memory (Byte)</translation>
    </message>
    <message>
        <source>benötigter Speicher (Byte)</source>
        <translation>Storage space needed (Byte)</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Aktueller Text</source>
        <translation>Current text</translation>
    </message>
    <message>
        <source>Alle Texte</source>
        <translation>All text</translation>
    </message>
    <message>
        <source>Neu kompilieren</source>
        <translation>Compile again</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>&amp;Neue Startseite</source>
        <translation>New &amp;startpage</translation>
    </message>
    <message>
        <source>Auch Verweise exportieren</source>
        <translation>Export links also</translation>
    </message>
    <message>
        <source>Nur jüngere</source>
        <translation>Only new one</translation>
    </message>
    <message>
        <source>Nur Text (ohne Kopf, Abb., Scans)</source>
        <translation>Text only (no header, fig., scans)</translation>
    </message>
    <message>
        <source>Nur HTML</source>
        <translation>HTML only</translation>
    </message>
    <message>
        <source>Nur Text</source>
        <translation>Text only</translation>
    </message>
    <message>
        <source>HTML und Text</source>
        <translation>HTML and text</translation>
    </message>
    <message>
        <source>&amp;HTML aktualisieren</source>
        <translation>&amp;HTML update</translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Alle %1 Bestimmungsdateien</source>
        <translation>all %1 key files</translation>
    </message>
    <message>
        <source>Zielverzeichnis</source>
        <translation>Target directory</translation>
    </message>
    <message>
        <source>Einen Namen für des neue Verzeichnis eingeben:</source>
        <translation>Input name for the new directory:</translation>
    </message>
    <message>
        <source>Neues Verzeichnis anlegen</source>
        <translation>Create new directory</translation>
    </message>
    <message>
        <source>Verzeichnis %1 konnte nicht erstellt werden.</source>
        <translation>Directory %1 could not be created.</translation>
    </message>
    <message>
        <source>Basisverzeichnis</source>
        <translation>Root directory</translation>
    </message>
    <message>
        <source>Nutzer-Name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Paßwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Kein Schlüsselbund: das Paßwort gilt nur bis zum Programmende.</source>
        <translation>No keyring: the password is kept only until the program ends.</translation>
    </message>
    <message>
        <source>§Paßwort speichern</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>Wartezeit (ms)</source>
        <translation>Delay time (ms)</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;Trennen</source>
        <translation>&amp;disconnect</translation>
    </message>
    <message>
        <source>Passiv</source>
        <translation>passive</translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Liste neu</source>
        <translation>New list</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Neues Verz.</source>
        <translation>new dir.</translation>
    </message>
    <message>
        <source>Das Paßwort ist noch nicht eingetragen</source>
        <translation>No Password</translation>
    </message>
    <message>
        <source>Verbinde...</source>
        <translation>Connect...</translation>
    </message>
    <message>
        <source>Fehler beim Verbindungsaufbau</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Setze Pfad...</source>
        <translation>set path...</translation>
    </message>
    <message>
        <source>Verzeichnis %1 nicht vorhanden!</source>
        <translation>Directory %1 not found!</translation>
    </message>
    <message>
        <source>Lese Verzeichnis...</source>
        <translation>Read directory...</translation>
    </message>
    <message>
        <source>Sortiere Verzeichnis...</source>
        <translation>Sort directory...</translation>
    </message>
    <message>
        <source>Keine Datei ausgewählt!</source>
        <translation>No file selected!</translation>
    </message>
    <message>
        <source>Datei kann nicht gelöscht werden!</source>
        <translation>File can not be deleted!</translation>
    </message>
    <message>
        <source>%1 auf dem Server löschen?</source>
        <translation>Delete %1 on the server?</translation>
    </message>
    <message>
        <source>Lösche Verzeichnis...</source>
        <translation>Delete directory...</translation>
    </message>
    <message>
        <source>Lösche Datei...</source>
        <translation>Delete file...</translation>
    </message>
    <message>
        <source>Neuen Dateinamen eingeben</source>
        <translation>Insert new filename</translation>
    </message>
    <message>
        <source>Benenne um...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Umbenennen nicht möglich</source>
        <translation>Rename not possible</translation>
    </message>
    <message>
        <source>Neuen Verzeichnisnamen eingeben</source>
        <translation>Insert new directors name</translation>
    </message>
    <message>
        <source>Erstelle Verzeichnis...</source>
        <translation>Create directory...</translation>
    </message>
    <message>
        <source>Verzeichnis kann nicht erstellt werden!</source>
        <translation>Directora cannot be made!</translation>
    </message>
    <message>
        <source>Übertrage Datei...</source>
        <translation>Export file...</translation>
    </message>
    <message>
        <source>Übertragungsfehler</source>
        <translation>Transfer error</translation>
    </message>
    <message>
        <source>Bitte einen neuen Datenträger einlegen</source>
        <translation>Insert new data medium</translation>
    </message>
    <message>
        <source>Datenträger voll</source>
        <translation>Data medium full</translation>
    </message>
    <message>
        <source>Bitte immer das Basisverzeichnis wählen, nicht das Gruppenverzeichnis; Einstellung wurde korrigiert.</source>
        <translation>Always select the root directory, not the group directory; setting adjusted.</translation>
    </message>
    <message>
        <source>Der freie Speicherplatz auf dem Ziellaufwerk ist zu klein</source>
        <translation>Not enough space on data medium</translation>
    </message>
    <message>
        <source>Exportieren ...</source>
        <translation>Exporting ...</translation>
    </message>
    <message>
        <source>erforderlich</source>
        <translation>required</translation>
    </message>
    <message>
        <source>wenn angeboten</source>
        <translation>when offered</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Verschlüsselung (TLS)</source>
        <translation>Encryption (TLS)</translation>
    </message>
    <message>
        <source>Paßwort für %1 auf %2:</source>
        <translation>Password for %1 on %2:</translation>
    </message>
    <message>
        <source>Der Server %1 bietet keine Verschlüsselung an: Nutzername und Paßwort gingen unverschlüsselt über das Netz. Trotzdem verbinden?</source>
        <translation>The server %1 offers no encryption: user name and password would cross the network unencrypted. Connect anyway?</translation>
    </message>
    <message>
        <source>Der Server %1 zeigt ein anderes Zertifikat als das, dem für dieses Serverprofil vertraut wurde.</source>
        <translation>The server %1 shows another certificate than the one trusted for this server profile.</translation>
    </message>
    <message>
        <source>Das Zertifikat des Servers %1 kann nicht geprüft werden (es ist zum Beispiel selbst ausgestellt).</source>
        <translation>The certificate of the server %1 cannot be verified (it may be self-signed, for example).</translation>
    </message>
    <message>
        <source>SHA-256-Fingerabdruck:</source>
        <translation>SHA-256 fingerprint:</translation>
    </message>
    <message>
        <source>Stimmt er mit dem überein, den der Betreiber des Servers nennt? Dem Zertifikat für dieses Serverprofil vertrauen?</source>
        <translation>Does it match the one the server&apos;s operator gives? Trust the certificate for this server profile?</translation>
    </message>
</context>
<context>
    <name>Webbilder</name>
    <message>
        <source>%1 ist gespeichert; %2 ist keine Bildquelle und bleibt, wie sie ist.</source>
        <translation>%1 is saved; %2 is not a picture source record and stays as it is.</translation>
    </message>
    <message>
        <source>%1 ist gespeichert; %2 ist die Bildquelle von %3 und bleibt, wie sie ist.</source>
        <translation>%1 is saved; %2 is the source record of %3 and stays as it is.</translation>
    </message>
    <message>
        <source>Zeitlimit des Formatierlaufs überschritten: %1</source>
        <translation>Time limit of the formatting run exceeded: %1</translation>
    </message>
    <message>
        <source>Die Adresse nennt keinen Dateinamen: %1</source>
        <translation>The address names no file: %1</translation>
    </message>
    <message>
        <source>Der Bilderordner fehlt: %1</source>
        <translation>The picture folder is missing: %1</translation>
    </message>
    <message>
        <source>Die Adresse liefert kein Bild: %1</source>
        <translation>The address delivers no picture: %1</translation>
    </message>
    <message>
        <source>Bilder aus dem Netz nicht geladen:</source>
        <translation>Pictures from the web not loaded:</translation>
    </message>
</context>
<context>
    <name>Laden</name>
    <message>
        <source>Bestimmungstabelle</source>
        <translation>Identification key</translation>
    </message>
    <message>
        <source>Die Datei</source>
        <translation>The file</translation>
    </message>
    <message>
        <source> ist noch nicht vorhanden. Wenn Sie selbst eine Bestimmungstabelle zur Verfügung stellen wollen, setzen Sie sich bitte mit mir in Verbindung:</source>
        <translation> is not available yet. If you would like to provide an identification key yourself, please get in touch with me:</translation>
    </message>
    <message>
        <source> Datei %1 nicht gefunden</source>
        <translation> File %1 not found</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht gefunden.</source>
        <translation>The file %1 was not found.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine RTF-Datei.</source>
        <translation>The file %1 is not an RTF file.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist unvollständig: ihr RTF-Text bricht vor seinem Ende ab. Sie wird nicht geöffnet.</source>
        <translation>The file %1 is incomplete: its RTF text breaks off before its end. It is not opened.</translation>
    </message>
    <message>
        <source>Es können nicht mehr als %1 Texte geöffnet sein.</source>
        <translation>No more than %1 texts can be open.</translation>
    </message>
</context>
<context>
    <name>frmBook</name>
    <message>
        <source>Die Datei %1 wurde geändert, nachdem sie hier geöffnet oder zuletzt gespeichert wurde (von einer anderen Kopie des Programms, einem anderen Benutzer oder einem anderen Programm).

Ja: die Datei überschreiben; die Änderungen dort gehen verloren
Nein: unter einem anderen Namen speichern
Abbrechen: nicht speichern</source>
        <translation>The file %1 was changed after it was opened or last saved here (by another copy of the program, another user or another program).

Yes: overwrite the file; the changes made there are lost
No: save under another name
Cancel: do not save</translation>
    </message>
    <message>
        <source>Datei wurde geändert</source>
        <translation>File was changed</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei %1 konnte nicht geschrieben werden: %2</source>
        <translation>The backup %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Abbildung</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Verweis suchen</source>
        <translation>Find link</translation>
    </message>
    <message>
        <source>Tabelle suchen</source>
        <translation>Find table</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Formatierten Text speichern</source>
        <translation>&amp;Save formatted text</translation>
    </message>
    <message>
        <source>&amp;Anzeige</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>nach &amp;Trennungspunkten</source>
        <translation>&amp;Separate key numbers</translation>
    </message>
    <message>
        <source>&amp;Fließtext</source>
        <translation>&amp;Whole text</translation>
    </message>
    <message>
        <source>R&amp;ohtext</source>
        <translation>raw &amp;text</translation>
    </message>
    <message>
        <source>S&amp;peichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Fixieren</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Änderungen im Rohtext speichern</source>
        <translation>Save changes in raw text</translation>
    </message>
    <message>
        <source>An der Cursorposition männliches Genuszeichen einfügen</source>
        <translation>Insert male gender icon</translation>
    </message>
    <message>
        <source>An der Cursorposition weibliches Genuszeichen einfügen</source>
        <translation>Insert female gender icon</translation>
    </message>
    <message>
        <source>Genuszeichen &apos;zwittrig&apos; in Text einfügen</source>
        <translation>Insert bisexual icon</translation>
    </message>
    <message>
        <source>Zeichen für &apos;einjährige Pflanze&apos;</source>
        <translation>Icon for &apos;yearlong plant&apos;</translation>
    </message>
    <message>
        <source>Zeichen für &apos;zweijährige Pflanze&apos;</source>
        <translation>Icon for &apos;biennial plant&apos;</translation>
    </message>
    <message>
        <source>Zeichen für &apos;ausdauernde Pflanze&apos;</source>
        <translation>Icon for &apos;perennial plant&apos;</translation>
    </message>
    <message>
        <source>Text &amp;neu</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>Text &amp;öffnen</source>
        <translation>&amp;Open text</translation>
    </message>
    <message>
        <source>Text &amp;speichern</source>
        <translation>&amp;Save text</translation>
    </message>
    <message>
        <source>Text speichern &amp;als...</source>
        <translation>Save text &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Nur-Text speichern</source>
        <translation>&amp;Save text only</translation>
    </message>
    <message>
        <source>S&amp;icherungsdatei öffnen</source>
        <translation>Load &amp;backup</translation>
    </message>
    <message>
        <source>Text und Bilder e&amp;xportieren</source>
        <translation>Export text and pictures</translation>
    </message>
    <message>
        <source>&amp;1 HTML exportieren FTP1</source>
        <translation>&amp;1 Export HTML FTP1</translation>
    </message>
    <message>
        <source>&amp;2 HTML exportieren FTP2</source>
        <translation>&amp;2 Export HTML FTP2</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message>
        <source>B&amp;eenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>&amp;Cut</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Zeiger {...} löschen</source>
        <translation>&amp;Delete pointers {...}</translation>
    </message>
    <message>
        <source>&amp;Neu Numerieren</source>
        <translation>&amp;New number</translation>
    </message>
    <message>
        <source>Namens&amp;liste neu</source>
        <translation>New name &amp;list</translation>
    </message>
    <message>
        <source>&amp;HTML erzeugen</source>
        <translation>&amp;Create HTML</translation>
    </message>
    <message>
        <source>&amp;Startseite neu</source>
        <translation>New &amp;start page</translation>
    </message>
    <message>
        <source>&amp;Umbenennen</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>Abb&amp;ildungen</source>
        <translation>F&amp;igures</translation>
    </message>
    <message>
        <source>&amp;Neues Album...</source>
        <translation>New &amp;album...</translation>
    </message>
    <message>
        <source>&amp;Öffne Album</source>
        <translation>&amp;Open album</translation>
    </message>
    <message>
        <source>&amp;Twain Quelle</source>
        <translation>&amp;Twain source</translation>
    </message>
    <message>
        <source>Schrift &amp;größer</source>
        <translation>Increase font size</translation>
    </message>
    <message>
        <source>Schrift &amp;kleiner</source>
        <translation>Decreas efont size</translation>
    </message>
    <message>
        <source>&amp;Schriftart</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Namensliste</source>
        <translation>&amp;Name list</translation>
    </message>
    <message>
        <source>&amp;Exportieren</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>F&amp;ormatiert</source>
        <translation>F&amp;ormatted</translation>
    </message>
    <message>
        <source>Text muß zum Navigieren noch mit Ankern # und Verweisen ... versehen werden</source>
        <translation>For navigation text should be marked with symbols for targets # and links</translation>
    </message>
    <message>
        <source>Text laden</source>
        <translation>Load text</translation>
    </message>
    <message>
        <source>Sollen die Änderungen in %1 in den Rohtext übertragen werden</source>
        <translation>Should the changes %1 transfer to raw text</translation>
    </message>
    <message>
        <source>Trennungspunkt wechseln</source>
        <translation>Change key number</translation>
    </message>
    <message>
        <source>Änderungen des textes speichern in %1?</source>
        <translation>Save changes of text in %1?</translation>
    </message>
    <message>
        <source>Änderungen nicht gesichert</source>
        <translation>Changes not saved</translation>
    </message>
    <message>
        <source>Sie haben noch durchgestrichenen Text in der Tabelle stehen</source>
        <translation>There are still crossed out text passages remaining</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat</source>
        <translation>Unknown file format</translation>
    </message>
    <message>
        <source>Bestimmungsdatei speichern</source>
        <translation>Save identification key file</translation>
    </message>
    <message>
        <source>Soll die Nur-Text Datei als formatierter Text gespeichert werden ?</source>
        <translation>Should the text-only file be saved as formatted text ?</translation>
    </message>
    <message>
        <source>Datei als Text speichern</source>
        <translation>Save file as text</translation>
    </message>
    <message>
        <source>Soll die formatierte Datei als Nur-Text gespeichert werden ?</source>
        <translation>Should the formatted file be saved as &apos;text only&apos; ?</translation>
    </message>
    <message>
        <source>Bestimmungstext speichern</source>
        <translation>Save identification key</translation>
    </message>
    <message>
        <source>Text unformatiert (*.txt);;Word formatiert (*.rtf)</source>
        <translation>Text onformatted (*.txt);;Word formatted (*.rtf)</translation>
    </message>
    <message>
        <source>Soll die Datei %1 gelöscht werden ?</source>
        <translation>Shuold the file %1 deleted ?</translation>
    </message>
    <message>
        <source>Datei %1 speichern</source>
        <translation>File %1 save</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelöscht werden: %2</source>
        <translation>The file %1 cannot be deleted: %2</translation>
    </message>
    <message>
        <source>Soll der Text auch als HTML-Datei gespeichert werden?</source>
        <translation>Should the text be saved as HTML?</translation>
    </message>
    <message>
        <source>Text speichern</source>
        <translation>Save text</translation>
    </message>
    <message>
        <source>Soll der Text (ohne Abbildungen!) auch in FTP1 exportiert werden?</source>
        <translation>Should the HTML file (w/o figures!) be exported to FTP1?</translation>
    </message>
    <message>
        <source>Das Zeichen %1 (U+%2) kann in einer Textdatei nicht gespeichert werden.</source>
        <translation>The character %1 (U+%2) cannot be saved in a text file.</translation>
    </message>
    <message>
        <source>Der Text %1 hat keinen Namen für eine Sicherungsdatei.</source>
        <translation>The text %1 has no name for a backup file.</translation>
    </message>
    <message>
        <source>Neu numerieren</source>
        <translation>Number new</translation>
    </message>
    <message>
        <source>Die Startnummer muss zwischen -32768 und 32767 liegen</source>
        <translation>The start number must lie between -32768 and 32767</translation>
    </message>
    <message>
        <source>Der Text enthält keine Leitzahl (#)</source>
        <translation>The text holds no key number (#)</translation>
    </message>
    <message>
        <source>Die Leitzahl #%1 kommt mehrfach vor! Bitte korrigieren.</source>
        <translation>The keynumber #%1 multiple use! Please adjust.</translation>
    </message>
    <message>
        <source>Sollen die Datenbankzeiger wirklich gelöscht werden</source>
        <translation>Should the links to database really be deleted</translation>
    </message>
    <message>
        <source>Datenbankzeiger löschen</source>
        <translation>delete pointers to database</translation>
    </message>
    <message>
        <source>%1 nicht gefunden</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>Namen suchen</source>
        <translation>Find name</translation>
    </message>
    <message>
        <source>Soll weiter nach &lt;%1&gt; gesucht werden?</source>
        <translation>Continue search for &lt;%1&gt;?</translation>
    </message>
    <message>
        <source>Kein weiterer Verweis gefunden</source>
        <translation>No more links</translation>
    </message>
    <message>
        <source>Bestimmungstabelle suchen</source>
        <translation>Find key file</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gelöscht werden: %2</source>
        <translation>The file %1 could not be deleted: %2</translation>
    </message>
    <message>
        <source>Die Datei ist noch nicht gespeichert und muß daher nicht umbenannt werden</source>
        <translation>The file is not yet saved and therefore cannot be renamed</translation>
    </message>
    <message>
        <source>Datei %1 konnte nicht gefunden werden</source>
        <translation>File %1 not found</translation>
    </message>
    <message>
        <source>Dateien auf CD-ROM können nicht umbenannt werden</source>
        <translation>Cannot rename files on CD-ROM</translation>
    </message>
    <message>
        <source>Datei &apos;%1&apos; umbenennen in:</source>
        <translation>File &apos;%1&apos; rename to:</translation>
    </message>
    <message>
        <source>Datei umbenennen</source>
        <translation>Rename file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Dateiname</source>
        <translation>&apos;%1&apos; is not a valid file name</translation>
    </message>
    <message>
        <source>Eine Datei mit diesem Namen ist bereits vorhanden, soll sie überschrieben werden?</source>
        <translation>A file with this name exists, should it be overwritten?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht umbenannt werden: %2</source>
        <translation>The file %1 could not be renamed: %2</translation>
    </message>
</context>
<context>
    <name>DdeVerbindung</name>
    <message>
        <source>Keine Verbindung mit dem DDE-Server</source>
        <translation>No connection with the DDE server</translation>
    </message>
    <message>
        <source>Die Verbindung mit dem DDE-Server ist abgebrochen</source>
        <translation>The connection with the DDE server was broken</translation>
    </message>
    <message>
        <source>Der DDE-Server antwortet nicht</source>
        <translation>The DDE server does not answer</translation>
    </message>
</context>
<context>
    <name>Formatieren</name>
    <message>
        <source>Der Dateiname „%1“ hat keine Endung.</source>
        <translation>The file name “%1” has no extension.</translation>
    </message>
    <message>
        <source>Neuer Name</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Artname verändert</source>
        <translation>Species name changed</translation>
    </message>
    <message>
        <source>Name verändert</source>
        <translation>Name changed</translation>
    </message>
</context>
<context>
    <name>frmIni</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Grundeinstellungen</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Programme + Darstellung</source>
        <translation>Programs + display</translation>
    </message>
    <message>
        <source>META-Informationen</source>
        <translation>META tags</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Durchsuchen ...</source>
        <translation>Select ...</translation>
    </message>
    <message>
        <source>lokaler DOS-Pfad</source>
        <translation>Local DOS-path</translation>
    </message>
    <message>
        <source>Werktitel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>aktuelle Artengruppe</source>
        <translation>Current species-group</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Abkürzung (5 Zeichen)</source>
        <translation>Shortcut (5 letters)</translation>
    </message>
    <message>
        <source>LAN-Pfad (Intranet)</source>
        <translation>LAN-path (Intranet)</translation>
    </message>
    <message>
        <source>WEB-Pfad (Internet)</source>
        <translation>WEB-path (Internet)</translation>
    </message>
    <message>
        <source>Cache laden</source>
        <translation>Load cache</translation>
    </message>
    <message>
        <source>einmal</source>
        <translation>once</translation>
    </message>
    <message>
        <source>täglich neu</source>
        <translation>daily new</translation>
    </message>
    <message>
        <source>immer neu</source>
        <translation>always new</translation>
    </message>
    <message>
        <source>Private Dateien</source>
        <translation>Private files</translation>
    </message>
    <message>
        <source>Nie veröffentlichen</source>
        <translation>Never publish</translation>
    </message>
    <message>
        <source>Nachfragen</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>Immer veröffentlichen</source>
        <translation>Always publish</translation>
    </message>
    <message>
        <source>Scan-Betrachter TIFF</source>
        <translation>Scan viewer TIFF</translation>
    </message>
    <message>
        <source>Scan-Betrachter AWD</source>
        <translation>Scan viewer AWD</translation>
    </message>
    <message>
        <source>Scan-Betrachter XIF</source>
        <translation>Scan viewer XIF</translation>
    </message>
    <message>
        <source>Bildbearbeitung</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Verweise ins Internet</source>
        <translation>Internet links</translation>
    </message>
    <message>
        <source>als Kurztext angeben</source>
        <translation>Show short text</translation>
    </message>
    <message>
        <source>Servername angeben</source>
        <translation>Show server name</translation>
    </message>
    <message>
        <source>Spaltenbreite für HTML-Tabellen</source>
        <translation>Column width for HTML-table</translation>
    </message>
    <message>
        <source>Gesamtbreite</source>
        <translation>Total width</translation>
    </message>
    <message>
        <source>Bildspalte</source>
        <translation>Image width</translation>
    </message>
    <message>
        <source>Textspalte</source>
        <translation>Text width</translation>
    </message>
    <message>
        <source>Keywords Deutsch</source>
        <translation>Keywords German</translation>
    </message>
    <message>
        <source>Keywords Englisch</source>
        <translation>Keywords English</translation>
    </message>
    <message>
        <source>Autor der Website</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Beschreibung Deutsch</source>
        <translation>German description</translation>
    </message>
    <message>
        <source>Beschreibung Englisch</source>
        <translation>English description</translation>
    </message>
    <message>
        <source>optional: Mailbox</source>
        <translation>optional: Mailbox</translation>
    </message>
    <message>
        <source>Betrachter für Scans im TIFF-Format wählen</source>
        <translation>Select viewer for TIFF files</translation>
    </message>
    <message>
        <source>Betrachter für Scans im AWD-Format wählen</source>
        <translation>Select viewer for AWD files</translation>
    </message>
    <message>
        <source>Betrachter für Scans im XIF-Format wählen</source>
        <translation>Select viewer for XIF files</translation>
    </message>
    <message>
        <source>Bild-Editor auswählen</source>
        <translation>select image editor</translation>
    </message>
    <message>
        <source>Datenbank auswählen</source>
        <translation>Select database</translation>
    </message>
    <message>
        <source>%1, %2 Punkt</source>
        <translation>%1, %2 point</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Namen des Bearbeiters ein</source>
        <translation>Users name</translation>
    </message>
    <message>
        <source>Bearbeiter wählen</source>
        <translation>Select user</translation>
    </message>
    <message>
        <source>Ein Bearbeitername darf weder „]“ noch „=“ noch einen Zeilenumbruch enthalten.</source>
        <translation>An operator name may contain neither “]” nor “=” nor a line break.</translation>
    </message>
    <message>
        <source>Ein Bearbeitername muss auch als Dateiname taugen: ohne „/“, „\“, „:“, „*“, „?“, „&quot;“, „&lt;“, „&gt;“, „|“, nicht „.“ oder „..“ und kein Gerätename wie „CON“.</source>
        <translation>An operator name must also serve as a file name: without “/”, “\”, “:”, “*”, “?”, “&quot;”, “&lt;”, “&gt;”, “|”, not “.” or “..” and no device name such as “CON”.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Abkürzung aus 5 Buchstaben für die neue Gruppe ein (z.B. tarvo)</source>
        <translation>Insert a  5-digit shortcut for the new group (i.e. tarvo)</translation>
    </message>
    <message>
        <source>Gruppenabkürzung festlegen</source>
        <translation>Define shortcut for the group</translation>
    </message>
    <message>
        <source>Gruppenverzeichnis suchen</source>
        <translation>Search group directory</translation>
    </message>
    <message>
        <source>Soll eine neue Artengruppe installiert oder übernommen werden</source>
        <translation>Should a new species group be installed or imported</translation>
    </message>
    <message>
        <source>Kürzel geändert</source>
        <translation>shortcut changed</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Titel für das Gesamtwerk ein (z.B. Käfer Europas)</source>
        <translation>Bitte geben Sie den Titel für das Gesamtwerk ein (z.B. Käfer Europas)</translation>
    </message>
    <message>
        <source>Werktitel festlegen</source>
        <translation>select site title</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Namen für die neue Gruppe ein (z.B. Käfer)</source>
        <translation>Insert the name of the new group (i.e. Beetles)</translation>
    </message>
    <message>
        <source>Gruppe festlegen</source>
        <translation>Define group</translation>
    </message>
    <message>
        <source>Spaltenbreite kann nicht negativ sein</source>
        <translation>Column width cannot be negative</translation>
    </message>
    <message>
        <source>Einstellungen sichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Wählen Sie einen Ordner aus</source>
        <translation>Select a directoyry</translation>
    </message>
    <message>
        <source>Stammpfad festlegen</source>
        <translation>select root path</translation>
    </message>
    <message>
        <source>Bitte geben Sie den Pfad für das Stammverzeichnis ein (z.B. e:\taxa\)</source>
        <translation>Insert the path for root directory (i.e. e:\taxa\)</translation>
    </message>
    <message>
        <source>Die Pfadangabe ist nicht vollständig!</source>
        <translation>Path is not complete!</translation>
    </message>
    <message>
        <source>DOS-Pfad wählen</source>
        <translation>Select DOS-path</translation>
    </message>
    <message>
        <source>(In Ihrem Netz oder auf Ihrem Rechner muß ein Webserver laufen; alternativ können Sie hier ein Verzeichnis auf einem CD-Laufwerk angeben)</source>
        <translation>(A webserver must be running on your computer or local network; alternatively you can specify a CD-Rom drive)</translation>
    </message>
    <message>
        <source>Bitte eine gültige URL Adresse eingeben...</source>
        <translation>Enter valid URL...</translation>
    </message>
    <message>
        <source>Startseite für Intranet festlegen</source>
        <translation>Select homepage of intranet-site</translation>
    </message>
    <message>
        <source>LAN-Pfad wählen</source>
        <translation>Select LAN.path</translation>
    </message>
    <message>
        <source>(Sie müssen einen Zugang per DFÜ zum Internet haben)</source>
        <translation>(A remote access service for internet connection must be installed)</translation>
    </message>
    <message>
        <source>Bitte eine gültige URL Adresse eingeben... (%1)</source>
        <translation>Enter valid URL... (%1)</translation>
    </message>
    <message>
        <source>Startseite für Internet festlegen</source>
        <translation>Select homepage of internet-site</translation>
    </message>
    <message>
        <source>Programm (*)</source>
        <translation>Program (*)</translation>
    </message>
    <message>
        <source>„%1“ ist kein ausführbares Programm.</source>
        <translation>“%1” is not an executable program.</translation>
    </message>
</context>
<context>
    <name>frmHTTP</name>
    <message>
        <source>Der Browser kann nicht geladen werden:</source>
        <translation>The browser cannot be loaded:</translation>
    </message>
    <message>
        <source>Verbinden mit Intranet: lokaler Webserver</source>
        <translation>Connect with intranet: local server</translation>
    </message>
    <message>
        <source>Offline arbeiten</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>URL aufrufen</source>
        <translation>Call URL</translation>
    </message>
    <message>
        <source>Alle Datenübertragungen vom Internet stoppen</source>
        <translation>Stop all loading from internet</translation>
    </message>
    <message>
        <source>Seite neu vom Server laden</source>
        <translation>Load new page from server</translation>
    </message>
    <message>
        <source>Verbindung zum Internet herstellen/unterbrechen</source>
        <translation>Connect/disconnect with internet</translation>
    </message>
    <message>
        <source>Verbindung mit Internet: </source>
        <translation>Connection with internet: </translation>
    </message>
    <message>
        <source>FE Suche</source>
        <translation>FE search</translation>
    </message>
    <message>
        <source>TEXT Bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>HTML löschen und Text öffnen</source>
        <translation>Delete HTML and open text</translation>
    </message>
    <message>
        <source>TEXT Seite</source>
        <translation>TEXT page</translation>
    </message>
    <message>
        <source>Wechseln auf TEXT-Seite</source>
        <translation>Change to TEXT view</translation>
    </message>
    <message>
        <source>Hallo, Fehler in Routine Tools_ButtonClick</source>
        <translation>Hello, error in routine Tools_buttonClick</translation>
    </message>
    <message>
        <source>Standleitung - kann nicht unterbrochen werden  </source>
        <translation>Permanent connection - cannot be disconnected  </translation>
    </message>
    <message>
        <source>Der Server ist nicht erreichbar, und eine Einwahlverbindung gibt es hier nicht.</source>
        <translation>The server cannot be reached, and there are no dial-up connections here.</translation>
    </message>
    <message>
        <source>Lokale Verbindung oder Standleitung</source>
        <translation>Local or permanent connection</translation>
    </message>
    <message>
        <source>Es ist noch kein URL für das Programm festgelegt</source>
        <translation>No URL defined</translation>
    </message>
    <message>
        <source>Bestimmungsdateien im Internet aufrufen</source>
        <translation>Call identification files on the internet</translation>
    </message>
    <message>
        <source>der LAN-Pfad muß erst noch gesetzt werden</source>
        <translation>the LAN path should be select before</translation>
    </message>
    <message>
        <source>LAN-Zugang nicht möglich</source>
        <translation>No LAN connection possible</translation>
    </message>
    <message>
        <source>der DOS-Pfad muß erst noch gesetzt werden</source>
        <translation>the DOS path should be selected before</translation>
    </message>
    <message>
        <source>DOS-Zugang nicht möglich</source>
        <translation>No DOS path available</translation>
    </message>
</context>
<context>
    <name>Datei_holen</name>
    <message>
        <source>Der Cache-Ordner für %1 kann nicht angelegt werden.</source>
        <translation>The cache folder for %1 cannot be made.</translation>
    </message>
    <message>
        <source>Der Server hat statt der Seite %1 etwas anderes geschickt (etwa die Anmeldeseite eines Netzes).</source>
        <translation>Instead of the page %1 the server sent something else (a network&apos;s sign-in page, say).</translation>
    </message>
    <message>
        <source>Die zuvor geholte Kopie bleibt und wird gezeigt.</source>
        <translation>The copy fetched before stays and is shown.</translation>
    </message>
</context>
<context>
    <name>Hyperdet</name>
    <message>
        <source>Ungültiger Prozeduraufruf oder ungültiges Argument</source>
        <translation>Invalid procedure call or argument</translation>
    </message>
    <message>
        <source>in der Prozedur &apos;Hyperdet&apos;</source>
        <translation>in procedure &apos;Hyperdet&apos;</translation>
    </message>
    <message>
        <source>Fehlendes Leerzeichen nach Position </source>
        <translation>Missing spance after position </translation>
    </message>
</context>
<context>
    <name>Abbildungen_verlinken</name>
    <message>
        <source>Die Abbildung %1 kann nicht gelesen werden.</source>
        <translation>The figure %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Bild und wird nicht kopiert.</source>
        <translation>The file %1 is no picture and is not copied.</translation>
    </message>
</context>
<context>
    <name>Webkopie_anlegen</name>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelöscht werden.</source>
        <translation>The file %1 cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>Startseite_verlinken</name>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Startseite %1 gibt es nicht. Sie wird nicht angelegt.</source>
        <translation>The start page %1 does not exist. It is not created.</translation>
    </message>
    <message>
        <source>Die Startseite %1 hat kein &lt;/HEAD&gt;. Sie bleibt, wie sie ist.</source>
        <translation>The start page %1 has no &lt;/HEAD&gt;. It is left as it is.</translation>
    </message>
</context>
<context>
    <name>Picbuf</name>
    <message>
        <source>Die JPG-Datei %1 kann nicht gelesen werden.</source>
        <translation>The JPG file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die Bilddatei %1 ist beschädigt oder hat ein Format, das nicht gelesen werden kann.</source>
        <translation>The picture file %1 is damaged or of a format that cannot be read.</translation>
    </message>
    <message>
        <source>Fraktal komprimierte Bilder (FIF) können nicht entpackt werden.</source>
        <translation>Fractally compressed pictures (FIF) cannot be decompressed.</translation>
    </message>
    <message>
        <source>Die Bilddatei %1 fehlt.</source>
        <translation>The picture file %1 is missing.</translation>
    </message>
    <message>
        <source>Die Bilddatei %1 kann nicht geschrieben werden.</source>
        <translation>The picture file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Die Bilddatei %1 ist zu groß.</source>
        <translation>The picture file %1 is too large.</translation>
    </message>
    <message>
        <source>Die Bilddatei %1 ist zu stark komprimiert, um geöffnet zu werden.</source>
        <translation>The picture file %1 is too strongly compressed to be opened.</translation>
    </message>
    <message>
        <source>Es hat %1 × %2 Bildpunkte; gelesen werden Bilder bis %3 Millionen Bildpunkte.</source>
        <translation>It has %1 × %2 pixels; pictures of up to %3 million pixels are read.</translation>
    </message>
    <message>
        <source>Es gibt kein Bild, das eingesetzt werden kann.</source>
        <translation>There is no picture to put in.</translation>
    </message>
    <message>
        <source>Nur in TIFF- und GIF-Dateien kann ein Bild unter mehreren ersetzt werden.</source>
        <translation>Only in TIFF and GIF files can one picture among several be replaced.</translation>
    </message>
    <message>
        <source>Die anderen Bilder der Datei %1 können nicht erhalten werden.</source>
        <translation>The other pictures of the file %1 cannot be kept.</translation>
    </message>
</context>
<context>
    <name>Pcx</name>
    <message>
        <source>Kein PCX-Bild, das gelesen werden kann.</source>
        <translation>Not a PCX picture that can be read.</translation>
    </message>
    <message>
        <source>Das PCX-Bild ist beschädigt.</source>
        <translation>The PCX picture is damaged.</translation>
    </message>
    <message>
        <source>Das PCX-Bild hat %1 × %2 Bildpunkte; gelesen werden Bilder bis %3 Millionen Bildpunkte.</source>
        <translation>The PCX picture has %1 × %2 pixels; pictures of up to %3 million pixels are read.</translation>
    </message>
</context>
<context>
    <name>Tga</name>
    <message>
        <source>Kein TGA-Bild, das gelesen werden kann.</source>
        <translation>Not a TGA picture that can be read.</translation>
    </message>
    <message>
        <source>Das TGA-Bild ist beschädigt.</source>
        <translation>The TGA picture is damaged.</translation>
    </message>
    <message>
        <source>Das TGA-Bild hat %1 × %2 Bildpunkte; gelesen werden Bilder bis %3 Millionen Bildpunkte.</source>
        <translation>The TGA picture has %1 × %2 pixels; pictures of up to %3 million pixels are read.</translation>
    </message>
</context>
<context>
    <name>Tiff</name>
    <message>
        <source>Kein TIFF-Bild, das gelesen werden kann.</source>
        <translation>Not a TIFF picture that can be read.</translation>
    </message>
    <message>
        <source>Das TIFF-Bild %1 fehlt oder ist beschädigt.</source>
        <translation>TIFF picture %1 is missing or damaged.</translation>
    </message>
    <message>
        <source>Das TIFF-Bild %1 belegt entpackt %2 MB; geöffnet werden Bilder bis %3 MB.</source>
        <translation>TIFF picture %1 takes %2 MB unpacked; pictures of up to %3 MB are opened.</translation>
    </message>
    <message>
        <source>Das TIFF-Bild %1 würde aus %2 Bytes zu %3 MB entpackt; stärker als %4 zu 1 komprimierte Bilder werden nicht geöffnet.</source>
        <translation>TIFF picture %1 would unpack from %2 bytes to %3 MB; pictures compressed more strongly than %4 to 1 are not opened.</translation>
    </message>
    <message>
        <source>Das TIFF-Bild %1 hat %2 × %3 Bildpunkte; gelesen werden Bilder bis %4 Millionen Bildpunkte.</source>
        <translation>TIFF picture %1 has %2 × %3 pixels; pictures of up to %4 million pixels are read.</translation>
    </message>
    <message>
        <source>Die Bilder der TIFF-Datei haben zusammen mehr als %1 Millionen Bildpunkte; so viele werden aus einer Datei nicht gelesen.</source>
        <translation>The pictures of the TIFF file have more than %1 million pixels together; that many are not read from one file.</translation>
    </message>
    <message>
        <source>Die TIFF-Datei kann nicht geschrieben werden.</source>
        <translation>The TIFF file cannot be written.</translation>
    </message>
    <message>
        <source>Das TIFF-Bild %1 kann nicht unverändert übernommen werden.</source>
        <translation>TIFF picture %1 cannot be carried over unchanged.</translation>
    </message>
</context>
<context>
    <name>Bildfenster</name>
    <message>
        <source>Bild %1: %2</source>
        <translation>Picture %1: %2</translation>
    </message>
    <message>
        <source>Abb. %1: %2</source>
        <translation>fig. %1: %2</translation>
    </message>
    <message>
        <source>Das Bildfenster kann nicht geöffnet werden.</source>
        <translation>The picture window cannot be opened.</translation>
    </message>
</context>
<context>
    <name>Verweise</name>
    <message>
        <source>Datei </source>
        <translation>File </translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>%1 kann nicht gestartet werden.</source>
        <translation>%1 cannot be started.</translation>
    </message>
    <message>
        <source>%1 ist ein Programm und wird nicht geöffnet.</source>
        <translation>%1 is a program and is not opened.</translation>
    </message>
    <message>
        <source>Verweis folgen (2)</source>
        <translation>Follow link (2)</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Verweisen mit +++ automatisch folgen</source>
        <translation>Follow links with +++ automatically</translation>
    </message>
</context>
<context>
    <name>Verweise_HTML</name>
    <message>
        <source>Fehlender Verweis</source>
        <translation>Fehlender Verweis</translation>
    </message>
    <message>
        <source>Soll die Datei %1 veröffentlicht werden?</source>
        <translation>Shuold the file %1 veröffentlicht werden?</translation>
    </message>
    <message>
        <source>Private Datei</source>
        <translation>Private file</translation>
    </message>
    <message>
        <source>Der Ordner %1 fehlt.</source>
        <translation>The folder %1 is missing.</translation>
    </message>
    <message>
        <source>Diese Verweise führen zu Bestimmungstabellen, die es nicht gibt; ihre Links auf der Seite führen ins Leere:</source>
        <translation>These references lead to keys that do not exist; their links on the page lead nowhere:</translation>
    </message>
    <message>
        <source>In %1 liegt schon eine andere Datei dieses Namens.</source>
        <translation>%1 already holds another file of that name.</translation>
    </message>
    <message>
        <source>%1 ist kein gültiger Dateiname.</source>
        <translation>%1 is not a valid file name.</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde nicht veröffentlicht.</source>
        <translation>The file %1 was not published.</translation>
    </message>
</context>
<context>
    <name>frmIP</name>
    <message>
        <source>Die Bilddatei %1 ist nicht zu finden.</source>
        <translation>The picture file %1 cannot be found.</translation>
    </message>
    <message>
        <source>Bildbearbeitung</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Speichern Bild &amp;als...</source>
        <translation>Save picture as ...</translation>
    </message>
    <message>
        <source>Speichern Aus&amp;wahl als...</source>
        <translation>Save selection as...</translation>
    </message>
    <message>
        <source>Schlie&amp;ße Bild</source>
        <translation>&amp;Close picture</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Fenster an &amp;Bild anpassen</source>
        <translation>Trim window to picture</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation>&amp;50%</translation>
    </message>
    <message>
        <source>&amp;Originalgröße</source>
        <translation>&amp;original size</translation>
    </message>
    <message>
        <source>&amp;200%</source>
        <translation>&amp;200%</translation>
    </message>
    <message>
        <source>&amp;400%</source>
        <translation>&amp;400%</translation>
    </message>
    <message>
        <source>&amp;Notiz</source>
        <translation>&amp;Remark</translation>
    </message>
    <message>
        <source>Änderungen speichern: </source>
        <translation>Save changes: </translation>
    </message>
    <message>
        <source>Änderungen nicht gespeichert</source>
        <translation>Changes not saved</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Bild wie vorher</source>
        <translation>Picture as before</translation>
    </message>
    <message>
        <source>&amp;Beschneiden</source>
        <translation>&amp;Trim</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>&amp;Cut</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>k&amp;opiere in Zwischenablage</source>
        <translation>C&amp;opy to clipboard</translation>
    </message>
    <message>
        <source>&amp;Zeige Zwischenablage</source>
        <translation>&amp;Show clipboard</translation>
    </message>
    <message>
        <source>&amp;Verdecke Zwischenablage</source>
        <translation>&amp;Hide clipboard</translation>
    </message>
    <message>
        <source>Lösche Z&amp;wischenablage</source>
        <translation>Delete clipboard</translation>
    </message>
    <message>
        <source>&amp;Neu aus Zwischenablage</source>
        <translation>&amp;New fron clipboard</translation>
    </message>
    <message>
        <source>Zwischenablage enthält kein Bild</source>
        <translation>No picture in clipboard</translation>
    </message>
    <message>
        <source>Das Bild ist nicht höher als eine Notizzeile; es bleibt, wie es ist.</source>
        <translation>The picture is no taller than a note line; it stays as it is.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht höher werden; die Notizzeile wird nicht angefügt.</source>
        <translation>The picture cannot grow any taller; the note line is not added.</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Das Bild unter einem anderen Namen speichern?</source>
        <translation>Save the picture under another name?</translation>
    </message>
</context>
<context>
    <name>frmID</name>
    <message>
        <source>Bildbeschreibung eingeben</source>
        <translation>Edit picture description</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeile &amp;löschen</source>
        <translation>&amp;Delete line</translation>
    </message>
    <message>
        <source>&amp;Zeile anfügen</source>
        <translation>&amp;Add line</translation>
    </message>
    <message>
        <source>&amp;Text ersetzen</source>
        <translation>&amp;Replace text</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Albumfenster</name>
    <message>
        <source>Bildname ändern</source>
        <translation>Change name of picture</translation>
    </message>
    <message>
        <source>Der zuletzt gewählte Name ist schon vorhanden oder falsch</source>
        <translation>The last selected name is used or not allowed</translation>
    </message>
    <message>
        <source>Datei-Fehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source> nicht gefunden.</source>
        <translation> not found.</translation>
    </message>
    <message>
        <source>Das Album kann nicht gespeichert werden; die Datei heißt jetzt %1.</source>
        <translation>The album cannot be saved; the file is now named %1.</translation>
    </message>
    <message>
        <source>Das Album kann nicht gespeichert werden: %1 behält seinen Namen.</source>
        <translation>The album cannot be saved: %1 keeps its name.</translation>
    </message>
    <message>
        <source>Im Bilderordner der Gruppe gibt es schon eine Datei %1.</source>
        <translation>The group&apos;s picture folder holds a file %1 already.</translation>
    </message>
    <message>
        <source>Verknüpft</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Änderungen im Album %1 speichern?</source>
        <translation>Save changes of album in %1?</translation>
    </message>
    <message>
        <source>Änderungen nicht gespeichert</source>
        <translation>Changes not saved</translation>
    </message>
    <message>
        <source>Datei defekt oder unbekanntes Format. Bitte Optionsschalter für Dateiformat prüfen.</source>
        <translation>File corrupted ore wrong format. Check file type option.</translation>
    </message>
    <message>
        <source>Kann Bild-Datei nicht lesen</source>
        <translation>Cannot read picture file</translation>
    </message>
    <message>
        <source>Es kann kein FTT-File für FIF Decompression gefunden werden.</source>
        <translation>No FTT file for FIF decompression found.</translation>
    </message>
    <message>
        <source>Diese Bilddateien sind nicht mehr vorhanden:
%1
Sollen ihre Bilder aus dem Album entfernt werden?</source>
        <translation>These picture files no longer exist:
%1
Remove their pictures from the album?</translation>
    </message>
    <message>
        <source>Bilddatei fehlt</source>
        <translation>Picture file missing</translation>
    </message>
    <message>
        <source>Doppelklick: öffnen; Rechte Taste: Drag &amp; Drop; Rechte Taste auf Bildname: umbenennen; Mittlere Taste: Bild aktualisieren</source>
        <translation>Double click: open  Right button: Drag &amp; Drop; right button onfilename: rename picture; Middle button: refresh picture;</translation>
    </message>
    <message>
        <source>Fehler beim Laden eines Bildes</source>
        <translation>Picture load error</translation>
    </message>
    <message>
        <source>Kann Originaldatei nicht finden. Bitte Kleinbild löschen und Bilddatei neu aufnehmen.</source>
        <translation>Picture file not found. Please delete thumbnail and insert picture file again from the new source.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der JPG.Datei.</source>
        <translation>Error reading JPG-file.</translation>
    </message>
</context>
<context>
    <name>frmAlbum</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Text &amp;neu</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>Te&amp;xt öffnen</source>
        <translation>Open text</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Album</source>
        <translation>&amp;Album</translation>
    </message>
    <message>
        <source>&amp;Öffne Album...</source>
        <translation>&amp;Open album...</translation>
    </message>
    <message>
        <source>&amp;Speicher Album</source>
        <translation>&amp;Save album</translation>
    </message>
    <message>
        <source>Speicher Album &amp;als...</source>
        <translation>Save album as...</translation>
    </message>
    <message>
        <source>Album &amp;Refresh</source>
        <translation>Album &amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Lösche Album</source>
        <translation>&amp;Delete album</translation>
    </message>
    <message>
        <source>Neu aus &amp;Zwischenablage</source>
        <translation>New from &amp;clipboard</translation>
    </message>
    <message>
        <source>&amp;Füge Bilder zum Album...</source>
        <translation>&amp;Add pictures to album...</translation>
    </message>
    <message>
        <source>Erfassen</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>T&amp;wain Quelle</source>
        <translation>Twain source</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Über...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Produktinformation</source>
        <translation>&amp;Product information</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>&amp;Öffne Album...</source>
        <translation>&amp;Open album...</translation>
    </message>
    <message>
        <source>&amp;Twain Quelle</source>
        <translation>&amp;Twain source</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Abbildungen nicht wechseln beim Navigieren</source>
        <translation>Abbildungen nicht wechseln beim Navigieren</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Text &amp;neu</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>Te&amp;xt öffnen</source>
        <translation>Open text</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>Intr&amp;anet</source>
        <translation>Intr&amp;anet</translation>
    </message>
    <message>
        <source>O&amp;ffline</source>
        <translation>O&amp;ffline</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Über...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Produktinformation</source>
        <translation>&amp;Product information</translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Lesezeichen auswählen und anspringen</source>
        <translation>Go to bookmark</translation>
    </message>
    <message>
        <source>&amp;Setzen</source>
        <translation>&amp;Set</translation>
    </message>
    <message>
        <source>An der Cursorposition ein Lesezeichen setzen</source>
        <translation>Set bookmark</translation>
    </message>
    <message>
        <source>Alle &amp;löschen</source>
        <translation>&amp;Delete all</translation>
    </message>
    <message>
        <source>Alle Lesezeichen löschen</source>
        <translation>Delete all bookmarks</translation>
    </message>
    <message>
        <source>HTML Vorschau</source>
        <translation>HTML preview</translation>
    </message>
    <message>
        <source>HTML-Seite generieren und anzeigen</source>
        <translation>Generate and show HTML page </translation>
    </message>
</context>
<context>
    <name>frmOpenBook</name>
    <message>
        <source>Bestimmungstabelle öffnen</source>
        <translation>Open identification key</translation>
    </message>
    <message>
        <source>Bestimmungsdateien (*.txt; *.rtf)</source>
        <translation>Identification key files (*.txt; *.rtf)</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Formatierte Dateien(*.rtf)</source>
        <translation>Formatted files (*.rtf)</translation>
    </message>
    <message>
        <source>Bestimmungsdateien (*.htm)</source>
        <translation>Identification key files (*.htm)</translation>
    </message>
    <message>
        <source>HTML-Dateien (*.htm)</source>
        <translation>HTML files (*.htm)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>all files (*.*)</translation>
    </message>
    <message>
        <source>Stammverzeichnis</source>
        <translation>root directory</translation>
    </message>
    <message>
        <source>Lokaler Rechner oder Netzwerk</source>
        <translation>Local server or network</translation>
    </message>
    <message>
        <source>Entfernter Rechner</source>
        <translation>Remote server</translation>
    </message>
    <message>
        <source>&amp;Tabelle laden</source>
        <translation>Load &amp;table</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei %1 ist neuer als der Text und weicht von ihm ab. Sie kann Änderungen enthalten, die anderswo gespeichert wurden. Soll sie mit dem Text überschrieben werden?</source>
        <translation>The backup %1 is newer than the text and differs from it. It may hold changes saved elsewhere. Overwrite it with the text?</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei %1 konnte nicht geschrieben werden: %2</source>
        <translation>The backup %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>Veroeffentlichungsstand</name>
    <message>
        <source>Noch nicht im lokalen &amp;Exportverzeichnis</source>
        <translation>not yet in the local &amp;export directory</translation>
    </message>
</context>
<context>
    <name>Verweisrouten</name>
    <message>
        <source>Die Datei ist nicht vorhanden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Datei laden</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>Datei für </source>
        <translation>Datei für </translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Die Datei %1 kommt von einem fremden Rechner (%2). Soll sie trotzdem geholt werden?</source>
        <translation>The file %1 comes from a foreign host (%2). Fetch it anyway?</translation>
    </message>
</context>
<context>
    <name>Seitenbearbeitung</name>
    <message>
        <source>Keine Bestimmungsdatei</source>
        <translation>No key file</translation>
    </message>
    <message>
        <source>Nicht im lokalen Verzeichnis</source>
        <translation>Not in local directory</translation>
    </message>
    <message>
        <source>Die Datei kann nicht bearbeitet werden, weil sie von einer externen Quelle stammt</source>
        <translation>File cannot be edited because it is from external source</translation>
    </message>
    <message>
        <source>Datei bearbeiten</source>
        <translation>Edit file</translation>
    </message>
</context>
<context>
    <name>frmIP</name>
    <message>
        <source>&amp;Neues Album...</source>
        <translation>New &amp;album...</translation>
    </message>
    <message>
        <source>&amp;Öffne Album...</source>
        <translation>&amp;Open album...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Über...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Produktinformation</source>
        <translation>&amp;Product information</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Der Drucker kann nicht beginnen: %1</source>
        <translation>The printer cannot start: %1</translation>
    </message>
    <message>
        <source>Gedruckt mit dem Programm LUMORA</source>
        <translation>Printed with the LUMRA program</translation>
    </message>
    <message>
        <source>Dateiname: </source>
        <translation>Filename: </translation>
    </message>
    <message>
        <source>Bild-&amp;Editor wählen</source>
        <translation>Select picture &amp;editor</translation>
    </message>
    <message>
        <source>Bild-Editor auswählen</source>
        <translation>select image editor</translation>
    </message>
    <message>
        <source>Kann das Programm nicht starten, möglicherweise läuft es schon</source>
        <translation>Cannot start the program; maybe still running</translation>
    </message>
    <message>
        <source>Bild-Editor starten</source>
        <translation>Run picture editor</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Wie Extension</source>
        <translation>As extension</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bildausschnitt speichern</source>
        <translation>Save close-up</translation>
    </message>
    <message>
        <source>Das Bild kann in kein Album aufgenommen werden.</source>
        <translation>The picture cannot be added to an album.</translation>
    </message>
</context>
<context>
    <name>qualitaet</name>
    <message>
        <source>Kompression einstellen</source>
        <translation>Select compression</translation>
    </message>
    <message>
        <source>Bildausschnitt</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>JPEG-Qualität:</source>
        <translation>JPEG quality:</translation>
    </message>
    <message>
        <source>Niedrig      50</source>
        <translation>Low      50</translation>
    </message>
    <message>
        <source>Standard   75</source>
        <translation>Standard   75</translation>
    </message>
    <message>
        <source>Camera     96</source>
        <translation>Camera     96</translation>
    </message>
    <message>
        <source>Beste      100</source>
        <translation>Best        100</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
</context>
<context>
    <name>Bildspeichern</name>
    <message>
        <source>Bilder im Format %1 können nicht gespeichert werden.</source>
        <translation>Pictures in the format %1 cannot be saved.</translation>
    </message>
</context>
<context>
    <name>frmNeuName</name>
    <message>
        <source>Dateiname ändern</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>Alter Name:</source>
        <translation>Recent name:</translation>
    </message>
    <message>
        <source>Neuer Name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>&amp;Datei &amp;&amp; Album</source>
        <translation>&amp;File &amp;&amp; album</translation>
    </message>
    <message>
        <source>&amp;nur im Album</source>
        <translation>File &amp;only</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Über ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Anzeigeprogramm für dichotome Bestimmungstabellen</source>
        <translation>Viewer for dichotomic identification keys</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
</context>
<context>
    <name>frmProductInfo</name>
    <message>
        <source>Produktinformation</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Lumora zeigt, bearbeitet und veröffentlicht dichotome Bestimmungstabellen. Die Tabellen, Seiten und Abbildungen, die es zeigt, sind Werke ihrer Autoren: Wer sie weitergibt oder veröffentlicht, achtet deren Rechte. Eine Bestimmung mit einer Tabelle ersetzt im Zweifel nicht den Blick eines Fachmanns.</source>
        <translation>Lumora shows, edits and publishes dichotomic identification keys. The keys, pages and pictures it shows are the works of their authors: whoever passes them on or publishes them respects their rights. In case of doubt, an identification made with a key does not replace the eye of an expert.</translation>
    </message>
</context>
<context>
    <name>frmBook</name>
    <message>
        <source>Die Seite wird erzeugt ...</source>
        <translation>Creating the page ...</translation>
    </message>
    <message>
        <source>Der Schlüssel wird gespeichert ...</source>
        <translation>Saving the key ...</translation>
    </message>
    <message>
        <source>Der Schlüssel wird geöffnet ...</source>
        <translation>Opening the key ...</translation>
    </message>
    <message>
        <source>Der Schlüssel wird formatiert ...</source>
        <translation>Formatting the key ...</translation>
    </message>
    <message>
        <source>%1 wurde nicht gespeichert.</source>
        <translation>%1 was not saved.</translation>
    </message>
    <message>
        <source>Nur ein Text mit Namen im Format .txt kann hier gespeichert werden.</source>
        <translation>Only a named text in .txt format can be saved here.</translation>
    </message>
    <message>
        <source>Der Ordner von %1 wurde nicht gefunden.</source>
        <translation>The folder of %1 was not found.</translation>
    </message>
</context>
<context>
    <name>Albumdatei</name>
    <message>
        <source>Das ist kein ImageKnife-Album (1)</source>
        <translation>This is not an Image-Knife album (1)</translation>
    </message>
    <message>
        <source>Falsche Dateikennung</source>
        <translation>Wrong file extension</translation>
    </message>
    <message>
        <source>Das ist kein ImageKnife-Album (2)</source>
        <translation>This is not an Image-Knife album (2)</translation>
    </message>
    <message>
        <source>Falsches Album</source>
        <translation>Wrong album</translation>
    </message>
    <message>
        <source>Das ist kein ImageKnifeAlbum (3)</source>
        <translation>This is not an Image-Knife album (3)</translation>
    </message>
    <message>
        <source>Falsche Farbtiefe</source>
        <translation>Wrong color depth</translation>
    </message>
    <message>
        <source>Das ist ein altes ImageKnife-Album
Speichern Sie das Album neu mit 'Speichern als...'</source>
        <translation>This is an old Image-Knife album
Save the album again with 'Save as...'</translation>
    </message>
    <message>
        <source>A C H T U N G</source>
        <translation>A T T E N T I O N</translation>
    </message>
    <message>
        <source>Das Album hat keine Bilder.</source>
        <translation>The album has no pictures.</translation>
    </message>
    <message>
        <source>Der Pfad "%1" kann in keiner Albumdatei stehen.</source>
        <translation>The path "%1" cannot stand in an album file.</translation>
    </message>
    <message>
        <source>Die Bilder des Albums können nicht geschrieben werden.</source>
        <translation>The album's pictures cannot be written.</translation>
    </message>
    <message>
        <source>Album speichern</source>
        <translation>Save album</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Album laden</source>
        <translation>Load album</translation>
    </message>
    <message>
        <source>Die Bilder dieses Albums sind zu groß, um gelesen zu werden.</source>
        <translation>The pictures of this album are too large to be read.</translation>
    </message>
    <message>
        <source>Album zu groß</source>
        <translation>Album too large</translation>
    </message>
</context>
<context>
    <name>frmOpenAlbum</name>
    <message>
        <source>Album öffnen</source>
        <translation>Open album</translation>
    </message>
    <message>
        <source>&amp;Öffne Album</source>
        <translation>&amp;Open album</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Anzahl      der Bilder:</source>
        <translation>Number       of pictures:</translation>
    </message>
    <message>
        <source>Album   Farbtiefe:</source>
        <translation>Album Colour depth:</translation>
    </message>
    <message>
        <source>Album-Dateien (*.imk)</source>
        <translation>Album files [*.imk)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>all files (*.*)</translation>
    </message>
</context>
<context>
    <name>Bildaufnahme</name>
    <message>
        <source>Zwischenablage enthält kein Bild</source>
        <translation>No picture in clipboard</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Es wurde kein Scanner gefunden.</source>
        <translation>No scanner was found.</translation>
    </message>
    <message>
        <source>Twain Quelle</source>
        <translation>Twain source</translation>
    </message>
    <message>
        <source>Scanner für das Erfassen:</source>
        <translation>Scanner to capture with:</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Es wurde kein Scanner gefunden.</source>
        <translation>No scanner was found.</translation>
    </message>
    <message>
        <source>Der Scanner %1 kann nicht geöffnet werden: %2</source>
        <translation>The scanner %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Der Scanner meldet: %1</source>
        <translation>The scanner reports: %1</translation>
    </message>
    <message>
        <source>Der Scanner hat kein Bild geliefert.</source>
        <translation>The scanner delivered no picture.</translation>
    </message>
</context>
<context>
    <name>frmAddImages</name>
    <message>
        <source>Schon im Album und nicht noch einmal zugefügt: 1 Bild</source>
        <translation>Already in the album and not added again: 1 picture</translation>
    </message>
    <message>
        <source>Schon im Album und nicht noch einmal zugefügt: %1 Bilder</source>
        <translation>Already in the album and not added again: %1 pictures</translation>
    </message>
    <message>
        <source>&amp;Laufwerke:</source>
        <translation>&amp;Drives:</translation>
    </message>
    <message>
        <source>Gerät nicht verfügbar</source>
        <translation>Device unavailable</translation>
    </message>
    <message>
        <source>Laufwerk-Fehler</source>
        <translation>disk error</translation>
    </message>
    <message>
        <source>Datei defekt oder unbekanntes Format. Bitte Optionsschalter für Dateiformat prüfen.</source>
        <translation>File corrupted ore wrong format. Check file type option.</translation>
    </message>
    <message>
        <source>Kann Bild-Datei nicht lesen</source>
        <translation>Cannot read picture file</translation>
    </message>
    <message>
        <source>Bilder zum Album fügen</source>
        <translation>Add picture sto album</translation>
    </message>
    <message>
        <source>Datei&amp;format</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>Größe der Albumbilder</source>
        <translation>Thumb size</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>§Vorschau</translation>
    </message>
    <message>
        <source>Bildparameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Dateigröße:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Colour depth:</translation>
    </message>
    <message>
        <source>Auswahl &amp;zufügen</source>
        <translation>Add &amp;selection</translation>
    </message>
    <message>
        <source>Die markierten Bilder zufügen</source>
        <translation>Add the selected pictures</translation>
    </message>
    <message>
        <source>&amp;Alle zufügen</source>
        <translation>&amp;Add all</translation>
    </message>
    <message>
        <source>Alle Bilder zufügen</source>
        <translation>Add all pictures</translation>
    </message>
    <message>
        <source>&amp;Ergänzen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Alle Bilder aus dem Verzeichnis, die noch nicht im Album sind, zufügen</source>
        <translation>Add all pictures from the directory which are not yet in the album.</translation>
    </message>
    <message>
        <source>&amp;Fertig</source>
        <translation>&amp;Ready</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Wie Extension</source>
        <translation>As extension</translation>
    </message>
</context>
<context>
    <name>frmSelectImages</name>
    <message>
        <source>Bilder auswählen</source>
        <translation>Select picture</translation>
    </message>
    <message>
        <source>1 Bild &amp;zufügen</source>
        <translation>Add &amp;picture</translation>
    </message>
    <message>
        <source>&amp;alle Bilder zufügen</source>
        <translation>&amp;Add all pictures</translation>
    </message>
    <message>
        <source>&amp;Fertig</source>
        <translation>&amp;Ready</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
</context>
<context>
    <name>Ordnerbereich</name>
    <message>
        <source>Datei&amp;name:</source>
        <translation>File&amp;name:</translation>
    </message>
    <message>
        <source>Datei&amp;maske:</source>
        <translation>File mask:</translation>
    </message>
    <message>
        <source>&amp;Verzeichnisse:</source>
        <translation>&amp;Directories:</translation>
    </message>
</context>
<context>
    <name>Albumbefehle</name>
    <message>
        <source>Für diese Bestimmungstabelle existiert schon ein Album</source>
        <translation>There is already an album for this identification key</translation>
    </message>
    <message>
        <source>Album anlegen</source>
        <translation>Create album</translation>
    </message>
    <message>
        <source>DRAG &amp; DROP ist nur von dem verknüpften Album aus möglich
Kopieren oder schieben Sie die Abbildung erst in Album </source>
        <translation>Drag &amp; drop is only possible with the connected album
copy ore drag the figure to album </translation>
    </message>
    <message>
        <source>Abbildungshinweis einfügen</source>
        <translation>Insert pointer to picture</translation>
    </message>
</context>
<context>
    <name>Spaetbibliothek</name>
    <message>
        <source>Die Bibliothek %1 kann nicht geladen werden: %2</source>
        <translation>The library %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>Der Bibliothek %1 fehlt die Funktion %2.</source>
        <translation>The library %1 lacks the function %2.</translation>
    </message>
</context>
<context>
    <name>frmIP</name>
    <message>
        <source>Das Drucken ist nicht verfügbar:</source>
        <translation>Printing is not available:</translation>
    </message>
</context>
<context>
    <name>Einzelinstanz</name>
    <message>
        <source>Es lässt sich nicht prüfen, ob %1 schon läuft: %2
Ein weiterer Start öffnet ein zweites Programm.</source>
        <translation>Whether %1 is running already cannot be checked: %2
Another start opens a second program.</translation>
    </message>
    <message>
        <source>%1 kann nicht angelegt werden.</source>
        <translation>%1 cannot be made.</translation>
    </message>
    <message>
        <source>Unter %1 antwortet ein anderes Programm.</source>
        <translation>Another program answers at %1.</translation>
    </message>
    <message>
        <source>Es gibt keinen Ordner, den nur Sie betreten dürfen.</source>
        <translation>There is no folder that only you may enter.</translation>
    </message>
    <message>
        <source>Lumora läuft schon und ist gerade beschäftigt.
Dieser Start wartet, bis es antwortet.</source>
        <translation>Lumora is already running and is busy at the moment.
This start waits until it answers.</translation>
    </message>
    <message>
        <source>Der Start wurde abgebrochen, während das laufende Programm beschäftigt war.</source>
        <translation>The start was cancelled while the running program was busy.</translation>
    </message>
    <message>
        <source>Das Programm unter %1 beendet jede Verbindung ohne Antwort.</source>
        <translation>The program at %1 ends every connection without an answer.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Die HTML-Ansicht zeigt ihre Seiten darum ohne die Sandbox des Browsers.</source>
        <translation>So the HTML view shows its pages without the browser&apos;s sandbox.</translation>
    </message>
    <message>
        <source>Dieses System erlaubt keine Benutzer-Namensräume.</source>
        <translation>This system allows no user namespaces.</translation>
    </message>
    <message>
        <source>Lumora läuft als Administrator (root).</source>
        <translation>Lumora runs as administrator (root).</translation>
    </message>
</context>
<context>
    <name>Gif</name>
    <message>
        <source>Die Blöcke der GIF-Datei können nicht verfolgt werden.</source>
        <translation>The blocks of the GIF file cannot be followed.</translation>
    </message>
    <message>
        <source>Das GIF-Bild %1 fehlt.</source>
        <translation>GIF picture %1 is missing.</translation>
    </message>
    <message>
        <source>Das GIF-Bild kann nicht geschrieben werden.</source>
        <translation>The GIF picture cannot be written.</translation>
    </message>
</context>
</TS>
