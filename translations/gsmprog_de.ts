<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Areas</name>
    <message>
        <source>Main system parameters</source>
        <translation>Hauptparameter des Systems</translation>
    </message>
    <message>
        <source>Calling Number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Dial</source>
        <extracomment>Column over a narrow drop-down: how many times the phone is called (keep it short).</extracomment>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>General SMS Parameters</source>
        <translation>Allgemeine SMS-Parameter</translation>
    </message>
    <message>
        <source> Point of time of getting a test message,  HH:ММ </source>
        <extracomment>A group box&apos;s title (keep the blanks at both ends); HH:MM is the time&apos;s format.</extracomment>
        <translation> Zeitpunkt der Testmeldung,  HH:MM </translation>
    </message>
    <message>
        <source>Power fault events</source>
        <translation>Ereignisse bei Stromausfall</translation>
    </message>
    <message>
        <source> Power </source>
        <translation> Stromversorgung </translation>
    </message>
    <message>
        <source>Input [ARM]</source>
        <translation>Eingang [ARM]</translation>
    </message>
    <message>
        <source> Active level of input </source>
        <translation> Aktiver Pegel des Eingangs </translation>
    </message>
    <message>
        <source> Input mode </source>
        <translation> Eingangsmodus </translation>
    </message>
    <message>
        <source>change into DISARM mode only by use SMS</source>
        <translation>Unscharfschalten (DISARM) nur per SMS</translation>
    </message>
    <message>
        <source> Announce when change mode </source>
        <translation> Meldung bei Moduswechsel </translation>
    </message>
    <message>
        <source>Transmitting delay of signal message
and control of relay after sensor activating, Sec</source>
        <translation>Verzögerung der Alarmmeldung und der Relaissteuerung nach Auslösen des Melders, s</translation>
    </message>
    <message>
        <source> Reaction of the relay on going of input </source>
        <translation> Reaktion der Relais auf den Eingang </translation>
    </message>
    <message>
        <source> in active condition </source>
        <translation> im aktiven Zustand </translation>
    </message>
    <message>
        <source> in passive condition </source>
        <translation> im passiven Zustand </translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <source> Commutation type of relay </source>
        <translation> Schaltart des Relais </translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>The unit after the pulse time&apos;s field: seconds.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source> Relay switch on </source>
        <translation> Relais einschalten </translation>
    </message>
    <message>
        <source> Relay switch off </source>
        <translation> Relais ausschalten </translation>
    </message>
    <message>
        <source>when transit into ARM mode</source>
        <translation>beim Scharfschalten (ARM)</translation>
    </message>
    <message>
        <source>when transit into DISARM mode</source>
        <translation>beim Unscharfschalten (DISARM)</translation>
    </message>
    <message>
        <source>on SMS command</source>
        <translation>per SMS-Befehl</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <source>Relays</source>
        <translation>Relais</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefon %1</translation>
    </message>
    <message>
        <source>Phone %1 Dial</source>
        <translation>Telefon %1, Anrufe</translation>
    </message>
    <message>
        <source>Phone %1 SMS</source>
        <translation>Telefon %1, SMS</translation>
    </message>
    <message>
        <source>Continuance of connection of dial, Sec</source>
        <translation>Dauer der Sprechverbindung, s</translation>
    </message>
    <message>
        <source>Control only from phones of the list</source>
        <translation>Steuerung nur von Telefonen der Liste</translation>
    </message>
    <message>
        <source>Always acknowledge the execution of command</source>
        <translation>Ausführung von Befehlen stets bestätigen</translation>
    </message>
    <message>
        <source>Point of time of getting a test message %1</source>
        <translation>Zeitpunkt der Testmeldung %1</translation>
    </message>
    <message>
        <source>Active level of input</source>
        <translation>Aktiver Pegel des Eingangs</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Input mode</source>
        <translation>Eingangsmodus</translation>
    </message>
    <message>
        <source>Change the mode (ARM/DISARM) by impulse</source>
        <translation>Moduswechsel (ARM/DISARM) per Impuls</translation>
    </message>
    <message>
        <source>Active level - ARM, passive - DISARM</source>
        <translation>Aktiver Pegel - ARM, passiver - DISARM</translation>
    </message>
    <message>
        <source>Change into ARM mode by impulse,</source>
        <translation>Scharfschalten (ARM) per Impuls,</translation>
    </message>
    <message>
        <source>Averaging time of input signal, mSec</source>
        <translation>Mittelungszeit des Eingangssignals, ms</translation>
    </message>
    <message>
        <source>Delay of arm after coming active level, Sec</source>
        <translation>Verzögerung des Scharfschaltens nach aktivem Pegel, s</translation>
    </message>
    <message>
        <source>Form SMS when change into ARM mode</source>
        <translation>SMS beim Scharfschalten (ARM)</translation>
    </message>
    <message>
        <source>Form SMS when change into DISARM mode</source>
        <translation>SMS beim Unscharfschalten (DISARM)</translation>
    </message>
    <message>
        <source>Form SMS when power fault</source>
        <translation>SMS bei Ausfall der Netzversorgung</translation>
    </message>
    <message>
        <source>Form SMS when power recovery</source>
        <translation>SMS bei Wiederkehr der Netzversorgung</translation>
    </message>
    <message>
        <source>Dial when power fault</source>
        <translation>Anruf bei Ausfall der Netzversorgung</translation>
    </message>
    <message>
        <source>Form SMS when battery discharge</source>
        <translation>SMS bei entladenem Akku</translation>
    </message>
    <message>
        <source>Dial when battery discharge</source>
        <translation>Anruf bei entladenem Akku</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>Name des Eingangs</translation>
    </message>
    <message>
        <source>Name of active condition of input</source>
        <translation>Name des aktiven Zustands</translation>
    </message>
    <message>
        <source>Name of passive condition of input</source>
        <translation>Name des passiven Zustands</translation>
    </message>
    <message>
        <source>Low (&lt; +1V)</source>
        <translation>Niedrig (&lt; +1V)</translation>
    </message>
    <message>
        <source>Non connected (free)</source>
        <translation>Nicht angeschlossen (offen)</translation>
    </message>
    <message>
        <source>High (+2V to +24V)</source>
        <translation>Hoch (+2V bis +24V)</translation>
    </message>
    <message>
        <source>Low (&lt; +1V) or High (+2V to +24V)</source>
        <translation>Niedrig (&lt; +1V) oder hoch (+2V bis +24V)</translation>
    </message>
    <message>
        <source>24 hours control (despite of guarding mode)</source>
        <translation>24-h-Überwachung (unabhängig vom Scharfzustand)</translation>
    </message>
    <message>
        <source>Transmitting delay of signal message and control of relay after sensor activating, Sec</source>
        <translation>Verzögerung der Alarmmeldung und der Relaissteuerung nach Auslösen des Melders, s</translation>
    </message>
    <message>
        <source>Recovery time of scanning sensor after activating, Min</source>
        <translation>Wiederbereitschaft des Melders nach Auslösen, min</translation>
    </message>
    <message>
        <source>Form SMS when input is activated</source>
        <translation>SMS beim Auslösen des Eingangs</translation>
    </message>
    <message>
        <source>Dial when input is activated</source>
        <translation>Anruf beim Auslösen des Eingangs</translation>
    </message>
    <message>
        <source>Controlling of the relay by alarm event</source>
        <translation>Relaissteuerung durch Alarmereignis</translation>
    </message>
    <message>
        <source>Reaction in active condition, Relay 1</source>
        <translation>Reaktion im aktiven Zustand, Relais 1</translation>
    </message>
    <message>
        <source>Reaction in active condition, Relay 2</source>
        <translation>Reaktion im aktiven Zustand, Relais 2</translation>
    </message>
    <message>
        <source>Reaction in passive condition, Relay 1</source>
        <translation>Reaktion im passiven Zustand, Relais 1</translation>
    </message>
    <message>
        <source>Reaction in passive condition, Relay 2</source>
        <translation>Reaktion im passiven Zustand, Relais 2</translation>
    </message>
    <message>
        <source>Relay name</source>
        <translation>Name des Relais</translation>
    </message>
    <message>
        <source>Commutation type of relay</source>
        <translation>Schaltart des Relais</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>How the relay switches: held as long as the event lasts, or a pulse.</extracomment>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>impulse</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Pulse time, Sec.</source>
        <translation>Impulsdauer, s</translation>
    </message>
    <message>
        <source>Relay switch on when transit into ARM mode</source>
        <translation>Relais einschalten beim Scharfschalten (ARM)</translation>
    </message>
    <message>
        <source>Relay switch on when transit into DISARM mode</source>
        <translation>Relais einschalten beim Unscharfschalten (DISARM)</translation>
    </message>
    <message>
        <source>Relay switch on on SMS command</source>
        <translation>Relais einschalten per SMS-Befehl</translation>
    </message>
    <message>
        <source>Relay switch off when transit into ARM mode</source>
        <translation>Relais ausschalten beim Scharfschalten (ARM)</translation>
    </message>
    <message>
        <source>Relay switch off when transit into DISARM mode</source>
        <translation>Relais ausschalten beim Unscharfschalten (DISARM)</translation>
    </message>
    <message>
        <source>Relay switch off on SMS command</source>
        <translation>Relais ausschalten per SMS-Befehl</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with the command it undoes: &quot;&amp;Undo Open&quot;</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it holds %1 bytes where a configuration file holds %2</source>
        <translation>sie enthält %1 Bytes, eine Konfigurationsdatei aber %2</translation>
    </message>
    <message>
        <source>its check byte does not match the configuration it holds</source>
        <translation>ihr Prüfbyte passt nicht zur enthaltenen Konfiguration</translation>
    </message>
    <message>
        <source>it does not begin as a configuration file does</source>
        <translation>sie beginnt nicht wie eine Konfigurationsdatei</translation>
    </message>
    <message>
        <source>It is impossible to open a file.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unknown format of a file</source>
        <translation>Unbekanntes Dateiformat</translation>
    </message>
    <message>
        <source>the configuration</source>
        <extracomment>What a file is named for: &quot;name another file for the configuration&quot;</extracomment>
        <translation>die Konfiguration</translation>
    </message>
    <message>
        <source>the PDF</source>
        <extracomment>What a file is named for: &quot;name another file for the PDF&quot;</extracomment>
        <translation>das PDF</translation>
    </message>
    <message>
        <source>the table</source>
        <extracomment>What a file is named for: &quot;name another file for the table&quot;</extracomment>
        <translation>die Tabelle</translation>
    </message>
    <message>
        <source>a configuration</source>
        <extracomment>What a file holds: &quot;holds a configuration, which ... may not replace&quot;</extracomment>
        <translation>eine Konfiguration</translation>
    </message>
    <message>
        <source>a PDF</source>
        <extracomment>What a file holds</extracomment>
        <translation>ein PDF</translation>
    </message>
    <message>
        <source>JSON</source>
        <extracomment>What a file holds</extracomment>
        <translation>JSON</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>What a file holds</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>data of another kind</source>
        <extracomment>What a file holds</extracomment>
        <translation>Daten anderer Art</translation>
    </message>
    <message>
        <source>is also a file the command reads; name another file for %1</source>
        <translation>ist auch eine Datei, die der Befehl liest; wählen Sie eine andere Datei für %1</translation>
    </message>
    <message>
        <source>holds %1, which %2 may not replace; name another file for %2</source>
        <extracomment>After the file&apos;s name: &quot;site.pdf: holds a configuration, which the PDF may not replace&quot;</extracomment>
        <translation>enthält %1, was %2 nicht ersetzen darf; wählen Sie eine andere Datei für %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is never written through</source>
        <translation>sie ist ein symbolischer Link, durch den nie geschrieben wird</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>The port bindings could not be saved in %1: %2.</source>
        <translation>Die Portzuordnungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>die Sperrdatei %1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>another program has held %1 for %2 seconds</source>
        <translation>ein anderes Programm hält %1 seit %2 Sekunden</translation>
    </message>
    <message>
        <source>%1 cannot be read and is ignored: %2.</source>
        <translation>%1 kann nicht gelesen werden und wird ignoriert: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read and is ignored.</source>
        <translation>%1 kann nicht gelesen werden und wird ignoriert.</translation>
    </message>
    <message>
        <source>%1 is damaged and is ignored: every COM name stands for its standard device.</source>
        <translation>%1 ist beschädigt und wird ignoriert: Jeder COM-Name steht für sein Standardgerät.</translation>
    </message>
    <message>
        <source>In %1, these names name no device path and are ignored: %2.</source>
        <translation>In %1 nennen diese Namen keinen Gerätepfad und werden ignoriert: %2.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the old file cannot be kept as %1: %2</source>
        <translation>die alte Datei kann nicht als %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>USB device %1:%2</source>
        <translation>USB-Gerät %1:%2</translation>
    </message>
    <message>
        <source>not present</source>
        <extracomment>A port&apos;s device that the system does not have: &quot;/dev/ttyUSB0 (not present)&quot;</extracomment>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>process %1</source>
        <extracomment>Who holds a busy port: &quot;held by process 4711&quot;</extracomment>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <extracomment>Who holds a busy port: &quot;held by minicom (process 4711)&quot;</extracomment>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>Unable to open com port %1</source>
        <translation>Schnittstelle %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: there is no device %2.</source>
        <translation>%1: Es gibt kein Gerät %2.</translation>
    </message>
    <message>
        <source>%1: there is no serial port behind %2.</source>
        <translation>%1: Hinter %2 steht keine serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or correct %1, which names this device.</source>
        <translation>Prüfen Sie, ob der Adapter eingesteckt ist, oder korrigieren Sie %1, das dieses Gerät nennt.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or bind %1 to another device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Prüfen Sie, ob der Adapter eingesteckt ist, oder ordnen Sie %1 ein anderes Gerät zu (Gerät... im Portdialog oder gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, or bind %1 to its device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Prüfen Sie, ob der Adapter eingesteckt ist, oder ordnen Sie %1 sein Gerät zu (Gerät... im Portdialog oder gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in.</source>
        <translation>Prüfen Sie, ob der Adapter eingesteckt ist.</translation>
    </message>
    <message>
        <source>%1: permission denied on %2, which belongs to root. Joining a group does not help here: a udev rule or the administrator must grant you access to it.</source>
        <translation>%1: Zugriff auf %2 verweigert, es gehört root. Der Beitritt zu einer Gruppe hilft hier nicht: Eine udev-Regel oder der Administrator muss Ihnen den Zugriff gewähren.</translation>
    </message>
    <message>
        <source>%1: permission denied on %2, which belongs to the group %3. Add yourself to it with &quot;sudo usermod -aG %3 $USER&quot;, then log in again.</source>
        <translation>%1: Zugriff auf %2 verweigert, es gehört der Gruppe %3. Treten Sie ihr mit „sudo usermod -aG %3 $USER“ bei und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>%1: %2 is busy, held by %3. Close that program and try again.</source>
        <translation>%1: %2 ist belegt, gehalten von %3. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>%1: %2 is not a serial port.</source>
        <translation>%1: %2 ist keine serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>Correct %1, which names this device.</source>
        <translation>Korrigieren Sie %1, das dieses Gerät nennt.</translation>
    </message>
    <message>
        <source>Bind %1 to the serial adapter&apos;s device (Device... in the port dialog, or gsmprog-cli ports bind %1 DEVICE).</source>
        <translation>Ordnen Sie %1 das Gerät des seriellen Adapters zu (Gerät... im Portdialog oder gsmprog-cli ports bind %1 DEVICE).</translation>
    </message>
    <message>
        <source>Name the device of the serial adapter, such as /dev/ttyUSB0.</source>
        <translation>Geben Sie das Gerät des seriellen Adapters an, etwa /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>%1: %2 (%3).</source>
        <extracomment>%1 is &quot;Unable to open com port COM2&quot;, %2 the system&apos;s reason, %3 the device</extracomment>
        <translation>%1: %2 (%3).</translation>
    </message>
    <message>
        <source>The %1 line of %2 could not be set: %3</source>
        <translation>Die Leitung %1 von %2 konnte nicht gesetzt werden: %3</translation>
    </message>
    <message>
        <source>the device has gone</source>
        <translation>das Gerät ist verschwunden</translation>
    </message>
    <message>
        <source>the line stopped taking data, as when flow control holds it or the adapter is stuck. Check the cable and the adapter, then try again</source>
        <translation>die Leitung nimmt keine Daten mehr an, etwa weil die Flusssteuerung sie anhält oder der Adapter hängt. Prüfen Sie Kabel und Adapter und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>&quot;writing on COM2: the device has gone&quot;</extracomment>
        <translation>%1 an %2: %3</translation>
    </message>
    <message>
        <source>clearing</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>draining</source>
        <translation>Senden des Puffers</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>Lesen</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>GSM controller ZARIN64</source>
        <translation>GSM-Controller ZARIN64</translation>
    </message>
    <message>
        <source>Main system parameters</source>
        <translation>Hauptparameter des Systems</translation>
    </message>
    <message>
        <source>General SMS parameters</source>
        <translation>Allgemeine SMS-Parameter</translation>
    </message>
    <message>
        <source>Input [ARM]</source>
        <translation>Eingang [ARM]</translation>
    </message>
    <message>
        <source>Power fault events</source>
        <translation>Ereignisse bei Stromausfall</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Eingang 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Eingang 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Eingang 3</translation>
    </message>
    <message>
        <source>Input 4</source>
        <translation>Eingang 4</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Relay 1</source>
        <translation>Relais 1</translation>
    </message>
    <message>
        <source>Relay 2</source>
        <translation>Relais 2</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Configuration of the %1</source>
        <extracomment>%1 is the controller, as the tree&apos;s first node names it.</extracomment>
        <translation>Konfiguration: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>SheetPrint</name>
    <message>
        <source>Configuration sheet</source>
        <translation>Konfigurationsblatt</translation>
    </message>
    <message>
        <source>Include password</source>
        <translation>Passwort mit ausdrucken</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>Konfiguration drucken</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Die Datei kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>It is impossible to print the configuration.</source>
        <translation>Die Konfiguration kann nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Application running</source>
        <translation>Die Anwendung läuft bereits</translation>
    </message>
    <message>
        <source>The folder for the program&apos;s files cannot be made: %1.</source>
        <translation>Der Ordner für die Dateien des Programms kann nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>%1 cannot be created</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>ZARIN64 not found on %1</source>
        <translation>ZARIN64 an %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Version V %1 are not supported</source>
        <translation>Version V %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lesen...</translation>
    </message>
    <message>
        <source>Programming...</source>
        <translation>Programmieren...</translation>
    </message>
    <message>
        <source>Reading configuration...</source>
        <translation>Konfiguration wird gelesen...</translation>
    </message>
    <message>
        <source>Com port not found</source>
        <translation>Schnittstelle nicht gefunden</translation>
    </message>
    <message>
        <source>Identification...</source>
        <translation>Identifizierung...</translation>
    </message>
    <message>
        <source>Reading completed successfully</source>
        <translation>Lesen erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Programming completed successfully</source>
        <translation>Programmierung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Programming error</source>
        <translation>Fehler beim Programmieren</translation>
    </message>
    <message>
        <source>ZARIN64 configuration are conform current configuration</source>
        <translation>Die Konfiguration des ZARIN64 stimmt mit der aktuellen überein</translation>
    </message>
    <message>
        <source>ZARIN64 configuration are not conform current configuration</source>
        <translation>Die Konfiguration des ZARIN64 weicht von der aktuellen ab</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>checked</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>impulse, %1 Sec.</source>
        <translation>Impuls, %1 s</translation>
    </message>
</context>
<context>
    <name>gsm::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Ver %1  for  FW%2</source>
        <extracomment>The program&apos;s version, then the controller&apos;s firmware it is made for.</extracomment>
        <translation>Ver. %1  für  FW%2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>gsm::DeviceListDialog</name>
    <message>
        <source>Device for %1</source>
        <translation>Gerät für %1</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>a device the list does not show, such as /dev/pts/3</source>
        <translation>ein Gerät, das die Liste nicht zeigt, etwa /dev/pts/3</translation>
    </message>
    <message>
        <source>Or &amp;path:</source>
        <translation>Oder &amp;Pfad:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>&amp;Unbind</source>
        <translation>Zuordnung &amp;lösen</translation>
    </message>
    <message>
        <source>%1 stands for its standard device again</source>
        <translation>%1 steht wieder für sein Standardgerät</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Type the path of a serial line, such as /dev/ttyUSB0 or the link that gsmprog-sim prints.</source>
        <translation>Geben Sie den Pfad einer seriellen Schnittstelle ein, etwa /dev/ttyUSB0 oder den Link, den gsmprog-sim ausgibt.</translation>
    </message>
    <message>
        <source>%1 is not a whole path. %2</source>
        <translation>%1 ist kein vollständiger Pfad. %2</translation>
    </message>
    <message>
        <source>There is no device %1. Check the path; start the simulator or plug the adapter in first, then press OK again.</source>
        <translation>Es gibt kein Gerät %1. Prüfen Sie den Pfad; starten Sie zuerst den Simulator oder stecken Sie den Adapter ein, dann drücken Sie erneut OK.</translation>
    </message>
    <message>
        <source>%1 is a file, not a device. %2</source>
        <translation>%1 ist eine Datei, kein Gerät. %2</translation>
    </message>
    <message>
        <source>%1 is a device, but not a serial line. %2</source>
        <translation>%1 ist ein Gerät, aber keine serielle Schnittstelle. %2</translation>
    </message>
    <message>
        <source>Plugged in just now: %1. OK binds it to %2.</source>
        <translation>Gerade eingesteckt: %1. OK ordnet es %2 zu.</translation>
    </message>
    <message>
        <source>No serial device is present. Plug the adapter in: it appears here by itself.</source>
        <translation>Kein serielles Gerät vorhanden. Stecken Sie den Adapter ein: Er erscheint hier von selbst.</translation>
    </message>
    <message>
        <source>Choose the device for %1. An adapter plugged in now appears here by itself and is selected.</source>
        <translation>Wählen Sie das Gerät für %1. Ein jetzt eingesteckter Adapter erscheint hier von selbst und wird ausgewählt.</translation>
    </message>
</context>
<context>
    <name>gsm::DifferencesDialog</name>
    <message>
        <source>Save differences</source>
        <translation>Unterschiede speichern</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sc&amp;hließen</translation>
    </message>
    <message>
        <source>Differences: editor and controller</source>
        <translation>Unterschiede: Editor und Controller</translation>
    </message>
    <message>
        <source>Differences: editor and file</source>
        <translation>Unterschiede: Editor und Datei</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>In the editor</source>
        <translation>Im Editor</translation>
    </message>
    <message>
        <source>In the controller</source>
        <translation>Im Controller</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s) differ.</source>
        <translation>
            <numerusform>%n Parameter weicht ab.</numerusform>
            <numerusform>%n Parameter weichen ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>The controller holds the configuration shown in the editor.</source>
        <translation>Der Controller enthält die im Editor gezeigte Konfiguration.</translation>
    </message>
    <message>
        <source>The file holds the configuration shown in the editor.</source>
        <translation>Die Datei enthält die im Editor gezeigte Konfiguration.</translation>
    </message>
    <message numerus="yes">
        <source>No parameter differs, but the controller differs in bits that the editor does not show (byte(s) %1).</source>
        <translation>
            <numerusform>Kein Parameter weicht ab, aber der Controller weicht in Bits ab, die der Editor nicht zeigt (Byte %1).</numerusform>
            <numerusform>Kein Parameter weicht ab, aber der Controller weicht in Bits ab, die der Editor nicht zeigt (Bytes %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No parameter differs, but the file differs in bits that the editor does not show (byte(s) %1).</source>
        <translation>
            <numerusform>Kein Parameter weicht ab, aber die Datei weicht in Bits ab, die der Editor nicht zeigt (Byte %1).</numerusform>
            <numerusform>Kein Parameter weicht ab, aber die Datei weicht in Bits ab, die der Editor nicht zeigt (Bytes %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n difference(s)</source>
        <translation>
            <numerusform>%n Unterschied kopiert</numerusform>
            <numerusform>%n Unterschiede kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Die Datei kann nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>gsm::MainWindow</name>
    <message>
        <source>Configuration file</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Controller firmware</source>
        <translation>Firmware des Controllers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Set S&amp;tandart Configuration</source>
        <translation>S&amp;tandardkonfiguration setzen</translation>
    </message>
    <message>
        <source>Set Standart configuration</source>
        <translation>Standardkonfiguration setzen</translation>
    </message>
    <message>
        <source>&amp;Open Configuration File...</source>
        <translation>Konfigurationsdatei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save Current Configuration To File...</source>
        <translation>Aktuelle Konfiguration &amp;speichern...</translation>
    </message>
    <message>
        <source>Save current configuration to file</source>
        <translation>Aktuelle Konfiguration in Datei speichern</translation>
    </message>
    <message>
        <source>Co&amp;mpare with file...</source>
        <translation>Mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <source>Compare current configuration with a file</source>
        <translation>Aktuelle Konfiguration mit einer Datei vergleichen</translation>
    </message>
    <message>
        <source>&amp;Print configuration...</source>
        <translation>Konfiguration &amp;drucken...</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>Konfiguration drucken</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>Save the configuration sheet as PDF</source>
        <translation>Konfigurationsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>&amp;Program configuration</source>
        <translation>Konfiguration &amp;programmieren</translation>
    </message>
    <message>
        <source>Program</source>
        <extracomment>The toolbar&apos;s button: send the configuration to the controller.</extracomment>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Send configuration to controller</source>
        <translation>Konfiguration an den Controller senden</translation>
    </message>
    <message>
        <source>&amp;Read configuration</source>
        <translation>Konfiguration &amp;lesen</translation>
    </message>
    <message>
        <source>Read</source>
        <extracomment>The toolbar&apos;s button: read the configuration from the controller.</extracomment>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read configuration from controller</source>
        <translation>Konfiguration aus dem Controller lesen</translation>
    </message>
    <message>
        <source>&amp;Compare configuration</source>
        <translation>Konfiguration &amp;vergleichen</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>The toolbar&apos;s button: compare the controller&apos;s configuration with the one edited.</extracomment>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare current configuration with configuration of controller</source>
        <translation>Aktuelle Konfiguration mit der des Controllers vergleichen</translation>
    </message>
    <message>
        <source>&amp;Differences...</source>
        <translation>&amp;Unterschiede...</translation>
    </message>
    <message>
        <source>Show the parameters in which the controller differs</source>
        <translation>Parameter zeigen, in denen der Controller abweicht</translation>
    </message>
    <message>
        <source>&amp;Communication Port Setup...</source>
        <translation>&amp;Schnittstelle einrichten...</translation>
    </message>
    <message>
        <source>Communication Port Setup</source>
        <translation>Schnittstelle einrichten</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <extracomment>The text after the tab is the key shown beside the item: keep it.</extracomment>
        <translation>&amp;Beenden	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Se&amp;tup</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>The controller on %1, read at %2.</source>
        <extracomment>%1 is the port (COM2), %2 the time.</extracomment>
        <translation>Der Controller an %1, gelesen um %2.</translation>
    </message>
    <message>
        <source>Last transfer</source>
        <translation>Letzte Übertragung</translation>
    </message>
    <message>
        <source>The file %1.</source>
        <translation>Die Datei %1.</translation>
    </message>
    <message>
        <source>The user&apos;s guide could not be shown in a web browser: %1</source>
        <translation>Das Benutzerhandbuch konnte nicht im Webbrowser angezeigt werden: %1</translation>
    </message>
    <message>
        <source>&amp;User&apos;s guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Configuration files (*.cnt)</source>
        <translation>Konfigurationsdateien (*.cnt)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Compare with configuration file</source>
        <translation>Mit Konfigurationsdatei vergleichen</translation>
    </message>
    <message>
        <source>The configuration cannot be kept in %1: %2.
Save it in another file, or it is lost when the program closes.</source>
        <translation>Die Konfiguration kann nicht in %1 aufbewahrt werden: %2.
Speichern Sie sie in einer anderen Datei, sonst geht sie beim Beenden des Programms verloren.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Close &amp;without saving</source>
        <translation>Schließen &amp;ohne Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>File already exist.
Do You want to replace it.</source>
        <translation>Die Datei existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>It is impossible to save a file.</source>
        <translation>Die Datei kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The user&apos;s guide is not installed. It was looked for in:
%1</source>
        <translation>Das Benutzerhandbuch ist nicht installiert. Gesucht wurde in:
%1</translation>
    </message>
    <message>
        <source>Open the menu bar</source>
        <translation>Menüleiste öffnen</translation>
    </message>
    <message>
        <source>Productio&amp;n...</source>
        <translation>Produ&amp;ktion...</translation>
    </message>
    <message>
        <source>Program every unit connected to the chosen ports</source>
        <translation>Jede an die gewählten Schnittstellen angeschlossene Einheit programmieren</translation>
    </message>
    <message>
        <source>The Production window holds the port %1.</source>
        <translation>Das Fenster „Produktion“ belegt die Schnittstelle %1.</translation>
    </message>
    <message>
        <source>Stop the station there to use the port here.</source>
        <translation>Halten Sie dort die Station an, um die Schnittstelle hier zu verwenden.</translation>
    </message>
</context>
<context>
    <name>gsm::PortDialog</name>
    <message>
        <source>, set by %1</source>
        <extracomment>After the device a port name stands for, when an environment variable (%1) put it there.</extracomment>
        <translation>, gesetzt durch %1</translation>
    </message>
    <message>
        <source>NC</source>
        <extracomment>Status bar, in place of the port&apos;s name (COM2): no port is open. Two or three letters.</extracomment>
        <translation>NV</translation>
    </message>
    <message>
        <source>Communication Port Setup...</source>
        <translation>Schnittstelle einrichten...</translation>
    </message>
    <message>
        <source>&amp;Device...</source>
        <translation>&amp;Gerät...</translation>
    </message>
    <message>
        <source>Binds the chosen name to a serial device</source>
        <translation>Ordnet den gewählten Namen einem seriellen Gerät zu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>gsm::ProductionWindow</name>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>%1 at identification</source>
        <translation>%1 bei der Identifikation</translation>
    </message>
    <message>
        <source>%1 after block %2</source>
        <translation>%1 nach Block %2</translation>
    </message>
    <message>
        <source>%1 at the first block</source>
        <translation>%1 beim ersten Block</translation>
    </message>
    <message>
        <source>%1 while reading back</source>
        <translation>%1 beim Zurücklesen</translation>
    </message>
    <message>
        <source>Waiting for a unit</source>
        <translation>Warte auf eine Einheit</translation>
    </message>
    <message>
        <source>Programming %1 %</source>
        <translation>Programmieren %1 %</translation>
    </message>
    <message>
        <source>Done: remove the unit</source>
        <translation>Fertig: Einheit abnehmen</translation>
    </message>
    <message>
        <source>Failed: %1: remove the unit</source>
        <translation>Fehlgeschlagen: %1: Einheit abnehmen</translation>
    </message>
    <message>
        <source>Device missing: plug the adapter in</source>
        <translation>Gerät fehlt: Adapter anschließen</translation>
    </message>
    <message>
        <source>No rows left in the units table</source>
        <translation>Keine Zeilen mehr in der Einheitentabelle</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Programmed: %1   Failed: %2</source>
        <translation>Programmiert: %1   Fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Schnittstellen</translation>
    </message>
    <message>
        <source>The editor&apos;s configuration</source>
        <translation>Die Konfiguration des Editors</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Configuration files (*.cnt)</source>
        <translation>Konfigurationsdateien (*.cnt)</translation>
    </message>
    <message>
        <source>none: every unit gets the configuration</source>
        <translation>keine: jede Einheit erhält die Konfiguration</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>a CSV file, or postgresql://USER@HOST/DB</source>
        <translation>eine CSV-Datei oder postgresql://USER@HOST/DB</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <translation>Konfiguration:</translation>
    </message>
    <message>
        <source>Units table:</source>
        <translation>Einheitentabelle:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Bediener:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Units table</source>
        <translation>Einheitentabelle</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (nicht vorhanden)</translation>
    </message>
    <message>
        <source>Choose at least one port.</source>
        <translation>Wählen Sie mindestens eine Schnittstelle.</translation>
    </message>
    <message>
        <source>%1 is the same device as another port chosen.</source>
        <translation>%1 ist dasselbe Gerät wie eine andere gewählte Schnittstelle.</translation>
    </message>
    <message>
        <source>Choose the configuration file.</source>
        <translation>Wählen Sie die Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>The configuration cannot be read: %1: %2</source>
        <translation>Die Konfiguration kann nicht gelesen werden: %1: %2</translation>
    </message>
    <message>
        <source>The units table cannot be read:
%1</source>
        <translation>Die Einheitentabelle kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>The record cannot be opened: %1</source>
        <translation>Das Protokoll kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>A thread for every port cannot be started.</source>
        <translation>Nicht für jede Schnittstelle kann ein Thread gestartet werden.</translation>
    </message>
    <message>
        <source>The record cannot be written: %1. The station stops.</source>
        <translation>Das Protokoll kann nicht geschrieben werden: %1. Die Station hält an.</translation>
    </message>
    <message>
        <source>The station is running. Stop it and close the window?</source>
        <translation>Die Station läuft. Anhalten und das Fenster schließen?</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Anhalten und schließen</translation>
    </message>
    <message>
        <source>choose a new record file under Record</source>
        <translation>wählen Sie unter „Protokoll“ eine neue Protokolldatei</translation>
    </message>
</context>
<context>
    <name>gsm::ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>gsm::TransferDialog</name>
    <message>
        <source>Transmit operation</source>
        <translation>Übertragung</translation>
    </message>
</context>
<context>
    <name>gsm::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
</TS>
